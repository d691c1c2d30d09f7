#pragma once

#include <QString>
#include <QStringList>
#include <utility>

// Names and places of dictionary files: project files (".json"), Pelda
// archives (".pelda") and dictionaries of older releases (".sqlite" and their
// secured form ".sqlite.enc"). Paths given may use "\"; results use "/".
namespace DictionaryFiles {

// Base and extension, split at the last point; a path ending in
// ".sqlite.enc" (any letter case) has that whole extension. A path without
// extension gives itself and "".
std::pair<QString, QString> splitExt(const QString &path);

// The path with only its extension lower-cased.
QString lowerExt(const QString &path);

// The path with "/" separators and no "." or ".." parts, doubled or
// trailing separators.
QString cleanPath(const QString &path);

// The catalogue key of a dictionary file: the clean path with its extension
// lower-cased.
QString catalogueKey(const QString &path);

// Whether a file belongs in the catalogue: a dictionary or archive
// extension, and none of the program's own log or record names.
bool isCatalogueFile(const QString &path);

// The dictionary file of a dictionary folder: <folder name>.json, else
// .sqlite, else .sqlite.enc; empty when there is none.
QString getProjectFile(const QString &folder);

// The dictionary files in the sub-folders of `folder`: the project file
// named after its folder, else every file ending in ".sqlite". Absolute
// paths, without duplicates.
QStringList listDictionaries(const QString &folder);

// The folder `levels` levels above a path.
QString folderAbove(const QString &path, int levels);

} // namespace DictionaryFiles
