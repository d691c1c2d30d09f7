#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// File operations of lock and session files, through the checked file
// operations of the folder they lie in: a planted link, FIFO or folder in a
// lock's place is never followed, written or deleted. A lock file is never
// seen empty: its content is written to a temporary file first and then
// linked or renamed into place.
namespace LockFiles {

// Creates `path` holding `content`, failing at once when it exists (the one
// atomic step between processes and machines).
bool createExclusive(const QString &path, const QByteArray &content);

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
