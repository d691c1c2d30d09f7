/*
 * Builds SQLite stores with the table layout of a chosen old release and reads stores back for
 * comparison. A builder removes any file at the path, opens its own named connection and begins a
 * transaction. It then creates that release's tables and writes the meta row. row and exec add to
 * the store, the first failure stops all later statements, and close or the destructor commits.
 * The static readers open a separate read-only connection per call, so they see only what a
 * builder has committed.
 */
#include "old_store_builder.h"

#include "legacy/store_version.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <functional>

namespace {

bool before(const QString &version, const char *release)
{
    // When olderThan gives no answer, the version counts as not older, so each has... check below
    // is true for it.
    return StoreVersion::olderThan(version, QLatin1String(release)).value_or(false);
}

// Runs `read` on a read-only connection of its own to `path`.
void withStore(const QString &path, const std::function<void(QSqlDatabase &)> &read)
{
    // A unique name per call keeps this connection apart from any builder's or other reader's.
    const QString name = QStringLiteral("reader-") + QUuid::createUuid().toString();
    {
        QSqlDatabase store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        store.setDatabaseName(path);
        store.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (store.open())
            read(store);
        store.close();
    }
    // The store handle's scope has ended, so no copy of the connection is alive when it is
    // removed.
    QSqlDatabase::removeDatabase(name);
}

QString text(const QVariant &value)
{
    // NULL is spelled out so that a NULL and an empty text differ in dumps.
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

} // namespace

const QStringList &OldStoreBuilder::eras()
{
    // Listed oldest first, each a release whose layout the checks below tell apart.
    static const QStringList all{"0.4.0", "0.6.0", "0.6.2", "0.6.7", "0.7.4",
                                 "0.8.0", "0.8.3", "0.8.4", "0.8.5", "0.8.7"};
    return all;
}

bool OldStoreBuilder::hasHashColumns(const QString &version)
{
    // Hash columns exist from 0.8.7 on: 0.8.5 gives false, 0.8.7 gives true.
    return !before(version, "0.8.7");
}

bool OldStoreBuilder::hasLanguageOrder(const QString &version)
{
    // The order column of writtenLanguage exists from 0.8.5 on.
    return !before(version, "0.8.5");
}

bool OldStoreBuilder::hasCompatibleVersion(const QString &version)
{
    // meta's compatible_version column exists from 0.8.4 on.
    return !before(version, "0.8.4");
}

bool OldStoreBuilder::hasProjectTable(const QString &version)
{
    // The project table exists from 0.6.7 on.
    return !before(version, "0.6.7");
}

OldStoreBuilder::OldStoreBuilder(const QString &path, const QString &version)
    : connectionName(QStringLiteral("builder-") + QUuid::createUuid().toString())
{
    // Any earlier file at the path is removed, so each builder starts from an empty store.
    QFile::remove(path);
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    if (!db.open()) {
        failure = QStringLiteral("cannot create ") + path;
        return;
    }
    // Every statement until close runs inside this one transaction.
    exec(QStringLiteral("BEGIN"));
    createTables(version);
    // From 0.8.4 on, meta also holds compatible_version, written as 0.8.4.
    if (hasCompatibleVersion(version))
        row(QStringLiteral("meta"), {"version", "compatible_version"}, {version, QStringLiteral("0.8.4")});
    else
        row(QStringLiteral("meta"), {"version"}, {version});
}

OldStoreBuilder::~OldStoreBuilder()
{
    close();
    // close has dropped db's handle, so the connection can be removed.
    QSqlDatabase::removeDatabase(connectionName);
}

void OldStoreBuilder::close()
{
    // Calling close twice, or after a failed open, does nothing.
    if (!db.isOpen())
        return;
    // The commit runs through exec, so after an earlier failure it is skipped and the connection
    // closes without it.
    exec(QStringLiteral("COMMIT"));
    db.close();
    // Replacing db with an empty handle releases this object's copy of the connection.
    db = QSqlDatabase();
}

OldStoreBuilder &OldStoreBuilder::exec(const QString &statement, const QVariantList &values)
{
    // After the first failure every later statement is skipped, so failure names the first
    // statement that went wrong.
    if (!failure.isEmpty())
        return *this;
    QSqlQuery query(db);
    bool done = query.prepare(statement);
    // Values bind by position to the ? marks, in order; binding stops if prepare failed.
    for (qsizetype index = 0; done && index < values.size(); ++index)
        query.bindValue(int(index), values.at(index));
    // A failed prepare and a failed exec both record the statement followed by the driver's error
    // text.
    if (!done || !query.exec())
        failure = statement + QStringLiteral(": ") + query.lastError().text();
    return *this;
}

OldStoreBuilder &OldStoreBuilder::row(const QString &table, const QStringList &columns, const QVariantList &values)
{
    // Column names are double-quoted, so a keyword such as order can serve as a column name.
    QStringList quoted;
    QStringList marks;
    for (const QString &column : columns) {
        quoted.append(QLatin1Char('"') + column + QLatin1Char('"'));
        marks.append(QStringLiteral("?"));
    }
    // For example, row("meta", {"version"}, {"0.8.0"}) runs INSERT INTO "meta" ("version") VALUES
    // (?) with 0.8.0 bound.
    return exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, quoted.join(u','), marks.join(u',')),
                values);
}

