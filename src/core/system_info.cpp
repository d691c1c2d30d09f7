/*
 * Gathers the machine description for reports from QSysInfo and, on Unix, from uname;
 * userSystemInfo joins these parts with the program version and the user name.
 */
#include "core/system_info.h"

#include "core/app_constants.h"
#include "core/process_info.h"

#include <QStringList>
#include <QSysInfo>

#if defined(Q_OS_UNIX)
#include <sys/utsname.h>
#endif

namespace SystemInfo {

QString platform()
{
    // Kernel type, kernel version and machine, joined by hyphens, followed by the readable product
    // name in parentheses.
    return QSysInfo::kernelType() + QLatin1Char('-') + QSysInfo::kernelVersion() + QLatin1Char('-')
           + machine() + QStringLiteral(" (") + QSysInfo::prettyProductName() + QLatin1Char(')');
}

QString osVersion()
{
#if defined(Q_OS_UNIX)
    // When uname fails, and on systems without it, QSysInfo's product version is used instead.
    utsname names{};
    if (uname(&names) == 0)
        return QString::fromLocal8Bit(names.version);
#endif
    return QSysInfo::productVersion();
}

QString machine()
{
#if defined(Q_OS_UNIX)
    utsname names{};
    if (uname(&names) == 0)
        return QString::fromLocal8Bit(names.machine);
#endif
    return QSysInfo::currentCpuArchitecture();
}

QString userSystemInfo()
{
    const QStringList lines{
        QStringLiteral("Talvo ") + longVersion(),
        QStringLiteral("Username: ") + ProcessInfo::userName(),
        QStringLiteral("Platform: ") + platform(),
        QStringLiteral("Version: ") + osVersion(),
        QStringLiteral("Processor: ") + machine(),
    };
    // The two trailing line breaks set the block apart from text that follows it.
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
}

} // namespace SystemInfo
