#pragma once

#include <QValidator>

// Checks a name while the user types it: a character that can never be
// valid is refused at once (`invalidChar` says why), an incomplete name is
// accepted with a message (`intermedChar`) so that the dialog keeps OK
// disabled. `validChar` ends every validation.
class NameValidatorBase : public QValidator
{
    Q_OBJECT

public:
    State validate(QString &input, int &pos) const override;

Q_SIGNALS:
    void invalidChar(const QString &message, bool moveCursor) const;
    void intermedChar(const QString &message) const;
    void invalidName(const QString &message) const;
    void validChar() const;

protected:
    NameValidatorBase(QObject *parent, bool archiveName);

    // Texts in the context of the concrete validator.
    virtual QString text(const char *source) const = 0;

private:
    State check(const QString &input, int pos) const;
    State checkExtension(const QString &input, QChar c) const;

    bool archiveName;
};

// The archive name of the export chooser: ".pelda" or no extension.
class FileNameValidator : public NameValidatorBase
{
    Q_OBJECT

public:
    explicit FileNameValidator(QObject *parent = nullptr);

protected:
    QString text(const char *source) const override;
};

// A dictionary folder name: no "." at all.
class FolderNameValidator : public NameValidatorBase
{
    Q_OBJECT

public:
    explicit FolderNameValidator(QObject *parent = nullptr);

protected:
    QString text(const char *source) const override;
};
