/*
 * Checks MediaObject, the record of one media file: how it turns backslashes into forward slashes,
 * how it tracks whether its file was replaced, and how it converts to and from its eight-slot JSON
 * array and list forms. Objects are built only in memory. jsonRoundTrip passes through dumped
 * text, so the stored form is checked as it would be read back.
 */
#include "model/media_object.h"
#include "test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

class MediaObjectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtFromAWindowsPath()
    {
        // Built from a one-element list, every slot except the file name takes its default, and
        // the backslashes become forward slashes in both names.
        const MediaObject media = MediaObject::fromList({QStringLiteral("C:\\clips\\sign one.mp4")});
        QCOMPARE(media.filename(), QStringLiteral("C:/clips/sign one.mp4"));
        QCOMPARE(media.orig_filename(), QStringLiteral("C:/clips/sign one.mp4"));
        QVERIFY(media.mediatype().isNull());
        QVERIFY(!media.crop().isValid());
        QVERIFY(!media.transcode_crop());
        QCOMPARE(media.rotation(), 0);
        QCOMPARE(media.id(), QVariant(qint64(0)));
        QCOMPARE(media.getHash(), QString());
        QVERIFY(!media.isReplaced());
    }

    void originalFileNameDefaultsToTheFileName()
    {
        // An empty last argument makes the original name follow the file name; a different
        // original name makes the object count as replaced.
        const MediaObject media(QStringLiteral("a\\b.mp4"), QStringLiteral("sign"), QVariant(), std::nullopt, 0,
                                qint64(5), QString(), QString());
        QCOMPARE(media.orig_filename(), QStringLiteral("a/b.mp4"));
        const MediaObject other(QStringLiteral("a/new.mp4"), QStringLiteral("sign"), QVariant(), std::nullopt, 0,
                                qint64(5), QString(), QStringLiteral("x\\old.mp4"));
        QCOMPARE(other.orig_filename(), QStringLiteral("x/old.mp4"));
        QVERIFY(other.isReplaced());
    }

    void writingANewFileNameMakesItReplaced()
    {
        // isReplaced compares the current and original names, so setting the original to the new
        // path clears it again.
        MediaObject media(QStringLiteral("/d/_signs/hello_id5.mp4"), QStringLiteral("sign"), QVariant(),
                          std::nullopt, 0, qint64(5), QStringLiteral("0123456789abcdef0123456789abcdef"));
        QVERIFY(!media.isReplaced());
        media.setFilename(QStringLiteral("C:\\new\\clip.mov"));
        QCOMPARE(media.filename(), QStringLiteral("C:/new/clip.mov"));
        QVERIFY(media.isReplaced());
        media.setOrigFilename(QStringLiteral("C:\\new\\clip.mov"));
        QVERIFY(!media.isReplaced());
    }

    void hashStoresTheTextForm()
    {
        MediaObject media(QStringLiteral("a.mp4"));
        // The hash keeps the variant's text form, so an integer comes back as its decimal string.
        media.setHash(QVariant(12345));
        QCOMPARE(media.getHash(), QStringLiteral("12345"));
    }

    void jsonRoundTrip_data()
    {
        QTest::addColumn<MediaObject>("media");
        // The rows cover default slots, every slot filled, a text id and an object with no file.
        QTest::newRow("defaults") << MediaObject(QStringLiteral("/d/a.mp4"));
        QTest::newRow("full") << MediaObject(QStringLiteral("/d/new.mov"), QStringLiteral("sent"),
                                             QVariantList{1, 2.5, QStringLiteral("x")}, TranscodeCrop{640, 480, 8, 4},
                                             3, qint64(123456789012), QStringLiteral("ab12"),
                                             QStringLiteral("/d/_sentences/old_id1.mp4"));
        // Here the id is the text nn instead of a number.
        QTest::newRow("temporary id") << MediaObject(QStringLiteral("/d/p.png"), QStringLiteral("ex_picture"),
                                                     QVariant(), std::nullopt, 1, QStringLiteral("nn"));
        QTest::newRow("no file") << MediaObject();
    }
    void jsonRoundTrip()
    {
        QFETCH(MediaObject, media);
        const nlohmann::ordered_json stored = media.toJson();
        QVERIFY(stored.is_array());
        // Every row must give eight slots, whichever of them are filled.
        QCOMPARE(stored.size(), std::size_t(8));
        // Through text, as the journal stores it.
        const MediaObject back = MediaObject::fromJson(nlohmann::ordered_json::parse(stored.dump()));
        QVERIFY(back == media);
        QCOMPARE(back.toList().size(), 8);
        // The list form must round-trip just as the JSON form does.
        QVERIFY(MediaObject::fromList(media.toList()) == media);
    }

    void slotsAreStoredInOrder()
    {
        const MediaObject media(QStringLiteral("f.mp4"), QStringLiteral("sign"), QVariant(), TranscodeCrop{1, 2, 3, 4},
                                1, qint64(7), QStringLiteral("h"), QStringLiteral("o.mp4"));
        // The dump fixes the slot order: file name, media type, the variant, the transcode crop as
        // four numbers, the int, the id, the hash and the original name.
        QCOMPARE(QString::fromStdString(media.toJson().dump()),
                 QStringLiteral(R"(["f.mp4","sign",null,[1,2,3,4],1,7,"h","o.mp4"])"));
    }

    void shortArrayTakesDefaults()
    {
        // Slots missing from a short array take defaults, with the original name copied from the
        // file name.
        const MediaObject media = MediaObject::fromJson(nlohmann::ordered_json::parse(R"(["x\\y.gif", "ex_picture"])"));
        QCOMPARE(media.filename(), QStringLiteral("x/y.gif"));
        QCOMPARE(media.mediatype(), QStringLiteral("ex_picture"));
        QCOMPARE(media.orig_filename(), QStringLiteral("x/y.gif"));
        QCOMPARE(media.id(), QVariant(qint64(0)));
        QVERIFY(!media.transcode_crop());
    }

    void isGif_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gif");
        QTest::newRow("upper case") << "/d/A.GIF" << true;
        QTest::newRow("lower case") << "a.gif" << true;
        // The check wants the exact .gif suffix in any case, so gifx does not count.
        QTest::newRow("gifx") << "a.gifx" << false;
        QTest::newRow("png") << "a.png" << false;
    }
    void isGif()
    {
        QFETCH(QString, name);
        QFETCH(bool, gif);
        QCOMPARE(MediaObject(name).isGif(), gif);
    }
};

TALVO_TEST(MediaObjectTest)
#include "tst_media_object.moc"
