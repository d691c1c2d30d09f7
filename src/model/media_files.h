#pragma once

#include <QString>

// File steps of the media imports. Every write into a dictionary goes to a
// temporary file beside the target that is then renamed over it, so a target
// is never left half-written.
namespace MediaFiles {

// Copies `source` over `target` (nothing to do when both are one file).
bool copyReplacing(const QString &source, const QString &target);
// Moves `source` over `target`, across file systems too.
bool moveReplacing(const QString &source, const QString &target);
// Moves a temporary file of this program (made private to this user) over
// `target` in a dictionary: a new target gets the mode a plain create gives
// under the user's umask, so other users of a shared folder can read it.
bool moveIntoDictionary(const QString &source, const QString &target);
// A new empty file in the system's temporary folder, named "Talvo_", this
// process's id, "_", random characters and `suffix`; empty on failure.
QString newTemporaryFile(const QString &suffix);
// A copy of `source` in a new temporary file (as above); empty on failure.
QString temporaryCopy(const QString &source, const QString &suffix);
// The file exists and is not empty.
bool hasContent(const QString &path);
// Both paths name the same existing file.
bool sameFile(const QString &a, const QString &b);

} // namespace MediaFiles
