/*
 * Turns an unhandled exception into a report and shows it. describe() records the type being
 * handled, the catching thread's native backtrace and the handler it hit, then rethrows the
 * exception to read its message; standard filesystem and system errors of the generic or system
 * category are marked as system errors and keep the path they name. excepthook() prints the error,
 * sets ErrorRemind, shows a warning about that path for system errors or the error report box
 * otherwise, both through DialogAnswerer, then enables the main window again and restores one
 * override cursor. installTerminateHandler() makes std::terminate print the same line, pass it to
 * CrashHandler::note and abort.
 */
#include "shell/exception_hook.h"

#include "core/crash_handler.h"
#include "core/settings_store.h"
#include "shell/controlled_folder_access.h"
#include "shell/dialog_answerer.h"
#include "shell/error_message_box.h"
#include "shell/shell_host.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <cstdio>
#include <cxxabi.h>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <execinfo.h>
#endif

namespace ExceptionHook {

namespace {

constexpr int kMaxFrames = 64;

QString tr(const char *text)
{
    return QCoreApplication::translate("ExceptionHook", text);
}

QString demangled(const char *name)
{
    int status = 0;
    // __cxa_demangle allocates the result with malloc; on failure the mangled name is shown, and
    // free() takes the null it then returns.
    char *readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && readable ? readable : name);
    std::free(readable);
    return text;
}

QString currentTypeName()
{
    // The type of the exception now being handled, so this only names it when called from inside a
    // handler; outside one it is null.
    const std::type_info *type = abi::__cxa_current_exception_type();
    return type ? demangled(type->name()) : QStringLiteral("unknown exception");
}

// The native frames of the catching thread, outermost call first.
QString catchSiteTrace()
{
    QStringList lines;
#if defined(Q_OS_UNIX)
    void *frames[kMaxFrames];
    // At most 64 frames, including this function and describe() themselves; they are listed from
    // the last one back so the outermost call comes first.
    const int count = backtrace(frames, kMaxFrames);
    char **symbols = backtrace_symbols(frames, count);
    if (symbols) {
        for (int frame = count - 1; frame >= 0; --frame)
            lines.append(QStringLiteral("  ") + QString::fromLocal8Bit(symbols[frame]));
        std::free(symbols);
    }
#endif
    return lines.join(QLatin1Char('\n'));
}

QString handlerLine(const QObject *receiver, const QEvent *event)
{
    if (!receiver)
        return {};
    QString line = QStringLiteral("  in the event handler of %1").arg(QLatin1String(receiver->metaObject()->className()));
    if (!receiver->objectName().isEmpty())
        line += QStringLiteral(" '%1'").arg(receiver->objectName());
    // The event type is written as its number.
    if (event)
        line += QStringLiteral(" (event type %1)").arg(int(event->type()));
    return line;
}

bool isSystemError(const std::error_code &code)
{
    // Errors of other categories are shown as ordinary errors.
    return code.category() == std::generic_category() || code.category() == std::system_category();
}

void terminateHandler()
{
    QByteArray text = "error: unhandled exception\n";
    // terminate can run without an exception in flight, and then only the plain line is written.
    if (std::current_exception()) {
        const UnhandledError error = describe(std::current_exception());
        text = "error: " + error.type.toUtf8() + ": " + error.message.toUtf8() + '\n';
    }
    std::fputs(text.constData(), stdout);
    std::fflush(stdout);
    // The line goes to stdout, flushed, and to the crash handler before abort() ends the process.
    CrashHandler::note(text.constData());
    std::abort();
}

void showSystemError(const UnhandledError &error)
{
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    QMessageBox box(QMessageBox::Warning, QStringLiteral(" "), systemErrorText(error.systemPath, highlight));
    box.setObjectName(QStringLiteral("systemErrorBox"));
    box.setTextFormat(Qt::RichText);
    // The clicked button is not needed; the box only informs.
    DialogAnswerer::ask(box);
}

void showErrorDialog(const UnhandledError &error)
{
    ErrorMessageBox box(ErrorMessageBox::Kind::Error);
    box.setIcon(QMessageBox::Critical);
    box.setText(QStringLiteral("<h3>%1</h3>").arg(tr("Error in Talvo")));
    box.setInformativeText(
        QStringLiteral("<p>%1</p><p>%2</p>")
            .arg(tr("An error occurred in Talvo and we don't know how it happened!"),
                 tr("Would you help us please with more information? What were you doing or trying to do when "
                    "the error happened?")));
    box.setDetailedText(detailedText(error, QDateTime::currentDateTime()));
    DialogAnswerer::run(box);
}

} // namespace

