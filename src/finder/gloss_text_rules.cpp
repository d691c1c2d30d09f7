/*
 * Implements the gloss list's text rules on top of ICU: stepping through UTF-16 by code point,
 * character class tests by general category, lower-casing, stripping of leading punctuation and
 * numeric words, a collator wrapper, a two-part sort key and the text filter. Strings are handed
 * to ICU as UTF-16 views, and the helpers step by code point so that a surrogate pair is always
 * taken whole. sorter uses sortParts to split a text into an alphabetic part, compared by
 * collation key, and a padded number string that breaks ties. TextFilter decides once, from the
 * filter's first character, whether rows are stripped before matching.
 */
#include "finder/gloss_text_rules.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <QVarLengthArray>
#include <algorithm>

namespace GlossRules {

namespace {

// Digit runs are padded to this many code points, so numbers of up to ten digits compare by value
// when compared as strings.
constexpr int kNumberWidth = 10;

const UChar *utf16(QStringView text)
{
    return reinterpret_cast<const UChar *>(text.utf16());
}

// The code point at `index` and the index after it.
char32_t codePointAt(QStringView text, qsizetype &index)
{
    UChar32 character = 0;
    // U16_NEXT reads a surrogate pair as one code point and moves index past both units.
    U16_NEXT(utf16(text), index, text.size(), character);
    return char32_t(character);
}

// The index of the first code point of `text` from `from` on that does not
// satisfy `keep`.
template<typename Predicate>
qsizetype skipWhile(QStringView text, qsizetype from, Predicate keep)
{
    qsizetype index = from;
    while (index < text.size()) {
        qsizetype next = index;
        // Only the copy next is advanced, so index stays on the first code point that fails the
        // test.
        if (!keep(codePointAt(text, next)))
            break;
        index = next;
    }
    return index;
}

qsizetype codePointCount(QStringView text)
{
    // Low surrogates are not counted, so a pair counts as one code point.
    return std::count_if(text.cbegin(), text.cend(), [](QChar unit) { return !unit.isLowSurrogate(); });
}

bool isWhiteSpace(char32_t character)
{
    return u_isUWhiteSpace(UChar32(character));
}

bool isAscii(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() < 0x80; });
}

QStringView lstripPunctView(QStringView text)
{
    return text.mid(skipWhile(text, 0, isPunctuation));
}

QStringView lstripNonAlphaView(QStringView text)
{
    // A leading space turns off all stripping; the text is returned unchanged.
    if (text.startsWith(QLatin1Char(' ')))
        return text;
    // space > 0 requires a word before the first space, and if that word starts with a numeric
    // character it is dropped together with the space: "3 hands" becomes "hands".
    if (const qsizetype space = text.indexOf(QLatin1Char(' ')); space > 0) {
        qsizetype index = 0;
        if (isNumeric(codePointAt(text, index)))
            text = text.mid(space + 1);
    }
    // Then everything before the first letter goes: "(b) x" becomes "b) x".
    return text.mid(skipWhile(text, 0, [](char32_t character) { return !isLetter(character); }));
}

// Appends the pieces of `text` to the number string, digit runs padded; the
// other pieces go to `others` when given, else to the number string too.
void cutDigitRuns(QStringView text, QString &numbers, QString *others)
{
    qsizetype index = 0;
    while (index < text.size()) {
        qsizetype next = index;
        // The run takes its class from its first code point and goes on while the class stays the
        // same.
        const bool digit = isDecimalDigit(codePointAt(text, next));
        const qsizetype end = skipWhile(text, index, [digit](char32_t character) { return isDecimalDigit(character) == digit; });
        const QStringView piece = text.sliced(index, end - index);
        if (digit) {
            const qsizetype width = codePointCount(piece);
            // A run of ten or more digits gets no padding; "7" becomes "0000000007".
            numbers.append(QString(std::max<qsizetype>(0, kNumberWidth - width), QLatin1Char('0')));
            numbers.append(piece);
        } else {
            (others ? *others : numbers).append(piece);
        }
        index = end;
    }
}

} // namespace

bool isPunctuation(char32_t character)
{
    return (U_GET_GC_MASK(UChar32(character)) & U_GC_P_MASK) != 0;
}

bool isNumeric(char32_t character)
{
    return u_getNumericValue(UChar32(character)) != U_NO_NUMERIC_VALUE;
}

bool isDecimalDigit(char32_t character)
{
    return u_charType(UChar32(character)) == U_DECIMAL_DIGIT_NUMBER;
}

bool isLetter(char32_t character)
{
    return (U_GET_GC_MASK(UChar32(character)) & U_GC_L_MASK) != 0;
}

char32_t firstCharacter(const QString &text)
{
    qsizetype index = 0;
    return text.isEmpty() ? 0 : codePointAt(text, index);
}

QString lowerCase(const QString &text)
{
    if (isAscii(text))
        return text.toLower();
    // The buffer is the text length plus 8, which is enough unless lower-casing lengthens the text
    // further; on overflow ICU reports the length it needs and the call is repeated.
    QVarLengthArray<UChar, 128> buffer(text.size() + 8);
    UErrorCode status = U_ZERO_ERROR;
    // The empty locale gives the language-independent mapping.
    int32_t length = u_strToLower(buffer.data(), int32_t(buffer.size()), utf16(text), int32_t(text.size()), "", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        buffer.resize(length);
        status = U_ZERO_ERROR;
        length = u_strToLower(buffer.data(), int32_t(buffer.size()), utf16(text), int32_t(text.size()), "", &status);
    }
    // If ICU still fails, Qt's own lower-casing is used instead.
    if (U_FAILURE(status))
        return text.toLower();
    return QString(reinterpret_cast<const QChar *>(buffer.constData()), length);
}

