#pragma once

#include <QMessageBox>

// The message box of the media-file checks.
class MyMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    MyMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent = nullptr);

protected:
    void hideEvent(QHideEvent *event) override;
};
