/*
 * Runs the open dictionary for the rest of the program: ProjectManager owns the current Project
 * and wires session locks, a file watcher, the catalogue of known dictionaries, the location
 * lists, language settings and permissions together, while creation, deletion, the change journal
 * and crash records use helper objects built per call. Opening runs loadProject, updates the
 * catalogue, makes the project current, applies its language settings and, for a writable
 * dictionary, opens a session that replays a change journal when one exists. Closing gives back or
 * forgets the locks, ends the session and drops the project. A save under way defers a close or
 * reload, noted in closeAfterSave and reloadAfterSave, until saveSign has returned. Each session
 * refresh writes pending project and sign changes, each under its own lock.
 */
#include "manager/project_manager.h"

#include "core/checked_files.h"
#include "core/date_times.h"
#include "core/json_store.h"
#include "core/process_info.h"
#include "core/release_versions.h"
#include "core/settings_store.h"
#include "core/shipped_resources.h"
#include "core/working_folders.h"
#include "manager/crash_records.h"
#include "manager/crash_recovery.h"
#include "manager/dictionary_files.h"
#include "manager/extra_folder_dialog.h"
#include "manager/file_inventory.h"
#include "manager/inactivity_timer.h"
#include "manager/inventory_change_file.h"
#include "manager/load_progress_display.h"
#include "manager/lock_data.h"
#include "manager/lock_files.h"
#include "manager/manager_host.h"
#include "manager/min_version_check.h"
#include "manager/obsolete_media.h"
#include "manager/old_store_opening.h"
#include "manager/project_logo.h"
#include "manager/settings_migration.h"
#include "manager/sign_importer.h"
#include "manager/sign_saver.h"
#include "manager/slugify.h"
#include "manager/used_ids.h"
#include "manager/write_bits.h"
#include "model/key_orders.h"
#include "model/list_edits.h"
#include "model/media_hashes.h"
#include "model/media_names.h"
#include "model/project.h"
#include "model/project_loader.h"
#include "model/project_media_index.h"
#include "shell/busy_cursor.h"
#include "shell/dialog_answerer.h"
#include "shell/progress_dlg.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <utility>

namespace {

// Keeps the busy cursor up while an operation runs, on every way out.
template <typename Item>
Json workingForms(const QList<Item> &items)
{
    // Each item's toJsn form in list order; an empty list gives an empty JSON array, so the
    // journal records an emptied list rather than a missing value.
    Json list = Json::array();
    for (const Item &item : items)
        list.push_back(item.toJsn());
    return list;
}

// Sign ids are stored as strings or integers; both become text, 42 giving "42". Any other value,
// null included, gives an empty text, which callers treat as no sign id.
QString signIdText(const Json &id)
{
    if (id.is_string())
        return QString::fromStdString(id.get<std::string>());
    if (id.is_number_integer())
        return QString::number(id.get<qint64>());
    return {};
}

} // namespace

// The helpers get callbacks into the manager instead of copies of its state, so each call sees the
// dictionary open at that moment: the watcher asks for the current file name, empty when none is
// open, and the lock session asks which sign is being edited.
ProjectManager::ProjectManager(QObject *parent)
    : QObject(parent)
    , locks(refreshIntervalMs(), [this] { return editedSignId(); }, this)
    , fileSystemWatcher([this] { return current_project_filename().value_or(QString()); }, this)
    , known_project_info_dict([this](const QString &path) { return isReadWrite(path); })
    , locations([this](const QString &folder) { known_project_info_dict.setKnownProjectInfo(folder); })
    , langSettings([this] {
        // The written languages of the open dictionary with their ids; with none open the list is
        // empty.
        QList<LanguageRef> languages;
        if (project) {
            for (const WrittenLanguage &language : std::as_const(project->writtenLanguages))
                languages.append({int(language.id), language.name});
        }
        return languages;
    })
    , permissions([this](const QString &path) -> std::optional<bool> {
                      // The read-write flag as the catalogue records it; a path the catalogue does
                      // not know gives nothing.
                      const std::optional<KnownProjectRecord> known = known_project_info_dict.find(path);
                      return known ? std::optional<bool>(known->readWrite) : std::nullopt;
                  },
                  [this](const QString &path) { addPossibleRemoval(path); })
{
    connect(&fileSystemWatcher, &MyPathWatcher::projectChanged, this, &ProjectManager::onProjectChanged);
    connect(&fileSystemWatcher, &MyPathWatcher::networkLost, this, &ProjectManager::onNetworkLost);
    // Each session refresh also writes the pending project and sign changes; a lost lock warns the
    // user.
    connect(&locks, &SessionLocks::sessionRefreshed, this, &ProjectManager::updateProjectFiles);
    connect(&locks, &SessionLocks::lockLost, this, &ProjectManager::onLockLost);
    saver = std::make_unique<SignSaver>(*this);
    inactivity = std::make_unique<InactivityTimer>(*this);
}

ProjectManager::~ProjectManager() = default;

int ProjectManager::refreshIntervalMs()
{
    const int seconds = SettingsStore::timeSetting(SettingsStore::TimeSetting::LockTimeoutSeconds);
    // A quarter of the lock timeout, multiplied in 64 bits before narrowing: 120 seconds give
    // 30000 ms, so four refreshes fit into one timeout.
    return int(qint64(seconds) * 1000 / 4);
}

// ------------------------------------------------------- start-up work

void ProjectManager::updateConfiguration()
{
    // Old settings are migrated on the shared settings store; folders the migration finds become
    // the dictionary locations.
    SettingsMigration([this](const QStringList &folders) { setProjectLocations(folders); }).run(*getSettings());
}

StartupCleanups ProjectManager::cleanups()
{
    // A fresh object per call over the working folder; paths it cannot remove now are queued for
    // later, and permission changes go through setWritePermission so the catalogue follows them.
    return StartupCleanups(
        WorkingFolders::workingDir(), [this](const QString &path) { addPossibleRemoval(path); },
        [this](const QString &path, bool write) { setWritePermission(path, write); });
}

void ProjectManager::cleanTempDir()
{
    cleanups().cleanTempDir(QDir::tempPath());
}

void ProjectManager::cleanExportDir(QFile *crashLog)
{
    cleanups().cleanExportDir(crashLog);
}

void ProjectManager::cleanImport(QFile *crashLog)
{
    cleanups().cleanImport(crashLog);
}

void ProjectManager::recoverAfterCrash()
{
    // Only with a dictionary open, whose folder is the one recovered.
    if (project)
        cleanups().recoverAfterCrash(project->project_dir());
}

void ProjectManager::setupKnownProjectInfoDict()
{
    // The catalogue covers both the dictionary locations and the export locations.
    known_project_info_dict.setup(getProjectLocations() + getExportLocations());
}

// ------------------------------------------------------------ catalogue

std::optional<KnownProjectRecord> ProjectManager::getKnownProjectInfo(const QString &path) const
{
    return known_project_info_dict.getKnownProjectInfo(path);
}

void ProjectManager::setKnownProjectInfo(const QString &path, const KnownProjectUpdate &update)
{
    known_project_info_dict.setKnownProjectInfo(path, update);
}

void ProjectManager::updateKnownProjectInfoName(const QString &path, const QString &name)
{
    known_project_info_dict.updateKnownProjectInfoName(path, name);
}

void ProjectManager::updateKnownProjectInfoPermission(const QString &path, bool readWrite)
{
    known_project_info_dict.updateKnownProjectInfoPermission(path, readWrite);
}

