// Several users on one dictionary folder: each user is a dictionary driver
// in a process of its own.
#include "dictionary_folder.h"
#include "driver_process.h"
#include "core/json_store.h"
#include "core/process_info.h"
#include "manager/lock_data.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Returns nullopt if the lock file cannot be opened; callers that write ->pid assume the lock file
// exists.
std::optional<LockData> lockDataOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return LockData::parse(file.readAll());
}

// Each open session leaves one .user file in the dictionary folder; the names are sorted so the
// lists compare the same way every time.
QStringList sessionFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.user")}, QDir::Files, QDir::Name);
}

} // namespace

// Shared set-up: a dictionary of three signs and two users, ana and bo.
class MultiSessionFixture : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<DictionaryFolder> dictionary;
    // Each driver runs in its own process with its own home under the sandbox, root/ana and
    // root/bo, and acts as a separate user.
    std::unique_ptr<DriverProcess> ana, bo;

    // Path of one sign's lock file; for example, id 2 gives <dir>/_signs/2.json.lock.
    QString signLock(int id) const { return dictionary->dir() + QStringLiteral("/_signs/%1.json.lock").arg(id); }

    // Writes a new project and signs 1 to 3 (second values 101 to 103, glosses gloss1 to gloss3),
    // starts both drivers with the same settings and opens the project in each; a failed QVERIFY
    // ends the calling test.
    void startBoth(const QVariantMap &settings = {})
    {
        const QString root = TestRegistry::sandbox();
        dictionary = std::make_unique<DictionaryFolder>(root, QStringLiteral("shared/demo"));
        dictionary->writeProject(DictionaryFolder::projectObject());
        for (int id = 1; id <= 3; ++id)
            dictionary->writeSign(id, DictionaryFolder::signObject(id, 100 + id, QStringLiteral("gloss%1").arg(id)));
        ana = std::make_unique<DriverProcess>(root + QStringLiteral("/ana"));
        bo = std::make_unique<DriverProcess>(root + QStringLiteral("/bo"));
        QVERIFY(ana->start(settings));
        QVERIFY(bo->start(settings));
        QVERIFY(ana->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
        QVERIFY(bo->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
    }

    // Destroys both drivers so the next test starts with new ones.
    void stopBoth()
    {
        ana.reset();
        bo.reset();
    }
};

class MultiSessionTest : public MultiSessionFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startBoth(); }
    void cleanup() { stopBoth(); }

    void twoSessionsShareTheFolder()
    {
        // Two opens give two session files; a reply's JSON starts after the three characters "ok
        // ", which is why mid(3) is used.
        QCOMPARE(sessionFiles(dictionary->dir()).size(), 2);
        QCOMPARE(ana->send(QStringLiteral("signs")), QStringLiteral("ok [1,2,3]"));
        const QString sign = bo->send(QStringLiteral("sign 2"));
        QVERIFY2(sign.startsWith(QLatin1String("ok {")), qPrintable(sign));
        const std::optional<Json> stored = JsonStore::parse(sign.mid(3).toUtf8());
        QVERIFY(stored);
        QCOMPARE(JsonStore::integer(*stored, "id"), qint64(2));
        QVERIFY(ana->send(QStringLiteral("status")).contains(QLatin1String("\"readWrite\":true")));
        ana->send(QStringLiteral("close"));
        // Closing ana removes only ana's session file.
        QCOMPARE(sessionFiles(dictionary->dir()).size(), 1);
    }

    void aSignLockIsExclusive()
    {
        QCOMPARE(ana->send(QStringLiteral("lock-sign 2")), QStringLiteral("ok"));
        // A second lock on the same sign is refused, while a different sign is still free.
        QCOMPARE(bo->send(QStringLiteral("lock-sign 2")), QStringLiteral("refused"));
        QCOMPARE(bo->send(QStringLiteral("lock-sign 3")), QStringLiteral("ok"));
        QCOMPARE(ana->send(QStringLiteral("release-sign 2")), QStringLiteral("ok"));
        // Releasing deletes the lock file, and bo's new lock then records bo's pid.
        QVERIFY(!QFileInfo::exists(signLock(2)));
        QCOMPARE(bo->send(QStringLiteral("lock-sign 2")), QStringLiteral("ok"));
        QCOMPARE(lockDataOf(signLock(2))->pid, QString::number(bo->pid()));
    }

    void aFullLockIsRefusedWhileAnotherEdits()
    {
        QCOMPARE(ana->send(QStringLiteral("lock-sign 1")), QStringLiteral("ok"));
        // A full lock is refused while another user holds a sign lock, and the refusal leaves
        // neither full_project.lock nor project.lock behind.
        QCOMPARE(bo->send(QStringLiteral("lock-full")),
                 QStringLiteral("refused Signs are being edited by another user. Try again later."));
        QVERIFY(!QFileInfo::exists(dictionary->dir() + QStringLiteral("/full_project.lock")));
        QVERIFY(!QFileInfo::exists(dictionary->dir() + QStringLiteral("/project.lock")));
        QCOMPARE(ana->send(QStringLiteral("release-sign 1")), QStringLiteral("ok"));
        QCOMPARE(bo->send(QStringLiteral("lock-full")), QStringLiteral("ok"));
        // Nobody starts editing a sign under another's full lock.
        QCOMPARE(ana->send(QStringLiteral("lock-sign 1")), QStringLiteral("refused"));
        QVERIFY(!QFileInfo::exists(signLock(1)));
        const QString refused = ana->send(QStringLiteral("lock-project"));
        QVERIFY2(refused.startsWith(QLatin1String("refused This dictionary is currently being edited by another user:")),
                 qPrintable(refused));
        QCOMPARE(bo->send(QStringLiteral("release-full")), QStringLiteral("ok"));
        QCOMPARE(ana->send(QStringLiteral("lock-sign 1")), QStringLiteral("ok"));
    }

    void closingLeavesTheOthersLocks()
    {
        // ana holds the project lock and sign 1, and bo holds sign 3; closing bo removes only bo's
        // lock and bo's session file.
        QCOMPARE(ana->send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        QCOMPARE(bo->send(QStringLiteral("lock-sign 3")), QStringLiteral("ok"));
        QCOMPARE(ana->send(QStringLiteral("lock-sign 1")), QStringLiteral("ok"));
        QCOMPARE(bo->send(QStringLiteral("close")), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(signLock(3)));
        QVERIFY(QFileInfo::exists(signLock(1)));
        QCOMPARE(lockDataOf(dictionary->dir() + QStringLiteral("/project.lock"))->pid, QString::number(ana->pid()));
        QCOMPARE(sessionFiles(dictionary->dir()).size(), 1);
        // Closing ana then removes its project lock, its sign lock and the last session file.
        QCOMPARE(ana->send(QStringLiteral("close")), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(signLock(1)));
        QVERIFY(!QFileInfo::exists(dictionary->dir() + QStringLiteral("/project.lock")));
        QVERIFY(sessionFiles(dictionary->dir()).isEmpty());
    }
};

