#include "manager/record_sequence.h"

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

// The end of the last complete record: a record's closing brace stands at
// the start of a line (its inner lines are indented) and is followed by ",".
qsizetype lastRecordEnd(const QByteArray &text)
{
    const qsizetype found = text.lastIndexOf("\n},");
    if (found >= 0)
        return found + 3;
    return text.startsWith("},") ? 2 : -1;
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
    const qsizetype end = lastRecordEnd(text);
    if (end < 0)
        return {};
    return parseWhole(text.left(end)).value_or(std::vector<Json>());
}

} // namespace RecordSequence
