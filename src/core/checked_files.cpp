/*
 * Carries out file operations confined to a root folder: each path is resolved from the root one
 * folder at a time through descriptors that never follow a symbolic link, and the last part is
 * checked before it is read, written, renamed or removed. Whole-file writes go through a hidden
 * temporary file in the same folder that is flushed to disk and then renamed or hard-linked into
 * place, so a file never shows up half-written. Every operation answers with a Result that is
 * done, refused with a reason, or failed with an error number. FolderReader and BatchCreation hold
 * one folder open and apply the same steps to many names.
 */
#include "core/checked_files.h"
#include "core/checked_batch_creation.h"
#include "core/checked_folder_reader.h"
#include "core/file_descriptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace CheckedFiles {

namespace {

// Folders on the way are only passed through: no read permission is needed.
#ifdef O_PATH
constexpr int kPassFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
// Without O_PATH the folders are opened for reading, so each one on the way then needs read
// permission.
constexpr int kPassFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
// O_NONBLOCK keeps the open of a FIFO from hanging while no writer is there; the open file's type
// is checked afterwards.
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
// O_EXCL with O_CREAT fails on any existing name, a symbolic link included, so these opens only
// ever make new files.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kPlainFileMode = 0666; // the umask takes its part
constexpr mode_t kPlainFolderMode = 0777;
// 1 MiB: the growth step of read buffers and the size of the copy buffer.
constexpr qint64 kChunk = 1 << 20;

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The folder that holds a path's last part, reached from the root without
// following a link, and the last part's name.
struct Place
{
    // Descriptor of the folder holding the last part; every later step works relative to it with
    // the *at calls.
    FileDescriptor folder;
    // The last part as file-system bytes.
    QByteArray name;
    // The path as the caller gave it, used in results and messages.
    QString path;
};

// Steps from `folder` into its folder `name`, never through a link.
Result enterFolder(FileDescriptor &folder, const QByteArray &name, const QString &path)
{
    FileDescriptor next(::openat(folder.get(), name.constData(), kPassFlags | O_NOFOLLOW));
    if (!next.valid()) {
        // errno is saved first because fstatat below may overwrite it; the lookup only decides
        // whether the failure is a refusal.
        const int error = errno;
        struct stat info;
        // A name that exists but is a link or anything other than a folder is refused; a missing
        // folder or denied access is a failure.
        if (::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode))
            return Result::refused(path, Refusal::LinkOnTheWay);
        return Result::failed(path, error);
    }
    folder = std::move(next);
    return Result::done();
}

Result openPlace(const QString &root, const QString &path, Place &place)
{
    place.path = path;
    // An empty root or path is never taken relative to the working folder.
    if (root.isEmpty() || path.isEmpty())
        return Result::refused(path, Refusal::Outside);
    const QString base = cleanAbsolute(root);
    const QString full = cleanAbsolute(path);
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    // The separator in the prefix keeps a sibling such as /data/dictsX out of /data/dicts, and the
    // size test refuses the root itself, e.g. root / with path /.
    if (!full.startsWith(prefix) || full.size() == prefix.size())
        return Result::refused(path, Refusal::Outside);
    // Example: root /data/dicts and path /data/dicts/a/b.json give the parts a and b.json; the
    // loop enters a, and the place keeps b.json as its name.
    const QStringList parts = full.mid(prefix.size()).split(QLatin1Char('/'));
    // The root itself is trusted as it is named.
    FileDescriptor folder(::open(QFile::encodeName(base).constData(), kPassFlags));
    if (!folder.valid())
        return Result::failed(path, errno);
    // Every part but the last is entered; the last is only named, since it may not exist yet.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (Result passed = enterFolder(folder, QFile::encodeName(parts.at(i)), path); !passed)
            return passed;
    }
    place.folder = std::move(folder);
    place.name = QFile::encodeName(parts.last());
    return Result::done();
}

