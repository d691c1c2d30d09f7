/*
 * Tests the sign model of the legacy ProjectUpdater against one 0.8.7 store built in initTestCase.
 * The store holds three written languages, a dialect, two citations (the second stored under ../),
 * two glosses of sign 1, sentences, extra media, components and one extra text. init opens a fresh
 * updater on the store for each test, and model() reaches its sign_model. The tests check each
 * media type's folder, what load fills in for sign 1, how an empty or unknown sign clears it,
 * stored names with a folder part, the need for a current file, and language order.
 */
#include "legacy/project_updater.h"
#include "legacy/sign_model_updater.h"
#include "legacy/talvo_database_manager.h"
#include "old_store_builder.h"
#include "store_texts.h"
#include "test_registry.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace Legacy;
using StoreTexts::list;

namespace {

// One line per record, file name, media type and id, so whole lists compare as text.
QStringList files(const QList<MediaObject> &media)
{
    QStringList texts;
    for (const MediaObject &record : media)
        texts.append(QStringLiteral("%1 %2 %3").arg(record.filename(), record.mediatype(), record.id().toString()));
    return texts;
}

// One line per sentence: id, video id, the video's file name or else the stored name, then its
// texts.
QStringList sentences(const QList<SignModelUpdater::Sentence> &all)
{
    QStringList texts;
    for (const SignModelUpdater::Sentence &sentence : all) {
        texts.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(sentence.id)
                         .arg(StoreTexts::of(sentence.videoId),
                              sentence.video ? sentence.video->filename() : StoreTexts::of(sentence.videoName),
                              StoreTexts::of(sentence.texts)));
    }
    return texts;
}

} // namespace

class SignModelTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    QString m_store;
    std::unique_ptr<ProjectUpdater> m_driver;

    // Valid only between init and cleanup, while m_driver exists.
    SignModelUpdater &model() { return *m_driver->sign_model; }

