/*
 * Keeps this run's error log (JSON error records) and crash log in the working folder, and finds
 * the logs that other runs left there. setup() must run first: it picks a run name that no
 * existing crash log uses, derives both log paths from it, and opens the crash log, which takes
 * the run lock and becomes CrashHandler's write target. Error records are read whole through
 * currentRecords() and written whole through logErrorMessages(), so every edit rewrites the file.
 * Another run's logs are found by prefix and left alone while that run's crash log shows it alive.
 * Unsent feedback lives in one fixed file in the same folder.
 */
#include "shell/error_logs.h"

#include "core/atomic_file.h"
#include "core/crash_handler.h"
#include "core/process_info.h"
#include "core/system_info.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include <QRegularExpression>
#endif

namespace {

// A file that is missing or cannot be opened reads as an empty array.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A run's logs are named "crash-" or "error-", the run and ".log"; the run
// is the session id (user and process id) and the time the run started, so a
// later process that gets the same id never takes an earlier run's logs.
QString runName()
{
    // The session id, an underscore, then the UTC start time to the millisecond.
    return ProcessInfo::sessionId() + QLatin1Char('_')
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
}

QString runOfLog(const QString &fileName)
{
    // section() keeps everything after the first '-', so "crash-S_T-1f.log" gives "S_T-1f" and a
    // random suffix from setup() stays part of the run.
    return fileName.section(QLatin1Char('-'), 1).chopped(4); // without "crash-" or "error-" and ".log"
}

#if defined(Q_OS_UNIX)
// A run holds a lock on its open crash log for as long as it lives; the
// system lets it go when the process ends in any way.
void holdRunLock(int fd)
{
    ::flock(fd, LOCK_EX | LOCK_NB);
}

// Whether the run that owns `crashLog` is still alive.
bool runIsAlive(const QString &crashLog)
{
    // Only a run's crash log carries the lock, so the liveness of any log is judged through it; a
    // crash log that cannot be opened counts as not alive.
    const int fd = ::open(QFile::encodeName(crashLog).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A shared non-blocking lock fails with EWOULDBLOCK only while some open file holds the
    // exclusive lock; a lock taken here is released again by close().
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}
#else
// No run lock here; liveness is judged by process id instead.
void holdRunLock(int) {}

// Without run locks: alive while a process of the run's id exists.
bool runIsAlive(const QString &crashLog)
{
    // The digits between the last two underscores before ".log", so "crash-u_4242_T.log" checks
    // process 4242.
    static const QRegularExpression pid(QStringLiteral("_(\\d+)_[^_]*\\.log$"));
    const QRegularExpressionMatch match = pid.match(crashLog);
    return match.hasMatch() && ProcessInfo::isProcessRunning(match.captured(1).toLongLong());
}
#endif

QString localTimeText(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

} // namespace

ErrorLogs::ErrorLogs(const QString &workingDir)
    : m_workingDir(workingDir)
{
}

void ErrorLogs::setup()
{
    // Only crash logs are checked for a clash; on one, '-' and a random hex number are appended
    // and the name is checked again, and the error log then shares the free name.
    QString run = runName();
    while (QFileInfo::exists(m_workingDir + QStringLiteral("/crash-") + run + QStringLiteral(".log")))
        run += QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate(), 16);
    m_errorLog = m_workingDir + QStringLiteral("/error-") + run + QStringLiteral(".log");
    m_crashLogPath = m_workingDir + QStringLiteral("/crash-") + run + QStringLiteral(".log");
    openCrashLog(QIODevice::ReadWrite | QIODevice::Append);
}

void ErrorLogs::openCrashLog(QIODevice::OpenMode mode)
{
    // The handler is disabled before the file is replaced; when opening fails it stays disabled
    // and m_crashLog is empty.
    CrashHandler::disable();
    auto file = std::make_unique<QFile>(m_crashLogPath);
    if (!file->open(mode)) {
        m_crashLog.reset();
        return;
    }
    m_crashLog = std::move(file);
    // The lock is taken on the new handle before the handler is given it.
    holdRunLock(m_crashLog->handle());
    CrashHandler::enable(m_crashLog->handle());
}

void ErrorLogs::clearCrashReport()
{
    if (!m_crashLog)
        return;
    // Closing drops the run lock; openCrashLog() takes it again after the file is emptied through
    // its path.
    CrashHandler::disable();
    m_crashLog->close();
    QFile::resize(m_crashLogPath, 0);
    openCrashLog(QIODevice::ReadWrite | QIODevice::Append);
}

void ErrorLogs::removeLogs()
{
    // Disabling the handler and closing the file releases the run lock; logs with content are kept
    // for a later run to report.
    CrashHandler::disable();
    if (m_crashLog)
        m_crashLog->close();
    for (const QString &path : {m_errorLog, m_crashLogPath}) {
        const QFileInfo info(path);
        if (!path.isEmpty() && info.exists() && info.size() == 0)
            QFile::remove(path);
    }
}

ErrorRecordList ErrorLogs::currentRecords() const
{
    return ErrorRecords::fromJson(readAll(m_errorLog));
}

bool ErrorLogs::logErrorMessages(const ErrorRecordList &records)
{
    return AtomicFile::write(m_errorLog, ErrorRecords::toJson(records));
}

bool ErrorLogs::addErrorRecords(const ErrorRecordList &records)
{
    // An error message already in the log is replaced where it stands, new ones are appended:
    // logged [A, B] plus [B', C] becomes [A, B', C].
    ErrorRecordList logged = currentRecords();
    for (const ErrorRecord &record : records) {
        const auto same = std::find_if(logged.begin(), logged.end(), [&record](const ErrorRecord &entry) {
            return entry.error_message == record.error_message;
        });
        if (same != logged.end())
            *same = record;
        else
            logged.append(record);
    }
    return logErrorMessages(logged);
}

void ErrorLogs::removeErrorRecords(const ErrorRecordList &records)
{
    // Records match by error message alone, whatever their comments or system info.
    QSet<QString> sent;
    for (const ErrorRecord &record : records)
        sent.insert(record.error_message);
    ErrorRecordList left = currentRecords();
    left.removeIf([&sent](const ErrorRecord &entry) { return sent.contains(entry.error_message); });
    if (!left.isEmpty()) {
        logErrorMessages(left);
        return;
    }
    // Nothing left: the file is deleted, and when deleting fails it is emptied instead.
    if (QFileInfo::exists(m_errorLog) && !QFile::remove(m_errorLog))
        resetErrorLog();
}

void ErrorLogs::resetErrorLog(const QString &file)
{
    QFile log(file.isEmpty() ? m_errorLog : file);
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        log.close();
}

QString ErrorLogs::getErrorMsg() const
{
    return QString::fromUtf8(readAll(m_errorLog));
}

QStringList ErrorLogs::otherRunsLogs(const QString &prefix, const QString &ownLog) const
{
    // Runs still alive are skipped before the size check, so their empty logs are not deleted.
    QDir dir(m_workingDir);
    QFileInfoList logs;
    const QFileInfoList entries = dir.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files);
    for (const QFileInfo &info : entries) {
        // The caller's own log is skipped by comparing absolute paths.
        if (info.absoluteFilePath() == QFileInfo(ownLog).absoluteFilePath())
            continue;
        // Both crash and error logs are judged by the crash log of the same run.
        if (runIsAlive(m_workingDir + QStringLiteral("/crash-") + runOfLog(info.fileName()) + QStringLiteral(".log")))
            continue;
        if (info.size() == 0) {
            QFile::remove(info.absoluteFilePath());
            continue;
        }
        logs.append(info);
    }
    // Stable sort, so logs with equal modification times keep the directory's order.
    std::stable_sort(logs.begin(), logs.end(),
                     [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    QStringList paths;
    for (const QFileInfo &info : logs)
        paths.append(info.absoluteFilePath());
    return paths;
}

QStringList ErrorLogs::getCrashedCrashLogFiles() const
{
    return otherRunsLogs(QStringLiteral("crash-"), m_crashLogPath);
}

QStringList ErrorLogs::getOldErrorLogFiles() const
{
    return otherRunsLogs(QStringLiteral("error-"), m_errorLog);
}

int ErrorLogs::unreported_errors() const
{
    const QFileInfo own(m_errorLog);
    // Whole files are counted, not the records in them.
    const int ownErrors = (own.exists() && own.size() > 0) ? 1 : 0;
    return int(getCrashedCrashLogFiles().size() + getOldErrorLogFiles().size()) + ownErrors;
}

ErrorRecordList ErrorLogs::getErrorMessages() const
{
    QFileInfoList files;
    for (const QString &path : getOldErrorLogFiles())
        files.append(QFileInfo(path));
    const QFileInfo own(m_errorLog);
    if (own.exists() && own.size() > 0)
        files.append(own);
    // Newest file first and each file read from its end, so the first copy of a message seen, the
    // one kept, is the most recently written.
    std::stable_sort(files.begin(), files.end(),
                     [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    ErrorRecordList taken;
    QSet<QString> seen;
    for (const QFileInfo &file : files) {
        const ErrorRecordList records = ErrorRecords::fromJson(readAll(file.absoluteFilePath()));
        for (auto record = records.crbegin(); record != records.crend(); ++record) {
            if (seen.contains(record->error_message))
                continue;
            seen.insert(record->error_message);
            taken.append(*record);
        }
    }
    return taken;
}

QString ErrorLogs::getCrashReport(const QStringList &files)
{
    QString report;
    for (const QString &path : files) {
        report += QLatin1Char('\n') + QString::fromUtf8(readAll(path));
        // Each file's text is appended while its modification time is put in front, so files F1
        // and F2 give "t2\nt1\n\nC1\nC2": times newest first, contents oldest first.
        report = localTimeText(QFileInfo(path).lastModified()) + QLatin1Char('\n') + report;
    }
    return report;
}

QString ErrorLogs::getFeedbackFile(bool fresh) const
{
    const QString path = m_workingDir + QStringLiteral("/feedback.log");
    // getFeedbackFile() with no argument is empty when no feedback is stored; the save, remove and
    // read below use the path either way.
    return (fresh || QFileInfo::exists(path)) ? path : QString();
}

bool ErrorLogs::saveFeedback(const QString &text)
{
    return AtomicFile::write(getFeedbackFile(true), text.toUtf8());
}

void ErrorLogs::removeFeedback()
{
    QFile::remove(getFeedbackFile(true));
}

QString ErrorLogs::getFeedbackMsg() const
{
    // Without a feedback file this is the system information and a line break.
    return SystemInfo::userSystemInfo() + QLatin1Char('\n') + QString::fromUtf8(readAll(getFeedbackFile(true)));
}
