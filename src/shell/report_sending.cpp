/*
 * Sends a report through a SendReportThread while a busy progress dialog waits for it, and shows
 * the notices that follow. run answers Sent, Failed or Cancelled; the caller then picks
 * showSentBox or showNotSentNotice, and showNotSavedNotice when the file could not be written.
 * Texts carries the wording that differs between callers.
 */
#include "shell/report_sending.h"

#include "core/send_report_thread.h"
#include "shell/dialog_answerer.h"
#include "shell/shell_host.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QErrorMessage>
#include <QEventLoop>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace ReportSending {

namespace {

constexpr int kNoticeMinWidth = 500;
constexpr int kNoticeMinHeight = 200;

// Translations in this file use the context "ReportSending".
QString tr(const char *text)
{
    return QCoreApplication::translate("ReportSending", text);
}

} // namespace

Outcome run(QWidget *box, SendReportThread &sender, const QString &path, const ReportSiteClient::FormFields &fields,
            const Texts &texts)
{
    QProgressDialog progress(box);
    progress.setObjectName(QStringLiteral("sendProgress"));
    if (texts.windowModal)
        progress.setWindowModality(Qt::WindowModal);
    progress.setWindowTitle(texts.progressTitle);
    progress.setLabelText(QStringLiteral("<p style='color: palette(highlight);'>%1</p>").arg(texts.waitLabel));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/close.png")), tr("Cancel"), &progress);
    progress.setCancelButton(cancel);
    progress.setRange(0, 0);
    // Zero delay shows the dialog at once; the busy range 0..0 has no end.
    progress.setMinimumDuration(0);
    progress.show();

    sender.setUrl(path);
    sender.setParams(fields);
    QEventLoop wait;
    // The loop ends on whichever comes first: the thread finishing or Cancel.
    QObject::connect(&sender, &QThread::finished, &wait, &QEventLoop::quit);
    QObject::connect(&progress, &QProgressDialog::canceled, &wait, &QEventLoop::quit);
    sender.send();
    // A send that finished, or a cancel that came, before the loop starts would never quit it, so
    // exec is skipped then.
    if (!sender.isFinished() && !progress.wasCanceled())
        wait.exec();
    // A cancel returns without waiting for the thread; sender.cancel() is left to stop it.
    if (progress.wasCanceled()) {
        sender.cancel();
        progress.close();
        return Outcome::Cancelled;
    }
    // Joins the thread before success() is read.
    sender.wait();
    progress.close();
    return sender.success() ? Outcome::Sent : Outcome::Failed;
}

void showNotSentNotice(Outcome outcome, const Texts &texts)
{
    const bool cancelled = outcome == Outcome::Cancelled;
    // A failure uses the caller's heading; both cases tell the user the message was saved.
    const QString heading = cancelled ? tr("Sending Cancelled") : texts.noInternetHeading;
    const QString picture = QStringLiteral("<img src='%1' style='vertical-align: middle;'>");
    ShellHost *host = ShellHost::installed();
    QErrorMessage notice(host ? host->mainWindow() : nullptr);
    notice.setObjectName(QStringLiteral("notSentNotice"));
    notice.setWindowTitle(cancelled ? tr("Sending Cancelled") : tr("No Internet"));
    notice.setMinimumSize(kNoticeMinWidth, kNoticeMinHeight);
    // Hides the check box that would let the user silence further messages, so this notice cannot
    // be turned off.
    for (QCheckBox *again : notice.findChildren<QCheckBox *>())
        again->hide();
    notice.showMessage(QStringLiteral("<h3 style='color: red;'>%1</h3><p>%2<br><br>%3 %4<br>%5 %6</p>")
                           .arg(heading,
                                tr("Your message has been saved - Try again when you are connected to the Internet"),
                                tr("Click on the blue tool icon"), picture.arg(QStringLiteral(":/tools.png")),
                                texts.chooseLine, picture.arg(texts.chooseIcon)));
    DialogAnswerer::run(notice);
}

void showSentBox(QWidget *box)
{
    QMessageBox sent(QMessageBox::Information, QStringLiteral(" "),
                     QStringLiteral("<center><h3 style='color: palette(highlight);'>%1</h3></center>")
                         .arg(tr("Send successful!")),
                     QMessageBox::Ok, box);
    sent.setObjectName(QStringLiteral("sentBox"));
    DialogAnswerer::ask(sent);
}

void showNotSavedNotice(QWidget *box, const QString &file, bool notSent)
{
    QMessageBox notice(QMessageBox::Warning, QStringLiteral(" "),
                       QStringLiteral("<h3 style='color: red;'>%1</h3>").arg(tr("Your message was not saved")),
                       QMessageBox::Ok, box);
    notice.setObjectName(QStringLiteral("notSavedNotice"));
    QString details = QStringLiteral("<p>%1<br><span style='color: palette(highlight);'>%2</span><br>%3</p>")
                          .arg(tr("Talvo could not write the file:"),
                               QDir::toNativeSeparators(file).toHtmlEscaped(),
                               tr("Maybe the folder is read-only or the disk is full?"));
    // `notSent` adds that the report could not be sent either.
    if (notSent)
        details += QStringLiteral("<p>%1</p>").arg(tr("It could not be sent either."));
    details += QStringLiteral("<p>%1</p>").arg(
        tr("Your text is still in the window: copy it to a safe place, or try again once the folder can be "
           "written."));
    notice.setInformativeText(details);
    DialogAnswerer::ask(notice);
}

} // namespace ReportSending
