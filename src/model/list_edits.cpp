/*
 * Applies the rows the list editors return to the dictionary in memory. `ListEditRows` reads the
 * rows. Each amend method removes deleted items, updates kept ones, clears or drops what senses
 * held of deleted items, appends new items with fresh ids and reports the new list to the
 * project's services when there are any. `nextId` draws fresh ids from a per-list mark kept in the
 * project JSON under "highestListIds", so a new id lies above every id given before and every id
 * still in use. Language orders are also written to the per-user settings.
 */
#include "model/list_edits.h"

#include "core/settings_store.h"
#include "model/project.h"
#include "model/project_services.h"

#include <QSettings>
#include <algorithm>

namespace {

// Key of the object in the project JSON that holds, for each list, the highest id given. The three
// keys below name its members.
const char *const kHighestIds = "highestListIds";
const char *const kCategories = "grammarCategories";
const char *const kLanguages = "writtenLanguages";
const char *const kDialects = "dialects";

// Anything that is not a list yields an empty row.
QVariantList asRow(const QVariant &row)
{
    return row.typeId() == QMetaType::QVariantList ? row.toList() : QVariantList();
}

template <typename Record>
void removeDeleted(QList<Record> &records, const QList<qint64> &deleted)
{
    records.removeIf([&deleted](const Record &record) { return deleted.contains(record.id); });
}

template <typename Record>
QList<qint64> idsOf(const QList<Record> &records)
{
    QList<qint64> ids;
    for (const Record &record : records)
        ids.append(record.id);
    return ids;
}

// Gives 0 when there are no ids, so the first id a list hands out is 1.
qint64 highest(const QList<qint64> &ids)
{
    return ids.isEmpty() ? 0 : *std::max_element(ids.cbegin(), ids.cend());
}

// Every id the signs refer to, for grammar categories, dialects or languages.
QList<qint64> categoriesUsed(const Project &project)
{
    QList<qint64> ids;
    for (const SignPtr &sign : project.signs) {
        for (const Sense &sense : sign->senses) {
            // Senses without a category add nothing.
            if (sense.grammar_category_id)
                ids.append(*sense.grammar_category_id);
        }
    }
    return ids;
}

QList<qint64> dialectsUsed(const Project &project)
{
    QList<qint64> ids;
    for (const SignPtr &sign : project.signs) {
        // Appends the sense's whole list. Duplicates do no harm, because callers only take the
        // maximum.
        for (const Sense &sense : sign->senses)
            ids.append(*sense.dialect_ids);
    }
    return ids;
}

template <typename Text>
void appendLanguages(QList<qint64> &ids, const QList<Text> &texts)
{
    for (const Text &text : texts)
        ids.append(text.lang_id);
}

// A language counts as used by extra texts, glosses and sentence texts alike.
QList<qint64> languagesUsed(const Project &project)
{
    QList<qint64> ids;
    for (const SignPtr &sign : project.signs) {
        appendLanguages(ids, sign->extra_texts);
        for (const Sense &sense : sign->senses) {
            appendLanguages(ids, sense.gloss_texts);
            for (const Sentence &sentence : sense.sentences)
                appendLanguages(ids, sentence.sentence_texts);
        }
    }
    return ids;
}

template <typename Text>
void dropLanguages(QList<Text> &texts, const QList<qint64> &deleted)
{
    texts.removeIf([&deleted](const Text &text) { return deleted.contains(text.lang_id); });
}

} // namespace

// ---------------------------------------------------------------- rows

namespace ListEditRows {

qint64 rowId(const QVariant &row)
{
    const QVariantList values = asRow(row);
    // An empty row, or one that is not a list, has id 0, the mark of a new item.
    return values.isEmpty() ? 0 : values.first().toLongLong();
}

QList<qint64> deletedIds(const QVariantList &rows)
{
    QList<qint64> ids;
    for (const QVariant &row : rows) {
        // Example: rows with ids 3, -5 and 0 give the single id 5.
        if (rowId(row) < 0)
            ids.append(-rowId(row));
    }
    return ids;
}

QList<qint64> keptIds(const QVariantList &rows)
{
    QList<qint64> ids;
    for (const QVariant &row : rows) {
        if (rowId(row) > 0)
            ids.append(rowId(row));
    }
    return ids;
}

QVariantList rowOf(const QVariantList &rows, qint64 id)
{
    for (const QVariant &row : rows) {
        // The `id > 0` test keeps 0 or a negative id from ever matching a new or deleted row.
        if (id > 0 && rowId(row) == id)
            return asRow(row);
    }
    return {};
}

std::optional<qint64> focalId(const QVariantList &rows)
{
    for (const QVariant &row : rows) {
        const QVariantList values = asRow(row);
        // Index 3 holds a dialect row's focal flag. Shorter rows are passed over.
        if (rowId(row) > 0 && values.size() > 3 && values.at(3).toBool())
            return rowId(row);
    }
    return std::nullopt;
}

} // namespace ListEditRows

