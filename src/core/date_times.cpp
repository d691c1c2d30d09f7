/*
 * Converts between Moment (UTC microseconds plus the offset a text was written in), QDateTime and
 * the program's texts. The readers match a regular expression with named groups, then offsetOf and
 * momentOf turn the captures into a UTC microsecond count. The writers go the other way through
 * floorDiv, so that moments before 1970 split into seconds and fractions correctly. Time stamps
 * are seconds elapsed since kOriginUsec.
 */
#include "core/date_times.h"

#include "core/talvo_clock.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr qint64 kUsecPerSecond = 1000000;

// Divides rounding toward negative infinity, where C++ `/` truncates toward zero: floorDiv(-1500,
// 1000) gives -1, the remainder -500 is non-zero and the signs differ, so the result is -2.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    return value / divisor - ((value % divisor != 0) && ((value < 0) != (divisor < 0)) ? 1 : 0);
}

// Microseconds of a fraction text such as "5" (half a second) or "250000".
qint64 fractionUsec(const QString &digits)
{
    // An empty capture means the text had no fraction.
    if (digits.isEmpty())
        return 0;
    // Extra digits are cut and missing ones are padded on the right: "5" becomes "500000", and
    // "1234567" becomes "123456".
    return digits.left(6).leftJustified(6, QLatin1Char('0')).toLongLong();
}

// The wall-clock fields are read as UTC and then the offset is subtracted:
// "2021-01-01T01:00:00+01:00" gives 01:00 UTC minus 3600 s, which is 00:00 UTC. Impossible fields
// such as month 13 or 30 February give nothing.
std::optional<Moment> momentOf(const QRegularExpressionMatch &match, int offsetSeconds)
{
    const QDate date(match.captured(QStringLiteral("y")).toInt(), match.captured(QStringLiteral("mo")).toInt(),
                     match.captured(QStringLiteral("d")).toInt());
    const QTime time(match.captured(QStringLiteral("h")).toInt(), match.captured(QStringLiteral("mi")).toInt(),
                     match.captured(QStringLiteral("s")).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Building the QDateTime in UTC keeps the local time zone out of the conversion.
    const qint64 wallUsec = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() * 1000
        + fractionUsec(match.captured(QStringLiteral("f")));
    return Moment{wallUsec - qint64(offsetSeconds) * kUsecPerSecond, offsetSeconds};
}

// No sign group means no offset was written, so the text counts as UTC. "-05:30" gives -(5*3600 +
// 30*60) = -19800.
int offsetOf(const QRegularExpressionMatch &match)
{
    if (match.captured(QStringLiteral("sign")).isEmpty())
        return 0;
    const int seconds = match.captured(QStringLiteral("oh")).toInt() * 3600 + match.captured(QStringLiteral("om")).toInt() * 60;
    return match.captured(QStringLiteral("sign")) == QLatin1String("-") ? -seconds : seconds;
}

} // namespace

// The microseconds below a millisecond are dropped, rounding toward the earlier instant. The
// stored offset is kept.
QDateTime Moment::toQDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(floorDiv(usecSinceEpoch, 1000), Qt::OffsetFromUTC, offsetSeconds);
}

// QDateTime holds milliseconds, so the microsecond digits are always zero.
Moment Moment::fromQDateTime(const QDateTime &dateTime)
{
    return Moment{dateTime.toMSecsSinceEpoch() * 1000, dateTime.offsetFromUtc()};
}

// The clock's moment is taken as UTC.
Moment Moment::now()
{
    return Moment{TalvoClock::nowUsec(), 0};
}

namespace DateTimes {

double getTalvoDateTime(const Moment &moment)
{
    return double(moment.usecSinceEpoch - kOriginUsec) / double(kUsecPerSecond);
}

QString timeStampText(const Moment &moment)
{
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return QString::number(qint64(std::nearbyint(getTalvoDateTime(moment))));
}

QString timeStampText(const QString &isoDateTime)
{
    const std::optional<Moment> moment = readStored(isoDateTime);
    return moment ? timeStampText(*moment) : QString();
}

// A stamp that does not parse makes `a` not newer, and any stamp beats a malformed `b`. For
// example, "10" against "" gives true, "" against "10" gives false, and equal stamps give false.
bool timeStampIsNewer(const QString &a, const QString &b)
{
    bool firstOk = false;
    bool secondOk = false;
    const qlonglong first = a.trimmed().toLongLong(&firstOk);
    const qlonglong second = b.trimmed().toLongLong(&secondOk);
    return firstOk && (!secondOk || first > second);
}

// floorDiv keeps micros in [0, 999999]. For example, -1 µs becomes seconds -1 and micros 999999,
// which is "1969-12-31T23:59:59.999999+00:00".
QString storedText(const Moment &moment)
{
    const qint64 seconds = floorDiv(moment.usecSinceEpoch, kUsecPerSecond);
    const qint64 micros = moment.usecSinceEpoch - seconds * kUsecPerSecond;
    QString text = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (micros != 0)
        text += QStringLiteral(".%1").arg(micros, 6, 10, QLatin1Char('0'));
    return text + QStringLiteral("+00:00");
}

std::optional<Moment> readStored(const QString &text)
{
    // The offset may be written with or without its colon ("+0100" or "+01:00").
    static const QRegularExpression form(QStringLiteral(
        "^(?<y>\\d{4})-(?<mo>\\d{2})-(?<d>\\d{2})[T ](?<h>\\d{2}):(?<mi>\\d{2}):(?<s>\\d{2})(?:\\.(?<f>\\d+))?"
        "(?:(?<sign>[+-])(?<oh>\\d{2}):?(?<om>\\d{2}))?$"));
    QString trimmed = text.trimmed();
    // Every trailing "Z" is removed, not only one.
    while (trimmed.endsWith(QLatin1Char('Z')))
        trimmed.chop(1);
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    return momentOf(match, offsetOf(match));
}

// This reader is stricter than readStored: "T" is required, an offset with a colon is required,
// and single-digit fields are allowed. Only one trailing "Z" is turned into "+00:00", and the text
// is not trimmed.
std::optional<Moment> fromIsoFormat(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^(?<y>\\d{4})-(?<mo>\\d{1,2})-(?<d>\\d{1,2})T(?<h>\\d{1,2}):(?<mi>\\d{1,2}):(?<s>\\d{1,2})(?:\\.(?<f>\\d+))?"
        "(?<sign>[+-])(?<oh>\\d{1,2}):(?<om>\\d{2})$"));
    QString zoned = text;
    if (zoned.endsWith(QLatin1Char('Z')))
        zoned = zoned.chopped(1) + QStringLiteral("+00:00");
    const QRegularExpressionMatch match = form.match(zoned);
    if (!match.hasMatch())
        return std::nullopt;
    return momentOf(match, offsetOf(match));
}

QDateTime to_local_datetime(const QDateTime &dateTime)
{
    QDateTime zoned = dateTime;
    // A date-time without a zone keeps its wall-clock fields, which are then read as UTC.
    if (zoned.timeSpec() == Qt::LocalTime)
        zoned.setTimeSpec(Qt::UTC);
    return zoned.toLocalTime();
}

// The offset comes from the local conversion. For example, -19800 s gives 330 minutes, which is
// "(UTC-05:30)".
QString displayText(const Moment &moment)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(floorDiv(moment.usecSinceEpoch, 1000)).toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    const QString zone = QStringLiteral("(UTC%1%2%3)")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return QLocale().toString(local, QStringLiteral("ddd,  dd MMM yyyy HH:mm:ss ")) + zone;
}

} // namespace DateTimes
