/*
 * Checks how TalvoDatabaseManager opens, names, closes and reads old dictionary stores that
 * OldStoreBuilder writes into a sandbox folder, which is wiped before each test. Most tests build
 * the store in an inner scope, so the builder is gone before the manager opens the file. Openings
 * whose second argument is true are the ones whose writes reach the file. An opening without it
 * keeps the file's bytes unchanged. The data-driven tests feed meta-table damage, version strings
 * and era/table pairs through QFETCH columns, and the static olderThan is checked with no store at
 * all.
 */
#include "legacy/talvo_database_manager.h"
#include "old_store_builder.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// Fixture whose init gives every test function, and every data row, a fresh empty folder and store
// path.
class StoreConnectionTest : public QObject
{
    Q_OBJECT

private:
    // Sandbox subfolder, removed and recreated before each test so files from an earlier row
    // cannot leak in.
    QString m_dir;
    // Store path inside m_dir; nothing exists there until a test builds it.
    QString m_store;

private Q_SLOTS:
    void init()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/connection");
        // Clearing before mkpath means a leftover store from the previous row is never reopened.
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
        m_store = m_dir + QStringLiteral("/d.sqlite");
    }

    void opensAnOldDictionary()
    {
        {
            // An unnamed temporary: the builder is destroyed by the end of this statement, so the
            // 0.8.3-era file is complete before openDb runs.
            OldStoreBuilder(m_store, QStringLiteral("0.8.3"));
        }
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(m_store));
        QCOMPARE(manager.databaseFile(), m_store);
        QVERIFY(manager.canAccess());
        QVERIFY(manager.connection_name().startsWith(m_store));
        QVERIFY(QSqlDatabase::contains(manager.connection_name()));
    }

    void refusesWhatIsNoOldDictionary_data()
    {
        // Each row damages the meta table of an otherwise valid store in a different way, and each
        // must make openDb fail.
        QTest::addColumn<QString>("statement");
        QTest::newRow("no meta table") << QStringLiteral("DROP TABLE meta");
        QTest::newRow("no meta row") << QStringLiteral("DELETE FROM meta");
        QTest::newRow("empty version") << QStringLiteral("UPDATE meta SET version = ''");
    }

    void refusesWhatIsNoOldDictionary()
    {
        QFETCH(QString, statement);
        {
            OldStoreBuilder store(m_store, QStringLiteral("0.8.3"));
            store.exec(statement);
            // Reports the builder's own error if the damaging statement failed, so a broken setup
            // is not mistaken for an accepted store.
            QVERIFY2(store.ok(), qPrintable(store.error()));
        }
        TalvoDatabaseManager manager;
        QVERIFY(!manager.openDb(m_store, true));
        // A refused opening leaves nothing registered under the name the manager reports.
        QVERIFY(!QSqlDatabase::contains(manager.connection_name()));
        // The closed connection stays current: every operation gives its default.
        QCOMPARE(manager.getVersion(), QStringLiteral("0.0.0"));
        QCOMPARE(manager.getCols(QStringLiteral("citation")), QStringList());
        QVERIFY(manager.reads().signIds().isEmpty());
    }

    void neverCreatesAFile()
    {
        TalvoDatabaseManager manager;
        QVERIFY(!manager.openDb(m_dir + QStringLiteral("/missing.sqlite"), true));
        QVERIFY(!QFile::exists(m_dir + QStringLiteral("/missing.sqlite")));
        // With nothing ever opened, close returns an empty path.
        QCOMPARE(manager.close(), QString());
    }

    void refusesAFileThatIsNoDatabase()
    {
        TestFiles::write(m_store, "not a database at all, just text");
        TalvoDatabaseManager manager;
        QVERIFY(!manager.openDb(m_store, true));
        // The refused text file keeps its exact bytes, so the failed opening wrote nothing to it.
        QCOMPARE(TestFiles::read(m_store), QByteArray("not a database at all, just text"));
    }

    // Two managers, as the catalogue's worker and the interface thread may
    // be, read one file under connections of their own.
    void everyOpeningHasAConnectionOfItsOwn()
    {
        {
            OldStoreBuilder(m_store, QStringLiteral("0.8.7"));
        }
        TalvoDatabaseManager first;
        TalvoDatabaseManager second;
        QVERIFY(first.openDb(m_store));
        QVERIFY(second.openDb(m_store));
        // Each manager registers its own name even for the same path, so closing one cannot remove
        // the other's connection.
        QVERIFY(first.connection_name() != second.connection_name());
        // close returns the path of the store it closed, and afterwards the second manager still
        // reads the version.
        QCOMPARE(first.close(), m_store);
        QCOMPARE(second.getVersion(), QStringLiteral("0.8.7"));
    }

    void readOnlyOpeningCannotWrite()
    {
        {
            OldStoreBuilder(m_store, QStringLiteral("0.8.7"));
        }
        const QByteArray before = TestFiles::read(m_store);
        {
            TalvoDatabaseManager manager;
            QVERIFY(manager.openDb(m_store));
            // On an opening without the second argument, setVersion changes neither the version
            // read back nor, after the manager is destroyed at the end of this scope, the file's
            // bytes.
            manager.setVersion(QStringLiteral("9.9.9"), QStringLiteral("9.9.9"));
            QCOMPARE(manager.getVersion(), QStringLiteral("0.8.7"));
        }
        QCOMPARE(TestFiles::read(m_store), before);
    }

    void closeTwice()
    {
        {
            OldStoreBuilder(m_store, QStringLiteral("0.8.7"));
        }
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(m_store, true));
        const QString name = manager.connection_name();
        // The first close removes the registered connection. Later closes, with or without the old
        // name, still return the same path, and reads fall back to the default "0.0.0".
        QCOMPARE(manager.close(), m_store);
        QVERIFY(!QSqlDatabase::contains(name));
        QCOMPARE(manager.close(), m_store);
        QCOMPARE(manager.close(name), m_store);
        QCOMPARE(manager.getVersion(), QStringLiteral("0.0.0"));
    }

    void previousConnectionName()
    {
        {
            OldStoreBuilder(m_store, QStringLiteral("0.8.7"));
        }
        {
            OldStoreBuilder(m_dir + QStringLiteral("/e.sqlite"), QStringLiteral("0.8.5"));
        }
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(m_store));
        const QString first = manager.connection_name();
        // Opening a second file while one is open keeps the first connection's name as the
        // previous one, and reads go to the newest store (0.8.5).
        QVERIFY(manager.openDb(m_dir + QStringLiteral("/e.sqlite")));
        QCOMPARE(manager.prev_connection_name(), first);
        QCOMPARE(manager.getVersion(), QStringLiteral("0.8.5"));
        // Closing the previous connection by name returns its path and leaves the current one
        // readable.
        QCOMPARE(manager.close(first), m_store);
        QCOMPARE(manager.getVersion(), QStringLiteral("0.8.5"));
    }

    void versions_data()
    {
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("compatible");
        // In both eras the expected compatible version is 0.8.4, whether or not the meta table has
        // a compatible column.
        QTest::newRow("no compatible column")
            << QStringLiteral("0.8.3") << QStringLiteral("0.8.3") << QStringLiteral("0.8.4");
        QTest::newRow("with compatible column")
            << QStringLiteral("0.8.7") << QStringLiteral("0.8.7") << QStringLiteral("0.8.4");
    }

    void versions()
    {
        QFETCH(QString, era);
        QFETCH(QString, version);
        QFETCH(QString, compatible);
        {
            OldStoreBuilder(m_store, era);
        }
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(m_store));
        QCOMPARE(manager.getVersion(), version);
        QCOMPARE(manager.getCompatibleVersion(), compatible);
    }

    void setVersionUpdatesTheOneRow()
    {
        {
            OldStoreBuilder(m_store, QStringLiteral("0.8.7"));
        }
        {
            TalvoDatabaseManager manager;
            QVERIFY(manager.openDb(m_store, true));
            // The manager is destroyed at the end of this scope. The dump then shows exactly one
            // meta row, so setVersion replaced the row rather than adding one.
            manager.setVersion(QStringLiteral("0.9.6_260801"), QStringLiteral("0.8.4"));
        }
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("meta")), QStringList{"0.9.6_260801|0.8.4"});
    }

    void setVersionInsertsIntoAnEmptyMeta()
    {
        {
            OldStoreBuilder(m_store, QStringLiteral("0.8.7"));
        }
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(m_store, true));
        {
            // Only a file with a version opens; it is emptied afterwards.
            const QSqlDatabase connection = QSqlDatabase::database(manager.connection_name(), false);
            QVERIFY(QSqlQuery(connection).exec(QStringLiteral("DELETE FROM meta")));
        }
        // On an emptied meta table, setVersion inserts the single row; close comes before the dump
        // so the change is on disk.
        manager.setVersion(QStringLiteral("1.0.0"), QStringLiteral("0.8.4"));
        manager.close();
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("meta")), QStringList{"1.0.0|0.8.4"});
    }

    void olderThan_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("current");
        // An empty optional means no answer, which the rows from "two parts" on expect for
        // malformed input.
        QTest::addColumn<std::optional<bool>>("older");
        QTest::newRow("equal") << "0.8.4"
                               << "0.8.4" << std::optional<bool>(false);
        QTest::newRow("build makes newer") << "0.8.4"
                                           << "0.8.4_2" << std::optional<bool>(true);
        QTest::newRow("build against none") << "0.9.6_260801"
                                            << "0.9.6" << std::optional<bool>(false);
        // Parts compare as numbers: 4 < 10, so 0.4.0 is older than 0.10.0, although as text "4"
        // sorts after "1".
        QTest::newRow("numbers, not texts") << "0.4.0"
                                            << "0.10.0" << std::optional<bool>(true);
        QTest::newRow("minor") << "0.9.9"
                               << "0.10.0" << std::optional<bool>(true);
        QTest::newRow("major") << "1.0.0"
                               << "0.99.99" << std::optional<bool>(false);
        QTest::newRow("micro") << "0.8.3"
                               << "0.8.4" << std::optional<bool>(true);
        QTest::newRow("build run of non-digits") << "0.8.4-rc1"
                                                 << "0.8.4-rc2" << std::optional<bool>(true);
        // Characters after the build digits are ignored: "_2b9" compares as build 2, equal to
        // "_2", so the result is false.
        QTest::newRow("after the build ignored") << "0.8.4_2b9"
                                                 << "0.8.4_2" << std::optional<bool>(false);
        // Identical malformed texts give false, not an empty answer, unlike every malformed row
        // after it.
        QTest::newRow("equal malformed texts") << "x"
                                               << "x" << std::optional<bool>(false);
        QTest::newRow("two parts") << "0.8"
                                   << "0.8.4" << std::optional<bool>();
        QTest::newRow("four parts") << "0.8.4.1"
                                    << "0.8.4" << std::optional<bool>();
        QTest::newRow("no build digits") << "0.8.4_"
                                         << "0.8.4" << std::optional<bool>();
        QTest::newRow("letters") << "0.8.4"
                                 << "zero.8.4" << std::optional<bool>();
        QTest::newRow("empty") << ""
                               << "0.8.4" << std::optional<bool>();
    }

    void olderThan()
    {
        QFETCH(QString, version);
        QFETCH(QString, current);
        QFETCH(std::optional<bool>, older);
        // QCOMPARE on the optionals checks both presence and value, so false and no answer are
        // told apart.
        QCOMPARE(TalvoDatabaseManager::olderThan(version, current), older);
    }

    void getCols_data()
    {
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        // The order column of writtenLanguage appears only in stores from the 0.8.5 era on.
        QTest::newRow("languages before 0.8.5") << "0.8.4"
                                                << "writtenLanguage" << QStringList{"id", "name", "focal", "layout"};
        QTest::newRow("languages from 0.8.5")
            << "0.8.5"
            << "writtenLanguage" << QStringList{"id", "name", "focal", "layout", "order"};
        // The expected list includes words from the table's PRIMARY KEY clause, so the result also
        // contains non-column words such as the repeated lang_id.
        QTest::newRow("constraint clause") << "0.8.7"
                                           << "exText" << QStringList{"id", "lang_id", "text", "PRIMARY", "lang_id"};
        QTest::newRow("old extra-text ids") << "0.4.0"
                                            << "exTextID" << QStringList{"id", "citation_id"};
        // A table that does not exist gives an empty list, not a failure.
        QTest::newRow("missing table") << "0.8.7"
                                       << "nothing" << QStringList();
    }

    void getCols()
    {
        QFETCH(QString, era);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        {
            OldStoreBuilder(m_store, era);
        }
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(m_store));
        QCOMPARE(manager.getCols(table), columns);
    }

    void compactKeepsTheContent()
    {
        {
            OldStoreBuilder store(m_store, QStringLiteral("0.8.7"));
            for (int id = 1; id <= 200; ++id)
                store.row(QStringLiteral("citation"), {"id", "path"}, {id, QString(500, QLatin1Char('x'))});
            store.exec(QStringLiteral("DELETE FROM citation WHERE id > 1"));
        }
        const qint64 before = QFileInfo(m_store).size();
        {
            TalvoDatabaseManager manager;
            QVERIFY(manager.openDb(m_store, true));
            manager.compact();
        }
        QVERIFY(QFileInfo(m_store).size() < before);
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("citation")).size(), 1);
    }

    // Another program on a shared folder cannot write the file while it is
    // open for the upgrade.
    void holdsTheFileExclusively()
    {
        {
            OldStoreBuilder(m_store, QStringLiteral("0.8.7"));
        }
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(m_store, true));
        // A write on the opening with the second argument true comes before the second connection
        // tries to read.
        manager.setVersion(QStringLiteral("0.8.7"), QStringLiteral("0.8.4"));
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(m_store);
        // A zero busy timeout makes the blocked read fail at once instead of waiting.
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(other.open());
        // The other connection opens but cannot even read meta while the manager holds the file.
        QVERIFY(!QSqlQuery(other).exec(QStringLiteral("SELECT version FROM meta")));
        other.close();
        // The handle is dropped before removeDatabase, since QSqlDatabase warns if a copy of the
        // connection is still alive.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
};

TALVO_TEST(StoreConnectionTest)

#include "tst_store_connection.moc"
