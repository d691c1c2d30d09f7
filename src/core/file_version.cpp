/*
 * Builds a FileVersion from stat data. `of` uses lstat, so a symbolic link gives its own identity,
 * and `ofTarget` uses stat to follow the link. Any stat failure gives nothing.
 */
#include "core/file_version.h"

#include <QFile>
#include <sys/stat.h>

namespace {

FileVersion versionOf(const struct stat &info)
{
    FileVersion version;
    version.device = quint64(info.st_dev);
    version.inode = quint64(info.st_ino);
    // Seconds and nanoseconds are merged into one count: 2 s and 5 ns give 2000000005.
    version.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    version.size = qint64(info.st_size);
    return version;
}

} // namespace

std::optional<FileVersion> FileVersion::of(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return versionOf(info);
}

std::optional<FileVersion> FileVersion::ofTarget(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return versionOf(info);
}
