#pragma once

#include "core/record_ids.h"
#include "manager/change_journal.h"
#include "manager/crash_records.h"
#include "manager/dictionary_archives.h"
#include "manager/web_uploads.h"
#include "manager/dictionary_locations.h"
#include "manager/dictionary_settings.h"
#include "manager/known_projects.h"
#include "manager/location_codes.h"
#include "manager/my_path_watcher.h"
#include "manager/old_dictionaries.h"
#include "manager/panel_queries.h"
#include "manager/project_creator.h"
#include "manager/project_deleter.h"
#include "manager/removal_queue.h"
#include "manager/session_locks.h"
#include "manager/startup_cleanups.h"
#include "manager/write_permission.h"
#include "model/list_records.h"
#include "model/project_services.h"
#include "model/sign_data.h"
#include "model/sign_records.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class InactivityTimer;
class Project;
class QFile;
class QProgressDialog;
class SignSaver;
class QTimer;
class QWidget;

// The one dictionary manager of the program: it holds the open dictionary,
// the current sign and the editing state, and offers opening, closing,
// locks, watching, write-permission checks and the per-dictionary settings.
// The work itself is done by the parts it holds: `locks` (sessions and lock
// files), `fileSystemWatcher`, `permissions`, `removals` and `langSettings`.
class ProjectManager : public QObject, public ProjectServices
{
    Q_OBJECT

public:
    // The lock expiry used when `lockTimeoutSeconds` is not set.
    static constexpr int LOCK_EXPIRES = 1800;

    explicit ProjectManager(QObject *parent = nullptr);
    ~ProjectManager() override;

    // ---- start-up work (run by the application object) ----------------
    void updateConfiguration();
    void cleanTempDir();
    void cleanExportDir(QFile *crashLog);
    void cleanImport(QFile *crashLog);
    void setupKnownProjectInfoDict();

    // ---- catalogue of known dictionaries --------------------------------
    std::optional<KnownProjectRecord> getKnownProjectInfo(const QString &path) const;
    void setKnownProjectInfo(const QString &path, const KnownProjectUpdate &update = {});
    void updateKnownProjectInfoName(const QString &path, const QString &name);
    void updateKnownProjectInfoPermission(const QString &path, bool readWrite);
    void updateKnownProjectInfoVersion(const QString &path, const QString &version);
    void updateKnownProjectInfoDatetime(const QString &path, const QString &modified);
    void updateKnownProjectInfoSize(const QString &path, int signCount);
    ProjectIdentity getProjectNameIdVersionSizeDatetime(const QString &path, bool fresh = false);
    std::optional<QString> getProjectId(const QString &path);
    static int getProjectSize(const QString &path);
    static QString getProjectFile(const QString &folder);
    static QString getProjectDirFromImport(const QString &archive);
    std::optional<bool> setWritePermission(const QString &path, bool write);
    bool minTalvoVersionCheck(const QString &path);

    // ---- dictionary and export locations ---------------------------------
    QStringList getProjectList(const QString &folder = QString()) const { return locations.getProjectList(folder); }
    QStringList getProjectLocations() const { return locations.getProjectLocations(); }
    QStringList getExportLocations() const { return locations.getExportLocations(); }
    void setProjectLocations(const QStringList &folders) { locations.setProjectLocations(folders); }
    void amendProjectList(const QString &projectFile, bool remove = false) { locations.amendProjectList(projectFile, remove); }
    QStringList updateExportDirectories(const QString &folder) { return locations.updateExportDirectories(folder); }
    QStringList removeEmptyExportDirectories() { return locations.removeEmptyExportDirectories(); }
    QStringList removeEmptyProjectDirectories() { return locations.removeEmptyProjectDirectories(); }
    void removeProjectSettings(const QString &projectFile) { locations.removeProjectSettings(projectFile); }

