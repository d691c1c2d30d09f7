/*
 * Runs a test's dictionary driver as a child process whose HOME, config and temporary folders lie
 * under its own root, and talks to it over stdin and stdout with one line per command. When the
 * test is root and an account is set, the driver runs under that account through setpriv. Static
 * helpers build copies of the driver beside a real or scripted transcoder and hand folder trees to
 * other owners. The program, account and umask must be set before start. After that, send, reply
 * and sendOnly share the one QProcess, and the destructor asks the driver to quit before it kills
 * it.
 */
#include "driver_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

DriverProcess::DriverProcess(const QString &root, bool unprivileged)
    : root(root)
{
    // Without this, account stays empty and start launches the driver under the test's own ids.
    // The empty user name leaves USER untouched.
    if (unprivileged)
        account = Account{kNobody, kNobody, QString()};
}

DriverProcess::~DriverProcess()
{
    // A driver that never started or has already ended gets no quit command.
    if (process.state() == QProcess::NotRunning)
        return;
    // A stopped driver would never read "quit", so it is continued first. It then gets 10 s to end
    // by itself, and 5 s more after SIGKILL.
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

// A copy of the driver in `folder`, with an empty ffmpeg_linux folder beside it.
static QString programCopy(const QString &folder)
{
    // The ffmpeg_linux folder is made before the copy so that both callers can put their
    // transcoder link or script into it.
    QDir().mkpath(folder + QStringLiteral("/ffmpeg_linux"));
    const QString original = DriverProcess::program();
    const QString copy = folder + QStringLiteral("/talvo-dict-driver");
    // The copy takes over the original's permission bits, so it stays executable. A failed copy or
    // chmod gives the empty string that the callers check for.
    if (!QFile::copy(original, copy) || !QFile::setPermissions(copy, QFile::permissions(original)))
        return QString();
    return copy;
}

QString DriverProcess::programForOtherAccounts(const QString &folder)
{
    const QString copy = programCopy(folder);
    const QString transcoder = QStringLiteral("/ffmpeg_linux/talvo_ffmpeg");
    // canonicalFilePath resolves links and is empty when the transcoder does not exist, which also
    // ends in an empty result.
    const QString real = QFileInfo(QFileInfo(program()).path() + transcoder).canonicalFilePath();
    if (copy.isEmpty() || real.isEmpty() || !QFile::link(real, folder + transcoder))
        return QString();
    return copy;
}

QString DriverProcess::programWithTranscoder(const QString &folder, const QString &ffmpeg, const QString &otherRuns)
{
    const QString copy = programCopy(folder);
    if (copy.isEmpty())
        return QString();
    // The for loop leaves the last argument in $last. A run ending in /dev/null execs the real
    // ffmpeg with all arguments. Any other run falls through to the appended otherRuns lines.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "for last in \"$@\"; do :; done\n"
                                          "if [ \"$last\" = /dev/null ]; then exec '%1' \"$@\"; fi\n")
                               .arg(ffmpeg)
        + otherRuns;
    QFile standIn(folder + QStringLiteral("/ffmpeg_linux/talvo_ffmpeg"));
    if (!standIn.open(QIODevice::WriteOnly) || standIn.write(script.toUtf8()) < 0)
        return QString();
    standIn.close();
    // Only the owner's execute bit is added to the mode the new file got.
    standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner);
    return copy;
}

bool DriverProcess::runningAsRoot()
{
    return ::geteuid() == 0;
}

bool DriverProcess::giveToNobody(const QString &path)
{
    return giveTo(path, kNobody, kNobody);
}

bool DriverProcess::giveTo(const QString &path, uid_t uid, gid_t gid)
{
    // Every chown is tried even after one fails, and ok ends false if any of them failed. Hidden
    // entries are included, so nothing below path keeps its old owner.
    bool ok = ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
    QDirIterator below(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (below.hasNext())
        ok = ::chown(QFile::encodeName(below.next()).constData(), uid, gid) == 0 && ok;
    return ok;
}

bool DriverProcess::start(const QVariantMap &settings)
{
    // These three folders are the targets of HOME, XDG_CONFIG_HOME and TMPDIR in
    // isolatedEnvironment.
    for (const char *sub : {"home", "config", "tmp"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    {
        // The inner scope destroys the QSettings before the driver starts, so the values are
        // written to the INI file under root's config folder first.
        QSettings store(root + QStringLiteral("/config/Orvane/Talvo.ini"), QSettings::IniFormat);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            store.setValue(it.key(), it.value());
    }
    // The account only counts when the test is root. Otherwise no chown happens and the driver
    // runs as the test's user.
    const bool asAccount = account && runningAsRoot();
    if (asAccount && !giveTo(root, account->uid, account->gid))
        return false;
    QProcessEnvironment environment = isolatedEnvironment(root);
    // USER gets the given name, and USERNAME is removed so it cannot name someone else.
    if (asAccount && !account->userName.isEmpty()) {
        environment.insert(QStringLiteral("USER"), account->userName);
        environment.remove(QStringLiteral("USERNAME"));
    }
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Stderr goes to driver.err under root, which leaves stdout to the reply lines only.
    process.setStandardErrorFile(root + QStringLiteral("/driver.err"));
    const std::optional<mode_t> mask = creationMask;
    // The modifier runs in the child before exec. setpgid makes the driver the leader of its own
    // group, which killProcessGroup reaches through a negative pid. The mask is captured by value.
    process.setChildProcessModifier([mask] {
        ::setpgid(0, 0);
        if (mask)
            ::umask(*mask);
    });
    // A path given through setProgram wins over the build tree's driver.
    startAs(process, account, programPath.isEmpty() ? program() : programPath);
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
    // The bool form maps to kNobody as both user and group, with no user name.
    startAs(child, unprivileged ? std::optional<Account>(Account{kNobody, kNobody, QString()}) : std::nullopt, program,
            arguments);
}

void DriverProcess::startAs(QProcess &child, const std::optional<Account> &account, const QString &program,
                            const QStringList &arguments)
{
    if (account && runningAsRoot()) {
        // setpriv sets the real and effective user and group, drops the supplementary groups, then
        // execs program with the arguments.
        child.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(account->uid),
                                                           QStringLiteral("--regid=%1").arg(account->gid),
                                                           QStringLiteral("--clear-groups"), program}
                                                   + arguments);
    } else {
        child.start(program, arguments);
    }
}

void DriverProcess::sendOnly(const QString &command)
{
    // Each command ends in a newline. The wait only flushes it, within 1 s, and reads no reply.
    process.write(command.toUtf8() + '\n');
    process.waitForBytesWritten(1000);
}

QString DriverProcess::send(const QString &command, int timeoutMs)
{
    process.write(command.toUtf8() + '\n');
    // A reply that timed out becomes the empty string.
    return reply(timeoutMs).value_or(QString());
}

std::optional<QString> DriverProcess::reply(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Waits until a whole line is buffered. Each wait uses the remaining time, at least 1 ms, so a
    // 20000 ms limit spans any number of partial reads.
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || !process.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1))))
            return std::nullopt;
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
    // SIGKILL to minus the pid reaches every process of the group made at start, the transcoder
    // runs included.
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(-pid_t(process.processId()), SIGKILL);
    process.waitForFinished(10000);
}
