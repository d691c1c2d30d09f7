#include "manager/record_sequence.h"

#include <QList>

namespace RecordSequence {

namespace {

std::optional<std::vector<Json>> parseWhole(QByteArray body)
{
    body = body.trimmed();
    if (body.endsWith(','))
        body.chop(1);
    const std::optional<Json> array = JsonStore::parse('[' + body + ']');
    if (!array || !array->is_array())
        return std::nullopt;
    return std::vector<Json>(array->begin(), array->end());
}

// The records that stand whole in `text`: a record opens with a line "{"
// and closes with a line "}," (its inner lines are indented, and texts never
// hold a line break), so a record cut off by a crash is skipped even when
// others were appended after it.
std::vector<Json> wholeRecords(const QByteArray &text)
{
    std::vector<Json> records;
    QByteArray current;
    bool inRecord = false;
    for (const QByteArray &line : text.split('\n')) {
        if (line == "{") {
            current = line;
            inRecord = true;
        } else if (inRecord && line.startsWith("},")) {
            if (const std::optional<Json> record = JsonStore::parse(current + "\n}"); record && record->is_object())
                records.push_back(*record);
            inRecord = false;
        } else if (inRecord) {
            current += '\n' + line;
        }
    }
    return records;
}

} // namespace

QByteArray serialise(const Json &record)
{
    return JsonStore::serialise(record) + ",\n";
}

QByteArray serialise(const std::vector<Json> &records)
{
    QByteArray text;
    for (const Json &record : records)
        text += serialise(record);
    return text;
}

std::vector<Json> parse(const QByteArray &text, bool *cutOff)
{
    if (cutOff)
        *cutOff = false;
    if (text.trimmed().isEmpty())
        return {};
    if (std::optional<std::vector<Json>> whole = parseWhole(text))
        return *whole;
    if (cutOff)
        *cutOff = true;
    return wholeRecords(text);
}

} // namespace RecordSequence
