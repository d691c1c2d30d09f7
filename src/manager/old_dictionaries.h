#pragma once

#include <QString>
#include <optional>

class QWidget;

// What the dictionary manager needs of the support for dictionaries of
// older releases (SQLite stores, ".sqlite", and their secured form,
// ".sqlite.enc"). The program's start-up installs the implementation.
class OldDictionaries
{
public:
    virtual ~OldDictionaries() = default;

    // Whether the old store grants read-write, read from its permission
    // digest through a read-only opening. Safe on any thread.
    virtual bool isReadWrite(const QString &storePath) const = 0;
    // Deciphers a secured store into a new file in `folder` and gives its
    // path; the caller removes it. Nothing when it cannot be deciphered.
    virtual std::optional<QString> decipheredCopy(const QString &securedPath, const QString &folder) const = 0;
    // Turns a secured store into the plain store beside it (its name
    // without ".enc") and removes the secured file; only a deciphered file
    // that opens as an old dictionary takes its place. The plain store's
    // path, or nothing (the secured file then stays as it was).
    virtual std::optional<QString> unsecureStore(const QString &securedPath) const = 0;
    // Upgrades and converts the store; the new project file, or nothing.
    // Dialogs of the upgrade get `parent` as their parent.
    virtual std::optional<QString> convert(const QString &storePath, QWidget *parent) = 0;
};