void OldStoreBuilder::createTables(const QString &version)
{
    // From 0.8.7 on, the media tables citation, sentenceVideo, exVideo and exPicture get a hash
    // column.
    const QString hash = hasHashColumns(version) ? QStringLiteral(", hash TEXT") : QString();
    QStringList tables{
        QStringLiteral("CREATE TABLE citation (id INTEGER PRIMARY KEY, path TEXT%1)").arg(hash),
        QStringLiteral("CREATE TABLE glossID (id INTEGER PRIMARY KEY AUTOINCREMENT)"),
        QStringLiteral("CREATE TABLE glossText (gloss_id INTEGER, lang_id INTEGER, text TEXT)"),
        QStringLiteral("CREATE TABLE gloss_citation (gloss_id INTEGER, citation_id INTEGER)"),
        QStringLiteral("CREATE TABLE gloss_dialect (citation_id INTEGER, gloss_id INTEGER, dialect_id INTEGER)"),
        QStringLiteral("CREATE TABLE gloss_type (citation_id INTEGER, gloss_id INTEGER, type_id INTEGER)"),
        QStringLiteral("CREATE TABLE dialect (id INTEGER PRIMARY KEY, name TEXT, abbrv TEXT, focal)"),
        QStringLiteral("CREATE TABLE writtenLanguage (id INTEGER PRIMARY KEY, name TEXT, focal, layout TEXT%1)")
            .arg(hasLanguageOrder(version) ? QStringLiteral(", \"order\" INTEGER NOT NULL DEFAULT 1") : QString()),
        QStringLiteral(
            "CREATE TABLE sentence (id INTEGER PRIMARY KEY AUTOINCREMENT, video_id INTEGER, text_id INTEGER)"),
        QStringLiteral("CREATE TABLE sentence_citation (citation_id INTEGER, gloss_id INTEGER, sentence_id INTEGER)"),
        QStringLiteral("CREATE TABLE sentenceVideo (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT%1)").arg(hash),
        QStringLiteral("CREATE TABLE sentenceTextID (id INTEGER PRIMARY KEY AUTOINCREMENT)"),
        QStringLiteral("CREATE TABLE sentenceText (id INTEGER, lang_id INTEGER, text TEXT)"),
        QStringLiteral("CREATE TABLE exVideo (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT%1)").arg(hash),
        QStringLiteral("CREATE TABLE exVideo_gloss (exVideo_id INTEGER, citation_id INTEGER, gloss_id INTEGER)"),
        QStringLiteral("CREATE TABLE exPicture (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT%1)").arg(hash),
        QStringLiteral("CREATE TABLE exPicture_gloss (exPicture_id INTEGER, citation_id INTEGER, gloss_id INTEGER)"),
        QStringLiteral("CREATE TABLE component (id INTEGER PRIMARY KEY AUTOINCREMENT, code TEXT)"),
        QStringLiteral("CREATE TABLE component_citation (component_id INTEGER, citation_id INTEGER)"),
        QStringLiteral("CREATE TABLE files2Delete (path TEXT)"),
    };
    // meta's shape follows hasCompatibleVersion, matching the row the constructor writes.
    tables.append(hasCompatibleVersion(version) ? QStringLiteral("CREATE TABLE meta (version TEXT NOT NULL, "
                                                                 "compatible_version TEXT NOT NULL DEFAULT '0.8.4')")
                                                : QStringLiteral("CREATE TABLE meta (version TEXT NOT NULL)"));
    if (hasProjectTable(version))
        tables.append(QStringLiteral("CREATE TABLE project (pass_message TEXT, author_message TEXT)"));
    // Before 0.6.0, type and exTextID have their older layout alongside the sentence link tables.
    // From 0.6.0 on, type names are unique and exText holds texts per language.
    if (before(version, "0.6.0")) {
        tables << QStringLiteral("CREATE TABLE type (id INTEGER PRIMARY KEY, name TEXT)")
               << QStringLiteral("CREATE TABLE exTextID (id INTEGER PRIMARY KEY, citation_id INTEGER)")
               << QStringLiteral("CREATE TABLE citation_type (citation_id INTEGER, type_id INTEGER)")
               << QStringLiteral("CREATE TABLE sentence_type (sentence_id INTEGER, type_id INTEGER)")
               << QStringLiteral("CREATE TABLE exPicture_sentence (exPicture_id INTEGER, sentence_id INTEGER)")
               << QStringLiteral("CREATE TABLE exVideo_sentence (exVideo_id INTEGER, sentence_id INTEGER)");
    } else {
        tables << QStringLiteral(
            "CREATE TABLE type (id INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE NOT NULL, name TEXT UNIQUE)")
               << QStringLiteral("CREATE TABLE \"exText\" (\"id\" INTEGER NOT NULL, \"lang_id\" INTEGER NOT NULL,"
                                 "\"text\" TEXT NOT NULL, PRIMARY KEY (\"id\", \"lang_id\"))")
               << QStringLiteral("CREATE TABLE \"exTextID\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                 "\"sign_id\" INTEGER NOT NULL)");
    }
    // Before 0.8.5, dialects are also linked to citations and sentences. A trigger drops a
    // citation's dialect links when the citation is deleted.
    if (before(version, "0.8.5")) {
        tables << QStringLiteral("CREATE TABLE citation_dialect (citation_id INTEGER, dialect_id INTEGER)")
               << QStringLiteral("CREATE TABLE sentence_dialect (sentence_id INTEGER, dialect_id INTEGER)")
               << QStringLiteral("CREATE TRIGGER sign_type_delete AFTER DELETE ON citation "
                                 "BEGIN DELETE FROM citation_dialect WHERE citation_id = OLD.id; END");
    }
    // Statements run in list order, each through exec, so one failure skips the rest.
    for (const QString &statement : std::as_const(tables))
        exec(statement);
}

