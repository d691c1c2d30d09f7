#pragma once

#include "core/json_store.h"

#include <QList>
#include <QVariantList>
#include <optional>

class Project;

// List-edit rows, as the editors of grammar categories ([id, name]),
// written languages ([id, name, order]) and dialects ([id, name,
// abbreviation, focal flag]) hand them back: one row per item, the first
// element an id: above 0 an existing item, 0 a new one, below 0 the negated
// id of an item to delete.
namespace ListEditRows {

qint64 rowId(const QVariant &row);
// The ids of the rows below 0, made positive.
QList<qint64> deletedIds(const QVariantList &rows);
// The ids of the rows above 0.
QList<qint64> keptIds(const QVariantList &rows);
// The row (not a deletion) whose id is `id`; an empty list when none.
QVariantList rowOf(const QVariantList &rows, qint64 id);
// The id of the first dialect row with the focal flag that is neither
// marked for deletion nor still without an id.
std::optional<qint64> focalId(const QVariantList &rows);

} // namespace ListEditRows

// Applies list-edit rows to the dictionary in memory and records each new
// list in the change journal. A new item gets the highest id the list has
// ever used plus one, so the id of an item deleted now or earlier never
// comes back: the highest ids given are kept in the project file under
// "highestListIds" (written by the next `updateProject`), and ids that signs
// still refer to count as used.
class ListEdits
{
public:
    explicit ListEdits(Project &project);

    void amendGramCatsList(const QVariantList &rows);
    // Also stores every language's order as the user's own and leaves the
    // languages in display order.
    void amendLanguageList(const QVariantList &rows);
    // Only the order of the rows' languages, as the user's own: stored per
    // user and applied in memory, not recorded in the journal.
    void setLanguageOrder(const QVariantList &rows);
    // Writes the ids given to new dialects into their rows and lets them
    // pass the dialect filter.
    void amendProjectDialects(QVariantList &rows);

private:
    // The next id of the list under `key`, above `highestInUse` and every
    // id the list gave before; remembered as given.
    qint64 nextId(const char *key, qint64 highestInUse);
    // Remembers that the list under `key` has used ids up to `id`.
    void noteUsed(const char *key, qint64 id);
    qint64 highestGiven(const char *key) const;
    void storeLanguageOrders() const;
    void sortLanguages();

    Project &m_project;
};
