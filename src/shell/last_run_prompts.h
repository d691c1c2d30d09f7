#pragma once

#include <QString>
#include <QStringList>

class ErrorLogs;

// What earlier runs left behind, offered at start: the crash report of the
// crash logs, and reminders of stored error reports and feedback.
namespace LastRunPrompts {

void errorLastRun(ErrorLogs &logs, const QStringList &crashFiles, const QStringList &errorFiles,
                  const QString &feedbackFile);

} // namespace LastRunPrompts
