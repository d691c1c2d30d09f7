#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Release numbers of the program, as dictionaries, old stores and the web
// site carry them ("0.9.6", "0.9.6_260801").
namespace ReleaseVersions {

// A version text: major.minor.micro, the micro number optionally followed by
// one non-digit and a build number (missing build counts as 0).
struct Version
{
    qint64 major = 0;
    qint64 minor = 0;
    qint64 micro = 0;
    qint64 build = 0;

    friend auto operator<=>(const Version &, const Version &) = default;
};

// The parsed version, or nothing when the text does not have exactly two
// points or a part does not begin with digits.
std::optional<Version> parseVersion(const QString &text);

// True when `version` is older than `current`. Equal texts are never older;
// a malformed or empty text counts as "0.0.0".
bool olderThan(const QString &version, const QString &current);

} // namespace ReleaseVersions
