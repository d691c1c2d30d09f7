/*
 * Builds lock-file content naming another node, user and process, stamped with the current time in
 * seconds.
 */
#include "lock_fixtures.h"

#include "core/talvo_clock.h"
#include "manager/lock_data.h"

namespace LockFixtures {

QByteArray foreignLock()
{
    LockData data;
    data.node = QStringLiteral("elsewhere");
    data.username = QStringLiteral("bo");
    data.pid = QStringLiteral("4242");
    data.timestamp = double(TalvoClock::nowUsec()) / 1e6;
    return data.toJson();
}

} // namespace LockFixtures
