#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Writes dictionary files of older releases for tests and benchmarks: the
// tables and columns that the releases of an era wrote (from 0.4.0 on), one
// `meta` row with the era's version, and the rows the caller names. Nothing
// else is in the file.
//
// The rows are written in one transaction, committed by `close` (or the
// destructor); a store must be closed before the program opens it.
class OldStoreBuilder
{
public:
    // The eras the builder knows, oldest first: the releases whose files
    // differ in tables or columns.
    static const QStringList &eras();

    // Creates `path` anew for the era of `version` (the newest era not
    // newer than it) and records `version`.
    OldStoreBuilder(const QString &path, const QString &version);
    ~OldStoreBuilder();
    OldStoreBuilder(const OldStoreBuilder &) = delete;
    OldStoreBuilder &operator=(const OldStoreBuilder &) = delete;

    // Inserts one row, the values bound in the order of the columns.
    OldStoreBuilder &row(const QString &table, const QStringList &columns, const QVariantList &values);
    // Runs a statement with bound values.
    OldStoreBuilder &exec(const QString &statement, const QVariantList &values = {});
    void close();

    // Whether every statement so far succeeded; the first failure otherwise.
    bool ok() const { return failure.isEmpty(); }
    QString error() const { return failure; }

    // Whether the era of `version` has the table or column.
    static bool hasHashColumns(const QString &version);
    static bool hasLanguageOrder(const QString &version);
    static bool hasCompatibleVersion(const QString &version);
    static bool hasProjectTable(const QString &version);

    // Reading a closed store back: a table's rows as "value|value|...",
    // sorted (NULL as "NULL"), its column names, and the names of its tables.
    static QStringList dump(const QString &path, const QString &table);
    static QStringList columns(const QString &path, const QString &table);
    static QStringList tables(const QString &path);

private:
    void createTables(const QString &version);

    QString connectionName;
    QSqlDatabase db;
    QString failure;
};
