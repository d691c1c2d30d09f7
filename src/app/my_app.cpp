/*
 * Implements the single application object. The constructor runs start-up in a fixed order: style
 * and identity, the controlled-folder check, resource paths, working folders, error reporting,
 * installation of the hosts, and then the dictionary manager and its two background start-up
 * workers. The destructor waits for those workers before uninstalling the hosts in reverse order.
 * Most other methods hand off to member helpers (errorLogs, updater, keyboardSwitcher, and the
 * lazily built translator and help) or to static helpers. The main window is found by scanning all
 * widgets, and completeStartup hands over to it from the start-up widget. Exceptions escaping
 * event delivery are caught in notify and passed to the exception hook.
 */
#include "app/my_app.h"

#include "app/startup_widget.h"
#include "core/app_constants.h"
#include "core/settings_store.h"
#include "core/system_info.h"
#include "core/working_folders.h"
#include "exchange/archive_support.h"
#include "exchange/web_upload_support.h"
#include "exchange/talvo_file_dialog.h"
#include "legacy/old_dictionary_support.h"
#include "manager/project_manager.h"
#include "model/project_services.h"
#include "shell/app_palette.h"
#include "shell/controlled_folder_access.h"
#include "shell/dialog_answerer.h"
#include "shell/help_files.h"
#include "shell/keyboard_switcher.h"
#include "shell/last_run_prompts.h"
#include "shell/progress_dlg.h"
#include "signpage/vlc_playback.h"
#include "window/main_window.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

// How long the end of the program waits for the start-up workers.
constexpr int kWorkerWaitMs = 5000;

} // namespace

// Members are built in declaration order. The updater receives webClient, update_success and
// update_abort, which are all declared before it and so already exist. The keyboard switcher's
// callbacks read pm, which is null until later in this body; until then the language-name callback
// gives an empty string.
MyApp::MyApp(int &argc, char **argv)
    : QApplication(argc, argv)
    , errorLogs(WorkingFolders::workingDir())
    , updater(std::make_unique<SoftwareUpdater>(webClient, update_success, update_abort))
    , keyboardSwitcher(std::make_unique<KeyboardSwitcher>(KeyboardSwitcher::Context{
          [this](int languageId) { return pm ? pm->getLangName(languageId) : QString(); },
          [this] { return searchBoxLanguage(); },
          [](int state) { getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), state); }}))
    , workers(kWorkerWaitMs)
{
    // Re-emits the updater's progress as this object's own update_progress signal, so listeners
    // need not reach the updater.
    connect(updater.get(), &SoftwareUpdater::update_progress, this, &MyApp::update_progress);
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Runs after setStyle, so it starts from the palette in force under the Fusion style.
    setAppPalette();
#if defined(Q_OS_LINUX)
    // Keeps the cipher library from loading OpenSSL's legacy algorithms.
    qputenv("CRYPTOGRAPHY_OPENSSL_NO_LEGACY", "1");
#endif
    // Set before the first settings access below, because Qt derives its default settings location
    // from the organisation and application names.
    setOrganizationName(QStringLiteral("Orvane Global"));
    setOrganizationDomain(QLatin1String(ORGANISATION_DOMAIN));
    setApplicationName(QStringLiteral("Talvo"));
    setApplicationVersion(QLatin1String(DISPLAY_VERSION));
    setWindowIcon(QIcon(QStringLiteral(":/talvo.ico")));
    // Auto lets the layout direction follow the installed translation.
    setLayoutDirection(Qt::LayoutDirectionAuto);
    // Read before anything can switch keyboards, so the switcher is told (below) which keyboard
    // was in use when the run began.
    startupKeyboard = getKeyboard();
    // A result of 2 ends the process with code 0 before any working folder is touched. The workers
    // have not started yet, so endAtOnce has nothing to wait for.
    if (win32ControlledFolderAccessCheck() == 2)
        endAtOnce(0);
    keyboardSwitcher->setStartupKeyboard(startupKeyboard);
    setSomePaths();
    // May end the process with code 1. It comes before setupErrorReporting, whose logs were given
    // the working folder at construction.
    prepareWorkingFolders();
    setupErrorReporting();
    // The hosts are installed before pm exists, so the manager and its services can reach the
    // application while they are built.
    ShellHost::install(this);
    ManagerHost::install(this);
    ChooserFactory::install(this);
    pm = new ProjectManager(this);
    ProjectServices::install(pm);
    pm->setDictionaryArchives(std::make_shared<ArchiveSupport>(*pm));
    pm->setWebUploads(std::make_shared<WebUploadSupport>(*pm));
    pm->setOldDictionaries(std::make_shared<OldDictionarySupport>(resources.path(QStringLiteral("codes_convert"))));
    // Both workers use pm and run alongside the clean-ups below on this thread. This is why the
    // destructor and endAtOnce wait for them.
    workers.start([this] { pm->updateConfiguration(); });
    pm->cleanTempDir();
    pm->cleanExportDir(crashLogFile());
    pm->cleanImport(crashLogFile());
    workers.start([this] { pm->setupKnownProjectInfoDict(); });
    // The updater holds references to these two flags, so it sees these values.
    update_success = true;
    update_abort = false;
    getSettings()->sync();
    // The web site's list comes later (askWebTranslations), never holding the start.
    translation_dict = translations().localTranslationDict();
}

