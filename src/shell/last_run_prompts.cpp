/*
 * Offers at start what earlier runs left behind. A non-empty crash report from the crash files is
 * shown in an error box, and those files are deleted when the report was accepted or discarded.
 * Reminders for a waiting error report and for waiting feedback follow, each shown only while the
 * ErrorRemind setting is non-zero. Offering a crash report turns that setting on first. The
 * checkbox in each reminder then sets it again.
 */
#include "shell/last_run_prompts.h"

#include "core/settings_store.h"
#include "shell/dialog_answerer.h"
#include "shell/error_logs.h"
#include "shell/error_message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QErrorMessage>
#include <QFile>
#include <QPalette>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

namespace LastRunPrompts {

namespace {

constexpr int kReminderMinWidth = 480;
constexpr int kReminderMinHeight = 180;

// A free translation helper with the fixed context "LastRunPrompts", since these functions belong
// to no QObject.
QString tr(const char *text)
{
    return QCoreApplication::translate("LastRunPrompts", text);
}

bool remindSet()
{
    // A missing setting reads as 0, that is, no reminders.
    return getSettings()->value(QStringLiteral("ErrorRemind"), 0).toInt() != 0;
}

void setRemind(bool remind)
{
    auto settings = getSettings();
    settings->setValue(QStringLiteral("ErrorRemind"), remind ? 1 : 0);
}

// The crash dialog; gives true when the crash files may go (the report was
// discarded, or saved or sent into this run's error log).
bool offerCrashReport(const QString &report)
{
    // Turning reminders on here lets the reminders that follow in errorLastRun appear after a
    // crash.
    setRemind(true);
    ErrorMessageBox box(ErrorMessageBox::Kind::Error);
    box.setIcon(QMessageBox::Warning);
    box.setText(QStringLiteral("<h3>%1</h3>").arg(tr("Fatal error in Talvo the last time it was run")));
    box.setInformativeText(
        QStringLiteral("<p>%1</p><p>%2</p>")
            .arg(tr("The last time Talvo was running, an error occurred that caused it to crash (close "
                    "unexpectedly). We don't know how it happened!"),
                 tr("Would you help us please with more information? What were you doing or trying to do just "
                    "before it crashed?")));
    box.setDetailedText(report);
    const int result = DialogAnswerer::run(box);
    return result == QDialog::Accepted || box.discardedAll();
}

// Makes the reminder's text area as large as its text, so that it shows
// whole without scrolling.
void fitToText(QErrorMessage &reminder)
{
    // The reminder's text area is found by type; without one the size is left as it is.
    QTextEdit *text = reminder.findChild<QTextEdit *>();
    if (!text)
        return;
    reminder.adjustSize(); // lays the text area out in the reminder's width
    // The first adjustSize fixes the width, so the document wraps to the viewport and its height
    // is the wrapped height. For example, a 96.3-pixel-high document with a 1-pixel frame gives a
    // minimum of 97 + 2 = 99.
    text->document()->setTextWidth(text->viewport()->width());
    text->setMinimumHeight(int(std::ceil(text->document()->size().height())) + 2 * text->frameWidth());
    reminder.adjustSize();
}

QString highlightColour()
{
    return QApplication::palette().color(QPalette::Highlight).name();
}

void remind(const QString &title, const QString &heading, const QString &toolHint, const QString &buttonHint,
            const QString &picture)
{
    const QString highlight = highlightColour();
    const QString image = QStringLiteral("<img src='%1' style='vertical-align: middle;'>");
    QErrorMessage reminder;
    reminder.setObjectName(QStringLiteral("reminder"));
    reminder.setWindowTitle(title);
    reminder.setMinimumSize(kReminderMinWidth, kReminderMinHeight);
    // QErrorMessage's own checkbox is relabelled; its state when the dialog closes becomes the
    // ErrorRemind setting.
    QCheckBox *again = reminder.findChild<QCheckBox *>();
    if (again)
        again->setText(tr("Remind me when Talvo starts"));
    // The heading is drawn in the palette's highlight colour, and each hint paragraph ends with an
    // inline icon: the tool picture, then the given one.
    reminder.showMessage(QStringLiteral("<h3 style='color: %1;'>%2</h3><p>%3 %4</p><p>%5 %6</p>")
                             .arg(highlight, heading, toolHint, image.arg(QStringLiteral(":/tools.png")), buttonHint,
                                  image.arg(picture)));
    fitToText(reminder);
    DialogAnswerer::run(reminder);
    // An unchecked box, or no box at all, turns reminders off; after the error reminder this also
    // skips the feedback reminder, which checks remindSet again.
    setRemind(again && again->isChecked());
}

} // namespace

void errorLastRun(ErrorLogs &logs, const QStringList &crashFiles, const QStringList &errorFiles,
                  const QString &feedbackFile)
{
    // An empty report shows no dialog and leaves the crash files in place.
    const QString report = crashFiles.isEmpty() ? QString() : ErrorLogs::getCrashReport(crashFiles);
    if (!report.isEmpty() && offerCrashReport(report)) {
        for (const QString &path : crashFiles)
            QFile::remove(path);
    }
    if (remindSet() && !errorFiles.isEmpty()) {
        remind(tr("Report Error"), tr("You have an error report waiting to be sent."),
               tr("Please send us your report by clicking on the <span style='color: %1;'>tool icon</span>.")
                   .arg(highlightColour()),
               tr("Then click on 'Send Error Report'."), QStringLiteral(":/mail_error.png"));
    }
    // The feedback reminder needs both the passed path and the logs' current feedback file to be
    // non-empty.
    if (remindSet() && !feedbackFile.isEmpty() && !logs.getFeedbackFile().isEmpty()) {
        remind(tr("Send Feedback"), tr("You have a feedback report waiting to be sent."),
               tr("Please send us your report by clicking on the blue tool icon."),
               tr("Then click on 'Send feedback'."), QStringLiteral(":/mail.png"));
    }
    // One sync here writes whatever setRemind stored, since setRemind itself does not sync.
    getSettings()->sync();
}

} // namespace LastRunPrompts
