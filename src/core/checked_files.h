#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QFile;

// File operations inside a folder that other users share (a dictionary
// folder). Any file in such a folder may have been planted by someone else,
// so every operation is given the folder it must stay in (`root`, trusted as
// it is, links and all) and a path below it, and it refuses:
// - a path that does not lie below the root;
// - a path with a symbolic link, or anything but a folder, on the way between
//   the root and its last part;
// - a last part that is a symbolic link, or not a regular file where a file
//   is expected (a FIFO, a device, a folder named like a file).
// The folders on the way are opened one by one without following links and
// the operation then acts inside the last one, so a link planted while it
// runs is not followed either. Files are created with the mode a plain create
// gives under the user's umask; a file written over keeps its mode.
namespace CheckedFiles {

// Why an operation was refused.
enum class Refusal {
    None,
    Outside,      // the path does not lie below the root
    LinkOnTheWay, // a folder between the root and the last part is a link or no folder
    Link,         // the last part is a symbolic link
    NotAFile,     // the last part is a folder, FIFO, device or socket
    NotAFolder,   // the last part is a file, link or other where a folder is expected
};

class Result
{
public:
    static Result done() { return Result(); }
    static Result refused(const QString &path, Refusal why);
    static Result failed(const QString &path, int error);

    bool ok() const { return m_refusal == Refusal::None && m_error == 0; }
    explicit operator bool() const { return ok(); }
    bool isRefused() const { return m_refusal != Refusal::None; }
    // The operation failed because something exists at the path already.
    bool alreadyExists() const;
    // The operation failed because the path (or a folder on its way) is missing.
    bool missing() const;
    // The operating system's error number of a failure (0 for a refusal).
    int error() const { return m_error; }
    Refusal refusal() const { return m_refusal; }
    QString path() const { return m_path; }
    // The reason in a sentence for the user (translated), without the path.
    QString reason() const;

private:
    QString m_path;
    Refusal m_refusal = Refusal::None;
    int m_error = 0;
};

// Whether `name` may name a file by itself: not empty, not "." or "..", no
// "/" or "\", no control characters ("wait...mp4" is a plain name).
bool isPlainName(const QString &name);

// Succeeds when the path names a regular file or nothing (missing() then).
Result check(const QString &root, const QString &path);

// The content of a regular file; nothing when refused or unreadable (`why`
// tells which).
std::optional<QByteArray> read(const QString &root, const QString &path, Result *why = nullptr);

// Opens a regular file for reading as a stream, as `read` checks it; the
// QFile owns the descriptor.
Result openForReading(const QString &root, const QString &path, QFile &file);

// Creates a new file for writing as a stream: exclusively (alreadyExists()
// when anything, a link included, has the name), never through a link on the
// way. The QFile owns the descriptor.
Result openNew(const QString &root, const QString &path, QFile &file);

// Replaces the file's content in one step: the bytes go to a temporary file
// beside it that is renamed over it.
Result write(const QString &root, const QString &path, const QByteArray &bytes);

// Creates the file holding `bytes`, failing with alreadyExists() when the
// name is taken; the file is never seen empty or half-written.
Result createExclusive(const QString &root, const QString &path, const QByteArray &bytes);

// Deletes a regular file.
Result remove(const QString &root, const QString &path);

// Deletes a folder and everything in it; links inside are deleted as links,
// never followed.
Result removeFolder(const QString &root, const QString &path);

// Makes one folder; alreadyExists() when the name is taken by anything.
Result makeFolder(const QString &root, const QString &path);

// Renames a regular file within the root; alreadyExists() when anything is
// at `to`, which is never replaced.
Result rename(const QString &root, const QString &from, const QString &to);
// Renames a regular file within the root over a regular file or nothing.
Result renameReplacing(const QString &root, const QString &from, const QString &to);

// Copies a regular file over `target` in one step (nothing to do when both
// name one file). With an empty `sourceRoot` the source is one the user chose
// (or this program made) and is opened as it is named; else it must lie below
// `sourceRoot` like any other checked path.
Result copy(const QString &sourceRoot, const QString &source, const QString &targetRoot, const QString &target);

// Moves a file of this program's own (such as a temporary file outside the
// shared folder) to `target`: a copy as above, then the source is deleted.
Result moveIn(const QString &source, const QString &targetRoot, const QString &target);

} // namespace CheckedFiles