// Uninstalling after the wait matters: a worker still running could otherwise reach a host that is
// already removed.
MyApp::~MyApp()
{
    // A worker still running uses the dictionary manager, which goes with
    // this object: the process ends here instead.
    if (!finishStartupWorkers())
        endAtOnce(1);
    // Reverse of the install order in the constructor.
    ProjectServices::install(nullptr);
    ChooserFactory::install(nullptr);
    ManagerHost::install(nullptr);
    ShellHost::install(nullptr);
}

// The bound is the kWorkerWaitMs (5000 ms) given to workers at construction.
bool MyApp::finishStartupWorkers()
{
    return workers.finish();
}

// The wait's result is ignored: the process ends even if a worker is still running. _exit skips
// static destructors, atexit handlers and stdio flushing, and no Qt object is destroyed, so stdout
// and stderr are flushed by hand first.
void MyApp::endAtOnce(int exitCode)
{
    finishStartupWorkers();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

// Two outcomes. If the folder exists but cannot be written, a warning is shown and the run
// continues. If the folder could not be prepared, a critical box is shown and the process ends
// with code 1. The unwritable test comes first, so an existing read-only folder never ends the
// run, even when prepare reports failure.
void MyApp::prepareWorkingFolders()
{
    auto settings = getSettings();
    // Affects only this object, which writeStartupValues uses at the end. That call then reads and
    // writes only this application's own keys, not organisation-wide or system-wide ones.
    settings->setFallbacksEnabled(false);
    const bool prepared = WorkingFolders::prepare();
    if (QFileInfo(getWorkingDir()).isDir() && !WorkingFolders::isWritable()) {
        // Usable for reading dictionaries, but nothing of this run can be kept.
        QMessageBox warning(QMessageBox::Warning, QStringLiteral(" "),
                            QStringLiteral("<b>%1</b>").arg(tr("Talvo cannot write in its working folder:")),
                            QMessageBox::Ok);
        warning.setObjectName(QStringLiteral("workingFolderNotWritable"));
        warning.setInformativeText(
            QStringLiteral("<p style='color: palette(highlight);'>%1</p><p>%2</p><p>%3</p>")
                .arg(QDir::toNativeSeparators(getWorkingDir()).toHtmlEscaped(),
                     tr("Maybe the folder is read-only or the disk is full?"),
                     tr("Error reports, feedback and the record of unsaved changes cannot be kept until it can be "
                        "written. Please make room or change its permissions, then start Talvo again.")));
        DialogAnswerer::ask(warning);
    } else if (!prepared) {
        QMessageBox critical(QMessageBox::Critical, QStringLiteral(" "),
                             tr("Talvo cannot create its working folder:") + QStringLiteral("\n")
                                 + QDir::toNativeSeparators(getWorkingDir()) + QStringLiteral("\n\n")
                                 + tr("Please check that your home folder is writable, then start Talvo again."),
                             QMessageBox::Ok);
        DialogAnswerer::ask(critical);
        // Ends before writeStartupValues, so nothing is written when there is no working folder.
        endAtOnce(1);
    }
    // Reached both in the normal case and in the read-only case.
    SettingsStore::writeStartupValues(*settings);
}

// Static pass-throughs, so callers need no instance.
std::unique_ptr<QSettings> MyApp::getSettings() { return ::getSettings(); }
QString MyApp::getWorkingDir() { return WorkingFolders::workingDir(); }
QString MyApp::getTempDir() { return WorkingFolders::tempDir(); }
QString MyApp::getDefaultProjectsDir() { return WorkingFolders::defaultProjectsDir(); }
QStringList MyApp::getDefaultExportDirs() { return WorkingFolders::defaultExportDirs(); }
QString MyApp::getNewerTranslationDir() { return WorkingFolders::newerTranslationDir(); }

QString MyApp::getLongVersion()
{
    return longVersion();
}

QVariant MyApp::getTranscodeSettings(const QStringList &names)
{
    return SettingsStore::transcodeSettings(names);
}

// Resources are located relative to the executable's own path.
void MyApp::setSomePaths()
{
    resources.search(applicationFilePath());
    VlcPlayback::setShippedFolder(resources.path(QStringLiteral("vlc_linux")));
}

// The dark or light variant is chosen from the palette currently in force.
void MyApp::setAppPalette()
{
    setPalette(AppPalette::make(palette(), AppPalette::systemSchemeIsDark(palette())));
}

// startup_widget is a QPointer, so this does nothing once the widget is deleted or when none was
// set.
void MyApp::startupMessage(const QString &text)
{
    if (startup_widget)
        startup_widget->showMessage(tr("Talvo starting... please wait...") + QStringLiteral("<br>") + text);
}

// A linear scan of every widget on each call; it returns the first MainWindow found. The result is
// null before the window exists and after it is deleted. editing, dirty, searchBoxLanguage and
// several others call this method.
MainWindow *MyApp::getMainWindow() const
{
    const auto widgets = allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            return window;
    }
    return nullptr;
}

