/*
 * Checks how the application deals with unhandled errors: exceptions escaping slots, segmentation
 * faults, the logs they leave behind, and the dialogs shown at the next start. Runs that throw or
 * crash happen in child processes: runChild starts this test binary again with --child and a mode
 * name registered by TALVO_CHILD_MODE, and logOf finds the crash or error log the child left in
 * the working directory by kind, user name and process id. The test slots read those logs, or pass
 * them to MyApp::errorLastRun with DialogAnswerer callbacks queued to read and answer the dialogs.
 * init clears queued answers and other runs' logs before every test, so any log found belongs to
 * that test's children.
 */
#include "shell/dialog_answerer.h"
#include "app/my_app.h"
#include "core/error_records.h"
#include "core/process_info.h"
#include "shell/exception_hook.h"
#include "fake_web_site.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QSettings>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <stdexcept>

namespace {

// Milliseconds a child may take to start, and again to finish.
constexpr int kChildTimeoutMs = 30000;

// Child: an exception escapes a slot; the error dialog is saved with a
// comment (the site is unreachable), then the run ends normally.
int throwFromSlot(int argc, char **argv)
{
    // The child builds its own MyApp, separate from the one running the tests.
    MyApp app(argc, argv);
    ExceptionHook::installTerminateHandler();
    // With this cleanup run at quit, a normal run leaves no crash log, and an error log only when
    // an error was saved.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &MyApp::endOfRunCleanup);
    // Answers the error dialog the exception brings up: the comment typed here must come first in
    // the saved record, and accept saves it.
    DialogAnswerer::answerWith([](QDialog &dialog) {
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("commentEdit"))->setPlainText(QStringLiteral("clicked save"));
        dialog.findChild<QPushButton *>(QStringLiteral("acceptButton"))->click();
    });
    // Thrown from a slot on the first pass of the event loop, with a message holding non-ASCII
    // UTF-8 bytes that the record must keep.
    QTimer::singleShot(0, &app, [] { throw std::runtime_error("broken slot \xc3\xa9"); });
    // Quits once the dialog has been answered, so the child still ends with exit code 0.
    QTimer::singleShot(100, &app, &QCoreApplication::quit);
    return MyApp::exec();
}

// Child: a second thread waits while the interface thread crashes.
int segmentationFault(int argc, char **argv)
{
    MyApp app(argc, argv);
    // never is never released, so the waiter stays blocked and is alive when the crash happens;
    // started signals that it is running.
    QSemaphore never;
    QSemaphore started;
    std::unique_ptr<QThread> waiter(QThread::create([&] {
        started.release();
        never.acquire();
    }));
    waiter->start();
    // Waiting here guarantees a second thread exists, so the crash log can hold more than one
    // thread trace.
    started.acquire();
    // volatile stops the compiler from dropping the write through the null pointer, which raises
    // SIGSEGV on the interface thread.
    volatile int *nowhere = nullptr;
    *nowhere = 1;
    return 0;
}

// Child: a run that ends normally.
int cleanRun(int argc, char **argv)
{
    MyApp app(argc, argv);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &MyApp::endOfRunCleanup);
    // Quits on the first pass of the event loop with nothing having gone wrong.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return MyApp::exec();
}

// Outcome of one child run; pid stays 0 and exitCode -1 when the child does not start within the
// time limit.
struct ChildRun
{
    qint64 pid = 0;
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::NormalExit;
};

ChildRun runChild(const char *mode)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the child's web site at FakeWebSite::closedRoot, so sending a report from the child
    // fails and the error is kept in its log.
    environment.insert(QStringLiteral("TALVO_WEBSITE"), FakeWebSite::closedRoot());
    child.setProcessEnvironment(environment);
    // The child's stderr goes straight to the test's stderr, so its messages appear in the test
    // output.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same binary; --child with a mode name selects one of the functions registered
    // below instead of the tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QLatin1String(mode)});
    ChildRun run;
    if (!child.waitForStarted(kChildTimeoutMs))
        return run;
    // Taken while the child runs; logOf needs the pid to find that child's logs.
    run.pid = child.processId();
    child.waitForFinished(kChildTimeoutMs);
    run.exitCode = child.exitCode();
    run.status = child.exitStatus();
    return run;
}

