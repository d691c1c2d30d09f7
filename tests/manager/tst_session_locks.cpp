/*
 * Exercises SessionLocks and LockFiles against a real temporary dictionary folder, covering
 * session .user files, per-sign locks under _signs, project and full-project locks, and the upload
 * lock in the working folder. Before every case, init sets a 100 s time-out, makes a fresh folder,
 * opens a session there and binds it to an id; cleanup releases the upload lock and destroys the
 * object. Locks of other holders are forged as JSON with lockJson and aged with setAge, so expiry
 * is judged by modification times measured against this session's file. A sleeping child and an
 * exited child give a live and a dead process id shared by all cases. DialogAnswerer runs
 * unattended, so message texts are recorded instead of shown.
 */
#include "shell/dialog_answerer.h"
#include "core/process_info.h"
#include "core/settings_store.h"
#include "core/talvo_clock.h"
#include "core/working_folders.h"
#include "manager/lock_data.h"
#include "manager/lock_files.h"
#include "manager/session_locks.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray lockJson(const QString &node, const QString &user, const QString &pid, double timestamp = 1.5)
{
    LockData data;
    data.node = node;
    data.username = user;
    data.pid = pid;
    data.timestamp = timestamp;
    return data.toJson();
}

// Sets the file's modification time secondsOld seconds before reference; a negative age puts it
// after reference, as a writer whose clock runs ahead would. The file is opened first because
// setFileTime needs an open file, and a failing QVERIFY here returns only from this helper while
// still marking the running case failed.
void setAge(const QString &path, const QDateTime &reference, double secondsOld)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(reference.addMSecs(qint64(-secondsOld * 1000)), QFileDevice::FileModificationTime));
}

// Used to take the session file's modification time as the reference, so that aged files are
// compared on the folder's clock rather than on this machine's.
QDateTime modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

} // namespace

// Each private slot is one QtTest case; the fields and helpers are shared state that init rebuilds
// before every case.
class SessionLocksTest : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    // Gets a new dictionary folder per case, named with the current millisecond time, so files
    // left by earlier cases in the same root are not seen.
    QString dir;
    // Returned by the callback given to SessionLocks in init; cases set it to a sign id to mark
    // that sign as the one being edited.
    QString editing; // the sign being edited, as the manager would answer
    // Recreated in init and destroyed in cleanup, so no lock state is carried from one case to the
    // next.
    std::unique_ptr<SessionLocks> locks;
    // Started in initTestCase and killed in cleanupTestCase; its id is kept in livePid.
    QProcess otherProcess; // a live process that is not this one
    // deadPid comes from a child that has already exited, and initTestCase verifies that it is not
    // running before any case uses it.
    QString livePid, deadPid;

    // Gives the lock path of a sign id; for example, id 5 gives dir/_signs/5.json.lock.
    QString signLock(const QString &id) const { return dir + QStringLiteral("/_signs/") + id + QStringLiteral(".json.lock"); }
    QString me() const { return ProcessInfo::userName(); }
    QString node() const { return ProcessInfo::nodeName(); }

