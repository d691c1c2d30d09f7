#pragma once

#include <QtGlobal>
#include <functional>

// The one clock of the program's ids and time stamps. Tests set it to a
// function of their own; production code always reads the system clock.
namespace TalvoClock {

// Microseconds since 1970-01-01T00:00:00Z.
qint64 nowUsec();

// Replaces the clock (tests only); an empty function restores the system clock.
void setClock(std::function<qint64()> clock);

} // namespace TalvoClock
