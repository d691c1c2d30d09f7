#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

// This run's error and crash logs in the working folder, and the logs that
// earlier runs left behind.
class ErrorLogs
{
public:
    explicit ErrorLogs(const QString &workingDir);

    // Sets the run's log paths and opens the crash log for appending.
    void setup();

    QString errorLogPath() const { return m_errorLog; }
    QFile *crashLog() const { return m_crashLog.get(); }

    // Empties the run's crash log and opens it again for appending.
    void clearCrashReport();

    // Closes the crash log and deletes the run's logs when they are empty.
    void removeLogs();

    // Logs of other runs whose names begin with `prefix`; empty ones are
    // deleted and left out; the rest oldest first.
    QStringList otherRunsLogs(const QString &prefix, const QString &ownLog) const;
    QStringList getCrashedCrashLogFiles() const;
    QStringList getOldErrorLogFiles() const;

    // The feedback file's path when `fresh` or when it exists, else empty.
    QString getFeedbackFile(bool fresh = false) const;

private:
    QString m_workingDir;
    QString m_errorLog;
    QString m_crashLogPath;
    std::unique_ptr<QFile> m_crashLog;
};
