// The commands that talk to the product web site: Update Talvo, Send
// feedback and Send error report. The window decides what to show and in
// which order; the checks, downloads, dialogs and posts are the shell's.
#include "window/main_window.h"

#include "core/app_constants.h"
#include "core/software_updater.h"
#include "core/system_info.h"
#include "shell/dialog_answerer.h"
#include "shell/error_logs.h"
#include "shell/error_message_box.h"
#include "shell/feedback_box.h"
#include "shell/shell_host.h"
#include "shell/update_dialog.h"
#include "window/window_host.h"

#include <QFile>
#include <QMessageBox>
#include <QPixmap>

namespace {

constexpr int kIconHeight = 32;

QPixmap mailIcon(const QString &resource)
{
    return QPixmap(resource).scaledToHeight(kIconHeight, Qt::SmoothTransformation);
}

QString websiteAddress()
{
    return talvoWebsite().toHtmlEscaped();
}

} // namespace

void MainWindow::showUpdateNotice(const QString &title, const QString &richText)
{
    QMessageBox box(QMessageBox::Information, title, richText, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("update_notice"));
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

void MainWindow::onUpdateTalvo()
{
    if (!host)
        return;
    SoftwareUpdater &updater = host->softwareUpdater();
    const UpdateCheck check = updater.checkForUpdates();
    if (const auto *none = std::get_if<NoUpdate>(&check)) {
        const QString text = *none == NoUpdate::Unreachable
            ? QStringLiteral("%1 %2%3").arg(tr("Talvo cannot connect to"), websiteAddress(),
                                            tr(" to check for a new version. Most likely you don't have an internet "
                                               "connection, but something else may be blocking the connection."))
            : tr("No updates available.");
        showUpdateNotice(tr("Update notice"),
                         QStringLiteral("<center><p style='color: palette(highlight);'>%1</p></center>").arg(text));
        return;
    }
    UpdateDlg dialog(nullptr, std::get<UpdateOffer>(check), updater);
    if (DialogAnswerer::run(dialog) != QDialog::Accepted) {
        updater.cancelUpdate();
        return;
    }
    if (!updater.updateSucceeded()) {
        showUpdateNotice(tr("Update failed"),
                         QStringLiteral("<center><p style='color: red;'>%1</p><p>%2 %3</p></center>")
                             .arg(tr("Update failed"), tr("Please try again or download from"), websiteAddress()));
    }
}

void MainWindow::onSendFeedback()
{
    FeedbackBox box(this);
    box.setObjectName(QStringLiteral("feedback_box"));
    box.setIconPixmap(mailIcon(QStringLiteral(":/mail.png")));
    box.setText(QStringLiteral("<h3>%1</h3>").arg(tr("Feedback for Talvo")));
    box.setInformativeText(
        QStringLiteral("<p>%1</p><p>%2 <span style='color: palette(highlight);'>%3</span></p>")
            .arg(tr("Please send us your feedback on using Talvo; any problems, questions or suggestions."),
                 tr("Alternatively, use your own email client to send feedback to:"),
                 QString::fromLatin1(SUPPORT_EMAIL).toHtmlEscaped()));
    // The box adds the user's system information to the details.
    box.setDetailedText(QString());
    if (const QString file = ShellHost::installed()->logs().getFeedbackFile(); !file.isEmpty()) {
        QFile earlier(file);
        if (earlier.open(QIODevice::ReadOnly))
            box.setUserText(QString::fromUtf8(earlier.readAll()));
    }
    DialogAnswerer::run(box);
}

void MainWindow::onReportError()
{
    // Without the web site the box offers to save the report for later, and
    // the user can still discard it.
    ErrorLogs &logs = ShellHost::installed()->logs();
    ErrorMessageBox box(ErrorMessageBox::Kind::Report, this);
    box.setObjectName(QStringLiteral("error_report_box"));
    box.setIconPixmap(mailIcon(QStringLiteral(":/mail_error.png")));
    box.setText(QStringLiteral("<h3>%1</h3>").arg(tr("Report error in Talvo")));
    box.setInformativeText(
        QStringLiteral("<p>%1</p>").arg(tr("Please tell us how you were using Talvo when this error happened.")));
    box.setErrorMessages(logs.getErrorMessages());
    DialogAnswerer::run(box);
    // Earlier runs' logs go only once the report reached the web site or the
    // user discarded it; a failed or cancelled send keeps them for later.
    if (box.report_sent || box.discardedAll()) {
        for (const QString &file : logs.getOldErrorLogFiles())
            QFile::remove(file);
    }
}