    // ---- creating and deleting dictionaries ------------------------------
    // The new project file, or nothing; `refusal` then tells why.
    std::optional<QString> newProject(const NewProjectData &data, const QString &extension, const QString &id = QString(),
                                      QString *refusal = nullptr);
    // Writes a first project file; the file, or an empty text when it cannot be written.
    QString newJson(const NewProjectData &data, const QString &file, const QString &id = QString());
    static QString talvoSlugify(const QString &text);
    QString getProjectLogo(const QString &projectDir = QString()) const;
    void saveProjectLogo(const QString &picture);
    bool deleteProject(const QString &projectFile);
    void recoverAfterCrash();

    // ---- opening, reloading, closing -----------------------------------
    Project *openProject(const QString &path);
    void reloadCurrentProject();
    // Offers to import the archive: nothing when the user says No; else
    // whether a dictionary is open after the import.
    std::optional<bool> openPeldaProject(const QString &archivePath);
    // Imports a dictionary archive the user chooses; exports the open
    // dictionary as an archive (see DictionaryArchives).
    void importProject();
    void exportProject();
    // Uploads the open dictionary to the web dictionary service (see
    // WebUploads): refused for a read-only dictionary or one without an id;
    // the dialog runs under the full project lock and the project-id lock.
    void updateWebProject();
    void closeProject(bool emit = true, bool network = true);
    void addPossibleRemoval(const QString &path) { removals.addPossibleRemoval(path); }
    void removePossibleRemoval(const QString &path) { removals.removePossibleRemoval(path); }
    const QStringList &possible_removals() const { return removals.possible_removals(); }
    void setProjectSettings();
    void updateProjectFiles();
    bool projectTimestampChanged() const;
    bool projectChanged() const;
    bool pendingProjectTimestampChange() const;
    int default_lang_id() const { return langSettings.default_lang_id(); }

    // ---- locks and sessions ---------------------------------------------
    bool acquireSignLocks(const QStringList &signIds = {});
    bool acquireProjectLock(QWidget *widget = nullptr, bool ignore_merge_lock = false);
    bool acquireFullProjectLock(QWidget *widget = nullptr, bool ignore_merge_lock = false,
                                const QString &message = QString());
    bool acquireProjectIDLock();
    void releaseSignLock(const QString &lockFile) override { locks.releaseSignLock(lockFile); }
    void releaseSignLocks(bool all = false) { locks.releaseSignLocks(all); }
    void releaseProjectLock() { locks.releaseProjectLock(); }
    void releaseFullProjectLock(QObject *holder = nullptr) { locks.releaseFullProjectLock(holder); }
    void releaseProjectIDLock() { locks.releaseProjectIDLock(); }
    bool isProjectFullyLocked() const { return locks.isProjectFullyLocked(); }
    bool lockedForEditing(QWidget *widget = nullptr);
    bool lockedForMerging(QWidget *widget = nullptr);
    bool lockFileHasExpired(const QString &path) const { return locks.lockFileHasExpired(path); }
    bool isMyLock(const QString &path) const { return locks.isMyLock(path); }
    std::optional<QString> getLockSessionFromFile(const QString &path) const { return locks.getLockSessionFromFile(path); }
    QStringList getProjectUsers(const QString &projectFile) const { return locks.getProjectUsers(projectFile); }
    QStringList getOtherProjectUsers(const QString &path) const { return locks.getOtherProjectUsers(path); }
    std::optional<QString> thisUser() const { return locks.thisUser(); }
    void removeExpiredLocks() { locks.removeExpiredLocks(); }

    // ---- write permission -----------------------------------------------
    bool isReadWrite(const QString &path) const override { return permissions.isReadWrite(path); }
    bool isSqliteReadWrite(const QString &path) const { return permissions.isSqliteReadWrite(path); }
    bool isWritableLocation(const QString &path) override { return permissions.isWritableLocation(path); }
    bool authorizeUser() const;
    // The support for dictionaries of older releases, installed at start-up
    // before the catalogue is read; without it old dictionaries do not open
    // and count as read-only.
    void setOldDictionaries(std::shared_ptr<OldDictionaries> support);
    // The dictionary archives the import and export commands use.
    void setDictionaryArchives(std::shared_ptr<DictionaryArchives> archives);
    // The web upload the upload command uses.
    void setWebUploads(std::shared_ptr<WebUploads> uploads);
    void setReadWrite(bool readWrite);

