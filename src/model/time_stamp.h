#pragma once

#include <QString>
#include <optional>

// The dictionary time stamp: whole seconds since the program's time origin,
// 2020-12-04T00:00:00Z, as decimal text.
namespace TimeStamp {

// Microseconds from the time origin to the ISO 8601 date-time `iso` (with
// its offset; none counts as UTC), or nothing when it does not read as one.
std::optional<qint64> microsecondsSinceOrigin(const QString &iso);

// The time-stamp text of `iso`: the elapsed seconds rounded to the nearest
// whole number (an exact half to the even neighbour). Empty when `iso` is
// empty or not a date-time.
QString fromIsoDateTime(const QString &iso);

// True when time stamp `a` is greater than `b` as numbers; an empty or
// malformed stamp is older than any other.
bool isNewer(const QString &a, const QString &b);

} // namespace TimeStamp
