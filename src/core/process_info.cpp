#include "core/process_info.h"

#include <QCoreApplication>
#include <QSysInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <QFile>
#include <QList>
#endif

namespace ProcessInfo {

namespace {

// A start time is known to a clock tick after the boot time, which the
// system gives in whole seconds and moves when the clock is set: a process
// counts as started later only beyond this.
constexpr double kStartPrecisionSeconds = 2.0;

#if defined(Q_OS_LINUX)
QByteArray readSystemFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The boot time in seconds since the epoch: the "btime" line of /proc/stat.
std::optional<double> bootSeconds()
{
    const QList<QByteArray> lines = readSystemFile(QStringLiteral("/proc/stat")).split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("btime "))
            continue;
        bool numeric = false;
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&numeric);
        return numeric ? std::optional<double>(double(seconds)) : std::nullopt;
    }
    return std::nullopt;
}

// The clock ticks from the boot to the process's start: field 22 of
// /proc/<pid>/stat. The command name (field 2) stands in parentheses and may
// hold blanks and parentheses itself, so fields are counted after the last ")".
std::optional<qint64> startTicks(qint64 pid)
{
    const QByteArray stat = readSystemFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    constexpr int kFirstFieldAfterName = 3, kStartTimeField = 22;
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    const qsizetype index = kStartTimeField - kFirstFieldAfterName;
    if (fields.size() <= index)
        return std::nullopt;
    bool numeric = false;
    const qint64 ticks = fields.at(index).toLongLong(&numeric);
    return numeric ? std::optional<qint64>(ticks) : std::nullopt;
}
#endif

} // namespace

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

std::optional<double> processStartSeconds(qint64 pid)
{
#if defined(Q_OS_LINUX)
    if (pid <= 0)
        return std::nullopt;
    const std::optional<qint64> ticks = startTicks(pid);
    const std::optional<double> boot = bootSeconds();
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (!ticks || !boot || ticksPerSecond <= 0)
        return std::nullopt;
    return *boot + double(*ticks) / double(ticksPerSecond);
#else
    Q_UNUSED(pid);
    return std::nullopt; // not told here
#endif
}

bool isProcessRunningSince(qint64 pid, double seconds)
{
    if (!isProcessRunning(pid))
        return false;
    const std::optional<double> started = processStartSeconds(pid);
    return !started || *started <= seconds + kStartPrecisionSeconds;
}

} // namespace ProcessInfo
