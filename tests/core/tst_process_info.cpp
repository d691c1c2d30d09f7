/*
 * Checks that the start time read for a process id matches when that process was really started,
 * and that the running-since check tells a process apart from one started later, one that has
 * ended, or a missing id. On Linux a start time must be found and must fall inside the bracket of
 * wall-clock readings taken around the start. On other platforms no start time is given, and any
 * running process counts as running. Each test starts a short-lived child process and kills it
 * again so that no sleeper outlives the test.
 */
#include "core/process_info.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTest>

namespace {

// Wall-clock time as seconds since the epoch, keeping the millisecond fraction, on the same scale
// as the start times under test.
double nowSeconds()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

} // namespace

// Start times of this machine's processes tell a process from a later one
// that got the id of an ended one.
class ProcessInfoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aProcessStartsWhenItIsStarted()
    {
        // The readings before and after the child starts bracket its true start time.
        const double before = nowSeconds();
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted(5000));
        const double after = nowSeconds();
        const std::optional<double> started = ProcessInfo::processStartSeconds(child.processId());
#if defined(Q_OS_LINUX)
        QVERIFY(started);
        // The boot time is given in whole seconds.
        QVERIFY2(*started > before - 1.5 && *started < after + 1.5,
                 qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(*started, 0, 'f', 2).arg(before, 0, 'f', 2).arg(after, 0, 'f', 2)));
        // This test process began before the child it spawned, so its own start time may not
        // exceed the child's by more than one second of rounding.
        const std::optional<double> mine = ProcessInfo::processStartSeconds(QCoreApplication::applicationPid());
        QVERIFY(mine && *mine <= *started + 1.0);
#else
        // Without Linux process data no start time can be read at all.
        QVERIFY(!started);
#endif
        // The child sleeps for 30 s, so it is killed to keep the test short.
        child.kill();
        QVERIFY(child.waitForFinished(5000));
    }

    void runningSince_data()
    {
        QTest::addColumn<QString>("process");
        QTest::addColumn<double>("secondsAgo"); // the moment asked about
        QTest::addColumn<bool>("running");
        // secondsAgo sets the moment asked about: now minus that many seconds.
        QTest::newRow("running since now") << "child" << 0.0 << true;
        // A child started just now did not yet exist 60 s ago, so it is not running since then.
        QTest::newRow("started after the moment") << "child" << 60.0 << false;
        // One second back lies inside the whole-second precision of the boot time, so it still
        // counts as running.
        QTest::newRow("started within the precision") << "child" << 1.0 << true;
        QTest::newRow("this process") << "self" << 0.0 << true;
        // The "ended" row runs a command that exits at once and waits for it to finish, so its id
        // no longer names a running process.
        QTest::newRow("ended") << "ended" << 0.0 << false;
        // Id 0 stays in place for the "none" row.
        QTest::newRow("no process") << "none" << 0.0 << false;
    }

    void runningSince()
    {
        QFETCH(QString, process);
        QFETCH(double, secondsAgo);
        QFETCH(bool, running);
        QProcess child;
        qint64 pid = 0;
        if (process == QLatin1String("self")) {
            pid = QCoreApplication::applicationPid();
        } else if (process != QLatin1String("none")) {
            // "sleep 30" keeps the child alive; "true" ignores the argument and exits at once,
            // which gives the ended row its finished process.
            child.start(QLatin1String(process == QLatin1String("child") ? "sleep" : "true"), {QStringLiteral("30")});
            QVERIFY(child.waitForStarted(5000));
            pid = child.processId();
            if (process == QLatin1String("ended"))
                QVERIFY(child.waitForFinished(5000));
        }
#if !defined(Q_OS_LINUX)
        if (secondsAgo > 0 && process == QLatin1String("child"))
            running = true; // start times are not told here: any running process counts
#endif
        // For example, with secondsAgo 60 the moment is now minus 60 s, which is before the
        // child's start time, so the result is false on Linux.
        QCOMPARE(ProcessInfo::isProcessRunningSince(pid, nowSeconds() - secondsAgo), running);
        // Only a child still running is killed; the self, none and ended rows leave nothing to
        // stop.
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            QVERIFY(child.waitForFinished(5000));
        }
    }
};

TALVO_TEST(ProcessInfoTest)
#include "tst_process_info.moc"
