#pragma once

#include <QString>

// Copies files and folders of this program's own making or of a folder the
// user chose, never through a link: links inside are left out. Copied files
// keep their modification time, so that a comparison with the original need
// not read them.
namespace TreeCopy {

// Copies the file or folder `source` (with all it holds) to `target`,
// making the folders on the way. False, with the path that failed in
// `failed`, when a file cannot be read or written.
bool copy(const QString &source, const QString &target, QString *failed = nullptr);

} // namespace TreeCopy
