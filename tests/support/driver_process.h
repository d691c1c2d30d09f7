#pragma once

#include <QProcess>
#include <QString>
#include <QVariantMap>

// One dictionary driver (tests/tools) in a process of its own, with its own
// HOME, XDG_CONFIG_HOME and TMPDIR under `root`. With `unprivileged` set and
// the test running as root, the driver runs as user and group 65534 (nobody).
// The driver leads a process group of its own, which its ffmpeg runs join.
class DriverProcess
{
public:
    DriverProcess(const QString &root, bool unprivileged = false);
    ~DriverProcess();

    // Writes `settings` into the driver's settings store, then starts it.
    bool start(const QVariantMap &settings = {});
    // Sends one command and answers the reply line ("" on time-out).
    QString send(const QString &command, int timeoutMs = 20000);
    // Sends one command without waiting for its reply.
    void sendOnly(const QString &command);
    qint64 pid() const { return process.processId(); }
    // Stops and continues the process (SIGSTOP / SIGCONT).
    void pause();
    void resume();
    // Kills the driver and every process of its group at once (a crash),
    // and waits for the driver's end.
    void killProcessGroup();
    // Runs this driver program instead of the build tree's (a copy beside
    // other resources); set before `start`.
    void setProgram(const QString &path) { programPath = path; }

    static QString program();
    static bool runningAsRoot();
    // Makes `path` and everything below it belong to user 65534 (as root).
    static bool giveToNobody(const QString &path);
    // The environment of a child run under `root`: HOME, XDG_CONFIG_HOME,
    // TMPDIR and XDG_RUNTIME_DIR of its own there, the offscreen platform.
    static QProcessEnvironment isolatedEnvironment(const QString &root);
    // Starts `program` in `child`, as user and group 65534 when `unprivileged`.
    static void startAs(QProcess &child, bool unprivileged, const QString &program,
                        const QStringList &arguments = {});

private:
    QString root;
    bool unprivileged;
    QString programPath;
    QProcess process;
};
