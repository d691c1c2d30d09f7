#include "core/process_info.h"

#include <QCoreApplication>
#include <QSysInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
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
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.section(QLatin1Char('/'), -1);
}

QString sessionId()
{
    return userName() + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid());
}


QString nodeName()
{
    return QSysInfo::machineHostName();
}

bool isProcessRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
#if defined(Q_OS_UNIX)
    // Signal 0 only checks; EPERM means the process exists but is not ours.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    return true; // unknown here: treat the holder as alive
#endif
}

} // namespace ProcessInfo