void ProjectManager::updateKnownProjectInfoVersion(const QString &path, const QString &version)
{
    known_project_info_dict.updateKnownProjectInfoVersion(path, version);
}

void ProjectManager::updateKnownProjectInfoDatetime(const QString &path, const QString &modified)
{
    known_project_info_dict.updateKnownProjectInfoDatetime(path, modified);
}

void ProjectManager::updateKnownProjectInfoSize(const QString &path, int signCount)
{
    known_project_info_dict.updateKnownProjectInfoSize(path, signCount);
    // The open dictionary's own count follows when both paths have the same catalogue key, so
    // another spelling of its path still updates it.
    if (project && DictionaryFiles::catalogueKey(path) == DictionaryFiles::catalogueKey(project->filename()))
        project->size = signCount;
}

ProjectIdentity ProjectManager::getProjectNameIdVersionSizeDatetime(const QString &path, bool fresh)
{
    // An identity that cannot be read becomes the empty one: empty texts and count -1.
    return known_project_info_dict.getProjectNameIdVersionSizeDatetime(path, fresh).value_or(ProjectIdentity());
}

std::optional<QString> ProjectManager::getProjectId(const QString &path)
{
    return known_project_info_dict.getProjectId(path);
}

int ProjectManager::getProjectSize(const QString &path)
{
    // Counted from the files themselves, without the catalogue.
    return ProjectIdentityReader::countSigns(path);
}

QString ProjectManager::getProjectFile(const QString &folder)
{
    return DictionaryFiles::getProjectFile(folder);
}

QString ProjectManager::getProjectDirFromImport(const QString &archive)
{
    return ProjectIdentityReader::archiveTopFolder(archive);
}

std::optional<bool> ProjectManager::setWritePermission(const QString &path, bool write)
{
    // The leading :: calls the free function of that name with the catalogue, not this member.
    return ::setWritePermission(known_project_info_dict, path, write);
}

bool ProjectManager::minTalvoVersionCheck(const QString &path)
{
    const MinVersionCheck::Outcome outcome = MinVersionCheck::check(path, getTalvoVersion());
    // The warning appears whenever a minimum version was read, while the answer follows
    // outcome.passes alone; the version is escaped because it goes into rich text.
    if (!outcome.minimumVersion.isEmpty()) {
        emit show_warning(tr("Update Talvo"),
                          QStringLiteral("<center><h3>%1</h3><p>(%2 Talvo %3)</p></center>")
                              .arg(tr("Please update Talvo to open this dictionary."), tr("Minimum version required:"),
                                   outcome.minimumVersion.toHtmlEscaped()));
    }
    return outcome.passes;
}

// ------------------------------------------- creating and deleting dictionaries

ProjectCreator ProjectManager::creator() const
{
    // A fresh creator per call. Its clock reads the time when newProject runs, not when creator()
    // is called; the version written is the open dictionary's when it records one, else the
    // program's own from the settings; each new dictionary is added to the location list.
    return ProjectCreator(
        [] {
            const Moment now = Moment::now();
            return ProjectCreator::Moment{DateTimes::storedText(now), DateTimes::timeStampText(now)};
        },
        getProjectTalvoVersion(), [this](const QString &projectFile) { locations.amendProjectList(projectFile); });
}

std::optional<QString> ProjectManager::newProject(const NewProjectData &data, const QString &extension, const QString &id,
                                                  QString *refusal)
{
    const ProjectCreator::Result result = creator().newProject(data, extension, id);
    // The refusal is copied out whenever a pointer is given; when no project file was made,
    // nothing is returned.
    if (refusal)
        *refusal = result.refusal;
    if (result.projectFile.isEmpty())
        return std::nullopt;
    return result.projectFile;
}

QString ProjectManager::newJson(const NewProjectData &data, const QString &file, const QString &id)
{
    // The file itself on success, an empty text otherwise.
    return creator().newJson(data, file, id) ? file : QString();
}

QString ProjectManager::talvoSlugify(const QString &text)
{
    return ::talvoSlugify(text);
}

QString ProjectManager::getProjectLogo(const QString &projectDir) const
{
    // An empty folder means the open dictionary's; with none open there is no logo.
    const QString dir = projectDir.isEmpty() ? getCurrentProjectDir() : projectDir;
    return dir.isEmpty() ? QString() : ProjectLogo::getProjectLogo(dir);
}

void ProjectManager::saveProjectLogo(const QString &picture)
{
    if (!project)
        return;
    // ffmpeg comes from the host's shipped resources; any failure text is escaped before it goes
    // into the rich-text warning.
    const QString failure = ProjectLogo::saveProjectLogo(picture, project->project_dir(), programImportContext().ffmpeg);
    if (!failure.isEmpty())
        emit show_warning(tr("Dictionary logo"), failure.toHtmlEscaped());
}

ProjectDeleter ProjectManager::deleter()
{
    ProjectDeleter::Hooks hooks;
    hooks.otherSessions = [this](const QString &projectFile) {
        // A user counts as live only while the session file <user>.user beside the project file
        // has not expired, so expired sessions do not block the deletion.
        QStringList live;
        for (const QString &user : getOtherProjectUsers(projectFile)) {
            const QString sessionFile = QFileInfo(projectFile).path() + QLatin1Char('/') + user + QStringLiteral(".user");
            if (!locks.lockFileHasExpired(sessionFile))
                live.append(user);
        }
        return live;
    };
    hooks.takeFullLock = [this](const QString &projectDir) {
        // The lock file is made exclusively with this session's data. When one exists already it
        // is taken over only if it has expired, with the version read before the expiry check
        // handed to takeOver.
        const QString lock = projectDir + QStringLiteral("/full_project.lock");
        const QByteArray data = LockData::forSession(ProcessInfo::sessionId()).toJson();
        if (LockFiles::createExclusive(lock, data))
            return true;
        const std::optional<FileVersion> version = FileVersion::of(lock);
        return version && locks.lockFileHasExpired(lock) && LockFiles::takeOver(lock, *version, data).ok();
    };
    hooks.releaseFullLock = [](const QString &projectDir) {
        LockFiles::removeWithRetry(projectDir + QStringLiteral("/full_project.lock"));
    };
    hooks.queueRemoval = [this](const QString &path) { addPossibleRemoval(path); };
    hooks.forgetDictionary = [this](const QString &projectFile) { locations.amendProjectList(projectFile, true); };
    // Holding folders go into the temporary folder; files that could not be put back are kept
    // under kept-from-deletions in the working folder.
    return ProjectDeleter(WorkingFolders::tempDir(), WorkingFolders::workingDir() + QStringLiteral("/kept-from-deletions"),
                          std::move(hooks));
}

void ProjectManager::removeDictionary(const QString &projectFile)
{
    // delete_success is true only for Deleted. A missing file warns with the cleaned path; a
    // refusal or a deletion that put everything back gives no warning here.
    const ProjectDeleter::Outcome outcome = deleter().deleteDictionary(projectFile);
    delete_success = outcome == ProjectDeleter::Outcome::Deleted;
    if (outcome == ProjectDeleter::Outcome::PathNotFound)
        emit show_warning(QStringLiteral("Path Error"),
                          QStringLiteral("<b>%1</b><br>%2")
                              .arg(tr("Path cannot be found."), DictionaryFiles::cleanPath(projectFile).toHtmlEscaped()));
}

