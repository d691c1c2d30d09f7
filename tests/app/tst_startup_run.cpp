// Whole-program runs of the real start-up under an X server. The test starts
// its own program as a child in `--talvo-main` mode; a routine that runs when
// the child's application object is built plays the user (as named by
// TALVO_TEST_STARTUP_SCRIPT) and writes what it saw to TALVO_TEST_REPORT.
#include "app/my_app.h"
#include "app/startup_widget.h"
#include "dictionary_folder.h"
#include "fake_web_site.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

namespace {

// Since the child's application object was being built.
QElapsedTimer &sinceStart()
{
    // A function-local static, so playUser and describeStartupWindow share one clock; it is
    // started only when a script is set.
    static QElapsedTimer clock;
    return clock;
}

// If the report path cannot be opened nothing is written, and the parent's readReport then gives
// an empty object and fails on "never appeared".
void writeReport(const QJsonObject &report)
{
    QFile file(qEnvironmentVariable("TALVO_TEST_REPORT"));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(report).toJson());
}

// Gathers everything the parent asserts: every entry of the language box, the button and version
// texts, the window size, whether the main window exists and is visible, the stored Version
// setting, and the milliseconds since playUser started the clock.
QJsonObject describeStartupWindow(StartupWidget &widget)
{
    QJsonArray languages;
    const QComboBox *combo = widget.findChild<QComboBox *>(QStringLiteral("trans_combo"));
    for (int i = 0; i < combo->count(); ++i)
        languages.append(combo->itemText(i));
    // getMainWindow may return null before the main window is built, so both window flags test the
    // pointer before using it.
    MainWindow *window = MyApp::instance()->getMainWindow();
    return {
        {"languages", languages},
        {"projectButton", widget.findChild<QPushButton *>(QStringLiteral("project_btn"))->text()},
        {"start", widget.findChild<QPushButton *>(QStringLiteral("start_btn"))->text()},
        {"cancel", widget.findChild<QPushButton *>(QStringLiteral("cancel_btn"))->text()},
        {"versionLine", widget.findChild<QLabel *>(QStringLiteral("version_build_lbl"))->text()},
        {"width", widget.width()},
        {"height", widget.height()},
        {"mainWindowBuilt", window != nullptr},
        {"mainWindowVisible", window && window->isVisible()},
        {"settingsVersion", MyApp::getSettings()->value(QStringLiteral("Version")).toString()},
        {"controlsAfterMs", sinceStart().elapsed()},
    };
}

// A visible button box is taken as the sign that the project controls are up; a null widget or a
// hidden box both count as not shown.
bool controlsShown(StartupWidget *widget)
{
    const auto *buttons = widget ? widget->findChild<QDialogButtonBox *>(QStringLiteral("btnBox")) : nullptr;
    return buttons && buttons->isVisible();
}

// Plays the user in the child: waits for the start-up controls, reports, then
// presses Cancel, or Start and closes the main window once it shows.
void playUser()
{
    // With no script set, as in the plain program run, nothing is played and the start-up runs
    // untouched.
    const QString script = qEnvironmentVariable("TALVO_TEST_STARTUP_SCRIPT");
    if (script.isEmpty())
        return;
    sinceStart().start();
    // Parented to the application object so it lives as long as the application; polling every 20
    // ms avoids depending on the order in which start-up builds its windows.
    auto *poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, script] {
        MyApp *app = MyApp::instance();
        // Ticks that find no MyApp instance do nothing and wait for the next one.
        if (!app)
            return;
        StartupWidget *widget = app->startup_widget;
        MainWindow *window = app->getMainWindow();
        // Pressing a button makes the messages take over and hides the button box, so later ticks
        // stop entering this branch and writing the report.
        if (controlsShown(widget)) {
            writeReport(describeStartupWindow(*widget));
            // Only the script "cancel" presses Cancel; any other value presses Start.
            const char *button = script == QLatin1String("cancel") ? "cancel_btn" : "start_btn";
            widget->findChild<QPushButton *>(QLatin1String(button))->click();
        } else if (window && window->isVisible() && widget && !widget->isVisible()) {
            poll->stop();
            window->close();
        }
    }, Qt::QueuedConnection);
    poll->start(20);
}

// Runs playUser when the application object is constructed; in a process without
// TALVO_TEST_STARTUP_SCRIPT it returns at once.
Q_COREAPP_STARTUP_FUNCTION(playUser)

