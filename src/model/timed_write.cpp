/*
 * Runs a write on a detached thread and waits at most `timeoutMs` for its result; a timeout or an
 * exception gives false.
 */
#include "model/timed_write.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace TimedWrite {

bool run(std::function<bool()> write, int timeoutMs)
{
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> result = done->get_future();
    // The shared promise outlives this call, so a write still running after the timeout finishes
    // without touching freed state.
    std::thread([done, write = std::move(write)] {
        try {
            done->set_value(write());
        } catch (...) {
            done->set_value(false);
        }
    }).detach();
    if (result.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready)
        return false;
    return result.get();
}

} // namespace TimedWrite