bool ProjectManager::deleteProject(const QString &projectFile)
{
    delete_success = false;
    const QFileInfo target(projectFile);
    // Canonical paths let another spelling of the open file, or a link to it, still count as the
    // open dictionary.
    const bool isOpen = project && target.exists() && target.canonicalFilePath() == QFileInfo(project->filename()).canonicalFilePath();
    if (!isOpen) {
        removeDictionary(projectFile);
        return delete_success;
    }
    // The open dictionary is deleted from the project_closed handler, after its locks and session
    // were given up; the signal comes synchronously inside closeProject, and the connection is
    // dropped once closeProject returns. When a save is under way closeProject only defers the
    // close, no signal comes before the disconnect, and false is returned.
    const QMetaObject::Connection removal =
        connect(this, &ProjectManager::project_closed, this, [this, projectFile] { removeDictionary(projectFile); });
    closeProject();
    disconnect(removal);
    return delete_success;
}

// ------------------------------------------------------------- opening

Project *ProjectManager::openProject(const QString &path)
{
    // A save under way keeps its dictionary open until it has ended.
    if (path.isEmpty() || saver->saving())
        return nullptr;
    // The dictionary open so far gives back its locks and session first.
    closeProject(false);
    // The busy cursor stays until openProject returns, on every path.
    BusyCursor busy;
    Project *opened = loadProject(path);
    if (!opened) {
        // Nothing opened, so any binding of the locks to a dictionary is dropped.
        forgetDictionaryLocks();
        return nullptr;
    }
    // A Project whose JSON came out null or empty did not load; nothing took ownership of it, so
    // it is deleted here.
    if (opened->jsn.is_null() || opened->jsn.empty()) {
        delete opened;
        QCoreApplication::processEvents();
        return nullptr;
    }
    // A legacy conversion opens its result through this function again.
    if (project.get() == opened)
        return opened;
    // The catalogue learns the opened file's permission, name, id, version, sign count and save
    // date before the project becomes current.
    KnownProjectUpdate opening;
    opening.readWrite = opened->writePermission;
    opening.name = opened->name;
    opening.id = opened->id;
    opening.version = opened->version_id;
    opening.signCount = int(opened->signs.size());
    opening.modified = opened->last_save_datetime;
    // The window repaints between the steps that follow the load (user
    // input waits until the open is done).
    const auto repaint = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    setKnownProjectInfo(opened->filename(), opening);
    amendProjectList(opened->filename());
    repaint();
    setCurrentProject(std::unique_ptr<Project>(opened));
    removals.setPossibleRemovals(project->project_dir());
    repaint();
    setProjectSettings();
    repaint();
    // Only a writable dictionary gets a session and its locks; a read-only one is left with no
    // lock binding.
    if (project->writePermission)
        openSession();
    else
        forgetDictionaryLocks();
    return project.get();
}

Project *ProjectManager::loadProject(const QString &path)
{
    // Extensions are tested in any letter case. A project file must first pass the minimum-version
    // check; an old store must exist and goes through the conversion; any other extension, a
    // .pelda archive included, opens nothing. The caller owns the Project returned.
    if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
        if (!minTalvoVersionCheck(path))
            return nullptr;
        return new Project(path);
    }
    if (QFileInfo::exists(path)
        && (path.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".enc"), Qt::CaseInsensitive)))
        return openLegacyProject(path);
    return nullptr;
}

namespace {

// What the conversion of an old dictionary asks of the manager.
class ManagerOldDictionaryHost : public OldDictionaryHost
{
public:
    explicit ManagerOldDictionaryHost(ProjectManager &manager)
        : manager(manager)
    {
    }

    QWidget *dialogParent() const override
    {
        // Dialogs sit over the start-up window while it is shown, else over the main window, and
        // without a host they have no parent.
        const ManagerHost *host = ManagerHost::installed();
        StartupDisplay *startup = host ? host->visibleStartupWindow() : nullptr;
        return startup ? startup->widget() : (host ? host->mainWindow() : nullptr);
    }
    void showWarning(const QString &title, const QString &text) override { manager.showWarning(title, text); }
    ProjectIdentity identity(const QString &storePath) override
    {
        return manager.getProjectNameIdVersionSizeDatetime(storePath);
    }
    void setWritePermission(const QString &projectFile, bool readWrite) override
    {
        manager.setWritePermission(projectFile, readWrite);
    }

private:
    ProjectManager &manager;
};

} // namespace

Project *ProjectManager::openLegacyProject(const QString &path)
{
    // Without old-dictionary support no old store opens.
    if (!oldDictionaries)
        return nullptr;
    ManagerOldDictionaryHost host(*this);
    // openProject is the conversion's way to open the file it produced; that inner call makes the
    // converted dictionary current.
    Project *opened =
        OldStoreOpening(*oldDictionaries, host).open(path, [this](const QString &file) { return openProject(file); });
    QCoreApplication::processEvents();
    return opened;
}

void ProjectManager::openSession()
{
    // The session is opened and bound to the dictionary's id first. When getChangesFile finds a
    // change file, the journal is replayed and crash leftovers recovered before the settings sync,
    // the watch on the project file and the first flush of pending writes.
    locks.openProjectSession(project->project_dir());
    locks.bindDictionary(project->project_dir(), project->id);
    if (getChangesFile()) {
        applyChanges();
        recoverAfterCrash();
        // The journal may have brought back other written languages.
        setProjectSettings();
    }
    QCoreApplication::processEvents();
    getSettings()->sync();
    fileSystemWatcher.addPath(project->filename());
    updateProjectFiles();
}

void ProjectManager::forgetDictionaryLocks()
{
    locks.unbindDictionary();
}

void ProjectManager::updateProjectFiles()
{
    // Pending writes need a session; without one they wait.
    if (!project || !locks.hasSession())
        return;
    // The project file is written under the project lock and only when it has updates; when the
    // lock cannot be had, the updates stay for the next refresh.
    if (project->project_updates && locks.acquireProjectLock(nullptr)) {
        project->updateProject(); // keeps the pending repairs when the write fails
        locks.releaseProjectLock();
    }
    // Walked from the end, so removeAt leaves the unvisited indices in place; a sign that is
    // skipped stays pending for the next refresh.
    for (qsizetype index = project->sign_updates.size() - 1; index >= 0; --index) {
        const SignPtr pending = project->sign_updates.at(index);
        const QString id = signIdText(pending->id);
        // A sign this session edits or makes waits until its lock is given back.
        if (id.isEmpty() || locks.sign_locks.contains(locks.signLockPath(id)) || !locks.acquireSignLock(id))
            continue;
        project->updateSignFile(pending);
        project->sign_updates.removeAt(index);
        locks.releaseSignLock(locks.signLockPath(id));
    }
    // The files the load found are handled on every refresh until their lists are empty.
    rewriteSignFilesFoundByTheLoad();
}

void ProjectManager::rewriteSignFilesFoundByTheLoad()
{
    const QString dictionary = project->project_dir();
    // Left by a crash of a first save: deleted unless that save has written
    // the sign meanwhile.
    rewriteUnderSignLocks(project->leftover_sign_files, [&dictionary](const QString &file) {
        const std::optional<Json> now = JsonStore::readFileInside(dictionary, file);
        if (now && now->is_object() && ProjectLoader::isLeftover(*now))
            CheckedFiles::remove(dictionary, file);
    });
    rewriteUnderSignLocks(project->unsorted_sign_files, [&dictionary](const QString &file) {
        std::optional<Json> now = JsonStore::readFileInside(dictionary, file);
        // A file already in the KeyOrders::sign_attributes order, or one that no longer reads as
        // an object, is left as it is; others are sorted and written back.
        if (!now || !now->is_object() || JsonStore::hasKeyOrder(*now, KeyOrders::sign_attributes))
            return;
        Project::sortSignJsn(*now);
        JsonStore::writeFileInside(dictionary, file, *now);
    });
}

