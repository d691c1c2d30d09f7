#pragma once

#include <QString>
#include <functional>

class QFile;

// Repairs what an interrupted run left behind: temporary media copies,
// archives half written by an export, folders half written by an import, and
// backup copies in a dictionary folder.
class StartupCleanups
{
public:
    // Queues a path for removal when the open dictionary closes.
    using RemovalQueue = std::function<void(const QString &)>;
    // Gives an archive file its read-write state (and records it).
    using WritePermissionSetter = std::function<void(const QString &, bool)>;

    StartupCleanups(QString workingDir, RemovalQueue queueRemoval, WritePermissionSetter setWritePermission);

    // Deletes this user's "Talvo_" entries of the system temporary folder,
    // except those of other running instances of the program; one that
    // cannot be deleted is queued.
    void cleanTempDir(const QString &tempDir) const;
    // Undoes an export that did not finish; the record stays when a step fails.
    void cleanExportDir(QFile *crashLog) const;
    // Removes the folder an import that did not finish was writing.
    void cleanImport(QFile *crashLog) const;
    // Deletes the "-backup" files lying in a dictionary folder.
    void recoverAfterCrash(const QString &projectDir) const;

private:
    bool restoreExport(const QString &dest, bool existingReadWrite) const;
    bool removeImportFolder(const QString &folder) const;

    QString m_workingDir;
    RemovalQueue m_queueRemoval;
    WritePermissionSetter m_setWritePermission;
};
