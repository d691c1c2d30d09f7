#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct UCollator;

// The text rules of the gloss list: character classes, lower-casing, the
// stripping done before a text is filtered or sorted, and the sort key with
// its number handling. Character properties, case mapping and collation come
// from ICU, so every script is handled alike.
namespace GlossRules {

// Unicode general category P* (Pc, Pd, Ps, Pe, Pi, Pf, Po).
bool isPunctuation(char32_t character);
// Any character with a Unicode numeric value.
bool isNumeric(char32_t character);
// General category Nd: a decimal digit of any script.
bool isDecimalDigit(char32_t character);
// General categories Lu, Ll, Lt, Lm, Lo.
bool isLetter(char32_t character);

// The first character (code point) of `text`; 0 for an empty text.
char32_t firstCharacter(const QString &text);

// The full Unicode lower-case mapping (language independent).
QString lowerCase(const QString &text);

// `text` without its leading punctuation.
QString lstripPunct(const QString &text);
// `text` without a leading numeric word (one that begins with a numeric
// character and is followed by a space), then without leading characters
// that are not letters. A text that begins with a space stays as it is.
QString lstripNonAlpha(const QString &text);

// The Unicode collation algorithm with the default table (root, no
// tailoring), three levels, variable-weight characters not ignored.
class Collator
{
public:
    Collator();
    ~Collator();
    Collator(const Collator &) = delete;
    Collator &operator=(const Collator &) = delete;

    // The binary sort key of `text`; keys compare with memcmp.
    QByteArray key(const QString &text) const;
    // False when ICU could not open the default table; keys are then empty.
    bool isValid() const { return m_collator != nullptr; }

private:
    UCollator *m_collator = nullptr;
};

// The default sort key of a row text: the collation key of its alphabetic
// part, then a number string of its digit runs padded to ten places.
struct SortKey
{
    QByteArray collation;
    QString numbers;

    friend bool operator<(const SortKey &a, const SortKey &b)
    {
        const int byText = a.collation.compare(b.collation);
        return byText != 0 ? byText < 0 : a.numbers < b.numbers;
    }
    friend bool operator==(const SortKey &a, const SortKey &b)
    {
        return a.collation == b.collation && a.numbers == b.numbers;
    }
};

// The sort key of `text` (already stripped and lower-cased by the caller).
// A first word that begins with a numeric character counts as its number,
// and every run of decimal digits is padded with "0" on the left to ten
// places: "2 hands" sorts after "hands", "10 hands" after "3 hands".
SortKey sorter(const QString &text, const Collator &collator);
// The alphabetic part and the number string `sorter` keys on.
struct SortParts
{
    QString alphabetic;
    QString numbers;
};
SortParts sortParts(const QString &text);

// The text filter of the gloss list: a row matches when the filter occurs in
// its text, both lower-cased. A filter that begins with punctuation or a
// numeric character searches the row text as it is; any other filter
// searches it without leading punctuation and leading numeric word.
class TextFilter
{
public:
    explicit TextFilter(const QString &filter = QString());

    bool isEmpty() const { return m_lowered.isEmpty(); }
    bool matches(const QString &rowText) const;
    // The text a row is searched in (before lower-casing).
    QString searchedText(const QString &rowText) const;

private:
    QString m_lowered;
    bool m_searchWhole = false;
};

} // namespace GlossRules