void ProjectManager::rewriteUnderSignLocks(QStringList &files, const std::function<void(const QString &file)> &rewrite)
{
    // Walked from the end so that removeAt leaves the unvisited indices in place. A file stays in
    // the list only when another session holds its lock; the id is the complete base name,
    // "_signs/12.json" giving "12".
    for (qsizetype index = files.size() - 1; index >= 0; --index) {
        const QString file = files.at(index);
        const QString id = QFileInfo(file).completeBaseName();
        const QString lock = locks.signLockPath(id);
        // This session's own sign: its save writes the file.
        if (locks.sign_locks.contains(lock)) {
            files.removeAt(index);
            continue;
        }
        // Another user's save of the sign may be under way: asked again later.
        if (!locks.acquireSignLock(id))
            continue;
        // The file is read again under the lock.
        rewrite(file);
        locks.releaseSignLock(lock);
        files.removeAt(index);
    }
}

void ProjectManager::setProjectSettings()
{
    langSettings.setProjectSettings();
}

void ProjectManager::useLanguagesOf(const Project *opened)
{
    // Without a dictionary the language settings get an empty dictionary path.
    langSettings.setDictionary(opened ? opened->filename() : QString());
}

void ProjectManager::followLanguageList()
{
    // Each signal goes out only for the part of the language choice that changed.
    const DictionarySettings::Followed followed = langSettings.followLanguageList();
    if (followed.selection)
        emit lang_selection_change();
    if (followed.search)
        emit search_lang_change();
}

void ProjectManager::reloadCurrentProject()
{
    if (!project)
        return;
    // During a save the reload is only noted; runDeferredAfterSave performs it once saveSign
    // returns. A reload that reads nothing keeps the project in memory.
    if (saver->saving()) {
        reloadAfterSave = true;
        return;
    }
    auto reloaded = std::make_unique<Project>(project->filename());
    if (reloaded->jsn.is_null() || reloaded->jsn.empty())
        return;
    // The signs this session added or removed that the dictionary file does
    // not hold yet stay to be counted; other sessions' changes are in the file.
    reloaded->signCountKeeper() = project->signCountKeeper();
    setCurrentProject(std::move(reloaded));
    followLanguageList();
    emit project_reloaded();
    // The catalogue takes the save date of the reloaded file; the files found by the load are
    // handled only with a session, as they need sign locks.
    updateKnownProjectInfoDatetime(project->filename(), project->last_save_datetime);
    if (locks.hasSession())
        rewriteSignFilesFoundByTheLoad();
}

// Without installed archive support (a manager outside the program) there
// are no archives to work on.
void ProjectManager::importProject()
{
    if (archives)
        archives->importArchive(QString());
}

void ProjectManager::exportProject()
{
    if (archives)
        archives->exportArchive();
}

void ProjectManager::updateWebProject()
{
    // Without an open dictionary or upload support nothing happens.
    if (!project || !webUploads)
        return;
    if (!project->writePermission) {
        showWarning(QStringLiteral(" "), QStringLiteral("<b>%1</b><br><br>%2<br>%3")
                                             .arg(tr("This dictionary is read-only and cannot be uploaded."),
                                                  tr("It is locked against any changes."),
                                                  tr("Open a read-write version of this dictionary before uploading.")));
        return;
    }
    // Lock files, working files and objects are named after the id.
    if (project->id.trimmed().isEmpty()) {
        showWarning(QStringLiteral(" "), tr("This dictionary has no id and cannot be uploaded."));
        return;
    }
    // The full lock comes before the id lock; when the id lock fails the full lock is given back,
    // and after the dialog both are released whatever it did.
    if (!acquireFullProjectLock(mainWindow()))
        return;
    if (!acquireProjectIDLock()) {
        releaseFullProjectLock();
        return;
    }
    webUploads->runUploadDialog();
    releaseFullProjectLock();
    releaseProjectIDLock();
}

std::optional<bool> ProjectManager::openPeldaProject(const QString &archivePath)
{
    const ManagerHost *host = ManagerHost::installed();
    StartupDisplay *startup = host ? host->visibleStartupWindow() : nullptr;
    QWidget *parent = startup ? startup->widget() : mainWindow();
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::RichText);
    box.setWindowTitle(QStringLiteral(" "));
    box.setText(QStringLiteral("<strong>") + archivePath.toHtmlEscaped() + QStringLiteral("</strong>"));
    box.setInformativeText(tr("This is a PELDA file and needs to be imported before opening.") + QStringLiteral("<br>")
                           + tr("Do you want to import it now?"));
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    yes->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    QPushButton *no = box.addButton(tr("No"), QMessageBox::NoRole);
    no->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    box.setDefaultButton(no);
    // Declining gives nothing, unlike false, which means an import was tried.
    if (DialogAnswerer::ask(box) != yes)
        return std::nullopt;
    if (archives)
        archives->importArchive(archivePath);
    // An import that opened nothing (cancelled, refused or failed, the user
    // told why) gives false: the start-up window shows its controls again,
    // without its chooser.
    return project != nullptr;
}

// ------------------------------------------------------------- closing

void ProjectManager::closeProject(bool emitClosed, bool network)
{
    if (!project)
        return;
    // A deferred close requested while one is already pending replaces it, so the last request
    // decides emitClosed and network.
    if (saver->saving()) {
        // The save under way still uses the dictionary: it is aborted, and
        // the dictionary closes when the save has returned.
        closeAfterSave = DeferredClose{emitClosed, network};
        saver->abortSave(tr("The dictionary was closed during the save, so the sign has not been saved. "
                            "Talvo offers to save it when the dictionary is opened again."));
        return;
    }
    // On a normal close every lock file is given back and the watch ended; when the connection is
    // lost (network false, as onNetworkLost passes) the held locks are only forgotten.
    if (network) {
        locks.releaseSignLocks(true);
        locks.releaseProjectLock();
        locks.releaseFullProjectLock();
        locks.releaseProjectIDLock();
        fileSystemWatcher.removePath(project->filename());
    } else {
        locks.forgetHeldLocks();
    }
    locks.closeProjectSession();
    forgetDictionaryLocks();
    cleanTempDir();
    removals.removeDeletedFilesOnClose(project->project_dir());
    sign = emptyRecord();
    setCurrentProject(nullptr);
    // project_closed comes last, after the project is gone, so a handler such as deleteProject's
    // finds no dictionary open.
    if (emitClosed)
        emit project_closed();
}

// -------------------------------------------------------- change tests

bool ProjectManager::projectTimestampChanged() const
{
    if (!project)
        return false;
    const std::optional<Json> onDisk = JsonStore::readFile(project->filename());
    // A file that cannot be read, is not an object or is empty counts as unchanged.
    if (!onDisk || !onDisk->is_object() || onDisk->empty())
        return false;
    // Saves only move the file's time stamp on. It is this session's when it
    // is the stamp of its last save, or the one the file held when this
    // session last read or wrote it whole: a file whose stamp does not match
    // its modification date (left so by older releases) keeps that stamp
    // through this session's own rewrites, such as the sign count after an
    // open.
    const QString stamp = JsonStore::text(*onDisk, "timeStamp");
    // Example: the file holds stamp B while this session last saved A and read A; B matches
    // neither, so the answer is changed. A file still holding A is unchanged.
    return stamp != project->getModifiedTimeStampProject() && stamp != JsonStore::text(project->jsn, "timeStamp");
}

