// Importing signs into a dictionary that another user has open: two
// dictionary drivers in processes of their own.
#include "dictionary_folder.h"
#include "driver_process.h"
#include "core/json_store.h"
#include "test_registry.h"

#include <QTest>
#include <memory>

// Before each test, Ana and Bo each run a driver in a process of their own, and both have opened
// the project file of shared/demo, which holds sign 1. other/demo is the import source: it holds
// sign 7 and a file for its video, and no driver ever opens it.
class SharedSignImportTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> shared;
    std::unique_ptr<DictionaryFolder> other;
    std::unique_ptr<DriverProcess> ana, bo;

private Q_SLOTS:
    void init()
    {
        // One sandbox root holds both dictionaries and both drivers' folders, so the "/ana" and
        // "/bo" paths sit beside shared/ and other/.
        const QString root = TestRegistry::sandbox();
        shared = std::make_unique<DictionaryFolder>(root, QStringLiteral("shared/demo"));
        shared->writeProject(DictionaryFolder::projectObject());
        shared->writeSign(1, DictionaryFolder::signObject(1, 101));
        other = std::make_unique<DictionaryFolder>(root, QStringLiteral("other/demo"));
        other->writeProject(DictionaryFolder::projectObject(QStringLiteral("Other")));
        other->writeSign(7, DictionaryFolder::signObject(7, 701, QStringLiteral("dog")));
        other->writeFile(QStringLiteral("_signs/dog_id7.mp4"), QByteArrayLiteral("dog video"));
        ana = std::make_unique<DriverProcess>(root + QStringLiteral("/ana"));
        bo = std::make_unique<DriverProcess>(root + QStringLiteral("/bo"));
        QVERIFY(ana->start());
        QVERIFY(bo->start());
        // Both opens must answer "ok ", so every test begins with the shared project open in both
        // processes.
        QVERIFY(ana->send(QStringLiteral("open ") + shared->projectFile()).startsWith(QLatin1String("ok ")));
        QVERIFY(bo->send(QStringLiteral("open ") + shared->projectFile()).startsWith(QLatin1String("ok ")));
    }

    void cleanup()
    {
        ana.reset();
        bo.reset();
    }

    void theOtherUserNoticesTheImport()
    {
        QCOMPARE(ana->send(QStringLiteral("import-signs ") + other->projectFile()), QStringLiteral("ok"));
        // Bo, who did not import, must see the shared dictionary change within 6500. Ana must see
        // no change within 200, so her own import does not count as a change to her.
        QCOMPARE(bo->send(QStringLiteral("wait-change 6500")), QStringLiteral("ok changed"));
        QCOMPARE(ana->send(QStringLiteral("wait-change 200")), QStringLiteral("ok timeout"));
        // Sign 1 plus the one imported sign 7 gives 2.
        QCOMPARE(JsonStore::integer(shared->readJson(QStringLiteral("demo.json")), "signCount"), 2);
        QCOMPARE(bo->send(QStringLiteral("reload")), QStringLiteral("ok"));
        const QString signs = bo->send(QStringLiteral("signs"));
        // After reloading, Bo must list exactly two ids, the first being 1: "ok [1," followed by
        // one comma in the whole reply. The imported sign's new id is left unchecked.
        QVERIFY2(signs.startsWith(QLatin1String("ok [1,")) && signs.count(QLatin1Char(',')) == 1, qPrintable(signs));
    }

    void aBusyProjectLockLeavesTheTimeForItsHolder()
    {
        // While Bo holds the project lock, Ana's import still answers ok. It leaves demo.json byte
        // for byte as it was and writes a non-empty update_datetime.txt instead.
        QCOMPARE(bo->send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        const QByteArray projectBefore = shared->read(QStringLiteral("demo.json"));
        QCOMPARE(ana->send(QStringLiteral("import-signs ") + other->projectFile()), QStringLiteral("ok"));
        QCOMPARE(shared->read(QStringLiteral("demo.json")), projectBefore);
        QVERIFY(!shared->read(QStringLiteral("update_datetime.txt")).isEmpty());
    }
};

TALVO_TEST(SharedSignImportTest)
#include "tst_shared_sign_import.moc"