// Refuses a last part that exists and is no regular file; `found` tells
// whether it exists and what it is.
Result checkLastPart(const Place &place, std::optional<struct stat> &found)
{
    found.reset();
    struct stat info;
    // A missing last part is no error here: found stays empty and each caller decides, e.g. remove
    // answers ENOENT while createExclusive goes on.
    if (::fstatat(place.folder.get(), place.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Result::done() : Result::failed(place.path, errno);
    if (S_ISLNK(info.st_mode))
        return Result::refused(place.path, Refusal::Link);
    if (!S_ISREG(info.st_mode))
        return Result::refused(place.path, Refusal::NotAFile);
    found = info;
    return Result::done();
}

Result openPlaceOfFile(const QString &root, const QString &path, Place &place, std::optional<struct stat> &found)
{
    if (Result opened = openPlace(root, path, place); !opened)
        return opened;
    return checkLastPart(place, found);
}

// The open file refused unless it is a regular file (a FIFO opened without
// blocking, a device, a folder).
Result requireRegular(int fd, const QString &path, struct stat &info)
{
    if (::fstat(fd, &info) != 0)
        return Result::failed(path, errno);
    return S_ISREG(info.st_mode) ? Result::done() : Result::refused(path, Refusal::NotAFile);
}

// Opens the last part of a checked place for reading, never through a link.
Result openForReading(const Place &place, FileDescriptor &file, struct stat &info)
{
    file.reset(::openat(place.folder.get(), place.name.constData(), kReadFlags));
    // O_NOFOLLOW makes the open fail with ELOOP on a link, which is reported as a refusal rather
    // than an error.
    if (!file.valid())
        return errno == ELOOP ? Result::refused(place.path, Refusal::Link) : Result::failed(place.path, errno);
    return requireRegular(file.get(), place.path, info);
}

// Reads the open file to its end into `content`: straight into a buffer of
// its `size`, with a byte more to see the end at once; a file that grows
// meanwhile is read to its end, or until it holds more than `maxSize`
// bytes. 0, or the error number.
int readContent(int fd, qint64 size, qint64 maxSize, QByteArray &content)
{
    // The extra byte lets a file of the expected size end with a read of 0 and no resize. Example
    // with maxSize 5 and a file of 4 that grows: the buffer holds 5, once it is full it grows by
    // room + 1 to 6, a sixth byte makes filled exceed maxSize and the loop stops, so the caller
    // sees 6 > 5.
    content = QByteArray(qsizetype(std::min(size, maxSize)) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > maxSize)
                break;
            const qint64 room = maxSize - filled;
            // Far below maxSize the buffer grows by kChunk; near it, to exactly one byte past it.
            content.resize(filled + qsizetype(room < kChunk ? room + 1 : kChunk));
        }
        const ssize_t got = ::read(fd, content.data() + filled, size_t(content.size() - filled));
        // An interrupted read is retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        filled += got;
    }
    // The buffer is cut to what was read, so a file that shrank meanwhile gives fewer bytes.
    content.truncate(filled);
    return 0;
}

// Copies what is left of `in` to `out`; 0, or the error number.
int copyAll(int in, int out)
{
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        // A failed write with errno unset is reported as EIO, so the result never reads as
        // success.
        if (!writeAll(out, buffer.constData(), got))
            return errno ? errno : EIO;
    }
}

// A new file beside the last part, made exclusively under a name of its own.
struct Temporary
{
    FileDescriptor file;
    QByteArray name;
};

Result createTemporary(const Place &place, Temporary &temporary)
{
    // Hidden and without the last part's extension, so no listing of
    // dictionary files ever takes it for one.
    const QByteArray stem = '.' + place.name.left(200) + '.';
    // Up to 64 random names are tried; only a clash (EEXIST) leads to another try, any other error
    // ends at once. The stem is cut to 200 bytes to keep the whole name short. Example: b.json
    // gives .b.json.<base-36 number>.tmp.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QByteArray name = stem + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        FileDescriptor file(::openat(place.folder.get(), name.constData(), kCreateFlags, kPlainFileMode));
        if (file.valid()) {
            temporary.file = std::move(file);
            temporary.name = name;
            return Result::done();
        }
        if (errno != EEXIST)
            return Result::failed(place.path, errno);
    }
    // All 64 names taken is reported as EEXIST.
    return Result::failed(place.path, EEXIST);
}

