#pragma once

#include <QString>

// File steps of the media imports. Every write into a dictionary goes
// through the checked file operations: to a temporary file beside the target
// that is then renamed over it, never through a planted link.
namespace MediaFiles {

// The folder below which the media of a media folder are checked: the one
// holding that media folder (the dictionary folder).
QString dictionaryOf(const QString &mediaFolder);
// The root a source file is checked below: `dictionary` when the source lies
// in it, else none (a file the user chose is opened as it is named).
QString sourceRoot(const QString &source, const QString &dictionary);

// A new empty file in the system's temporary folder, named "Talvo_", this
// process's id, "_", random characters and `suffix`; empty on failure.
QString newTemporaryFile(const QString &suffix);
// A copy of `source` (checked below `sourceRoot` unless that is empty) in a
// new temporary file (as above); empty on failure.
QString temporaryCopy(const QString &sourceRoot, const QString &source, const QString &suffix);
// The file exists, is a regular file and is not empty.
bool hasContent(const QString &path);

} // namespace MediaFiles
