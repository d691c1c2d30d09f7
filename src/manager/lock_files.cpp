#include "manager/lock_files.h"

#include "app/checked_files.h"

#include <QFileInfo>

namespace LockFiles {

namespace {

// Lock and session files lie directly in the dictionary folder, in its
// "_signs" folder, or in the working folder: the folder below which they are
// checked is the dictionary folder (or the working folder).
QString checkedRoot(const QString &path)
{
    const QFileInfo folder(QFileInfo(path).path());
    return folder.fileName() == QLatin1String("_signs") ? folder.path() : folder.filePath();
}

} // namespace

bool createExclusive(const QString &path, const QByteArray &content)
{
    return CheckedFiles::createExclusive(checkedRoot(path), path, content).ok();
}

bool replace(const QString &path, const QByteArray &content)
{
    return CheckedFiles::write(checkedRoot(path), path, content).ok();
}

bool removeWithRetry(const QString &path)
{
    const CheckedFiles::Result first = CheckedFiles::remove(checkedRoot(path), path);
    if (first || first.isRefused())
        return first.ok();
    return CheckedFiles::remove(checkedRoot(path), path).ok();
}

std::optional<QByteArray> read(const QString &path)
{
    return CheckedFiles::read(checkedRoot(path), path);
}

std::optional<double> modifiedSeconds(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return double(info.lastModified().toMSecsSinceEpoch()) / 1000.0;
}

} // namespace LockFiles
