/*
 * Reads and writes the three list records of the project file. Each constructor takes its fields
 * from a JSON object through JsonStore helpers and the local flag reader. `toJsn` is `toFinalJsn`
 * plus the `empty` mark, so the stored form never carries that mark.
 */
#include "model/list_records.h"

namespace {

// True only for a present boolean true. A missing key, a non-boolean such as 1 or "true", or false
// all read as false.
bool flag(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

} // namespace

Dialect::Dialect(const Json &object)
    : id(JsonStore::integer(object, "id"))
    , name(JsonStore::text(object, "name"))
    , abbr(JsonStore::text(object, "abbr"))
    , focal(flag(object, "focal"))
    , empty(flag(object, "empty"))
{
}

Json Dialect::toJsn() const
{
    // `empty` is added last, after the fields the stored form writes.
    Json object = toFinalJsn();
    object["empty"] = empty;
    return object;
}

Json Dialect::toFinalJsn() const
{
    Json object = Json::object();
    object["id"] = id;
    object["name"] = JsonStore::fromQString(name);
    object["abbr"] = JsonStore::fromQString(abbr);
    object["focal"] = focal;
    return object;
}

GrammarCategory::GrammarCategory(const Json &object)
    : id(JsonStore::integer(object, "id"))
    , name(JsonStore::text(object, "name"))
    , empty(flag(object, "empty"))
{
}

Json GrammarCategory::toJsn() const
{
    Json object = toFinalJsn();
    object["empty"] = empty;
    return object;
}

Json GrammarCategory::toFinalJsn() const
{
    Json object = Json::object();
    object["id"] = id;
    object["name"] = JsonStore::fromQString(name);
    return object;
}

// Written languages use the keys "langId" and "langName", where the other two lists use "id" and
// "name".
WrittenLanguage::WrittenLanguage(const Json &object)
    : name(JsonStore::text(object, "langName"))
    , id(JsonStore::integer(object, "langId"))
    , order(JsonStore::integer(object, "order"))
    , empty(flag(object, "empty"))
{
}

Json WrittenLanguage::toJsn() const
{
    Json object = toFinalJsn();
    object["empty"] = empty;
    return object;
}

Json WrittenLanguage::toFinalJsn() const
{
    Json object = Json::object();
    object["langName"] = JsonStore::fromQString(name);
    object["langId"] = id;
    object["order"] = order;
    return object;
}
