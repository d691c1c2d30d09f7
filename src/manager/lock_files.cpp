#include "manager/lock_files.h"

#include "app/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace LockFiles {

namespace {

// Where hard links are not supported, the file is created exclusively and
// written at once; a reader may then see it empty for a moment, which the
// ownership test treats as held.
bool createAndWrite(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    return written;
}

} // namespace

bool createExclusive(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary.open() || temporary.write(content) != content.size() || !temporary.flush())
        return createAndWrite(path, content);
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(path);
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    return createAndWrite(path, content);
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