QWidget *MyApp::mainWindow() const
{
    return getMainWindow();
}

// The controls are always shown; choose additionally opens the dictionary chooser at once.
void MyApp::showProjectControls(bool choose)
{
    if (!startup_widget)
        return;
    startup_widget->showProjectControls(true);
    if (choose)
        startup_widget->selectProject();
}

// Null while the start-up widget is hidden or deleted.
QWidget *MyApp::startupWindow() const
{
    return startup_widget && startup_widget->isVisible() ? startup_widget.data() : nullptr;
}

// An exception while counting becomes nullopt, so callers can tell "unknown" from zero.
std::optional<int> MyApp::unreportedErrors() const
{
    try {
        return unreported_errors();
    } catch (...) {
        return std::nullopt;
    }
}

// Same rule as startupWindow, but typed as the StartupDisplay interface.
StartupDisplay *MyApp::visibleStartupWindow() const
{
    return startup_widget && startup_widget->isVisible() ? startup_widget.data() : nullptr;
}

void MyApp::transcodeStats(const QString &source, const QString &transcoded)
{
    Q_EMIT transcode_stats(source, transcoded);
}

void MyApp::setupSaveProgress(const QString &title)
{
    if (MainWindow *window = getMainWindow())
        window->setupProgress(title);
}

// nullopt for a language missing from translation_dict; otherwise the first member of its pair.
std::optional<QString> MyApp::translationFile(const QString &language) const
{
    if (!translation_dict.contains(language))
        return std::nullopt;
    return translation_dict.value(language).first;
}

void MyApp::errorShown()
{
    Q_EMIT error_signal();
}

// Does nothing without a main window. The order is: show and polish the window, place it on the
// start-up widget's screen, record that screen, apply first-run defaults, then bring up the docks
// and close the start-up widget after a delay.
void MyApp::completeStartup()
{
    MainWindow *window = getMainWindow();
    if (!window)
        return;
    window->show();
    window->ensureUsingActiveMonitor(window);
    window->ensurePolished();

    QScreen *startupScreen = startup_widget ? startup_widget->screen() : nullptr;
    // Centres the window's frame on the start-up screen. For example, for a 1920x1080 screen at x
    // = 1920, the centre is (2879, 539), and the frame's top-left is moved so that its centre
    // falls there.
    if (startupScreen && window->screen() != startupScreen) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(startupScreen->geometry().center());
        window->move(frame.topLeft());
    }
    QScreen *screen = window->screen();
    // The resolution is kept as text, for example "2560x1440". UniqueConnection stops repeated
    // calls from connecting the same screen twice.
    if (screen && window->current_screen != screen) {
        window->current_screen = screen;
        window->current_resolution =
            QStringLiteral("%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height());
        connect(screen, &QScreen::geometryChanged, window, &MainWindow::onScreenGeometryChanged,
                Qt::UniqueConnection);
    }

    auto settings = getSettings();
    // A missing key counts as a first run (default 1). The flag is cleared and synced before
    // defaultSettings runs, so a later run is not treated as first even if that call fails.
    if (settings->value(QStringLiteral("FirstRun"), 1).toInt() != 0) {
        settings->setValue(QStringLiteral("FirstRun"), 0);
        settings->sync();
        window->defaultSettings(true);
    }
    // Both steps wait 200 ms so the window can finish showing first. Timers bound to a context
    // object are dropped if that object is destroyed before they fire.
    QTimer::singleShot(200, window, &MainWindow::show_docks);
    if (startup_widget)
        QTimer::singleShot(200, startup_widget, &QWidget::close);
}

