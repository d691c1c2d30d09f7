// The dictionary file's sign count while two users, each a dictionary driver
// in a process of its own, add and delete signs: every save changes the
// count the file holds by what it added or removed, other users' saves
// included, and a save that found the project lock busy adds its change at
// its next stamp. A third user is making a new sign meanwhile: its stub file
// lies in the sign folder but is no sign yet, so the count is never the
// number of files there.
#include "dictionary_folder.h"
#include "driver_process.h"
#include "lock_fixtures.h"
#include "media_maker.h"
#include "core/json_store.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QTest>
#include <memory>

class SharedSignCountTest : public QObject
{
    Q_OBJECT

    QString root;
    std::unique_ptr<DictionaryFolder> dictionary;
    std::unique_ptr<DriverProcess> ana, bo;
    int records = 0;

    std::unique_ptr<DriverProcess> openDriver(const QString &user) const
    {
        auto driver = std::make_unique<DriverProcess>(root + QLatin1Char('/') + user);
        if (!driver->start())
            return nullptr;
        if (!driver->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")))
            return nullptr;
        return driver;
    }

    qint64 signCount() const
    {
        return JsonStore::integer(dictionary->readJson(QStringLiteral("demo.json")), "signCount", -1);
    }

    int signFiles() const
    {
        return int(QDir(dictionary->dir() + QStringLiteral("/_signs")).entryList({QStringLiteral("*.json")}, QDir::Files).size());
    }

    // The record of sign `id` with one gloss, keeping the dictionary's video.
    QString record(qint64 id, const QString &gloss)
    {
        const std::string video = (dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4")).toStdString();
        Json record = Json::object();
        record["id"] = id;
        record["senses"] = Json::array({Json{{"id", id == 1 ? Json(101) : Json("n")},
                                             {"dialectIds", Json::array({1})},
                                             {"glossTexts", Json::array({Json{{"langId", 1}, {"text", gloss.toStdString()}}})},
                                             {"sentences", Json::array()}}});
        record["path"] = video;
        record["media_object"] = Json::array({video, "sign", nullptr, nullptr, 0, 1, "", video});
        record["hash"] = "";
        record["extraTexts"] = Json::array();
        record["componentCodes"] = Json::array({"500"});
        record["extraMediaFiles"] = Json::array();
        const QString file = root + QStringLiteral("/record%1.json").arg(++records);
        TestFiles::write(file, JsonStore::serialise(record));
        return file;
    }

    // A new sign made and saved by `driver`; its id, or 0.
    qint64 addSign(DriverProcess &driver, const QString &gloss)
    {
        const QString made = driver.send(QStringLiteral("new-sign ") + dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4"));
        if (!made.startsWith(QLatin1String("ok ")))
            return 0;
        const qint64 id = made.mid(3).toLongLong();
        return driver.send(QStringLiteral("save-sign ") + record(id, gloss), 60000) == QStringLiteral("ok %1").arg(id) ? id : 0;
    }

private Q_SLOTS:
    void init()
    {
        root = TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction());
        dictionary = std::make_unique<DictionaryFolder>(root, QStringLiteral("shared/demo"));
        Json project = DictionaryFolder::projectObject();
        project["signCount"] = 1;
        dictionary->writeProject(project);
        dictionary->writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("cat")));
        QVERIFY(!MediaMaker::video(dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4"), QSize(64, 48), 1).isEmpty());
        for (const char *media : {"_sentences", "_extra_videos", "_extra_pictures"})
            QVERIFY(QDir().mkpath(dictionary->dir() + QLatin1Char('/') + QLatin1String(media)));
        ana = openDriver(QStringLiteral("ana"));
        bo = openDriver(QStringLiteral("bo"));
        QVERIFY(ana && bo);
        // Another user on another machine is making sign 9, not saved yet.
        dictionary->writeFile(QStringLiteral("_signs/9.json"), QByteArrayLiteral("{\n    \"id\": 9,\n    \"new\": true\n}"));
        dictionary->writeFile(QStringLiteral("_signs/9.json.lock"), LockFixtures::foreignLock());
        QCOMPARE(signCount(), qint64(1));
    }

    void cleanup()
    {
        ana.reset();
        bo.reset();
        dictionary.reset();
    }

    void eachUsersNewSignCountsOnce()
    {
        QVERIFY(addSign(*ana, QStringLiteral("owl")));
        QCOMPARE(signCount(), qint64(2));
        // Bo has not reloaded: the count still holds Ana's sign.
        QVERIFY(addSign(*bo, QStringLiteral("bat")));
        QCOMPARE(signCount(), qint64(3));
        QCOMPARE(signFiles(), 4); // the stub of sign 9 is no sign
        // Editing a sign changes nothing.
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + record(1, QStringLiteral("kitten")), 60000), QStringLiteral("ok 1"));
        QCOMPARE(signCount(), qint64(3));
    }

    void aDeletionLowersIt()
    {
        QVERIFY(addSign(*bo, QStringLiteral("bat")));
        QCOMPARE(signCount(), qint64(2));
        QCOMPARE(ana->send(QStringLiteral("delete-sign 1"), 60000), QStringLiteral("ok 1"));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json")));
        QCOMPARE(signCount(), qint64(1));
        QCOMPARE(signFiles(), 2);
    }

    void aBusyProjectLockCarriesTheChangeToTheNextStamp()
    {
        QCOMPARE(bo->send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        const QByteArray before = dictionary->read(QStringLiteral("demo.json"));
        QVERIFY(addSign(*ana, QStringLiteral("owl")));
        QCOMPARE(dictionary->read(QStringLiteral("demo.json")), before);
        QVERIFY(dictionary->exists(QStringLiteral("update_datetime.txt")));
        QCOMPARE(bo->send(QStringLiteral("release-project")), QStringLiteral("ok"));
        // Bo's stamp knows nothing of Ana's sign; Ana's next stamp adds it.
        QCOMPARE(bo->send(QStringLiteral("save-sign ") + record(1, QStringLiteral("kitten")), 60000), QStringLiteral("ok 1"));
        QCOMPARE(signCount(), qint64(1));
        // A reload keeps what the file still lacks.
        QCOMPARE(ana->send(QStringLiteral("reload")), QStringLiteral("ok"));
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + record(1, QStringLiteral("cat")), 60000), QStringLiteral("ok 1"));
        QCOMPARE(signCount(), qint64(2));
        // Added once only.
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + record(1, QStringLiteral("kitten")), 60000), QStringLiteral("ok 1"));
        QCOMPARE(signCount(), qint64(2));
    }
};

TALVO_TEST(SharedSignCountTest)
#include "tst_shared_sign_count.moc"
