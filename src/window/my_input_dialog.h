#pragma once

#include <QInputDialog>

// The text-input dialog of the deletion password: it stays above the
// program's other windows.
class MyInputDialog : public QInputDialog
{
    Q_OBJECT

public:
    explicit MyInputDialog(QWidget *parent = nullptr);

protected:
    void hideEvent(QHideEvent *event) override;
};
