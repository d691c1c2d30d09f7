#pragma once

#include <QString>

// Comparison of program version texts: major, minor and micro numbers joined
// by points, the micro number optionally followed by a non-digit and a build
// number (the running program writes "0.9.6_260801"). A missing build is 0.
namespace VersionCompare {

// True when `version` is older than `current`; equal texts are not older.
// Throws std::invalid_argument for a text without exactly two points or with
// a part that does not begin with digits.
bool olderThan(const QString &version, const QString &current);

} // namespace VersionCompare