    // ---- dates, ids and the open dictionary's getters --------------------
    static double getTalvoDateTime(const QDateTime &dateTime);
    static QDateTime to_local_datetime(const QDateTime &dateTime);
    QString getCurrentDateTimeStr(const QString &isoDateTime = QString()) const;
    static std::optional<QDateTime> fromIsoFormat(const QString &text);
    // A new record id, never one the open dictionary already uses.
    qint64 getNewId();
    qint64 getNewSignId() override { return getNewId(); }
    qint64 getNewSenseId() override { return getNewId(); }
    qint64 getNewSentenceId() { return getNewId(); }
    qint64 getNewExtraMediaId() { return getNewId(); }
    QString getTempId() override { return ids.getTempId(); }
    const QStringList &tempIds() const { return ids.temporaryIds(); }
    std::optional<QString> current_project_filename() const;
    QString getCurrentProjectDir() const;
    QString getCurrentProjectName() const;
    QString getCurrentProjectSignLanguage() const;
    QString getCurrentProjectVersionId() const;
    QString getCurrentProjectCreator() const;
    void setCurrentProject(std::unique_ptr<Project> project);
    bool ableToEdit() const { return authorizeUser(); }
    Project *currentProject() const { return project.get(); }

    // ---- editing state ----------------------------------------------------
    void enterEditingMode();
    void leaveEditingMode();
    void onDeleteSign(bool flag) { delete_flag = flag; }
    void onAmended();
    void extraMediaAdded() { onAmended(); }
    void extraMediaRemoved() { onAmended(); }
    void cleanupNewSign();

    // ---- saving a sign ----------------------------------------------------
    // The whole save of one sign-data record; returns when it has ended
    // (`save_finished` emitted). `saveFailure` then tells why it did not
    // reach the sign file, or is empty.
    void saveSign(SignData &data, bool record = true, bool update_last_change = true);
    void abortSave();
    QString saveFailure() const;
    // Gives the save progress dialog the files the save will copy or
    // transcode, with their durations.
    void setSaveProgressDuration(const QList<SignData> &records);
    void setSaveProgressDuration(const QList<SignPtr> &signs);
    static QStringList getMediaPaths(const QList<SignData> &records);
    static QStringList getMediaPaths(const QList<SignPtr> &signs);
    static MediaObject mediaObject(const Json &entry, const QString &mediaType)
    {
        return SignData::mediaObject(entry, mediaType);
    }
    static bool isCorruptVideoFile(const QString &path);
    static bool isCorruptPictureFile(const QString &path);
    // Makes a new sign of a video with its stub file and makes it current.
    SignPtr newSign(const QString &file, const QVariantList &texts = {});
    // Hand the information page a new unsaved sense, or a new example
    // sentence for a sense, through `newSense` and `newSentence`.
    void addNewSense();
    void addNewSentence(const QString &file, const Json &senseId, const QList<SentenceText> &texts = {});
    // Takes the sign lock of a new sign and creates its stub file (never over
    // an existing file); false when the file exists or cannot be made.
    bool makeNewSignFile(qint64 signId);
    // Queues a media file an edit has made obsolete, unless it lies outside
    // the dictionary or another sign still uses it.
    void addObsoleteMedia(const QString &path) override;
    void saveAuthorsMessage(const QString &text);
    void saveProjectName(const QString &name);
    void saveProjectSignLanguage(const QString &language);
    void saveProjectVersionId(const QString &version);
    void saveProjectCreator(const QString &creator);
    void saveProjectDateTime();
    void checkOtherUsersProjectDateTime();
    void updateProjectFile();

