/*
 * Qt Test suite that drives the feedback box and the error-report box against a fake local web
 * site, then checks what they post, which dialogs they raise and what they leave in the error log,
 * the feedback file and the settings. Before each test, init builds a new site that answers 200
 * "ok" on the three paths the boxes use. It also clears the stored log, feedback and remembered
 * address. Any dialog raised during a send is answered through DialogAnswerer, and its answer must
 * be queued before the accept click. The read-only-folder test runs this same binary again as a
 * child in a sandbox, and the child prints one JSON line that the parent parses and checks.
 */
#include "shell/dialog_answerer.h"
#include "app/my_app.h"
#include "core/system_info.h"
#include "shell/error_message_box.h"
#include "shell/feedback_box.h"
#include "driver_process.h"
#include "fake_web_site.h"
#include "test_registry.h"

#include <QDir>
#include <QErrorMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Finds a child widget by type and object name. It returns null when nothing matches, which some
// tests check on purpose, for example that an error box has no noticeLabel.
template <typename T>
T *part(const QWidget &widget, const char *name)
{
    return widget.findChild<T *>(QLatin1String(name));
}

// Types the comment and the address into the box's edit fields. The accept handler reads these
// fields when the accept button is clicked.
void fill(const QWidget &box, const QString &comment, const QString &email)
{
    part<QPlainTextEdit>(box, "commentEdit")->setPlainText(comment);
    part<QLineEdit>(box, "emailEdit")->setText(email);
}

// Queues an answer for the notice or box that follows a send and keeps its
// title and text.
void recordNextDialog(QString &title, QString &text)
{
    // The lambda captures title and text by reference, so they must outlive the dialog. Each
    // caller declares them in the same test and clicks synchronously, which keeps them alive.
    DialogAnswerer::answerWith([&title, &text](QDialog &dialog) {
        title = dialog.windowTitle();
        // A message box keeps its words in text(). Other notices show them in a QTextEdit child,
        // so both places are tried.
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            text = box->text();
        else if (auto *notice = dialog.findChild<QTextEdit *>())
            text = notice->toPlainText();
        // Accepting closes the modal dialog so the send path can return. Without this the click
        // would never come back.
        dialog.accept();
    });
}

// Shortcut to the running application's store for the error log and the feedback file.
ErrorLogs &logs()
{
    return MyApp::instance()->logs();
}

// Accepts a message box in `box` and tells what it said and whether the box
// was still open, and the typed text still in it.
QJsonObject acceptAndDescribe(MessageBox &box)
{
    // Clearing first means askedTexts holds only the dialogs raised by this one accept.
    DialogAnswerer::clearAsked();
    box.show();
    // The click runs the whole accept task before returning. Reading isVisible afterwards
    // therefore shows whether the failure kept the box open.
    part<QPushButton>(box, "acceptButton")->click();
    return {
        {"said", DialogAnswerer::askedTexts().join(QLatin1Char('\n'))},
        {"open", box.isVisible()},
        {"text", box.getUserComments()},
    };
}

