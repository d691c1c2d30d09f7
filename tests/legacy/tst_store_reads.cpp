/*
 * Builds one dictionary file of the 0.8.7 era, opens it once through TalvoDatabaseManager and
 * checks each read of its StoreReads against rows chosen to hit edge cases. initTestCase seeds and
 * opens the file before any slot runs, and every slot reads through reads(), which dereferences
 * the shared manager, so all slots rely on that setup having passed. StoreTexts flattens results
 * to strings, so whole lists can be compared along with their order. focalFlag, mediaRows and
 * idFromPath pair a _data table with a QFETCH body, and readsOfAnOlderEra opens a second,
 * 0.6.0-era file with its own manager.
 */
#include "legacy/talvo_database_manager.h"
#include "old_store_builder.h"
#include "store_texts.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QTest>

using namespace Legacy;
using StoreTexts::list;

namespace {

// One dictionary of the newest era holding the reads' edge cases.
void seed(OldStoreBuilder &store)
{
    // Languages carry an order column; the flag values are the text "true", the text "false" and
    // the integer 0, and langs() is expected to print id, name and order.
    const QStringList language{"id", "name", "focal", "order"};
    store.row("writtenLanguage", language, {1, "English", "true", 1})
        .row("writtenLanguage", language, {2, "French", "false", 2})
        .row("writtenLanguage", language, {3, "German", 0, 3});
    // By the rule focalFlag pins down, "TRUE" and integer 1 count as focal while "false" and 0 do
    // not, so South and East are the focal dialects here.
    const QStringList dialect{"id", "name", "abbrv", "focal"};
    store.row("dialect", dialect, {1, "North", "N", "false"})
        .row("dialect", dialect, {2, "South", "S", "TRUE"})
        .row("dialect", dialect, {3, "East", "E", 1})
        .row("dialect", dialect, {4, "West", "W", 0});
    // Only citation 1 has a hash; the null hashes of 2 and 3 leave getOriginalHash nothing to
    // return for them.
    store.row("citation", {"id", "path", "hash"}, {1, "a_id1.mp4", "hash-a"})
        .row("citation", {"id", "path", "hash"}, {2, "b_id2.mp4", QVariant()})
        .row("citation", {"id", "path", "hash"}, {3, "c_id3.mp4", QVariant()});
    // Sign 1: sense 20 (no texts) comes before sense 10.
    for (int gloss : {10, 20, 30, 31, 32})
        store.row("glossID", {"id"}, {gloss});
    // Sense 20 is linked to sign 1 before sense 10, which fixes the order getGlosses(1) must keep;
    // sense 31 is linked to sign 99, which has no citation row.
    store.row("gloss_citation", {"gloss_id", "citation_id"}, {20, 1})
        .row("gloss_citation", {"gloss_id", "citation_id"}, {10, 1})
        .row("gloss_citation", {"gloss_id", "citation_id"}, {30, 2})
        .row("gloss_citation", {"gloss_id", "citation_id"}, {32, 2})
        .row("gloss_citation", {"gloss_id", "citation_id"}, {31, 99});
    // Sense 10 gets French before English, yet every expected string lists texts by language id.
    const QStringList text{"gloss_id", "lang_id", "text"};
    // A text without a language counts for none.
    store.row("glossText", text, {10, QVariant(), "stray"});
    // Texts "###" and "###old" lead with the marker that findOldUnglossedSigns expects to pick up,
    // while "a###" does not lead with it and is not picked up.
    store.row("glossText", text, {10, 2, "chat"})
        .row("glossText", text, {10, 1, "cat"})
        .row("glossText", text, {20, 1, ""})
        .row("glossText", text, {30, 1, "###"})
        .row("glossText", text, {31, 1, "###old"})
        .row("glossText", text, {32, 1, "a###"});
    // Sense 10 of sign 1: sentence 5 with video and texts, sentence 6 bare.
    store.row("sentenceVideo", {"id", "path", "hash"}, {7, "s_id7.mp4", "hash-s"})
        .row("sentenceTextID", {"id"}, {9})
        .row("sentenceText", {"id", "lang_id", "text"}, {9, 2, "salut"})
        .row("sentenceText", {"id", "lang_id", "text"}, {9, 1, "hello"})
        .row("sentence", {"id", "video_id", "text_id"}, {6, QVariant(), QVariant()})
        .row("sentence", {"id", "video_id", "text_id"}, {5, 7, 9})
        .row("sentence_citation", {"citation_id", "gloss_id", "sentence_id"}, {1, 10, 6})
        .row("sentence_citation", {"citation_id", "gloss_id", "sentence_id"}, {1, 10, 5});
    // Dialect 3 is inserted before dialect 1, and dialect 1 twice; getGlossDialects is expected to
    // return each dialect once, ordered by id.
    const QStringList link{"citation_id", "gloss_id", "dialect_id"};
    store.row("gloss_dialect", link, {1, 10, 3})
        .row("gloss_dialect", link, {1, 10, 1})
        .row("gloss_dialect", link, {1, 10, 1});
    // Only sense 10 gets a category (Verb); sense 20 has none, so getGramCats(1, 20) must come
    // back empty.
    store.row("type", {"id", "name"}, {1, "Noun"})
        .row("type", {"id", "name"}, {2, "Verb"})
        .row("gloss_type", {"citation_id", "gloss_id", "type_id"}, {1, 10, 2});
    // Codes are stored as text, so "14c" sorts before "1f5" and "500" in getComponents.
    const QStringList component{"id", "code"};
    store.row("component", component, {1, "500"})
        .row("component", component, {2, "14c"})
        .row("component", component, {3, "1f5"});
    // Sign 1 links component 2 twice; getComponents keeps the duplicate, while
    // signCountByComponent("14c") still counts one sign.
    for (int code : {1, 2, 3, 2})
        store.row("component_citation", {"component_id", "citation_id"}, {code, 1});
    // A second sign holding "500" lets signsByComponent and signCountByComponent return more than
    // one sign.
    store.row("component_citation", {"component_id", "citation_id"}, {1, 2});
    // Video 4 is linked to two senses of sign 1, so it is listed twice per sign and counted twice;
    // picture 8 is linked only through sense 20.
    store.row("exVideo", {"id", "path", "hash"}, {4, "v_id4.mp4", "hash-v"})
        .row("exVideo_gloss", {"exVideo_id", "citation_id", "gloss_id"}, {4, 1, 10})
        .row("exVideo_gloss", {"exVideo_id", "citation_id", "gloss_id"}, {4, 1, 20})
        .row("exPicture", {"id", "path", "hash"}, {8, "p_id8.png", "hash-p"})
        .row("exPicture_gloss", {"exPicture_id", "citation_id", "gloss_id"}, {8, 1, 20});
    // The text record belongs to sign 1 only, and the project row supplies both messages that
    // wholeDictionary reads back.
    store.row("exTextID", {"id", "sign_id"}, {1, 1})
        .row("exText", {"id", "lang_id", "text"}, {1, 2, "note"})
        .row("project", {"pass_message", "author_message"}, {"digest", "<p>About</p>"});
}

} // namespace

