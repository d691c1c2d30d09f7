#include "app/my_app.h"

#include "app/app_constants.h"
#include "app/app_palette.h"
#include "app/controlled_folder_access.h"
#include "app/last_run_prompts.h"
#include "app/progress_dlg.h"
#include "app/help_files.h"
#include "app/keyboard_switcher.h"
#include "app/settings_store.h"
#include "app/startup_widget.h"
#include "app/system_info.h"
#include "app/working_folders.h"
#include "legacy/old_dictionary_support.h"
#include "manager/project_manager.h"
#include "window/main_window.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

// How long the process waits for a start-up worker before it ends anyway.
constexpr int kWorkerWaitMs = 10000;

} // namespace

MyApp::MyApp(int &argc, char **argv)
    : QApplication(argc, argv)
    , errorLogs(WorkingFolders::workingDir())
    , updater(std::make_unique<SoftwareUpdater>(webClient, update_success, update_abort))
    , keyboards(std::make_unique<KeyboardSwitcher>(KeyboardSwitcher::Context{
          {}, {}, [](int state) { getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), state); }}))
{
    connect(updater.get(), &SoftwareUpdater::update_progress, this, &MyApp::update_progress);
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setAppPalette();
#if defined(Q_OS_LINUX)
    // Keeps the cipher library from loading OpenSSL's legacy algorithms.
    qputenv("CRYPTOGRAPHY_OPENSSL_NO_LEGACY", "1");
#endif
    setOrganizationName(QStringLiteral("Orvane Global"));
    setOrganizationDomain(QLatin1String(ORGANISATION_DOMAIN));
    setApplicationName(QStringLiteral("Talvo"));
    setApplicationVersion(QLatin1String(DISPLAY_VERSION));
    setWindowIcon(QIcon(QStringLiteral(":/talvo.ico")));
    setLayoutDirection(Qt::LayoutDirectionAuto);
    startupKeyboard = getKeyboard();
    if (win32ControlledFolderAccessCheck() == 2)
        endAtOnce(0);
    keyboards->setStartupKeyboard(startupKeyboard);
    setSomePaths();
    prepareWorkingFolders();
    setupErrorReporting();
    pm = new ProjectManager(this);
    pm->setOldDictionaries(std::make_shared<OldDictionarySupport>(resources.path(QStringLiteral("codes_convert"))));
    startWorker(migrationWorker, [this] { pm->updateConfiguration(); });
    pm->cleanTempDir();
    pm->cleanExportDir(crashLogFile());
    pm->cleanImport(crashLogFile());
    startWorker(catalogueWorker, [this] { pm->setupKnownProjectInfoDict(); });
    update_success = true;
    update_abort = false;
    getSettings()->sync();
    translation_dict = getTranslationDict();
}

MyApp::~MyApp()
{
    finishStartupWorkers();
}

void MyApp::startWorker(std::unique_ptr<QThread> &worker, std::function<void()> work)
{
    worker.reset(QThread::create(std::move(work)));
    worker->start();
}

void MyApp::finishStartupWorkers()
{
    for (QThread *worker : {migrationWorker.get(), catalogueWorker.get()}) {
        if (worker && !worker->wait(kWorkerWaitMs))
            std::fprintf(stderr, "Talvo: a start-up worker did not finish in time\n");
    }
}

void MyApp::endAtOnce(int exitCode)
{
    finishStartupWorkers();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

void MyApp::prepareWorkingFolders()
{
    auto settings = getSettings();
    settings->setFallbacksEnabled(false);
    if (!WorkingFolders::prepare()) {
        QMessageBox::critical(nullptr, QStringLiteral(" "),
                              tr("Talvo cannot create its working folder:") + QStringLiteral("\n")
                                  + QDir::toNativeSeparators(getWorkingDir()) + QStringLiteral("\n\n")
                                  + tr("Please check that your home folder is writable, then start Talvo again."));
        endAtOnce(1);
    }
    SettingsStore::writeStartupValues(*settings);
}

std::unique_ptr<QSettings> MyApp::getSettings() { return ::getSettings(); }
QString MyApp::getWorkingDir() { return WorkingFolders::workingDir(); }
QString MyApp::getTempDir() { return WorkingFolders::tempDir(); }
QString MyApp::getDefaultProjectsDir() { return WorkingFolders::defaultProjectsDir(); }
QStringList MyApp::getDefaultExportDirs() { return WorkingFolders::defaultExportDirs(); }
QString MyApp::getNewerTranslationDir() { return WorkingFolders::newerTranslationDir(); }

QString MyApp::getLongVersion()
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(DISPLAY_VERSION), QLatin1String(BUILD_NUMBER));
}

QVariant MyApp::getTranscodeSettings(const QStringList &names)
{
    return SettingsStore::transcodeSettings(names);
}

void MyApp::setSomePaths()
{
    resources.search(applicationFilePath());
}

