#include "manager/lock_files.h"

#include <QFileInfo>
#include <cerrno>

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

CheckedFiles::Result createExclusive(const QString &path, const QByteArray &content)
{
    return CheckedFiles::createExclusive(checkedRoot(path), path, content);
}

QString takeOverMarker(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".takeover");
}

CheckedFiles::Result takeOver(const QString &path, const FileVersion &judged, const QByteArray &content)
{
    // Only one session at a time takes over a given lock: the holder of its
    // marker, which is created exclusively like any lock.
    const QString marker = takeOverMarker(path);
    const CheckedFiles::Result marked = createExclusive(marker, content);
    if (!marked)
        return marked;
    CheckedFiles::Result result = CheckedFiles::Result::failed(path, EEXIST);
    const std::optional<FileVersion> now = FileVersion::of(path);
    if (!now) {
        // Given back meanwhile: whoever creates it first holds it.
        result = createExclusive(path, content);
    } else if (*now == judged && CheckedFiles::remove(checkedRoot(path), path)) {
        // Still the abandoned version: replaced. Another session creating
        // it right after the removal wins instead.
        result = createExclusive(path, content);
    }
    CheckedFiles::remove(checkedRoot(marker), marker);
    return result;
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
