#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Deletes a dictionary folder without ever leaving half a dictionary behind:
// the dictionary's files and media folders are first moved into a holding
// folder; when any move fails everything is put back; only when all moved is
// the dictionary folder removed. The deletion is refused while another
// session has the dictionary open or its full-project lock cannot be taken.
class ProjectDeleter
{
public:
    struct Hooks
    {
        // The unexpired sessions of other processes on the dictionary.
        std::function<QStringList(const QString &projectFile)> otherSessions;
        // Takes and gives back the full-project lock of the dictionary folder.
        std::function<bool(const QString &projectDir)> takeFullLock;
        std::function<void(const QString &projectDir)> releaseFullLock;
        // Queues a path for removal when the open dictionary closes.
        std::function<void(const QString &path)> queueRemoval;
        // Runs after the dictionary folder was removed (locations, settings).
        std::function<void(const QString &projectFile)> forgetDictionary;
        // Moves a file or folder; a failed move leaves the source complete
        // or partly copied, never lost. `moveEntry` when not given.
        std::function<bool(const QString &from, const QString &to)> move;
    };

    // Holding folders are made in `holdingRoot` (the program's temporary
    // folder), named after the dictionary folder. A holding folder whose
    // files could not all be put back is moved into `keepRoot`, which
    // outlives the temporary folder, so nothing of the dictionary is lost.
    ProjectDeleter(QString holdingRoot, QString keepRoot, Hooks hooks);

    enum class Outcome {
        Deleted,      // the dictionary's files are gone
        Kept,         // refused, or a move failed and everything was put back
        PathNotFound, // there is no such project file
    };

    // Deletes the dictionary of `projectFile`.
    Outcome deleteDictionary(const QString &projectFile) const;

    // Renames a file or folder, or copies it and removes the source when a
    // rename is not possible (another file system).
    static bool moveEntry(const QString &from, const QString &to);

private:
    bool removeDictionary(const QString &projectDir, const QString &projectFile) const;
    static QString freshFolderName(const QString &base);
    QString newHoldingFolder(const QString &projectDir) const;
    QString keepHoldingFolder(const QString &holding) const;
    bool putBack(const QString &holding, const QString &projectDir) const;
    void removeDictionaryFolder(const QString &projectDir, const QString &projectFile) const;
    void removeHoldingFolder(const QString &holding) const;

    QString m_holdingRoot;
    QString m_keepRoot;
    Hooks m_hooks;
};
