/*
 * Builds the manager's test application. The constructor prepares working folders, settings and
 * logs, routes file URLs to noteOpenedUrl, and installs this object as shell and manager host. It
 * then creates the ProjectManager and installs it as the project services before running its
 * start-up clean-ups. The destructor uninstalls the three in reverse order.
 */
#include "manager_test_app.h"

#include "core/settings_store.h"
#include "core/working_folders.h"
#include "manager/project_manager.h"
#include "model/project_services.h"
#include "shell/help_files.h"

#include <QDesktopServices>

ManagerTestApp::ManagerTestApp(int &argc, char **argv)
    : QApplication(argc, argv)
    , errorLogs(WorkingFolders::workingDir())
{
    resources.search(applicationFilePath());
    auto settings = getSettings();
    settings->setFallbacksEnabled(false);
    WorkingFolders::prepare();
    SettingsStore::writeStartupValues(*settings);
    settings->sync();
    errorLogs.setup();
    // QDesktopServices calls noteOpenedUrl by name for every file URL, so help pages land in
    // opened_urls.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "noteOpenedUrl");
    ShellHost::install(this);
    ManagerHost::install(this);
    pm = new ProjectManager(this);
    // The switcher takes language names from pm, so pm must exist by now. Its second callback
    // always reports no value.
    keyboardSwitcher = std::make_unique<KeyboardSwitcher>(KeyboardSwitcher::Context{
        [this](int languageId) { return pm->getLangName(languageId); }, [] { return std::optional<int>(); },
        [](int state) { ProjectManager::setAutoKeyboard(Qt::CheckState(state)); }});
    ProjectServices::install(pm);
    // The clean-ups and the catalogue come after the services are installed, and the crash log
    // goes to the export and import clean-ups.
    pm->updateConfiguration();
    pm->cleanTempDir();
    pm->cleanExportDir(errorLogs.crashLog());
    pm->cleanImport(errorLogs.crashLog());
    pm->setupKnownProjectInfoDict();
}

ManagerTestApp::~ManagerTestApp()
{
    ProjectServices::install(nullptr);
    ManagerHost::install(nullptr);
    ShellHost::install(nullptr);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void ManagerTestApp::transcodeStats(const QString &source, const QString &transcoded)
{
    Q_EMIT transcode_stats(source, transcoded);
}

void ManagerTestApp::openHelpPage(const QString &page, const QString &anchor)
{
    HelpFiles::openPageOf(getDocsDir() + QStringLiteral("/help/en/index.html"), page, anchor);
}
