// Several users of one dictionary on a shared folder, each a dictionary
// driver in a process of its own: locks that hold between accounts and
// processes, saves that know whether they still hold their lock, and no sign
// lost while others save, delete and reload.
#include "dictionary_folder.h"
#include "lock_fixtures.h"
#include "driver_process.h"
#include "manager/lock_data.h"
#include "media_maker.h"
#include "core/json_store.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace {

// Same shape as the gloss entries in the sign files; signRecord() puts one into each record.
Json usersTextEntry(qint64 langId, const QString &text)
{
    return Json{{"langId", langId}, {"text", text.toStdString()}};
}

// The sign files of a dictionary folder, by name.
QStringList signFiles(const QString &dir)
{
    // Only names ending in ".json" match, so lock files ("1.json.lock") and videos are not
    // counted. The list is sorted by name.
    return QDir(dir + QStringLiteral("/_signs")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

// An empty result means the lock file could not be parsed. The callers dereference it directly.
std::optional<LockData> sharedLockDataOf(const QString &path)
{
    return LockData::parse(TestFiles::read(path));
}

// The struct is zero-filled and stat's result is ignored, so a missing file reads as group id 0
// and mode 0, which groupReadable() rejects.
struct stat statOf(const QString &path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

} // namespace

// A dictionary of a few signs with a real sign video, and the records the
// drivers save.
class SharedFolderFixture : public QObject
{
    Q_OBJECT

protected:
    // Holds the dictionary under "shared/demo", the drivers' home folders and the record files.
    QString root;
    std::unique_ptr<DictionaryFolder> dictionary;
    // Numbers the record files from 1 upwards, so each record sent gets a file of its own.
    int records = 0;

    // The dictionary folder `shared/demo` in `root`: by default below the
    // test's private folder.
    void makeDictionary(int signs, const QString &in = QString())
    {
        // For example, the function "noSavedSignIsLost" without a data tag gives
        // "<sandbox>/noSavedSignIsLost".
        root = in.isEmpty() ? TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
                + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))
                            : in;
        dictionary = std::make_unique<DictionaryFolder>(root, QStringLiteral("shared/demo"));
        dictionary->writeProject(DictionaryFolder::projectObject());
        // Sign n gets sense id 100 + n and the gloss "sign<n>"; sign 3, for example, gets 103 and
        // "sign3".
        for (int id = 1; id <= signs; ++id)
            dictionary->writeSign(id, DictionaryFolder::signObject(id, 100 + id, QStringLiteral("sign%1").arg(id)));
        for (const char *media : {"_sentences", "_extra_videos", "_extra_pictures"})
            QVERIFY(QDir().mkpath(dictionary->dir() + QLatin1Char('/') + QLatin1String(media)));
        // A real 64×48 video; makeSign() and the many-user tests make new signs from it.
        QVERIFY(!MediaMaker::video(dictionary->dir() + QStringLiteral("/_signs/base.mp4"), QSize(64, 48), 1).isEmpty());
    }

    std::unique_ptr<DriverProcess> startDriver(const QString &name, const QVariantMap &settings = {})
    {
        // Each driver gets root/name as its home folder. Null is returned when it fails to start,
        // and the callers check for it.
        auto driver = std::make_unique<DriverProcess>(root + QLatin1Char('/') + name);
        if (!driver->start(settings))
            return nullptr;
        return driver;
    }

    QString writeRecord(const Json &record)
    {
        // The drivers are sent the path of this file, not the record itself.
        const QString file = root + QStringLiteral("/record%1.json").arg(++records);
        TestFiles::write(file, JsonStore::serialise(record));
        return file;
    }

    // The record of sign `id` as the editor gives it, its video kept (a new
    // sign: the video it was made from), with one gloss.
    QString signRecord(qint64 id, const QString &gloss, const QString &video = QString())
    {
        // For example, id 2 without a video gives "<dictionary>/_signs/sign2_id2.mp4".
        const QString stored = video.isEmpty() ? dictionary->dir() + QStringLiteral("/_signs/sign%1_id%1.mp4").arg(id) : video;
        Json record = Json::object();
        record["id"] = id;
        // The sense id 100 + id matches the sense makeDictionary() wrote for the same sign.
        record["senses"] = Json::array({Json{{"id", 100 + id},
                                             {"dialectIds", Json::array({1})},
                                             {"glossTexts", Json::array({usersTextEntry(1, gloss)})},
                                             {"sentences", Json::array()}}});
        record["path"] = stored.toStdString();
        // Only a record of an existing sign gets a media object, naming the stored video as its
        // first and last entries. A new sign's record carries only the path of the video it was
        // made from.
        if (video.isEmpty())
            record["media_object"] = Json::array({stored.toStdString(), "sign", nullptr, nullptr, 0, 1, "", stored.toStdString()});
        record["hash"] = "";
        record["extraTexts"] = Json::array();
        record["componentCodes"] = Json::array({"500"});
        record["extraMediaFiles"] = Json::array();
        return writeRecord(record);
    }

    QString glossOf(qint64 id) const
    {
        // Reads the sign file on disk, not any driver's view of it.
        const Json file = dictionary->readJson(QStringLiteral("_signs/%1.json").arg(id));
        return JsonStore::toQString(file["senses"][0]["glossTexts"][0]["text"]);
    }

    // Makes a new sign from the dictionary's base video and saves it; its id,
    // or nothing when refused.
    std::optional<qint64> makeSign(DriverProcess &driver, const QString &gloss)
    {
        // The driver replies "ok <id>" when the sign was made.
        const QString made = driver.send(QStringLiteral("new-sign ") + dictionary->dir() + QStringLiteral("/_signs/base.mp4"));
        if (!made.startsWith(QLatin1String("ok ")))
            return std::nullopt;
        // mid(3) drops "ok ", so "ok 5" gives 5.
        const qint64 id = made.mid(3).toLongLong();
        const QString video = dictionary->dir() + QStringLiteral("/_signs/base.mp4");
        // The save is given 60000 ms to answer.
        const QString saved = driver.send(QStringLiteral("save-sign ") + signRecord(id, gloss, video), 60000);
        // Only the exact reply "ok <id>" counts as saved.
        if (saved != QStringLiteral("ok %1").arg(id))
            return std::nullopt;
        return id;
    }

    void verifySignCountMatchesTheFiles()
    {
        // The dictionary file's signCount must equal the number of sign files.
        const qint64 count = JsonStore::integer(dictionary->readJson(QStringLiteral("demo.json")), "signCount");
        QCOMPARE(count, qint64(signFiles(dictionary->dir()).size()));
    }
};

