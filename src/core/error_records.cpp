/*
 * Turns lists of ErrorRecord into JSON and back with nlohmann's ordered_json, which keeps keys in
 * insertion order. Reading is lenient: bad input gives fewer records instead of an error.
 */
#include "core/error_records.h"

#include <nlohmann/json.hpp>

namespace ErrorRecords {

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString textAt(const nlohmann::ordered_json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

QByteArray toJson(const ErrorRecordList &records)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ErrorRecord &record : records) {
        nlohmann::ordered_json object;
        object["user_comments"] = utf8(record.user_comments);
        object["error_message"] = utf8(record.error_message);
        object["system_info"] = utf8(record.system_info);
        list.push_back(std::move(object));
    }
    // The arguments give an indent of 4 and no ASCII escaping. Invalid UTF-8 is replaced with
    // U+FFFD, so dump does not throw.
    return QByteArray::fromStdString(list.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

ErrorRecordList fromJson(const QByteArray &text)
{
    // With exceptions off, unparsable text yields a discarded value. That value is not an array,
    // so the result is an empty list.
    const auto list = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    ErrorRecordList records;
    if (!list.is_array())
        return records;
    for (const auto &object : list) {
        // Entries that are not objects are skipped. In the others, non-string values read as empty
        // texts through textAt.
        if (!object.is_object())
            continue;
        records.append({textAt(object, "user_comments"), textAt(object, "error_message"),
                        textAt(object, "system_info")});
    }
    return records;
}

} // namespace ErrorRecords