private Q_SLOTS:
    // Runs "sleep 60" to keep one live process for the whole run, and runs "true", which exits at
    // once, so its id serves as a dead process.
    void initTestCase()
    {
        otherProcess.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(otherProcess.waitForStarted(5000));
        livePid = QString::number(otherProcess.processId());
        QProcess finished;
        finished.start(QStringLiteral("true"), {});
        QVERIFY(finished.waitForFinished(5000));
        deadPid = QString::number(finished.processId());
        QVERIFY(!ProcessInfo::isProcessRunning(deadPid.toLongLong()));
        // Dialogs are recorded rather than shown, so askedTexts can be compared later and the run
        // never waits for input.
        DialogAnswerer::setUnattended(true);
    }

    void cleanupTestCase()
    {
        otherProcess.kill();
        otherProcess.waitForFinished(5000);
    }

    void init()
    {
        // Every case starts with a 100 s lock time-out; the expiry rows below are worked out
        // against this value.
        getSettings()->setValue(QStringLiteral("lockTimeoutSeconds"), 100);
        dir = root.path() + QStringLiteral("/dict") + QString::number(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/_signs")));
        QVERIFY(QDir().mkpath(WorkingFolders::workingDir()));
        editing.clear();
        // The callback reads editing each time it is called, so a case can change the edited sign
        // after construction.
        locks = std::make_unique<SessionLocks>(25000, [this] { return editing; });
        // Opening the session writes this process's .user file in dir; binding supplies the id
        // that names the upload lock, dict-id.lock, in the working folder.
        locks->openProjectSession(dir);
        locks->bindDictionary(dir, QStringLiteral("dict-id"));
        // Clears the recorded dialog texts so that each case sees only its own.
        DialogAnswerer::clearAsked();
    }

    void cleanup()
    {
        // The upload lock lies outside dir, so it is released explicitly before the object is
        // destroyed.
        locks->releaseProjectIDLock();
        locks.reset();
    }

    // Checks the session file's JSON layout: the keys come in node, username, pid, timestamp order
    // with four-space indentation, and the session id matches ProcessInfo. Closing the session
    // then removes the file and clears thisUser.
    void sessionFileHoldsLockDataInKeyOrder()
    {
        const QString session = dir + QLatin1Char('/') + ProcessInfo::sessionId() + QStringLiteral(".user");
        QVERIFY(QFileInfo::exists(session));
        const QByteArray text = *LockFiles::read(session);
        const int nodeAt = text.indexOf("\"node\""), userAt = text.indexOf("\"username\"");
        const int pidAt = text.indexOf("\"pid\""), stampAt = text.indexOf("\"timestamp\"");
        QVERIFY(nodeAt >= 0 && nodeAt < userAt && userAt < pidAt && pidAt < stampAt);
        QVERIFY(text.contains("\n    \"node\": "));
        const LockData data = *LockData::parse(text);
        QCOMPARE(data.sessionId(), ProcessInfo::sessionId());
        QCOMPARE(*locks->thisUser(), ProcessInfo::sessionId());
        locks->closeProjectSession();
        QVERIFY(!QFileInfo::exists(session));
        QVERIFY(!locks->thisUser());
    }

    void expiryAgainstTheSessionFile_data()
    {
        // Ages are in seconds relative to the session file, with the time-out at 100: exactly 100
        // s is still valid and 101 s is past it.
        QTest::addColumn<double>("age");
        QTest::addColumn<bool>("expired");
        QTest::newRow("fresh") << 1.0 << false;
        QTest::newRow("exactly the time-out") << 100.0 << false;
        QTest::newRow("one second past") << 101.0 << true;
        // Another machine's clock runs ahead.
        QTest::newRow("ahead within the time-out") << -100.0 << false;
        // A negative age models a file stamped in the future: -100 is within the time-out and -101
        // is beyond it.
        QTest::newRow("ahead beyond the time-out") << -101.0 << true;
    }

    void expiryAgainstTheSessionFile()
    {
        QFETCH(double, age);
        QFETCH(bool, expired);
        // The reference is the session file, not the clock: put both in the past.
        const QDateTime reference = QDateTime::currentDateTime().addDays(-3);
        const QString session = dir + QLatin1Char('/') + ProcessInfo::sessionId() + QStringLiteral(".user");
        setAge(session, reference, 0);
        const QString lock = signLock(QStringLiteral("5"));
        TestFiles::write(lock, lockJson(QStringLiteral("elsewhere"), QStringLiteral("ana"), QStringLiteral("812")));
        setAge(lock, reference, age);
        QCOMPARE(locks->lockFileHasExpired(lock), expired);
        // A lock file that does not exist counts as expired.
        QVERIFY(locks->lockFileHasExpired(dir + QStringLiteral("/missing.lock")));
    }

    void aTimeOutThatIsNoWholeNumberExpiresNoLiveLock_data()
    {
        // None of these settings is a positive whole number. The checks at 60 s and 1801 s show
        // that a 1800 s time-out applies instead.
        QTest::addColumn<QVariant>("setting");
        QTest::newRow("text") << QVariant(QStringLiteral("abc"));
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("negative") << QVariant(-100);
    }

    void aTimeOutThatIsNoWholeNumberExpiresNoLiveLock()
    {
        QFETCH(QVariant, setting);
        getSettings()->setValue(QStringLiteral("lockTimeoutSeconds"), setting);
        const QDateTime reference = QDateTime::currentDateTime().addDays(-3);
        setAge(dir + QLatin1Char('/') + ProcessInfo::sessionId() + QStringLiteral(".user"), reference, 0);
        const QString lock = signLock(QStringLiteral("5"));
        TestFiles::write(lock, lockJson(QStringLiteral("elsewhere"), QStringLiteral("ana"), QStringLiteral("812")));
        setAge(lock, reference, 60); // refreshed a minute ago: alive under the default 1800 s
        QVERIFY(!locks->lockFileHasExpired(lock));
        // 1801 s is one second past 1800, so the lock now counts as expired.
        setAge(lock, reference, 1801);
        QVERIFY(locks->lockFileHasExpired(lock));
    }

    // A file of this machine whose process has ended, or whose id a later
    // process has taken, has expired however fresh it is; another machine's
    // files expire by time alone.
    void expiryOfEndedProcesses_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("process");
        QTest::addColumn<double>("writtenAgo"); // modification time, by the folder's clock
        QTest::addColumn<double>("stampedAgo"); // the lock data's time stamp, by the writer's clock
        QTest::addColumn<bool>("expired");
        // "here" uses this machine's node name and "elsewhere" another; "later" is a process
        // started after the times set 30 s back, and "x" is a pid that is not a number.
        QTest::newRow("dead process here") << "here" << "dead" << 0.0 << 0.0 << true;
        QTest::newRow("id taken by a process started after the write") << "here" << "later" << 30.0 << 30.0 << true;
        QTest::newRow("live process older than the file") << "here" << "live" << 0.0 << 0.0 << false;
        QTest::newRow("this process") << "here" << "mine" << 0.0 << 0.0 << false;
        // The file time is 30 s old but the stamp is now; the child started before the stamp, so
        // it is not judged later than the write and the file stays valid.
        QTest::newRow("folder's clock behind this machine's") << "here" << "later" << 30.0 << 0.0 << false;
        QTest::newRow("pid not a number here") << "here" << "x" << 0.0 << 0.0 << true;
        QTest::newRow("dead process on another machine") << "elsewhere" << "dead" << 0.0 << 0.0 << false;
        QTest::newRow("later process on another machine") << "elsewhere" << "later" << 30.0 << 30.0 << false;
    }

    void expiryOfEndedProcesses()
    {
        QFETCH(QString, machine);
        QFETCH(QString, process);
        QFETCH(double, writtenAgo);
        QFETCH(double, stampedAgo);
        QFETCH(bool, expired);
        // For "later" rows the child starts before now is read, so it counts as later only against
        // times set 30 s back.
        QProcess later; // started now, after the files were written
        QString pid = process == QLatin1String("dead") ? deadPid
            : process == QLatin1String("live")         ? livePid
            : process == QLatin1String("mine")         ? QString::number(QCoreApplication::applicationPid())
                                                       : QStringLiteral("x");
        if (process == QLatin1String("later")) {
            // Skips "later" rows where process start times are unavailable, because such a process
            // could not then be told apart from a live one.
            if (!ProcessInfo::processStartSeconds(QCoreApplication::applicationPid()))
                QSKIP("This system does not tell when a process started.");
            later.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(later.waitForStarted(5000));
            pid = QString::number(later.processId());
        }
        const QDateTime now = QDateTime::currentDateTime();
        // The stamp is seconds since the epoch minus stampedAgo; the same JSON is written both to
        // a session file named ana_<pid>.user and to sign 5's lock.
        const QByteArray json = lockJson(machine == QLatin1String("here") ? node() : QStringLiteral("another-machine"),
                                         QStringLiteral("ana"), pid, double(now.toMSecsSinceEpoch()) / 1000.0 - stampedAgo);
        const QString session = dir + QStringLiteral("/ana_") + pid + QStringLiteral(".user");
        const QString lock = signLock(QStringLiteral("5"));
        for (const QString &path : {session, lock}) {
            TestFiles::write(path, json);
            setAge(path, now, writtenAgo);
        }

        // One verdict drives four outcomes: whether the file has expired, whether the session is
        // listed among project users, whether sign 5 can be taken, and whether
        // removeExpiredUserLocks deletes the session file.
        QCOMPARE(locks->lockFileHasExpired(session), expired);
        QCOMPARE(locks->getProjectUsers(dir + QStringLiteral("/dict.json")).contains(QFileInfo(session).completeBaseName()),
                 !expired);
        QCOMPARE(locks->acquireSignLocks({QStringLiteral("5")}, QString()), expired);
        locks->removeExpiredUserLocks();
        QCOMPARE(QFileInfo::exists(session), !expired);
        // Kills the child so that rows do not leave 30 s sleepers behind.
        later.kill();
        later.waitForFinished(5000);
    }

    void ownership_data()
    {
        // "mine" is isMyLock's expected answer, and in every row pidBecomesMine equals it: a
        // claimed lock is rewritten with this process's id.
        QTest::addColumn<QString>("who"); // which holder writes the lock
        QTest::addColumn<bool>("mine");
        QTest::addColumn<bool>("pidBecomesMine"); // the file names this process afterwards
        QTest::newRow("this session") << "me" << true << true;
        QTest::newRow("same user, dead process") << "dead" << true << true;
        QTest::newRow("other user, dead process") << "deadOther" << false << false;
        QTest::newRow("same user, live process") << "live" << false << false;
        QTest::newRow("same user, other machine") << "remote" << false << false;
        QTest::newRow("pid not a number") << "nopid" << true << true;
    }

    // A lock of the same user on this machine is claimed when its process is dead or its pid is
    // not a number; another user's dead lock, a live process and another machine are not claimed.
    void ownership()
    {
        QFETCH(QString, who);
        QFETCH(bool, mine);
        QFETCH(bool, pidBecomesMine);
        const QString myPid = QString::number(QCoreApplication::applicationPid());
        QByteArray json;
        if (who == QLatin1String("me"))
            json = lockJson(node(), me(), myPid);
        else if (who == QLatin1String("dead"))
            json = lockJson(node(), me(), deadPid);
        else if (who == QLatin1String("deadOther"))
            json = lockJson(node(), QStringLiteral("someone_else"), deadPid);
        else if (who == QLatin1String("live"))
            json = lockJson(node(), me(), livePid);
        else if (who == QLatin1String("remote"))
            json = lockJson(QStringLiteral("another-machine"), me(), QStringLiteral("812"));
        else
            json = lockJson(node(), me(), QStringLiteral("x"));
        const QString lock = signLock(QStringLiteral("3"));
        TestFiles::write(lock, json);
        QCOMPARE(locks->isMyLock(lock), mine);
        // Reads the file again after isMyLock to see whether the call rewrote the pid.
        const LockData after = *LockData::parse(*LockFiles::read(lock));
        QCOMPARE(after.pid == myPid, pidBecomesMine);
    }

    void lockFilesGetThePlainCreateMode_data()
    {
        // The masks are octal; the expected mode is 0666 with the mask's bits cleared, for example
        // 0666 & ~022 = 0644.
        QTest::addColumn<int>("mask");
        QTest::newRow("group-shared folder") << 002;
        QTest::newRow("private group") << 022;
    }

    void lockFilesGetThePlainCreateMode()
    {
        QFETCH(int, mask);
        // umask applies to the whole process, so it is set only around the calls that create files
        // and restored before any QVERIFY can return early.
        const mode_t before = ::umask(mode_t(mask));
        const bool taken = locks->acquireSignLocks({QStringLiteral("6")}, QString());
        // Closing and reopening rewrites the session file under the same mask, so both files can
        // be checked.
        locks->closeProjectSession();
        locks->openProjectSession(dir);
        ::umask(before);
        QVERIFY(taken);
        const QString session = dir + QLatin1Char('/') + ProcessInfo::sessionId() + QStringLiteral(".user");
        for (const QString &path : {signLock(QStringLiteral("6")), session}) {
            struct stat info;
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 0777), 0666 & ~mask);
        }
        // No staging file is left beside them.
        QCOMPARE(QDir(dir + QStringLiteral("/_signs")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("6.json.lock")});
    }

    void aLockThatCannotBeWrittenIsNotCreated()
    {
        // As on a full disk: no file may grow.
        rlimit before;
        // Setting the file-size limit to 0 makes any write that grows a file fail. SIGXFSZ is
        // ignored so the write returns an error instead of ending the process, and both are
        // restored before the checks.
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit none = before;
        none.rlim_cur = 0;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
        const bool taken = locks->acquireSignLocks({QStringLiteral("6")}, QString());
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!taken);
        QVERIFY(!locks->lastFailure().isEmpty());
        // No empty lock or staging file remains in _signs after the failed write.
        QVERIFY(QDir(dir + QStringLiteral("/_signs")).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // The next try, with room again, is not refused by a left-over file.
        QVERIFY(locks->acquireSignLocks({QStringLiteral("6")}, QString()));
    }

    void aLockInAFolderThatIsGoneIsReportedAsThat()
    {
        // With the whole folder removed, a project lock requested with a widget shows the "cannot
        // be found" message, a sign lock records it in lastFailure, and neither call recreates
        // dir.
        QVERIFY(QDir(dir).removeRecursively());
        QWidget widget;
        QVERIFY(!locks->acquireProjectLock(&widget));
        // value(0) gives an empty string when nothing was asked, so the startsWith check then
        // fails and prints the text.
        const QString text = DialogAnswerer::askedTexts().value(0);
        QVERIFY2(text.startsWith(QStringLiteral("The lock file cannot be created:\nThe folder ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(" cannot be found.")), qPrintable(text));
        QVERIFY(!locks->acquireSignLock(QStringLiteral("3")));
        QVERIFY(locks->lastFailure().contains(QStringLiteral("cannot be found")));
        QVERIFY(!QFileInfo::exists(dir));
    }

    // Calls LockFiles directly: takeOver compares the file with the FileVersion judged earlier and
    // refuses when the file has changed since.
    void takingOverRefusesALockRenewedMeanwhile()
    {
        const QString lock = signLock(QStringLiteral("4"));
        TestFiles::write(lock, lockJson(QStringLiteral("pc7"), QStringLiteral("ana"), QStringLiteral("812")));
        const FileVersion judged = *FileVersion::of(lock);
        // Its holder refreshes it after it was judged abandoned.
        QTest::qWait(20);
        const QByteArray renewed = lockJson(QStringLiteral("pc7"), QStringLiteral("ana"), QStringLiteral("813"));
        QVERIFY(LockFiles::replace(lock, renewed));
        // A stale version makes takeOver answer alreadyExists; the renewed content stays and no
        // extra file appears.
        QVERIFY(LockFiles::takeOver(lock, judged, "mine").alreadyExists());
        QCOMPARE(*LockFiles::read(lock), renewed);
        QCOMPARE(QDir(dir + QStringLiteral("/_signs")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("4.json.lock")});
        // Judged on the version that is there, it is taken.
        QVERIFY(LockFiles::takeOver(lock, *FileVersion::of(lock), "mine").ok());
        QCOMPARE(*LockFiles::read(lock), QByteArray("mine"));
    }

    void aLostLockIsReportedOnce_data()
    {
        QTest::addColumn<bool>("takenOver"); // else deleted
        QTest::newRow("taken over") << true;
        QTest::newRow("deleted") << false;
    }

    // The first refresh finds the lock intact. After the lock is taken over or deleted, two
    // refreshes emit lockLost exactly once with the lock path as argument, and a taken-over file
    // is not removed.
    void aLostLockIsReportedOnce()
    {
        QFETCH(bool, takenOver);
        QVERIFY(locks->acquireSignLocks({QStringLiteral("8")}, QString()));
        QSignalSpy lost(locks.get(), &SessionLocks::lockLost);
        locks->updateLocks();
        QCOMPARE(lost.count(), 0);
        if (takenOver)
            TestFiles::write(signLock(QStringLiteral("8")), lockJson(node(), QStringLiteral("ana"), livePid));
        else
            QVERIFY(QFile::remove(signLock(QStringLiteral("8"))));
        locks->updateLocks();
        locks->updateLocks();
        QCOMPARE(lost.count(), 1);
        QCOMPARE(lost.at(0).at(0).toString(), signLock(QStringLiteral("8")));
        QCOMPARE(QFileInfo::exists(signLock(QStringLiteral("8"))), takenOver);
        QVERIFY(!locks->holdsSignLock(QStringLiteral("8")));
    }

    // Content that is not lock JSON is treated as claimable: isMyLock deletes the file and answers
    // true.
    void unreadableLockIsDeletedAndTaken()
    {
        const QString lock = signLock(QStringLiteral("4"));
        TestFiles::write(lock, "ana 812 old plain text lock");
        QVERIFY(locks->isMyLock(lock));
        QVERIFY(!QFileInfo::exists(lock));
    }

    // An empty file that is fresh by time counts as held by someone: it is kept, and the sign
    // cannot be acquired.
    void freshEmptyLockCountsAsHeld()
    {
        const QString lock = signLock(QStringLiteral("4"));
        TestFiles::write(lock, QByteArray());
        QVERIFY(!locks->isMyLock(lock));
        QVERIFY(QFileInfo::exists(lock));
        QVERIFY(!locks->acquireSignLocks({QStringLiteral("4")}, QString()));
    }

    // Acquiring starts lock_update_timer and writes this session's id; releasing the only held
    // sign lock deletes its file and stops the timer.
    void signLocksAreExclusive()
    {
        QVERIFY(locks->acquireSignLocks({QStringLiteral("7")}, QString()));
        QVERIFY(locks->holdsSignLock(QStringLiteral("7")));
        QVERIFY(locks->lock_update_timer.isActive());
        QCOMPARE(LockData::parse(*LockFiles::read(signLock(QStringLiteral("7"))))->sessionId(), ProcessInfo::sessionId());
        locks->releaseSignLocks(true);
        QVERIFY(!QFileInfo::exists(signLock(QStringLiteral("7"))));
        QVERIFY(!locks->lock_update_timer.isActive());
    }

    // Acquiring several signs is all or nothing: sign 2, held by a live process on this node,
    // makes the call fail. Files 1 and 3 are then absent, sign_locks is empty and the other
    // holder's file is kept.
    void refusedIdGivesUpTheOthers()
    {
        TestFiles::write(signLock(QStringLiteral("2")), lockJson(node(), QStringLiteral("ana"), livePid));
        QVERIFY(!locks->acquireSignLocks({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, QString()));
        QVERIFY(locks->sign_locks.isEmpty());
        QVERIFY(!QFileInfo::exists(signLock(QStringLiteral("1"))));
        QVERIFY(!QFileInfo::exists(signLock(QStringLiteral("3"))));
        QVERIFY(QFileInfo::exists(signLock(QStringLiteral("2"))));
    }

    // A lock of this user and node whose process is dead is taken over and rewritten with this
    // process's id.
    void deadProcessLockIsTakenOver()
    {
        TestFiles::write(signLock(QStringLiteral("9")), lockJson(node(), me(), deadPid));
        QVERIFY(locks->acquireSignLocks({QStringLiteral("9")}, QString()));
        QCOMPARE(LockData::parse(*LockFiles::read(signLock(QStringLiteral("9"))))->pid,
                 QString::number(QCoreApplication::applicationPid()));
    }

    // A live holder's full_project.lock blocks sign locks; no sign file is created and the full
    // lock file is left in place.
    void signLockRefusedUnderAnotherFullLock()
    {
        TestFiles::write(dir + QStringLiteral("/full_project.lock"), lockJson(node(), QStringLiteral("ana"), livePid));
        QVERIFY(locks->isProjectFullyLocked());
        QVERIFY(!locks->acquireSignLocks({QStringLiteral("5")}, QString()));
        QVERIFY(!QFileInfo::exists(signLock(QStringLiteral("5"))));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/full_project.lock")));
    }

    // A live holder's sign lock blocks the full lock: neither project file is created,
    // project_locks stays empty and exactly one dialog text is recorded.
    void fullLockRefusedWhileAnotherEditsASign()
    {
        TestFiles::write(signLock(QStringLiteral("5")), lockJson(node(), QStringLiteral("ana"), livePid));
        QVERIFY(!locks->acquireFullProjectLock());
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/full_project.lock")));
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/project.lock")));
        QVERIFY(locks->project_locks.isEmpty());
        QCOMPARE(DialogAnswerer::askedTexts(),
                 QStringList{QStringLiteral("Signs are being edited by another user.\nTry again later.")});
    }

    // Sign 5 is aged 500 s against the session file, past the 100 s time-out, so taking the full
    // lock sweeps it away. Sign 7, held here and named by the editing callback, survives. The full
    // lock writes both full_project.lock and project.lock, and releasing it deletes both.
    void fullLockSweepsExpiredSignLocksButKeepsTheEditedOne()
    {
        const QDateTime reference = modified(dir + QLatin1Char('/') + ProcessInfo::sessionId() + QStringLiteral(".user"));
        TestFiles::write(signLock(QStringLiteral("5")), lockJson(node(), QStringLiteral("ana"), livePid));
        setAge(signLock(QStringLiteral("5")), reference, 500);
        QVERIFY(locks->acquireSignLocks({QStringLiteral("7")}, QString()));
        editing = QStringLiteral("7");
        QVERIFY(locks->acquireFullProjectLock());
        QVERIFY(!QFileInfo::exists(signLock(QStringLiteral("5"))));
        QVERIFY(QFileInfo::exists(signLock(QStringLiteral("7"))));
        QVERIFY(locks->project_locks.contains(dir + QStringLiteral("/full_project.lock")));
        QVERIFY(locks->project_locks.contains(dir + QStringLiteral("/project.lock")));
        QVERIFY(!locks->isProjectFullyLocked()); // it is this session's
        // lockedForEditing answers false because the full lock belongs to this session.
        QVERIFY(!locks->lockedForEditing(nullptr));
        locks->releaseFullProjectLock();
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/full_project.lock")));
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/project.lock")));
        QVERIFY(QFileInfo::exists(signLock(QStringLiteral("7")))); // still editing
    }

    void fullyLockedIsReadFromTheFileWithoutTouchingIt_data()
    {
        // 500 s is past the 100 s time-out, so the expired row reports no full lock and no dialog.
        QTest::addColumn<double>("age");
        QTest::addColumn<bool>("locked");
        QTest::newRow("fresh") << 0.0 << true;
        QTest::newRow("expired") << 500.0 << false;
    }

    void fullyLockedIsReadFromTheFileWithoutTouchingIt()
    {
        QFETCH(double, age);
        QFETCH(bool, locked);
        const QString full = dir + QStringLiteral("/full_project.lock");
        // The user name holds markup characters, to check that the dialog shows them verbatim.
        TestFiles::write(full, lockJson(node(), QStringLiteral("ana & <b>bo</b>"), livePid));
        const QDateTime reference = modified(dir + QLatin1Char('/') + ProcessInfo::sessionId() + QStringLiteral(".user"));
        setAge(full, reference, age);
        const QDateTime before = modified(full);
        QCOMPARE(locks->isProjectFullyLocked(), locked);
        QCOMPARE(locks->lockedForEditing(nullptr), locked);
        // Querying does not refresh or rewrite the file: its modification time is unchanged.
        QCOMPARE(modified(full), before);
        if (locked) {
            // The holder is shown as text, not as markup.
            const QString holder = node() + QStringLiteral("_ana & <b>bo</b>_") + livePid;
            QCOMPARE(DialogAnswerer::askedTexts().value(0),
                     QStringLiteral("This dictionary is currently locked against editing by another user:\n") + holder
                         + QStringLiteral("\nTry again later."));
        }
    }

    // Files overwritten by another live session are no longer held. holdsSignLock is false,
    // updateLocks leaves their content as it is, and releasing deletes neither file while still
    // emptying sign_locks and project_locks.
    void releaseLeavesALockTakenOverByAnother()
    {
        QVERIFY(locks->acquireSignLocks({QStringLiteral("8")}, QString()));
        QVERIFY(locks->acquireProjectLock());
        // Both expired and were taken over by another live session.
        TestFiles::write(signLock(QStringLiteral("8")), lockJson(node(), QStringLiteral("ana"), livePid));
        TestFiles::write(dir + QStringLiteral("/project.lock"), lockJson(node(), QStringLiteral("ana"), livePid));
        QVERIFY(!locks->holdsSignLock(QStringLiteral("8")));
        const QByteArray theirs = *LockFiles::read(signLock(QStringLiteral("8")));
        locks->updateLocks(); // the refresh does not write through it either
        QCOMPARE(*LockFiles::read(signLock(QStringLiteral("8"))), theirs);
        locks->releaseSignLocks(true);
        locks->releaseProjectLock();
        QVERIFY(QFileInfo::exists(signLock(QStringLiteral("8"))));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/project.lock")));
        QVERIFY(locks->sign_locks.isEmpty() && locks->project_locks.isEmpty());
    }

    void projectLockRefusedShowsTheHolder()
    {
        TestFiles::write(dir + QStringLiteral("/project.lock"), lockJson(QStringLiteral("pc7"), QStringLiteral("ana"), QStringLiteral("812")));
        QWidget widget;
        QVERIFY(!locks->acquireProjectLock(&widget));
        // The refusal names the holder as node_user_pid, here pc7_ana_812.
        QCOMPARE(DialogAnswerer::askedTexts().value(0),
                 QStringLiteral("This dictionary is currently being edited by another user:\npc7_ana_812\nTry again later."));
        // Without a widget no text is recorded, so askedTexts keeps one entry.
        QVERIFY(!locks->acquireProjectLock()); // no widget, no box
        QCOMPARE(DialogAnswerer::askedTexts().size(), 1);
    }

    // A folder named dir followed by _merge blocks the ordinary project lock, while passing true
    // as the second argument acquires it anyway. Removing the folder lifts the block.
    void mergeStagingFolderBlocksLocks()
    {
        QVERIFY(QDir().mkpath(dir + QStringLiteral("_merge")));
        QVERIFY(locks->lockedForMerging(nullptr));
        QVERIFY(!locks->acquireProjectLock());
        QVERIFY(locks->acquireProjectLock(nullptr, true));
        locks->releaseProjectLock();
        QDir(dir + QStringLiteral("_merge")).removeRecursively();
        QVERIFY(!locks->lockedForMerging(nullptr));
    }

    // The upload lock is named after the bound id, dict-id.lock, and lies in the working folder
    // rather than in dir.
    void uploadLockLiesInTheWorkingFolder()
    {
        QVERIFY(locks->acquireProjectIDLock(nullptr));
        QVERIFY(QFileInfo::exists(WorkingFolders::workingDir() + QStringLiteral("/dict-id.lock")));
        locks->releaseProjectIDLock();
        QVERIFY(!QFileInfo::exists(WorkingFolders::workingDir() + QStringLiteral("/dict-id.lock")));
    }

    // With no session open and no id bound, the locking calls fail and create no files.
    void readOnlySessionWritesNothing()
    {
        locks->closeProjectSession();
        locks->unbindDictionary();
        QVERIFY(!locks->acquireProjectLock());
        QVERIFY(!locks->acquireSignLocks({QStringLiteral("1")}, QString()));
        QVERIFY(!QFileInfo::exists(signLock(QStringLiteral("1"))));
    }

    // Four files aged 200 s, past the 100 s time-out, are all deleted by one sweep, including the
    // upload lock in the working folder. The fresh bo_9 user file and this session's file stay.
    void sweepRemovesOnlyExpiredFiles()
    {
        const QString session = dir + QLatin1Char('/') + ProcessInfo::sessionId() + QStringLiteral(".user");
        const QDateTime reference = modified(session);
        const QString oldUser = dir + QStringLiteral("/ana_812.user");
        const QString freshUser = dir + QStringLiteral("/bo_9.user");
        const QString oldLock = signLock(QStringLiteral("11"));
        const QString oldProject = dir + QStringLiteral("/project.lock");
        const QString oldUpload = WorkingFolders::workingDir() + QStringLiteral("/x.lock");
        for (const QString &path : {oldUser, freshUser, oldLock, oldProject, oldUpload})
            TestFiles::write(path, lockJson(QStringLiteral("pc"), QStringLiteral("ana"), QStringLiteral("812")));
        for (const QString &path : {oldUser, oldLock, oldProject, oldUpload})
            setAge(path, reference, 200);
        // Both other sessions are listed whether expired or not, and this session is left out.
        QCOMPARE(locks->getOtherProjectUsers(dir), (QStringList{QStringLiteral("ana_812"), QStringLiteral("bo_9")}));
        locks->removeExpiredLocks();
        for (const QString &path : {oldUser, oldLock, oldProject, oldUpload})
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        QVERIFY(QFileInfo::exists(freshUser));
        QVERIFY(QFileInfo::exists(session));
    }

    void openingMeasuresExpiryAgainstTheNewSessionFile()
    {
        // This machine's clock runs an hour ahead of the folder's file times.
        locks->closeProjectSession();
        // The skew is in microseconds: 3600 * 1000000 is one hour, added to what TalvoClock
        // reports.
        const qint64 skew = qint64(3600) * 1000000;
        // The clock callback returns microseconds since the epoch, so the millisecond time is
        // multiplied by 1000.
        TalvoClock::setClock([skew] { return QDateTime::currentMSecsSinceEpoch() * 1000 + skew; });
        const QString lock = signLock(QStringLiteral("12"));
        TestFiles::write(lock, lockJson(QStringLiteral("pc"), QStringLiteral("ana"), QStringLiteral("812")));
        QVERIFY(locks->lockFileHasExpired(lock)); // measured by the clock, without a session
        // Reopening creates a new session file whose time comes from the folder, and expiry is
        // measured against that file from then on.
        locks->openProjectSession(dir);
        // Restores the real clock before any QVERIFY can return, so later cases are not affected.
        TalvoClock::setClock({});
        QVERIFY(QFileInfo::exists(lock)); // the sweep measured it against the session file
        QVERIFY(!locks->lockFileHasExpired(lock));
    }
};

// Registers the class with the test runner; the moc include supplies the Q_OBJECT code for a class
// defined in a .cpp file.
TALVO_TEST(SessionLocksTest)
#include "tst_session_locks.moc"