// Two user accounts of one group on a group-shared folder (umask 002).
class TwoAccountsTest : public SharedFolderFixture
{
    Q_OBJECT

    static constexpr uid_t kAnaUid = 65533;
    // Bo runs as the account with this id, and both drivers run with it as their group.
    static constexpr gid_t kGroup = DriverProcess::kNobody;
    // Other accounts reach it (the test's private folder and the build tree
    // they may not): the dictionary, the drivers' homes and their program.
    std::unique_ptr<QTemporaryDir> reachable;
    // A copy of the driver program inside the reachable folder, run by both accounts.
    QString program;
    std::unique_ptr<DriverProcess> ana, bo;

    // Each driver runs under the given user id, the shared group and a user name. With umask 002,
    // the files it creates stay writable for the group.
    std::unique_ptr<DriverProcess> startAs(const QString &name, uid_t uid, const QString &userName)
    {
        auto driver = std::make_unique<DriverProcess>(root + QLatin1Char('/') + name);
        driver->setAccount({uid, kGroup, userName});
        driver->setProgram(program);
        driver->setUmask(002);
        if (!driver->start())
            return nullptr;
        return driver;
    }

    // Readable by the other account: through the shared group.
    static bool groupReadable(const QString &path)
    {
        const struct stat info = statOf(path);
        // Both conditions are needed: the file belongs to the shared group and its group read bit
        // is set.
        return info.st_gid == kGroup && (info.st_mode & S_IRGRP);
    }

private Q_SLOTS:
    void init()
    {
        // Running under other accounts needs root, so the test is skipped otherwise.
        if (!DriverProcess::runningAsRoot())
            QSKIP("Two accounts need the tests to run as root.");
        reachable = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/talvo-accounts-XXXXXX"));
        QVERIFY(reachable->isValid());
        // Mode 0755, so the other accounts can enter the folder and read it but not write to it.
        QVERIFY(QFile::setPermissions(reachable->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                        | QFile::ExeOther));
        makeDictionary(2, reachable->path());
        program = DriverProcess::programForOtherAccounts(reachable->path() + QStringLiteral("/program"));
        QVERIFY(!program.isEmpty());
        // The folder belongs to the group; new files take its group.
        const QString shared = root + QStringLiteral("/shared");
        // Ana's account and the shared group own the whole "shared" tree.
        QVERIFY(DriverProcess::giveTo(shared, kAnaUid, kGroup));
        QDirIterator it(shared, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        ::chmod(QFile::encodeName(shared).constData(), 02775);
        while (it.hasNext()) {
            const QString path = it.next();
            ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 02775 : 0664);
        }
        ana = startAs(QStringLiteral("ana"), kAnaUid, QStringLiteral("ana"));
        // Bo is given an empty user name.
        bo = startAs(QStringLiteral("bo"), DriverProcess::kNobody, QString());
        QVERIFY(ana && bo);
        for (DriverProcess *driver : {ana.get(), bo.get()}) {
            const QString opened = driver->send(QStringLiteral("open ") + dictionary->projectFile());
            // Both sessions must be able to write, so file permissions alone do not decide any
            // refusal below.
            QVERIFY2(opened.contains(QLatin1String("\"readWrite\":true")), qPrintable(opened));
        }
    }

