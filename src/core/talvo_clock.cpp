/*
 * Keeps a replaceable clock in a function-local static; nowUsec calls that function when one is
 * set and reads the system clock otherwise.
 */
#include "core/talvo_clock.h"

#include <chrono>

namespace TalvoClock {

namespace {

std::function<qint64()> &testClock()
{
    // A function-local static is created on first use, so it exists even when called during other
    // static initialisation.
    static std::function<qint64()> clock;
    return clock;
}

} // namespace

qint64 nowUsec()
{
    if (testClock())
        return testClock()();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void setClock(std::function<qint64()> clock)
{
    testClock() = std::move(clock);
}

} // namespace TalvoClock