void installTerminateHandler()
{
    std::set_terminate(terminateHandler);
}

UnhandledError describe(std::exception_ptr exception, const QObject *receiver, const QEvent *event)
{
    UnhandledError error;
    error.type = currentTypeName();
    error.trace = catchSiteTrace();
    const QString handler = handlerLine(receiver, event);
    if (!handler.isEmpty())
        error.trace += QLatin1Char('\n') + handler;
    // filesystem_error derives from system_error, so it must be caught first to use its path1().
    try {
        std::rethrow_exception(exception);
    } catch (const std::filesystem::filesystem_error &failure) {
        error.message = QString::fromLocal8Bit(failure.what());
        error.systemError = isSystemError(failure.code());
        const QString named = QString::fromStdString(failure.path1().generic_string());
        // The path the exception carries wins; only when it is empty is one read out of the
        // message.
        error.systemPath = named.isEmpty() ? pathFromErrorText(error.message) : named;
    } catch (const std::system_error &failure) {
        error.message = QString::fromLocal8Bit(failure.what());
        error.systemError = isSystemError(failure.code());
        error.systemPath = pathFromErrorText(error.message);
    } catch (const std::exception &failure) {
        error.message = QString::fromLocal8Bit(failure.what());
    } catch (...) {
        error.message = QStringLiteral("(no description)");
    }
    // The path is kept only for system errors, so callers can rely on it being empty otherwise.
    if (!error.systemError)
        error.systemPath.clear();
    return error;
}

QString detailedText(const UnhandledError &error, const QDateTime &when)
{
    const QString separator(90, QLatin1Char('-'));
    // Lines are the time, 90 dashes, "type: " with the message on the next line, dashes again,
    // then the trace.
    return QStringList{when.toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")), separator,
                       error.type + QStringLiteral(": \n") + error.message, separator, error.trace}
        .join(QLatin1Char('\n'));
}

QString pathFromErrorText(const QString &text)
{
    // Only the first colon counts: "open failed: 'C:\dir\f'" becomes "C:/dir/f" after trimming,
    // turning backslashes into slashes and stripping quotes.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    QString path = (colon < 0 ? text : text.mid(colon + 1)).trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('\'')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('\'')))
        path.chop(1);
    return path;
}

QString systemErrorText(const QString &path, const QString &highlight)
{
    QString hint = tr("Maybe the file, folder or network share is read-only?");
    // The controlled folder access hint replaces the read-only one only when the feature is on and
    // the path lies in a protected folder.
    if (ControlledFolderAccess::enabled() != 0
        && ControlledFolderAccess::isProtected(path, ControlledFolderAccess::protectedFolders())) {
        hint = tr("You have 'Controlled folder access (CFA)' enabled and this folder is protected.") + QStringLiteral("<br>")
               + tr("Allow Talvo through 'Controlled folder access' in 'Settings' to avoid further errors.")
               + QStringLiteral(" (") + QApplication::applicationFilePath().toHtmlEscaped() + QStringLiteral(")<br><br><b>")
               + tr("Then close and restart Talvo.") + QStringLiteral("</b>");
    }
    // The path and the program's own path are HTML-escaped since the box shows rich text.
    return QStringLiteral("<b>%1</b><br><br>%2<br><span style='color: %3;'>%4</span><br><br>%5<br>")
        .arg(tr("Talvo cannot perform the requested task."), tr("Talvo cannot open the following folder or file:"),
             highlight, path.toHtmlEscaped(), hint);
}

void excepthook(const UnhandledError &error)
{
    // Printed and flushed before any dialog, so the line is out even if the dialog never returns.
    std::printf("error: %s: %s\n", qPrintable(error.type), qPrintable(error.message));
    std::fflush(stdout);
    {
        auto settings = getSettings();
        settings->setValue(QStringLiteral("ErrorRemind"), 1);
        // Synced at once so the reminder survives a later crash.
        settings->sync();
    }
    if (error.systemError) {
        showSystemError(error);
    } else {
        showErrorDialog(error);
        // The host is told only after the error report box, not after the system error warning.
        if (ShellHost *host = ShellHost::installed())
            host->errorShown();
    }
    if (ShellHost *host = ShellHost::installed()) {
        if (QWidget *window = host->mainWindow())
            window->setEnabled(true);
    }
    // Only one level of override cursor is undone, if any is set.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace ExceptionHook