    void cleanup()
    {
        ana.reset();
        bo.reset();
        reachable.reset();
    }

    void aLockHeldUnderOneAccountIsRefusedToTheOther()
    {
        // Ana's lock file must be readable through the group, since bo's refusal relies on reading
        // it, and it must name ana as its holder.
        QCOMPARE(ana->send(QStringLiteral("lock-sign 1")), QStringLiteral("ok"));
        const QString lock = dictionary->dir() + QStringLiteral("/_signs/1.json.lock");
        QVERIFY(groupReadable(lock));
        QCOMPARE(bo->send(QStringLiteral("lock-sign 1")), QStringLiteral("refused"));
        QCOMPARE(sharedLockDataOf(lock)->username, QStringLiteral("ana"));
        // The project lock works the other way round, and a refused project lock carries a reason
        // after "refused ".
        QCOMPARE(bo->send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        QVERIFY(groupReadable(dictionary->dir() + QStringLiteral("/project.lock")));
        QVERIFY(ana->send(QStringLiteral("lock-project")).startsWith(QLatin1String("refused ")));
        // Each session file in the folder must be group-readable too.
        for (const QString &session : QDir(dictionary->dir()).entryList({QStringLiteral("*.user")}, QDir::Files))
            QVERIFY2(groupReadable(dictionary->dir() + QLatin1Char('/') + session), qPrintable(session));
    }

    void bothSavingOneSignOneIsRefused()
    {
        // Both edits are sent before either reply is read, so they compete for sign 2's lock.
        ana->sendOnly(QStringLiteral("edit 2"));
        bo->sendOnly(QStringLiteral("edit 2"));
        // No reply within 20000 ms gives an empty string, which counts as not ok.
        const QString anaEdit = ana->reply(20000).value_or(QString());
        const QString boEdit = bo->reply(20000).value_or(QString());
        // Exactly one of the two edits gets the lock.
        QCOMPARE(int(anaEdit == QLatin1String("ok")) + int(boEdit == QLatin1String("ok")), 1);
        // Both sessions try to save, including the one whose edit was refused.
        ana->sendOnly(QStringLiteral("save-sign ") + signRecord(2, QStringLiteral("ana's")));
        bo->sendOnly(QStringLiteral("save-sign ") + signRecord(2, QStringLiteral("bo's")));
        const QString anaSave = ana->reply(60000).value_or(QString());
        const QString boSave = bo->reply(60000).value_or(QString());
        // The winner is taken from the edit replies. Only that session's save answers "ok 2", and
        // the file holds its gloss.
        const bool anaWon = anaEdit == QLatin1String("ok");
        QCOMPARE(anaWon ? anaSave : boSave, QStringLiteral("ok 2"));
        QVERIFY2((anaWon ? boSave : anaSave).startsWith(QLatin1String("refused")), qPrintable(anaWon ? boSave : anaSave));
        QCOMPARE(glossOf(2), anaWon ? QStringLiteral("ana's") : QStringLiteral("bo's"));
        // The saved sign file and the rewritten project file must remain group-readable.
        QVERIFY(groupReadable(dictionary->dir() + QStringLiteral("/_signs/2.json")));
        QVERIFY(groupReadable(dictionary->projectFile()));
    }

    void theFilesOneMakesTheOtherCanRead()
    {
        // A new sign with a transcoded video, made under ana's account.
        const QString chosen = MediaMaker::video(root + QStringLiteral("/chosen/owl.mov"), QSize(64, 48), 1);
        const QString made = ana->send(QStringLiteral("new-sign ") + chosen);
        QVERIFY2(made.startsWith(QLatin1String("ok ")), qPrintable(made));
        const qint64 id = made.mid(3).toLongLong();
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + signRecord(id, QStringLiteral("owl"), chosen), 60000),
                 QStringLiteral("ok %1").arg(id));
        // The stored video takes its name from the chosen file: "owl.mov" becomes
        // "owl_id<id>.mp4".
        const QString video = dictionary->dir() + QStringLiteral("/_signs/owl_id%1.mp4").arg(id);
        QVERIFY(QFileInfo(video).size() > 0);
        for (const QString &file : {video, dictionary->dir() + QStringLiteral("/_signs/%1.json").arg(id)})
            QVERIFY2(groupReadable(file), qPrintable(file));
        // Bo sees ana's new sign only after a reload.
        QCOMPARE(bo->send(QStringLiteral("reload")), QStringLiteral("ok"));
        QVERIFY(bo->send(QStringLiteral("signs")).contains(QString::number(id)));
        // And the other way round.
        const std::optional<qint64> bos = makeSign(*bo, QStringLiteral("bat"));
        QVERIFY(bos);
        QCOMPARE(ana->send(QStringLiteral("reload")), QStringLiteral("ok"));
        QVERIFY(ana->send(QStringLiteral("signs")).contains(QString::number(*bos)));
        // Ana can open bo's new sign for editing, so bo's files are readable under ana's account
        // as well.
        QCOMPARE(ana->send(QStringLiteral("edit %1").arg(*bos)), QStringLiteral("ok"));
        verifySignCountMatchesTheFiles();
    }
};

