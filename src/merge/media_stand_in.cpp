/*
 * Maps a path from B's records to A's file of the same media folder and name when B's staged copy
 * is absent. For example, a missing "<staging>/_signs/a.mp4" becomes "<primary>/_signs/a.mp4".
 */
#include "merge/media_stand_in.h"

#include <QDir>
#include <QFileInfo>

QString MergeMedia::standIn(const QString &path, const QString &stagingDir, const QString &primaryDir)
{
    if (path.isEmpty() || !path.startsWith(stagingDir + QLatin1Char('/')) || QFileInfo::exists(path))
        return path;
    const QFileInfo file(path);
    const QString folder = file.dir().dirName();
    const QString name = file.fileName();
    // Parent folders or names of ".." are never redirected.
    if (folder.isEmpty() || name.isEmpty() || folder == QLatin1String("..") || name == QLatin1String(".."))
        return path;
    return primaryDir + QLatin1Char('/') + folder + QLatin1Char('/') + name;
}