QString closedPortUrl()
{
    // Binds a free local port and closes it again, so the URL points at a port with nothing
    // listening and the child's web requests are refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// The sandbox of one child run: root holds the home, config and tmp folders and the report file.
struct StartupChildRun
{
    QString root;
    QString home() const { return root + QStringLiteral("/home"); }
    QString config() const { return root + QStringLiteral("/config"); }
    QString report() const { return root + QStringLiteral("/report.json"); }

    // The default is a refused port; a test that needs a site sets website before the environment
    // is built.
    QString website = closedPortUrl();

    // Inherits the system environment, such as the display, but moves HOME, XDG_CONFIG_HOME and
    // TMPDIR into the sandbox, so the child's settings and working folder land where the test
    // inspects them.
    QProcessEnvironment environment(const QString &script) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("TALVO_WEBSITE"), website);
        env.insert(QStringLiteral("TALVO_TEST_STARTUP_SCRIPT"), script);
        env.insert(QStringLiteral("TALVO_TEST_REPORT"), report());
        return env;
    }

    QJsonObject readReport() const
    {
        QFile file(report());
        // A missing report reads as an empty object, which the tests treat as the controls never
        // having appeared.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Lists the files named error-* or crash-* in the working folder; an empty list means the run
    // left no such log.
    QStringList logsOfRuns() const
    {
        return QDir(home() + QStringLiteral("/Talvo")).entryList({"error-*", "crash-*"}, QDir::Files);
    }
};

StartupChildRun prepareRun(const QString &name)
{
    // Aggregate initialisation sets only root; website keeps its default refused port.
    StartupChildRun run{TestRegistry::sandbox() + QLatin1Char('/') + name};
    for (const QString &sub : {QStringLiteral("home"), QStringLiteral("config"), QStringLiteral("tmp")})
        QDir().mkpath(run.root + QLatin1Char('/') + sub);
    return run;
}

} // namespace

