/*
 * Splits a version text into four numbers and compares them as a tuple; each part counts only by
 * its leading digits.
 */
#include "manager/version_compare.h"

#include <QRegularExpression>
#include <array>
#include <stdexcept>

namespace VersionCompare {

namespace {

qint64 leadingNumber(const QString &part)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    const QRegularExpressionMatch match = digits.match(part);
    if (!match.hasMatch())
        throw std::invalid_argument("version part without digits: " + part.toStdString());
    return match.captured().toLongLong();
}

// Major, minor, micro and build of a version text.
std::array<qint64, 4> partsOf(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 3)
        throw std::invalid_argument("not a version: " + version.toStdString());
    static const QRegularExpression nonDigit(QStringLiteral("\\D"));
    const QStringList micro = parts[2].split(nonDigit);
    // The micro part is split at non-digits: "6_260801" gives ["6", "260801"] and build 260801,
    // while "6" alone gives build 0.
    const qint64 build = micro.size() > 1 && !micro[1].isEmpty() ? micro[1].toLongLong() : 0;
    return {leadingNumber(parts[0]), leadingNumber(parts[1]), leadingNumber(parts[2]), build};
}

} // namespace

bool olderThan(const QString &version, const QString &current)
{
    if (version == current)
        return false;
    // std::array compares element by element, so "0.9.6_260801" against "0.10.0" compares 9 < 10
    // and is older. Equal texts return before parsing, so they never throw.
    return partsOf(version) < partsOf(current);
}

} // namespace VersionCompare
