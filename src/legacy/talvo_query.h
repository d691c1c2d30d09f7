#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// A forward-only query on one connection of an old dictionary. Every value
// goes in as a bound parameter; a statement that fails is not reported, it
// only answers false (and reads nothing).
class TalvoQuery : public QSqlQuery
{
public:
    explicit TalvoQuery(const QSqlDatabase &db);

    // Prepares the statement, binds the values in order and runs it.
    bool run(const QString &statement, const QVariantList &values = {});
    // Prepares the statement for `rerun`.
    bool ready(const QString &statement);
    // Runs the statement prepared last with these values.
    bool rerun(const QVariantList &values);

    // The first column of the last row, or nothing when there is no row.
    std::optional<QVariant> lastValue(const QString &statement, const QVariantList &values = {});
    // The first column of the last of at most `kBoundedRows` rows, read
    // under a bound of work and of value length: a store whose records are an
    // endless or stalling view, or hold a huge value, gives nothing (it does
    // not answer) instead of keeping the reader for ever.
    std::optional<QVariant> boundedValue(const QString &statement);
    static constexpr int kBoundedRows = 8;

    // A count read by the statement; nothing when it cannot be read.
    std::optional<qint64> count(const QString &statement, const QVariantList &values = {});

private:
    bool usable = false;
};

// The tables of an old dictionary.
namespace StoreSchema {

// Column names as read from the table's creating statement (a constraint
// clause gives its first word); empty for a missing table.
QStringList getCols(const QSqlDatabase &db, const QString &table);

// The sense links (`gloss_citation gc`) that no dialect link names, as the
// tail of a statement. Old files have no indexes: a join lets the database
// build one for the statement.
inline const QString sensesWithoutDialect =
    QStringLiteral("FROM gloss_citation gc LEFT JOIN gloss_dialect gd "
                   "ON gd.citation_id = gc.citation_id AND gd.gloss_id = gc.gloss_id WHERE gd.citation_id IS NULL");

} // namespace StoreSchema

// Values read from an old dictionary.
namespace StoreValues {

// An id value as an integer: integers, and texts holding a whole number.
std::optional<qint64> id(const QVariant &value);
// The same, 0 for anything else.
inline qint64 integer(const QVariant &value)
{
    return id(value).value_or(0);
}

} // namespace StoreValues
