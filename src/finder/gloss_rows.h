#pragma once

#include "finder/gloss_text_rules.h"
#include "core/json_store.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Project;
class Sign;

// One row of the gloss list: one gloss, or one piece of a gloss written as
// pieces separated by ";".
struct GlossRow
{
    QString text;
    std::shared_ptr<QList<qint64>> dialect_ids; // the sense's own list
    Json sign_id;
    Json sense_id;
    int sense_field = 0;

    QList<qint64> dialectIds() const { return dialect_ids ? *dialect_ids : QList<qint64>(); }
    // The row as the dictionary manager reads it: `text`, `dialect_ids`,
    // `sign_id` and `sense_id` (as texts) and `sense_field`.
    QVariantMap toVariant() const;
};

// The pieces of a gloss text: split at ";" when it has more than one piece,
// each stripped of surrounding white space.
QStringList glossPieces(const QString &text);

// What decides which glossed rows are listed.
struct GlossRowFilter
{
    qint64 searchLangId = 0;
    // Only these signs when not empty (a component-search restriction).
    QSet<qint64> signIds;
    // A gloss is listed when its sense shares one of these dialects.
    QSet<qint64> dialectIds;
    GlossRules::TextFilter text;
};

// Builds and orders the gloss list's rows. The default order is by the sort
// key of the lower-cased text without leading punctuation. Keeps the sort
// keys of the texts it has met, so a rebuild of an unchanged dictionary
// computes none again.
class GlossRowBuilder
{
public:
    // The rows of a dictionary in the default order: the glosses of the
    // search language that pass the filter, and one empty row per sense
    // without any gloss (past every filter).
    QList<GlossRow> listedRows(const Project &project, const GlossRowFilter &filter);
    // The same for a new text filter when nothing else changed since the
    // last `listedRows` for this dictionary: the rows before the text filter
    // are kept in order, so the dictionary is not walked and sorted again.
    QList<GlossRow> refilteredRows(const Project &project, const GlossRowFilter &filter);
    // The rows of one sign being edited: every gloss piece of the search
    // language in sense order, unfiltered and unsorted.
    static QList<GlossRow> editingRows(const Sign &sign, qint64 searchLangId);

    // Stable sort by the collation key of that text alone (no number handling).
    void sortByText(QList<GlossRow> &rows);
    // Stable sort by the collation key of the lower-cased dialect text.
    void sortByDialect(QList<GlossRow> &rows, const std::function<QString(const QList<qint64> &)> &dialectText);

    // Forgets the keys (another dictionary, or a new display of it).
    void clearCache();

    const GlossRules::Collator &collator() const { return m_collator; }

private:
    // The lower-cased text without leading punctuation that rows sort by.
    static QString sortText(const QString &rowText);
    GlossRules::SortKey defaultKey(const QString &rowText);
    template<typename Key, typename KeyOf>
    static std::vector<qsizetype> stableOrder(const QList<GlossRow> &rows, KeyOf keyOf);
    template<typename T>
    static QList<T> permuted(const QList<T> &items, const std::vector<qsizetype> &order);
    template<typename Key, typename KeyOf>
    static void sortBy(QList<GlossRow> &rows, KeyOf keyOf);

    // The rows of the last walk of a dictionary before the text filter, in
    // walk order: the glosses, then the senses without any gloss (which
    // pass every filter), with their sort keys as far as computed.
    struct Walk
    {
        const Project *project = nullptr;
        qint64 searchLangId = 0;
        QSet<qint64> signIds;
        QSet<qint64> dialectIds;
        QList<GlossRow> rows;
        qsizetype glossed = 0;
        std::vector<std::optional<GlossRules::SortKey>> keys;

        bool isFor(const Project &dictionary, const GlossRowFilter &filter) const
        {
            return project == &dictionary && searchLangId == filter.searchLangId && signIds == filter.signIds
                && dialectIds == filter.dialectIds;
        }
    };
    // The walk's rows that pass the text filter, in the default order.
    QList<GlossRow> textFiltered(const GlossRules::TextFilter &text);

    GlossRules::Collator m_collator;
    QHash<QString, GlossRules::SortKey> m_defaultKeys;
    Walk m_walk;
};
