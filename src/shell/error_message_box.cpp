/*
 * An error report box that pages through error records, keeps the user's comment for each one, and
 * on accept sends them to the report site or saves them in this run's error log. Which of the two
 * is decided once, in the constructor, from whether the site is reachable then. Records are shown
 * one at a time through showMessageAt(); keepComment() copies the comment field back into the
 * current record before any page change, save or send. The logs come from the installed ShellHost,
 * which must exist whenever a report is saved, sent or discarded.
 */
#include "shell/error_message_box.h"

#include "core/report_site_client.h"
#include "core/send_report_thread.h"
#include "core/settings_store.h"
#include "core/system_info.h"
#include "shell/error_logs.h"
#include "shell/report_sending.h"
#include "shell/shell_host.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The status line is written only when a host is installed and its main window is a QMainWindow.
void showStatus(const QString &text)
{
    ShellHost *host = ShellHost::installed();
    if (auto *window = qobject_cast<QMainWindow *>(host ? host->mainWindow() : nullptr))
        window->statusBar()->showMessage(text);
}

ErrorLogs &logs()
{
    return ShellHost::installed()->logs();
}

} // namespace

ErrorMessageBox::ErrorMessageBox(Kind boxKind, QWidget *owner)
    : MessageBox(owner)
    , kind(boxKind)
{
    // Reachability is checked once here; the accept button's text and task stay fixed afterwards.
    const bool reachable = ReportSiteClient::reachable();
    task = reachable ? AcceptTask::Send : AcceptTask::Save;
    const QString acceptText = reachable ? tr("Send error report") : tr("Save");
    const bool error = kind == Kind::Error;
    setupGui(error ? tr("Talvo Error") : tr("Talvo Error Report"),
             error ? QStringLiteral("color: red;") : QStringLiteral("color: palette(highlight);"), tr("Description:"),
             acceptText, QStringLiteral(":/mail_error.png"), reachable, true);
    setSizeGripEnabled(false);
    connect(nextButton, &QPushButton::clicked, this, &ErrorMessageBox::setNextMessage);
}

ErrorMessageBox::~ErrorMessageBox() = default;

void ErrorMessageBox::setErrorMessages(const ErrorRecordList &records)
{
    // An empty list is ignored and any records already held stay.
    if (records.isEmpty())
        return;
    errors = records;
    const bool several = errors.size() > 1;
    nextButton->setVisible(several);
    counterLabel->setVisible(several);
    showMessageAt(0);
}

void ErrorMessageBox::showMessageAt(int position)
{
    index = position;
    const ErrorRecord &record = errors.at(index);
    // Shows the position counting from one: the first of three records reads "(1 - 3)".
    counterLabel->setText(QStringLiteral("<p>%1<br>(%2 - %3)</p>").arg(tr("Errors")).arg(index + 1).arg(errors.size()));
    setUserText(record.user_comments);
    setDetailedText(record.error_message + QStringLiteral("\n\n") + record.system_info);
}

void ErrorMessageBox::keepComment()
{
    // The bound check covers a box that never got records.
    if (index < errors.size())
        errors[index].user_comments = getUserComments();
}

void ErrorMessageBox::setNextMessage()
{
    if (errors.isEmpty())
        return;
    keepComment();
    // Wraps round: with three records, Next on the third shows the first.
    showMessageAt(int((index + 1) % errors.size()));
}

void ErrorMessageBox::setDetailedText(const QString &message, const ErrorRecordList &)
{
    QString text = message;
    text.remove(QLatin1String(TALVO_SOURCE_PREFIX));
    MessageBox::setDetailedText(text, errors);
}

void ErrorMessageBox::onAccepted()
{
    keepComment();
    MessageBox::onAccepted();
}

bool ErrorMessageBox::saveErrors()
{
    // A box without records saves one built from the comment, msg and the system information, and
    // only then is the crash log emptied.
    const bool fresh = errors.isEmpty();
    if (fresh)
        errors.append({getUserComments(), msg, SystemInfo::userSystemInfo()});
    if (!logs().addErrorRecords(errors))
        return false;
    if (fresh)
        logs().clearCrashReport();
    return true;
}

bool ErrorMessageBox::saveReport()
{
    keepComment();
    if (saveErrors())
        return true;
    ReportSending::showNotSavedNotice(this, logs().errorLogPath(), false);
    return false;
}

bool ErrorMessageBox::sendReport()
{
    // The errors are saved before sending so they stay in the log when sending fails.
    send_complete = false;
    keepComment();
    const bool saved = saveErrors();
    const ReportSiteClient::FormFields fields{
        {QStringLiteral("user_email"), emailToSend()},
        {QStringLiteral("user_message"), QString::fromUtf8(ErrorRecords::toJson(errors))},
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString waiting = tr("Sending error report, please wait...");
    showStatus(waiting);
    const ReportSending::Texts texts{
        waiting,
        QStringLiteral(" "),
        !getSettings()->value(QStringLiteral("Testing"), false).toBool(),
        tr("No Internet connection or Talvo website unavailable"),
        tr("Choose 'Send error report'"),
        QStringLiteral(":/mail_error.png"),
    };
    sender = std::make_unique<SendReportThread>();
    const ReportSending::Outcome outcome =
        ReportSending::run(this, *sender, QStringLiteral("/error_report.php"), fields, texts);
    send_complete = true;
    QApplication::restoreOverrideCursor();
    showStatus(QString());
    // Neither sent nor saved: a notice is shown and false is returned.
    if (outcome != ReportSending::Outcome::Sent && !saved) {
        ReportSending::showNotSavedNotice(this, logs().errorLogPath(), true);
        return false;
    }
    // Saved but not sent: the box is hidden before the notice and the errors stay logged for
    // later.
    if (outcome != ReportSending::Outcome::Sent) {
        hide();
        ReportSending::showNotSentNotice(outcome, texts);
        return true;
    }
    report_sent = true;
    // Sent: these records, matched by message, leave the error log.
    logs().removeErrorRecords(errors);
    ReportSending::showSentBox(this);
    logs().clearCrashReport();
    return true;
}

void ErrorMessageBox::onRejected()
{
    // Discarding empties the whole error log of this run, not only the records shown, and the
    // crash log too.
    logs().resetErrorLog();
    logs().clearCrashReport();
    discarded = true;
    reject();
}

#include "moc_error_message_box.cpp"