// The log of a run of process `pid` ("crash-anna_4711_<start time>.log"), or
// the name it would have without its start time when there is none.
QString logOf(const char *kind, qint64 pid)
{
    // For kind crash and pid 4711 this builds crash-<user>_4711, and the search below looks for
    // crash-<user>_4711_*.log.
    const QString run = QStringLiteral("%1-%2_%3").arg(QLatin1String(kind), ProcessInfo::userName()).arg(pid);
    const QStringList found = QDir(MyApp::getWorkingDir()).entryList({run + QStringLiteral("_*.log")}, QDir::Files);
    // Without a match the path uses the name without start time, so existence checks on it test
    // for that name.
    return MyApp::getWorkingDir() + QLatin1Char('/') + (found.isEmpty() ? run + QStringLiteral(".log") : found.first());
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which then fails the text checks instead
    // of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Registers the three child functions under the mode names runChild passes after --child.
TALVO_CHILD_MODE(throwFromSlot, throwFromSlot)
TALVO_CHILD_MODE(segmentationFault, segmentationFault)
TALVO_CHILD_MODE(cleanRun, cleanRun)

class ExceptionHookTest : public QObject
{
    Q_OBJECT

private:
    // Removes other runs' logs so every test sees only its own children's.
    void removeOtherRunsLogs()
    {
        MyApp *app = MyApp::instance();
        const QDir dir(MyApp::getWorkingDir());
        // Only crash- and error- files are touched, and this process's own current logs are kept
        // because the running app writes to them.
        for (const QString &name : dir.entryList({QStringLiteral("crash-*"), QStringLiteral("error-*")}, QDir::Files)) {
            const QString path = dir.filePath(name);
            if (path != app->logs().crashLogPath() && path != app->logs().errorLogPath())
                QFile::remove(path);
        }
    }

    QString crashedChildLog()
    {
        const ChildRun run = runChild("segmentationFault");
        // QCOMPARE returns from its function on failure, which only compiles in a void function,
        // so it sits in a lambda and the failure is still recorded.
        [&] {
            QCOMPARE(run.status, QProcess::CrashExit);
        }();
        // The log path is returned even after a failed comparison, so callers always get a path to
        // check.
        return logOf("crash", run.pid);
    }

private Q_SLOTS:
    void init()
    {
        DialogAnswerer::clearAnswers();
        removeOtherRunsLogs();
        // This process uses the closed site too, like the children, for the errorLastRun calls
        // below.
        qputenv("TALVO_WEBSITE", FakeWebSite::closedRoot().toUtf8());
    }

    void throwFromSlotLeavesOrderedErrorLog()
    {
        const ChildRun run = runChild("throwFromSlot");
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        const QByteArray text = contentOf(logOf("error", run.pid));
        // The error log is a JSON array indented by four spaces, whose record starts with
        // user_comments and then error_message; the whole text is printed on failure.
        QVERIFY2(text.startsWith("[\n    {\n        \"user_comments\": \"clicked save\",\n        \"error_message\": "),
                 text.constData());
        // Key order is checked on the raw text because parsing into records would not keep it.
        QVERIFY(text.indexOf("\"error_message\"") < text.indexOf("\"system_info\""));
        const ErrorRecordList records = ErrorRecords::fromJson(text);
        QCOMPARE(records.size(), 1);
        // The message is stored as the exception type, a colon, a line break and the what() text,
        // with the non-ASCII character intact.
        QVERIFY(records[0].error_message.contains(QStringLiteral("std::runtime_error: \nbroken slot \u00e9")));
        QVERIFY(records[0].system_info.startsWith(QStringLiteral("Talvo ")));
        // The error went to the error log; the crash log was empty and went.
        QVERIFY(!QFileInfo::exists(logOf("crash", run.pid)));
        // Saving the error in the child left ErrorRemind at 1 in the settings this process reads.
        QCOMPARE(MyApp::getSettings()->value(QStringLiteral("ErrorRemind")).toInt(), 1);
    }

    void segmentationFaultLeavesTracesOfAllThreads()
    {
        const QString crashLog = crashedChildLog();
        const QByteArray text = contentOf(crashLog);
        QVERIFY2(text.contains("SIGSEGV"), text.constData());
        // At least two thread sections: the crashing interface thread and the waiting one.
        QVERIFY2(text.count("\nThread ") >= 2, text.constData());
        QVERIFY(text.contains("crashed here"));
        QVERIFY(!text.contains("did not answer"));
        // This process lists the child's crash log among the logs of crashed runs that
        // errorLastRun offers.
        QVERIFY(MyApp::instance()->getCrashedCrashLogFiles().contains(crashLog));
    }

    void nextStartOffersTheCrash_data()
    {
        // Each row gives the object name of the button to click and whether the crash log must
        // still exist; an empty name closes the dialog from the title bar and keeps the log for a
        // later start.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("kept");
        QTest::newRow("discard") << QStringLiteral("discardButton") << false;
        QTest::newRow("title bar close") << QString() << true;
        QTest::newRow("save") << QStringLiteral("acceptButton") << false;
    }

    void nextStartOffersTheCrash()
    {
        QFETCH(QString, choice);
        QFETCH(bool, kept);
        const QString crashLog = crashedChildLog();
        MyApp *app = MyApp::instance();
        const QStringList crashes = app->getCrashedCrashLogFiles();
        // init removed other runs' logs, so this child's log is the only crashed one.
        QCOMPARE(crashes, QStringList{crashLog});
        QString title, heading, details;
        // Records the dialog's title and texts before answering it.
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            title = dialog.windowTitle();
            heading = dialog.findChild<QLabel *>(QStringLiteral("textLabel"))->text();
            details = dialog.findChild<QLabel *>(QStringLiteral("detailsLabel"))->text();
            if (!choice.isEmpty())
                dialog.findChild<QPushButton *>(choice)->click();
            else
                dialog.close();
        });
        // The arguments are the crash logs, the error logs and the feedback file; only the crash
        // log is passed here.
        app->errorLastRun(crashes, {}, QString());
        // The queued answer was used, so the dialog did appear.
        QVERIFY(DialogAnswerer::pendingAnswers() == 0);
        QCOMPARE(title, QStringLiteral("Talvo Error"));
        QVERIFY(heading.contains(QStringLiteral("Fatal error in Talvo the last time it was run")));
        QVERIFY(details.contains(QStringLiteral("SIGSEGV")));
        QCOMPARE(QFileInfo::exists(crashLog), kept);
        // Saving adds the crash to the app's error messages, which read back as records.
        if (choice == QLatin1String("acceptButton")) {
            const ErrorRecordList saved = ErrorRecords::fromJson(app->getErrorMsg().toUtf8());
            QVERIFY(!saved.isEmpty());
            QVERIFY(saved.last().error_message.contains(QStringLiteral("SIGSEGV")));
        }
        // Clears the error messages so a saved record cannot reach later tests, such as the one
        // expecting getErrorMsg to be empty.
        app->resetErrorLog();
    }

    void cleanRunLeavesNoLogs()
    {
        const ChildRun run = runChild("cleanRun");
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!QFileInfo::exists(logOf("crash", run.pid)));
        QVERIFY(!QFileInfo::exists(logOf("error", run.pid)));
    }

    void remindersShowTheirWholeText()
    {
        MyApp *app = MyApp::instance();
        // The value a saved error run leaves, as in throwFromSlotLeavesOrderedErrorLog, set before
        // the reminders are asked for.
        MyApp::getSettings()->setValue(QStringLiteral("ErrorRemind"), 1);
        // Creates the feedback file whose reminder is the second dialog.
        QVERIFY(app->logs().saveFeedback(QStringLiteral("kept for later")));
        QStringList titles;
        // One answer is queued per reminder; each records the title only when neither scroll bar
        // can move, that is when the whole text fits.
        for (int reminder = 0; reminder < 2; ++reminder) {
            DialogAnswerer::answerWith([&titles](QDialog &dialog) {
                const QTextEdit *text = dialog.findChild<QTextEdit *>();
                // Waits until the text is shown, since the scroll bar ranges only mean something
                // once it is laid out.
                QTRY_VERIFY(text->isVisible());
                if (text->verticalScrollBar()->maximum() == 0 && text->horizontalScrollBar()->maximum() == 0)
                    titles.append(dialog.windowTitle());
                dialog.accept();
            });
        }
        // An error log of another user's run, process 1 with start time 2, in the working
        // directory.
        app->errorLastRun({}, {MyApp::getWorkingDir() + QStringLiteral("/error-other_1_2.log")},
                          app->getFeedbackFile());
        // The error reminder comes before the feedback one, and both fit without scrolling.
        QCOMPARE(titles, (QStringList{QStringLiteral("Report Error"), QStringLiteral("Send Feedback")}));
        // Removes the feedback file so later tests are not offered it.
        app->removeFeedback();
    }

    void errorReminderShowsTheToolIconInTheHighlightColour()
    {
        MyApp *app = MyApp::instance();
        MyApp::getSettings()->setValue(QStringLiteral("ErrorRemind"), 1);
        QString shown;
        QColor toolIconColour;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            const QTextDocument *text = dialog.findChild<QTextEdit *>()->document();
            shown = text->toPlainText();
            const QTextCursor words = text->find(QStringLiteral("tool icon"));
            // find gives a null cursor when the words are absent, leaving the colour invalid so
            // the comparison below fails.
            if (!words.isNull())
                toolIconColour = words.charFormat().foreground().color();
            dialog.accept();
        });
        app->errorLastRun({}, {MyApp::getWorkingDir() + QStringLiteral("/error-other_1_2.log")}, QString());
        QVERIFY2(shown.contains(QStringLiteral("Please send us your report by clicking on the tool icon.")),
                 qPrintable(shown));
        QCOMPARE(toolIconColour, QApplication::palette().color(QPalette::Highlight));
    }

    void systemErrorShowsPathAndIsNotLogged()
    {
        QString shown;
        // The hook shows a QMessageBox for this error, so the dialog is cast to read its text.
        DialogAnswerer::answerWith([&shown](QDialog &dialog) { shown = static_cast<QMessageBox &>(dialog).text(); });
        // The exception escapes a slot run from the event loop; QTRY_VERIFY below keeps the loop
        // turning until the text has been read.
        QTimer::singleShot(0, this, [] {
            throw std::filesystem::filesystem_error("cannot open", std::filesystem::path("/data/<dict>/x.json"),
                                                    std::make_error_code(std::errc::permission_denied));
        });
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY(shown.contains(QStringLiteral("Talvo cannot perform the requested task.")));
        // The path is shown HTML-escaped, with its angle brackets as entities.
        QVERIFY(shown.contains(QStringLiteral("/data/&lt;dict&gt;/x.json")));
        QVERIFY(shown.contains(QStringLiteral("Maybe the file, folder or network share is read-only?")));
        // An error like this is shown to the user but adds nothing to the error messages.
        QVERIFY(MyApp::instance()->getErrorMsg().isEmpty());
    }

    void pathFromErrorText_data()
    {
        // The rows trace the rule: the text after the first colon, trimmed and unquoted, with
        // backslashes turned into slashes; without a colon the whole trimmed text is the path, and
        // later colons stay in it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::newRow("windows path in quotes")
            << QStringLiteral("[Errno 2] No such file or directory: 'C:\\Users\\anna\\Talvo\\x.json'")
            << QStringLiteral("C:/Users/anna/Talvo/x.json");
        QTest::newRow("no colon") << QStringLiteral("  /srv/dict  ") << QStringLiteral("/srv/dict");
        QTest::newRow("first colon only") << QStringLiteral("denied: /a:b") << QStringLiteral("/a:b");
    }

    void pathFromErrorText()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QCOMPARE(ExceptionHook::pathFromErrorText(text), path);
    }

    void detailedTextHasTimeTypeAndTrace()
    {
        UnhandledError error{QStringLiteral("std::logic_error"), QStringLiteral("bad"), QStringLiteral("  frame"), {},
                             false};
        // A line of 90 dashes separates the time stamp, the type and message, and the trace.
        const QString separator(90, QLatin1Char('-'));
        // The time stamp reads year-month-day, a comma, then hours:minutes:seconds; the message
        // follows its type after a colon and a line break.
        QCOMPARE(ExceptionHook::detailedText(error, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
                 QStringLiteral("2026-01-02, 03:04:05\n") + separator + QStringLiteral("\nstd::logic_error: \nbad\n")
                     + separator + QStringLiteral("\n  frame"));
    }
};

} // namespace

TALVO_APP_TEST(ExceptionHookTest)
#include "tst_exception_hook.moc"
