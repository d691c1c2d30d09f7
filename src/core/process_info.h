#pragma once

#include <QString>
#include <optional>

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

// When the process with this id started, in seconds since the epoch by this
// machine's clock; nothing when it does not run or the system does not tell.
std::optional<double> processStartSeconds(qint64 pid);

// Whether a process with this id runs on this machine and is the one that
// already ran at `seconds` (seconds since the epoch by this machine's clock):
// one that started later only took over the id of an ended one. A start that
// lies within the precision of the start time counts as before. Where the
// system does not tell start times, every running process counts as that one.
bool isProcessRunningSince(qint64 pid, double seconds);

} // namespace ProcessInfo
