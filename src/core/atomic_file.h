#pragma once

#include <QByteArray>
#include <QString>

// Writing a whole file so that a crash half-way never leaves it truncated:
// the bytes go to a temporary file in the same folder, which then replaces
// the target.
namespace AtomicFile {

// False when the file could not be written; the target is then unchanged.
bool write(const QString &path, const QByteArray &bytes);

} // namespace AtomicFile
