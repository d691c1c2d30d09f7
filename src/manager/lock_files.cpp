#include "manager/lock_files.h"

#include <QFile>
#include <QFileInfo>

namespace LockFiles {

Creation createExclusive(const QString &path, const QByteArray &content, QString *failure)
{
    return AtomicFile::createNew(path, content, failure);
}

QString takeOverMarker(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".takeover");
}

Creation takeOver(const QString &path, const FileVersion &judged, const QByteArray &content, QString *failure)
{
    // Only one session at a time takes over a given lock: the holder of its
    // marker, which is created exclusively like any lock.
    const QString marker = takeOverMarker(path);
    const Creation marked = createExclusive(marker, content, failure);
    if (marked != Creation::Created)
        return marked;
    Creation result = Creation::Exists;
    const std::optional<FileVersion> now = FileVersion::of(path);
    if (!now) {
        // Given back meanwhile: whoever creates it first holds it.
        result = createExclusive(path, content, failure);
    } else if (*now == judged && QFile::remove(path)) {
        // Still the abandoned version: replaced. Another session creating
        // it right after the removal wins instead.
        result = createExclusive(path, content, failure);
    }
    QFile::remove(marker);
    return result;
}

bool replace(const QString &path, const QByteArray &content)
{
    return AtomicFile::write(path, content);
}

bool removeWithRetry(const QString &path)
{
    return QFile::remove(path) || QFile::remove(path);
}

std::optional<QByteArray> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<double> modifiedSeconds(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return double(info.lastModified().toMSecsSinceEpoch()) / 1000.0;
}

} // namespace LockFiles