bool ProjectManager::pendingProjectTimestampChange() const
{
    // A check that answers nothing counts as no change.
    return project && project->checkOtherUsersProjectDateTime(false).value_or(false);
}

bool ProjectManager::projectChanged() const
{
    return projectTimestampChanged() || pendingProjectTimestampChange();
}

// ------------------------------------------------------------ watching

void ProjectManager::onProjectChanged()
{
    // A watcher event whose stamp this session knows raises no signal.
    if (projectTimestampChanged())
        emit project_changed();
}

void ProjectManager::onLockLost(const QString &lockFile)
{
    const QString name = QFileInfo(lockFile).fileName();
    // Sign lock files are named <id>.json.lock, and chopped(10) drops that ten-letter suffix:
    // "12.json.lock" gives "12". Any other lock file is taken for the dictionary's own lock.
    const QString signId = name.endsWith(QLatin1String(".json.lock")) ? name.chopped(10) : QString();
    const QString text = signId.isEmpty()
        ? tr("The lock of this dictionary was taken over by another user or removed.")
        : tr("The lock of sign %1 was taken over by another user or removed: your changes to it cannot be saved.")
              .arg(signId.toHtmlEscaped());
    emit show_warning(tr("Lock lost"), text);
}

void ProjectManager::onNetworkLost(const QString &path)
{
    const QString shortText = tr("Connection to dictionary lost");
    QString longText = shortText;
    // Only a lost path that begins the open file's path closes the dictionary; the warning is
    // shown either way, longer when the dictionary closed.
    if (project && project->filename().startsWith(path)) {
        longText = QStringLiteral("<center>") + shortText + QStringLiteral("<br>") + project->name.toHtmlEscaped()
            + QStringLiteral("<br>") + tr("This dictionary has been closed.") + QStringLiteral("</center>");
        closeProject(true, false);
    }
    emit show_warning(shortText, longText);
}

// ----------------------------------------------------------------- locks

QString ProjectManager::editedSignId() const
{
    // Only while editing a loaded sign; the lock session asks this through the callback given in
    // the constructor.
    return editing && sign && sign->jsn ? signIdText(sign->id) : QString();
}

bool ProjectManager::acquireSignLocks(const QStringList &signIds)
{
    // Unlike editedSignId, the current sign's id is passed whether or not it is being edited.
    const QString current = sign && sign->jsn ? signIdText(sign->id) : QString();
    return locks.acquireSignLocks(signIds, current);
}

bool ProjectManager::acquireProjectLock(QWidget *widget, bool ignore_merge_lock)
{
    return locks.acquireProjectLock(widget, ignore_merge_lock);
}

bool ProjectManager::acquireFullProjectLock(QWidget *widget, bool ignore_merge_lock, const QString &message)
{
    return locks.acquireFullProjectLock(widget, ignore_merge_lock, message);
}

bool ProjectManager::acquireProjectIDLock()
{
    return locks.acquireProjectIDLock(mainWindow());
}

bool ProjectManager::lockedForEditing(QWidget *widget)
{
    // Without a widget, dialogs go over the main window.
    return locks.lockedForEditing(widget ? widget : mainWindow());
}

bool ProjectManager::lockedForMerging(QWidget *widget)
{
    return locks.lockedForMerging(widget ? widget : mainWindow());
}

std::unique_ptr<LoadProgress> ProjectManager::loadProgress(const QString &projectFile)
{
    const ManagerHost *host = ManagerHost::installed();
    // Shown over the start-up window while it is visible, else with no window.
    return std::make_unique<LoadProgressDisplay>(projectFile, host ? host->visibleStartupWindow() : nullptr);
}

void ProjectManager::showMovedFolders(const QStringList &destinations)
{
    ExtraFolderDialog::show(destinations);
}

MediaImportContext ProjectManager::programImportContext() const
{
    MediaImportContext context;
    // Without a host the context stays default: no ffmpeg path and no transcoding statistics.
    if (ManagerHost *host = ManagerHost::installed()) {
        context.ffmpeg = host->shippedResources().ffmpeg();
        context.transcodeStats = [host](const QString &source, const QString &transcoded) {
            host->transcodeStats(source, transcoded);
        };
    }
    return context;
}

QWidget *ProjectManager::mainWindow() const
{
    const ManagerHost *host = ManagerHost::installed();
    return host ? host->mainWindow() : nullptr;
}

// ------------------------------------------------------ write permission

bool ProjectManager::authorizeUser() const
{
    // With no dictionary open the user counts as authorised.
    return project ? project->writePermission : true;
}

void ProjectManager::setOldDictionaries(std::shared_ptr<OldDictionaries> support)
{
    // The same support is shared with the permissions helper, which gets the moved pointer.
    oldDictionaries = support;
    permissions.setOldDictionaries(std::move(support));
}

void ProjectManager::setDictionaryArchives(std::shared_ptr<DictionaryArchives> support)
{
    archives = std::move(support);
}

void ProjectManager::setWebUploads(std::shared_ptr<WebUploads> uploads)
{
    webUploads = std::move(uploads);
}

void ProjectManager::setReadWrite(bool readWrite)
{
    if (!project)
        return;
    // The catalogue is updated before the open dictionary's own flag.
    setWritePermission(project->filename(), readWrite);
    project->writePermission = readWrite;
}

// ------------------------------------------------------- dates and getters

double ProjectManager::getTalvoDateTime(const QDateTime &dateTime)
{
    return DateTimes::getTalvoDateTime(Moment::fromQDateTime(dateTime));
}

QDateTime ProjectManager::to_local_datetime(const QDateTime &dateTime)
{
    return DateTimes::to_local_datetime(dateTime);
}

QString ProjectManager::getCurrentDateTimeStr(const QString &isoDateTime) const
{
    QString text = isoDateTime;
    // An empty text means the open dictionary's last save; a text that cannot be read gives an
    // empty text.
    if (text.isEmpty() && project)
        text = project->last_save_datetime;
    const std::optional<Moment> moment = DateTimes::readStored(text);
    return moment ? DateTimes::displayText(*moment) : QString();
}

std::optional<QDateTime> ProjectManager::fromIsoFormat(const QString &text)
{
    const std::optional<Moment> moment = DateTimes::fromIsoFormat(text);
    return moment ? std::optional<QDateTime>(moment->toQDateTime()) : std::nullopt;
}

std::optional<QString> ProjectManager::current_project_filename() const
{
    return project ? std::optional<QString>(project->filename()) : std::nullopt;
}

QString ProjectManager::getCurrentProjectDir() const
{
    return project ? project->project_dir() : QString();
}

QString ProjectManager::getCurrentProjectName() const
{
    return project ? project->name : QString();
}

QString ProjectManager::getCurrentProjectSignLanguage() const
{
    return project ? project->sign_language : QString();
}

QString ProjectManager::getCurrentProjectVersionId() const
{
    return project ? project->version_id : QString();
}

QString ProjectManager::getCurrentProjectCreator() const
{
    return project ? project->project_creator : QString();
}

void ProjectManager::setCurrentProject(std::unique_ptr<Project> opened)
{
    // The language settings switch to the new file first; the assignment then destroys the
    // previous Project.
    useLanguagesOf(opened.get());
    project = std::move(opened);
}

