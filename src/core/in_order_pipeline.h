#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Runs `produce(i)` for every i below `count` on `workers` threads and hands
// each result to `consume(i, result)` on the calling thread, in index order.
// Workers run at most `window` items ahead of the consumer, so only that
// many results wait in memory at any time. While the consumer waits for the
// next result it calls `idle(consumed)` every `idleInterval`, so that a
// caller on the interface thread can show progress and process events.
//
// A consumed result is destroyed on the worker that produced it: memory is
// given back on the thread that took it, where the allocator needs no lock
// shared with a busy thread. Workers claim, and the consumer takes and
// gives back, several items per lock, so that threads seldom wait on each
// other.
//
// `produce` must be safe to run on several threads at once; `consume` and
// `idle` run only on the calling thread. An exception `produce` throws is
// thrown again by `run` when its item's turn comes; the workers then stop.
template <typename Result>
class InOrderPipeline
{
public:
    using Produce = std::function<Result(std::size_t)>;
    using Consume = std::function<void(std::size_t, Result &)>;
    using Idle = std::function<void(std::size_t)>;

    InOrderPipeline(std::size_t count, Produce produce, std::size_t workers, std::size_t window = 64)
        : m_produce(std::move(produce))
        , m_count(count)
        , m_window(std::max<std::size_t>(window, 2))
        , m_slots(std::min(count, m_window))
        , m_spent(std::min(count, std::max<std::size_t>(workers, 1)))
        , m_claim(std::max<std::size_t>(1, m_window / (2 * std::max<std::size_t>(m_spent.size(), 1))))
    {
    }

    void run(const Consume &consume, const Idle &idle, std::chrono::milliseconds idleInterval)
    {
        std::vector<std::jthread> workers;
        workers.reserve(m_spent.size());
        // However the loop ends (a consumer may throw), the workers stop
        // before they are joined.
        struct Stop
        {
            InOrderPipeline &pipeline;
            ~Stop() { pipeline.stop(); }
        } stopping{*this};
        for (std::size_t worker = 0; worker < m_spent.size(); ++worker)
            workers.emplace_back([this, worker] { work(worker); });
        std::vector<Produced> taken;
        for (std::size_t first = 0; first < m_count; first += taken.size()) {
            takeReady(first, taken, idle, idleInterval);
            for (std::size_t k = 0; k < taken.size(); ++k) {
                if (taken[k].failure)
                    std::rethrow_exception(taken[k].failure);
                consume(first + k, *taken[k].result);
            }
            giveBack(first, taken);
        }
    }

private:
    struct Produced
    {
        std::optional<Result> result; // none when producing it threw
        std::exception_ptr failure;
        std::size_t worker;
    };

    Produced produce(std::size_t i, std::size_t worker)
    {
        try {
            return Produced{m_produce(i), nullptr, worker};
        } catch (...) {
            return Produced{std::nullopt, std::current_exception(), worker};
        }
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_room.notify_all();
    }

    // Room for the next claim: not more than a window ahead of the consumer.
    bool hasRoom() const { return m_next < m_consumed + m_window; }

    void work(std::size_t worker)
    {
        std::vector<Produced> spent;
        for (;;) {
            std::size_t first, end;
            {
                std::unique_lock lock(m_mutex);
                if (!m_stopped && m_next < m_count && !hasRoom()) {
                    // Waits until the consumer has taken half a window, so
                    // that workers wake in groups, not at every item.
                    ++m_waiting;
                    m_room.wait(lock, [this] {
                        return m_stopped || m_next >= m_count || m_next + m_window / 2 < m_consumed + m_window;
                    });
                    --m_waiting;
                }
                spent.swap(m_spent[worker]);
                if (m_stopped || m_next >= m_count)
                    return;
                first = m_next;
                end = std::min({m_next + m_claim, m_consumed + m_window, m_count});
                m_next = end;
            }
            spent.clear();
            for (std::size_t i = first; i < end; ++i)
                store(i, produce(i, worker));
        }
    }

    void store(std::size_t i, Produced &&produced)
    {
        bool consumerWaits;
        {
            std::lock_guard lock(m_mutex);
            slot(i) = std::move(produced);
            consumerWaits = m_consumerWaits == i;
        }
        if (consumerWaits)
            m_ready.notify_one();
    }

    // Waits for result `first`, then takes it with every result ready after
    // it.
    void takeReady(std::size_t first, std::vector<Produced> &taken, const Idle &idle,
                   std::chrono::milliseconds idleInterval)
    {
        taken.clear();
        std::unique_lock lock(m_mutex);
        while (!slot(first)) {
            m_consumerWaits = first;
            const bool ready = m_ready.wait_for(lock, idleInterval, [this, first] { return slot(first).has_value(); });
            m_consumerWaits = kNobody;
            if (!ready) {
                const std::size_t consumed = m_consumed;
                lock.unlock();
                idle(consumed);
                lock.lock();
            }
        }
        // Each slot is emptied as it is taken, so the walk stops at the
        // latest a window on, where it meets the first slot again.
        for (std::size_t i = first; i < m_count && slot(i); ++i) {
            taken.push_back(std::move(*slot(i)));
            slot(i).reset();
        }
    }

    // Moves the consumed results to their workers, which destroy them before
    // they produce more, and makes room for as many.
    void giveBack(std::size_t first, std::vector<Produced> &taken)
    {
        bool wake;
        {
            std::lock_guard lock(m_mutex);
            for (Produced &produced : taken)
                m_spent[produced.worker].push_back(std::move(produced));
            m_consumed = first + taken.size();
            wake = m_waiting > 0 && m_next + m_window / 2 < m_consumed + m_window;
        }
        if (wake)
            m_room.notify_all();
    }

    // Items in flight lie within one window, so a ring of a window's slots
    // holds them all.
    std::optional<Produced> &slot(std::size_t i) { return m_slots[i % m_slots.size()]; }

    static constexpr std::size_t kNobody = std::size_t(-1);

    Produce m_produce;
    const std::size_t m_count;
    const std::size_t m_window;
    std::vector<std::optional<Produced>> m_slots;
    std::vector<std::vector<Produced>> m_spent; // by worker
    const std::size_t m_claim;                  // items a worker claims at once
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::size_t m_next = 0;
    std::size_t m_consumed = 0;
    std::size_t m_waiting = 0; // workers waiting for room
    std::size_t m_consumerWaits = kNobody; // the item the consumer waits for
    bool m_stopped = false;
};
