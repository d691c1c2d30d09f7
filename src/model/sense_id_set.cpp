/*
 * Sorts each sense id into one of two sets: whole numbers within qint64's range go into a hash set
 * of integers, and any other id is kept as JSON in an ordered set. Lookups ask the same set that
 * insert used.
 */
#include "model/sense_id_set.h"

#include <cmath>
#include <limits>

std::optional<qint64> SenseIdSet::number(const Json &id)
{
    constexpr auto kLargest = quint64(std::numeric_limits<qint64>::max());
    if (id.is_number_unsigned())
        return id.get<quint64>() <= kLargest ? std::optional<qint64>(qint64(id.get<quint64>())) : std::nullopt;
    if (id.is_number_integer())
        return id.get<qint64>();
    if (id.is_number_float()) {
        const double value = id.get<double>();
        // A float counts only when it is whole and below 9e18 in magnitude, inside qint64's range:
        // 5.0 becomes 5 and meets the integer 5, while 5.5 stays a JSON value.
        if (std::trunc(value) == value && std::abs(value) < 9.0e18)
            return qint64(value);
    }
    return std::nullopt;
}

bool SenseIdSet::insert(const Json &id)
{
    if (const std::optional<qint64> value = number(id)) {
        const qsizetype before = m_numbers.size();
        m_numbers.insert(*value);
        return m_numbers.size() != before;
    }
    return m_others.insert(id).second;
}

bool SenseIdSet::contains(const Json &id) const
{
    if (const std::optional<qint64> value = number(id))
        return m_numbers.contains(*value);
    return m_others.count(id) > 0;
}
