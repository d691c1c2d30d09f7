/*
 * Tests ErrorLogs, which keeps per-run crash and error log files in a directory, finds the logs of
 * earlier runs that ended without cleaning up, and merges their JSON error records. It also covers
 * the JSON form of ErrorRecords, the feedback file and the system information text. init() gives
 * each slot an empty work directory in the sandbox and a set-up ErrorLogs, and cleanup() removes
 * that object's logs again. Logs of other runs are written by the tests with fixed modification
 * times around kBase, and their names carry the id of a process that has ended or of a live one.
 */
#include "shell/error_logs.h"
#include "core/process_info.h"
#include "core/system_info.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Fixed modification time, which the tests offset by seconds to order files; crash reports print
// it back as text.
const QDateTime kBase(QDate(2026, 3, 1), QTime(10, 0, 0));

void writeFile(const QString &path, const QByteArray &content, const QDateTime &modified)
{
    TestFiles::write(path, content, modified);
}

// Gives every record the same comment and the system info "info", one record per message, in
// order.
ErrorRecordList recordsOf(const QStringList &messages, const QString &comment = QString())
{
    ErrorRecordList records;
    for (const QString &message : messages)
        records.append({comment, message, QStringLiteral("info")});
    return records;
}

QStringList messagesOf(const ErrorRecordList &records)
{
    QStringList messages;
    for (const ErrorRecord &record : records)
        messages.append(record.error_message);
    return messages;
}

// The id of a process that has ended.
qint64 endedPid()
{
    // Runs a process that exits at once, waiting up to five seconds, so its id belongs to no live
    // process; a fixed fallback id is used when processId() gives 0.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ended.waitForFinished(5000);
    return ended.processId() ? ended.processId() : 999999;
}

} // namespace

class ErrorLogsTest : public QObject
{
    Q_OBJECT

private:
    QString dir;
    std::unique_ptr<ErrorLogs> logs;
    // Set once for the whole test case by initTestCase and used in the names of logs whose run has
    // ended.
    qint64 deadPid = 0;

    // Builds a path in the work directory of the form "<kind>-someone_<pid>.log".
    QString otherLog(const char *kind, qint64 pid) const
    {
        return dir + QStringLiteral("/%1-someone_%2.log").arg(QLatin1String(kind)).arg(pid);
    }

private Q_SLOTS:
    void initTestCase() { deadPid = endedPid(); }

    void init()
    {
        dir = TestRegistry::sandbox() + QStringLiteral("/work");
        // Clearing the directory first keeps logs from an earlier slot or run out of this slot's
        // searches.
        QDir(dir).removeRecursively();
        QVERIFY(QDir().mkpath(dir));
        logs = std::make_unique<ErrorLogs>(dir);
        logs->setup();
    }

    void cleanup()
    {
        // Deletes this run's own log files before the object is destroyed.
        logs->removeLogs();
        logs.reset();
    }

    void recordsAreOrderedJson()
    {
        const QByteArray text = ErrorRecords::toJson({{QStringLiteral("what I did"), QStringLiteral("Fehler \u00fc"),
                                                       QStringLiteral("Talvo")}});
        // Keys come out in a fixed order (user_comments, error_message, system_info), indented by
        // four spaces, and non-ASCII text stays as UTF-8 bytes rather than escapes.
        QCOMPARE(text, QByteArray("[\n    {\n        \"user_comments\": \"what I did\",\n"
                                  "        \"error_message\": \"Fehler \xc3\xbc\",\n"
                                  "        \"system_info\": \"Talvo\"\n    }\n]"));
        QCOMPARE(ErrorRecords::fromJson(text).first().error_message, QStringLiteral("Fehler \u00fc"));
        // Input that is not JSON gives an empty list rather than an error.
        QVERIFY(ErrorRecords::fromJson("not json").isEmpty());
    }

    void runLogsAreNamedAfterTheRun()
    {
        // The session id and the start time: "crash-anna_4711_20260301T100000123.log".
        const QString run = QFileInfo(logs->crashLogPath()).fileName().mid(6).chopped(4);
        // mid(6) has dropped "crash-" and chopped(4) has dropped ".log", so run holds the session
        // id, an underscore and the start time.
        QVERIFY2(run.startsWith(ProcessInfo::sessionId() + QLatin1Char('_')), qPrintable(run));
        // The 19 extra characters are the underscore plus an 18-character start time: 8 date
        // digits, a "T", 6 time digits and 3 millisecond digits.
        QCOMPARE(run.size(), ProcessInfo::sessionId().size() + 19);
        QCOMPARE(logs->crashLogPath(), dir + QStringLiteral("/crash-") + run + QStringLiteral(".log"));
        QCOMPARE(logs->errorLogPath(), dir + QStringLiteral("/error-") + run + QStringLiteral(".log"));
        QVERIFY(QFileInfo::exists(logs->crashLogPath()));
    }

