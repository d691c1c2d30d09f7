#pragma once

#include <QDeadlineTimer>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The worker threads the start-up leaves running (settings migration, the
// catalogue of known dictionaries). Nothing waits for them while the program
// runs; at its end they get one bounded wait in all, counted from the first
// call of `finish`, so a worker stuck on an unreachable network folder never
// holds the program's end for longer. A worker still running is never
// destroyed (that would abort the process): the process must end without it.
class StartupWorkers
{
public:
    explicit StartupWorkers(int waitMs);
    ~StartupWorkers();

    void start(std::function<void()> work);

    // Waits, until the one deadline, for the workers; true when all finished.
    bool finish();

private:
    int m_waitMs;
    std::optional<QDeadlineTimer> m_deadline;
    std::vector<std::unique_ptr<QThread>> m_workers;
};
