/*
 * A feedback message box that either sends the user's comments to the report site or only saves
 * them. Which one is chosen once, at construction, from whether the site is reachable. Sending
 * first saves the comments, then reads the stored message back as a form field and runs it through
 * ReportSending on the box's own SendReportThread. The stored feedback is removed only after a
 * successful send, or when the box is rejected.
 */
#include "app/feedback_box.h"

#include "app/my_app.h"
#include "app/report_sending.h"
#include "app/report_site_client.h"
#include "app/send_report_thread.h"

#include <QApplication>

FeedbackBox::FeedbackBox(QWidget *owner)
    : MessageBox(owner)
    , sender(new SendReportThread(this))
{
    // Reachability is checked only here. It fixes the accept task and the button text for the
    // box's whole life, even if the network changes later.
    const bool reachable = ReportSiteClient::reachable();
    task = reachable ? AcceptTask::Send : AcceptTask::Save;
    setupGui(tr("Talvo feedback"), QStringLiteral("color: palette(highlight);"), tr("Feedback:"),
             reachable ? tr("Send feedback") : tr("Save"), QStringLiteral(":/mail.png"), reachable);
    setSizeGripEnabled(false);
}

FeedbackBox::~FeedbackBox() = default;

void FeedbackBox::saveReport()
{
    MyApp::instance()->logs().saveFeedback(getUserComments());
}

void FeedbackBox::sendReport()
{
    ErrorLogs &logs = MyApp::instance()->logs();
    // send_complete stays false for as long as the send runs and becomes true once
    // ReportSending::run returns.
    send_complete = false;
    // The comments are saved first because the message sent is read back from the logs by
    // getFeedbackMsg.
    logs.saveFeedback(getUserComments());
    const ReportSiteClient::FormFields fields{
        {QStringLiteral("user_email"), emailToSend()},
        {QStringLiteral("user_message"), logs.getFeedbackMsg()},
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
    // On any outcome other than Sent, the box hides and the wait cursor is restored before the
    // notice appears. The saved feedback is kept, so it is not lost.
    if (outcome != ReportSending::Outcome::Sent) {
        hide();
        QApplication::restoreOverrideCursor();
        ReportSending::showNotSentNotice(outcome, texts);
        return;
    }
    // The stored feedback is removed only after a confirmed send.
    logs.removeFeedback();
    QApplication::restoreOverrideCursor();
    ReportSending::showSentBox(this);
}

void FeedbackBox::onRejected()
{
    // Cancelling discards any feedback saved earlier, then closes the box as rejected.
    MyApp::instance()->logs().removeFeedback();
    reject();
}
