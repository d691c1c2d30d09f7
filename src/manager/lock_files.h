#pragma once

#include "core/checked_files.h"
#include "core/file_version.h"

#include <QByteArray>
#include <QString>
#include <optional>

// File operations of lock and session files, through the checked file
// operations of the folder they lie in: a planted link, FIFO or folder in a
// lock's place is never followed, written or deleted. A lock file is never
// seen empty: its content is written to a hidden file first and then linked
// into place; when the content cannot be written the lock is not created.
// Files are made with the mode a plain create gives under the user's umask.
namespace LockFiles {

// Creates `path` holding `content`, failing at once when it exists (the one
// atomic step between processes and machines): `alreadyExists()` then, and
// `reason()` tells why a lock could not be made at all.
CheckedFiles::Result createExclusive(const QString &path, const QByteArray &content);

// Replaces a lock file judged abandoned (`judged` is the version that was
// looked at) by a new one holding `content`. Only one session at a time
// takes over a lock, the one that creates its take-over marker (see
// `takeOverMarker`); it deletes the file only while it is still the version
// judged, then creates the new lock exclusively. So of several sessions
// taking over one lock at most one wins; a lock renewed meanwhile is kept
// (`alreadyExists()`).
CheckedFiles::Result takeOver(const QString &path, const FileVersion &judged, const QByteArray &content);
// The hidden file beside `path` that marks a take-over under way (swept when
// a crash left it, like any abandoned lock).
QString takeOverMarker(const QString &path);

// Replaces the content of `path` (created when missing) in one step.
bool replace(const QString &path, const QByteArray &content);

// Deletes the file, trying a second time when the first attempt fails.
bool removeWithRetry(const QString &path);

// The file's content; nothing when it cannot be read.
std::optional<QByteArray> read(const QString &path);

// The file's modification time in seconds since the epoch (milliseconds
// resolution); nothing when the file does not exist.
std::optional<double> modifiedSeconds(const QString &path);

} // namespace LockFiles
