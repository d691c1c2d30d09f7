/*
 * Starts the program: prepares the platform, shows the start-up window with its messages, offers
 * earlier error reports and an update, then builds the main window, wires the start-up window's
 * choices to it and runs the event loop. The start-up window stays on screen as the progress
 * display, and its startup signal hands the chosen dictionary to the main window. After the loop
 * the start-up workers get their one bounded wait.
 */
#include "app/talvo_main.h"

#include "app/my_app.h"
#include "app/startup_widget.h"
#include "app/version_comparison_dialog.h"
#include "core/app_constants.h"
#include "core/working_folders.h"
#include "shell/dialog_answerer.h"
#include "shell/update_dialog.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QSettings>

#if defined(Q_OS_LINUX)
#include <X11/Xlib.h>
#endif

namespace {

// Installed first in talvoMain, so every Qt log message from then on is dropped.
void dropQtMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

void setPlatformEnvironment()
{
#if defined(Q_OS_LINUX)
    // libvlc draws from its own threads into our windows.
    XInitThreads();
    // A platform the environment already names is kept; only unset variables are pointed at X11.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!qEnvironmentVariableIsSet("GDK_BACKEND"))
        qputenv("GDK_BACKEND", "x11");
#endif
}

QString startingText()
{
    return QCoreApplication::translate("MyApp", "Starting Talvo...");
}

// Centres the start-up window on the screen that held the main window's
// centre at the last exit, or on the primary screen.
void placeStartupWidget(StartupWidget &widget)
{
    QScreen *target = QGuiApplication::primaryScreen();
    const QVariant stored = MyApp::getSettings()->value(QStringLiteral("MainWindow/ScreenPos"));
    if (stored.isValid()) {
        if (QScreen *holder = QGuiApplication::screenAt(stored.toPoint()))
            target = holder;
    }
    // Sized before the frame geometry is read, so the centring uses the final size.
    widget.resize(widget.sizeHint());
    if (target) {
        QRect frame = widget.frameGeometry();
        frame.moveCenter(target->geometry().center());
        widget.move(frame.topLeft());
    }
}

void offerLastRunErrors(MyApp &app)
{
    try {
        const QStringList crashes = app.getCrashedCrashLogFiles();
        const QStringList errors = app.getOldErrorLogFiles();
        const QString feedback = app.getFeedbackFile();
        if (!crashes.isEmpty() || !errors.isEmpty() || !feedback.isEmpty())
            app.errorLastRun(crashes, errors, feedback);
    } catch (...) {
        // Offering old reports must never stop the start.
    }
}

// Offers a newer release. When it was downloaded and its installer started,
// the program ends here; otherwise the start goes on.
void offerUpdate(MyApp &app)
{
    const UpdateCheck check = app.checkForUpdates();
    const auto *offer = std::get_if<UpdateOffer>(&check);
    if (!offer)
        return;
    UpdateDlg dialog(nullptr, *offer, app.softwareUpdater());
    // The program ends only when the dialog was accepted and the update succeeded; in every other
    // case update_abort is set and the start goes on.
    if (DialogAnswerer::run(dialog) == QDialog::Accepted && app.update_success)
        app.endAtOnce();
    app.update_abort = true;
}

} // namespace

int talvoMain(int argc, char **argv)
{
    // Both come before MyApp is built, so the handler and the environment are in force while the
    // application and its platform start.
    qInstallMessageHandler(dropQtMessages);
    setPlatformEnvironment();
    MyApp app(argc, argv);
    ExceptionHook::installTerminateHandler();

    StartupWidget startup{QLatin1String(DISPLAY_VERSION), QLatin1String(BUILD_NUMBER)};
    app.startup_widget = &startup;
    startup.showVersionLine(startingText());
    placeStartupWidget(startup);
    startup.show();
    // Lets the window paint its message before the slower steps that follow.
    QCoreApplication::processEvents();
    app.askWebTranslations();

    offerLastRunErrors(app);
    // Comes before the main window is built, so an update that ends the program does so before any
    // window state is restored.
    offerUpdate(app);

    MainWindow mainWindow(*app.pm, &app);
    mainWindow.new_dictionary_wizard = newProjectDlgFactory(mainWindow, *app.pm);
    mainWindow.merge_dialogs = mergeDialogFactories(*app.pm);
    QDir(WorkingFolders::updatesDir()).removeRecursively();
    mainWindow.restoreSettings();
    mainWindow.ensureUsingActiveMonitor(&startup);
    mainWindow.ensurePolished();

    // The language list is found by its object name, so the start-up widget's combo box must carry
    // that name.
    QObject::connect(startup.findChild<QComboBox *>(QStringLiteral("trans_combo")), &QComboBox::currentTextChanged,
                     &mainWindow, &MainWindow::onDisplayLangChange);
    QObject::connect(&startup, &StartupWidget::startup, &mainWindow, &MainWindow::initialProjectSelection);
    QObject::connect(&app, &MyApp::translation_dict_changed, &mainWindow,
                     [&app, &mainWindow] { mainWindow.fillDisplayLanguages(app.displayLanguages()); });
    startup.showProjectControls();
    startup.showVersionLine(QString());

    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &MyApp::endOfRunCleanup);
    const int exitCode = MyApp::exec();
    // False when a worker still runs after the one bounded wait.
    if (!app.finishStartupWorkers())
        app.endAtOnce(exitCode); // a worker is stuck, for instance on a network folder that stopped answering
    return exitCode;
}