// Test class whose slots all read the same file; the order of slots does not matter since none of
// them writes.
class StoreReadsTest : public QObject
{
    Q_OBJECT

private:
    // Path of the seeded file in the test sandbox, kept so readsOfAnOlderEra can place its own
    // file beside it.
    QString m_store;
    // Created in initTestCase and destroyed in cleanupTestCase; every slot between them shares it.
    std::unique_ptr<TalvoDatabaseManager> m_manager;

    // Dereferences m_manager unchecked, so it is only valid after initTestCase has created and
    // opened the manager.
    const StoreReads &reads() const { return m_manager->reads(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Each test program gets its own subfolder of the sandbox, so files of other tests do not
        // mix with this one.
        const QString dir = TestRegistry::sandbox() + QStringLiteral("/reads");
        QVERIFY(QDir().mkpath(dir));
        m_store = dir + QStringLiteral("/d.sqlite");
        OldStoreBuilder store(m_store, QStringLiteral("0.8.7"));
        seed(store);
        // Fails with the builder's own message when any seeded row was refused, before the manager
        // is ever opened.
        QVERIFY2(store.ok(), qPrintable(store.error()));
        // The builder is closed before the manager opens the same file, so the two never hold it
        // at once.
        store.close();
        m_manager = std::make_unique<TalvoDatabaseManager>();
        QVERIFY(m_manager->openDb(m_store));
    }

    // Releases the manager at the end of the run rather than at program exit.
    void cleanupTestCase() { m_manager.reset(); }

    // Only the texts "TRUE" and "true", the integer 1 and the boolean true count as focal; the
    // text "1", "yes", 2, an empty text and a null value all do not.
    void focalFlag_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<bool>("focal");
        QTest::newRow("TRUE") << QVariant("TRUE") << true;
        QTest::newRow("true") << QVariant("true") << true;
        QTest::newRow("1") << QVariant(qint64(1)) << true;
        QTest::newRow("true boolean") << QVariant(true) << true;
        QTest::newRow("false") << QVariant("false") << false;
        QTest::newRow("0") << QVariant(qint64(0)) << false;
        QTest::newRow("yes") << QVariant("yes") << false;
        QTest::newRow("text 1") << QVariant("1") << false;
        QTest::newRow("2") << QVariant(qint64(2)) << false;
        QTest::newRow("empty") << QVariant("") << false;
        QTest::newRow("none") << QVariant() << false;
    }

