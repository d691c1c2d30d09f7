#include "manager/recovered_list_edits.h"

#include <algorithm>

namespace RecoveredListEdits {

namespace {

// One row per item after the edit, then a deletion row per item gone;
// `row` makes the row of an item under a given (negated for deletions) id.
template <typename Item, typename Row>
QVariantList rowsOf(const QList<Item> &before, const QList<Item> &after, Row row)
{
    QVariantList rows;
    for (const Item &item : after)
        rows.append(QVariant(row(item, item.id)));
    for (const Item &item : before) {
        const bool kept = std::any_of(after.begin(), after.end(), [&item](const Item &other) { return other.id == item.id; });
        if (!kept)
            rows.append(QVariant(row(item, -item.id)));
    }
    return rows;
}

} // namespace

QVariantList gramCatRows(const QList<GrammarCategory> &before, const QList<GrammarCategory> &after)
{
    return rowsOf(before, after, [](const GrammarCategory &category, qint64 id) {
        return QVariantList{id, category.name};
    });
}

QVariantList dialectRows(const QList<Dialect> &before, const QList<Dialect> &after)
{
    return rowsOf(before, after, [](const Dialect &dialect, qint64 id) {
        return QVariantList{id, dialect.name, dialect.abbr, id > 0 && dialect.focal};
    });
}

QVariantList languageRows(const QList<WrittenLanguage> &before, const QList<WrittenLanguage> &after)
{
    return rowsOf(before, after, [](const WrittenLanguage &language, qint64 id) {
        return QVariantList{id, language.name, language.order};
    });
}

} // namespace RecoveredListEdits
