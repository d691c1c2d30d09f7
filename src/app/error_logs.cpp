/*
 * Manages one run's error and crash logs in the working folder. setup must run first: it names
 * both logs after the session id and opens the crash log for appending. removeLogs deletes either
 * log only when it is empty. otherRunsLogs finds logs left by other runs through the same name
 * prefixes.
 */
#include "app/error_logs.h"

#include "app/process_info.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

ErrorLogs::ErrorLogs(const QString &workingDir)
    : m_workingDir(workingDir)
{
}

void ErrorLogs::setup()
{
    const QString run = ProcessInfo::sessionId();
    // Both names share this run's session id, e.g. error-<id>.log and crash-<id>.log.
    m_errorLog = m_workingDir + QStringLiteral("/error-") + run + QStringLiteral(".log");
    m_crashLogPath = m_workingDir + QStringLiteral("/crash-") + run + QStringLiteral(".log");
    auto file = std::make_unique<QFile>(m_crashLogPath);
    // If the open fails, m_crashLog stays null; crashLog() then returns null and clearCrashReport
    // does nothing.
    if (file->open(QIODevice::ReadWrite | QIODevice::Append))
        m_crashLog = std::move(file);
}

void ErrorLogs::clearCrashReport()
{
    if (!m_crashLog)
        return;
    m_crashLog->close();
    // Reopening with Truncate empties the file; the next open restores append mode for later
    // writes.
    m_crashLog->open(QIODevice::ReadWrite | QIODevice::Truncate);
    m_crashLog->close();
    m_crashLog->open(QIODevice::ReadWrite | QIODevice::Append);
}

void ErrorLogs::removeLogs()
{
    // The crash log is closed before its size is read, so the size check sees the file as it ends
    // up on disk.
    if (m_crashLog)
        m_crashLog->close();
    for (const QString &path : {m_errorLog, m_crashLogPath}) {
        const QFileInfo info(path);
        // An empty path means setup never ran; such a path is skipped.
        if (!path.isEmpty() && info.exists() && info.size() == 0)
            QFile::remove(path);
    }
}

QStringList ErrorLogs::otherRunsLogs(const QString &prefix, const QString &ownLog) const
{
    QDir dir(m_workingDir);
    QFileInfoList logs;
    const QFileInfoList entries = dir.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files);
    for (const QFileInfo &info : entries) {
        // Absolute paths are compared, so this run's own log is never listed or deleted, even
        // while it is empty.
        if (info.absoluteFilePath() == QFileInfo(ownLog).absoluteFilePath())
            continue;
        if (info.size() == 0) {
            QFile::remove(info.absoluteFilePath());
            continue;
        }
        logs.append(info);
    }
    // Sorted by modification time, oldest first.
    std::sort(logs.begin(), logs.end(),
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

QString ErrorLogs::getFeedbackFile(bool fresh) const
{
    const QString path = m_workingDir + QStringLiteral("/feedback.log");
    // With `fresh` the path is returned even when the file does not exist yet.
    return (fresh || QFileInfo::exists(path)) ? path : QString();
}