// Many sessions taking over one abandoned lock at the same moment.
class ExpiredLockRaceTest : public SharedFolderFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Three drivers race for one lock, 40 times over.
    void oneWinnerPerRace()
    {
        makeDictionary(1);
        std::vector<std::unique_ptr<DriverProcess>> drivers;
        for (int i = 0; i < 3; ++i) {
            drivers.push_back(startDriver(QStringLiteral("user%1").arg(i)));
            QVERIFY(drivers.back());
            QVERIFY(drivers.back()->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
        }
        const QString lock = dictionary->dir() + QStringLiteral("/_signs/1.json.lock");
        for (int race = 0; race < 40; ++race) {
            // A lock of a session gone an hour ago.
            TestFiles::write(lock, LockFixtures::foreignLock(), QDateTime::currentDateTime().addSecs(-3600));
            // All requests go out before any reply is read, so the takeovers overlap.
            for (const auto &driver : drivers)
                driver->sendOnly(QStringLiteral("lock-sign 1"));
            QList<int> winners;
            for (int i = 0; i < int(drivers.size()); ++i) {
                const std::optional<QString> answer = drivers[i]->reply(20000);
                QVERIFY(answer);
                if (*answer == QLatin1String("ok"))
                    winners.append(i);
            }
            // On failure the message names the race and its number of winners.
            QVERIFY2(winners.size() == 1, qPrintable(QStringLiteral("race %1: %2 winners").arg(race).arg(winners.size())));
            // The lock file holds the winning driver's process id.
            QCOMPARE(sharedLockDataOf(lock)->pid, QString::number(drivers[winners.first()]->pid()));
            // Releasing the lock removes the file, which leaves the next race the same start.
            QCOMPARE(drivers[winners.first()]->send(QStringLiteral("release-sign 1")), QStringLiteral("ok"));
            QVERIFY(!QFileInfo::exists(lock));
        }
        // Even with hidden files listed, nothing remains of the 40 takeovers besides the sign file
        // and the base video.
        QCOMPARE(QDir(dictionary->dir() + QStringLiteral("/_signs")).entryList(QDir::Hidden | QDir::Files),
                 (QStringList{QStringLiteral("1.json"), QStringLiteral("base.mp4")}));
    }
};

// Eight users editing, making, deleting and reloading signs at once.
class ManyUsersTest : public SharedFolderFixture
{
    Q_OBJECT

    // What the files must show at the end: per sign the glosses one of the
    // saves that answered ok gave it, and the signs deleted.
    std::map<qint64, QSet<QString>> expected;
    // Ids whose delete-sign was answered "ok <id>".
    QSet<qint64> deleted;