class ChangeNoticeTest : public MultiSessionFixture
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { stopBoth(); }

    // ChangeNoticeTest has no init, so the test calls startBoth itself.
    void anotherUsersSaveIsNoticedWithinThePollInterval()
    {
        startBoth();
        // A short wait times out before anything changes.
        QCOMPARE(ana->send(QStringLiteral("wait-change 200")), QStringLiteral("ok timeout"));
        // Another user's save moves the project file's time stamp on.
        Json project = dictionary->readJson(QStringLiteral("demo.json"));
        // Writes a new timeStamp and modifiedDateTime straight into the project file, as another
        // user's save would.
        project["timeStamp"] = "200";
        project["modifiedDateTime"] = "2020-12-04T00:03:20+00:00";
        QVERIFY(JsonStore::writeFile(dictionary->projectFile(), project));
        // The 6500 ms wait bounds the poll interval; the reload clears the notice, so the next
        // short wait times out again.
        QCOMPARE(ana->send(QStringLiteral("wait-change 6500")), QStringLiteral("ok changed"));
        QCOMPARE(ana->send(QStringLiteral("reload")), QStringLiteral("ok"));
        QCOMPARE(ana->send(QStringLiteral("wait-change 200")), QStringLiteral("ok timeout"));
    }

};

class LockExpiryTest : public MultiSessionFixture
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { stopBoth(); }

    void aPausedSessionsLockExpiresAndIsTakenOver()
    {
        // Locks expire after 2 s; sessions refresh every 500 ms.
        startBoth({{QStringLiteral("lockTimeoutSeconds"), 2}});
        QCOMPARE(ana->send(QStringLiteral("lock-sign 3")), QStringLiteral("ok"));
        // While paused, ana does not refresh its lock, so during bo's 3000 ms sleep the lock
        // passes the 2 s timeout and bo can take it.
        ana->pause();
        QCOMPARE(bo->send(QStringLiteral("lock-sign 3")), QStringLiteral("refused"));
        QCOMPARE(bo->send(QStringLiteral("sleep 3000")), QStringLiteral("ok"));
        QCOMPARE(bo->send(QStringLiteral("lock-sign 3")), QStringLiteral("ok"));
        QCOMPARE(lockDataOf(signLock(3))->pid, QString::number(bo->pid()));
        // Back again, the paused session neither refreshes nor releases it.
        ana->resume();
        QCOMPARE(ana->send(QStringLiteral("sleep 1200")), QStringLiteral("ok"));
        QCOMPARE(ana->send(QStringLiteral("release-sign 3")), QStringLiteral("ok"));
        QCOMPARE(ana->send(QStringLiteral("close")), QStringLiteral("ok"));
        QCOMPARE(lockDataOf(signLock(3))->pid, QString::number(bo->pid()));
        QCOMPARE(bo->send(QStringLiteral("release-sign 3")), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(signLock(3)));
    }
};

