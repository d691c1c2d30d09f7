/*
 * Tests FFmpegThread by running programs built from MediaMaker::StandIn settings, and once the
 * real ffmpeg. Each program is installed into one shared temporary folder. A run takes the
 * program, its argument list and a time limit in milliseconds, and may also take an output path.
 * Cases cover three things: when runToEnd and success report success, that the read_output chunks
 * add up to output(), and how a time limit, abort or abortAll ends runs and then reports complete,
 * success and timedOut. abortAll is checked against a QProcess of the same program that was
 * started outside FFmpegThread.
 */
#include "media_maker.h"
#include "model/ffmpeg_runner.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class FFmpegRunnerTest : public QObject
{
    Q_OBJECT

private:
    // One folder holds every installed program and output file; the program names differ per case
    // and per row, so runs do not overwrite each other's program.
    QTemporaryDir dir;

    // Installs the configured StandIn under name inside dir and returns what install returns,
    // which the cases then run as the program.
    QString standIn(MediaMaker::StandIn standIn, const QString &name)
    {
        return standIn.install(dir.filePath(name));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Success needs both exit code 0 and the output file: each row breaks one condition, and only
    // the first row meets both.
    void success_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("writeOutput");
        QTest::addColumn<bool>("success");
        QTest::newRow("exit 0 with output") << 0 << true << true;
        QTest::newRow("exit 0 without output") << 0 << false << false;
        QTest::newRow("exit 1 with output") << 1 << true << false;
    }
    void success()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, writeOutput);
        QFETCH(bool, success);
        MediaMaker::StandIn fake;
        fake.exitCode = exitCode;
        fake.writeOutput = writeOutput;
        // The data tag with spaces replaced gives each row its own program file, e.g. "exit 0 with
        // output" becomes exit_0_with_output.
        const QString program = standIn(fake, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        const QString output = dir.filePath(QStringLiteral("out-%1.mp4").arg(QTest::currentDataTag()));
        // output is passed twice, as the last ffmpeg argument and as the file the run is judged
        // by, so a program that exits 0 without writing it still fails.
        FFmpegThread run(program, {QStringLiteral("-i"), QStringLiteral("in"), output}, 10000, output);
        // The spy is attached before the run so that no chunk emitted by runToEnd is missed.
        QSignalSpy chunks(&run, &FFmpegThread::read_output);
        QCOMPARE(run.runToEnd(), success);
        QVERIFY(run.complete());
        QCOMPARE(run.success(), success);
        // Every row prints the same progress report, whatever its exit code or output file.
        QVERIFY(run.output().contains("time=00:00:01.00"));
        QByteArray chunked;
        for (const QList<QVariant> &chunk : std::as_const(chunks))
            chunked += chunk.at(0).toByteArray();
        // Joined in order, the chunks must equal the whole stored output: no data is dropped or
        // repeated between the signal and the buffer.
        QCOMPARE(chunked, run.output());
    }

    void missingProgramFails()
    {
        // A program that does not exist fails, yet the run still counts as complete and is not
        // reported as a timeout.
        FFmpegThread run(dir.filePath(QStringLiteral("no-such-ffmpeg")), {QStringLiteral("-version")}, 10000);
        QVERIFY(!run.runToEnd());
        QVERIFY(run.complete());
        QVERIFY(!run.timedOut());
    }

    void timeLimitEndsTheRun()
    {
        MediaMaker::StandIn fake;
        fake.sleepSeconds = 30;
        const QString program = standIn(fake, QStringLiteral("slow"));
        // A 300 ms limit against a 30 s sleep: the run must fail with timedOut set, and the 10 s
        // bound shows the process was ended rather than waited out.
        FFmpegThread run(program, {QStringLiteral("-i"), QStringLiteral("in"), dir.filePath(QStringLiteral("o"))}, 300);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!run.runToEnd());
        QVERIFY(run.timedOut());
        QVERIFY(clock.elapsed() < 10000);
    }

    void abortEndsTheProcessAndWaits()
    {
        MediaMaker::StandIn fake;
        fake.sleepSeconds = 30;
        const QString program = standIn(fake, QStringLiteral("aborted"));
        FFmpegThread run(program, {QStringLiteral("-i"), QStringLiteral("in"), dir.filePath(QStringLiteral("o"))}, 60000);
        QSignalSpy chunks(&run, &FFmpegThread::read_output);
        QElapsedTimer clock;
        clock.start();
        // start() runs on the thread; waiting for the first chunk proves the program is running
        // before abort is called.
        run.start();
        QVERIFY(chunks.wait(5000)); // running
        // The checks right after require abort to return only once the thread has finished, with
        // neither success nor timedOut set.
        run.abort();
        QVERIFY(run.isFinished());
        QVERIFY(run.complete());
        QVERIFY(!run.success());
        QVERIFY(!run.timedOut());
        QVERIFY(clock.elapsed() < 10000);
    }

    // Ending the program's transcoder runs touches no process it did not
    // start, even one of the same program.
    void abortAllEndsOnlyOwnRunsAndWaits()
    {
        MediaMaker::StandIn fake;
        fake.sleepSeconds = 30;
        const QString program = standIn(fake, QStringLiteral("all"));
        // Same program, started directly by QProcess and not through FFmpegThread, so abortAll
        // must leave it alone.
        QProcess stranger;
        stranger.start(program, {QStringLiteral("-i"), QStringLiteral("in"), dir.filePath(QStringLiteral("s"))});
        QVERIFY(stranger.waitForStarted(5000));
        FFmpegThread first(program, {QStringLiteral("-i"), QStringLiteral("in"), dir.filePath(QStringLiteral("a"))}, 60000);
        FFmpegThread second(program, {QStringLiteral("-i"), QStringLiteral("in"), dir.filePath(QStringLiteral("b"))}, 60000);
        QSignalSpy firstOutput(&first, &FFmpegThread::read_output);
        QSignalSpy secondOutput(&second, &FFmpegThread::read_output);
        first.start();
        second.start();
        QVERIFY(firstOutput.wait(5000));
        // The second run may already have emitted while the test waited on the first, so an
        // existing chunk counts too.
        QVERIFY(secondOutput.count() > 0 || secondOutput.wait(5000));
        QElapsedTimer clock;
        clock.start();
        // abortAll returns how many runs it ended: exactly the two started here.
        QCOMPARE(FFmpegThread::abortAll(), 2);
        QVERIFY(first.isFinished() && second.isFinished());
        QVERIFY(!first.success() && !second.success());
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(stranger.state(), QProcess::Running);
        stranger.kill();
        stranger.waitForFinished(5000);
        // With both runs ended, no FFmpegThread run remains, so a second call ends none.
        QCOMPARE(FFmpegThread::abortAll(), 0);
    }

    void realFFmpegRun()
    {
        const QString output = dir.filePath(QStringLiteral("real.mp4"));
        // The real program renders lavfi's test source at 64x48 and 10 frames per second for half
        // a second; -y overwrites any old file, and the width read back proves a real video was
        // written.
        FFmpegThread run(MediaMaker::ffmpeg(),
                         {QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"), QStringLiteral("0.5"),
                          output},
                         30000, output);
        QVERIFY(run.runToEnd());
        QCOMPARE(MediaMaker::facts(output).width, 64);
    }
};

TALVO_TEST(FFmpegRunnerTest)
#include "tst_ffmpeg_runner.moc"
