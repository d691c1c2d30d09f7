/*
 * Tests SignData, the JSON record of a sign. It covers which ids count as temporary, and how a
 * media record is built from an entry's media_object list or from its path alone. It also checks
 * the order of media paths gathered over the sign, its senses' sentences and its extra media, and
 * the key order of a record made from a sign that Project loads from a dictionary folder. Finally
 * it checks how Project::getSignID reads an id from texts, numbers and objects.
 */
#include "dictionary_folder.h"
#include "model/project.h"
#include "model/sign_data.h"
#include "test_registry.h"

#include <QTest>

class SignDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void temporaryIds_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("temporary");
        // Only an integer id is permanent; a text, null or missing id marks an entry that has no
        // id yet.
        QTest::newRow("integer") << QStringLiteral("{\"id\": 12}") << false;
        QTest::newRow("text") << QStringLiteral("{\"id\": \"nn\"}") << true;
        QTest::newRow("null") << QStringLiteral("{\"id\": null}") << true;
        QTest::newRow("absent") << QStringLiteral("{}") << true;
    }

    void temporaryIds()
    {
        QFETCH(QString, entry);
        QFETCH(bool, temporary);
        QCOMPARE(SignData::hasTemporaryId(*JsonStore::parse(entry.toUtf8())), temporary);
    }

    void theMediaRecordOfAnEntry()
    {
        // The list is read by position: the checks take the file name from slot 0, the crop from
        // slot 3, the rotation from slot 4 and the hash from slot 6. The mediatype passed in wins
        // over the "sent" in slot 1.
        const Json stored = Json{{"path", "/d/_signs/a_id1.mp4"},
                                 {"media_object", Json::array({"/x/new.mov", "sent", nullptr, Json::array({1, 2, 3, 4}), 90,
                                                               1, "abc", "/d/_signs/a_id1.mp4"})}};
        const MediaObject fromList = SignData::mediaObject(stored, QStringLiteral("sign"));
        QCOMPARE(fromList.filename(), QStringLiteral("/x/new.mov"));
        QCOMPARE(fromList.mediatype(), QStringLiteral("sign"));
        QCOMPARE(fromList.rotation(), 90);
        QCOMPARE(fromList.getHash(), QStringLiteral("abc"));
        QVERIFY(fromList.isReplaced());
        QVERIFY(fromList.transcode_crop() == (TranscodeCrop{1, 2, 3, 4}));

        // With no media_object the record is built from path alone and still counts as replaced;
        // an empty object gives an empty file name.
        const MediaObject made = SignData::mediaObject(Json{{"path", "/x/pic.png"}}, QStringLiteral("ex_picture"));
        QCOMPARE(made.filename(), QStringLiteral("/x/pic.png"));
        QCOMPARE(made.mediatype(), QStringLiteral("ex_picture"));
        QVERIFY(made.isReplaced());
        QCOMPARE(SignData::mediaObject(Json::object(), QStringLiteral("sent")).filename(), QString());
    }

    void mediaPathsInOrder()
    {
        const Json record = Json{
            {"id", 1},
            {"senses", Json::array({Json{{"id", 2},
                                         {"sentences", Json::array({Json{{"id", 3}, {"path", "/d/_sentences/s_id3.mp4"}},
                                                                    Json{{"id", "n"}, {"path", "/x/new.mp4"}}})}}})},
            {"path", "/d/_signs/a_id1.mp4"},
            {"media_object", Json::array({"/x/replaced.mp4", "sign", nullptr, nullptr, 0, 1, "", "/d/_signs/a_id1.mp4"})},
            {"extraMediaFiles", Json::array({Json{{"id", 4}, {"path", "/x/e.png"}}})}};
        // Expected order: the sign's stored path, then its replacement from media_object, then the
        // sentence paths of each sense, then the extra media files. A sentence with the temporary
        // id "n" still has its path listed.
        QCOMPARE(SignData(record).mediaPaths(),
                 (QStringList{"/d/_signs/a_id1.mp4", "/x/replaced.mp4", "/d/_sentences/s_id3.mp4", "/x/new.mp4", "/x/e.png"}));
        // A senses value that is not an array must not break the walk; with no path either, the
        // list is empty.
        QVERIFY(SignData(Json{{"id", 1}, {"senses", "broken"}}).mediaPaths().isEmpty());
    }

    void theRecordOfAStoredSign()
    {
        // Writes a one-sign dictionary into the sandbox and loads it through Project, so the
        // record comes from a real stored sign, not hand-made JSON.
        DictionaryFolder dictionary(TestRegistry::sandbox(), QStringLiteral("record/demo"));
        dictionary.writeProject(DictionaryFolder::projectObject());
        Json sign = DictionaryFolder::signObject(1, 101);
        sign["senses"][0]["grammarCategoryId"] = 3;
        dictionary.writeSign(1, sign);
        Project project(dictionary.projectFile());
        const SignData data = SignData::fromSign(*project.signs.first());
        // keysOf gives the keys in order, so this pins the order in which fromSign writes them,
        // not just their presence.
        QCOMPARE(keysOf(data.json()),
                 (QStringList{"id", "senses", "path", "media_object", "hash", "extraTexts", "componentCodes", "extraMediaFiles"}));
        QCOMPARE(keysOf(data.json()["senses"][0]),
                 (QStringList{"id", "grammarCategoryId", "dialectIds", "glossTexts", "sentences"}));
        QVERIFY(data.json()["senses"][0]["glossTexts"] == Json::array({Json{{"langId", 1}, {"text", "cat"}}}));
        // A sign read from disk has not been replaced by a new file.
        QVERIFY(!SignData::mediaObject(data.json(), QStringLiteral("sign")).isReplaced());
        QVERIFY(data.id() == Json(1));
        QVERIFY(!data.flag("delete"));
    }

    void signIds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("id");
        QTest::newRow("text of digits") << QStringLiteral("\"12\"") << qint64(12);
        QTest::newRow("integer") << QStringLiteral("7") << qint64(7);
        QTest::newRow("object") << QStringLiteral("{\"id\": 5}") << qint64(5);
        QTest::newRow("object without id") << QStringLiteral("{\"path\": \"x\"}") << qint64(-1);
        // Zero and the empty text both give no id, read here as -1 through value_or.
        QTest::newRow("zero") << QStringLiteral("0") << qint64(-1);
        QTest::newRow("empty text") << QStringLiteral("\"\"") << qint64(-1);
    }

    void signIds()
    {
        QFETCH(QString, value);
        QFETCH(qint64, id);
        QCOMPARE(Project::getSignID(*JsonStore::parse(value.toUtf8())).value_or(-1), id);
    }
};

TALVO_TEST(SignDataTest)
#include "tst_sign_data.moc"
