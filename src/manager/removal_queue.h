#pragma once

#include "core/file_version.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Files and folders made obsolete while a dictionary is open; they are
// removed when it closes. Removals that fail then are written to
// files_to_remove.txt in the dictionary folder and tried again by whichever
// session closes the dictionary next. Other users may have written a file of
// the same name since it was queued: at close a file is deleted only while it
// is still the version that was queued and, in a media folder, while no sign
// file on disk names it.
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
    // Whether the file at `path` may still be deleted: unchanged since it was
    // queued and, when it is a media file, named by no sign file.
    // `signFiles` is read on first need.
    bool stillObsolete(const QString &path, const QString &projectDir, std::optional<QByteArray> &signFiles) const;
    // The text of every sign file on disk, for the names they hold.
    static QByteArray signFilesText(const QString &projectDir);
    static QString normalised(const QString &path);
    static bool liesInMediaFolder(const QString &path, const QString &projectDir);
    static void recordFailures(const QString &projectDir, const QStringList &failed);

    QStringList paths;
    QSet<QString> fromSharedList;
    // The version of each queued file when it was queued (nothing: absent).
    QHash<QString, std::optional<FileVersion>> queuedVersions;
};
