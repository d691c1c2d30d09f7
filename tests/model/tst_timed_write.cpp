/*
 * Tests TimedWrite::run, which runs a write function and waits at most the given number of
 * milliseconds for it. The function's own answer comes back, and a throw counts as failure. A
 * write that outlives the timeout makes run return false at once while the write goes on.
 */
#include "model/timed_write.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

class TimedWriteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWritesAnswerComesBack_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("written") << true;
        QTest::newRow("failed") << false;
    }

    void theWritesAnswerComesBack()
    {
        QFETCH(bool, answer);
        QCOMPARE(TimedWrite::run([answer] { return answer; }, 5000), answer);
    }

    void aWriteThatHangsFailsInTime()
    {
        // The flag is shared and atomic because the sleeping write outlives run and sets it later
        // from its own thread.
        auto ended = std::make_shared<std::atomic<bool>>(false);
        QElapsedTimer clock;
        clock.start();
        const bool written = TimedWrite::run(
            [ended] {
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
                *ended = true;
                return true;
            },
            50);
        QVERIFY(!written);
        QVERIFY(clock.elapsed() < 500);
        QVERIFY(!*ended);
        // The write goes on by itself and ends later.
        QTRY_VERIFY_WITH_TIMEOUT(*ended, 5000);
    }

    void aWriteThatThrowsFails()
    {
        QVERIFY(!TimedWrite::run([]() -> bool { throw std::runtime_error("disk gone"); }, 5000));
    }
};

TALVO_TEST(TimedWriteTest)
#include "tst_timed_write.moc"