private Q_SLOTS:
    void initTestCase()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/model");
        QVERIFY(QDir().mkpath(m_dir));
        m_store = m_dir + QStringLiteral("/x.sqlite");
        OldStoreBuilder b(m_store, QStringLiteral("0.8.7"));
        // Order is 4 - id, so ids 1, 2, 3 get orders 3, 2, 1, and languagesInTheirOrder expects 3,
        // 2, 1.
        for (int id : {1, 2, 3})
            b.row("writtenLanguage", {"id", "name", "order"}, {id, QStringLiteral("L%1").arg(id), 4 - id});
        b.row("dialect", {"id", "name", "abbrv", "focal"}, {1, "North", "N", 1});
        // Citation 2's path has a folder part; unsafeNameGivesNoMedia loads it.
        b.row("citation", {"id", "path"}, {1, "one_id1.mp4"}).row("citation", {"id", "path"}, {2, "../up.mp4"});
        // Sign 1 has glosses 11 and 10; only 10 gets a text, so loadsASign expects 11: and
        // 10:1=cat.
        b.row("gloss_citation", {"gloss_id", "citation_id"}, {11, 1})
            .row("gloss_citation", {"gloss_id", "citation_id"}, {10, 1});
        b.row("glossText", {"gloss_id", "lang_id", "text"}, {10, 1, "cat"});
        b.row("type", {"name"}, {"Noun"}).row("gloss_type", {"citation_id", "gloss_id", "type_id"}, {1, 10, 1});
        // Sentence 5 has video 7, and sentence 6 has none; both belong to gloss 10 of citation 1.
        b.row("sentenceVideo", {"id", "path"}, {7, "s_id7.mp4"})
            .row("sentence", {"id", "video_id", "text_id"}, {5, 7, QVariant()})
            .row("sentence", {"id", "video_id", "text_id"}, {6, QVariant(), QVariant()})
            .row("sentence_citation", {"citation_id", "gloss_id", "sentence_id"}, {1, 10, 6})
            .row("sentence_citation", {"citation_id", "gloss_id", "sentence_id"}, {1, 10, 5});
        // Video 4 is linked to both glosses, so it appears twice in extra_videos.
        b.row("exVideo", {"id", "path"}, {4, "v_id4.mp4"})
            .row("exVideo_gloss", {"exVideo_id", "citation_id", "gloss_id"}, {4, 1, 10})
            .row("exVideo_gloss", {"exVideo_id", "citation_id", "gloss_id"}, {4, 1, 11})
            .row("exPicture", {"id", "path"}, {8, "p_id8.png"})
            .row("exPicture_gloss", {"exPicture_id", "citation_id", "gloss_id"}, {8, 1, 11});
        // Stored as 500 then 14c; loadsASign expects 14c before 500.
        b.row("component", {"id", "code"}, {1, "500"}).row("component", {"id", "code"}, {2, "14c"});
        b.row("component_citation", {"component_id", "citation_id"}, {1, 1})
            .row("component_citation", {"component_id", "citation_id"}, {2, 1});
        b.row("exTextID", {"id", "sign_id"}, {1, 1}).row("exText", {"id", "lang_id", "text"}, {1, 2, "note"});
        QVERIFY2(b.ok(), qPrintable(b.error()));
    }

    void init()
    {
        m_driver = std::make_unique<ProjectUpdater>();
        QVERIFY(m_driver->openStore(m_store));
    }

    void cleanup() { m_driver.reset(); }

    void mediaFolders_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("folder");
        QTest::newRow("sign") << "sign"
                              << "signs";
        QTest::newRow("gloss") << "gloss"
                               << "signs";
        QTest::newRow("sentence") << "sent"
                                  << "sentences";
        QTest::newRow("extra video") << "ex_video"
                                     << "extra_videos";
        QTest::newRow("extra picture") << "ex_picture"
                                       << "extra_pictures";
        // A type not listed above falls back to the signs folder.
        QTest::newRow("other") << "logo"
                               << "signs";
    }

    void mediaFolders()
    {
        QFETCH(QString, type);
        QFETCH(QString, folder);
        QCOMPARE(model().data_dir(), std::optional<QString>(m_dir));
        QCOMPARE(model().get_root(type), m_dir + QLatin1Char('/') + folder);
    }

    void loadsASign()
    {
        QSignalSpy reset(&model(), &SignModelUpdater::modelReset);
        model().load(1);
        QCOMPARE(reset.size(), 0); // posted: it arrives after the caller's work
        QCOMPARE(model().sign_id, std::optional<qint64>(1));
        QCOMPARE(model().gloss_id, std::optional<qint64>(11));
        QCOMPARE(files(model().sign_video), QStringList{m_dir + "/signs/one_id1.mp4 sign 0"});
        QCOMPARE(list(model().gloss_list), (QStringList{"11:", "10:1=cat"}));
        QCOMPARE(files(model().extra_videos), (QStringList{m_dir + "/extra_videos/v_id4.mp4 ex_video 4",
                                                           m_dir + "/extra_videos/v_id4.mp4 ex_video 4"}));
        QCOMPARE(files(model().extra_pictures), QStringList{m_dir + "/extra_pictures/p_id8.png ex_picture 8"});
        QCOMPARE(model().component_list, (QStringList{"14c", "500"}));
        // Stored texts first, then the other languages in their order.
        QCOMPARE(StoreTexts::of(model().extra_text_dict), QStringLiteral("2=note,3=,1="));
        QCOMPARE(model().sentence_dict.size(), 2);
        // Gloss 10 holds sentences 5 and 6; 5 comes first, though 6 was stored first. Gloss 11 has
        // an empty list.
        QCOMPARE(sentences(model().sentence_dict.value(10).value()),
                 (QStringList{"5 7 " + m_dir + "/sentences/s_id7.mp4 1=,2=,3=", "6 none none 1=,2=,3="}));
        QVERIFY(model().sentence_dict.value(11)->isEmpty());
        QCOMPARE(list(model().dialect_dict.value(11).value()), QStringList{"1 North"});
        QCOMPARE(list(model().gram_cat_dict.value(10).value()), QStringList{"1 Noun"});
        QVERIFY(model().gram_cat_dict.value(11)->isEmpty());
        // Spins the event loop until the posted reset arrives.
        QTRY_COMPARE(reset.size(), 1);
    }

    void keepsTheSenseAsked()
    {
        model().load(1, 10, false);
        QCOMPARE(model().gloss_id, std::optional<qint64>(10));
    }

    void emptyOrUnknownSignClears_data()
    {
        QTest::addColumn<std::optional<qint64>>("sign");
        QTest::newRow("none") << std::optional<qint64>();
        QTest::newRow("0") << std::optional<qint64>(0);
        QTest::newRow("no such sign") << std::optional<qint64>(42);
    }

    void emptyOrUnknownSignClears()
    {
        QFETCH(std::optional<qint64>, sign);
        // Sign 1 is loaded first so that there is something to clear.
        model().load(1, std::nullopt, false);
        QSignalSpy reset(&model(), &SignModelUpdater::modelReset);
        model().load(sign);
        // Unlike loadsASign, the reset has already arrived when load returns.
        QCOMPARE(reset.size(), 1);
        QVERIFY(!model().sign_id);
        QVERIFY(!model().gloss_id);
        QVERIFY(model().sign_video.isEmpty());
        QVERIFY(model().gloss_list.isEmpty());
        QVERIFY(model().sentence_dict.isEmpty());
        QVERIFY(model().dialect_dict.isEmpty());
        QVERIFY(model().gram_cat_dict.isEmpty());
        QVERIFY(model().extra_videos.isEmpty());
        QVERIFY(model().extra_pictures.isEmpty());
        QVERIFY(model().component_list.isEmpty());
        QVERIFY(model().extra_text_dict.isEmpty());
    }

    // A stored name with a folder part gives no media record.
    void unsafeNameGivesNoMedia()
    {
        model().load(2, std::nullopt, false);
        QCOMPARE(model().sign_id, std::optional<qint64>(2));
        QVERIFY(model().sign_video.isEmpty());
    }

    void withoutAFileNothingChanges()
    {
        model().load(1, std::nullopt, false);
        // With no current file name, data_dir is empty, and load then changes nothing: sign 1
        // stays and no reset is sent.
        m_driver->current_project_filename.clear();
        QVERIFY(!model().data_dir());
        QSignalSpy reset(&model(), &SignModelUpdater::modelReset);
        model().load(std::nullopt);
        QCOMPARE(model().sign_id, std::optional<qint64>(1));
        QCOMPARE(reset.size(), 0);
    }

    void languagesInTheirOrder()
    {
        QCOMPARE(list(m_driver->getLangs()), (QStringList{"3 L3 1", "2 L2 2", "1 L1 3"}));
        QCOMPARE(m_driver->getLangIds(), (QList<qint64>{3, 2, 1}));
    }

    void languageOrders_data()
    {
        QTest::addColumn<QVariantList>("orders");
        QTest::addColumn<QList<qint64>>("ids");
        // Orders go to ids 1, 2, 3. Numbers sort ascending: 2, 3, 1 puts id 3, then 1, then 2, and
        // in 1, 1, 0 the tied ids 1 and 2 keep their place after 3. Texts sort descending, c, b, a
        // giving 2, 1, 3, and a mix of numbers and text keeps the stored order.
        QTest::newRow("whole numbers ascending") << QVariantList{2, 3, 1} << QList<qint64>{3, 1, 2};
        QTest::newRow("equal numbers keep their place") << QVariantList{1, 1, 0} << QList<qint64>{3, 1, 2};
        QTest::newRow("texts descending") << QVariantList{"b", "c", "a"} << QList<qint64>{2, 1, 3};
        QTest::newRow("numbers and texts as stored") << QVariantList{2, "x", 1} << QList<qint64>{1, 2, 3};
    }

    void languageOrders()
    {
        QFETCH(QVariantList, orders);
        QFETCH(QList<qint64>, ids);
        const QString store = m_dir + QStringLiteral("/orders.sqlite");
        {
            OldStoreBuilder b(store, QStringLiteral("0.8.7"));
            for (int id = 1; id <= 3; ++id)
                b.row("writtenLanguage", {"id", "name", "order"}, {id, "L", orders.at(id - 1)});
            QVERIFY2(b.ok(), qPrintable(b.error()));
        }
        ProjectUpdater driver;
        QVERIFY(driver.openStore(store));
        QCOMPARE(driver.getLangIds(), ids);
    }
};

TALVO_TEST(SignModelTest)

#include "tst_sign_model.moc"