// ---------------------------------------------------------------- ids

ListEdits::ListEdits(Project &project)
    : m_project(project)
{
}

qint64 ListEdits::highestGiven(const char *key) const
{
    const auto marks = m_project.jsn.find(kHighestIds);
    // With no marks object, or one that is not an object, the list counts as having given no id
    // yet.
    if (marks == m_project.jsn.end() || !marks->is_object())
        return 0;
    return JsonStore::integer(*marks, key, 0);
}

void ListEdits::noteUsed(const char *key, qint64 id)
{
    // Only ever raises the mark, never lowers it.
    if (id <= highestGiven(key))
        return;
    // Before writing, the project JSON and its marks member are made objects, replacing whatever
    // non-object value either held.
    if (!m_project.jsn.is_object())
        m_project.jsn = Json::object();
    if (!m_project.jsn.contains(kHighestIds) || !m_project.jsn[kHighestIds].is_object())
        m_project.jsn[kHighestIds] = Json::object();
    m_project.jsn[kHighestIds][key] = id;
}

qint64 ListEdits::nextId(const char *key, qint64 highestInUse)
{
    // Example: highest given 7 and highest in use 4 give id 8. The 8 becomes the new mark, so the
    // next call in the same edit gives 9.
    const qint64 id = std::max(highestGiven(key), highestInUse) + 1;
    noteUsed(key, id);
    return id;
}

// ---------------------------------------------------------------- grammar categories

void ListEdits::amendGramCatsList(const QVariantList &rows)
{
    const QList<qint64> deleted = ListEditRows::deletedIds(rows);
    // Measured before deletions are applied, so the ids of items deleted now still count as used.
    // Ids the senses still refer to count as well.
    const qint64 highestInUse = highest(idsOf(m_project.grammar_categories) + categoriesUsed(m_project));
    removeDeleted(m_project.grammar_categories, deleted);
    for (GrammarCategory &category : m_project.grammar_categories) {
        const QVariantList row = ListEditRows::rowOf(rows, category.id);
        // Kept categories take their new name from column 1 of their row. Categories without a row
        // keep their name.
        if (!row.isEmpty())
            category.name = row.value(1).toString();
    }
    if (!deleted.isEmpty()) {
        for (const SignPtr &sign : std::as_const(m_project.signs)) {
            for (Sense &sense : sign->senses) {
                // Senses of a deleted category lose their category instead of keeping a dangling
                // id.
                if (sense.grammar_category_id && deleted.contains(*sense.grammar_category_id))
                    sense.grammar_category_id.reset();
            }
        }
    }
    // Rows with id 0 are new. Each one gets a fresh id and takes its name from column 1.
    for (const QVariant &row : rows) {
        if (ListEditRows::rowId(row) != 0)
            continue;
        GrammarCategory category;
        category.id = nextId(kCategories, highestInUse);
        category.name = asRow(row).value(1).toString();
        m_project.grammar_categories.append(category);
    }
    // Raises the mark to the in-use maximum even when no row was new, so a later edit cannot hand
    // out an id that was deleted now.
    noteUsed(kCategories, highestInUse);
    // When the project gives no services, the change is not recorded.
    if (ProjectServices *pm = m_project.services())
        pm->recordGramCatChange(m_project.grammar_categories);
}

// ---------------------------------------------------------------- written languages

void ListEdits::amendLanguageList(const QVariantList &rows)
{
    const QList<qint64> deleted = ListEditRows::deletedIds(rows);
    // As for categories, measured before deletion, with every language id the texts of signs use.
    const qint64 highestInUse = highest(idsOf(m_project.writtenLanguages) + languagesUsed(m_project));
    removeDeleted(m_project.writtenLanguages, deleted);
    for (WrittenLanguage &language : m_project.writtenLanguages) {
        const QVariantList row = ListEditRows::rowOf(rows, language.id);
        if (row.isEmpty())
            continue;
        language.name = row.value(1).toString();
        language.order = row.value(2).toLongLong();
    }
    // Texts in a deleted language are removed everywhere: from extra texts, from glosses and from
    // sentence texts.
    if (!deleted.isEmpty()) {
        for (const SignPtr &sign : std::as_const(m_project.signs)) {
            dropLanguages(sign->extra_texts, deleted);
            for (Sense &sense : sign->senses) {
                dropLanguages(sense.gloss_texts, deleted);
                for (Sentence &sentence : sense.sentences)
                    dropLanguages(sentence.sentence_texts, deleted);
            }
        }
    }
    for (const QVariant &row : rows) {
        if (ListEditRows::rowId(row) != 0)
            continue;
        WrittenLanguage language;
        language.id = nextId(kLanguages, highestInUse);
        language.name = asRow(row).value(1).toString();
        language.order = asRow(row).value(2).toLongLong();
        m_project.writtenLanguages.append(language);
    }
    noteUsed(kLanguages, highestInUse);
    // The orders are stored and the journal gets the list before sorting. The journal therefore
    // sees the kept languages first and the new ones appended.
    storeLanguageOrders();
    if (ProjectServices *pm = m_project.services())
        pm->recordLangListChange(m_project.writtenLanguages);
    sortLanguages();
}

