/*
 * Parses `major.minor.micro[build]` texts into `Version` values and compares two texts with
 * `Version`'s own ordering. Any text not in that form gives nothing.
 */
#include "legacy/store_version.h"

#include <QRegularExpression>
#include <QStringList>

namespace StoreVersion {

namespace {

std::optional<qint64> wholeNumber(const QString &text)
{
    // `toLongLong` alone also takes surrounding spaces and a sign. The pattern keeps plain digits
    // only, and `ok` rejects values too large for `qint64`.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || !digits.match(text).hasMatch())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Version> parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    const std::optional<qint64> major = wholeNumber(parts.at(0));
    const std::optional<qint64> minor = wholeNumber(parts.at(1));
    if (!major || !minor)
        return std::nullopt;
    // Example: "4b12rc" gives micro 4 and build 12; "7" gives build 0; "b12" and "4b" fail.
    static const QRegularExpression microAndBuild(QStringLiteral("^([0-9]+)(?:[^0-9]+([0-9]+)(?:[^0-9].*)?)?$"));
    const QRegularExpressionMatch match = microAndBuild.match(parts.at(2));
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<qint64> micro = wholeNumber(match.captured(1));
    const std::optional<qint64> build = match.hasCaptured(2) ? wholeNumber(match.captured(2)) : qint64(0);
    if (!micro || !build)
        return std::nullopt;
    return Version{*major, *minor, *micro, *build};
}

std::optional<bool> olderThan(const QString &version, const QString &current)
{
    // Equal texts answer false even when neither can be parsed.
    if (version == current)
        return false;
    const std::optional<Version> first = parse(version);
    const std::optional<Version> second = parse(current);
    if (!first || !second)
        return std::nullopt;
    return *first < *second;
}

} // namespace StoreVersion
