#include "app/startup_workers.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>

class StartupWorkersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finishedWorkersAreWaitedFor()
    {
        StartupWorkers workers(5000);
        int done = 0;
        workers.start([&done] { QThread::msleep(50); ++done; });
        QVERIFY(workers.finish());
        QCOMPARE(done, 1);
    }

    void aStuckWorkerHoldsTheEndOnlyUntilTheOneDeadline()
    {
        static QSemaphore release; // outlives the thread it holds
        auto workers = std::make_unique<StartupWorkers>(300);
        workers->start([] {});
        workers->start([] { release.acquire(); }); // as on a network folder that stopped answering
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!workers->finish());
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(!workers->finish()); // no second wait
        QVERIFY(!workers->finish());
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        workers.reset(); // the running thread is left to the process, not destroyed
        QVERIFY(clock.elapsed() < 1500);
        release.release(); // it ends on its own
    }
};

TALVO_TEST(StartupWorkersTest)
#include "tst_startup_workers.moc"