SignPtr ProjectManager::emptyRecord() const
{
    // An empty sign bound to the open dictionary; with none open, null.
    return project ? std::make_shared<Sign>(*project, nullptr) : nullptr;
}

// ----------------------------------------------------------- editing

void ProjectManager::enterEditingMode()
{
    editing = true;
}

void ProjectManager::leaveEditingMode()
{
    if (inactivity_timer)
        inactivity_timer->stop();
    editing = false;
    // A loaded sign that is not new stays shown; a new or empty one is replaced by an empty
    // record, announced as the only result.
    if (sign && sign->jsn && !sign->isNew)
        return;
    sign = emptyRecord();
    signs = {sign};
    emit signs_found(signs);
}

void ProjectManager::onAmended()
{
    const ManagerHost *host = ManagerHost::installed();
    emit dirty(host && host->dirty());
}

void ProjectManager::cleanupNewSign()
{
    if (!sign || !sign->jsn || !sign->isNew || !project)
        return;
    const QString id = signIdText(sign->id);
    const QString stub = project->project_dir() + QStringLiteral("/_signs/") + id + QStringLiteral(".json");
    // Only a new sign whose stub, _signs/<id>.json, still exists is cleaned up.
    if (!QFileInfo::exists(stub))
        return;
    // The stub goes while its lock is still held.
    if (locks.holdsSignLock(id))
        CheckedFiles::remove(project->project_dir(), stub);
    // The lock is given back whether or not the stub was removed, and the sign is dropped.
    locks.releaseSignLock(locks.signLockPath(id));
    sign.reset();
}

// ------------------------------------------------------ saving a sign

qint64 ProjectManager::getNewId()
{
    qint64 id = ids.getNewId();
    // Ids are drawn until one is unused in the open dictionary; with none open the first id drawn
    // is taken.
    while (project && UsedIds::inUse(*project, id))
        id = ids.getNewId();
    return id;
}

void ProjectManager::saveSign(SignData &data, bool record, bool update_last_change)
{
    saver->saveSign(data, record, update_last_change);
    // Any close or reload requested during the save runs as soon as saveSign returns.
    runDeferredAfterSave();
}

void ProjectManager::runDeferredAfterSave()
{
    // A pending close wins over a pending reload and clears it, since the closed dictionary has
    // nothing to reload; both flags are reset before acting.
    if (const std::optional<DeferredClose> close = std::exchange(closeAfterSave, std::nullopt)) {
        reloadAfterSave = false;
        closeProject(close->emitClosed, close->network);
    } else if (std::exchange(reloadAfterSave, false)) {
        reloadCurrentProject();
    }
}

void ProjectManager::abortSave()
{
    saver->abortSave();
}

QString ProjectManager::saveFailure() const
{
    return saver->failure();
}

void ProjectManager::setSaveProgressDuration(const QList<SignData> &records)
{
    ManagerHost *host = ManagerHost::installed();
    ProgressDlg *dialog = host ? host->getProgressDlg() : nullptr;
    if (!dialog || !project)
        return;
    // The durations come from the media paths of all records together.
    dialog->setFileDurations(SignSaver::progressDurations(getMediaPaths(records), project->project_dir()));
}

void ProjectManager::setSaveProgressDuration(const QList<SignPtr> &signs)
{
    ManagerHost *host = ManagerHost::installed();
    ProgressDlg *dialog = host ? host->getProgressDlg() : nullptr;
    if (!dialog || !project)
        return;
    dialog->setFileDurations(SignSaver::progressDurations(getMediaPaths(signs), project->project_dir()));
}

QStringList ProjectManager::getMediaPaths(const QList<SignData> &records)
{
    QStringList paths;
    for (const SignData &record : records)
        paths += record.mediaPaths();
    return paths;
}

QStringList ProjectManager::getMediaPaths(const QList<SignPtr> &signs)
{
    QStringList paths;
    for (const SignPtr &sign : signs) {
        if (sign)
            paths += mediaPathsOf(*sign);
    }
    return paths;
}

bool ProjectManager::isCorruptVideoFile(const QString &path)
{
    return SignSaver::isCorruptVideoFile(path);
}

bool ProjectManager::isCorruptPictureFile(const QString &path)
{
    return SignSaver::isCorruptPictureFile(path);
}

SignPtr ProjectManager::newSign(const QString &file, const QVariantList &texts)
{
    if (!project)
        return nullptr;
    // Only a writable dictionary with a session can take a new sign, as its stub file needs a sign
    // lock.
    if (!project->writePermission || !locks.hasSession()) {
        emit show_warning(tr("New sign"), tr("This dictionary is open read-only: no sign can be added to it."));
        return nullptr;
    }
    // The texts are not used: without texts the sense gets one gloss without
    // a language, with texts none.
    const QList<GlossText> glossTexts = texts.isEmpty() ? QList<GlossText>() : QList<GlossText>{GlossText()};
    SignPtr made;
    NewSignFile stub = NewSignFile::Taken;
    // An id whose sign file already exists is passed over: its stub is made
    // exclusively, so an existing sign file is never touched.
    while (stub == NewSignFile::Taken) {
        // Each pass draws a new sign; Taken means its id is in use by a file or by another
        // session's lock, so the next id is drawn. An id that does not read as an integer becomes
        // 0, which createNewSignFile answers with Failed.
        made = project->getNewSign(file, glossTexts);
        stub = createNewSignFile(JsonStore::toInteger(made->id).value_or(0));
    }
    if (stub == NewSignFile::Failed) {
        emit show_warning(tr("New sign"), tr("No new sign can be made here:") + QStringLiteral("<br>")
                                              + newSignFailure.toHtmlEscaped());
        return nullptr;
    }
    sign = made;
    signs = {sign};
    emit signs_found(signs);
    return sign;
}

void ProjectManager::addNewSense()
{
    if (!project)
        return;
    if (const std::optional<Sense> sense = project->getNewSense())
        emit newSense(*sense);
}

void ProjectManager::addNewSentence(const QString &file, const Json &senseId, const QList<SentenceText> &texts)
{
    if (!project)
        return;
    if (const std::optional<Sentence> sentence = project->getNewSentence(file, texts))
        emit newSentence(senseId, *sentence);
}

bool ProjectManager::makeNewSignFile(qint64 signId)
{
    return createNewSignFile(signId) == NewSignFile::Made;
}

ProjectManager::NewSignFile ProjectManager::createNewSignFile(qint64 signId)
{
    // The failure text is cleared first, so after Made or Taken it is empty.
    newSignFailure.clear();
    if (!project || signId == 0 || !locks.hasSession()) {
        newSignFailure = tr("This dictionary is open read-only.");
        return NewSignFile::Failed;
    }
    const QString id = QString::number(signId);
    // The lock comes first, so that no other session's load takes the stub
    // for one left by a crash.
    if (!locks.acquireSignLock(id)) {
        // Taken only when the lock attempt left no failure text and the lock file exists; any
        // other refusal is Failed with a reason.
        newSignFailure = locks.lastFailure();
        // Another session holds this id's lock: the next id is tried.
        if (newSignFailure.isEmpty() && QFileInfo::exists(locks.signLockPath(id)))
            return NewSignFile::Taken;
        if (newSignFailure.isEmpty())
            newSignFailure = tr("The dictionary is locked against editing by another user.");
        return NewSignFile::Failed;
    }
    // The stub holds only the id and "new": true.
    Json stub = Json::object();
    stub["id"] = signId;
    stub["new"] = true;
    const QString path = project->project_dir() + QStringLiteral("/_signs/") + id + QStringLiteral(".json");
    // Made exclusively: an existing sign file is never touched.
    const CheckedFiles::Result made = CheckedFiles::createExclusive(project->project_dir(), path, JsonStore::serialise(stub));
    if (made)
        return NewSignFile::Made;
    // The lock is given back when the stub cannot be made, so a Taken or Failed id holds no lock.
    locks.releaseSignLock(locks.signLockPath(id));
    if (made.alreadyExists())
        return NewSignFile::Taken;
    newSignFailure = made.reason();
    return NewSignFile::Failed;
}