QString lstripPunct(const QString &text)
{
    return lstripPunctView(text).toString();
}

QString lstripNonAlpha(const QString &text)
{
    return lstripNonAlphaView(text).toString();
}

// ---------------------------------------------------------------- collation

Collator::Collator()
{
    UErrorCode status = U_ZERO_ERROR;
    // If the collator cannot be opened it stays null, key returns empty keys, and all texts then
    // compare equal by collation.
    m_collator = ucol_open("", &status);
    if (U_FAILURE(status)) {
        m_collator = nullptr;
        return;
    }
    ucol_setStrength(m_collator, UCOL_TERTIARY);
    // With non-ignorable handling, spaces and punctuation count in comparisons instead of being
    // skipped.
    ucol_setAttribute(m_collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
}

Collator::~Collator()
{
    if (m_collator)
        ucol_close(m_collator);
}

QByteArray Collator::key(const QString &text) const
{
    if (!m_collator)
        return {};
    // The first guess is four bytes per UTF-16 unit plus 16; when the key is longer,
    // ucol_getSortKey returns its full length and the key is built again.
    QByteArray key(qsizetype(text.size()) * 4 + 16, Qt::Uninitialized);
    int32_t length = ucol_getSortKey(m_collator, utf16(text), int32_t(text.size()),
                                     reinterpret_cast<uint8_t *>(key.data()), int32_t(key.size()));
    if (length > key.size()) {
        key.resize(length);
        length = ucol_getSortKey(m_collator, utf16(text), int32_t(text.size()), reinterpret_cast<uint8_t *>(key.data()),
                                 int32_t(key.size()));
    }
    // The key ends with a zero byte, which takes no part in comparisons.
    key.resize(std::max(0, length - 1));
    return key;
}

// ---------------------------------------------------------------- sort key

SortParts sortParts(const QString &text)
{
    SortParts parts;
    if (text.isEmpty())
        return parts;
    const QStringView whole(text);
    // firstWord is where the first word starts after leading white space, and firstWordEnd is
    // where it ends.
    const qsizetype firstWord = skipWhile(whole, 0, isWhiteSpace);
    const qsizetype firstWordEnd = skipWhile(whole, firstWord, [](char32_t c) { return !isWhiteSpace(c); });
    QString rest;
    qsizetype afterFirst = firstWord;
    if (firstWord < whole.size() && isNumeric(codePointAt(whole, afterFirst))) {
        // All pieces of the first word go into numbers, digit runs padded and other characters
        // kept: "2nd" gives "0000000002nd".
        cutDigitRuns(whole.sliced(firstWord, firstWordEnd - firstWord), parts.numbers, nullptr);
        // The other words, joined by single spaces.
        qsizetype index = firstWordEnd;
        while (true) {
            const qsizetype start = skipWhile(whole, index, isWhiteSpace);
            if (start >= whole.size())
                break;
            const qsizetype end = skipWhile(whole, start, [](char32_t c) { return !isWhiteSpace(c); });
            if (!rest.isEmpty())
                rest.append(QLatin1Char(' '));
            rest.append(whole.sliced(start, end - start));
            index = end;
        }
    } else {
        // A text without a leading numeric word gets the number "0000000000", so "hands" sorts
        // before "2 hands", whose alphabetic part is the same.
        cutDigitRuns(u"0", parts.numbers, nullptr);
        rest = text;
    }
    // Digit runs in the rest are appended to numbers, padded, and the other pieces form the
    // alphabetic part: "hand 12" gives "hand " and numbers "0000000000" followed by "0000000012".
    cutDigitRuns(rest, parts.numbers, &parts.alphabetic);
    return parts;
}

SortKey sorter(const QString &text, const Collator &collator)
{
    const SortParts parts = sortParts(text);
    return {collator.key(parts.alphabetic), parts.numbers};
}

// ---------------------------------------------------------------- text filter

TextFilter::TextFilter(const QString &filter)
    : m_lowered(lowerCase(filter))
{
    const char32_t first = firstCharacter(filter);
    // An empty filter gives 0 and so does not search the whole text.
    m_searchWhole = first != 0 && (isPunctuation(first) || isNumeric(first));
}

QString TextFilter::searchedText(const QString &rowText) const
{
    if (m_searchWhole)
        return rowText;
    return lstripNonAlphaView(lstripPunctView(rowText)).trimmed().toString();
}

bool TextFilter::matches(const QString &rowText) const
{
    // An empty filter matches every row.
    if (m_lowered.isEmpty())
        return true;
    const QStringView searched =
        m_searchWhole ? QStringView(rowText) : lstripNonAlphaView(lstripPunctView(rowText)).trimmed();
    // An ASCII text cannot contain a non-ASCII filter; for ASCII on both sides, Qt's
    // case-insensitive search stands in for ICU lower-casing.
    if (isAscii(searched))
        return isAscii(m_lowered) && searched.contains(m_lowered, Qt::CaseInsensitive);
    return lowerCase(searched.toString()).contains(m_lowered);
}

} // namespace GlossRules
