#pragma once

#include "app/startup_workers.h"
#include "core/shipped_resources.h"
#include "core/software_updater.h"
#include "core/web_site_client.h"
#include "exchange/chooser_factory.h"
#include "exchange/dialog_type.h"
#include "manager/manager_host.h"
#include "shell/error_logs.h"
#include "shell/exception_hook.h"
#include "shell/keyboard_switcher.h"
#include "shell/translations.h"
#include "window/window_host.h"

#include <QApplication>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTranslator>
#include <QVariant>
#include <memory>
#include <optional>

class HelpFiles;
class MainWindow;
class ProgressDlg;
class ProjectManager;
class TalvoFileDialog;
class QSettings;
class StartupWidget;

// The one application object. The application layer reaches it as the
// running application (`MyApp::instance()`), the dictionary manager as its
// member `pm` and the main window through `getMainWindow`; the layers below
// reach what they need of it through the hosts it installs (ShellHost,
// ManagerHost) and the dictionary services of `pm` (ProjectServices).
class MyApp : public QApplication, public ManagerHost, public WindowHost, public ChooserFactory
{
    Q_OBJECT
    Q_PROPERTY(bool editing READ editing)

public:
    MyApp(int &argc, char **argv);
    ~MyApp() override;

    static MyApp *instance() { return qobject_cast<MyApp *>(QCoreApplication::instance()); }

    // Settings store, working folders and shipped resources.
    static std::unique_ptr<QSettings> getSettings();
    static QString getWorkingDir();
    static QString getTempDir();
    static QString getDefaultProjectsDir();
    static QStringList getDefaultExportDirs();
    static QString getNewerTranslationDir();
    static QString getLongVersion();
    static QVariant getTranscodeSettings(const QStringList &names);
    void setSomePaths();
    QString getFFmpeg() const { return resources.ffmpeg(); }
    QString getDocsDir() const override { return resources.docsDir(); }
    QString getTranslationsDir() const { return resources.translationsDir(); }
    QString getComponentImagesDir() const { return resources.componentImagesDir(); }

    void setAppPalette();

    // Start-up hand-over and shut-down.
    void startupMessage(const QString &text = QString()) override;
    void completeStartup() override;
    MainWindow *getMainWindow() const;
    QWidget *mainWindow() const override;
    std::optional<bool> removeTempDir();
    // Waits (bounded) for the start-up workers, then ends the process at once.
    [[noreturn]] void endAtOnce(int exitCode = 0);
    // The end of a run: removes `temp`, empties this run's crash log and
    // deletes this run's logs when they are empty.
    void endOfRunCleanup();
    // Waits for the two start-up worker threads, at most a few seconds in
    // all however often it is called; true when both have finished.
    bool finishStartupWorkers();

    // Error and crash logs, and the exception hook.
    bool notify(QObject *receiver, QEvent *event) override;
    void excepthook(const UnhandledError &error) { ExceptionHook::excepthook(error); }
    ErrorLogs &logs() override { return errorLogs; }
    void setupErrorReporting();
    void clearCrashReport();
    void removeLogs();
    bool logErrorMessages(const ErrorRecordList &records) { return errorLogs.logErrorMessages(records); }
    void resetErrorLog(const QString &file = QString()) { errorLogs.resetErrorLog(file); }
    QString getErrorMsg() const { return errorLogs.getErrorMsg(); }
    int unreported_errors() const { return errorLogs.unreported_errors(); }
    ErrorRecordList getErrorMessages() const { return errorLogs.getErrorMessages(); }
    static QString getCrashReport(const QStringList &files) { return ErrorLogs::getCrashReport(files); }
    QStringList getCrashedCrashLogFiles() const;
    QStringList getOldErrorLogFiles() const;
    QString getFeedbackFile(bool fresh = false) const;
    bool saveFeedback(const QString &text) { return errorLogs.saveFeedback(text); }
    void removeFeedback() { errorLogs.removeFeedback(); }
    QString getFeedbackMsg() const { return errorLogs.getFeedbackMsg(); }
    static QString getUserSystemInfo();
    void errorLastRun(const QStringList &crashFiles, const QStringList &errorFiles, const QString &feedbackFile);
    QFile *crashLogFile() const { return errorLogs.crashLog(); }

