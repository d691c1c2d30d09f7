#pragma once

#include <QByteArray>

namespace LockFixtures {

// The content of a lock file of a session on another machine, taken just now.
QByteArray foreignLock();

} // namespace LockFixtures
