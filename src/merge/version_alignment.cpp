/*
 * Merges the written languages, dialects and grammar categories of B and A by name and lays the
 * two versions side by side. The adjustAll methods store each merged list and rewrite both
 * versions' ids to it. The row methods then take, for each merged item, each version's record or
 * an empty slot, and sort both sides alike so one position holds one item on both.
 */
#include "merge/version_alignment.h"

#include <QSet>
#include <algorithm>

namespace {

template<typename Record>
const Record *mergedNamed(const QList<Record> &merged, const QString &name)
{
    for (const Record &record : merged) {
        if (record.name == name)
            return &record;
    }
    return nullptr;
}

// Merges B's list into a copy of A's by name; gives every record of both
// lists the merged id of its name.
template<typename Record>
QList<Record> mergeByName(QList<Record> &secondary, QList<Record> &primary)
{
    // For example, A ids {1, 3} and new names X then Y in B give X 2 and Y 4. A B record whose
    // name is already present is skipped here and takes that name's id below.
    QList<Record> merged = primary;
    QSet<QString> names;
    QSet<qint64> ids;
    for (const Record &record : merged) {
        names.insert(record.name);
        ids.insert(record.id);
    }
    for (const Record &record : secondary) {
        if (names.contains(record.name))
            continue;
        qint64 id = 1;
        while (ids.contains(id))
            ++id;
        Record added = record;
        added.id = id;
        merged.append(added);
        names.insert(added.name);
        ids.insert(id);
    }
    // Sorted by name with case counted, so "Zulu" comes before "alpha".
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Record &a, const Record &b) { return a.name < b.name; });
    for (QList<Record> *list : {&secondary, &primary}) {
        for (Record &record : *list)
            record.id = mergedNamed(merged, record.name)->id;
    }
    return merged;
}

template<typename Record>
const Record *withId(const QList<Record> &records, qint64 id)
{
    for (const Record &record : records) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

// Each merged item's record of one version, or an empty slot made by `slot`.
template<typename Record, typename Slot>
QList<Record> sideOf(const QList<Record> &merged, const QList<Record> &version, Slot slot)
{
    QList<Record> side;
    for (const Record &item : merged) {
        const Record *found = withId(version, item.id);
        // Both sides follow the merged list's order with one entry per item, which gives the later
        // stable sorts the same starting order.
        side.append(found ? *found : slot(item));
    }
    return side;
}

// Sorted by name ignoring case; the empty slots then lose their names.
template<typename Record>
void sortByNameAndClearSlots(QList<Record> &side)
{
    std::stable_sort(side.begin(), side.end(), [](const Record &a, const Record &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    for (Record &record : side) {
        // Slots keep the item's name only through the sort, so each lands where its item would.
        if (record.empty)
            record.name.clear();
    }
}

} // namespace

void VersionAlignment::adjustAllLanguageIds(QList<WrittenLanguage> &secondary, QList<WrittenLanguage> &primary)
{
    all_written_languages = mergeByName(secondary, primary);
    qint64 order = 0;
    // Languages are numbered in the merged name order, so "Deutsch" and "English" get 1 and 2.
    // Every record of both versions then takes its name's order.
    for (WrittenLanguage &language : all_written_languages)
        language.order = ++order;
    for (QList<WrittenLanguage> *list : {&secondary, &primary}) {
        for (WrittenLanguage &language : *list)
            language.order = mergedNamed(all_written_languages, language.name)->order;
    }
}

void VersionAlignment::adjustAllDialectIds(QList<Dialect> &secondary, QList<Dialect> &primary)
{
    all_dialects = mergeByName(secondary, primary);
}

void VersionAlignment::adjustAllGrammarCategoryIds(QList<GrammarCategory> &secondary,
                                                   QList<GrammarCategory> &primary)
{
    all_grammar_categories = mergeByName(secondary, primary);
}

VersionAlignment::Rows<WrittenLanguage>
VersionAlignment::adjustWrittenLangs(const QList<WrittenLanguage> &secondary,
                                     const QList<WrittenLanguage> &primary) const
{
    // A slot keeps the item's order, so sorting by order lines up the rows; each side holds one
    // record per merged order, given lists adjusted by adjustAllLanguageIds.
    const auto slot = [](const WrittenLanguage &item) {
        WrittenLanguage empty;
        empty.id = item.id;
        empty.order = item.order;
        empty.empty = true;
        return empty;
    };
    Rows<WrittenLanguage> rows{sideOf(all_written_languages, secondary, slot),
                               sideOf(all_written_languages, primary, slot)};
    for (QList<WrittenLanguage> *side : {&rows.first, &rows.second}) {
        std::stable_sort(side->begin(), side->end(),
                         [](const WrittenLanguage &a, const WrittenLanguage &b) { return a.order < b.order; });
    }
    return rows;
}

VersionAlignment::Rows<GrammarCategory>
VersionAlignment::adjustGrammarCategories(const QList<GrammarCategory> &secondary,
                                          const QList<GrammarCategory> &primary) const
{
    const auto slot = [](const GrammarCategory &item) {
        GrammarCategory empty;
        empty.id = item.id;
        empty.name = item.name;
        empty.empty = true;
        return empty;
    };
    Rows<GrammarCategory> rows{sideOf(all_grammar_categories, secondary, slot),
                               sideOf(all_grammar_categories, primary, slot)};
    sortByNameAndClearSlots(rows.first);
    sortByNameAndClearSlots(rows.second);
    return rows;
}

VersionAlignment::Rows<Dialect> VersionAlignment::adjustDialects(const QList<Dialect> &secondary,
                                                                 const QList<Dialect> &primary) const
{
    const auto slot = [](const Dialect &item) {
        Dialect empty;
        empty.id = item.id;
        empty.name = item.name;
        empty.focal = item.focal;
        empty.empty = true;
        return empty;
    };
    Rows<Dialect> rows{sideOf(all_dialects, secondary, slot), sideOf(all_dialects, primary, slot)};
    sortByNameAndClearSlots(rows.first);
    sortByNameAndClearSlots(rows.second);
    // Both sides sort the same names from the same start, so position i is one dialect on both. An
    // A-side slot carries the merged item's mark, which for a dialect only B has is B's own.
    for (qsizetype i = 0; i < rows.first.size(); ++i)
        rows.first[i].focal = rows.second[i].focal; // the focal mark is always A's
    return rows;
}