    void focalFlag()
    {
        QFETCH(QVariant, flag);
        QFETCH(bool, focal);
        // Builds a Dialect directly, without any store, so only the flag rule of isFocal is
        // tested.
        QCOMPARE(Legacy::Dialect(1, "d", "d", flag).isFocal(), focal);
    }

    void wholeDictionary()
    {
        QCOMPARE(reads().getAuthorsMessage(), std::optional<QString>("<p>About</p>"));
        QCOMPARE(reads().getPassMessage(), QVariant(QStringLiteral("digest")));
        // Languages come back ordered by id, each printed with its order value.
        QCOMPARE(list(reads().langs()), (QStringList{"1 English 1", "2 French 2", "3 German 3"}));
        // Focal dialects first by the flag rule, in table order.
        QCOMPARE(list(reads().allDialects()), (QStringList{"2 South", "3 East", "1 North", "4 West"}));
        // The first focal dialect in table order is South, ahead of East.
        QCOMPARE(StoreTexts::of(*reads().getFocalDialect()), QStringLiteral("2 South"));
        QCOMPARE(list(reads().types()), (QStringList{"1 Noun", "2 Verb"}));
        QCOMPARE(list(reads().getAllGramCats()), (QStringList{"1 Noun", "2 Verb"}));
        // Sign ids are the citation ids 1, 2 and 3.
        QCOMPARE(reads().signIds(), (QList<qint64>{1, 2, 3}));
        // glosses() lists every language for each sense with an empty text where none exists; the
        // "stray" text of sense 10, which has no language, shows up nowhere.
        QCOMPARE(list(reads().glosses()), (QStringList{"10:1=cat,2=chat,3=", "20:1=,2=,3=", "30:1=###,2=,3=",
                                                       "31:1=###old,2=,3=", "32:1=a###,2=,3="}));
        // Counts the five glossID rows, including sense 31 whose sign does not exist.
        QCOMPARE(reads().getGlossCount(), qint64(5));
    }

    void sensesInLinkOrder()
    {
        // Senses follow the link order (20 before 10); unlike glosses(), only existing texts
        // appear, and sense 20's empty English text prints as nothing.
        QCOMPARE(list(reads().getGlosses(1)), (QStringList{"20:", "10:1=cat,2=chat"}));
        // Neither 0 nor 42 is a sign with links, so both give an empty list.
        QVERIFY(reads().getGlosses(0).isEmpty());
        QVERIFY(reads().getGlosses(42).isEmpty());
    }

    void sentences()
    {
        // Sentences come in id order though their links were inserted 6 first; sentence 6 has
        // neither video nor text set, so it prints "none none" and empty texts for all three
        // languages.
        QCOMPARE(list(reads().getSentences(1, 10)),
                 (QStringList{"5 video 7 s_id7.mp4 1=hello,2=salut,3= set 9", "6 video none none 1=,2=,3="}));
        // Sense 20 has no sentence links at all.
        QVERIFY(reads().getSentences(1, 20).isEmpty());
    }

