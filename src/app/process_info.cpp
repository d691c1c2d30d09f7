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
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.section(QLatin1Char('/'), -1);
}

QString sessionId()
{
    return userName() + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid());
}

} // namespace ProcessInfo
