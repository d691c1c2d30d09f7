#pragma once

#include <QInputDialog>

// Asks which sign language an old read-write dictionary records (old
// dictionaries hold none). The window title is the dictionary's name.
class SignLanguageRequestDialog : public QInputDialog
{
    Q_OBJECT

public:
    SignLanguageRequestDialog(const QString &dictionaryName, QWidget *parent = nullptr);

    QSize sizeHint() const override;
};
