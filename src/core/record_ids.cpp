/*
 * Makes time-based record ids and short temporary ids. getNewId keeps the last id in old_id and
 * spins until the clock yields a different one.
 */
#include "core/record_ids.h"

#include "core/date_times.h"

#include <charconv>
#include <string>

qint64 RecordIds::idFromElapsed(double elapsedSeconds)
{
    char buffer[64];
    // Fixed format with no precision gives the shortest digits that read back to the same double,
    // so 7.25 gives "7.25" and then 725.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, elapsedSeconds, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    if (text.find('.') == std::string::npos)
        text += ".0";
    text.erase(text.find('.'), 1);
    return std::stoll(text);
}

qint64 RecordIds::idNow()
{
    return idFromElapsed(DateTimes::getTalvoDateTime(Moment::now()));
}

qint64 RecordIds::getNewId()
{
    if (!old_id)
        old_id = idNow();
    qint64 id = idNow();
    while (id == *old_id)
        id = idNow();
    old_id = id;
    return id;
}

QString RecordIds::getTempId()
{
    QString id = QStringLiteral("n");
    while (tempIds.contains(id))
        id += QLatin1Char('n');
    tempIds.append(id);
    return id;
}
