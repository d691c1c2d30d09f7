/*
 * Copies a file or folder tree without following links. copy makes a single file's parent folder,
 * then copyEntry walks folders depth first, skipping links and stopping at the first failure,
 * whose path fail stores.
 */
#include "merge/tree_copy.h"

#include "core/file_descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(const QString &path, QString *failed)
{
    if (failed)
        *failed = path;
    return false;
}

// Copies what is left of `in` to `out`: in the kernel where the file system
// allows it, else through a buffer.
bool copyBytes(int in, int out)
{
    ssize_t copied = 0;
    do {
        // Null offsets make the kernel use and advance both files' own offsets in 1 GiB steps, so
        // the buffered loop below resumes where the kernel copy stopped when the file system
        // refuses it.
        copied = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
    } while (copied > 0 || (copied < 0 && errno == EINTR));
    if (copied == 0)
        return true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t read = ::read(in, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return read == 0;
        if (!writeAll(out, buffer, read))
            return false;
    }
}

// Copies a regular file (never through a link) with its permissions and its
// modification time.
bool copyFile(const QString &source, const QString &target, QString *failed)
{
    const QByteArray sourcePath = QFile::encodeName(source);
    const QByteArray targetPath = QFile::encodeName(target);
    // O_NOFOLLOW fails on a link, and O_NONBLOCK keeps the open from waiting on a pipe. The type
    // is checked on the open descriptor rather than the path.
    FileDescriptor in(::open(sourcePath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!in.valid() || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return fail(source, failed);
    ::unlink(targetPath.constData());
    FileDescriptor out(::open(targetPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.valid())
        return fail(target, failed);
    // The times are set last, since writing the bytes would change the modification time; the
    // access time is left as it is.
    const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    if (!copyBytes(in.get(), out.get()) || ::fchmod(out.get(), info.st_mode & 0777) != 0 || ::futimens(out.get(), times) != 0)
        return fail(target, failed);
    return true;
}

bool copyEntry(const QFileInfo &info, const QString &target, QString *failed)
{
    // Checked before isFile and isDir, which follow links.
    if (info.isSymLink())
        return true;
    if (info.isFile())
        return copyFile(info.filePath(), target, failed);
    if (!info.isDir())
        return fail(info.filePath(), failed);
    if (!QDir().mkpath(target))
        return fail(target, failed);
    const QFileInfoList entries =
        QDir(info.filePath()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!copyEntry(entry, target + QLatin1Char('/') + entry.fileName(), failed))
            return false;
    }
    return true;
}

} // namespace

bool TreeCopy::copy(const QString &source, const QString &target, QString *failed)
{
    const QFileInfo info(source);
    if (info.isFile() && !info.isSymLink() && !QDir().mkpath(QFileInfo(target).path()))
        return fail(target, failed);
    return copyEntry(info, target, failed);
}
