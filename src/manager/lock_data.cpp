/*
 * Converts the lock holder record to and from a JSON object through JsonStore. forSession splits a
 * session id at its last underscore and stamps the current time; toJson writes the four keys,
 * parse reads them back leniently, and withPid rewrites only pid. holder and sessionId join the
 * fields again with underscores.
 */
#include "manager/lock_data.h"

#include "core/process_info.h"
#include "core/talvo_clock.h"

#include "core/json_store.h"

using ordered_json = Json;

namespace {

QByteArray dump(const ordered_json &json)
{
    return JsonStore::serialise(json);
}

QString textOf(const ordered_json &object, const char *key)
{
    const auto found = object.find(key);
    // A missing key or a non-string value reads as an empty text instead of failing the whole
    // parse.
    if (found == object.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

std::optional<ordered_json> parseObject(const QByteArray &json)
{
    std::optional<ordered_json> parsed = JsonStore::parse(json);
    // Valid JSON that is not an object, such as an array or a number, is treated like broken
    // input.
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    return parsed;
}

} // namespace

LockData LockData::forSession(const QString &sessionId)
{
    LockData data;
    data.node = ProcessInfo::nodeName();
    // Only the last underscore splits, so a user name may itself hold underscores: "ann_lee_4711"
    // gives username "ann_lee" and pid "4711".
    data.username = sessionId.section(QLatin1Char('_'), 0, -2);
    data.pid = sessionId.section(QLatin1Char('_'), -1);
    data.timestamp = double(TalvoClock::nowUsec()) / 1e6;
    return data;
}

QByteArray LockData::toJson() const
{
    ordered_json json = ordered_json::object();
    json["node"] = node.toStdString();
    json["username"] = username.toStdString();
    json["pid"] = pid.toStdString();
    json["timestamp"] = timestamp;
    return dump(json);
}

std::optional<LockData> LockData::parse(const QByteArray &json)
{
    const std::optional<ordered_json> object = parseObject(json);
    if (!object)
        return std::nullopt;
    LockData data;
    data.node = textOf(*object, "node");
    data.username = textOf(*object, "username");
    data.pid = textOf(*object, "pid");
    const auto stamp = object->find("timestamp");
    if (stamp != object->end() && stamp->is_number())
        data.timestamp = stamp->get<double>();
    return data;
}

QByteArray LockData::withPid(const QByteArray &json, const QString &pid)
{
    std::optional<ordered_json> object = parseObject(json);
    // Input that is not a JSON object comes back unchanged.
    if (!object)
        return json;
    (*object)["pid"] = pid.toStdString();
    return dump(*object);
}

QString LockData::holder() const
{
    return node + QLatin1Char('_') + sessionId();
}

QString LockData::sessionId() const
{
    return username + QLatin1Char('_') + pid;
}