    // One command per driver, all sent at once; the replies in driver order.
    QStringList round(std::vector<std::unique_ptr<DriverProcess>> &drivers, const QStringList &commands)
    {
        // Every command is sent before any reply is read, so each round runs at once. commands
        // needs one entry per driver.
        for (std::size_t i = 0; i < drivers.size(); ++i)
            drivers[i]->sendOnly(commands.at(qsizetype(i)));
        QStringList replies;
        for (auto &driver : drivers)
            replies.append(driver->reply(60000).value_or(QStringLiteral("no reply")));
        return replies;
    }

private Q_SLOTS:
    void noSavedSignIsLost()
    {
        makeDictionary(4);
        // Before any save, each of the four signs may only hold its original gloss.
        for (qint64 id = 1; id <= 4; ++id)
            expected[id] = {QStringLiteral("sign%1").arg(id)};
        std::vector<std::unique_ptr<DriverProcess>> drivers;
        for (int i = 0; i < 8; ++i) {
            drivers.push_back(startDriver(QStringLiteral("user%1").arg(i)));
            QVERIFY(drivers.back());
            QVERIFY(drivers.back()->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
        }
        const QString base = dictionary->dir() + QStringLiteral("/_signs/base.mp4");
        // Each driver works through its plan; in every round two of them
        // reload instead, at the same moment.
        enum Step { Reload, New, SaveNew, Edit, DeleteOthers };
        const QList<Step> plan{New, SaveNew, Edit, DeleteOthers};
        // next is each driver's position in the plan, advanced only on rounds where the driver
        // does not reload.
        std::vector<int> next(drivers.size(), 0);
        // made holds the id a driver's last new-sign gave; lastMade holds the last new sign it
        // saved with "ok".
        std::vector<std::optional<qint64>> made(drivers.size()), lastMade(drivers.size());
        for (int r = 0; r < 16; ++r) {
            QStringList commands;
            QList<std::pair<Step, qint64>> sent;
            for (int i = 0; i < int(drivers.size()); ++i) {
                // Two drivers reload in each round: in round 1, for example, drivers 1 and 5 (1 %
                // 4 == 5 % 4 == 1).
                const bool reloads = i % 4 == r % 4;
                const Step step = reloads ? Reload : plan.at(next[i]++ % plan.size());
                // Drivers edit signs 1 to 4 by turns; driver 2 in round 3 edits 1 + 5 % 4 = 2.
                const qint64 shared = 1 + (i + r) % 4;
                // Each driver deletes the sign last made by the driver after it, and driver 7
                // looks at driver 0.
                const std::optional<qint64> others = lastMade[(i + 1) % drivers.size()];
                if (step == New) {
                    commands.append(QStringLiteral("new-sign ") + base);
                    sent.append({New, 0});
                } else if (step == SaveNew && made[i]) {
                    commands.append(QStringLiteral("save-sign ") + signRecord(*made[i], QStringLiteral("new%1-%2").arg(i).arg(r), base));
                    sent.append({SaveNew, *made[i]});
                } else if (step == Edit) {
                    commands.append(QStringLiteral("save-sign ") + signRecord(shared, QStringLiteral("edit%1-%2").arg(i).arg(r)));
                    sent.append({Edit, shared});
                } else if (step == DeleteOthers && others) {
                    commands.append(QStringLiteral("delete-sign %1").arg(*others));
                    sent.append({DeleteOthers, *others});
                } else if (step == Reload) {
                    commands.append(QStringLiteral("reload"));
                    sent.append({Reload, 0});
                } else {
                    commands.append(QStringLiteral("status"));
                    sent.append({Reload, 0});
                }
            }
            const QStringList replies = round(drivers, commands);
            std::map<qint64, QSet<QString>> savedNow;
            for (int i = 0; i < replies.size(); ++i) {
                const auto [step, id] = sent.at(i);
                const QString &reply = replies.at(i);
                // Only edits and deletes may answer with an error, since they can run into another
                // driver's lock or a deleted sign.
                QVERIFY2(!reply.startsWith(QLatin1String("error")) || step == Edit || step == DeleteOthers,
                         qPrintable(commands.at(i) + QStringLiteral(" -> ") + reply));
                if (step == New) {
                    // A refused new-sign clears made, so the next SaveNew falls back to "status".
                    made[i] = reply.startsWith(QLatin1String("ok ")) ? std::optional<qint64>(reply.mid(3).toLongLong())
                                                                     : std::nullopt;
                } else if ((step == SaveNew || step == Edit) && reply == QStringLiteral("ok %1").arg(id)) {
                    // The gloss is rebuilt exactly as the record had it; driver 3 editing in round
                    // 5 gave "edit3-5".
                    savedNow[id].insert(QStringLiteral("%1%2-%3").arg(step == Edit ? "edit" : "new").arg(i).arg(r));
                    if (step == SaveNew)
                        lastMade[i] = id;
                } else if (step == DeleteOthers && reply == QStringLiteral("ok %1").arg(id)) {
                    deleted.insert(id);
                }
            }
            // The saves of one round ran at the same moment, so any gloss answered ok in that
            // round may be the one on disk. That set replaces the glosses of earlier rounds.
            for (const auto &[id, glosses] : savedNow)
                expected[id] = glosses;
        }
        for (auto &driver : drivers)
            QCOMPARE(driver->send(QStringLiteral("close")), QStringLiteral("ok"));
        // The drivers are destroyed before the files are checked.
        drivers.clear();

        QVERIFY(!deleted.isEmpty());
        // More ids are expected than the four originals plus the deleted signs, so at least one
        // new sign survived.
        QVERIFY(qsizetype(expected.size()) > 4 + deleted.size());
        for (const auto &[id, glosses] : expected) {
            const bool exists = dictionary->exists(QStringLiteral("_signs/%1.json").arg(id));
            // A sign file must exist exactly when its sign was not deleted, and an existing one
            // must hold one of its expected glosses.
            QVERIFY2(exists != deleted.contains(id), qPrintable(QStringLiteral("sign %1").arg(id)));
            if (exists)
                QVERIFY2(glosses.contains(glossOf(id)), qPrintable(QStringLiteral("sign %1: %2").arg(id).arg(glossOf(id))));
        }
        // No sign file exists beyond those expected, and none of the locks taken during the rounds
        // is left behind.
        QCOMPARE(signFiles(dictionary->dir()).size(), qsizetype(expected.size() - deleted.size()));
        verifySignCountMatchesTheFiles();
        QVERIFY(QDir(dictionary->dir() + QStringLiteral("/_signs")).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
        // No load took another's write probe for a stray folder.
        QCOMPARE(QDir(root + QStringLiteral("/shared")).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("demo")});
    }

    void aReloadingUserLosesNoNewSign()
    {
        makeDictionary(1);
        auto maker = startDriver(QStringLiteral("maker"));
        auto reader = startDriver(QStringLiteral("reader"));
        QVERIFY(maker && reader);
        for (DriverProcess *driver : {maker.get(), reader.get()})
            QVERIFY(driver->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
        const QString base = dictionary->dir() + QStringLiteral("/_signs/base.mp4");
        // Ids of the new signs saved, to be looked for both on disk and in the reader's list at
        // the end.
        QList<qint64> made;
        // The reader reloads again and again while the maker works: a reload
        // is on its way before each command is sent (however busy the machine,
        // so the two always meet), and the reader goes on reloading until the
        // maker answers.
        const auto whileReloading = [&](const QString &command) {
            // The reload is sent before the maker's command, so one is in progress when the
            // command arrives.
            reader->sendOnly(QStringLiteral("reload"));
            maker->sendOnly(command);
            // std::optional is compared with the string; no reply within 20000 ms also fails.
            if (reader->reply(20000) != QLatin1String("ok"))
                return QStringLiteral("reader failed");
            std::optional<QString> answer;
            // The maker is polled with a 5 ms wait, and each miss runs one more reload until the
            // maker answers.
            while (!(answer = maker->reply(5))) {
                if (reader->send(QStringLiteral("reload")) != QLatin1String("ok"))
                    return QStringLiteral("reader failed");
            }
            return *answer;
        };
        for (int n = 0; n < 40; ++n) {
            const QString created = whileReloading(QStringLiteral("new-sign ") + base);
            QVERIFY2(created.startsWith(QLatin1String("ok ")), qPrintable(created));
            const qint64 id = created.mid(3).toLongLong();
            QCOMPARE(whileReloading(QStringLiteral("save-sign ") + signRecord(id, QStringLiteral("new%1").arg(n), base)),
                     QStringLiteral("ok %1").arg(id));
            made.append(id);
        }
        QCOMPARE(reader->send(QStringLiteral("reload")), QStringLiteral("ok"));
        const QString listed = reader->send(QStringLiteral("signs"));
        for (qint64 id : made) {
            QVERIFY2(dictionary->exists(QStringLiteral("_signs/%1.json").arg(id)), qPrintable(QString::number(id)));
            QVERIFY2(listed.contains(QString::number(id)), qPrintable(QString::number(id) + QLatin1Char(' ') + listed));
        }
        // 41 sign files: the original sign plus the 40 made here.
        QCOMPARE(signFiles(dictionary->dir()).size(), qsizetype(41));
        verifySignCountMatchesTheFiles();
    }
};

// A session that sleeps past the lock time-out while another user takes
// over the sign it was editing.
class PausedSessionTest : public SharedFolderFixture
{
    Q_OBJECT

private Q_SLOTS:
    void itCannotSaveOverTheOthersSave_data()
    {
        QTest::addColumn<bool>("stillEditing"); // the other user still holds the sign
        QTest::newRow("the other still edits") << true;
        QTest::newRow("the other has finished") << false;
    }

    void itCannotSaveOverTheOthersSave()
    {
        QFETCH(bool, stillEditing);
        makeDictionary(2);
        // Locks expire after 2 s; sessions refresh every 500 ms.
        const QVariantMap settings{{QStringLiteral("lockTimeoutSeconds"), 2}};
        auto ana = startDriver(QStringLiteral("ana"), settings);
        auto bo = startDriver(QStringLiteral("bo"), settings);
        QVERIFY(ana && bo);
        for (DriverProcess *driver : {ana.get(), bo.get()})
            QVERIFY(driver->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
        // Ana holds sign 1 for editing, and her record is written before her process is paused.
        QCOMPARE(ana->send(QStringLiteral("edit 1")), QStringLiteral("ok"));
        const QString anaRecord = signRecord(1, QStringLiteral("ana's"));
        // Ana's laptop goes to sleep.
        ana->pause();
        // Bo waits 2600 ms, longer than the 2 s time-out, while paused ana cannot refresh her
        // lock.
        QCOMPARE(bo->send(QStringLiteral("sleep 2600")), QStringLiteral("ok"));
        // Bo's edit takes over ana's expired lock, and his save of sign 1 succeeds.
        QCOMPARE(bo->send(QStringLiteral("edit 1")), QStringLiteral("ok"));
        QCOMPARE(bo->send(QStringLiteral("save-sign ") + signRecord(1, QStringLiteral("bo's"))), QStringLiteral("ok 1"));
        if (!stillEditing)
            QCOMPARE(bo->send(QStringLiteral("leave-edit")), QStringLiteral("ok"));
        // Snapshots of bo's saved sign and of the project file, to show that ana's refused save
        // leaves both untouched.
        const QByteArray boSaved = dictionary->read(QStringLiteral("_signs/1.json"));
        const QByteArray projectBefore = dictionary->read(QStringLiteral("demo.json"));
        ana->resume();
        const QString saved = ana->send(QStringLiteral("save-sign ") + anaRecord);
        QVERIFY2(saved.startsWith(QLatin1String("refused ")), qPrintable(saved));
        QVERIFY(saved.endsWith(QLatin1String("Your changes have not been saved.")));
        QCOMPARE(dictionary->read(QStringLiteral("_signs/1.json")), boSaved);
        QCOMPARE(glossOf(1), QStringLiteral("bo's"));
        QCOMPARE(dictionary->read(QStringLiteral("demo.json")), projectBefore);
        // Its refresh found the lock gone and said so.
        QCOMPARE(ana->send(QStringLiteral("sleep 600")), QStringLiteral("ok"));
        QVERIFY(ana->send(QStringLiteral("warnings")).contains(QLatin1String("The lock of sign 1 was taken over")));
        QCOMPARE(ana->send(QStringLiteral("leave-edit")), QStringLiteral("ok"));
        // Ana leaving the edit does not remove the lock bo still holds; a lock file remains only
        // in the row where bo still edits.
        QCOMPARE(dictionary->exists(QStringLiteral("_signs/1.json.lock")), stillEditing);
    }
};

// The dictionary folder disappears (a network share, a rename) while a save
// transcodes a video.
class FolderGoneDuringSaveTest : public SharedFolderFixture
{
    Q_OBJECT

    // A copy of the driver whose ffmpeg answers probes and, for a transcode,
    // notes that it started and then sleeps until it is ended.
    QString driverWithSleepingTranscoder() const
    {
        // The copy is placed in root/bin. Its transcoder creates the marker file and then sleeps
        // 60 s, which keeps the save waiting.
        return DriverProcess::programWithTranscoder(root + QStringLiteral("/bin"),
                                                    QFileInfo(MediaMaker::ffmpeg()).canonicalFilePath(),
                                                    QStringLiteral("touch '%1'\nexec sleep 60\n").arg(transcodeStarted()));
    }

    // The marker file whose existence shows that a transcode has started.
    QString transcodeStarted() const { return root + QStringLiteral("/bin/transcoding"); }

private Q_SLOTS:
    void theSaveFailsClearlyAndNothingIsLost()
    {
        makeDictionary(1);
        // The existing sign video is a real 64×48 file, and its bytes are kept for comparison
        // after the move.
        const QString video = dictionary->dir() + QStringLiteral("/_signs/sign1_id1.mp4");
        QVERIFY(!MediaMaker::video(video, QSize(64, 48), 1).isEmpty());
        const QByteArray videoBefore = TestFiles::read(video);
        const QByteArray signBefore = dictionary->read(QStringLiteral("_signs/1.json"));
        const QString program = driverWithSleepingTranscoder();
        QVERIFY(!program.isEmpty());
        auto ana = std::make_unique<DriverProcess>(root + QStringLiteral("/ana"));
        ana->setProgram(program);
        QVERIFY(ana->start());
        QVERIFY(ana->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
        QCOMPARE(ana->send(QStringLiteral("edit 1")), QStringLiteral("ok"));
        // The sign video is replaced by one that must be transcoded.
        const QString chosen = MediaMaker::video(root + QStringLiteral("/chosen/sign1.mov"), QSize(96, 72), 1);
        Json record = dictionary->readJson(QStringLiteral("_signs/1.json"));
        record["path"] = chosen.toStdString();
        record["media_object"] = Json::array({chosen.toStdString(), "sign", nullptr, nullptr, 0, 1, "", video.toStdString()});
        // Sent without waiting, since the save blocks in the sleeping transcoder.
        ana->sendOnly(QStringLiteral("save-sign ") + writeRecord(record));
        // The folder is moved only once the marker shows the transcode has begun.
        QVERIFY(QTest::qWaitFor([this] { return QFileInfo::exists(transcodeStarted()); }, 30000));
        const QString moved = root + QStringLiteral("/shared/demo-moved");
        QVERIFY(QDir().rename(dictionary->dir(), moved));

        // The folder watch notices within its poll interval.
        const std::optional<QString> answer = ana->reply(30000);
        QVERIFY(answer);
        QVERIFY2(answer->startsWith(QLatin1String("error The dictionary was closed during the save")), qPrintable(*answer));
        // The failed save leaves no dictionary open.
        QCOMPARE(ana->send(QStringLiteral("status")), QStringLiteral("ok {\"open\":false,\"readWrite\":false,\"session\":\"\"}"));
        QVERIFY(!QFileInfo::exists(dictionary->dir()));
        // The moved folder holds the original video and sign file byte for byte.
        QCOMPARE(TestFiles::read(moved + QStringLiteral("/_signs/sign1_id1.mp4")), videoBefore);
        QCOMPARE(TestFiles::read(moved + QStringLiteral("/_signs/1.json")), signBefore);
        QCOMPARE(ana->send(QStringLiteral("quit")), QStringLiteral("ok"));
        ana.reset();

        // Back in place, the save left in the journal is offered again.
        QVERIFY(QDir().rename(moved, dictionary->dir()));
        // The driver restarts with the home folder ana had, where the journal of the unfinished
        // save was kept, and with the normal program.
        ana = startDriver(QStringLiteral("ana"));
        QVERIFY(ana);
        // The answer "Save" is given ahead of time to the offer to resume the journalled save.
        QCOMPARE(ana->send(QStringLiteral("answer Save")), QStringLiteral("ok"));
        // Opening waits 60000 ms, enough for the resumed save to transcode the chosen video.
        QVERIFY(ana->send(QStringLiteral("open ") + dictionary->projectFile(), 60000).startsWith(QLatin1String("ok ")));
        QCOMPARE(ana->send(QStringLiteral("close")), QStringLiteral("ok"));
        // Width 96 shows the stored video is now the transcoded chosen one. The journal is gone,
        // and no ".old" copy of the video is left.
        QCOMPARE(MediaMaker::facts(video).width, 96);
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/ana/home/Talvo/changes-demo.json")));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/sign1_id1.mp4.old")));
    }
};

TALVO_TEST(TwoAccountsTest)
TALVO_TEST(ExpiredLockRaceTest)
TALVO_TEST(ManyUsersTest)
TALVO_TEST(PausedSessionTest)
TALVO_TEST(FolderGoneDuringSaveTest)
#include "tst_shared_folder_users.moc"
