/*
 * Exercises the edit operations TalvoDatabaseManager offers through edits(), checking results
 * through reads() or by dumping tables from disk. init builds a 0.8.7-era store with citations 1
 * and 2, glosses 10 and 11 linked 10–1, 11–2 and 10–2, texts for both glosses in language 1, and
 * types 1 and 2. It then opens the store with the second argument true. rows() destroys the
 * manager before dumping, so any later inspection in the same test goes through
 * OldStoreBuilder::dump, and no edits() or reads() call may follow. Some tests add extra rows with
 * TalvoQuery on the manager's own connection.
 */
#include "legacy/talvo_database_manager.h"
#include "legacy/talvo_query.h"
#include "old_store_builder.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QTest>

using namespace Legacy;

// Fixture holding a manager that is open on a freshly built store for the whole test.
class StoreEditsTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    QString m_store;
    // Held by pointer so rows() and cleanup can close the store at a chosen moment; it is null
    // after either.
    std::unique_ptr<TalvoDatabaseManager> m_manager;

    // Both accessors dereference m_manager and are usable only before rows() or cleanup.
    StoreEdits &edits() { return m_manager->edits(); }
    const StoreReads &reads() const { return m_manager->reads(); }

    // The table's rows once the store is closed.
    QStringList rows(const QString &table)
    {
        // Destroying the manager first closes the store, so the dump sees every edit made through
        // it.
        m_manager.reset();
        return OldStoreBuilder::dump(m_store, table);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/edits");
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
        m_store = m_dir + QStringLiteral("/d.sqlite");
        {
            OldStoreBuilder store(m_store, QStringLiteral("0.8.7"));
            store.row("citation", {"id", "path"}, {1, "a.mp4"}).row("citation", {"id", "path"}, {2, "b.mp4"});
            store.row("glossID", {"id"}, {10}).row("glossID", {"id"}, {11});
            // Gloss 10 is linked to both citations and gloss 11 only to citation 2, so citation 1
            // has a single sense.
            store.row("gloss_citation", {"gloss_id", "citation_id"}, {10, 1})
                .row("gloss_citation", {"gloss_id", "citation_id"}, {11, 2})
                .row("gloss_citation", {"gloss_id", "citation_id"}, {10, 2});
            store.row("glossText", {"gloss_id", "lang_id", "text"}, {10, 1, "cat"})
                .row("glossText", {"gloss_id", "lang_id", "text"}, {11, 1, "dog"});
            store.row("type", {"id", "name"}, {1, "Noun"}).row("type", {"id", "name"}, {2, "Verb"});
            QVERIFY2(store.ok(), qPrintable(store.error()));
        }
        m_manager = std::make_unique<TalvoDatabaseManager>();
        // The second argument true is needed so the edits reach the file that rows() dumps.
        QVERIFY(m_manager->openDb(m_store, true));
    }

    // Closes the store even after a failed check, before the next init removes the folder.
    void cleanup() { m_manager.reset(); }

    void addType()
    {
        edits().addType(QStringLiteral("Adj"));
        // A name that already exists adds no row, while a new one gets the next id 3.
        edits().addType(QStringLiteral("Noun"));
        QCOMPARE(rows("type"), (QStringList{"1|Noun", "2|Verb", "3|Adj"}));
    }

    void savePassMessage()
    {
        edits().savePassMessage(QStringLiteral("first"));
        edits().savePassMessage(QStringLiteral("second"));
        // Only one project row remains and it holds the later message, so the second call replaced
        // the first.
        QCOMPARE(rows("project"), QStringList{"second|NULL"});
    }

    void linkGramCatKeepsOneLink()
    {
        edits().linkGramCat(1, 1, 10);
        // Linking citation 1 and gloss 10 again replaces the category instead of adding a link,
        // leaving type 2.
        edits().linkGramCat(2, 1, 10);
        QCOMPARE(rows("gloss_type"), QStringList{"1|10|2"});
    }

    void linkDialect()
    {
        edits().linkDialect(3, 1, 10);
        // A repeated link is stored twice, while a zero citation or zero gloss adds nothing.
        edits().linkDialect(3, 1, 10);
        edits().linkDialect(3, 0, 10);
        edits().linkDialect(3, 1, 0);
        QCOMPARE(rows("gloss_dialect"), (QStringList{"1|10|3", "1|10|3"}));
    }

    void addEmptyGloss()
    {
        // The new gloss takes id 12, one past the highest gloss 11. It is listed last for citation
        // 1, and an empty Gloss adds no text rows.
        QCOMPARE(edits().addGloss(Gloss(), 1), qint64(12));
        QCOMPARE(reads().getGlosses(1).last().id, qint64(12));
        QCOMPARE(rows("glossText").size(), 2);
    }

    void addGlossWithTexts()
    {
        Gloss gloss;
        gloss.texts.set(1, QStringLiteral("  bird "));
        // Texts are trimmed ("  bird " becomes "bird"), and a text of only spaces in language 2 is
        // dropped.
        gloss.texts.set(2, QStringLiteral("   "));
        const qint64 id = edits().addGloss(gloss, 2);
        QCOMPARE(rows("glossText"), (QStringList{"10|1|cat", "11|1|dog", QString::number(id) + "|1|bird"}));
    }

    void removeOnlySenseGivesAnEmptyOne_data()
    {
        QTest::addColumn<bool>("removeSign");
        QTest::addColumn<QStringList>("links");
        // Removing gloss 10 leaves citation 1 with no sense. Unless the sign itself goes, a new
        // empty gloss 12 is linked to it.
        QTest::newRow("sign keeps a sense") << false << QStringList{"10|2", "11|2", "12|1"};
        QTest::newRow("sign removed") << true << QStringList{"10|2", "11|2"};
    }

    void removeOnlySenseGivesAnEmptyOne()
    {
        QFETCH(bool, removeSign);
        QFETCH(QStringList, links);
        edits().removeGloss(10, 1, removeSign);
        QCOMPARE(rows("gloss_citation"), links);
    }

    void removeGlossTextKeepsWhatAnotherSignUses()
    {
        // Citation 1 gets gloss 12, and gloss 10's text stays because citation 2 still uses it.
        // Gloss 11 was citation 2's second sense, so its text and id row are removed.
        edits().removeGloss(10, 1);
        edits().removeGlossText(10);
        edits().removeGloss(11, 2);
        edits().removeGlossText(11);
        QCOMPARE(rows("glossText"), QStringList{"10|1|cat"});
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("glossID")), (QStringList{"10", "12"}));
    }

    void removeGlossUnlinksEverything()
    {
        edits().linkGramCat(1, 1, 10);
        edits().linkDialect(1, 1, 10);
        edits().linkDialect(1, 2, 10);
        SentenceTexts texts;
        edits().addSentence(std::nullopt, texts, 1, 10);
        // Removing the sign drops its category, dialect and sentence links, but the dialect link
        // of citation 2 to gloss 10 stays.
        edits().removeGloss(10, 1, true);
        QCOMPARE(rows("gloss_type"), QStringList());
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("gloss_dialect")), QStringList{"2|10|1"});
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("sentence_citation")), QStringList());
    }

    void addSentenceReusesATextSet()
    {
        // Inserted through the manager's connection so the edit below sees text set 5.
        TalvoQuery(QSqlDatabase::database(m_manager->connection_name(), false))
            .run(QStringLiteral("INSERT INTO sentenceTextID (id) VALUES (5)"));
        SentenceTexts texts;
        texts.setId = 5;
        texts.texts.set(1, QStringLiteral(" hi "));
        // A null text adds no row, and " hi " is stored trimmed.
        texts.texts.set(2, QString());
        const qint64 sentence = edits().addSentence(std::nullopt, texts, 1, 10);
        // addSentence clears the set id in the caller's SentenceTexts, yet no new set row appears:
        // set 5 was reused.
        QVERIFY(!texts.setId);
        QCOMPARE(rows("sentenceTextID"), QStringList{"5"});
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("sentenceText")), QStringList{"5|1|hi"});
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("sentence")),
                 QStringList{QString::number(sentence) + "|NULL|5"});
        // The link row holds citation, gloss and the new sentence id.
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("sentence_citation")),
                 QStringList{"1|10|" + QString::number(sentence)});
    }

    void addSentenceWithVideoAndNewTexts()
    {
        TalvoQuery(QSqlDatabase::database(m_manager->connection_name(), false))
            .run(QStringLiteral("INSERT INTO sentenceVideo (id, path) VALUES (7, 's.mp4')"));
        SentenceTexts texts;
        texts.texts.set(2, QStringLiteral("salut"));
        // The file name matches video row 7's path, so that row is reused, and the new text
        // creates set 1.
        edits().addSentence(m_dir + QStringLiteral("/sentences/s.mp4"), texts, 1, 10);
        SentenceTexts none;
        // An unknown video and no texts give a sentence with NULL in both columns.
        edits().addSentence(m_dir + QStringLiteral("/sentences/unknown.mp4"), none, 1, 10);
        QCOMPARE(rows("sentence"), (QStringList{"1|7|1", "2|NULL|NULL"}));
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("sentenceText")), QStringList{"1|2|salut"});
    }

    void sentenceRowsGoOnlyWhenUnused()
    {
        TalvoQuery query(QSqlDatabase::database(m_manager->connection_name(), false));
        query.run(QStringLiteral("INSERT INTO sentenceVideo (id, path) VALUES (7, 's.mp4'), (8, 't.mp4')"));
        query.run(QStringLiteral("INSERT INTO sentenceTextID (id) VALUES (5), (6)"));
        query.run(QStringLiteral("INSERT INTO sentenceText (id, lang_id, text) VALUES (5, 1, 'a'), (6, 1, 'b')"));
        // Sentence 1 uses video 7 and text set 5, so only set 6 and video 8 may be deleted by the
        // loops below.
        query.run(QStringLiteral("INSERT INTO sentence (id, video_id, text_id) VALUES (1, 7, 5)"));
        for (qint64 id : {5, 6})
            edits().removeSentenceText(id);
        for (qint64 id : {7, 8})
            edits().removeSentenceVideo(id);
        QCOMPARE(rows("sentenceText"), QStringList{"5|1|a"});
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("sentenceTextID")), QStringList{"5"});
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("sentenceVideo")), QStringList{"7|s.mp4|NULL"});
    }

    void removeExtraVideo_data()
    {
        QTest::addColumn<bool>("deleteAll");
        QTest::addColumn<QStringList>("videos");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("one link") << false << QStringList{"4|v.mp4|NULL"} << QStringList{"4|1|11", "4|2|11"};
        QTest::newRow("all") << true << QStringList() << QStringList();
    }

    void removeExtraVideo()
    {
        QFETCH(bool, deleteAll);
        QFETCH(QStringList, videos);
        QFETCH(QStringList, links);
        TalvoQuery query(QSqlDatabase::database(m_manager->connection_name(), false));
        query.run(QStringLiteral("INSERT INTO exVideo (id, path) VALUES (4, 'v.mp4')"));
        // Links are video, citation, gloss: video 4 serves citation 1 with two glosses and
        // citation 2 with gloss 11.
        query.run(QStringLiteral("INSERT INTO exVideo_gloss VALUES (4, 1, 10), (4, 1, 11), (4, 2, 11)"));
        edits().removeExVideo(qint64(4), qint64(1), qint64(10), deleteAll);
        // A null video id removes nothing, even with true: in the "one link" row, link 4|1|11
        // survives.
        edits().removeExVideo(QVariant(), qint64(1), qint64(11), true);
        QCOMPARE(rows("exVideo"), videos);
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("exVideo_gloss")), links);
    }

    void removeExtraPicture()
    {
        TalvoQuery query(QSqlDatabase::database(m_manager->connection_name(), false));
        query.run(QStringLiteral("INSERT INTO exPicture (id, path) VALUES (4, 'p.png')"));
        query.run(QStringLiteral("INSERT INTO exPicture_gloss VALUES (4, 1, 10), (4, 2, NULL)"));
        // A null gloss matches the link stored with a NULL gloss, and false keeps the other link.
        edits().removeExPicture(qint64(4), qint64(2), QVariant(), false);
        QCOMPARE(rows("exPicture_gloss"), QStringList{"4|1|10"});
    }

    void components()
    {
        edits().addComponent(QStringLiteral("14c"), 1);
        // Adding the same component twice to citation 1 keeps two links, and each removeComponent
        // call drops one.
        edits().addComponent(QStringLiteral("14c"), 1);
        edits().addComponent(QStringLiteral("14c"), 2);
        QCOMPARE(reads().getComponents(1), (QStringList{"14c", "14c"}));
        edits().removeComponent(QStringLiteral("14c"), 1);
        QCOMPARE(reads().getComponents(1), QStringList{"14c"});
        edits().removeComponent(QStringLiteral("14c"), 1);
        // Removing an unknown component changes nothing, and 14c keeps id 1 while citation 2 still
        // uses it.
        edits().removeComponent(QStringLiteral("fff"), 1);
        QCOMPARE(reads().getComponentId(QStringLiteral("14c")), qint64(1));
        edits().removeComponent(QStringLiteral("14c"), 2);
        // Once the last link goes, the component row itself is removed.
        QCOMPARE(rows("component"), QStringList());
        QCOMPARE(OldStoreBuilder::dump(m_store, QStringLiteral("component_citation")), QStringList());
    }

    void embedID()
    {
        TestFiles::write(m_dir + QStringLiteral("/signs/hello.mp4"), "video");
        // The file is renamed with "_id1" before the extension, and the citation row stores the
        // bare new name.
        edits().embedID(1, m_dir + QStringLiteral("/signs/hello.mp4"));
        QVERIFY(!QFile::exists(m_dir + QStringLiteral("/signs/hello.mp4")));
        QCOMPARE(TestFiles::read(m_dir + QStringLiteral("/signs/hello_id1.mp4")), QByteArray("video"));
        QCOMPARE(rows("citation"), (QStringList{"1|hello_id1.mp4|NULL", "2|b.mp4|NULL"}));
    }

    void embedIDLeavesFilesAndRowsInStep_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("files");
        // Each row is a case where no rename may happen: missing file, file outside signs, no
        // citation 9, target name already taken, or a link pointing outside the folder.
        QTest::newRow("missing file") << "signs/none.mp4" << qint64(1) << QStringList{"signs", "signs/hello_id2.mp4"};
        QTest::newRow("other folder") << "other/b.mp4" << qint64(2)
                                      << QStringList{"other", "other/b.mp4", "signs", "signs/hello_id2.mp4"};
        QTest::newRow("no such row") << "signs/c.mp4" << qint64(9)
                                     << QStringList{"signs", "signs/c.mp4", "signs/hello_id2.mp4"};
        QTest::newRow("name taken") << "signs/hello.mp4" << qint64(2)
                                    << QStringList{"signs", "signs/hello.mp4", "signs/hello_id2.mp4"};
        QTest::newRow("planted link") << "signs/link.mp4" << qint64(1)
                                      << QStringList{"outside.mp4", "signs", "signs/hello_id2.mp4", "signs/link.mp4"};
    }

    void embedIDLeavesFilesAndRowsInStep()
    {
        QFETCH(QString, file);
        QFETCH(qint64, id);
        QFETCH(QStringList, files);
        // Occupies the name that id 2 would produce from hello.mp4.
        TestFiles::write(m_dir + QStringLiteral("/signs/hello_id2.mp4"), "taken");
        if (file.contains(QLatin1String("link"))) {
            TestFiles::write(m_dir + QStringLiteral("/outside.mp4"), "video");
            QVERIFY(QFile::link(m_dir + QStringLiteral("/outside.mp4"), m_dir + QLatin1Char('/') + file));
        } else if (!file.contains(QLatin1String("none"))) {
            TestFiles::write(m_dir + QLatin1Char('/') + file, "video");
        }
        edits().embedID(id, m_dir + QLatin1Char('/') + file);
        // The citation rows keep their original paths in every case.
        QCOMPARE(rows("citation"), (QStringList{"1|a.mp4|NULL", "2|b.mp4|NULL"}));
        // The store is removed so the tree lists only the media files; rows() has already closed
        // it.
        QFile::remove(m_store);
        QCOMPARE(TestFiles::tree(m_dir), files);
    }

    void orphanedFile_data()
    {
        QTest::addColumn<QString>("rowPath");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("type");
        // 1: orphaned, 0: in use, -1: no answer.
        QTest::addColumn<int>("orphaned");
        QTest::newRow("named by a row") << "clip.mp4"
                                        << "clip.mp4"
                                        << "sentences" << 0;
        // A "_id12" tag points at row 12, which has a path, so the file counts as in use.
        QTest::newRow("tag of a row with a path") << "other.mp4"
                                                  << "clip_id12.mp4"
                                                  << "sentences" << 0;
        // With row 12's path empty, the same tag makes the file orphaned.
        QTest::newRow("tag of a row without a path") << ""
                                                     << "clip_id12.mp4"
                                                     << "sentences" << 1;
        QTest::newRow("tag of no row") << "other.mp4"
                                       << "clip_id13.mp4"
                                       << "sentences" << 1;
        QTest::newRow("tag not a number") << "other.mp4"
                                          << "clip_idxy.mp4"
                                          << "sentences" << 1;
        QTest::newRow("no tag") << "other.mp4"
                                << "clip.mp4"
                                << "sentences" << 1;
        // In the signs folder another table is consulted, so the name that sentenceVideo holds
        // does not keep the file.
        QTest::newRow("another folder's table") << "clip.mp4"
                                                << "clip.mp4"
                                                << "signs" << 1;
        // A folder type the reads do not know gives no answer.
        QTest::newRow("unknown type") << "clip.mp4"
                                      << "clip.mp4"
                                      << "logos" << -1;
    }

    void orphanedFile()
    {
        QFETCH(QString, rowPath);
        QFETCH(QString, file);
        QFETCH(QString, type);
        QFETCH(int, orphaned);
        TalvoQuery(QSqlDatabase::database(m_manager->connection_name(), false))
            .run(QStringLiteral("INSERT INTO sentenceVideo (id, path) VALUES (12, ?)"), {rowPath});
        const QString path = m_dir + QLatin1Char('/') + type + QLatin1Char('/') + file;
        TestFiles::write(path, "x");
        const std::optional<bool> answer = reads().orphanedFile(path, type);
        QCOMPARE(answer ? int(*answer) : -1, orphaned);
    }
};

TALVO_TEST(StoreEditsTest)

#include "tst_store_edits.moc"
