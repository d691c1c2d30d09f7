/*
 * Converts ISO date-times into the dictionary's stamps, in seconds since the origin, and compares
 * stamps. The parse is a regular expression. Qt reads the whole seconds with an explicit offset,
 * and the fraction is added separately as microseconds.
 */
#include "model/time_stamp.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace TimeStamp {

namespace {

constexpr qint64 kMicrosPerSecond = 1000000;

const QDateTime &origin()
{
    static const QDateTime value(QDate(2020, 12, 4), QTime(0, 0), QTimeZone::utc());
    return value;
}

std::optional<qint64> number(const QString &stamp)
{
    bool ok = false;
    const qint64 value = stamp.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

std::optional<qint64> microsecondsSinceOrigin(const QString &iso)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}:\d{2})(?:\.(\d{1,9}))?\s*(Z|[+-]\d{2}:?\d{2})?\s*$)"));
    const QRegularExpressionMatch match = form.match(iso);
    if (!match.hasMatch())
        return std::nullopt;
    QString zone = match.captured(4);
    // A missing zone and "Z" both become "+00:00", so Qt reads the time as UTC.
    if (zone.isEmpty() || zone == QLatin1String("Z"))
        zone = QStringLiteral("+00:00");
    const QDateTime whole = QDateTime::fromString(match.captured(1) + QLatin1Char('T') + match.captured(2) + zone,
                                                  Qt::ISODate);
    if (!whole.isValid())
        return std::nullopt;
    // The fraction is padded or cut to six digits: ".5" gives 500000, and ".1234567" gives 123456
    // (extra digits are cut, not rounded).
    const QString fraction = (match.captured(3) + QStringLiteral("000000")).left(6);
    return origin().secsTo(whole) * kMicrosPerSecond + fraction.toLongLong();
}

QString fromIsoDateTime(const QString &iso)
{
    const auto micros = microsecondsSinceOrigin(iso);
    if (!micros)
        return QString();
    qint64 seconds = *micros / kMicrosPerSecond;
    qint64 rest = *micros % kMicrosPerSecond;
    // Floors negative values: -500000 µs gives seconds -1 and rest 500000, not seconds 0 and rest
    // -500000.
    if (rest < 0) {
        rest += kMicrosPerSecond;
        --seconds;
    }
    // Ties go to the even neighbour: 1.5 s gives 2 and 2.5 s stays 2. After the floor, -0.5 s also
    // gives 0.
    if (rest > kMicrosPerSecond / 2 || (rest == kMicrosPerSecond / 2 && seconds % 2 != 0))
        ++seconds;
    return QString::number(seconds);
}

bool isNewer(const QString &a, const QString &b)
{
    const auto first = number(a);
    // A non-numeric `a` is never newer, and any numeric `a` is newer than a non-numeric `b`.
    if (!first)
        return false;
    const auto second = number(b);
    return !second || *first > *second;
}

} // namespace TimeStamp
