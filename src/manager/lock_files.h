#pragma once

#include "app/atomic_file.h"
#include "app/file_version.h"

#include <QByteArray>
#include <QString>
#include <optional>

// File operations of lock and session files. A lock file is never seen
// empty: its content is written to a hidden file first and then linked into
// place; when the content cannot be written the lock is not created.
namespace LockFiles {

using Creation = AtomicFile::Creation;

// Creates `path` holding `content`, failing at once when it exists (the one
// atomic step between processes and machines). `failure` receives the reason
// when the file could not be made at all.
Creation createExclusive(const QString &path, const QByteArray &content, QString *failure = nullptr);

// Replaces a lock file judged abandoned (`judged` is the version that was
// looked at) by a new one holding `content`. Only one session at a time
// takes over a lock, the one that creates its take-over marker (see
// `takeOverMarker`); it deletes the file only while it is still the version
// judged, then creates the new lock exclusively. So of several sessions
// taking over one lock at most one wins; a lock renewed meanwhile is kept.
Creation takeOver(const QString &path, const FileVersion &judged, const QByteArray &content, QString *failure = nullptr);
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
