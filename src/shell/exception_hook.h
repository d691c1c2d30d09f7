#pragma once

#include <QDateTime>
#include <QString>
#include <exception>

class QEvent;
class QObject;

// An error that nothing else handled, as the hook reports it.
struct UnhandledError
{
    QString type;    // the exception's type name
    QString message; // what it says
    QString trace;   // where it was caught
    // For an error the operating system reported (a file, folder, device or
    // connection), the path it names; empty otherwise.
    QString systemPath;
    bool systemError = false;
};

// The handler of every error that nothing else handles: what escapes an
// event handler (through the application's `notify`), and, through
// std::terminate, what escapes anywhere else.
namespace ExceptionHook {

// Makes std::terminate write the error into the crash log before the
// process aborts (the fatal-error handler then adds the threads' traces).
void installTerminateHandler();

// Describes the exception in flight; `receiver` and `event` name the event
// handler it escaped from (both may be null).
UnhandledError describe(std::exception_ptr error, const QObject *receiver = nullptr, const QEvent *event = nullptr);

// Prints, records and shows the error (the application's `excepthook`).
void excepthook(const UnhandledError &error);

// The error's detailed text: the time, a separator, the type and message,
// a separator and the trace.
QString detailedText(const UnhandledError &error, const QDateTime &when);

// The path an operating-system error names in its text: what follows the
// first colon (the whole text without one), trimmed, with "/" for "\" and
// without leading and trailing single quotes.
QString pathFromErrorText(const QString &text);

// The rich text of the warning shown for an operating-system error.
QString systemErrorText(const QString &path, const QString &highlight);

} // namespace ExceptionHook
