#pragma once

#include "core/error_records.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

// This run's error and crash logs in the working folder, the logs that
// earlier runs left behind, and the file of unsent feedback.
class ErrorLogs
{
public:
    explicit ErrorLogs(const QString &workingDir);

    // Sets the run's log paths, opens the crash log for reading and
    // appending and makes it the target of the fatal-error handler.
    void setup();

    QString errorLogPath() const { return m_errorLog; }
    QString crashLogPath() const { return m_crashLogPath; }
    QFile *crashLog() const { return m_crashLog.get(); }

    // Empties the run's crash log and opens it again for appending; it stays
    // the fatal-error handler's target.
    void clearCrashReport();

    // Closes the crash log and deletes the run's logs when they are empty.
    void removeLogs();

    // Writes `records` as the run's error log, replacing its content. False
    // when the log could not be written (it is then unchanged).
    bool logErrorMessages(const ErrorRecordList &records);
    // Adds `records` to the run's error log: a record whose error message is
    // already logged replaces that entry, the others are appended. False
    // when the log could not be written.
    bool addErrorRecords(const ErrorRecordList &records);
    // Takes `records` (by error message) out of the run's error log, and
    // deletes the log when nothing is left.
    void removeErrorRecords(const ErrorRecordList &records);
    // Makes `file` (the run's error log by default) empty.
    void resetErrorLog(const QString &file = QString());
    QString getErrorMsg() const;

    // Logs of other runs whose names begin with `prefix`, other than
    // `ownLog`: empty ones are deleted and left out, those of runs still alive
    // are left alone; the rest sorted oldest first.
    QStringList otherRunsLogs(const QString &prefix, const QString &ownLog) const;
    QStringList getCrashedCrashLogFiles() const;
    QStringList getOldErrorLogFiles() const;
    // Crash logs and error logs of other runs, plus one for a non-empty
    // error log of this run.
    int unreported_errors() const;
    // The records of other runs' error logs and of this run's, newest file
    // first, each file's records last to first, without repeated messages.
    ErrorRecordList getErrorMessages() const;
    // The crash report text of the crash logs `files`, given oldest first.
    static QString getCrashReport(const QStringList &files);

    // The feedback file's path when `fresh` or when it exists, else empty.
    QString getFeedbackFile(bool fresh = false) const;
    // False when the feedback file could not be written.
    bool saveFeedback(const QString &text);
    void removeFeedback();
    // The system information, a line break and the stored feedback.
    QString getFeedbackMsg() const;

private:
    ErrorRecordList currentRecords() const;
    void openCrashLog(QIODevice::OpenMode mode);

    QString m_workingDir;
    QString m_errorLog;
    QString m_crashLogPath;
    std::unique_ptr<QFile> m_crashLog;
};