class StartupRunTest : public QObject
{
    Q_OBJECT

private:
    // Runs the child to its end while this process keeps serving its events
    // (a fake web site of the test answers from here).
    int runChild(const StartupChildRun &run, const QString &script)
    {
        QProcess child;
        child.setProcessEnvironment(run.environment(script));
        // Forwarded channels put the child's output straight into the test log.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // Runs this same test binary in --talvo-main mode, with the script and report set in its
        // environment.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--talvo-main")});
        // qWaitFor keeps serving this process's events, which a fake site needs in order to
        // answer; after 60 s the child is killed and -1 is returned, and a crash returns -2, so
        // neither can equal exit code 0.
        if (!QTest::qWaitFor([&child] { return child.state() == QProcess::NotRunning; }, 60000)) {
            child.kill();
            child.waitForFinished();
            return -1;
        }
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
    }

private Q_SLOTS:
    void cancelEndsTheRunCleanly()
    {
        const StartupChildRun run = prepareRun(QStringLiteral("cancel"));
        QCOMPARE(runChild(run, QStringLiteral("cancel")), 0);

        const QJsonObject seen = run.readReport();
        QVERIFY2(!seen.isEmpty(), "the start-up controls never appeared");
        QVERIFY(seen.value("languages").toArray().contains(QStringLiteral("English")));
        QCOMPARE(seen.value("projectButton").toString(), QStringLiteral("No dictionary"));
        QCOMPARE(seen.value("start").toString(), QStringLiteral("Start"));
        QCOMPARE(seen.value("cancel").toString(), QStringLiteral("Cancel"));
        QCOMPARE(seen.value("versionLine").toString(), QStringLiteral("Talvo™ 0.9.6 (260801)"));
        // Square, a quarter of the available width; the expected side assumes a 1920-pixel-wide
        // screen.
        QCOMPARE(seen.value("width").toInt(), 1920 / 4);
        QCOMPARE(seen.value("height").toInt(), 1920 / 4);
        // The controls come only after the settings were written and the main
        // window was built, still hidden.
        QCOMPARE(seen.value("settingsVersion").toString(), QStringLiteral("0.9.6_260801"));
        QVERIFY(seen.value("mainWindowBuilt").toBool());
        QVERIFY(!seen.value("mainWindowVisible").toBool());

        const QString working = run.home() + QStringLiteral("/Talvo");
        // Cancelling still leaves the working folders made at start-up, but no temp folder.
        for (const char *name : {"projects", "exports", "translations"})
            QVERIFY2(QDir(working + QLatin1Char('/') + QLatin1String(name)).exists(), name);
        QVERIFY(!QDir(working + QStringLiteral("/temp")).exists());
        QCOMPARE(run.logsOfRuns(), QStringList());

        // The settings file sits under the sandbox's XDG_CONFIG_HOME; on a first start the
        // defaults of 1800 s, 30 minutes and 60 s are expected to be written.
        QSettings ini(run.config() + QStringLiteral("/Orvane/Talvo.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Version")).toString(), QStringLiteral("0.9.6_260801"));
        QCOMPARE(ini.value(QStringLiteral("lockTimeoutSeconds")).toInt(), 1800);
        QCOMPARE(ini.value(QStringLiteral("inactivityTimeoutMinutes")).toInt(), 30);
        QCOMPARE(ini.value(QStringLiteral("inactivityCountdownSeconds")).toInt(), 60);
    }

    void aSiteThatNeverAnswersTheTranslationListLeavesTheWindowUsable()
    {
        FakeWebSite site;
        site.setAnswer(QStringLiteral("/test.html"), {200, "ok", {}});
        // hold keeps the list request unanswered, so the window must show its controls without
        // waiting for it.
        site.hold(QStringLiteral("/translations.php"));
        StartupChildRun run = prepareRun(QStringLiteral("held"));
        run.website = site.root();
        QCOMPARE(runChild(run, QStringLiteral("cancel")), 0);
        const QJsonObject seen = run.readReport();
        QVERIFY2(!seen.isEmpty(), "the start-up controls never appeared");
        // The list was asked for exactly once, even though it never came.
        QCOMPARE(site.requestsTo(QStringLiteral("/translations.php")).size(), 1);
        // Far below the site's time-out of 7 seconds.
        QVERIFY2(seen.value("controlsAfterMs").toInt() < 4000,
                 qPrintable(QString::number(seen.value("controlsAfterMs").toInt())));
        // English is offered even without the web list.
        QVERIFY(seen.value("languages").toArray().contains(QStringLiteral("English")));
    }

    void startWithoutDictionaryHandsOverToTheMainWindow()
    {
        const StartupChildRun run = prepareRun(QStringLiteral("start"));
        {
            // A planted updates folder and a lockTimeoutSeconds of 600 check that start-up removes
            // the folder and keeps an existing setting instead of writing the default of 1800.
            QDir().mkpath(run.home() + QStringLiteral("/Talvo/updates"));
            QSettings ini(run.config() + QStringLiteral("/Orvane/Talvo.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("lockTimeoutSeconds"), 600);
        }
        QCOMPARE(runChild(run, QStringLiteral("start")), 0);
        QVERIFY(!run.readReport().isEmpty());

        const QString working = run.home() + QStringLiteral("/Talvo");
        QVERIFY(!QDir(working + QStringLiteral("/updates")).exists()); // removed once the main window was built
        QVERIFY(!QDir(working + QStringLiteral("/temp")).exists());
        QCOMPARE(run.logsOfRuns(), QStringList());
        QSettings ini(run.config() + QStringLiteral("/Orvane/Talvo.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("lockTimeoutSeconds")).toInt(), 600);
        // After this run FirstRun must read 0.
        QCOMPARE(ini.value(QStringLiteral("FirstRun")).toInt(), 0);
    }

    void startWithTheLastDictionaryOpensAndClosesIt()
    {
        const StartupChildRun run = prepareRun(QStringLiteral("dictionary"));
        // The dictionary sits in the default projects folder, and lastOpenedDatabase points at its
        // project file, so the window offers it and Start opens it.
        const DictionaryFolder dictionary(run.home() + QStringLiteral("/Talvo/projects"), QStringLiteral("demo"));
        dictionary.writeProject(DictionaryFolder::projectObject(QStringLiteral("Demo Signs")));
        dictionary.writeSign(5, DictionaryFolder::signObject(5, 22, QStringLiteral("cat")));
        dictionary.writeFile(QStringLiteral("_signs/cat_id5.mp4"));
        {
            QSettings ini(run.config() + QStringLiteral("/Orvane/Talvo.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("lastOpenedDatabase"), dictionary.projectFile());
        }
        QCOMPARE(runChild(run, QStringLiteral("start")), 0);
        // The dictionary button shows the project name from the project file, not the folder name
        // "demo".
        QCOMPARE(run.readReport().value("projectButton").toString(), QStringLiteral("Demo Signs"));
        // The session and its locks were given back when the window closed.
        const QStringList left = QDir(dictionary.dir()).entryList({"*.user", "*.lock"}, QDir::Files | QDir::Hidden);
        // No .user or .lock file, hidden or not, may be left in the dictionary folder.
        QCOMPARE(left, QStringList());
        QSettings ini(run.config() + QStringLiteral("/Orvane/Talvo.ini"), QSettings::IniFormat);
        // The stored last dictionary is still the same file after the run.
        QCOMPARE(ini.value(QStringLiteral("lastOpenedDatabase")).toString(), dictionary.projectFile());
    }

    void theProgramShowsItsStartupWindow()
    {
        const StartupChildRun run = prepareRun(QStringLiteral("program"));
        QProcess talvo;
        talvo.setProcessEnvironment(run.environment(QString()));
        // Starts the built program TALVO_PROGRAM with no script, so nothing is played and it must
        // show its window by itself.
        talvo.start(QStringLiteral(TALVO_PROGRAM), {});
        QVERIFY(talvo.waitForStarted());
        bool shown = false;
        // Reads the X window tree up to 100 times, 100 ms apart (about 10 s), looking for the
        // quoted window name in xwininfo's output.
        for (int attempt = 0; attempt < 100 && !shown; ++attempt) {
            QTest::qWait(100);
            QProcess tree;
            tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
            tree.waitForFinished(5000);
            shown = tree.readAllStandardOutput().contains("\"Talvo\"");
        }
        // The program is terminated before the check, so it never outlives a failed test.
        talvo.terminate();
        QVERIFY(talvo.waitForFinished(10000));
        QVERIFY2(shown, "no window named Talvo appeared");
        QVERIFY(QDir(run.home() + QStringLiteral("/Talvo/translations")).exists());
    }
};

TALVO_XVFB_TEST(StartupRunTest)
#include "tst_startup_run.moc"