    // ---- change journal and crash recovery ---------------------------------
    ChangeJournal journal();
    bool recordChanges(const Json &record);
    void updateLastChange() { journal().updateLastChange(); }
    void removeUnsavedChanges() { journal().removeUnsavedChanges(); }
    QString getChangesFilePath() { return journal().getChangesFilePath(); }
    std::optional<QString> getChangesFile() { return journal().getChangesFile(); }
    QString getSavedMediaLogPath() { return journal().getSavedMediaLogPath(); }
    std::optional<QString> getSavedMediaLog() { return journal().getSavedMediaLog(); }
    void clearSavedMediaLog() { journal().clearSavedMediaLog(); }
    void applyChanges();
    void recordNameChange(const QString &name) override;
    void recordSignLanguageChange(const QString &language) override;
    void recordVersionIdChange(const QString &version) override;
    void recordProjectCreatorChange(const QString &creator) override;
    void recordDateTimeChange(const QString &dateTime) override;
    void recordDescriptionChange(const QString &description) override;
    void recordGramCatChange(const QList<GrammarCategory> &categories) override;
    void recordLangListChange(const QList<WrittenLanguage> &languages) override;
    void recordDialectListChange(const QList<Dialect> &dialects) override;
    void recordImportInfo(const QString &archive, const QString &destination);
    void removeImportInfo();
    void recordExportInfo(const QString &projectFile, const QString &archive, bool existingReadWrite);
    void removeExportInfo();

    // ---- editing inactivity -----------------------------------------------
    void startInactivityTimer(QWidget *widget);
    void stopInactivityTimer();
    void onEditTimeout();

    // ---- languages, fonts and versions -----------------------------------
    int getLangId(const QString &name) const { return langSettings.getLangId(name); }
    QString getLangName(int id) const;
    QList<int> getProjectLangIds() const { return langSettings.getProjectLangIds(); }
    QList<int> getLangOrder() const { return getProjectLangIds(); }
    void setLanguages(const QVariantList &rows);
    void setSelectedLangIds(const QVariantList &idsOrNames);
    void setSearchLangId(const QVariant &idOrName);
    static QString getFontFamily(const QString &name) { return DictionarySettings::getFontFamily(name); }
    static int getFontSize(const QString &name) { return DictionarySettings::getFontSize(name); }
    int getFontSizeById(int id) const { return langSettings.getFontSizeById(id); }
    int getSearchFontSize() const { return getFontSizeById(search_lang_id()); }
    QString getSearchFontFamily() const;
    static void setFontSize(const QString &name, int size) { DictionarySettings::setFontSize(name, size); }
    static void setFontFamily(const QString &name, const QString &family) { DictionarySettings::setFontFamily(name, family); }
    void setFontSizes(const QList<QPair<QVariant, int>> &sizes);
    void setFontFamilies(const QList<QPair<QVariant, QString>> &families);
    static void setAutoKeyboard(Qt::CheckState state);
    static QString getTalvoVersion();
    QString getProjectTalvoVersion() const;
    static QString getCurrentUILang();
    const QList<int> &selected_lang_ids() const { return langSettings.selected_lang_ids; }
    int search_lang_id() const { return langSettings.search_lang_id; }

    // ---- file inventory (see FileInventory, InventoryChangeFile) ---------
    // Writes the inventory of `dictionary` (default: the open one); its
    // path, or nothing without a dictionary, when `progress` was cancelled
    // or `abort_inventory` was set.
    std::optional<QString> createInventory(Project *dictionary = nullptr, QProgressDialog *progress = nullptr);
    std::optional<QString> createInventoryChangeFile(const QString &olderInventory, const QString &newerInventory);
    static bool doesPathExist(const QString &path);
    bool abort_inventory = false;

    // ---- list edits: hand non-empty rows to the open dictionary -----------
    void amendProjectDialectList(QVariantList &rows);
    void amendLanguageList(const QVariantList &rows);
    // The languages' order alone, as the user's own (no file, no journal).
    void setLanguageOrder(const QVariantList &rows);
    void amendGramCatsList(const QVariantList &rows);
    // Rewrites the sign files with each non-empty list, in this order.
    void updateSignFiles(const QVariantList &gramCats = {}, const QVariantList &dialects = {},
                         const QVariantList &languages = {});

