#pragma once

#include "core/release_versions.h"

#include <QString>
#include <optional>

// Version texts of old dictionaries: major.minor.micro, the micro part
// optionally followed by a build (a run of non-digits, then digits; anything
// after a further run of non-digits is ignored).
namespace StoreVersion {

using Version = ReleaseVersions::Version;

// The parsed version, or nothing for a text of another form.
std::optional<Version> parse(const QString &text);

// Whether `version` is older than `current`; equal texts are not older.
// Nothing when either text cannot be read.
std::optional<bool> olderThan(const QString &version, const QString &current);

} // namespace StoreVersion
