#pragma once

#include "merge/merge_changes.h"

#include <QString>

// The staging folder of a pending merge, beside the primary version's
// folder: "<A folder>_merge". It holds `changes.json`, the secondary
// version's differing files at their relative paths, the secondary version's
// project file and the name of that file in `secondary_project`.
namespace MergeStaging {

// The staging folder of the dictionary whose project file is given.
QString stagingDir(const QString &primaryProjectFile);

// Writes the staging folder from B's working folder: first under a
// temporary name, renamed into place once whole. On failure nothing is
// left and `failed` names the path that failed.
bool write(const QString &stagingDir, const QString &secondaryFolder, const QString &secondaryProjectFile,
           const MergeChanges &changes, QString *failed);

// Removes what lies at `path` beside the dictionary: a folder with all it
// holds (links inside removed as links), or a link or a file itself, never
// what a link names. True when nothing is left there.
bool removeBeside(const QString &path);

// The changes of a staging folder; nothing when unreadable.
std::optional<MergeChanges> readChanges(const QString &stagingDir);
// The staged project file of the secondary version, found by its name;
// empty when there is none.
QString secondaryProjectFile(const QString &stagingDir);

} // namespace MergeStaging