// Runs of this machine killed while they had the dictionary open leave their
// session files behind; their processes have ended, so those files are no
// sessions any more.
class KilledRunsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCleanRunSweepsTheSessionsOfKilledRuns()
    {
        const QString root = TestRegistry::sandbox();
        DictionaryFolder dictionary(root, QStringLiteral("shared/demo"));
        dictionary.writeProject(DictionaryFolder::projectObject());
        dictionary.writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("gloss1")));
        // Three runs have it open together, then all three are killed.
        std::vector<std::unique_ptr<DriverProcess>> runs;
        for (int run = 1; run <= 3; ++run) {
            runs.push_back(std::make_unique<DriverProcess>(root + QStringLiteral("/killed%1").arg(run)));
            QVERIFY(runs.back()->start());
            QVERIFY(runs.back()->send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok ")));
        }
        // Killed runs get no chance to remove their session files, so three files remain.
        for (const auto &run : runs)
            run->killProcessGroup();
        QCOMPARE(sessionFiles(dictionary.dir()).size(), 3);
        {
            DriverProcess clean(root + QStringLiteral("/clean"));
            QVERIFY(clean.start());
            QVERIFY(clean.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok ")));
            // Opening in a clean run sweeps the files of the ended runs and leaves only its own
            // file, named <user>_<pid>.user.
            QCOMPARE(sessionFiles(dictionary.dir()),
                     QStringList{ProcessInfo::userName() + QStringLiteral("_%1.user").arg(clean.pid())});
            // Quitting normally removes the clean run's own file, and the driver goes out of scope
            // before the final check.
            QCOMPARE(clean.send(QStringLiteral("quit")), QStringLiteral("ok"));
        }
        QCOMPARE(sessionFiles(dictionary.dir()), QStringList());
    }
};

TALVO_TEST(MultiSessionTest)
TALVO_TEST(ChangeNoticeTest)
TALVO_TEST(LockExpiryTest)
TALVO_TEST(KilledRunsTest)
#include "tst_multi_session.moc"
