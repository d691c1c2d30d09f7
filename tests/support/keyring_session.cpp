/*
 * Starts a private dbus-daemon in a temporary runtime folder and, when asked, a
 * gnome-keyring-daemon on that bus. It then points this process's DBUS_SESSION_BUS_ADDRESS and
 * XDG_RUNTIME_DIR at them. The constructor runs start, which runs startBus and then startDaemon.
 * Each step records its reason in m_failure, which isReady reads. The destructor ends the keyring
 * before the bus.
 */
#include "keyring_session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

// Asks the process to end, then kills it if it has not ended within five seconds. A process that
// never started or has already ended is left alone.
void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

KeyringSession::KeyringSession(Secrets secrets)
{
    // A step that failed without naming a reason still leaves a message, so isReady is false
    // whenever start returned false.
    if (!start(secrets) && m_failure.isEmpty())
        m_failure = QStringLiteral("the keyring session did not start");
}

KeyringSession::~KeyringSession()
{
    endProcess(m_keyring);
    endProcess(m_bus);
}

bool KeyringSession::start(Secrets secrets)
{
    if (!m_runtime.isValid())
        return false;
    // Owner-only access to the runtime folder, which holds the bus socket and the bus
    // configuration.
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!startBus(secrets))
        return false;
    // Set only after the bus printed its address and before startDaemon, whose child and whose
    // dbus-send probes read this environment.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    // With Secrets::None the bus alone makes the session.
    return secrets == Secrets::None || startDaemon();
}

// Without a keyring the bus knows no services to start on demand: the
// system's would start gnome-keyring as soon as a program asks for secrets.
bool KeyringSession::startBus(Secrets secrets)
{
    // --print-address=1 makes the bus write its address to standard output, where the loop below
    // reads it.
    QStringList arguments{QStringLiteral("--nofork"), QStringLiteral("--print-address=1")};
    if (secrets == Secrets::Daemon) {
        arguments.prepend(QStringLiteral("--session"));
    } else {
        const QString config = m_runtime.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            m_failure = QStringLiteral("the bus configuration cannot be written");
            return false;
        }
        // The configuration listens on a socket in the runtime folder and lets any client own any
        // name. It declares no service folders.
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir="
                   + m_runtime.path().toHtmlEscaped().toUtf8()
                   + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                     "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        arguments.prepend(QStringLiteral("--config-file=") + config);
    }
    m_bus.start(QStringLiteral("dbus-daemon"), arguments);
    if (!m_bus.waitForStarted(10000)) {
        m_failure = QStringLiteral("dbus-daemon cannot be started");
        return false;
    }
    QDeadlineTimer deadline(20000);
    // Waits at most twenty seconds in all for the address line, stopping early if the bus exits.
    // Each wait takes the time left, with a minimum of one millisecond.
    while (!m_bus.canReadLine() && !deadline.hasExpired() && m_bus.state() == QProcess::Running)
        m_bus.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    // A bus that printed nothing in time gives an empty address and fails without a message, so
    // the constructor supplies the generic one.
    return !m_address.isEmpty();
}

bool KeyringSession::startDaemon()
{
    // The environment is read now, so the daemon sees the bus address and runtime folder that
    // start set.
    m_keyring.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    m_keyring.setStandardOutputFile(QProcess::nullDevice());
    m_keyring.setStandardErrorFile(QProcess::nullDevice());
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!m_keyring.waitForStarted(10000)) {
        m_failure = QStringLiteral("gnome-keyring-daemon cannot be started");
        return false;
    }
    // The login keyring is made, unlocked, with the password read to the end
    // of the input.
    m_keyring.write("test-keyring");
    m_keyring.waitForBytesWritten(5000);
    m_keyring.closeWriteChannel();
    QDeadlineTimer deadline(20000);
    // Polls every 100 ms until the bus reports an owner of the secrets service. Gives up after
    // twenty seconds, or as soon as the daemon has exited.
    while (!secretsServiceAnswers()) {
        if (deadline.hasExpired() || m_keyring.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(100);
    }
    return true;
}

bool KeyringSession::secretsServiceAnswers() const
{
    QProcess ask;
    ask.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--session"), QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("--print-reply"),
               QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
               QStringLiteral("string:org.freedesktop.secrets")});
    // Asks the bus whether any connection owns org.freedesktop.secrets. A dbus-send that fails or
    // does not finish within five seconds counts as no.
    return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true");
}