    void dialectsOfSenses()
    {
        // Sense 10's dialect rows 3, 1, 1 come back as North then East, once each.
        QCOMPARE(list(reads().getGlossDialects(1, 10)), (QStringList{"1 North", "3 East"}));
        // Sense 20 has no dialect row and is expected to fall back to the focal dialect, South.
        QCOMPARE(list(reads().getGlossDialects(1, 20)), QStringList{"2 South"});
        // For a sign, the focal dialect leads, followed by the dialects of its senses; sign 3,
        // with no senses, yields only South.
        QCOMPARE(list(reads().getSignDialects(1)), (QStringList{"2 South", "1 North", "3 East"}));
        QCOMPARE(list(reads().getSignDialects(3)), QStringList{"2 South"});
    }

    void categoriesComponentsAndTexts()
    {
        QCOMPARE(list(reads().getGramCats(1, 10)), QStringList{"2 Verb"});
        QVERIFY(reads().getGramCats(1, 20).isEmpty());
        // Sorted as text with the duplicate "14c" kept, as seeded for sign 1.
        QCOMPARE(reads().getComponents(1), (QStringList{"14c", "14c", "1f5", "500"}));
        QVERIFY(reads().getComponents(0).isEmpty());
        QCOMPARE(StoreTexts::of(reads().getExTexts(1)), QStringLiteral("2=note"));
        QVERIFY(reads().getExTexts(0).isEmpty());
        // Sign 2 has no text record, and 0 matches none.
        QVERIFY(reads().getExTexts(2).isEmpty());
    }

    void extraMedia()
    {
        // Without a sense, each link of the video to sign 1 gives one entry, so video 4 appears
        // twice.
        QCOMPARE(list(reads().getExVideos(1)), (QStringList{"v_id4.mp4 4", "v_id4.mp4 4"}));
        QCOMPARE(list(reads().getExVideos(1, 10)), QStringList{"v_id4.mp4 4"});
        QCOMPARE(list(reads().getExPictures(1)), QStringList{"p_id8.png 8"});
        // Picture 8 is linked only through sense 20, so asking for sense 10 finds nothing.
        QVERIFY(reads().getExPictures(1, 10).isEmpty());
        QCOMPARE(reads().getExVideo(4), std::optional<QString>("v_id4.mp4"));
        QCOMPARE(reads().getExPicture(8), std::optional<QString>("p_id8.png"));
        // 4 is a video id, not a picture id, so the picture lookup fails.
        QVERIFY(!reads().getExPicture(4));
    }

