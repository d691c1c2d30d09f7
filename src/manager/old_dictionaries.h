#pragma once

#include "manager/project_identity.h"

#include <QString>
#include <memory>
#include <optional>

class QWidget;

// What the conversion of an old dictionary asks of the program around it.
class OldDictionaryHost
{
public:
    virtual ~OldDictionaryHost() = default;

    // The parent of the conversion's questions and progress display.
    virtual QWidget *dialogParent() const = 0;
    // Tells the user (a title and a rich text).
    virtual void showWarning(const QString &title, const QString &text) = 0;
    // The dictionary's name and id as the catalogue knows them.
    virtual ProjectIdentity identity(const QString &storePath) = 0;
    // Gives a project file its read-write state (its write bits, and its
    // record in the catalogue).
    virtual void setWritePermission(const QString &projectFile, bool readWrite) = 0;
};

// One conversion of an old dictionary. Until the converted dictionary has
// opened, what the conversion moved or set aside in the dictionary folder can
// be put back; the store itself is restored by the caller from its backup.
class OldDictionaryConversion
{
public:
    virtual ~OldDictionaryConversion() = default;

    // The new project file; nothing when the conversion failed (it has then
    // put back what it moved and told the user why).
    virtual std::optional<QString> projectFile() const = 0;
    // The converted dictionary has opened: what was set aside is deleted.
    virtual void finish() = 0;
    // The converted dictionary did not open: folders, media files and the
    // folder name are put back, and the new files are removed.
    virtual void undo() = 0;
};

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
    // Deciphers a secured store into the plain store beside it (its name
    // without ".enc"); only a deciphered file that opens as an old dictionary
    // is placed there, and never over a file of that name. The secured file
    // stays. The plain store's path, or nothing.
    virtual std::optional<QString> unsecureStore(const QString &securedPath) const = 0;
    // Upgrades the store in place and converts it into the current layout.
    virtual std::unique_ptr<OldDictionaryConversion> convert(const QString &storePath, OldDictionaryHost &host) = 0;
};
