#pragma once

#include <QByteArray>
#include <QString>

// Writing a whole file so that a crash half-way never leaves it truncated:
// the bytes go to a temporary file in the same folder, which then replaces
// the target. New files get the mode a plain create gives under the user's
// umask, so other users of a shared folder can read them.
namespace AtomicFile {

// False when the file could not be written; the target is then unchanged.
bool write(const QString &path, const QByteArray &bytes);

// How an exclusive creation ended.
enum class Creation {
    Created, // the file now exists with the bytes
    Exists,  // another file was there first; nothing was written
    Failed,  // it could not be made (folder gone, disk full, no permission)
};

// Creates `path` holding `bytes` in one step, failing when it exists. The
// file is never seen empty or half-written: when the bytes cannot be written
// it is not created. `failure` receives the reason of a failed creation.
Creation createNew(const QString &path, const QByteArray &bytes, QString *failure = nullptr);

} // namespace AtomicFile