    // Web site, updates, translations, help and keyboards.
    static QString getUserAgent() { return WebSiteClient::getUserAgent(); }
    static QString getTalvoWebsiteURL() { return WebSiteClient::getTalvoWebsiteURL(); }
    static QString getMachine() { return SoftwareUpdater::getMachine(); }
    std::optional<WebReply> checkForAccess(const QString &page = QStringLiteral("test.html"));
    UpdateCheck checkForUpdates();
    void update(const QString &fileName);
    void cancelUpdate();
    void onUpdateComplete(bool success);
    SoftwareUpdater &softwareUpdater() override;
    TranslationDict getTranslationDict();
    TranslationDict getWebTranslationNames();
    // Asks the web site for its translations without waiting; when they come,
    // `translation_dict` takes them in and `translation_dict_changed` tells
    // the language boxes.
    void askWebTranslations();
    void setupTranslators(const QString &language) override;
    QString updateTranslationFile(const QString &language, const QString &path, qint64 stamp);
    QString getHelpFile();
    void openHelpPage(const QString &page = QString(), const QString &anchor = QString()) override;
    QString getKeyboard(std::optional<int> languageId = std::nullopt) const;
    QString getKeyboardName(const QString &keyboard) const;
    QString getKeyboardByName(const QString &ibusLanguage, const QString &engineName) const;
    void setKeyboardLayouts(const KeyboardLayouts &layouts) override;
    void setKeyboardValue(const QVariant &language, const QString &keyboard);
    void changeKeyboard(std::optional<int> languageId = std::nullopt) override;
    void resetKeyboard() override;

    // Platform checks and factories.
    static int win32ControlledFolderAccessEnabled();
    static QStringList win32ProtectedFolders();
    static int win32ControlledFolderAccessCheck();
    TalvoFileDialog *getTalvoFileDialog(DialogType type, const QString &title = QString(),
                                    const QString &mediaDir = QString()) override;
    ProgressDlg *getProgressDlg(const QString &title = QString()) override;

    // The main window's editing state, for code without a window at hand;
    // both are false while there is no main window.
    bool editing() const override;
    bool dirty() const override;

    // What the main window asks of the program (see WindowHost).
    void showProjectControls(bool choose) override;
    QWidget *startupWindow() const override;
    QStringList displayLanguages() const override { return translation_dict.keys(); }
    QString currentSearchType() const override { return searchType; }
    bool isSearching() const override { return searching; }
    void setSearching(bool on) override { searching = on; }
    void setClosing() override { closing = true; }
    std::optional<int> unreportedErrors() const override;

    // What the layers below ask of the program (see ManagerHost).
    ProjectManager *manager() const override { return pm; }
    StartupDisplay *visibleStartupWindow() const override;
    const ShippedResources &shippedResources() const override { return resources; }
    void transcodeStats(const QString &source, const QString &transcoded) override;
    void setupSaveProgress(const QString &title) override;
    void setSearchType(const QString &type) override { searchType = type; }
    bool isClosing() const override { return closing; }
    std::optional<QString> translationFile(const QString &language) const override;
    KeyboardSwitcher *keyboards() const override { return keyboardSwitcher.get(); }
    void errorShown() override;

    ProjectManager *pm = nullptr;
    QPointer<StartupWidget> startup_widget;
    bool closing = false;
    QString searchType = QStringLiteral("gloss");
    bool searching = false;
    bool update_success = true;
    bool update_abort = false;
    TranslationDict translation_dict;
    QString startupKeyboard;
    ShippedResources resources;

Q_SIGNALS:
    void update_progress(int percent);
    void transcode_stats(const QString &source, const QString &transcoded);
    void error_signal();
    void translation_dict_changed();

private:
    void prepareWorkingFolders();
    // The search language while the main window's search box has the focus.
    std::optional<int> searchBoxLanguage() const;

    Translations &translations();
    HelpFiles &helpFiles();

    ErrorLogs errorLogs;
    WebSiteClient webClient;
    std::unique_ptr<SoftwareUpdater> updater;
    std::unique_ptr<Translations> translator;
    std::unique_ptr<HelpFiles> help;
    std::unique_ptr<KeyboardSwitcher> keyboardSwitcher;
    StartupWorkers workers;
};