void ProjectManager::addObsoleteMedia(const QString &path)
{
    if (project)
        ObsoleteMedia(*project, [this](const QString &file) { addPossibleRemoval(file); }).queue(path);
}

void ProjectManager::saveAuthorsMessage(const QString &text)
{
    if (project)
        project->setDescription(text);
}

void ProjectManager::saveProjectName(const QString &name)
{
    if (!project)
        return;
    // Name and version changes also reach the catalogue; the other setters change only the open
    // dictionary.
    project->setProjectName(name);
    updateKnownProjectInfoName(project->filename(), name);
}

void ProjectManager::saveProjectSignLanguage(const QString &language)
{
    if (project)
        project->setProjectSignLanguage(language);
}

void ProjectManager::saveProjectVersionId(const QString &version)
{
    if (!project)
        return;
    project->setProjectVersionId(version);
    updateKnownProjectInfoVersion(project->filename(), version);
}

void ProjectManager::saveProjectCreator(const QString &creator)
{
    if (project)
        project->setProjectCreator(creator);
}

void ProjectManager::saveProjectDateTime()
{
    if (!project)
        return;
    project->setProjectDateTime();
    updateKnownProjectInfoDatetime(project->filename(), project->last_save_datetime);
}

void ProjectManager::checkOtherUsersProjectDateTime()
{
    if (project)
        project->checkOtherUsersProjectDateTime();
}

void ProjectManager::updateProjectFile()
{
    // The journal's dictionary records are dropped only after the project file was written, so a
    // failed write keeps them for recovery.
    if (project && project->updateProject())
        journal().removeDictionaryRecords();
}

// ----------------------------------------------- change journal and recovery

ChangeJournal ProjectManager::journal()
{
    // A fresh journal per call, for the open file; with none open its file name is empty.
    return ChangeJournal(WorkingFolders::workingDir(), project ? project->filename() : QString(),
                         [this](const QString &path) { addPossibleRemoval(path); });
}

CrashRecords ProjectManager::crashRecords()
{
    return CrashRecords(WorkingFolders::workingDir(), [this](const QString &path) { addPossibleRemoval(path); });
}

bool ProjectManager::recordChanges(const Json &record)
{
    // Without a dictionary nothing is recorded.
    return project && journal().recordChanges(record);
}

void ProjectManager::applyChanges()
{
    if (!project)
        return;
    CrashRecovery recovery(*this);
    recovery.applyChanges();
    // The signs in memory learn what the completed list edits changed.
    if (recovery.rewroteSignFiles())
        reloadCurrentProject();
}

void ProjectManager::recordValueChange(const char *key, const Json &value)
{
    if (!project)
        return;
    // What the project file holds now: the recovery of a crash completes the
    // change only while the file still holds it.
    const std::optional<Json> stored = JsonStore::readFile(project->filename());
    Json record{{key, value}};
    // The before value is recorded only when the file reads as an object, a key it lacks as null.
    // Example: renaming Birds to Aves records "projectName": "Aves" with the before value "Birds".
    if (stored && stored->is_object())
        record[CrashRecovery::kBefore] = stored->value(key, Json());
    recordChanges(record);
}

void ProjectManager::recordNameChange(const QString &name)
{
    recordValueChange("projectName", JsonStore::fromQString(name));
}

void ProjectManager::recordSignLanguageChange(const QString &language)
{
    recordValueChange("signLanguage", JsonStore::fromQString(language));
}

void ProjectManager::recordVersionIdChange(const QString &version)
{
    // A null version is recorded as JSON null, an empty non-null one as an empty string.
    recordValueChange("versionId", version.isNull() ? Json() : JsonStore::fromQString(version));
}

void ProjectManager::recordProjectCreatorChange(const QString &creator)
{
    recordValueChange("projectCreator", JsonStore::fromQString(creator));
}

void ProjectManager::recordDateTimeChange(const QString &dateTime)
{
    // The date-time is recorded without a before value.
    recordChanges(Json{{"modifiedDateTime", JsonStore::fromQString(dateTime)}});
}

void ProjectManager::recordDescriptionChange(const QString &description)
{
    recordValueChange("projectDescription", JsonStore::fromQString(description));
}

void ProjectManager::recordGramCatChange(const QList<GrammarCategory> &categories)
{
    recordValueChange("grammarCategories", workingForms(categories));
}

void ProjectManager::recordLangListChange(const QList<WrittenLanguage> &languages)
{
    recordValueChange("writtenLanguages", workingForms(languages));
}

void ProjectManager::recordDialectListChange(const QList<Dialect> &dialects)
{
    recordValueChange("dialects", workingForms(dialects));
}

void ProjectManager::recordImportInfo(const QString &archive, const QString &destination)
{
    crashRecords().recordImportInfo(archive, destination);
}

void ProjectManager::removeImportInfo()
{
    crashRecords().removeImportInfo();
}

void ProjectManager::recordExportInfo(const QString &projectFile, const QString &archive, bool existingReadWrite)
{
    crashRecords().recordExportInfo(projectFile, archive, existingReadWrite);
}

void ProjectManager::removeExportInfo()
{
    crashRecords().removeExportInfo();
}

// ------------------------------------------------------ editing inactivity

void ProjectManager::startInactivityTimer(QWidget *widget)
{
    inactivity->start(widget);
}

void ProjectManager::stopInactivityTimer()
{
    inactivity->stop();
}

void ProjectManager::onEditTimeout()
{
    inactivity->onEditTimeout();
}

// ------------------------------------------------ languages and fonts

QString ProjectManager::getLangName(int id) const
{
    if (!project)
        return {};
    // A language id the settings do not know gives an empty name.
    return langSettings.getLangName(id).value_or(QString());
}

void ProjectManager::setLanguages(const QVariantList &rows)
{
    // Signalled only when the rows change the set of languages.
    if (DictionarySettings::rowsChangeLanguageSet(rows))
        emit lang_list_changed();
}

void ProjectManager::setSelectedLangIds(const QVariantList &idsOrNames)
{
    if (langSettings.setSelectedLangIds(idsOrNames))
        emit lang_selection_change();
}

void ProjectManager::setSearchLangId(const QVariant &idOrName)
{
    if (langSettings.setSearchLangId(idOrName))
        emit search_lang_change();
}

QString ProjectManager::getSearchFontFamily() const
{
    return getFontFamily(getLangName(search_lang_id()));
}

void ProjectManager::setFontSizes(const QList<QPair<QVariant, int>> &sizes)
{
    for (const auto &[key, size] : sizes) {
        // A key may be a language id or name; the setting is stored under the name and signalled
        // with the id.
        const LanguageRef language = langSettings.languageOf(key);
        setFontSize(language.name, size);
        emit font_size_change(language.id, size);
    }
}

