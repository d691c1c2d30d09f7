/*
 * Identifies the running user and process. It gives a user name with any domain or path prefix
 * removed, a session id that joins that name to the process id, and a test of whether a given
 * process id is still running.
 */
#include "app/process_info.h"

#include <QCoreApplication>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

namespace ProcessInfo {

QString userName()
{
    QString name;
#if defined(Q_OS_UNIX)
    if (const passwd *entry = getpwuid(geteuid()))
        name = QString::fromLocal8Bit(entry->pw_name);
#endif
    // Falls back to USERNAME, then to USER, when the account lookup gave nothing.
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    // Backslashes become slashes, and the last section is kept: for example, "DOMAIN\ann" gives
    // "ann".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.section(QLatin1Char('/'), -1);
}

QString sessionId()
{
    return userName() + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid());
}

} // namespace ProcessInfo

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace ProcessInfo {

bool isProcessAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
#if defined(Q_OS_WIN)
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    // Signal 0 only checks that the process exists. EPERM means it exists but belongs to someone
    // else, so it still counts as alive.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

} // namespace ProcessInfo
