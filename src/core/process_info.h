#pragma once

#include <QString>

// Facts about this process and machine.
namespace ProcessInfo {

// The operating-system user name of the process's owner (last path
// component, so a Windows domain prefix is dropped).
QString userName();

// The user name and the process id joined by "_": names this run's logs and
// session files.
QString sessionId();

// The network name of this machine.
QString nodeName();

// Whether a process with this id exists on this machine.
bool isProcessRunning(qint64 pid);

} // namespace ProcessInfo
