#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

// The shapes in which an old dictionary's rows are read and written.
namespace Legacy {

// Values by id (a written language's, a sense's), in the order the ids were
// first set.
template<typename Value>
class ById
{
public:
    using Item = QPair<qint64, Value>;

    // Replaces the value of an id already present, else appends it.
    void set(qint64 id, const Value &value)
    {
        for (Item &item : items) {
            if (item.first == id) {
                item.second = value;
                return;
            }
        }
        items.append({id, value});
    }
    std::optional<Value> value(qint64 id) const
    {
        for (const Item &item : items) {
            if (item.first == id)
                return item.second;
        }
        return std::nullopt;
    }
    bool isEmpty() const { return items.isEmpty(); }
    qsizetype size() const { return items.size(); }
    void clear() { items.clear(); }
    typename QList<Item>::const_iterator begin() const { return items.cbegin(); }
    typename QList<Item>::const_iterator end() const { return items.cend(); }

    friend bool operator==(const ById &, const ById &) = default;

private:
    QList<Item> items;
};

// Texts by written-language id.
using LanguageTexts = ById<QString>;

// A written language: id, name and its display order (none when the store
// has no order column; as stored otherwise).
struct Language
{
    qint64 id = 0;
    QString name;
    QVariant order;

    friend bool operator==(const Language &, const Language &) = default;
};

// A sense (a gloss in the old store): its id and its gloss texts.
struct Gloss
{
    qint64 id = 0;
    LanguageTexts texts;

    friend bool operator==(const Gloss &, const Gloss &) = default;
};

// An (id, name) pair of a grammar category.
struct GramCat
{
    qint64 id = 0;
    QString name;

    friend bool operator==(const GramCat &, const GramCat &) = default;
};

// A media row as (file name, id); the name as stored, null when none.
struct MediaLink
{
    QString path;
    qint64 id = 0;

    friend bool operator==(const MediaLink &, const MediaLink &) = default;
};

// The texts of an example sentence and the id of their set, when it has one.
struct SentenceTexts
{
    std::optional<qint64> setId;
    LanguageTexts texts;

    bool isEmpty() const { return !setId && texts.isEmpty(); }

    friend bool operator==(const SentenceTexts &, const SentenceTexts &) = default;
};

// An example sentence: its id, its video row (id and file name, both null
// when it has none) and its texts.
struct Sentence
{
    qint64 id = 0;
    QVariant videoId;
    QVariant videoPath;
    SentenceTexts texts;

    friend bool operator==(const Sentence &, const Sentence &) = default;
};

// A placeholder gloss and the signs that use it.
struct UnglossedSigns
{
    qint64 glossId = 0;
    QList<qint64> signIds;

    friend bool operator==(const UnglossedSigns &, const UnglossedSigns &) = default;
};

} // namespace Legacy
