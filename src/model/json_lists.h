#pragma once

#include "core/json_store.h"

// Walking the lists of objects inside dictionary JSON (senses of a sign,
// sentences of a sense, extra media files, ...).
namespace JsonLists {

// Calls `apply` on every object of the list under `key` of `object`; a
// missing key or a value that is not a list does nothing, and so do list
// items that are not objects.
template <typename Apply>
void forEachObjectIn(Json &object, const char *key, Apply apply)
{
    if (!object.is_object())
        return;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return;
    for (Json &item : *found) {
        if (item.is_object())
            apply(item);
    }
}

} // namespace JsonLists
