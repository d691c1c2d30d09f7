/*
 * A message box for free-text feedback that either sends it to the report site or saves it to the
 * feedback file, depending on whether the site was reachable when the window opened. Both paths go
 * through the error logs of the installed shell host. Sending first stores a copy, then hands the
 * form fields to ReportSending::run with the window's own sender thread. The stored copy is
 * removed only after a confirmed send or when the user cancels.
 */
#include "shell/feedback_box.h"

#include "core/report_site_client.h"
#include "core/send_report_thread.h"
#include "core/system_info.h"
#include "shell/error_logs.h"
#include "shell/report_sending.h"
#include "shell/shell_host.h"

#include <QApplication>

FeedbackBox::FeedbackBox(QWidget *owner)
    : MessageBox(owner)
    , sender(new SendReportThread(this))
{
    // The site is probed once, here, and the result fixes the accept task and the button label for
    // the whole life of the window; it is also passed on as the last setupGui argument.
    const bool reachable = ReportSiteClient::reachable();
    task = reachable ? AcceptTask::Send : AcceptTask::Save;
    setupGui(tr("Talvo feedback"), QStringLiteral("color: palette(highlight);"), tr("Feedback:"),
             reachable ? tr("Send feedback") : tr("Save"), QStringLiteral(":/mail.png"), reachable);
    setSizeGripEnabled(false);
}

FeedbackBox::~FeedbackBox() = default;

bool FeedbackBox::saveReport()
{
    ErrorLogs &logs = ShellHost::installed()->logs();
    if (logs.saveFeedback(getUserComments()))
        return true;
    ReportSending::showNotSavedNotice(this, logs.getFeedbackFile(true), false);
    return false;
}

bool FeedbackBox::sendReport()
{
    ErrorLogs &logs = ShellHost::installed()->logs();
    // This public flag is cleared for the length of the send and set again once ReportSending::run
    // has returned.
    send_complete = false;
    const QString feedback = getUserComments();
    // The feedback is stored before the send is tried, so a failed send can still leave the text
    // in the feedback file; whether that store worked decides the outcome below.
    const bool saved = logs.saveFeedback(feedback);
    const ReportSiteClient::FormFields fields{
        {QStringLiteral("user_email"), emailToSend()},
        {QStringLiteral("user_message"), SystemInfo::userSystemInfo() + QLatin1Char('\n') + feedback},
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportSending::Texts texts{
        tr("Sending feedback, please wait..."),
        QString(),
        false,
        tr("No Internet Connection or Talvo Website Unavailable"),
        tr("Choose 'Send feedback'"),
        QStringLiteral(":/mail.png"),
    };
    const ReportSending::Outcome outcome =
        ReportSending::run(this, *sender, QStringLiteral("/feedback.php"), fields, texts);
    send_complete = true;
    QApplication::restoreOverrideCursor();
    // When the send fails and the copy was not stored either, a not-saved notice naming the
    // feedback file is shown and false is returned; this is the only path that returns false.
    if (outcome != ReportSending::Outcome::Sent && !saved) {
        ReportSending::showNotSavedNotice(this, logs.getFeedbackFile(true), true);
        return false;
    }
    // When the send fails but a copy was stored, the window hides and the not-sent notice uses the
    // same texts shown during the send.
    if (outcome != ReportSending::Outcome::Sent) {
        hide();
        ReportSending::showNotSentNotice(outcome, texts);
        return true;
    }
    logs.removeFeedback();
    ReportSending::showSentBox(this);
    return true;
}

void FeedbackBox::onRejected()
{
    // Cancelling throws away the stored copy as well.
    ShellHost::installed()->logs().removeFeedback();
    reject();
}

#include "moc_feedback_box.cpp"