    void anEarlierRunWithThisProcessIdIsFound()
    {
        // A run that crashed, and whose process id the next run gets again.
        ErrorLogs crashed(dir);
        // Two objects on the same directory must still get distinct log paths.
        crashed.setup();
        QVERIFY(crashed.crashLogPath() != logs->crashLogPath());
        crashed.crashLog()->write("trace of the earlier run");
        crashed.crashLog()->flush();
        crashed.logErrorMessages(recordsOf({QStringLiteral("earlier")}));
        // While the earlier run's crash log is still open, it counts as alive and is not reported.
        QVERIFY(!logs->getCrashedCrashLogFiles().contains(crashed.crashLogPath())); // still alive
        crashed.crashLog()->close(); // what the end of its process does
        // Only the earlier run's logs are listed, never this slot's own live ones.
        QCOMPARE(logs->getCrashedCrashLogFiles(), QStringList{crashed.crashLogPath()});
        QCOMPARE(logs->getOldErrorLogFiles(), QStringList{crashed.errorLogPath()});
        // Logs named before runs carried their start time.
        const QString unstamped = dir + QStringLiteral("/crash-") + ProcessInfo::sessionId() + QStringLiteral(".log");
        writeFile(unstamped, "older trace", kBase);
        // A name holding only the session id and no start time is still recognised; with its older
        // modification time it comes first.
        QCOMPARE(logs->getCrashedCrashLogFiles(), (QStringList{unstamped, crashed.crashLogPath()}));
    }

    void cleanEndLeavesNoLogs()
    {
        logs->crashLog()->write("note");
        logs->crashLog()->flush();
        // Emptying the crash log leaves the file in place at size zero.
        logs->clearCrashReport();
        QCOMPARE(QFileInfo(logs->crashLogPath()).size(), 0);
        logs->resetErrorLog();
        logs->removeLogs();
        QVERIFY(!QFileInfo::exists(logs->crashLogPath()));
        QVERIFY(!QFileInfo::exists(logs->errorLogPath()));
    }

