/*
 * Runs start-up jobs on threads of their own and, at the program's end, waits for them against one
 * shared deadline; threads still running then are released, not destroyed.
 */
#include "app/startup_workers.h"

#include <cstdio>

StartupWorkers::StartupWorkers(int waitMs)
    : m_waitMs(waitMs)
{
}

StartupWorkers::~StartupWorkers()
{
    if (finish())
        return;
    for (std::unique_ptr<QThread> &worker : m_workers)
        (void)worker.release(); // still running: it ends with the process
}

void StartupWorkers::start(std::function<void()> work)
{
    m_workers.emplace_back(QThread::create(std::move(work)));
    m_workers.back()->start();
}

bool StartupWorkers::finish()
{
    // The deadline is set only at the first call, so a second call from the destructor waits no
    // longer than what is left of it; every worker is waited for even after one timed out.
    if (!m_deadline)
        m_deadline = QDeadlineTimer(m_waitMs);
    bool finished = true;
    for (const std::unique_ptr<QThread> &worker : m_workers)
        finished = worker->wait(*m_deadline) && finished;
    if (!finished)
        std::fprintf(stderr, "Talvo: a start-up worker did not finish in time\n");
    return finished;
}