// Run as a user who cannot write in ~/Talvo: starts the application, then
// saves feedback and an error report with the site unreachable, and sends
// feedback to a site that fails. Prints what happened as JSON.
int messagesInAReadOnlyFolder(int argc, char **argv)
{
    // Unattended is set before MyApp is built, so the startup warning about the unwritable folder
    // is recorded instead of waiting for a user.
    DialogAnswerer::setUnattended(true);
    MyApp app(argc, argv);
    // "atStart" holds whatever was asked while the application started. The parent also uses this
    // key to find the JSON line among the child's output.
    QJsonObject report{{"atStart", DialogAnswerer::askedTexts().join(QLatin1Char('\n'))}};
    {
        // Each box lives in its own block, so it is destroyed before the next attempt and the
        // asked texts are not mixed up.
        FeedbackBox feedback;
        feedback.setUserText(QStringLiteral("Typed with care"));
        report.insert("feedbackSaved", acceptAndDescribe(feedback));
    }
    {
        ErrorMessageBox error(ErrorMessageBox::Kind::Report);
        error.setDetailedText(QStringLiteral("boom"));
        error.setUserText(QStringLiteral("I pressed Save"));
        report.insert("errorSaved", acceptAndDescribe(error));
    }
    {
        // The site must be reachable while FeedbackBox is constructed, so the box chooses to send
        // rather than save.
        FakeWebSite site;
        site.setAnswer(QStringLiteral("/test.html"), {200, "ok", {}});
        site.serveAsTalvoWebsite();
        FeedbackBox feedback; // finds the site: the box sends
        feedback.setUserText(QStringLiteral("Sent in vain"));
        // Pointing the variable at the closed root only after construction makes the post itself
        // fail, while the box still believes it can send.
        qputenv("TALVO_WEBSITE", FakeWebSite::closedRoot().toUtf8()); // gone before the post
        report.insert("feedbackSent", acceptAndDescribe(feedback));
    }
    // Lists the files left in the working folder. The parent expects none, since nothing could be
    // written there.
    report.insert("filesLeft", QJsonValue::fromVariant(
                                   QDir(MyApp::getWorkingDir()).entryList(QDir::Files | QDir::NoDotAndDotDot)));
    // Compact output puts the whole report on one line, so the parent can pick it out line by
    // line.
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}

// Registers the function under the name that the parent passes after --child.
TALVO_CHILD_MODE(messagesInAReadOnlyFolder, messagesInAReadOnlyFolder)

const QString kUserAgent =
    QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0 Talvo/0.9.6_260801");

} // namespace

// Each slot builds a real box, clicks its buttons and checks the posts the fake site recorded,
// together with the log, the feedback file and the settings.
class ReportBoxesTest : public QObject
{
    Q_OBJECT

private:
    // Recreated in every init, so the requests that each test counts start from none.
    std::unique_ptr<FakeWebSite> site;

    void useSite() { site->serveAsTalvoWebsite(); }
    // Points the app at a root where nothing answers, so the box's reachability probe fails.
    void useClosedSite() { qputenv("TALVO_WEBSITE", FakeWebSite::closedRoot().toUtf8()); }

private Q_SLOTS:
    // Answers left by a failed test are cleared first, so they cannot answer another test's
    // dialogs.
    void init()
    {
        DialogAnswerer::clearAnswers();
        site = std::make_unique<FakeWebSite>();
        // Answers for the probe page and for both post targets, so every send succeeds unless a
        // test replaces one of them.
        for (const char *path : {"/test.html", "/error_report.php", "/feedback.php"})
            site->setAnswer(QLatin1String(path), {200, "ok", {}});
        useSite();
        // Resets the in-memory log, then deletes its file and the feedback file, so getErrorMsg
        // and getFeedbackFile start empty.
        logs().resetErrorLog();
        QFile::remove(logs().errorLogPath());
        logs().removeFeedback();
        auto settings = MyApp::getSettings();
        // Without a remembered address, tests can check whether a send stored one.
        settings->remove(QStringLiteral("UserEmail"));
        settings->setValue(QStringLiteral("Testing"), true);
    }

    void cleanup()
    {
        // Every queued answer must have been used. A leftover answer means an expected dialog
        // never appeared.
        QVERIFY(DialogAnswerer::pendingAnswers() == 0);
    }