QStringList OldStoreBuilder::dump(const QString &path, const QString &table)
{
    QStringList rows;
    withStore(path, [&](QSqlDatabase &store) {
        QSqlQuery query(store);
        // A failing query, such as one on a missing table, leaves the list empty.
        if (!query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
            return;
        while (query.next()) {
            QStringList values;
            for (int column = 0; column < query.record().count(); ++column)
                values.append(text(query.value(column)));
            // Each row becomes its values joined by |, such as 1|a.mp4|NULL. Sorting below makes
            // the result independent of the store's row order.
            rows.append(values.join(u'|'));
        }
    });
    rows.sort();
    return rows;
}

QStringList OldStoreBuilder::columns(const QString &path, const QString &table)
{
    QStringList names;
    withStore(path, [&](QSqlDatabase &store) {
        // An unknown table gives an empty record and so no names. Known tables give their columns
        // in table order.
        const QSqlRecord record = store.record(table);
        for (int column = 0; column < record.count(); ++column)
            names.append(record.fieldName(column));
    });
    return names;
}

QStringList OldStoreBuilder::tables(const QString &path)
{
    QStringList names;
    // A store that cannot be opened gives no names; otherwise the names are sorted.
    withStore(path, [&](QSqlDatabase &store) { names = store.tables(); });
    names.sort();
    return names;
}