std::optional<bool> MyApp::removeTempDir()
{
    return WorkingFolders::removeTempDir();
}

// The result of removeTempDir is ignored here.
void MyApp::endOfRunCleanup()
{
    removeTempDir();
    clearCrashReport();
    removeLogs();
}

void MyApp::setupErrorReporting() { errorLogs.setup(); }
void MyApp::clearCrashReport() { errorLogs.clearCrashReport(); }
void MyApp::removeLogs() { errorLogs.removeLogs(); }
QStringList MyApp::getCrashedCrashLogFiles() const { return errorLogs.getCrashedCrashLogFiles(); }
QStringList MyApp::getOldErrorLogFiles() const { return errorLogs.getOldErrorLogFiles(); }
QString MyApp::getFeedbackFile(bool fresh) const { return errorLogs.getFeedbackFile(fresh); }

QString MyApp::getUserSystemInfo() { return SystemInfo::userSystemInfo(); }

void MyApp::errorLastRun(const QStringList &crashFiles, const QStringList &errorFiles, const QString &feedbackFile)
{
    LastRunPrompts::errorLastRun(errorLogs, crashFiles, errorFiles, feedbackFile);
}

// Any exception escaping event delivery is caught. The hook is called after the catch block has
// ended, and the event is reported as not handled. escaped is always set when control reaches the
// hook, because the try block otherwise returns.
bool MyApp::notify(QObject *receiver, QEvent *event)
{
    std::optional<UnhandledError> escaped;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        escaped = ExceptionHook::describe(std::current_exception(), receiver, event);
    }
    excepthook(*escaped);
    return false;
}

int MyApp::win32ControlledFolderAccessEnabled() { return ControlledFolderAccess::enabled(); }
QStringList MyApp::win32ProtectedFolders() { return ControlledFolderAccess::protectedFolders(); }

// An exception gives 0, which the constructor treats as a reason to continue; only 2 ends the run.
int MyApp::win32ControlledFolderAccessCheck()
{
    try {
        return ControlledFolderAccess::check(getWorkingDir());
    } catch (...) {
        return 0;
    }
}

// Thin hand-offs to the web client and the updater.
std::optional<WebReply> MyApp::checkForAccess(const QString &page) { return webClient.checkForAccess(page); }
UpdateCheck MyApp::checkForUpdates() { return updater->checkForUpdates(); }
void MyApp::update(const QString &fileName) { updater->update(fileName); }
void MyApp::cancelUpdate() { updater->cancelUpdate(); }
void MyApp::onUpdateComplete(bool success) { updater->onUpdateComplete(success); }
SoftwareUpdater &MyApp::softwareUpdater() { return *updater; }

// Built on first use. The constructor's read of the local translations is that first use.
Translations &MyApp::translations()
{
    if (!translator)
        translator = std::make_unique<Translations>(webClient, getTranslationsDir(), getNewerTranslationDir());
    return *translator;
}

TranslationDict MyApp::getTranslationDict() { return translations().getTranslationDict(); }

