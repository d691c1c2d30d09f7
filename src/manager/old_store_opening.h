#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class OldDictionaries;
class OldDictionaryHost;
class Project;
class UpgradeLock;

// The road of an old dictionary (".sqlite", or ".sqlite.enc" deciphered
// first) into the editor: under the store's upgrade lock, with a backup copy
// of the store beside it (an earlier copy, left by an upgrade that never
// finished, is put back first), the store is upgraded and converted and the
// result opened. Nothing is lost on the way: the backup stays until the
// converted dictionary has opened, and any failure puts the store and the
// dictionary folder back as they were (a secured store's plain store goes
// again, leaving the secured file alone) and tells the user.
class OldStoreOpening
{
    Q_DECLARE_TR_FUNCTIONS(OldStoreOpening)

public:
    using OpenProjectFile = std::function<Project *(const QString &projectFile)>;

    OldStoreOpening(OldDictionaries &support, OldDictionaryHost &host);

    Project *open(const QString &path, const OpenProjectFile &openProjectFile);

private:
    // The plain store of a secured one; empty when the user was told why not.
    QString unsecure(const QString &securedPath);
    Project *convertAndOpen(const QString &store, UpgradeLock &lock, const OpenProjectFile &openProjectFile);
    void warn(const QString &first, const QString &second);

    OldDictionaries &support;
    OldDictionaryHost &host;
    QString securedFile;
};