void MyApp::setAppPalette()
{
    setPalette(AppPalette::make(palette(), AppPalette::systemSchemeIsDark(palette())));
}

void MyApp::startupMessage(const QString &text)
{
    if (startup_widget)
        startup_widget->showMessage(tr("Talvo starting... please wait...") + QStringLiteral("<br>") + text);
}

MainWindow *MyApp::getMainWindow() const
{
    const auto widgets = allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            return window;
    }
    return nullptr;
}

void MyApp::completeStartup()
{
    MainWindow *window = getMainWindow();
    if (!window)
        return;
    window->show();
    window->ensureUsingActiveMonitor(window);
    window->ensurePolished();

    QScreen *startupScreen = startup_widget ? startup_widget->screen() : nullptr;
    if (startupScreen && window->screen() != startupScreen) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(startupScreen->geometry().center());
        window->move(frame.topLeft());
    }
    QScreen *screen = window->screen();
    if (screen && window->current_screen != screen) {
        window->current_screen = screen;
        window->current_resolution =
            QStringLiteral("%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height());
        connect(screen, &QScreen::geometryChanged, window, &MainWindow::onScreenGeometryChanged,
                Qt::UniqueConnection);
    }

    auto settings = getSettings();
    if (settings->value(QStringLiteral("FirstRun"), 1).toInt() != 0) {
        settings->setValue(QStringLiteral("FirstRun"), 0);
        settings->sync();
        window->defaultSettings(true);
    }
    QTimer::singleShot(200, window, &MainWindow::show_docks);
    if (startup_widget)
        QTimer::singleShot(200, startup_widget, &QWidget::close);
}

std::optional<bool> MyApp::removeTempDir()
{
    return WorkingFolders::removeTempDir();
}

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

int MyApp::win32ControlledFolderAccessCheck()
{
    try {
        return ControlledFolderAccess::check(getWorkingDir());
    } catch (...) {
        return 0;
    }
}

std::optional<WebReply> MyApp::checkForAccess(const QString &page) { return webClient.checkForAccess(page); }
UpdateCheck MyApp::checkForUpdates() { return updater->checkForUpdates(); }
void MyApp::update(const QString &fileName) { updater->update(fileName); }
void MyApp::cancelUpdate() { updater->cancelUpdate(); }
void MyApp::onUpdateComplete(bool success) { updater->onUpdateComplete(success); }
SoftwareUpdater &MyApp::softwareUpdater() { return *updater; }

Translations &MyApp::translations()
{
    if (!translator)
        translator = std::make_unique<Translations>(webClient, getTranslationsDir(), getNewerTranslationDir());
    return *translator;
}

TranslationDict MyApp::getTranslationDict() { return translations().getTranslationDict(); }
TranslationDict MyApp::getWebTranslationNames() { return translations().getWebTranslationNames(); }
void MyApp::setupTranslators(const QString &language) { translations().setupTranslators(translation_dict, language); }

QString MyApp::updateTranslationFile(const QString &language, const QString &path, qint64 stamp)
{
    return translations().updateTranslationFile(translation_dict, language, path, stamp);
}

HelpFiles &MyApp::helpFiles()
{
    if (!help)
        help = std::make_unique<HelpFiles>(webClient, getDocsDir(), getWorkingDir(), getTempDir());
    return *help;
}

QString MyApp::getHelpFile() { return helpFiles().getHelpFile(); }
void MyApp::openHelpPage(const QString &page, const QString &anchor) { helpFiles().openPage(page, anchor); }

QString MyApp::getKeyboard(std::optional<int> languageId) const { return keyboards->getKeyboard(languageId); }
QString MyApp::getKeyboardName(const QString &keyboard) const { return keyboards->getKeyboardName(keyboard); }

QString MyApp::getKeyboardByName(const QString &ibusLanguage, const QString &engineName) const
{
    return keyboards->getKeyboardByName(ibusLanguage, engineName);
}

void MyApp::setKeyboardLayouts(const QMap<QVariant, QString> &layouts) { keyboards->setKeyboardLayouts(layouts); }

void MyApp::setKeyboardValue(const QVariant &language, const QString &keyboard)
{
    keyboards->setKeyboardValue(language, keyboard);
}

void MyApp::changeKeyboard(std::optional<int> languageId) { keyboards->changeKeyboard(languageId); }
void MyApp::resetKeyboard() { keyboards->resetKeyboard(); }

QFileDialog *MyApp::getTalvoFileDialog(DialogType type, const QString &title, const QString &mediaDir)
{
    auto *chooser = new QFileDialog(nullptr, title, mediaDir);
    if (type == DialogType::OPEN_PROJECT) {
        chooser->setFileMode(QFileDialog::ExistingFile);
        chooser->setNameFilter(tr("Dictionary (*.json *.%1)").arg(QLatin1String(ARCHIVE_EXT)));
    }
    return chooser;
}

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
    if (!title.isEmpty())
        window->progress_dlg->setProgressText(title);
    return window->progress_dlg;
}
