/*
 * Sets the read-write state of a file or of a folder's files by clearing every write bit and, for
 * write, turning owner write back on. The catalogue record changes only when a single file is
 * given.
 */
#include "manager/write_bits.h"

#include "manager/dictionary_files.h"
#include "manager/known_projects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFileDevice::Permissions kWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

void setWriteBits(const QString &file, bool write)
{
    // All other bits, read bits included, keep their current values.
    QFileDevice::Permissions permissions = QFile::permissions(file) & ~kWriteBits;
    if (write)
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    QFile::setPermissions(file, permissions);
}

} // namespace

std::optional<bool> setWritePermission(KnownProjects &catalogue, const QString &path, bool write)
{
    const QString clean = DictionaryFiles::cleanPath(path);
    const QFileInfo info(clean);
    if (info.isFile()) {
        catalogue.updateKnownProjectInfoPermission(clean, write);
        setWriteBits(clean, write);
        return write;
    }
    if (!info.isDir())
        return std::nullopt;
    // QDir::Files without Hidden lists only the visible regular files directly inside; subfolders
    // and hidden files stay as they are.
    const QFileInfoList files = QDir(clean).entryInfoList(QDir::Files);
    for (const QFileInfo &file : files)
        setWriteBits(file.absoluteFilePath(), write);
    return write;
}
