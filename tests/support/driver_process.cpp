#include "driver_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

DriverProcess::DriverProcess(const QString &root, bool unprivileged)
    : root(root)
    , unprivileged(unprivileged && runningAsRoot())
{
}

DriverProcess::~DriverProcess()
{
    if (process.state() == QProcess::NotRunning)
        return;
    resume();
    process.write("quit\n");
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QString DriverProcess::program()
{
    // The test programs lie in the build tree's tests folder, the driver in tools below it.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tools/talvo-dict-driver");
}

bool DriverProcess::runningAsRoot()
{
    return ::geteuid() == 0;
}

bool DriverProcess::giveToNobody(const QString &path)
{
    bool ok = ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
    QDirIterator below(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (below.hasNext())
        ok = ::chown(QFile::encodeName(below.next()).constData(), kNobody, kNobody) == 0 && ok;
    return ok;
}

bool DriverProcess::start(const QVariantMap &settings)
{
    for (const char *sub : {"home", "config", "tmp"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    {
        QSettings store(root + QStringLiteral("/config/Orvane/Talvo.ini"), QSettings::IniFormat);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            store.setValue(it.key(), it.value());
    }
    if (unprivileged && !giveToNobody(root))
        return false;
    process.setProcessEnvironment(isolatedEnvironment(root));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(root + QStringLiteral("/driver.err"));
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    startAs(process, unprivileged, programPath.isEmpty() ? program() : programPath);
    return process.waitForStarted(10000);
}

QProcessEnvironment DriverProcess::isolatedEnvironment(const QString &root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

void DriverProcess::startAs(QProcess &child, bool unprivileged, const QString &program, const QStringList &arguments)
{
    if (unprivileged) {
        child.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"),
                                                           QStringLiteral("--regid=65534"),
                                                           QStringLiteral("--clear-groups"), program}
                                                   + arguments);
    } else {
        child.start(program, arguments);
    }
}

void DriverProcess::sendOnly(const QString &command)
{
    process.write(command.toUtf8() + '\n');
    process.waitForBytesWritten(1000);
}

QString DriverProcess::send(const QString &command, int timeoutMs)
{
    process.write(command.toUtf8() + '\n');
    QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || !process.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1))))
            return QString();
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

void DriverProcess::pause()
{
    ::kill(pid_t(process.processId()), SIGSTOP);
}

void DriverProcess::resume()
{
    ::kill(pid_t(process.processId()), SIGCONT);
}

void DriverProcess::killProcessGroup()
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(-pid_t(process.processId()), SIGKILL);
    process.waitForFinished(10000);
}
