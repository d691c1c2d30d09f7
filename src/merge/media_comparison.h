#pragma once

#include <QString>

// Byte-for-byte comparison of two media files, remembered per pair of paths
// while both files keep their size and modification time, so that painting
// a tree again never reads the files again.
namespace MediaComparison {

// Both empty: equal; one empty: unequal; files of different sizes are
// unequal without reading; an unreadable file makes them unequal.
bool sameFiles(const QString &first, const QString &second);

} // namespace MediaComparison