void ProjectManager::setFontFamilies(const QList<QPair<QVariant, QString>> &families)
{
    for (const auto &[key, family] : families) {
        const LanguageRef language = langSettings.languageOf(key);
        setFontFamily(language.name, family);
        emit font_family_change(language.id, family);
    }
}

void ProjectManager::setAutoKeyboard(Qt::CheckState state)
{
    auto settings = getSettings();
    settings->setValue(QStringLiteral("autoKeyboardSwitchState"), int(state));
    settings->sync();
}

QString ProjectManager::getTalvoVersion()
{
    // Without a stored version, "0.0.0".
    return getSettings()->value(QStringLiteral("Version"), QStringLiteral("0.0.0")).toString();
}

QString ProjectManager::getProjectTalvoVersion() const
{
    if (project && !project->talvo_version.isEmpty())
        return project->talvo_version;
    return getTalvoVersion();
}

QString ProjectManager::getCurrentUILang()
{
    const QString display = getSettings()->value(QStringLiteral("displayLang")).toString();
    const ManagerHost *host = ManagerHost::installed();
    const std::optional<QString> file = display.isEmpty() || !host ? std::nullopt : host->translationFile(display);
    if (!file)
        return QStringLiteral("en");
    // The complete base name of the host's translation file; no setting, no host or no file gives
    // "en".
    return QFileInfo(*file).completeBaseName();
}

// -------------------------------------------------------- file inventory

std::optional<QString> ProjectManager::createInventory(Project *dictionary, QProgressDialog *progress)
{
    // The abort flag is reset before each run and passed by reference, so a cancel during the run
    // can stop it. No dictionary given means the open one.
    abort_inventory = false;
    if (!dictionary)
        dictionary = project.get();
    if (!dictionary)
        return std::nullopt;
    return FileInventory::createInventory(*dictionary, progress, abort_inventory);
}

std::optional<QString> ProjectManager::createInventoryChangeFile(const QString &olderInventory,
                                                                 const QString &newerInventory)
{
    return InventoryChangeFile(*this).create(olderInventory, newerInventory);
}

bool ProjectManager::doesPathExist(const QString &path)
{
    return FileInventory::doesPathExist(path);
}

// ------------------------------------------------------------ list edits

void ProjectManager::amendProjectDialectList(QVariantList &rows)
{
    if (project && !rows.isEmpty())
        project->amendProjectDialects(rows);
}

void ProjectManager::amendLanguageList(const QVariantList &rows)
{
    if (!project || rows.isEmpty())
        return;
    // The language choice then follows the amended list.
    project->amendLanguageList(rows);
    followLanguageList();
}

void ProjectManager::setLanguageOrder(const QVariantList &rows)
{
    if (project && !rows.isEmpty())
        ListEdits(*project).setLanguageOrder(rows);
}

void ProjectManager::amendGramCatsList(const QVariantList &rows)
{
    if (project && !rows.isEmpty())
        project->amendGramCatsList(rows);
}

void ProjectManager::updateSignFiles(const QVariantList &gramCats, const QVariantList &dialects,
                                     const QVariantList &languages)
{
    if (!project)
        return;
    // Each kind of list is applied only when given.
    if (!gramCats.isEmpty())
        project->updateSignFileGramCats(gramCats);
    if (!dialects.isEmpty())
        project->updateSignFileDialects(dialects);
    if (!languages.isEmpty())
        project->updateSignFileLangs(languages);
}

// ------------------------------------------------------------ sign import

bool ProjectManager::importSignsFromProject(const QString &otherProjectFile)
{
    BusyCursor busy;
    return SignImporter(*this).importSignsFromProject(otherProjectFile);
}

// ------------------------------------------------------ location codes

QStringList ProjectManager::get_used_location_codes() const
{
    return project ? LocationCodes::get_used_location_codes(project->signs) : QStringList();
}

// ---------------------------------------------------------------- media names, hashes and folders

namespace {

// Runs `use` on the hash look-ups of `project` (none open: no folder, no records).
template <typename Use>
auto withMediaHashes(const Project *project, Use use)
{
    if (!project)
        return use(MediaHashes());
    // The index is local, so the MediaHashes given to `use` points to it only during the call and
    // must not be kept beyond it.
    const ProjectMediaIndex index(*project);
    return use(MediaHashes(project->project_dir(), &index));
}

} // namespace

// This and the statics below forward unchanged to MediaNames and ReleaseVersions.
QString ProjectManager::sanitizePath(const QString &path)
{
    return MediaNames::sanitizePath(path);
}

QString ProjectManager::checkFilepathLength(const QString &path, bool update)
{
    return MediaNames::checkFilepathLength(path, update);
}

QString ProjectManager::joinFilenameId(const QString &fileName, const QString &id)
{
    return MediaNames::joinFilenameId(fileName, id);
}

QString ProjectManager::joinFilenameId(const QString &fileName, qint64 id)
{
    return MediaNames::joinFilenameId(fileName, id);
}

bool ProjectManager::isVideo(const QString &path)
{
    return MediaNames::isVideo(path);
}

bool ProjectManager::isPicture(const QString &path)
{
    return MediaNames::isPicture(path);
}

const QStringList &ProjectManager::video_extensions()
{
    return MediaNames::video_extensions();
}

const QStringList &ProjectManager::picture_extensions()
{
    return MediaNames::picture_extensions();
}

const QStringList &ProjectManager::media_extensions()
{
    return MediaNames::media_extensions();
}

bool ProjectManager::olderThan(const QString &version, const QString &current)
{
    return ReleaseVersions::olderThan(version, current);
}

bool ProjectManager::isInProject(const QString &path) const
{
    return withMediaHashes(project.get(), [&](const MediaHashes &hashes) { return hashes.isInProject(path); });
}

QString ProjectManager::getHash(const QString &path) const
{
    return withMediaHashes(project.get(), [&](const MediaHashes &hashes) { return hashes.getHash(path); });
}

std::optional<QString> ProjectManager::getOriginalHash(const QString &path) const
{
    if (!project)
        return std::nullopt;
    // Without a dictionary this answers nothing rather than asking the empty look-up.
    return withMediaHashes(project.get(), [&](const MediaHashes &hashes) { return hashes.getOriginalHash(path); });
}

QString ProjectManager::getFreshHash(const QString &path)
{
    return MediaHashes::getFreshHash(path);
}

std::optional<QString> ProjectManager::fileInProject(const QString &path, const QString &mediaType) const
{
    return withMediaHashes(project.get(),
                           [&](const MediaHashes &hashes) { return hashes.fileInProject(path, mediaType); });
}

QString ProjectManager::getFileByHash(const QString &path, const QString &mediaType) const
{
    return withMediaHashes(project.get(),
                           [&](const MediaHashes &hashes) { return hashes.getFileByHash(path, mediaType); });
}

std::optional<QString> ProjectManager::data_dir() const
{
    return withMediaHashes(project.get(), [](const MediaHashes &hashes) { return hashes.data_dir(); });
}

QString ProjectManager::get_root(const QString &mediaType) const
{
    return withMediaHashes(project.get(), [&](const MediaHashes &hashes) { return hashes.get_root(mediaType); });
}

QString ProjectManager::getTypeDir(const QString &mediaType, const QString &path) const
{
    return withMediaHashes(project.get(),
                           [&](const MediaHashes &hashes) { return hashes.getTypeDir(mediaType, path); });
}

#include "moc_project_manager.cpp"