    // ---- queries for the panels (see PanelQueries) -----------------------
    void findSignById(const Json &signId, const Json &senseId = 0, std::optional<int> senseField = 0)
    {
        PanelQueries(*this).findSignById(signId, senseId, senseField);
    }
    void findSignsByComponents(const QStringList &codes, bool signal = true)
    {
        PanelQueries(*this).findSignsByComponents(codes, signal);
    }
    bool findSignsByFile(const QString &path, bool emitResult = true)
    {
        return PanelQueries(*this).findSignsByFile(path, emitResult);
    }
    std::optional<qsizetype> signCount2() { return PanelQueries(*this).signCount2(); }
    std::optional<qsizetype> signCountByCode2(const QString &code, const QList<qint64> &dialectIds,
                                              const QList<SignPtr> &signs = {})
    {
        return PanelQueries(*this).signCountByCode2(code, dialectIds, signs);
    }
    QList<Dialect> getAllDialects() { return PanelQueries(*this).getAllDialects(); }
    std::optional<qint64> getFocalDialectId() { return PanelQueries(*this).getFocalDialectId(); }
    std::optional<QList<qint64>> getSelectedDialectIds() { return PanelQueries(*this).getSelectedDialectIds(); }
    void setSelectedDialectIds(const QList<qint64> &dialectIds) { PanelQueries(*this).setSelectedDialectIds(dialectIds); }
    QString getAuthorsMessage() { return PanelQueries(*this).getAuthorsMessage(); }
    static QString dialectStr(const QList<Dialect> &dialects) { return PanelQueries::dialectStr(dialects); }
    QString dialectStr(const QList<qint64> &dialectIds) { return PanelQueries(*this).dialectStr(dialectIds); }
    MediaFileTexts getTextsByMediaFile(const QString &path, const QString &mediaType)
    {
        return PanelQueries(*this).getTextsByMediaFile(path, mediaType);
    }
    static std::optional<QStringList> getAllDeprecatedCodes() { return PanelQueries::getAllDeprecatedCodes(); }
    void showWarning(const QString &title, const QString &text) override { emit show_warning(title, text); }
    // ---- what the dictionary in memory asks of it (see ProjectServices) --
    QString runningTalvoVersion() const override { return getTalvoVersion(); }
    std::unique_ptr<LoadProgress> loadProgress(const QString &projectFile) override;
    void showMovedFolders(const QStringList &destinations) override;
    MediaImportContext programImportContext() const override;

    // ---- media names, kinds and versions (see MediaNames) -----------------
    static QString sanitizePath(const QString &path);
    static QString checkFilepathLength(const QString &path, bool update = false);
    static QString joinFilenameId(const QString &fileName, const QString &id);
    static QString joinFilenameId(const QString &fileName, qint64 id);
    static bool isVideo(const QString &path);
    static bool isPicture(const QString &path);
    static const QStringList &video_extensions();
    static const QStringList &picture_extensions();
    static const QStringList &media_extensions();
    static bool olderThan(const QString &version, const QString &current);

    // ---- media hashes and folders of the open dictionary (see MediaHashes) -
    bool isInProject(const QString &path) const;
    QString getHash(const QString &path) const;
    // Nothing when no dictionary is open or the path is not in a media folder.
    std::optional<QString> getOriginalHash(const QString &path) const;
    static QString getFreshHash(const QString &path);
    std::optional<QString> fileInProject(const QString &path, const QString &mediaType) const;
    QString getFileByHash(const QString &path, const QString &mediaType) const;
    std::optional<QString> data_dir() const;
    QString get_root(const QString &mediaType = QStringLiteral("sign")) const;
    QString getTypeDir(const QString &mediaType, const QString &path) const;

    // ---- importing the signs of another dictionary (see SignImporter) -----
    bool importSignsFromProject(const QString &otherProjectFile);

    // ---- location codes (see LocationCodes) ------------------------------
    static QStringList get_location_codes(const Sign &sign) { return LocationCodes::get_location_codes(sign); }
    static QStringList get_non_location_codes(const Sign &sign) { return LocationCodes::get_non_location_codes(sign); }
    static QStringList get_location_codes_from_list(const QStringList &codes)
    {
        return LocationCodes::get_location_codes_from_list(codes);
    }
    static QStringList get_non_location_codes_from_list(const QStringList &codes)
    {
        return LocationCodes::get_non_location_codes_from_list(codes);
    }
    // Empty when no dictionary is open.
    QStringList get_used_location_codes() const;
    void showMessage(const QString &text) { emit show_message(text); }

