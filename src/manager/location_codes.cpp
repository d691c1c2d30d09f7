/*
 * Classifies component codes by value: a code is a location code exactly when valueOf parses it
 * and it lies in the half-open range from kFirstLocation to kFirstSignType. The list functions
 * filter with isLocationCode, and the Sign overloads apply them to component_codes.
 */
#include "manager/location_codes.h"

#include <QSet>
#include <cctype>
#include <algorithm>
#include <optional>

namespace {

// The range is half-open, so "4ff" and "1000" are not locations while "500" and "fff" are.
constexpr qint64 kFirstLocation = 0x500;
constexpr qint64 kFirstSignType = 0x1000;

// The value of a code made only of hexadecimal digits (no prefix, no blanks).
std::optional<qint64> valueOf(const QString &code)
{
    // At most 15 hexadecimal digits, that is 60 bits, so every accepted value fits in qint64.
    if (code.isEmpty() || code.size() > 15)
        return std::nullopt;
    for (const QChar c : code) {
        // Non-ASCII characters are rejected before isxdigit sees them; a prefix such as "0x" fails
        // because 'x' is no hexadecimal digit.
        if (c.unicode() > 0x7f || !std::isxdigit(c.unicode()))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = code.toLongLong(&ok, 16);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool allHexadecimal(const QStringList &codes)
{
    return std::all_of(codes.cbegin(), codes.cend(), [](const QString &code) { return valueOf(code).has_value(); });
}

} // namespace

namespace LocationCodes {

bool isLocationCode(const QString &code)
{
    const std::optional<qint64> value = valueOf(code);
    return value && *value >= kFirstLocation && *value < kFirstSignType;
}

QStringList get_location_codes(const Sign &sign)
{
    // One non-hexadecimal code empties the whole result, whereas get_used_location_codes filters
    // the list directly and keeps the other locations.
    if (!allHexadecimal(sign.component_codes))
        return {};
    return get_location_codes_from_list(sign.component_codes);
}

QStringList get_non_location_codes(const Sign &sign)
{
    return get_non_location_codes_from_list(sign.component_codes);
}

QStringList get_location_codes_from_list(const QStringList &codes)
{
    QStringList found;
    for (const QString &code : codes) {
        if (isLocationCode(code))
            found.append(code);
    }
    return found;
}

QStringList get_non_location_codes_from_list(const QStringList &codes)
{
    QStringList found;
    for (const QString &code : codes) {
        if (!isLocationCode(code))
            found.append(code);
    }
    return found;
}

QStringList get_used_location_codes(const QList<SignPtr> &signs)
{
    QStringList used;
    // The set answers the duplicate check while the list keeps first-seen order across signs, e.g.
    // [a00, 600] then [600, 700] gives [a00, 600, 700].
    QSet<QString> seen;
    for (const SignPtr &sign : signs) {
        // A text in the sign's list that is no code does not hide its locations.
        for (const QString &code : get_location_codes_from_list(sign->component_codes)) {
            if (!seen.contains(code)) {
                seen.insert(code);
                used.append(code);
            }
        }
    }
    return used;
}

} // namespace LocationCodes