    void addingKeepsWhatIsLogged()
    {
        logs->addErrorRecords(recordsOf({QStringLiteral("a"), QStringLiteral("b")}));
        // "b" is added again with a new comment: it stays once, in its first position, and takes
        // the newer comment.
        logs->addErrorRecords(recordsOf({QStringLiteral("b"), QStringLiteral("c")}, QStringLiteral("later")));
        const ErrorRecordList logged = ErrorRecords::fromJson(logs->getErrorMsg().toUtf8());
        QCOMPARE(messagesOf(logged), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(logged[1].user_comments, QStringLiteral("later"));

        // Removal goes by message, and removing the last record deletes the error log file
        // altogether.
        logs->removeErrorRecords(recordsOf({QStringLiteral("a"), QStringLiteral("c")}));
        QCOMPARE(messagesOf(ErrorRecords::fromJson(logs->getErrorMsg().toUtf8())), QStringList{QStringLiteral("b")});
        logs->removeErrorRecords(recordsOf({QStringLiteral("b")}));
        QVERIFY(!QFileInfo::exists(logs->errorLogPath()));
    }

    void otherRunsLogs()
    {
        const QString emptyOne = otherLog("crash", deadPid);
        writeFile(emptyOne, QByteArray(), kBase);
        // A name carrying the parent's live process id, held open with an exclusive non-blocking
        // lock, as a running run holds its log.
        const QString alive = otherLog("crash", getppid());
        writeFile(alive, "still running", kBase);
        QFile aliveRun(alive); // its run holds it open and locked
        QVERIFY(aliveRun.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(aliveRun.handle(), LOCK_EX | LOCK_NB), 0);
        const QString older = dir + QStringLiteral("/crash-anna_1_%1.log").arg(deadPid);
        writeFile(older, "older crash", kBase.addSecs(-60));
        const QString second = dir + QStringLiteral("/crash-bob_%1.log").arg(deadPid);
        writeFile(second, "newer crash", kBase);

        // The two crashed logs with content are listed, older modification time first. The empty
        // crash log of an ended run is deleted, the locked one is kept, and this run's own log is
        // not listed.
        QCOMPARE(logs->getCrashedCrashLogFiles(), (QStringList{older, second}));
        QVERIFY(!QFileInfo::exists(emptyOne));
        QVERIFY(QFileInfo::exists(alive));
        QVERIFY(!logs->getCrashedCrashLogFiles().contains(logs->crashLogPath()));
        // Two crashed logs count as two unreported errors; logging this run's own records adds one
        // more.
        QCOMPARE(logs->unreported_errors(), 2);
        logs->logErrorMessages(recordsOf({QStringLiteral("own")}));
        QCOMPARE(logs->unreported_errors(), 3);
    }

    void crashReportText()
    {
        const QString first = dir + QStringLiteral("/crash-a_%1.log").arg(deadPid);
        const QString second = dir + QStringLiteral("/crash-b_%1.log").arg(deadPid);
        writeFile(first, "first trace", kBase);
        writeFile(second, "second trace", kBase.addSecs(90));
        // The report starts with the files' modification times, newest first, as "yyyy-MM-dd,
        // hh:mm:ss", then a blank line, then the contents joined by newlines in the order given.
        QCOMPARE(ErrorLogs::getCrashReport({first}), QStringLiteral("2026-03-01, 10:00:00\n\nfirst trace"));
        // second is 90 seconds newer, so its time heads the list even though its text comes last.
        QCOMPARE(ErrorLogs::getCrashReport({first, second}),
                 QStringLiteral("2026-03-01, 10:01:30\n2026-03-01, 10:00:00\n\nfirst trace\nsecond trace"));
    }

    void errorMessagesOrderAndDeduplication_data()
    {
        QTest::addColumn<QStringList>("olderFile");
        QTest::addColumn<QStringList>("newerFile");
        QTest::addColumn<bool>("newerIsOwn");
        QTest::addColumn<QStringList>("expected");
        // The newer file's records come first, and each file is read from its last record back.
        QTest::newRow("newest file first, records last to first")
            << QStringList{"a1", "a2"} << QStringList{"b1", "b2"} << false << QStringList{"b2", "b1", "a2", "a1"};
        // "x" is in both files; it is taken once, at the newer file's place, and the check below
        // confirms it carries the newer comment.
        QTest::newRow("repeated message taken once, from the newer file")
            << QStringList{"x", "a"} << QStringList{"x"} << false << QStringList{"x", "a"};
        // This run's own error log is merged like the logs of ended runs.
        QTest::newRow("this run's log counts too") << QStringList{"old"} << QStringList{"own"} << true
                                                    << QStringList{"own", "old"};
        // Reading y, y, z back gives z then y, with the second y dropped.
        QTest::newRow("repeats within one file") << QStringList{} << QStringList{"y", "y", "z"} << false
                                                  << QStringList{"z", "y"};
    }

    void errorMessagesOrderAndDeduplication()
    {
        QFETCH(QStringList, olderFile);
        QFETCH(QStringList, newerFile);
        QFETCH(bool, newerIsOwn);
        QFETCH(QStringList, expected);
        // An empty older list means no older file is written at all.
        if (!olderFile.isEmpty())
            writeFile(otherLog("error", deadPid), ErrorRecords::toJson(recordsOf(olderFile, QStringLiteral("older"))),
                      kBase);
        // For the own-log row the newer records overwrite this run's error log; otherwise they go
        // to another ended run's log.
        const QString newer = newerIsOwn ? logs->errorLogPath() : dir + QStringLiteral("/error-b_%1.log").arg(deadPid);
        writeFile(newer, ErrorRecords::toJson(recordsOf(newerFile, QStringLiteral("newer"))), kBase.addSecs(60));
        const ErrorRecordList taken = logs->getErrorMessages();
        QCOMPARE(messagesOf(taken), expected);
        if (QTest::currentDataTag() == QByteArray("repeated message taken once, from the newer file"))
            QCOMPARE(taken.first().user_comments, QStringLiteral("newer"));
    }

    void feedbackFile()
    {
        // Before anything is saved the path comes back empty; passing true asks for the path
        // anyway.
        QVERIFY(logs->getFeedbackFile().isEmpty());
        QCOMPARE(logs->getFeedbackFile(true), dir + QStringLiteral("/feedback.log"));
        logs->saveFeedback(QStringLiteral("first"));
        logs->saveFeedback(QStringLiteral("second \u00e9"));
        // Each save replaces the file rather than appending, so only the last message follows the
        // system information and a newline.
        QCOMPARE(logs->getFeedbackMsg(), SystemInfo::userSystemInfo() + QStringLiteral("\nsecond \u00e9"));
        logs->removeFeedback();
        QVERIFY(logs->getFeedbackFile().isEmpty());
    }

    void systemInformationLines()
    {
        const QStringList lines = SystemInfo::userSystemInfo().split(QLatin1Char('\n'));
        // Seven lines because the text ends in two newlines, leaving two empty last lines; the
        // machine-dependent lines are checked only by prefix.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("Talvo 0.9.6 (260801)"));
        QVERIFY(lines[1].startsWith(QStringLiteral("Username: ")));
        QVERIFY(lines[2].startsWith(QStringLiteral("Platform: ")));
        QVERIFY(lines[3].startsWith(QStringLiteral("Version: ")));
        QCOMPARE(lines[4], QStringLiteral("Processor: ") + SystemInfo::machine());
        QVERIFY(lines[5].isEmpty() && lines[6].isEmpty());
    }
};

TALVO_TEST(ErrorLogsTest)
#include "tst_error_logs.moc"
