/*
 * Keeps each sign's component codes as numbers from one text table shared by the whole process,
 * and turns them back into texts for lookups, comparison with string lists and debug output.
 * Appending a code may grow the table; looking one up never does.
 */
#include "model/component_codes.h"

#include "model/interned_texts.h"

#include <QDebug>
#include <algorithm>

namespace {

InternedTexts &codeTexts()
{
    // A function-local static, so the table is built on its first use, whatever order other static
    // objects are set up in.
    static InternedTexts texts;
    return texts;
}

} // namespace

ComponentCodes::ComponentCodes(const QStringList &codes)
{
    m_numbers.reserve(codes.size());
    for (const QString &code : codes)
        append(code);
}

ComponentCodes &ComponentCodes::operator=(const QStringList &codes)
{
    return *this = ComponentCodes(codes);
}

quint32 ComponentCodes::numberOf(const QString &code)
{
    return codeTexts().add(code);
}

std::optional<quint32> ComponentCodes::findNumber(const QString &code)
{
    return codeTexts().find(code);
}

const QString &ComponentCodes::text(quint32 number)
{
    return codeTexts().text(number);
}

QStringList ComponentCodes::toStringList() const
{
    QStringList codes;
    codes.reserve(m_numbers.size());
    for (const QString &code : *this)
        codes.append(code);
    return codes;
}

bool ComponentCodes::contains(const QString &code) const
{
    // Uses findNumber rather than numberOf, so asking about an unknown code leaves the table
    // unchanged and answers false.
    const std::optional<quint32> number = findNumber(code);
    return number && m_numbers.contains(*number);
}

bool operator==(const ComponentCodes &a, const QStringList &b)
{
    // The four-iterator form also compares lengths, so a list that is a prefix of the other is not
    // equal to it.
    return std::equal(a.begin(), a.end(), b.cbegin(), b.cend());
}

QDebug operator<<(QDebug debug, const ComponentCodes &codes)
{
    return debug << codes.toStringList();
}
