/*
 * Parses dotted version texts into numbers. olderThan relies on parseVersion and on the
 * member-wise comparison of Version, in the order major, minor, micro, build.
 */
#include "core/release_versions.h"

#include <QStringList>

namespace ReleaseVersions {

namespace {

std::optional<qint64> readDigits(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        // Only ASCII digits pass, so signs and blanks that toLongLong would accept are refused;
        // toLongLong still fails on overflow.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

std::optional<Version> parseVersion(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    const auto major = readDigits(parts.at(0));
    const auto minor = readDigits(parts.at(1));
    // The micro part: digits, then optionally one non-digit and the build.
    const QString &last = parts.at(2);
    qsizetype end = 0;
    while (end < last.size() && last.at(end).isDigit() && last.at(end).unicode() < 128)
        ++end;
    const auto micro = readDigits(last.left(end));
    if (!major || !minor || !micro)
        return std::nullopt;
    Version version{*major, *minor, *micro, 0};
    // The character at `end` is the single separator that is skipped, and the build is the digits
    // right after it. "6_260801" gives micro 6 and build 260801, while "6" or "6rc" leave the
    // build at 0.
    qsizetype buildEnd = end + 1;
    while (buildEnd < last.size() && last.at(buildEnd).isDigit() && last.at(buildEnd).unicode() < 128)
        ++buildEnd;
    if (const auto build = readDigits(last.mid(end + 1, buildEnd - end - 1)))
        version.build = *build;
    return version;
}

bool olderThan(const QString &version, const QString &current)
{
    if (version == current)
        return false;
    // A malformed text becomes all zeros. "0.9.6" against "0.9.6_260801" compares build 0 with
    // 260801 and counts as older.
    const Version first = parseVersion(version).value_or(Version{});
    const Version second = parseVersion(current).value_or(Version{});
    return first < second;
}

} // namespace ReleaseVersions
