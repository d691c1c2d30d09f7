/*
 * Builds the gloss list's rows from a project and orders them by collation sort keys. listedRows
 * walks every sign and sense once and keeps that result in m_walk, together with the filter it was
 * built for; textFiltered then applies the text filter and sorts. refilteredRows reuses the walk
 * while the project pointer, language, sign set and dialect set are unchanged. Default keys are
 * cached per row in the walk and per text in m_defaultKeys, so clearCache is needed whenever texts
 * can change under the same Project pointer. sortByText and sortByDialect reorder a built list
 * stably by other keys.
 */
#include "finder/gloss_rows.h"

#include "model/project.h"
#include "model/project_queries.h"
#include "model/sign_records.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

bool sharesDialect(const std::shared_ptr<QList<qint64>> &senseDialects, const QSet<qint64> &wanted)
{
    // A sense without a dialect list shares nothing, so it is dropped whenever the dialect filter
    // applies.
    if (!senseDialects)
        return false;
    return std::any_of(senseDialects->cbegin(), senseDialects->cend(),
                       [&wanted](qint64 id) { return wanted.contains(id); });
}

void appendPieces(QList<GlossRow> &rows, const GlossText &gloss, const Json &signId, const Json &senseId)
{
    const QStringList pieces = glossPieces(gloss.text);
    // Each piece becomes its own row, and sense_field is its position: "a; b" gives row "a" with
    // field 0 and row "b" with field 1.
    for (int field = 0; field < pieces.size(); ++field)
        rows.append({pieces.at(field), gloss.dialect_ids, signId, senseId, field});
}

} // namespace

QVariantMap GlossRow::toVariant() const
{
    QVariantList dialects;
    // The shared list is copied into the variant, which is empty when the row has no list.
    for (qint64 id : dialectIds())
        dialects.append(id);
    return {{QStringLiteral("text"), text},
            {QStringLiteral("dialect_ids"), dialects},
            {QStringLiteral("sign_id"), ProjectQueries::idText(sign_id)},
            {QStringLiteral("sense_id"), ProjectQueries::idText(sense_id)},
            {QStringLiteral("sense_field"), sense_field}};
}

