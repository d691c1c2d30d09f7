#pragma once

#include <QProcess>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <sys/types.h>

// One dictionary driver (tests/tools) in a process of its own, with its own
// HOME, XDG_CONFIG_HOME and TMPDIR under `root`. With `unprivileged` set and
// the test running as root, the driver runs as user and group 65534 (nobody).
// The driver leads a process group of its own, which its ffmpeg runs join.
class DriverProcess
{
public:
    // An operating-system account to run the driver under (when the test
    // runs as root): user and group id, and the user name the program sees
    // when the id has no entry in the user database.
    struct Account
    {
        uid_t uid;
        gid_t gid;
        QString userName;
    };
    static constexpr uid_t kNobody = 65534;

    DriverProcess(const QString &root, bool unprivileged = false);
    ~DriverProcess();

    // Writes `settings` into the driver's settings store, then starts it.
    bool start(const QVariantMap &settings = {});
    // Sends one command and answers the reply line ("" on time-out).
    QString send(const QString &command, int timeoutMs = 20000);
    // Sends one command without waiting for its reply.
    void sendOnly(const QString &command);
    // The next reply line, waiting at most `timeoutMs`; nothing when none came.
    std::optional<QString> reply(int timeoutMs);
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
    // Runs the driver under `account` (only when the test runs as root) and
    // with the file-creation mask `umask`; set before `start`.
    void setAccount(const Account &given) { account = given; }
    void setUmask(mode_t mask) { creationMask = mask; }

    static QString program();
    // A copy of the driver program in `folder` beside a stand-in for its
    // ffmpeg: probes (runs whose last argument is /dev/null) go to the real
    // `ffmpeg`, every other run runs the shell lines `otherRuns` (with the
    // run's arguments in "$@"). Empty when it cannot be made.
    static QString programWithTranscoder(const QString &folder, const QString &ffmpeg, const QString &otherRuns);
    // A copy of the driver program in `folder` beside a link to the real
    // transcoder, for other accounts: the build tree may lie in a folder
    // only its owner can enter. Empty when it cannot be made.
    static QString programForOtherAccounts(const QString &folder);
    static bool runningAsRoot();
    // Makes `path` and everything below it belong to user 65534 (as root).
    static bool giveToNobody(const QString &path);
    // Makes `path` and everything below it belong to `uid` and `gid` (as root).
    static bool giveTo(const QString &path, uid_t uid, gid_t gid);
    // The environment of a child run under `root`: HOME, XDG_CONFIG_HOME,
    // TMPDIR and XDG_RUNTIME_DIR of its own there, the offscreen platform.
    static QProcessEnvironment isolatedEnvironment(const QString &root);
    // Starts `program` in `child`, as user and group 65534 when `unprivileged`.
    static void startAs(QProcess &child, bool unprivileged, const QString &program,
                        const QStringList &arguments = {});
    // Starts `program` in `child`, under `account` when one is given (the
    // test runs as root then).
    static void startAs(QProcess &child, const std::optional<Account> &account, const QString &program,
                        const QStringList &arguments = {});

private:
    QString root;
    std::optional<Account> account;
    std::optional<mode_t> creationMask;
    QString programPath;
    QProcess process;
};
