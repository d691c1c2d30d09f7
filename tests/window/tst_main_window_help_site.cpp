// The window's commands that talk to the product web site, against a small
// site on 127.0.0.1: the two update notices, feedback filled in from the
// feedback file, the error report without the web site, and earlier runs'
// error logs kept or removed after a report.
#include "core/app_constants.h"
#include "core/error_records.h"
#include "fake_web_site.h"
#include "shell/dialog_answerer.h"
#include "shell/error_logs.h"
#include "shell/error_message_box.h"
#include "shell/feedback_box.h"
#include "shell/last_run_prompts.h"
#include "test_files.h"
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace WindowFixture;

namespace {

// Every test and the window under test go through the test application's single instance, so they
// share one log folder and one feedback file.
ErrorLogs &logs()
{
    return ManagerTestApp::instance()->logs();
}

// An error log left by a run that has ended.
QString earlierRunLog()
{
    // The earlier log is put in the same folder as the current error log but under a different
    // name, so the report box and the start-up reminder pick it up as a log left by an earlier
    // run.
    const QString path = QFileInfo(logs().errorLogPath()).path() + QStringLiteral("/error-someone_4242_20250101T000000000.log");
    // The log holds exactly one record, and only its message, "earlier failure", is checked by the
    // tests below.
    TestFiles::write(path, ErrorRecords::toJson({{QString(), QStringLiteral("earlier failure"), QStringLiteral("info")}}));
    return path;
}

// findChild searches the whole subtree of parent by object name and type, not only direct
// children. It gives null when nothing matches.
template <typename Widget>
Widget *part(const QWidget &parent, const char *name)
{
    return parent.findChild<Widget *>(QLatin1String(name));
}

} // namespace

class MainWindowHelpSiteTest : public QObject
{
    Q_OBJECT

private:
    // The site is rebuilt in init and dropped in cleanup, so the answers set and the requests
    // counted in one test or data row never reach the next one.
    std::unique_ptr<FakeWebSite> site;

private Q_SLOTS:
    // This stays set for the whole run, so the window's dialogs go to the callbacks queued with
    // answerWith.
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase()
    {
        DialogAnswerer::setUnattended(false);
        // Once the last test is done, the web site variable points at the closed root, so nothing
        // that runs later can reach the fake site, which has already been destroyed.
        qputenv("TALVO_WEBSITE", FakeWebSite::closedRoot().toUtf8());
    }

    void init()
    {
        // Answers left from a previous test are dropped. In anOfferedUpdate's refused row one
        // answer stays pending, and without this it would take this test's first dialog.
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        site = std::make_unique<FakeWebSite>();
        site->setAnswer(QStringLiteral("/test.html"), {200, "ok", {}});
        // init runs before every data row. A row that pointed the variable at the closed root
        // therefore gets the live site back for the next row.
        site->serveAsTalvoWebsite();
        // Any feedback file is removed, so feedbackStartsEmptyWithoutAFile finds none even when
        // feedbackComesBackFromTheFeedbackFile saved one earlier.
        logs().removeFeedback();
    }

    void cleanup()
    {
        DialogAnswerer::clearAnswers();
        site.reset();
    }

