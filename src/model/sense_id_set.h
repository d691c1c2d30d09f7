#pragma once

#include "core/json_store.h"

#include <QSet>
#include <set>

// The sense ids met in a dictionary. Ids are numbers nearly always: those
// are held as plain integers, so that a large dictionary's set stays small;
// any other id (a text) is held as it is. Two ids are the same as JSON
// values compare them (the number 5 is the number 5.0).
class SenseIdSet
{
public:
    // True when `id` was not in the set before.
    bool insert(const Json &id);
    bool contains(const Json &id) const;

private:
    // The integer an id stands for, when it is a whole number.
    static std::optional<qint64> number(const Json &id);

    QSet<qint64> m_numbers;
    std::set<Json> m_others;
};
