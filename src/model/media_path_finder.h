#pragma once

#include "core/packed_name_set.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class QFileInfo;

// Finds the media files that sign files name. A stored media path is trusted
// only as a base name inside the dictionary's own media folder: absolute
// paths, ".." and other folders are never followed, and a name that is no
// media file name (a sign file, a lock, a session file) names nothing. A file renamed on disk,
// or whose extension changed, is found again by the owner id in its name.
class MediaPathFinder
{
public:
    explicit MediaPathFinder(const QString &projectDir);

    // The file of `storedPath` in the media folder `folderName` (such as
    // "_signs"): that base name when the file exists, else the file with the
    // same owner id, else the base name in that folder (a missing file keeps
    // its name). Empty for an empty path, one without a base name or one
    // that is no media file name.
    QString resolveStored(const QString &storedPath, const QString &folderName);
    // The file with the id of `path` in the folder of `path`: the path itself
    // when it exists, else the first file, in name order, of that folder
    // whose name is any text, "_id", the id, a point and any extension
    // (names compared as they are, never as patterns); else an empty text.
    QString findPathById(const QString &path);

    // While caching, a folder is listed once and kept: which file carries an
    // id, and that a file exists, come from that listing and from the files
    // noted as made since. Use it while nothing else renames media files (a
    // load). Lookups may then come from several threads at once.
    void setCaching(bool caching);
    // While caching: the file at `path` was made by the load itself (a
    // converted picture, a shortened name), so its folder's listing holds it.
    void noteMade(const QString &path);

private:
    struct FolderIndex
    {
        // Every name that exists as a file system entry (links only when
        // what they name exists).
        PackedNameSet names;
        // The file name of each owner id; listed when first needed.
        std::optional<QHash<QString, QString>> nameById;
        // Files made since the listing.
        QSet<QString> made;
    };
    FolderIndex &index(const QString &folder);
    QHash<QString, QString> idIndex(const QString &folder);
    static PackedNameSet listNames(const QString &folder);
    static QHash<QString, QString> listIds(const QString &folder);
    static void forEachEntry(const QString &folder, const std::function<void(const QFileInfo &)> &take);
    bool exists(const QString &folder, const QString &name);

    QString m_projectDir;
    // Lookups may come from several threads at once (a load's readers).
    QMutex m_mutex;
    bool m_caching = false;
    QHash<QString, FolderIndex> m_indexes;
};