void ListEdits::setLanguageOrder(const QVariantList &rows)
{
    for (WrittenLanguage &language : m_project.writtenLanguages) {
        const QVariantList row = ListEditRows::rowOf(rows, language.id);
        if (!row.isEmpty())
            language.order = row.value(2).toLongLong();
    }
    storeLanguageOrders();
    sortLanguages();
}

void ListEdits::sortLanguages()
{
    // The sort is stable, so languages with equal order keep their current relative positions.
    std::stable_sort(m_project.writtenLanguages.begin(), m_project.writtenLanguages.end(),
                     [](const WrittenLanguage &a, const WrittenLanguage &b) { return a.order < b.order; });
}

void ListEdits::storeLanguageOrders() const
{
    const QString prefix = QStringLiteral("ProjectSettings/") + m_project.json_file;
    // The store gives its keys with single slashes.
    QString stored = prefix + QLatin1Char('/');
    // Collapses doubled slashes. Example: a json_file of "/a/b.json" gives
    // "ProjectSettings//a/b.json/", which becomes "ProjectSettings/a/b.json/" and can then match
    // the keys the store returns.
    while (stored.contains(QLatin1String("//")))
        stored.replace(QLatin1String("//"), QLatin1String("/"));
    auto settings = getSettings();
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        // Every stored order of this dictionary is removed first, so a language that was renamed
        // or deleted leaves no stale entry behind.
        if (key.startsWith(stored) && key.endsWith(QLatin1String("order")))
            settings->remove(key);
    }
    for (const WrittenLanguage &language : std::as_const(m_project.writtenLanguages))
        settings->setValue(prefix + QLatin1Char('/') + language.name + QStringLiteral("/order"), language.order);
    settings->sync();
}

// ---------------------------------------------------------------- dialects

void ListEdits::amendProjectDialects(QVariantList &rows)
{
    // Unlike the other lists, new dialects get their ids before any deletion is applied.
    const qint64 highestInUse = highest(idsOf(m_project.dialects) + dialectsUsed(m_project));
    for (QVariant &row : rows) {
        if (ListEditRows::rowId(row) != 0)
            continue;
        QVariantList values = asRow(row);
        const qint64 id = nextId(kDialects, highestInUse);
        // The id is written back into the caller's row, so both the list rebuilt below and the
        // caller see it.
        values[0] = id;
        row = values;
        m_project.selected_dialect_ids.append(id);
    }
    noteUsed(kDialects, highestInUse);

    const QList<qint64> deleted = ListEditRows::deletedIds(rows);
    // Read after new rows have their ids, so a new dialect marked focal can also be the focal one.
    const std::optional<qint64> focal = ListEditRows::focalId(rows);
    if (!deleted.isEmpty()) {
        for (const SignPtr &sign : std::as_const(m_project.signs)) {
            for (Sense &sense : sign->senses) {
                QList<qint64> &ids = *sense.dialect_ids;
                const qsizetype before = ids.size();
                ids.removeIf([&deleted](qint64 id) { return deleted.contains(id); });
                // A sense that lost a dialect falls back to the focal one unless it already lists
                // it. Senses the deletion did not touch are left alone. Example: ids [2, 5] with 5
                // deleted and focal 1 give [2, 1].
                if (ids.size() != before && focal && !ids.contains(*focal))
                    ids.append(*focal);
            }
        }
        m_project.componentIndex().forget();
    }

    // The list is rebuilt in row order from every row not marked for deletion. Existing dialects
    // without a row disappear, and `empty` stays false.
    QList<Dialect> dialects;
    for (const QVariant &row : std::as_const(rows)) {
        if (ListEditRows::rowId(row) < 0)
            continue;
        const QVariantList values = asRow(row);
        Dialect dialect;
        dialect.id = values.value(0).toLongLong();
        dialect.name = values.value(1).toString();
        dialect.abbr = values.value(2).toString();
        dialect.focal = values.value(3).toBool();
        dialects.append(dialect);
    }
    m_project.dialects = dialects;
    if (ProjectServices *pm = m_project.services())
        pm->recordDialectListChange(m_project.dialects);
}
