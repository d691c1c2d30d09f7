// A finished save's data put into the dictionary in memory and written to
// the sign's file.
#include "manager_test_app.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "model/sign_data.h"
#include "test_registry.h"

#include <QTest>

// Each test builds a fresh dictionary folder, opens it through the shared ProjectManager, changes
// a sign record, and then checks both the signs in memory and the JSON written back to disk.
class SignUpdaterTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> dictionary;
    // Taken from the test application in init and not owned here, so cleanup closes the project
    // rather than deleting the manager.
    ProjectManager *pm = nullptr;

    // Dereferences without a check, so it is only usable between a successful openProject and
    // cleanup.
    Project &project() const { return *pm->currentProject(); }

    // Sign 1 comes from the caller; sign 2 ("dog", sense 102) and both sign videos are always the
    // same, so a test can change sign 1 and use sign 2 as a neighbour.
    void open(const Json &signOne)
    {
        Json projectObject = DictionaryFolder::projectObject();
        // A second written language (langId 2) lets gloss texts be given in two languages, as
        // onlyTextsWithContentAreStored does with "chat".
        projectObject["writtenLanguages"].push_back(Json{{"langId", 2}, {"langName", "Français"}, {"order", 2}});
        dictionary->writeProject(projectObject);
        dictionary->writeSign(1, signOne);
        dictionary->writeSign(2, DictionaryFolder::signObject(2, 102, QStringLiteral("dog")));
        dictionary->writeFile(QStringLiteral("_signs/cat_id1.mp4"));
        dictionary->writeFile(QStringLiteral("_signs/dog_id2.mp4"));
        QVERIFY(pm->openProject(dictionary->projectFile()));
    }

    // Stores `data` and writes its file, as the end of a save does.
    SignPtr store(SignData data)
    {
        // saveSign returns a null pointer for a deletion; the file update then gets the record's
        // id instead of a sign, so the file of the deleted sign can still be found and removed.
        const SignPtr sign = project().saveSign(data);
        project().updateSignFile(sign, sign ? Json() : data.id());
        return sign;
    }

    // Matches on the numeric part of each sign's id and copies the sign into an editable SignData;
    // with no match it returns an empty SignData.
    SignData recordOf(qint64 id) const
    {
        for (const SignPtr &sign : project().signs) {
            if (Project::getSignID(sign->id) == id)
                return SignData::fromSign(*sign);
        }
        return SignData();
    }