// Fills the temporary file (`fill` answers 0 or an error number), flushes it
// to disk and closes it; the temporary file goes again on failure.
Result completeTemporary(const Place &place, Temporary &temporary, const std::function<int(int)> &fill)
{
    // fsync comes before close so the content is on disk before the temporary can be renamed or
    // linked over the target; a failed close counts too, but the first error is the one reported.
    int error = fill(temporary.file.get());
    if (!error && ::fsync(temporary.file.get()) != 0)
        error = errno;
    if (!temporary.file.close() && !error)
        error = errno;
    // On any error the temporary name is removed; the descriptor is already closed either way.
    if (error) {
        ::unlinkat(place.folder.get(), temporary.name.constData(), 0);
        return Result::failed(place.path, error);
    }
    return Result::done();
}

// Writes a new content through a temporary file renamed over the last part;
// a file written over keeps its mode.
Result replaceContent(const Place &place, const std::optional<struct stat> &existing,
                      const std::function<int(int)> &fill)
{
    Temporary temporary;
    if (Result made = createTemporary(place, temporary); !made)
        return made;
    // The permission bits of the file being replaced go to the temporary before it is filled; a
    // new file gets 0666 less the umask.
    if (existing)
        ::fchmod(temporary.file.get(), existing->st_mode & 07777);
    if (Result completed = completeTemporary(place, temporary, fill); !completed)
        return completed;
    // A rename within one folder replaces the target in one step, so readers see the old or the
    // new content, never a mix.
    if (::renameat(place.folder.get(), temporary.name.constData(), place.folder.get(), place.name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(place.folder.get(), temporary.name.constData(), 0);
        return Result::failed(place.path, error);
    }
    return Result::done();
}

bool noHardLinks(int error)
{
    // The errors linkat gives where the file system has no hard links; they select the in-place
    // way instead of a failure.
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

// Where hard links are not supported the file is created in place and
// written at once; a failed write removes it again, so it is never left
// empty.
Result createInPlace(const Place &place, const QByteArray &bytes)
{
    // An exclusive create, so even this way never replaces an existing file; the file is visible
    // while it is written.
    FileDescriptor file(::openat(place.folder.get(), place.name.constData(), kCreateFlags, kPlainFileMode));
    if (!file.valid())
        return Result::failed(place.path, errno);
    int error = 0;
    if (!writeAll(file.get(), bytes.constData(), bytes.size()) || ::fsync(file.get()) != 0)
        error = errno ? errno : EIO;
    if (!file.close() && !error)
        error = errno;
    // A failed write or flush removes the half-written file again.
    if (error) {
        ::unlinkat(place.folder.get(), place.name.constData(), 0);
        return Result::failed(place.path, error);
    }
    return Result::done();
}

// Deletes the folder `name` in `parent` with its content, never following a
// link.
Result removeTree(int parent, const QByteArray &name, const QString &path)
{
    // Opened for reading, not only passing, since its entries are listed; a link fails with ELOOP
    // and is refused.
    FileDescriptor folder(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid())
        return errno == ELOOP ? Result::refused(path, Refusal::Link) : Result::failed(path, errno);
    QList<QByteArray> entries;
    // The listing works on a duplicate, because closedir closes the descriptor it was given while
    // folder stays open for the removals; names are collected first so the folder is not changed
    // while it is read.
    if (DIR *listing = ::fdopendir(::dup(folder.get()))) {
        while (const dirent *entry = ::readdir(listing)) {
            const QByteArray entryName(entry->d_name);
            if (entryName != "." && entryName != "..")
                entries.append(entryName);
        }
        ::closedir(listing);
    }
    Result result = Result::done();
    for (const QByteArray &entry : std::as_const(entries)) {
        const QString entryPath = path + QLatin1Char('/') + QFile::decodeName(entry);
        struct stat info;
        // An entry that vanished meanwhile is skipped.
        if (::fstatat(folder.get(), entry.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Subfolders are removed depth-first; links and other entries are unlinked, never
        // followed.
        Result removed = S_ISDIR(info.st_mode) ? removeTree(folder.get(), entry, entryPath)
            : (::unlinkat(folder.get(), entry.constData(), 0) == 0 ? Result::done() : Result::failed(entryPath, errno));
        // The first failure is kept while the remaining entries are still removed.
        if (!removed && result)
            result = removed;
    }
    // The folder itself goes last; this fails if an entry remained, and that error is recorded
    // only when no earlier one was.
    if (::unlinkat(parent, name.constData(), AT_REMOVEDIR) != 0 && result)
        result = Result::failed(path, errno);
    return result;
}

// Opens the source of a copy: as named when it has no root, else as a
// checked path below its root.
Result openSource(const QString &sourceRoot, const QString &source, FileDescriptor &file, struct stat &info)
{
    // Without a root the source is opened as named, following links; O_NONBLOCK again keeps a FIFO
    // from blocking the open.
    if (sourceRoot.isEmpty()) {
        file.reset(::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!file.valid())
            return Result::failed(source, errno);
        return requireRegular(file.get(), source, info);
    }
    Place place;
    if (Result opened = openPlace(sourceRoot, source, place); !opened)
        return opened;
    return openForReading(place, file, info);
}

// Renames without replacing: atomically where the file system can, else by
// a hard link and the removal of the old name.
int renameWithoutReplacing(const Place &source, const Place &target)
{
#ifdef RENAME_NOREPLACE
    // With RENAME_NOREPLACE the rename fails with EEXIST when the target exists, all in one step.
    if (::renameat2(source.folder.get(), source.name.constData(), target.folder.get(), target.name.constData(),
                    RENAME_NOREPLACE) == 0)
        return 0;
    // Only errors that mean the flag or the call is unsupported fall through to the hard-link way.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
#endif
    // linkat never replaces an existing target; once it succeeds the old name is dropped.
    if (::linkat(source.folder.get(), source.name.constData(), target.folder.get(), target.name.constData(), 0) == 0) {
        ::unlinkat(source.folder.get(), source.name.constData(), 0);
        return 0;
    }
    if (!noHardLinks(errno))
        return errno;
    // Last way: an existing target is answered with EEXIST, otherwise a plain rename follows.
    struct stat info;
    if (::fstatat(target.folder.get(), target.name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(source.folder.get(), source.name.constData(), target.folder.get(), target.name.constData()) == 0
        ? 0
        : errno;
}

Result renameChecked(const QString &root, const QString &from, const QString &to, bool replacing)
{
    Place source, target;
    std::optional<struct stat> sourceInfo, targetInfo;
    // Both ends go through the full check, so neither may be a link or a non-file; only the target
    // may be missing.
    if (Result checked = openPlaceOfFile(root, from, source, sourceInfo); !checked)
        return checked;
    if (!sourceInfo)
        return Result::failed(from, ENOENT);
    if (Result checked = openPlaceOfFile(root, to, target, targetInfo); !checked)
        return checked;
    if (!replacing && targetInfo)
        return Result::failed(to, EEXIST);
    // Replacing uses a plain renameat, which overwrites an existing target in one step.
    const int error = replacing ? (::renameat(source.folder.get(), source.name.constData(), target.folder.get(),
                                              target.name.constData()) == 0 ? 0 : errno)
                                : renameWithoutReplacing(source, target);
    // Failures are reported against the target path.
    return error ? Result::failed(to, error) : Result::done();
}

} // namespace

// ---------------------------------------------------------------- Result

Result Result::refused(const QString &path, Refusal why)
{
    Result result;
    result.m_path = path;
    result.m_refusal = why;
    return result;
}

Result Result::failed(const QString &path, int error)
{
    Result result;
    result.m_path = path;
    // An error number of 0 becomes EIO, so a failed result always carries an error.
    result.m_error = error ? error : EIO;
    return result;
}

bool Result::alreadyExists() const
{
    return m_error == EEXIST;
}

bool Result::missing() const
{
    return m_error == ENOENT;
}

QString Result::reason() const
{
    // A refusal's reason comes first; otherwise the system's text for the error, and an empty
    // string for success.
    switch (m_refusal) {
    case Refusal::None:
        break;
    case Refusal::Outside:
        return QCoreApplication::translate("CheckedFiles", "It lies outside the folder it belongs to.");
    case Refusal::LinkOnTheWay:
        return QCoreApplication::translate("CheckedFiles", "A folder on its way is a symbolic link or not a folder.");
    case Refusal::Link:
        return QCoreApplication::translate("CheckedFiles", "It is a symbolic link.");
    case Refusal::NotAFile:
        return QCoreApplication::translate("CheckedFiles", "It is not a regular file.");
    case Refusal::NotAFolder:
        return QCoreApplication::translate("CheckedFiles", "It is not a folder.");
    }
    return m_error ? qt_error_string(m_error) : QString();
}

// ---------------------------------------------------------------- names

bool isPlainName(const QString &name)
{
    // Rejects names that could reach another folder or carry control characters: either separator,
    // . and .., characters below 0x20 and 0x7f.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- operations

Result check(const QString &root, const QString &path)
{
    Place place;
    std::optional<struct stat> found;
    if (Result checked = openPlaceOfFile(root, path, place, found); !checked)
        return checked;
    // Done only for an existing regular file below the root; a missing one fails with ENOENT.
    return found ? Result::done() : Result::failed(path, ENOENT);
}

Result openForReading(const QString &root, const QString &path, QFile &file)
{
    Place place;
    if (Result opened = openPlace(root, path, place); !opened)
        return opened;
    FileDescriptor descriptor;
    struct stat info;
    if (Result readable = openForReading(place, descriptor, info); !readable)
        return readable;
    // Reading blocks again, as a regular file's does anyway.
    ::fcntl(descriptor.get(), F_SETFL, ::fcntl(descriptor.get(), F_GETFL) & ~O_NONBLOCK);
    // QFile takes over the descriptor with AutoCloseHandle; release keeps FileDescriptor from
    // closing it too, while on failure FileDescriptor still closes it.
    if (!file.open(descriptor.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Result::failed(path, EIO);
    (void)descriptor.release();
    return Result::done();
}

Result openNew(const QString &root, const QString &path, QFile &file)
{
    Place place;
    if (Result opened = openPlace(root, path, place); !opened)
        return opened;
    // Created exclusively and written in place rather than through a temporary, so the content
    // appears as the caller writes it; an existing name, a link included, gives EEXIST.
    FileDescriptor descriptor(::openat(place.folder.get(), place.name.constData(), kCreateFlags, kPlainFileMode));
    if (!descriptor.valid())
        return Result::failed(path, errno);
    if (!file.open(descriptor.get(), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return Result::failed(path, EIO);
    (void)descriptor.release();
    return Result::done();
}

std::optional<QByteArray> read(const QString &root, const QString &path, Result *why)
{
    // Every failure goes through here, so `why`, when given, holds the reason and the answer is
    // empty.
    auto refuse = [why](Result result) -> std::optional<QByteArray> {
        if (why)
            *why = std::move(result);
        return std::nullopt;
    };
    Place place;
    if (Result opened = openPlace(root, path, place); !opened)
        return refuse(opened);
    FileDescriptor file;
    struct stat info;
    if (Result readable = openForReading(place, file, info); !readable)
        return refuse(readable);
    QByteArray content;
    // No size bound: the whole file is read, even if it grew after fstat.
    if (const int error = readContent(file.get(), info.st_size, std::numeric_limits<qint64>::max(), content))
        return refuse(Result::failed(path, error));
    if (why)
        *why = Result::done();
    return content;
}

FolderReader::FolderReader(const QString &root, const QString &folder)
{
    Place place;
    // openPlace yields the parent and the folder's name; enterFolder then steps into the folder
    // itself.
    m_opened = openPlace(root, folder, place);
    if (!m_opened)
        return;
    FileDescriptor inside = std::move(place.folder);
    if (Result entered = enterFolder(inside, place.name, folder); !entered) {
        // A link or non-folder there is reported as NotAFolder; other failures keep their error.
        m_opened = entered.isRefused() ? Result::refused(folder, Refusal::NotAFolder) : entered;
        return;
    }
    // The descriptor serves every later read and is closed in the destructor.
    m_folder = inside.release();
}

FolderReader::~FolderReader()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

FolderReader::File FolderReader::read(const QString &name, qint64 maxSize) const
{
    File file;
    // A reader that could not open its folder, or a name that is not plain, yields an empty File.
    if (m_folder < 0 || !isPlainName(name))
        return file;
    const FileDescriptor descriptor(::openat(m_folder, QFile::encodeName(name).constData(), kReadFlags));
    struct stat info;
    if (!descriptor.valid() || ::fstat(descriptor.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return file;
    file.size = info.st_size;
    // Size comes from fstat before reading; a file over the bound is not read at all.
    file.tooLarge = info.st_size > maxSize;
    QByteArray content;
    if (file.tooLarge || readContent(descriptor.get(), info.st_size, maxSize, content) != 0)
        return file;
    // It may have grown past the bound while it was read.
    file.tooLarge = content.size() > maxSize;
    if (!file.tooLarge)
        file.content = std::move(content);
    return file;
}

BatchCreation::BatchCreation(const QString &root, const QString &folder)
    : m_folderPath(folder)
{
    Place place;
    // On failure m_folder stays -1, and every stage then answers false.
    if (!openPlace(root, folder, place))
        return;
    FileDescriptor inside = std::move(place.folder);
    if (enterFolder(inside, place.name, folder))
        m_folder = inside.release();
}

BatchCreation::~BatchCreation()
{
    // Staged files never committed are removed before the folder is closed.
    removeStaged();
    if (m_folder >= 0)
        ::close(m_folder);
}

bool BatchCreation::stage(const QString &name, const QByteArray &bytes)
{
    if (m_folder < 0 || !isPlainName(name))
        return false;
    // A duplicate of the folder descriptor, so the Place can close its own copy without closing
    // m_folder.
    Place place{FileDescriptor(::dup(m_folder)), QFile::encodeName(name), m_folderPath + QLatin1Char('/') + name};
    Temporary temporary;
    if (!place.folder.valid() || !createTemporary(place, temporary))
        return false;
    // No flush here; commit flushes all staged files at once.
    const bool written = writeAll(temporary.file.get(), bytes.constData(), bytes.size());
    if (!temporary.file.close() || !written) {
        ::unlinkat(m_folder, temporary.name.constData(), 0);
        return false;
    }
    // A name staged twice gets two temporaries; at commit the first is linked in and the second
    // fails with EEXIST.
    m_staged.push_back(Staged{place.name, temporary.name, place.path});
    return true;
}

std::vector<Result> BatchCreation::commit()
{
    std::vector<Result> results;
    results.reserve(m_staged.size());
    // Nothing staged means no flush. A failed flush fails every staged file with that error and
    // removes the temporaries; otherwise each is linked in turn.
    const int error = m_staged.empty() ? 0 : flushStaged();
    for (const Staged &staged : m_staged)
        results.push_back(error ? Result::failed(staged.path, error) : linkStaged(staged));
    if (error)
        removeStaged();
    // The list is emptied either way, so the destructor has nothing left to remove and a new batch
    // can be staged.
    m_staged.clear();
    return results;
}

int BatchCreation::flushStaged() const
{
#ifdef __linux__
    // One flush of the file system holding the folder; a folder that cannot
    // be opened for it has each file flushed instead.
    if (const FileDescriptor folder(::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder.valid())
        return ::syncfs(folder.get()) == 0 ? 0 : errno;
#endif
    // The first file that cannot be opened or flushed ends the loop with its error.
    for (const Staged &staged : m_staged) {
        const FileDescriptor file(::openat(m_folder, staged.temporary.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!file.valid() || ::fsync(file.get()) != 0)
            return errno ? errno : EIO;
    }
    return 0;
}

Result BatchCreation::linkStaged(const Staged &staged) const
{
    Place place{FileDescriptor(::dup(m_folder)), staged.name, staged.path};
    if (!place.folder.valid())
        return Result::failed(staged.path, errno);
    // A hard link never replaces an existing name, so a file already there is never overwritten.
    const int linked = ::linkat(m_folder, staged.temporary.constData(), m_folder, staged.name.constData(), 0);
    const int error = linked == 0 ? 0 : errno;
    if (error && noHardLinks(error)) {
        // Written in place at once, as createExclusive does where the file
        // system has no hard links.
        FileDescriptor file(::openat(m_folder, staged.temporary.constData(), kReadFlags));
        QByteArray bytes;
        struct stat info;
        // The temporary is read back in full and then written in place, since staging keeps no
        // copy of the bytes.
        const int read = !file.valid() || ::fstat(file.get(), &info) != 0
                             ? (errno ? errno : EIO)
                             : readContent(file.get(), info.st_size, std::numeric_limits<qint64>::max(), bytes);
        ::unlinkat(m_folder, staged.temporary.constData(), 0);
        return read ? Result::failed(staged.path, read) : createInPlace(place, bytes);
    }
    ::unlinkat(m_folder, staged.temporary.constData(), 0);
    // By now the temporary name is gone either way; on success the file remains only under its
    // real name.
    if (!error)
        return Result::done();
    std::optional<struct stat> existing;
    if (error == EEXIST) {
        // Taken meanwhile; a planted link or FIFO is refused as such.
        if (Result taken = checkLastPart(place, existing); !taken)
            return taken;
    }
    return Result::failed(staged.path, error);
}

void BatchCreation::removeStaged()
{
    for (const Staged &staged : m_staged)
        ::unlinkat(m_folder, staged.temporary.constData(), 0);
    m_staged.clear();
}

Result write(const QString &root, const QString &path, const QByteArray &bytes)
{
    Place place;
    std::optional<struct stat> existing;
    // An existing target must be a regular file; links and other kinds are refused before anything
    // is written.
    if (Result checked = openPlaceOfFile(root, path, place, existing); !checked)
        return checked;
    // Through replaceContent: a replaced file keeps its mode and readers never see a partial file.
    return replaceContent(place, existing, [&bytes](int fd) {
        return writeAll(fd, bytes.constData(), bytes.size()) ? 0 : (errno ? errno : EIO);
    });
}

Result createExclusive(const QString &root, const QString &path, const QByteArray &bytes)
{
    Place place;
    std::optional<struct stat> existing;
    if (Result checked = openPlaceOfFile(root, path, place, existing); !checked)
        return checked;
    // An existing name fails at once, before anything is written.
    if (existing)
        return Result::failed(path, EEXIST);
    Temporary temporary;
    if (Result made = createTemporary(place, temporary); !made)
        return made;
    if (Result completed = completeTemporary(place, temporary, [&bytes](int fd) {
            return writeAll(fd, bytes.constData(), bytes.size()) ? 0 : (errno ? errno : EIO);
        });
        !completed)
        return completed;
    // linkat fails with EEXIST if the name was taken after the check, so nothing is ever replaced,
    // and the file appears complete and flushed.
    const int linked = ::linkat(place.folder.get(), temporary.name.constData(), place.folder.get(),
                                place.name.constData(), 0);
    const int error = linked == 0 ? 0 : errno;
    ::unlinkat(place.folder.get(), temporary.name.constData(), 0);
    if (!error)
        return Result::done();
    if (error == EEXIST) {
        // Taken meanwhile; a planted link or FIFO is refused as such.
        if (Result taken = checkLastPart(place, existing); !taken)
            return taken;
        return Result::failed(path, EEXIST);
    }
    // Without hard links the file is written in place instead, still by an exclusive create.
    return noHardLinks(error) ? createInPlace(place, bytes) : Result::failed(path, error);
}

Result remove(const QString &root, const QString &path)
{
    Place place;
    std::optional<struct stat> existing;
    if (Result checked = openPlaceOfFile(root, path, place, existing); !checked)
        return checked;
    // Only an existing regular file is removed; a link or folder is refused by the check, a
    // missing name fails with ENOENT.
    if (!existing)
        return Result::failed(path, ENOENT);
    if (::unlinkat(place.folder.get(), place.name.constData(), 0) != 0)
        return Result::failed(path, errno);
    return Result::done();
}

Result removeFolder(const QString &root, const QString &path)
{
    Place place;
    if (Result opened = openPlace(root, path, place); !opened)
        return opened;
    struct stat info;
    if (::fstatat(place.folder.get(), place.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return Result::failed(path, errno);
    if (S_ISLNK(info.st_mode))
        return Result::refused(path, Refusal::Link);
    if (!S_ISDIR(info.st_mode))
        return Result::refused(path, Refusal::NotAFolder);
    // The path is cleaned and made absolute so the entry paths in results read as full paths.
    return removeTree(place.folder.get(), place.name, cleanAbsolute(path));
}

Result makeFolder(const QString &root, const QString &path)
{
    Place place;
    if (Result opened = openPlace(root, path, place); !opened)
        return opened;
    // mkdirat fails with EEXIST on an existing name, a link included; 0777 is reduced by the
    // umask.
    if (::mkdirat(place.folder.get(), place.name.constData(), kPlainFolderMode) != 0)
        return Result::failed(path, errno);
    return Result::done();
}

Result rename(const QString &root, const QString &from, const QString &to)
{
    // Never replaces an existing target.
    return renameChecked(root, from, to, false);
}

Result renameReplacing(const QString &root, const QString &from, const QString &to)
{
    // An existing regular target is replaced.
    return renameChecked(root, from, to, true);
}

Result copy(const QString &sourceRoot, const QString &source, const QString &targetRoot, const QString &target)
{
    FileDescriptor in;
    struct stat sourceInfo;
    if (Result opened = openSource(sourceRoot, source, in, sourceInfo); !opened)
        return opened;
    Place place;
    std::optional<struct stat> existing;
    if (Result checked = openPlaceOfFile(targetRoot, target, place, existing); !checked)
        return checked;
    // Same device and inode means the target already is the source (the same path or a hard link),
    // so there is nothing to copy.
    if (existing && existing->st_dev == sourceInfo.st_dev && existing->st_ino == sourceInfo.st_ino)
        return Result::done();
    // The source is streamed into a temporary that then replaces the target, keeping an existing
    // target's mode.
    return replaceContent(place, existing, [&in](int fd) { return copyAll(in.get(), fd); });
}

Result moveIn(const QString &source, const QString &targetRoot, const QString &target)
{
    // Source and target naming the same place are not copied; the target is only checked.
    if (cleanAbsolute(source) == cleanAbsolute(target))
        return check(targetRoot, target);
    Result copied = copy(QString(), source, targetRoot, target);
    // The source, outside any root, is removed only after a successful copy; the outcome of that
    // removal is not part of the result.
    if (copied)
        QFile::remove(source);
    return copied;
}

} // namespace CheckedFiles