    void updateNotices_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("text");
        // The up-to-date text has no %1, so the arg call in the comparison leaves it unchanged.
        // The offline text gets the closed root put into it.
        QTest::newRow("up to date") << true << QStringLiteral("No updates available.");
        QTest::newRow("no connection") << false
                                       << QStringLiteral("Talvo cannot connect to %1 to check for a new version. Most "
                                                         "likely you don't have an internet connection, but something "
                                                         "else may be blocking the connection.");
    }

    void updateNotices()
    {
        QFETCH(bool, reachable);
        QFETCH(QString, text);
        // The update check gets a 200 answer with an empty body. The "up to date" row expects this
        // to give the no-updates notice.
        site->setAnswer(QStringLiteral("/update_talvo.php"), {200, "", {}});
        if (!reachable)
            qputenv("TALVO_WEBSITE", FakeWebSite::closedRoot().toUtf8());
        Window fixture;
        QString title;
        QString shown;
        Qt::TextFormat format = Qt::PlainText;
        // If a different dialog comes first, the dynamic_cast on a reference throws std::bad_cast,
        // and the test fails instead of reading the wrong box.
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto &box = dynamic_cast<QMessageBox &>(dialog);
            title = box.windowTitle();
            shown = box.text();
            format = box.textFormat();
            box.accept();
        });

        fixture.window->onUpdateTalvo();

        QCOMPARE(title, QStringLiteral("Update notice"));
        QCOMPARE(format, Qt::RichText);
        // Expected text for the offline row: the row text with the closed root filled in, wrapped
        // in a centred paragraph in the highlight colour. It is shown as rich text.
        QCOMPARE(shown, QStringLiteral("<center><p style='color: palette(highlight);'>%1</p></center>")
                            .arg(text.arg(qEnvironmentVariable("TALVO_WEBSITE"))));
        // Offline, the window must not even try the update address; when the site is reachable, it
        // asks exactly once.
        QCOMPARE(site->requestsTo(QStringLiteral("/update_talvo.php")).size(), reachable ? 1 : 0);
        // Neither notice sets the host's abort flag.
        QCOMPARE(fixture.host.updateAbort, false);
    }

    void anOfferedUpdate_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted, failed") << true;
        QTest::newRow("refused") << false;
    }

    void anOfferedUpdate()
    {
        QFETCH(bool, accepted);
        // A non-empty answer from the update check makes the window offer its update dialog. The
        // dialog's notes come from the second address.
        site->setAnswer(QStringLiteral("/update_talvo.php"), {200, "talvo-9.9.9-999999.deb,talvo-9.9.9-999999.deb", {}});
        site->setAnswer(QStringLiteral("/download_update_files.php"), {200, "Notes of 9.9.9", {}});
        Window fixture;
        // The installer did not start.
        fixture.host.updateSuccess = false;
        bool offered = false;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            offered = dialog.inherits("UpdateDlg");
            // Closed as the dialog closes itself after its download.
            dialog.done(accepted ? QDialog::Accepted : QDialog::Rejected);
        });
        QString title;
        QString shown;
        // Answers are used in the order they were queued, so this second one takes the message box
        // that follows the update dialog.
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            title = dialog.windowTitle();
            shown = dynamic_cast<QMessageBox &>(dialog).text();
            dialog.accept();
        });

        fixture.window->onUpdateTalvo();

        QVERIFY(offered);
        // Refusing the dialog is what sets the abort flag. Accepting it leaves the flag clear even
        // though the install then fails.
        QCOMPARE(fixture.host.updateAbort, !accepted);
        if (accepted) {
            QCOMPARE(title, QStringLiteral("Update failed"));
            QCOMPARE(shown, QStringLiteral("<center><p style='color: red;'>Update failed</p><p>Please try again or download "
                                           "from %1</p></center>")
                                .arg(site->root()));
        } else {
            QCOMPARE(title, QString());
            // One answer still pending shows that no message box opened after the refusal.
            QCOMPARE(DialogAnswerer::pendingAnswers(), 1);
        }
    }

    void feedbackComesBackFromTheFeedbackFile()
    {
        site->setAnswer(QStringLiteral("/feedback.php"), {200, "ok", {}});
        // The saved text has non-ASCII letters and a newline, so the round trip through the
        // feedback file must keep both unchanged.
        QVERIFY(logs().saveFeedback(QStringLiteral("Unsent words, ünïcode\nsecond line")));
        Window fixture;
        QString typed;
        QString informative;
        QString heading;
        bool hasIcon = false;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto &box = dynamic_cast<FeedbackBox &>(dialog);
            typed = part<QPlainTextEdit>(box, "commentEdit")->toPlainText();
            informative = part<QLabel>(box, "informativeLabel")->text();
            heading = part<QLabel>(box, "textLabel")->text();
            // The icon counts only when its pixmap is 32 pixels high.
            hasIcon = part<QLabel>(box, "iconLabel")->pixmap().height() == 32;
            box.reject();
        });

        fixture.window->onSendFeedback();

        QCOMPARE(typed, QStringLiteral("Unsent words, ünïcode\nsecond line"));
        QCOMPARE(heading, QStringLiteral("<h3>Feedback for Talvo</h3>"));
        // On failure, the label text is printed.
        QVERIFY2(informative.contains(QLatin1String(SUPPORT_EMAIL)), qPrintable(informative));
        QVERIFY(informative.contains(QStringLiteral("Alternatively, use your own email client to send feedback to:")));
        QVERIFY(hasIcon);
    }

    void feedbackStartsEmptyWithoutAFile()
    {
        Window fixture;
        // The value starts non-empty, so the empty result proves the callback ran and read an
        // empty editor.
        QString typed = QStringLiteral("unset");
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            typed = part<QPlainTextEdit>(dialog, "commentEdit")->toPlainText();
            dialog.reject();
        });
        fixture.window->onSendFeedback();
        QCOMPARE(typed, QString());
    }

    void offlineTheReportCanBeSavedOrDiscarded_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removed");
        QTest::newRow("saved") << QStringLiteral("acceptButton") << false;
        QTest::newRow("discarded") << QStringLiteral("discardButton") << true;
    }

    // Without the web site the report box still opens, in its save form, so
    // that a waiting report can be dropped; once dropped, the reminder at the
    // next start has nothing to remind of.
    void offlineTheReportCanBeSavedOrDiscarded()
    {
        QFETCH(QString, button);
        QFETCH(bool, removed);
        // Set before the log and the window exist, so the report box opens without the site.
        qputenv("TALVO_WEBSITE", FakeWebSite::closedRoot().toUtf8());
        const QString earlier = earlierRunLog();
        Window fixture;
        QString acceptText;
        QStringList reported;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            // The pointer cast gives null for any other dialog, and the callback then leaves that
            // dialog alone.
            auto *box = dynamic_cast<ErrorMessageBox *>(&dialog);
            if (!box)
                return;
            acceptText = part<QPushButton>(*box, "acceptButton")->text();
            for (const ErrorRecord &record : box->errorMessages())
                reported << record.error_message;
            // The row's button name is turned into Latin-1 because part takes a C string.
            part<QPushButton>(*box, button.toLatin1().constData())->click();
        });

        fixture.window->onReportError();

        // Offline, the accept button reads "Save" rather than offering to send.
        QCOMPARE(acceptText, QStringLiteral("Save"));
        QCOMPARE(reported, QStringList{QStringLiteral("earlier failure")});
        QCOMPARE(QFileInfo::exists(earlier), !removed);

        // The reminder setting is switched on, so whether the reminder shows depends only on the
        // old logs that are left.
        getSettings()->setValue(QStringLiteral("ErrorRemind"), 1);
        // The report box's callback is dropped, so the reminder's callback is the next in line.
        DialogAnswerer::clearAnswers();
        QString reminder;
        DialogAnswerer::answerWith([&reminder](QDialog &dialog) {
            reminder = dialog.windowTitle();
            dialog.accept();
        });
        // This is run as at the next start, with the old logs found now. In the discarded row none
        // are left, no dialog opens, and the title stays empty.
        LastRunPrompts::errorLastRun(logs(), {}, logs().getOldErrorLogFiles(), QString());
        QCOMPARE(reminder, removed ? QString() : QStringLiteral("Report Error"));
        // Removing the file is harmless when it is already gone. Resetting the error log leaves
        // the next row with no earlier logs.
        QFile::remove(earlier);
        logs().resetErrorLog();
    }

    void earlierLogsAfterAReport_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("removed");
        // Rows: a send answered with 200 removes the earlier log, and one answered with 500 keeps
        // it. Discarding removes it without sending. Closing the box (empty button) rejects it and
        // keeps the log.
        QTest::newRow("sent") << QStringLiteral("acceptButton") << 200 << true;
        QTest::newRow("failed send") << QStringLiteral("acceptButton") << 500 << false;
        QTest::newRow("discarded") << QStringLiteral("discardButton") << 200 << true;
        QTest::newRow("closed") << QString() << 200 << false;
    }

    void earlierLogsAfterAReport()
    {
        QFETCH(QString, button);
        QFETCH(int, status);
        QFETCH(bool, removed);
        site->setAnswer(QStringLiteral("/error_report.php"), {status, "answer", {}});
        const QString earlier = earlierRunLog();
        Window fixture;
        QStringList reported;
        QString heading;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            // Here the site is reachable, so every dialog in these rows is expected to be the
            // report box. Any other dialog throws.
            auto &box = dynamic_cast<ErrorMessageBox &>(dialog);
            heading = part<QLabel>(box, "textLabel")->text();
            for (const ErrorRecord &record : box.errorMessages())
                reported << record.error_message;
            if (button.isEmpty())
                box.reject();
            else
                part<QPushButton>(box, button.toLatin1().constData())->click();
        });

        fixture.window->onReportError();

        QCOMPARE(heading, QStringLiteral("<h3>Report error in Talvo</h3>"));
        QCOMPARE(reported, QStringList{QStringLiteral("earlier failure")});
        // Only the accept button sends. The failed send still makes one request; discarding and
        // closing make none.
        QCOMPARE(site->requestsTo(QStringLiteral("/error_report.php")).size(), button == QLatin1String("acceptButton") ? 1 : 0);
        QCOMPARE(QFileInfo::exists(earlier), !removed);
        QFile::remove(earlier);
        logs().resetErrorLog();
    }
};

TALVO_APP_TEST(MainWindowHelpSiteTest)

#include "tst_main_window_help_site.moc"
