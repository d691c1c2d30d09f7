/*
 * Drives InOrderPipeline with the Tracked result type. It checks that items made on worker threads
 * reach the consumer on the calling thread in index order, that few results exist at once, and
 * that most are destroyed back on the thread that made them. Other tests check that the idle
 * callback runs while the consumer waits, that a producer's exception is thrown by run in that
 * item's turn, and that a consumer's exception ends the run early. The constructor takes count,
 * producer, workers and window; run takes consumer, idle callback and idle interval.
 */
#include "core/in_order_pipeline.h"
#include "test_registry.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A result that remembers the thread that destroys it.
struct Tracked
{
    // alive points at the test's counter of live results. A moved-from or default Tracked holds
    // null here, so it neither counts nor records its destruction, and each item is counted once
    // however often it moves.
    std::size_t index = 0;
    std::thread::id producer;
    // Shared so that the test keeps a handle after the Tracked is gone and can read which thread
    // destroyed it.
    std::shared_ptr<std::thread::id> destroyedOn = std::make_shared<std::thread::id>();
    std::atomic<int> *alive = nullptr;

    Tracked() = default;
    Tracked(std::size_t i, std::atomic<int> *counter)
        : index(i)
        , producer(std::this_thread::get_id())
        , alive(counter)
    {
        ++*alive;
    }
    // Hands over the counter and the shared record and nulls the source's counter, so only the
    // newest holder reports on destruction.
    Tracked(Tracked &&other) noexcept
        : index(other.index)
        , producer(other.producer)
        , destroyedOn(std::move(other.destroyedOn))
        , alive(std::exchange(other.alive, nullptr))
    {
    }
    Tracked &operator=(Tracked &&other) noexcept
    {
        index = other.index;
        producer = other.producer;
        destroyedOn = std::move(other.destroyedOn);
        alive = std::exchange(other.alive, nullptr);
        return *this;
    }
    ~Tracked()
    {
        if (!alive)
            return;
        *destroyedOn = std::this_thread::get_id();
        --*alive;
    }
};

// Work of uneven length, so that results come back out of order.
void unevenWork(std::size_t i)
{
    // Seeded per thread from the thread id, so threads do not all draw the same lengths. Every
    // seventh item sleeps 200 to 999 µs.
    static thread_local std::mt19937 random(unsigned(std::hash<std::thread::id>()(std::this_thread::get_id())));
    if (i % 7 == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 800));
}

} // namespace

class InOrderPipelineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsComeInOrderAndGoBackToTheirProducer_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("window");
        // Rows cover no items, fewer items than workers, a single worker, and narrow against wide
        // windows over 2000 items.
        QTest::newRow("nothing") << 0 << 3 << 8;
        QTest::newRow("fewer items than workers") << 2 << 4 << 8;
        QTest::newRow("one worker") << 300 << 1 << 4;
        QTest::newRow("several workers, narrow window") << 2000 << 4 << 2;
        QTest::newRow("several workers, wide window") << 2000 << 4 << 64;
    }

    void resultsComeInOrderAndGoBackToTheirProducer()
    {
        QFETCH(int, count);
        QFETCH(int, workers);
        QFETCH(int, window);
        std::atomic<int> alive = 0;
        int mostAlive = 0;
        std::vector<std::size_t> order;
        std::vector<std::shared_ptr<std::thread::id>> destroyedOn;
        std::vector<std::thread::id> producers;
        const auto consumer = std::this_thread::get_id();
        {
            InOrderPipeline<Tracked> pipeline(
                std::size_t(count),
                [&alive](std::size_t i) {
                    unevenWork(i);
                    return Tracked(i, &alive);
                },
                std::size_t(workers), std::size_t(window));
            // The consumer runs on this thread. It records the order, the highest live count seen,
            // and each result's destruction record and producer.
            pipeline.run(
                [&](std::size_t i, Tracked &result) {
                    QCOMPARE(result.index, i);
                    order.push_back(i);
                    mostAlive = std::max(mostAlive, alive.load());
                    destroyedOn.push_back(result.destroyedOn);
                    producers.push_back(result.producer);
                },
                [](std::size_t) {}, 5ms);
        }
        // Once the pipeline is destroyed every Tracked is gone, so the counter is back to 0.
        QCOMPARE(alive.load(), 0);
        QCOMPARE(int(order.size()), count);
        for (std::size_t i = 0; i < order.size(); ++i)
            QCOMPARE(order[i], i);
        // Results live no longer than a window waiting for the consumer and
        // about a window waiting for their worker to take them back.
        QVERIFY2(mostAlive <= 2 * window + workers, qPrintable(QString::number(mostAlive)));
        // Each result is destroyed on its producer, never on the consumer,
        // except the last few, which no worker was left to take back.
        int onProducer = 0;
        // For 2000 items, 4 workers and a window of 64, at least 2000 − 128 − 4 = 1868 results
        // must die on their producer. With no items the bound is negative and holds trivially.
        for (std::size_t i = 0; i < producers.size(); ++i) {
            QVERIFY(producers[i] != consumer);
            onProducer += *destroyedOn[i] == producers[i] ? 1 : 0;
        }
        QVERIFY(onProducer >= count - 2 * window - workers);
    }

    void theConsumerStaysAliveWhileItWaits()
    {
        std::atomic<int> alive = 0;
        int idleCalls = 0;
        InOrderPipeline<Tracked> pipeline(
            3,
            [&alive](std::size_t i) {
                std::this_thread::sleep_for(60ms);
                return Tracked(i, &alive);
            },
            1);
        // One worker makes three items of 60 ms each, so the consumer waits about 180 ms. With an
        // idle call every 10 ms, 6 calls is the low bound, leaving slack for timing.
        pipeline.run([](std::size_t, Tracked &) {}, [&idleCalls](std::size_t) { ++idleCalls; }, 10ms);
        // 180 ms of waiting in steps of 10 ms.
        QVERIFY2(idleCalls >= 6, qPrintable(QString::number(idleCalls)));
    }

    void aFailureToProduceIsThrownInItsTurn()
    {
        std::atomic<int> alive = 0;
        std::vector<std::size_t> consumed;
        InOrderPipeline<Tracked> pipeline(
            1000,
            [&alive](std::size_t i) {
                // Item 40 throws on a worker thread. run must consume items 0 to 39 first and then
                // rethrow that same exception on this thread.
                if (i == 40)
                    throw std::runtime_error("unreadable");
                return Tracked(i, &alive);
            },
            4, 8);
        QString thrown;
        try {
            pipeline.run([&consumed](std::size_t i, Tracked &) { consumed.push_back(i); }, [](std::size_t) {}, 5ms);
        } catch (const std::runtime_error &error) {
            thrown = QString::fromUtf8(error.what());
        }
        QCOMPARE(thrown, QStringLiteral("unreadable"));
        // Every item before the failing one was consumed, in order, and no other.
        QCOMPARE(consumed.size(), std::size_t(40));
        QCOMPARE(consumed.back(), std::size_t(39));
    }

    void aFailingConsumerStopsTheWorkers()
    {
        std::atomic<int> alive = 0;
        std::atomic<int> produced = 0;
        InOrderPipeline<Tracked> pipeline(
            100000,
            [&](std::size_t i) {
                ++produced;
                return Tracked(i, &alive);
            },
            4, 16);
        bool thrown = false;
        try {
            pipeline.run(
                [](std::size_t i, Tracked &) {
                    // The consumer throws at item 10. With 4 workers and a window of 16, fewer
                    // than 100 of the 100000 items may have been produced once run has thrown.
                    if (i == 10)
                        throw std::runtime_error("stop");
                },
                [](std::size_t) {}, 5ms);
        } catch (const std::runtime_error &) {
            thrown = true;
        }
        QVERIFY(thrown);
        // The workers stopped within a window of the failure.
        QVERIFY2(produced.load() < 100, qPrintable(QString::number(produced.load())));
    }
};

TALVO_TEST(InOrderPipelineTest)
#include "tst_in_order_pipeline.moc"
