#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A moment with microsecond resolution together with the UTC offset it was
// written in. QDateTime keeps milliseconds only, and stored date-times carry
// six fraction digits.
struct Moment
{
    qint64 usecSinceEpoch = 0; // since 1970-01-01T00:00:00Z
    int offsetSeconds = 0;

    QDateTime toQDateTime() const;
    static Moment fromQDateTime(const QDateTime &dateTime);
    static Moment now();
    bool operator==(const Moment &other) const = default;
};

// The program's time origin and the texts derived from it: elapsed seconds,
// dictionary time stamps, stored ISO 8601 texts and the display form.
namespace DateTimes {

// 2020-12-04T00:00:00Z in microseconds since the Unix epoch.
constexpr qint64 kOriginUsec = 1607040000LL * 1000000LL;

// Seconds from the time origin to the moment, with microsecond resolution.
double getTalvoDateTime(const Moment &moment);

// The dictionary time stamp: elapsed seconds rounded to a whole number,
// an exact half to the even neighbour, as decimal text.
QString timeStampText(const Moment &moment);
// The same for a stored date-time text; an empty or unreadable text gives "".
QString timeStampText(const QString &isoDateTime);

// True when time stamp `a` is greater than `b` as numbers; an empty or
// malformed stamp is older than any other.
bool timeStampIsNewer(const QString &a, const QString &b);

// UTC ISO 8601 with six fraction digits (none at whole seconds) and +00:00.
QString storedText(const Moment &moment);

// Reads a stored date-time: a trailing "Z" is dropped, date and time are
// joined by "T" or a blank, the fraction and the offset are optional; without
// an offset the text is UTC.
std::optional<Moment> readStored(const QString &text);

// Reads an ISO 8601 text that always carries a zone ("Z" or an offset).
std::optional<Moment> fromIsoFormat(const QString &text);

// The same moment in the local time zone; a date-time without zone is UTC.
QDateTime to_local_datetime(const QDateTime &dateTime);

// "%a,  %d %b %Y %H:%M:%S (UTC%z)" in local time.
QString displayText(const Moment &moment);

} // namespace DateTimes