    // ---- state ------------------------------------------------------------
    SignPtr sign; // none, the current sign, or an empty record
    QList<SignPtr> signs;
    bool delete_flag = false;
    bool editing = false;
    QPointer<QWidget> edit_widget;
    QPointer<QTimer> inactivity_timer;
    std::optional<SignData> sign_data; // the record of the save under way
    bool abort_flag = false;

    SessionLocks locks;
    MyPathWatcher fileSystemWatcher;
    KnownProjects known_project_info_dict;
    DictionaryLocations locations;
    bool delete_success = false; // the outcome of the last deletion

public Q_SLOTS:
    void onProjectChanged();
    void onNetworkLost(const QString &path);
    // Tells the user that a lock this session held was taken over or removed.
    void onLockLost(const QString &lockFile);

Q_SIGNALS:
    void project_closed();
    void project_changed();
    void project_reloaded();
    void signs_found(const QList<SignPtr> &signs);
    void show_warning(const QString &shortText, const QString &longText);
    void show_info(const QString &shortText, const QString &longText);
    void show_message(const QString &text);
    void lang_selection_change();
    void search_lang_change();
    void lang_list_changed();
    void font_size_change(int langId, int size);
    void font_family_change(int langId, const QString &family);
    void lang_order_change(const QList<int> &langIds);
    void dirty(bool isDirty);
    // The end of every sign save, also of a failed or aborted one.
    void save_finished();
    void newSense(const Sense &sense);
    void newSentence(const Json &senseId, const Sentence &sentence);
    void abort_save();
    void save_progress(const QString &path, int progress, double duration, bool complete);

private:
    friend class SignSaver;

    static int refreshIntervalMs();
    // How making a new sign's stub file ended; `newSignFailure` tells why it
    // failed.
    enum class NewSignFile { Made, Taken, Failed };
    NewSignFile createNewSignFile(qint64 signId);
    // Deletes the stubs of new signs that the load found left by a crash,
    // and rewrites in order the sign files it found out of order.
    void rewriteSignFilesFoundByTheLoad();
    // Runs `rewrite` on each file under its sign lock, and takes it off the
    // list; a file whose lock another session holds stays for a later try.
    void rewriteUnderSignLocks(QStringList &files, const std::function<void(const QString &file)> &rewrite);
    // Closes or reloads the dictionary when that was asked for during the save.
    void runDeferredAfterSave();
    // Records a new dictionary value (or list) under `key` with the value the
    // project file holds.
    void recordValueChange(const char *key, const Json &value);
    Project *loadProject(const QString &path);
    Project *openLegacyProject(const QString &path);
    CrashRecords crashRecords();
    void openSession();
    void forgetDictionaryLocks();
    void useLanguagesOf(const Project *opened);
    // Keeps the shown and search languages among the dictionary's languages.
    void followLanguageList();
    QString editedSignId() const;
    SignPtr emptyRecord() const;
    QWidget *mainWindow() const;
    StartupCleanups cleanups();
    ProjectCreator creator() const;
    ProjectDeleter deleter();
    void removeDictionary(const QString &projectFile);

    std::unique_ptr<Project> project;
    RecordIds ids;
    RemovalQueue removals;
    DictionarySettings langSettings;
    WritePermission permissions;
    std::shared_ptr<OldDictionaries> oldDictionaries;
    std::shared_ptr<DictionaryArchives> archives;
    std::shared_ptr<WebUploads> webUploads;
    std::unique_ptr<SignSaver> saver;
    std::unique_ptr<InactivityTimer> inactivity;
    QString newSignFailure;
    struct DeferredClose
    {
        bool emitClosed;
        bool network;
    };
    std::optional<DeferredClose> closeAfterSave;
    bool reloadAfterSave = false;
};