// The callback merges the web entries into translation_dict, tells the language boxes, then
// rebuilds the translators for the stored display language (default English), so a newer web file
// for that language is taken up.
void MyApp::askWebTranslations()
{
    translations().requestWebTranslationNames(this, [this](const TranslationDict &web) {
        Translations::addWebEntries(translation_dict, web);
        Q_EMIT translation_dict_changed();
        // A newer translation of the language in use is fetched now.
        setupTranslators(getSettings()->value(QStringLiteral("displayLang"), QStringLiteral("English")).toString());
    });
}
TranslationDict MyApp::getWebTranslationNames() { return translations().getWebTranslationNames(); }
// Uses translation_dict, which contains web entries only after askWebTranslations' reply has
// arrived.
void MyApp::setupTranslators(const QString &language) { translations().setupTranslators(translation_dict, language); }

QString MyApp::updateTranslationFile(const QString &language, const QString &path, qint64 stamp)
{
    return translations().updateTranslationFile(translation_dict, language, path, stamp);
}

// Built on first use, like translations.
HelpFiles &MyApp::helpFiles()
{
    if (!help)
        help = std::make_unique<HelpFiles>(webClient, getDocsDir(), getWorkingDir(), getTempDir());
    return *help;
}

QString MyApp::getHelpFile() { return helpFiles().getHelpFile(); }
void MyApp::openHelpPage(const QString &page, const QString &anchor) { helpFiles().openPage(page, anchor); }

QString MyApp::getKeyboard(std::optional<int> languageId) const { return keyboardSwitcher->getKeyboard(languageId); }
QString MyApp::getKeyboardName(const QString &keyboard) const { return keyboardSwitcher->getKeyboardName(keyboard); }

QString MyApp::getKeyboardByName(const QString &ibusLanguage, const QString &engineName) const
{
    return keyboardSwitcher->getKeyboardByName(ibusLanguage, engineName);
}

void MyApp::setKeyboardLayouts(const KeyboardLayouts &layouts) { keyboardSwitcher->setKeyboardLayouts(layouts); }

void MyApp::setKeyboardValue(const QVariant &language, const QString &keyboard)
{
    keyboardSwitcher->setKeyboardValue(language, keyboard);
}

void MyApp::changeKeyboard(std::optional<int> languageId) { keyboardSwitcher->changeKeyboard(languageId); }
void MyApp::resetKeyboard() { keyboardSwitcher->resetKeyboard(); }

// Gives nullopt unless pm exists, the main window has a child named "search_box", and that child
// has the focus. The keyboard switcher reads this through its constructor callback.
std::optional<int> MyApp::searchBoxLanguage() const
{
    const MainWindow *window = getMainWindow();
    const QWidget *searchBox = window ? window->findChild<QWidget *>(QStringLiteral("search_box")) : nullptr;
    if (!pm || !searchBox || focusWidget() != searchBox)
        return std::nullopt;
    return pm->search_lang_id();
}

bool MyApp::editing() const
{
    const MainWindow *window = getMainWindow();
    return window && window->editing;
}

bool MyApp::dirty() const
{
    const MainWindow *window = getMainWindow();
    return window && window->dirty();
}

// The wait cursor covers only the chooser's construction. The caller owns the returned chooser;
// StartupWidget::chooseProjectFile holds it in a unique_ptr.
TalvoFileDialog *MyApp::getTalvoFileDialog(DialogType type, const QString &title, const QString &mediaDir)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TalvoFileDialog *chooser = ChooserFactory::build(*pm, type, title, mediaDir);
    // Evaluated when the chooser asks, not now: it gives the start-up widget's current file only
    // while that widget is visible.
    chooser->setStartupChoice([this]() -> std::optional<QString> {
        if (startup_widget && startup_widget->isVisible())
            return startup_widget->project();
        return std::nullopt;
    });
    QGuiApplication::restoreOverrideCursor();
    return chooser;
}

// Null without a main window. There is one dialog per main window, parented to it and created
// once. Its connections are made only at creation, so repeated calls do not duplicate them.
ProgressDlg *MyApp::getProgressDlg(const QString &title)
{
    MainWindow *window = getMainWindow();
    if (!window)
        return nullptr;
    if (!window->progress_dlg) {
        auto *dialog = new ProgressDlg(window);
        window->progress_dlg = dialog;
        connect(dialog, &ProgressDlg::canceled, window, &MainWindow::abortSave);
        connect(pm, &ProjectManager::save_progress, dialog, &ProgressDlg::onProgress);
    }
    // An empty title keeps the text the dialog already shows.
    if (!title.isEmpty())
        window->progress_dlg->setProgressText(title);
    return window->progress_dlg;
}

#include "moc_my_app.cpp"