    // The rows set the edges of the address check. It fails with no at sign, with a leading at
    // sign, with no point after the at sign, or with a single character after the last point. A
    // point right after the at sign, a blank and a second at sign all pass.
    void verifyEmail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no at sign") << QStringLiteral("anna.example.org") << false;
        QTest::newRow("at sign first") << QStringLiteral("@example.org") << false;
        QTest::newRow("last point before at sign") << QStringLiteral("anna.b@example") << false;
        QTest::newRow("one character after the point") << QStringLiteral("anna@example.o") << false;
        QTest::newRow("point right after the at sign") << QStringLiteral("a@.cc") << true;
        QTest::newRow("ordinary") << QStringLiteral("anna@example.org") << true;
        QTest::newRow("blank and second at sign allowed") << QStringLiteral("an na@x@y.org") << true;
    }

    void verifyEmail()
    {
        QFETCH(QString, text);
        QFETCH(bool, plausible);
        QCOMPARE(MessageBox::verifyEmail(text), plausible);
    }

    // Kind is carried as an int in the table and cast back in the test. Each kind has its own
    // title and heading style.
    void errorBoxTextsAndButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("headingStyle");
        QTest::newRow("error") << int(ErrorMessageBox::Kind::Error) << QStringLiteral("Talvo Error")
                               << QStringLiteral("color: red;");
        QTest::newRow("report") << int(ErrorMessageBox::Kind::Report) << QStringLiteral("Talvo Error Report")
                                << QStringLiteral("color: palette(highlight);");
    }

    void errorBoxTextsAndButtons()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, headingStyle);
        ErrorMessageBox box(static_cast<ErrorMessageBox::Kind>(kind));
        QCOMPARE(box.windowTitle(), title);
        QCOMPARE(part<QLabel>(box, "textLabel")->styleSheet(), headingStyle);
        QVERIFY(!box.parentWidget());
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        auto *accept = part<QPushButton>(box, "acceptButton");
        QCOMPARE(accept->text(), QStringLiteral("Send error report"));
        QVERIFY(accept->isDefault());
        QCOMPARE(part<QPushButton>(box, "discardButton")->text(), QStringLiteral("Cancel and discard all messages"));
        QCOMPARE(box.acceptTask(), MessageBox::AcceptTask::Send);
        QVERIFY(!part<QLabel>(box, "noticeLabel"));
        // Building the box probes the site's /test.html exactly once. That probe decides between
        // Send and Save, as unreachableSiteTurnsSendIntoSave shows.
        QCOMPARE(site->requestsTo(QStringLiteral("/test.html")).size(), 1);

        // The box is shown first, because isVisible can only be true for a widget whose window is
        // shown.
        box.show();
        auto *info = part<QPushButton>(box, "infoButton");
        // The details start hidden. Each click on info toggles them and switches the button text
        // between the two captions.
        QVERIFY(!part<QWidget>(box, "detailsArea")->isVisible());
        info->click();
        QVERIFY(part<QWidget>(box, "detailsArea")->isVisible());
        QCOMPARE(info->text(), QStringLiteral("Hide info"));
        info->click();
        QCOMPARE(info->text(), QStringLiteral("Show info..."));
    }

    void detailedTextWithAndWithoutList()
    {
        ErrorMessageBox single(ErrorMessageBox::Kind::Error);
        single.setDetailedText(QStringLiteral("the failure"));
        // For a single message, the label shows the message, a blank line, then the current system
        // info.
        QCOMPARE(part<QLabel>(single, "detailsLabel")->text(),
                 QStringLiteral("the failure\n\n") + SystemInfo::userSystemInfo());
        QCOMPARE(single.message(), QStringLiteral("the failure"));

        ErrorMessageBox listed(ErrorMessageBox::Kind::Report);
        // Record fields are user comment, error message and system info. A listed record shows its
        // own stored info ("info") in place of the current system info.
        listed.setErrorMessages({{QString(), QStringLiteral("first"), QStringLiteral("info")}});
        QCOMPARE(part<QLabel>(listed, "detailsLabel")->text(), QStringLiteral("first\n\ninfo"));
    }

    void errorReportPostsExactFields()
    {
        ErrorMessageBox box(ErrorMessageBox::Kind::Error);
        box.setDetailedText(QStringLiteral("the failure"));
        fill(box, QStringLiteral("I pressed save"), QStringLiteral("anna@example.org"));
        QString title, text;
        recordNextDialog(title, text);
        part<QPushButton>(box, "acceptButton")->click();

        QCOMPARE(box.result(), int(QDialog::Accepted));
        // send_complete is set once the send has finished. errorStatusKeepsTheReport shows it is
        // also set after a failed post.
        QVERIFY(box.send_complete);
        QVERIFY(text.contains(QStringLiteral("Send successful!")));
        const auto posts = site->requestsTo(QStringLiteral("/error_report.php"));
        QCOMPARE(posts.size(), 1);
        const FakeWebSite::Request &post = posts.first();
        QCOMPARE(post.method, QByteArray("POST"));
        // Exactly these two form keys are posted, in this order.
        QCOMPARE(post.formKeys(), (QStringList{QStringLiteral("user_email"), QStringLiteral("user_message")}));
        QCOMPARE(post.formValue(QStringLiteral("user_email")), QStringLiteral("anna@example.org"));
        QCOMPARE(QString::fromUtf8(post.header("User-Agent")), kUserAgent);
        // user_message carries the records as JSON. Here it holds one record with the typed
        // comment, the message and the system info.
        const ErrorRecordList sent = ErrorRecords::fromJson(post.formValue(QStringLiteral("user_message")).toUtf8());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].user_comments, QStringLiteral("I pressed save"));
        QCOMPARE(sent[0].error_message, QStringLiteral("the failure"));
        QCOMPARE(sent[0].system_info, SystemInfo::userSystemInfo());
        // What was sent left the log; the address is remembered.
        QVERIFY(!QFileInfo::exists(logs().errorLogPath()));
        // A successful send with a plausible address stores that address under UserEmail.
        QCOMPARE(MyApp::getSettings()->value(QStringLiteral("UserEmail")).toString(), QStringLiteral("anna@example.org"));
    }

    // An earlier record is logged and then a new one is sent. After the send the log still holds
    // only the earlier record, so a send removes just what it posted.
    void sendKeepsEarlierErrorsOfTheRun()
    {
        const ErrorRecord earlier{QString(), QStringLiteral("earlier failure"), QStringLiteral("info")};
        logs().logErrorMessages({earlier});
        ErrorMessageBox box(ErrorMessageBox::Kind::Error);
        box.setDetailedText(QStringLiteral("new failure"));
        QString title, text;
        recordNextDialog(title, text);
        part<QPushButton>(box, "acceptButton")->click();
        QVERIFY(text.contains(QStringLiteral("Send successful!")));
        QCOMPARE(ErrorRecords::fromJson(logs().getErrorMsg().toUtf8()), ErrorRecordList{earlier});
    }

    void errorStatusKeepsTheReport()
    {
        // A 500 answer makes the post fail even though the site is reachable.
        site->setAnswer(QStringLiteral("/error_report.php"), {500, {}, {}});
        ErrorMessageBox box(ErrorMessageBox::Kind::Error);
        box.setDetailedText(QStringLiteral("the failure"));
        fill(box, QStringLiteral("again"), QStringLiteral("not an address"));
        QString title, text;
        recordNextDialog(title, text);
        part<QPushButton>(box, "acceptButton")->click();

        QCOMPARE(site->requestsTo(QStringLiteral("/error_report.php")).size(), 1);
        // "not an address" fails verifyEmail, so it is not posted. The field carries a fixed
        // fallback address instead.
        QCOMPARE(site->requestsTo(QStringLiteral("/error_report.php")).first().formValue(QStringLiteral("user_email")),
                 QStringLiteral("support@orvane.global"));
        QCOMPARE(title, QStringLiteral("No Internet"));
        QVERIFY(text.contains(QStringLiteral("No Internet connection or Talvo website unavailable")));
        // The box counts as sent and accepted, yet the report and its comment stay in the log, and
        // the bad address is not remembered.
        QVERIFY(box.send_complete);
        QCOMPARE(box.result(), int(QDialog::Accepted));
        const ErrorRecordList kept = ErrorRecords::fromJson(logs().getErrorMsg().toUtf8());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].user_comments, QStringLiteral("again"));
        QVERIFY(!MyApp::getSettings()->contains(QStringLiteral("UserEmail")));
    }

    void cancelledSendKeepsTheReport()
    {
        // Holding the path keeps the post unanswered, so the progress dialog stays up.
        site->hold(QStringLiteral("/error_report.php"));
        ErrorMessageBox box(ErrorMessageBox::Kind::Error);
        box.setDetailedText(QStringLiteral("the failure"));
        fill(box, QString(), QStringLiteral("anna@example.org"));
        QString title, text;
        recordNextDialog(title, text);
        // The box is the timer's context, so the callback is dropped if the box is already gone.
        // After 300 ms it clicks the progress dialog's only button to cancel while the send is
        // waiting.
        QTimer::singleShot(300, &box, [&box] {
            if (auto *progress = box.findChild<QProgressDialog *>(QStringLiteral("sendProgress")))
                progress->findChild<QPushButton *>()->click();
        });
        part<QPushButton>(box, "acceptButton")->click();
        QCOMPARE(title, QStringLiteral("Sending Cancelled"));
        QVERIFY(text.contains(QStringLiteral("Sending Cancelled")));
        QCOMPARE(ErrorRecords::fromJson(logs().getErrorMsg().toUtf8()).size(), 1);
        // The address is stored even though the send was cancelled, and the report stays in the
        // log.
        QCOMPARE(MyApp::getSettings()->value(QStringLiteral("UserEmail")).toString(), QStringLiteral("anna@example.org"));
    }

    // With the site closed, the box is built to save instead of send. Its accept button reads
    // Save, and a notice explains why and names the feedback file in parentheses.
    void unreachableSiteTurnsSendIntoSave()
    {
        useClosedSite();
        FeedbackBox box;
        auto *accept = part<QPushButton>(box, "acceptButton");
        QCOMPARE(accept->text(), QStringLiteral("Save"));
        QCOMPARE(box.acceptTask(), MessageBox::AcceptTask::Save);
        const QString notice = part<QLabel>(box, "noticeLabel")->text();
        QVERIFY(notice.contains(QStringLiteral("No Internet access or Talvo website unavailable")));
        QVERIFY(notice.contains(QStringLiteral("(Talvo feedback)")));
        // An empty address is fine for saving. The comment alone is written to the feedback file.
        fill(box, QStringLiteral("Lovely program"), QString());
        accept->click();
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QFile stored(logs().getFeedbackFile());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(stored.readAll()), QStringLiteral("Lovely program"));
        // No request at all reached the fake site, not even the probe, because the app was pointed
        // elsewhere.
        QVERIFY(site->requests().isEmpty());
    }

    void feedbackIsPostedAndItsFileRemoved()
    {
        FeedbackBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Talvo feedback"));
        QCOMPARE(part<QPushButton>(box, "acceptButton")->text(), QStringLiteral("Send feedback"));
        fill(box, QStringLiteral("Please add <b>colours</b>"), QStringLiteral("anna@b.c"));
        QString title, text;
        recordNextDialog(title, text);
        part<QPushButton>(box, "acceptButton")->click();
        const auto posts = site->requestsTo(QStringLiteral("/feedback.php"));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().formValue(QStringLiteral("user_email")), QStringLiteral("support@orvane.global"));
        QCOMPARE(posts.first().formValue(QStringLiteral("user_message")),
                 SystemInfo::userSystemInfo() + QStringLiteral("\nPlease add <b>colours</b>"));
        QVERIFY(text.contains(QStringLiteral("Send successful!")));
        // After a successful send the feedback file is removed.
        QVERIFY(logs().getFeedbackFile().isEmpty());
        QVERIFY(box.send_complete);
    }

    void feedbackErrorStatusKeepsTheFile()
    {
        // On a 503 answer the feedback file is kept. The notice text differs in capitals from the
        // error-report one, and each test pins its own.
        site->setAnswer(QStringLiteral("/feedback.php"), {503, {}, {}});
        FeedbackBox box;
        fill(box, QStringLiteral("kept"), QString());
        QString title, text;
        recordNextDialog(title, text);
        part<QPushButton>(box, "acceptButton")->click();
        QCOMPARE(title, QStringLiteral("No Internet"));
        QVERIFY(text.contains(QStringLiteral("No Internet Connection or Talvo Website Unavailable")));
        QVERIFY(!logs().getFeedbackFile().isEmpty());
    }

    // Discarding an error box rejects it, marks everything discarded and empties the log.
    // Discarding a feedback box deletes the saved feedback file.
    void discardEmptiesOrDeletes()
    {
        logs().logErrorMessages({{QString(), QStringLiteral("old"), QString()}});
        ErrorMessageBox errorBox(ErrorMessageBox::Kind::Error);
        part<QPushButton>(errorBox, "discardButton")->click();
        QCOMPARE(errorBox.result(), int(QDialog::Rejected));
        QVERIFY(errorBox.discardedAll());
        QVERIFY(logs().getErrorMsg().isEmpty());

        logs().saveFeedback(QStringLiteral("unsent"));
        FeedbackBox feedbackBox;
        part<QPushButton>(feedbackBox, "discardButton")->click();
        QVERIFY(logs().getFeedbackFile().isEmpty());
    }

    // Closing through the title bar rejects the box without discarding. The feedback file stays,
    // the address is not stored and nothing is posted.
    void titleBarCloseKeepsEverything()
    {
        logs().saveFeedback(QStringLiteral("unsent"));
        FeedbackBox box;
        box.show();
        fill(box, QStringLiteral("typed"), QStringLiteral("anna@example.org"));
        box.close();
        QCOMPARE(box.result(), int(QDialog::Rejected));
        QVERIFY(!logs().getFeedbackFile().isEmpty());
        QVERIFY(!MyApp::getSettings()->contains(QStringLiteral("UserEmail")));
        QVERIFY(site->requestsTo(QStringLiteral("/feedback.php")).isEmpty());
    }

    // The counter reads "(i - n)", and next steps through the records, wrapping from the third
    // back to the first.
    void counterWalksTheListAndKeepsComments()
    {
        ErrorMessageBox box(ErrorMessageBox::Kind::Report);
        const ErrorRecordList records{{QString(), QStringLiteral("one"), QString()},
                                      {QStringLiteral("second's"), QStringLiteral("two"), QString()},
                                      {QString(), QStringLiteral("three"), QString()}};
        box.setErrorMessages(records);
        box.show();
        auto *counter = part<QLabel>(box, "counterLabel");
        auto *next = part<QPushButton>(box, "nextButton");
        QVERIFY(counter->isVisible() && next->isVisible());
        QVERIFY(counter->text().contains(QStringLiteral("(1 - 3)")));
        // The comment typed on record one is kept when moving away and back. Record two shows the
        // comment stored with it.
        part<QPlainTextEdit>(box, "commentEdit")->setPlainText(QStringLiteral("note on one"));
        next->click();
        QVERIFY(counter->text().contains(QStringLiteral("(2 - 3)")));
        QCOMPARE(box.getUserComments(), QStringLiteral("second's"));
        next->click();
        QVERIFY(counter->text().contains(QStringLiteral("(3 - 3)")));
        next->click();
        QVERIFY(counter->text().contains(QStringLiteral("(1 - 3)")));
        QCOMPARE(box.getUserComments(), QStringLiteral("note on one"));

        QString title, text;
        recordNextDialog(title, text);
        part<QPushButton>(box, "acceptButton")->click();
        const ErrorRecordList sent = ErrorRecords::fromJson(
            site->requestsTo(QStringLiteral("/error_report.php")).first().formValue(QStringLiteral("user_message")).toUtf8());
        // All three records are posted, and the first carries the comment edited in the box.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].user_comments, QStringLiteral("note on one"));
    }

    void aMessageThatCannotBeWrittenIsNeverCalledSaved()
    {
        const QString root = TestRegistry::sandbox() + QStringLiteral("/read-only");
        // Builds a home folder, a config folder and a tmp folder for the child inside the sandbox.
        for (const char *sub : {"home/Talvo", "config", "tmp"})
            QVERIFY(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub)));
        // The sandbox gives others only search rights, so a child running as another user can
        // reach the paths inside but cannot list or change the sandbox itself.
        QVERIFY(QFile::setPermissions(TestRegistry::sandbox(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                   | QFile::ExeGroup | QFile::ExeOther));
        // Root ignores permission bits, so under root the tree is handed over and the child is
        // started as a different user.
        if (DriverProcess::runningAsRoot())
            QVERIFY(DriverProcess::giveToNobody(root));
        // The working folder is made read-only, leaving read and search rights only.
        QVERIFY(QFile::setPermissions(root + QStringLiteral("/home/Talvo"),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // The child gets an environment rooted in the sandbox, with the site closed from the
        // start.
        QProcessEnvironment environment = DriverProcess::isolatedEnvironment(root);
        environment.insert(QStringLiteral("TALVO_WEBSITE"), FakeWebSite::closedRoot());
        QProcess child;
        child.setProcessEnvironment(environment);
        DriverProcess::startAs(child, DriverProcess::runningAsRoot(), QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--child"), QStringLiteral("messagesInAReadOnlyFolder")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        QCOMPARE(child.exitCode(), 0);
        QJsonObject report;
        // The child may print other lines too, so only the line holding "atStart" is parsed. If
        // several lines match, the last one wins.
        for (const QByteArray &line : out.split('\n')) {
            if (line.contains("\"atStart\""))
                report = QJsonDocument::fromJson(line).object();
        }
        // On failure the child's whole output is printed to help diagnosis.
        QVERIFY2(!report.isEmpty(), out.constData());

        // At startup the child warns that it cannot write its working folder and names that
        // folder.
        QVERIFY(report["atStart"].toString().contains(QStringLiteral("Talvo cannot write in its working folder:")));
        QVERIFY(report["atStart"].toString().contains(root + QStringLiteral("/home/Talvo")));
        const QString notSaved = QStringLiteral("Your message was not saved");
        // For all three attempts, the first thing said is that the message was not saved, and the
        // box stays open.
        for (const char *attempt : {"feedbackSaved", "errorSaved", "feedbackSent"}) {
            const QJsonObject seen = report[QLatin1String(attempt)].toObject();
            QVERIFY2(seen["said"].toString().startsWith(notSaved), attempt);
            QVERIFY2(seen["open"].toBool(), attempt);
        }
        const auto seen = [&report](const char *attempt, const char *key) {
            return report[QLatin1String(attempt)].toObject()[QLatin1String(key)].toString();
        };
        // Each open box still holds the text that was typed into it.
        QCOMPARE(seen("feedbackSaved", "text"), QStringLiteral("Typed with care"));
        QCOMPARE(seen("errorSaved", "text"), QStringLiteral("I pressed Save"));
        QCOMPARE(seen("feedbackSent", "text"), QStringLiteral("Sent in vain"));
        // When sending also failed, the notice says so as well.
        QVERIFY(seen("feedbackSent", "said").contains(QStringLiteral("It could not be sent either.")));
        // No file was created in the working folder by any attempt.
        QCOMPARE(report["filesLeft"].toArray(), QJsonArray());
    }

    // With a single record, the counter and the next button stay hidden even after the box is
    // shown.
    void singleRecordHidesTheCounter()
    {
        ErrorMessageBox box(ErrorMessageBox::Kind::Report);
        box.setErrorMessages({{QString(), QStringLiteral("one"), QString()}});
        box.show();
        QVERIFY(!part<QLabel>(box, "counterLabel")->isVisible());
        QVERIFY(!part<QPushButton>(box, "nextButton")->isVisible());
    }
};

TALVO_APP_TEST(ReportBoxesTest)
#include "tst_report_boxes.moc"