    // getOriginalHash is expected to pick the table by the folder in the path and the row by the
    // file name: "signs" and "citations" both reach citation rows, both picture folder names reach
    // exPicture, and an unknown folder or file gives a null value.
    void mediaRows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("hash");
        QTest::newRow("signs") << "/x/signs/a_id1.mp4" << QVariant("hash-a");
        QTest::newRow("citations") << "/x/citations/a_id1.mp4" << QVariant("hash-a");
        QTest::newRow("sentences") << "/x/sentences/s_id7.mp4" << QVariant("hash-s");
        QTest::newRow("explanatory videos") << "/x/explanatory_videos/v_id4.mp4" << QVariant("hash-v");
        QTest::newRow("explanatory pictures") << "/x/explanatory_pictures/p_id8.png" << QVariant("hash-p");
        QTest::newRow("extra pictures") << "/x/_extra_pictures/p_id8.png" << QVariant("hash-p");
        QTest::newRow("other folder") << "/x/other/a_id1.mp4" << QVariant();
        QTest::newRow("no such file") << "/x/signs/zzz.mp4" << QVariant();
    }

    void mediaRows()
    {
        QFETCH(QString, path);
        QFETCH(QVariant, hash);
        QCOMPARE(reads().getOriginalHash(path), hash);
    }

    void sentenceVideos()
    {
        // Sentence 5's video is 7; sentence 6 has a null video and so no path.
        QCOMPARE(reads().sentenceVideoPath(5), std::optional<QString>("s_id7.mp4"));
        QVERIFY(!reads().sentenceVideoPath(6));
        // Looks the id up by the file name of a path under a sentences folder; an empty path or an
        // unknown name gives no id.
        QCOMPARE(reads().sentenceVideoId(QStringLiteral("/d/sentences/s_id7.mp4")), std::optional<qint64>(7));
        QVERIFY(!reads().sentenceVideoId(QString()));
        QVERIFY(!reads().sentenceVideoId(QStringLiteral("/d/sentences/none.mp4")));
    }

    void searches()
    {
        // An unknown code gives 0 rather than an empty optional.
        QCOMPARE(reads().getComponentId(QStringLiteral("14c")), qint64(2));
        QCOMPARE(reads().getComponentId(QStringLiteral("fff")), qint64(0));
        // Each entry prints path and id; "500" is linked to signs 1 and 2.
        QCOMPARE(list(reads().signsByComponent(QStringLiteral("500"))), (QStringList{"a_id1.mp4 1", "b_id2.mp4 2"}));
        QVERIFY(reads().signsByComponent(QStringLiteral("fff")).isEmpty());
        // The list {1} finds sign 1, while {4} and an empty list find nothing.
        QCOMPARE(reads().signsByGloss(10, {1}), QList<qint64>{1});
        QCOMPARE(reads().signsByGloss(10, {4}), QList<qint64>());
        QCOMPARE(reads().signsByGloss(10, {}), QList<qint64>());
        // A placeholder linked only to a sign that does not exist finds none.
        QCOMPARE(list(reads().findOldUnglossedSigns()), (QStringList{"30: 2", "31: "}));
    }

    void counts()
    {
        // Sign 1 has two linked senses, 20 and 10; sign 3 has none.
        QCOMPARE(reads().countSenses(1), qint64(2));
        QCOMPARE(reads().countSenses(3), qint64(0));
        // Video 4 has two link rows, so the count is 2 even though both are for one sign.
        QCOMPARE(reads().countExVideos(4), qint64(2));
        QCOMPARE(reads().countExVideos(0), qint64(0));
        QCOMPARE(reads().countExPictures(8), qint64(1));
        // Sign 1's two links to component "14c" count as one sign.
        QCOMPARE(reads().signCountByComponent(QStringLiteral("14c")), qint64(1));
        QCOMPARE(reads().signCountByComponent(QStringLiteral("500")), qint64(2));
        QCOMPARE(reads().signCountByComponent(QStringLiteral("fff")), qint64(0));
    }

    // The id is whatever follows the last "_id" up to the next point, digits or not; for
    // "x_id5.b.mp4" that is "5", and when nothing follows the tag or there is no tag the result is
    // empty.
    void idFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<QString>>("id");
        QTest::newRow("tagged") << "/d/signs/clip_id12.mp4" << std::optional<QString>("12");
        QTest::newRow("last tag") << "/d/signs/a_id3_id12.mp4" << std::optional<QString>("12");
        QTest::newRow("up to the first point") << "x_id5.b.mp4" << std::optional<QString>("5");
        QTest::newRow("not a number") << "x_idab.mp4" << std::optional<QString>("ab");
        QTest::newRow("nothing after the tag") << "x_id.mp4" << std::optional<QString>();
        QTest::newRow("no tag") << "clip.mp4" << std::optional<QString>();
    }

    void idFromPath()
    {
        QFETCH(QString, path);
        QFETCH(std::optional<QString>, id);
        QCOMPARE(StoreReads::getIdFromPath(path), id);
    }

    // A 0.6.0-era file holding only one language checks the results expected when the newer tables
    // and columns have no data.
    void readsOfAnOlderEra()
    {
        const QString older = QFileInfo(m_store).path() + QStringLiteral("/older.sqlite");
        {
            // The builder lives only in this block, so it is gone before the manager opens the
            // file.
            OldStoreBuilder store(older, QStringLiteral("0.6.0"));
            store.row("writtenLanguage", {"id", "name", "focal"}, {1, "English", "true"});
            QVERIFY(store.ok());
        }
        // A separate manager, so the shared one on the 0.8.7 file is left as it was.
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(older));
        // Without an order column the order prints as "none".
        QCOMPARE(list(manager.reads().langs()), QStringList{"1 English none"});
        QVERIFY(!manager.reads().getFocalDialect());
        QVERIFY(manager.reads().getGlossDialects(1, 1).isEmpty());
        QCOMPARE(manager.reads().getPassMessage(), QVariant());
        QVERIFY(!manager.reads().getAuthorsMessage());
        // With no links in the file, the search by sense finds nothing.
        QVERIFY(manager.reads().signsByGloss(1, {1}).isEmpty());
    }
};

TALVO_TEST(StoreReadsTest)

#include "tst_store_reads.moc"
