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
// A new link in the system's temporary folder (named as above) to the regular
// file `source`, through which ffmpeg reads that file in place; empty when
// none can be made (`source` is no regular file, or links are not possible).
QString temporaryLink(const QString &source, const QString &suffix);
// What a transcode reads: a file the user chose outside the dictionary (no
// `sourceRoot`) is read in place through a temporary link; a file in the
// shared dictionary is first copied by the checked copy, as ffmpeg would
// follow a link planted there (the copy is also the fallback where no link
// can be made). The caller removes the file or link given; empty on failure.
QString transcodeInput(const QString &sourceRoot, const QString &source, const QString &suffix);
// The file exists, is a regular file and is not empty.
bool hasContent(const QString &path);

} // namespace MediaFiles
