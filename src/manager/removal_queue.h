#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Files and folders made obsolete while a dictionary is open; they are
// removed when it closes. Removals that fail then are written to
// files_to_remove.txt in the dictionary folder and tried again by whichever
// session closes the dictionary next.
class RemovalQueue
{
public:
    static QString sharedListName() { return QStringLiteral("files_to_remove.txt"); }

    void addPossibleRemoval(const QString &path);
    void removePossibleRemoval(const QString &path);
    const QStringList &possible_removals() const { return paths; }

    // Takes over files_to_remove.txt of the dictionary folder (and deletes
    // it). The list is shared by every user of the folder, so only files
    // inside the dictionary's media folders are taken from it.
    void setPossibleRemovals(const QString &projectDir);

    // Deletes the queued files and folders and empties the queue.
    void removeDeletedFilesOnClose(const QString &projectDir);

    // Writes `files` into files_to_remove.txt at once, so that they go also
    // when this session ends without closing the dictionary.
    static void keepForNextSessions(const QString &projectDir, const QStringList &files)
    {
        recordFailures(projectDir, files);
    }

private:
    static QString normalised(const QString &path);
    static bool liesInMediaFolder(const QString &path, const QString &projectDir);
    static void recordFailures(const QString &projectDir, const QStringList &failed);

    QStringList paths;
    QSet<QString> fromSharedList;
};
