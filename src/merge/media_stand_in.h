#pragma once

#include <QString>

// Media of the secondary version (B) as the reconciliation sees them. B's
// records name their files in the staging folder, which holds only the files
// that differ from A's: a file B shares unchanged with A is not staged, and
// A's file of the same media folder and name stands for it wherever the two
// versions are compared, shown or copied.
namespace MergeMedia {

// The file `path` of B stands for: `path` itself when it exists or lies
// outside the staging folder, else the file of its media folder and base
// name in A's folder. Only the base name and the media folder of the path
// count, never any other part of it.
QString standIn(const QString &path, const QString &stagingDir, const QString &primaryDir);

} // namespace MergeMedia