private Q_SLOTS:
    void init()
    {
        pm = ManagerTestApp::instance()->pm;
        // Each test function gets its own folder under the sandbox, named after the function, so
        // files written by one test never show up in another.
        dictionary = std::make_unique<DictionaryFolder>(
            TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction()),
            QStringLiteral("dicts/demo"));
    }

    void cleanup()
    {
        // Runs after every test, even a failed one, so the next init starts with no project open
        // and the folder object is dropped only once the project is closed.
        pm->closeProject(false);
        dictionary.reset();
    }

    // Sentence 5 has a path relative to the dictionary: in memory it becomes absolute under dir(),
    // and both JSON forms write it back relative. Sentence 6, whose path is empty, stays empty.
    void aSentenceNamesItsVideoInItsFolderInEveryForm()
    {
        Json one = DictionaryFolder::signObject(1, 101, QStringLiteral("cat"));
        one["senses"][0]["sentences"] = Json::array(
            {Json{{"id", 5}, {"path", "/_sentences/sits_id5.mp4"}, {"hash", "h"}, {"sentenceTexts", Json::array()}},
             Json{{"id", 6}, {"path", ""}, {"hash", ""}, {"sentenceTexts", Json::array()}}});
        open(one);
        // The video is written only after the project is open, so the absolute path in memory does
        // not depend on the file existing at load time.
        dictionary->writeFile(QStringLiteral("_sentences/sits_id5.mp4"));
        const SignPtr sign = project().getSign(1);
        const Sentence &sentence = sign->senses.first().sentences.first();
        QCOMPARE(sentence.path, dictionary->dir() + QStringLiteral("/_sentences/sits_id5.mp4"));
        QCOMPARE(sentence.toFinalJsn()["path"], Json("/_sentences/sits_id5.mp4"));
        QCOMPARE(sentence.toJsn()["path"], Json("/_sentences/sits_id5.mp4"));
        QCOMPARE(sign->toFinalJsn()["senses"][0]["sentences"][0]["path"], Json("/_sentences/sits_id5.mp4"));
        QCOMPARE(sign->toJsn()["senses"][0]["sentences"][1]["path"], Json(""));
    }

    // Saving sign 1 unchanged replaces it instead of adding a sign: the count stays 2 and it moves
    // to the last place. The save also stamps the project's last save time into both the record
    // and the sign, and it keeps sense id 101.
    void theSavedSignMovesToTheEnd()
    {
        open(DictionaryFolder::signObject(1, 101));
        SignData data = recordOf(1);
        const SignPtr saved = project().saveSign(data);
        QCOMPARE(project().signs.size(), 2);
        QCOMPARE(project().signs.last(), saved);
        QCOMPARE(JsonStore::text(data.json(), "modifiedDateTime"), project().last_save_datetime);
        QCOMPARE(saved->modified_datetime, project().last_save_datetime);
        QVERIFY(!project().ignore_duplicate_sense_id_check);
        QCOMPARE(saved->senses.first().id, Json(101));
    }

    // Sign 5 is on disk only as a stub {id, new}; storing a full record under id 5 must rewrite
    // the file with every key, in exactly this order.
    void aStubBecomesAFullSignFile()
    {
        open(DictionaryFolder::signObject(1, 101));
        dictionary->writeSign(5, Json{{"id", 5}, {"new", true}});
        SignData data = recordOf(1);
        data.json()["id"] = 5;
        data.json()["senses"][0]["id"] = 105;
        store(data);
        QCOMPARE(keysOf(dictionary->readJson(QStringLiteral("_signs/5.json"))),
                 (QStringList{"id", "modifiedDateTime", "path", "hash", "componentCodes", "senses", "extraMediaFiles",
                              "extraTexts"}));
    }

    void keysOfOthersKeepTheirPlaces()
    {
        Json sign = DictionaryFolder::signObject(1, 101);
        Json withUnknown = Json{{"origin", "web"}};
        // Copying the sign after "origin" puts the unknown key first; the test relies on Json
        // keeping keys in insertion order.
        for (auto it = sign.begin(); it != sign.end(); ++it)
            withUnknown[it.key()] = it.value();
        Json &sense = withUnknown["senses"][0];
        Json reordered = Json::object();
        // Rebuilds the sense with meaningCategoryIds placed right after grammarCategoryId, a place
        // the save must keep.
        for (auto it = sense.begin(); it != sense.end(); ++it) {
            reordered[it.key()] = it.value();
            if (it.key() == "grammarCategoryId")
                reordered["meaningCategoryIds"] = Json::array({9});
        }
        sense = reordered;
        open(withUnknown);
        SignData data = recordOf(1);
        data.json()["senses"][0]["glossTexts"] = Json::array({Json{{"langId", 1}, {"text", "kitty"}}});
        store(data);
        const Json file = dictionary->readJson(QStringLiteral("_signs/1.json"));
        QCOMPARE(keysOf(file).first(), QStringLiteral("origin"));
        QCOMPARE(keysOf(file["senses"][0]),
                 (QStringList{"id", "dialectIds", "grammarCategoryId", "meaningCategoryIds", "glossTexts", "sentences"}));
        QVERIFY(file["senses"][0]["glossTexts"][0]["text"] == Json("kitty"));
    }

    // Texts are given as langId 2 and then langId 1. A text with no content is left out of the
    // file, and when both are empty the list is stored as [].
    void onlyTextsWithContentAreStored_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("stored");
        QTest::newRow("second only") << QString() << QStringLiteral("chat") << QStringLiteral("[{\"langId\":2,\"text\":\"chat\"}]");
        QTest::newRow("none") << QString() << QString() << QStringLiteral("[]");
    }

    void onlyTextsWithContentAreStored()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, stored);
        open(DictionaryFolder::signObject(1, 101));
        SignData data = recordOf(1);
        data.json()["senses"][0]["glossTexts"] = Json::array(
            {Json{{"langId", 2}, {"text", second.toStdString()}}, Json{{"langId", 1}, {"text", first.toStdString()}}});
        store(data);
        const Json file = dictionary->readJson(QStringLiteral("_signs/1.json"));
        // Comparing the dump compares exact text, so the key order inside each text object counts
        // as well.
        QCOMPARE(QString::fromStdString(file["senses"][0]["glossTexts"].dump()), stored);
    }

    void aDeletionRemovesTheFileAndItsLock()
    {
        open(DictionaryFolder::signObject(1, 101));
        // The lock is taken first so the test can check that the deletion removes the .lock file
        // along with the JSON.
        QVERIFY(pm->acquireSignLocks({QStringLiteral("1")}));
        SignData data = recordOf(1);
        data.json()["delete"] = true;
        QVERIFY(!store(data));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json")));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json.lock")));
        QCOMPARE(project().signs.size(), 1);
    }

    void aReplacedVideoIsQueuedUnlessAnotherSignUsesIt_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("sharerDeleted");
        QTest::newRow("own video") << false << false;
        QTest::newRow("shared video") << true << false;
        QTest::newRow("shared by a sign deleted since") << true << true;
    }

    // possible_removals lists old videos that may be deleted. When sign 1's video is replaced, it
    // is queued only if no remaining sign points at it. Expected: "own video" gives true, "shared
    // video" gives false, and once the sharer is deleted it gives true again.
    void aReplacedVideoIsQueuedUnlessAnotherSignUsesIt()
    {
        QFETCH(bool, shared);
        QFETCH(bool, sharerDeleted);
        open(DictionaryFolder::signObject(1, 101));
        const QString old = dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4");
        if (shared) {
            SignData two = recordOf(2);
            // Sign 2 is pointed at sign 1's video by its absolute path.
            two.json()["path"] = old.toStdString();
            store(two);
            QVERIFY(!pm->possible_removals().contains(old));
        }
        if (sharerDeleted) {
            SignData two = recordOf(2);
            two.json()["delete"] = true;
            QVERIFY(!store(two));
        }
        SignData unchanged = recordOf(1);
        // Storing sign 1 without changing its path must not queue its video in any case.
        store(unchanged);
        QVERIFY(!pm->possible_removals().contains(old));
        dictionary->writeFile(QStringLiteral("_signs/lion_id1.mp4"));
        SignData replaced = recordOf(1);
        replaced.json()["path"] = (dictionary->dir() + QStringLiteral("/_signs/lion_id1.mp4")).toStdString();
        store(replaced);
        QCOMPARE(pm->possible_removals().contains(old), !shared || sharerDeleted);
    }
};

TALVO_APP_TEST(SignUpdaterTest)
#include "tst_sign_updater.moc"
