#include "app/atomic_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AtomicFile", text);
}

// The user's reason for `error` met while making `path`.
QString reasonOf(int error, const QString &path)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return tr("The folder %1 cannot be found.").arg(QFileInfo(path).path());
    case ENOSPC:
    case EDQUOT:
        return tr("The disk is full.");
    case EACCES:
    case EPERM:
    case EROFS:
        return tr("The folder %1 cannot be written.").arg(QFileInfo(path).path());
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

Creation failed(int error, const QString &path, QString *failure)
{
    if (failure)
        *failure = reasonOf(error, path);
    return Creation::Failed;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

// Opens a new file exclusively, with the mode of a plain create; -1 and
// errno on failure.
int openNew(const QByteArray &name)
{
    int fd;
    do {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes the bytes into a new file named `name`; errno tells why not. A
// file that could not be written whole is removed again.
bool writeNew(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = openNew(name);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    int error = written ? 0 : (errno ? errno : ENOSPC);
    if (::close(fd) != 0 && written)
        error = errno;
    if (error == 0)
        return true;
    ::unlink(name.constData());
    errno = error;
    return false;
}

// Where the file system offers no hard links, the file is created
// exclusively and written at once; a reader may then see it empty for a
// moment.
Creation createAndWrite(const QByteArray &target, const QString &path, const QByteArray &bytes, QString *failure)
{
    if (writeNew(target, bytes))
        return Creation::Created;
    if (errno == EEXIST)
        return Creation::Exists;
    return failed(errno, path, failure);
}

} // namespace

Creation createNew(const QString &path, const QByteArray &bytes, QString *failure)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(path);
    // The bytes go to a hidden file beside the target first; linking it
    // into place is the one atomic step that fails when the target exists.
    QByteArray staging;
    for (int attempt = 0; attempt < 8; ++attempt) {
        staging = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
                                    + QString::number(QRandomGenerator::global()->generate(), 36));
        if (writeNew(staging, bytes))
            break;
        if (errno != EEXIST)
            return failed(errno, path, failure);
        staging.clear();
    }
    if (staging.isEmpty())
        return failed(EEXIST, path, failure);
    const int linked = ::link(staging.constData(), target.constData());
    const int error = linked == 0 ? 0 : errno;
    ::unlink(staging.constData());
    if (linked == 0)
        return Creation::Created;
    if (error == EEXIST)
        return Creation::Exists;
    if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK || error == EXDEV)
        return createAndWrite(target, path, bytes, failure);
    return failed(error, path, failure);
}

} // namespace AtomicFile