QStringList glossPieces(const QString &text)
{
    if (!text.contains(QLatin1Char(';')))
        return {text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()) ? text : text.trimmed()};
    // Empty pieces are kept: "a;;b" gives "a", "" and "b", and " a ;" gives "a" and "".
    QStringList pieces = text.split(QLatin1Char(';'));
    for (QString &piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

QList<GlossRow> GlossRowBuilder::listedRows(const Project &project, const GlossRowFilter &filter)
{
    Walk walk;
    walk.project = &project;
    walk.searchLangId = filter.searchLangId;
    walk.signIds = filter.signIds;
    walk.dialectIds = filter.dialectIds;
    QList<GlossRow> unglossed;
    // A dictionary without dialects (an old one converted) has no dialect
    // filter: every gloss is listed.
    const bool byDialect = !project.dialects.isEmpty();
    for (const SignPtr &sign : project.signs) {
        bool signListed = true;
        if (!filter.signIds.isEmpty()) {
            const std::optional<qint64> id = Project::getSignID(sign->id);
            // A sign whose id cannot be read as a number is left out whenever a sign restriction
            // is set.
            signListed = id && filter.signIds.contains(*id);
        }
        for (const Sense &sense : sign->senses) {
            // Senses without gloss are collected before the sign and dialect checks, so they are
            // listed under any filter, and they are kept apart so they follow every glossed row in
            // walk order.
            if (sense.gloss_texts.isEmpty()) {
                unglossed.append({QString(), sense.dialect_ids, sign->id, sense.id, 0});
                continue;
            }
            if (!signListed || (byDialect && !sharesDialect(sense.dialect_ids, filter.dialectIds)))
                continue;
            for (const GlossText &gloss : sense.gloss_texts) {
                // Only glosses in the search language give rows.
                if (gloss.lang_id == filter.searchLangId)
                    appendPieces(walk.rows, gloss, sign->id, sense.id);
            }
        }
    }
    // glossed marks where the unglossed rows begin; textFiltered passes every row from there on
    // without testing it.
    walk.glossed = walk.rows.size();
    walk.rows.append(unglossed);
    // One empty key slot per row; a key is filled only when its row first passes a text filter.
    walk.keys.resize(size_t(walk.rows.size()));
    m_walk = std::move(walk);
    return textFiltered(filter.text);
}

QList<GlossRow> GlossRowBuilder::refilteredRows(const Project &project, const GlossRowFilter &filter)
{
    // A different project, language, sign set or dialect set needs a new walk; only the text
    // filter may differ.
    if (!m_walk.isFor(project, filter))
        return listedRows(project, filter);
    return textFiltered(filter.text);
}

QList<GlossRow> GlossRowBuilder::textFiltered(const GlossRules::TextFilter &text)
{
    std::vector<qsizetype> kept;
    kept.reserve(size_t(m_walk.rows.size()));
    for (qsizetype index = 0; index < m_walk.rows.size(); ++index) {
        if (index >= m_walk.glossed || text.matches(m_walk.rows.at(index).text))
            kept.push_back(index);
    }
    for (qsizetype index : kept) {
        std::optional<GlossRules::SortKey> &key = m_walk.keys[size_t(index)];
        // A key computed once stays in the walk, so a later refilter with a wider text reuses it.
        if (!key)
            key = defaultKey(m_walk.rows.at(index).text);
    }
    const auto &keys = m_walk.keys;
    // Indices are sorted instead of rows, and the stable sort keeps walk order among equal keys,
    // for example among the unglossed rows, which all have empty text.
    std::stable_sort(kept.begin(), kept.end(), [&keys](qsizetype a, qsizetype b) { return *keys[size_t(a)] < *keys[size_t(b)]; });
    QList<GlossRow> rows;
    rows.reserve(qsizetype(kept.size()));
    for (qsizetype index : kept)
        rows.append(m_walk.rows.at(index));
    return rows;
}

QList<GlossRow> GlossRowBuilder::editingRows(const Sign &sign, qint64 searchLangId)
{
    QList<GlossRow> rows;
    for (const Sense &sense : sign.senses) {
        for (const GlossText &gloss : sense.gloss_texts) {
            if (gloss.lang_id == searchLangId)
                appendPieces(rows, gloss, sign.id, sense.id);
        }
    }
    return rows;
}

QString GlossRowBuilder::sortText(const QString &rowText)
{
    return GlossRules::lowerCase(GlossRules::lstripPunct(rowText));
}

GlossRules::SortKey GlossRowBuilder::defaultKey(const QString &rowText)
{
    // The same text can appear in many senses, so its key is computed once per distinct text until
    // clearCache.
    auto found = m_defaultKeys.find(rowText);
    if (found == m_defaultKeys.end())
        found = m_defaultKeys.insert(rowText, GlossRules::sorter(sortText(rowText), m_collator));
    return *found;
}

// The positions of `rows` in the stable order of a key computed once per row.
template<typename Key, typename KeyOf>
std::vector<qsizetype> GlossRowBuilder::stableOrder(const QList<GlossRow> &rows, KeyOf keyOf)
{
    std::vector<Key> keys;
    keys.reserve(size_t(rows.size()));
    for (const GlossRow &row : rows)
        keys.push_back(keyOf(row));
    std::vector<qsizetype> order(size_t(rows.size()));
    // order starts as 0 to n-1 and is sorted by the precomputed keys, so keyOf runs once per row,
    // not once per comparison.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
    return order;
}

template<typename T>
QList<T> GlossRowBuilder::permuted(const QList<T> &items, const std::vector<qsizetype> &order)
{
    QList<T> result;
    result.reserve(items.size());
    for (qsizetype index : order)
        result.append(items.at(index));
    return result;
}

template<typename Key, typename KeyOf>
void GlossRowBuilder::sortBy(QList<GlossRow> &rows, KeyOf keyOf)
{
    rows = permuted(rows, stableOrder<Key>(rows, keyOf));
}

void GlossRowBuilder::sortByText(QList<GlossRow> &rows)
{
    // Keys on the lower-cased text without leading punctuation, with no number padding, so "10 x"
    // sorts before "2 x".
    sortBy<QByteArray>(rows, [this](const GlossRow &row) { return m_collator.key(sortText(row.text)); });
}

void GlossRowBuilder::sortByDialect(QList<GlossRow> &rows,
                                    const std::function<QString(const QList<qint64> &)> &dialectText)
{
    // Keys are cached per dialect id list for the length of one call, so dialectText runs once per
    // distinct list.
    QHash<QList<qint64>, QByteArray> keys;
    sortBy<QByteArray>(rows, [&](const GlossRow &row) {
        const QList<qint64> ids = row.dialectIds();
        auto found = keys.constFind(ids);
        if (found == keys.cend())
            found = keys.insert(ids, m_collator.key(GlossRules::lowerCase(dialectText(ids))));
        return *found;
    });
}

void GlossRowBuilder::clearCache()
{
    m_defaultKeys.clear();
    // Resetting the walk makes the next refilteredRows walk the project again.
    m_walk = Walk();
}
