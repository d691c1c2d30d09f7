#pragma once

#include "core/json_store.h"
#include "model/component_index.h"
#include "model/sign_id_index.h"
#include "model/list_counts.h"
#include "model/list_records.h"
#include "model/media_path_finder.h"
#include "model/sense_id_set.h"
#include "model/sign_count_keeper.h"
#include "model/sign_records.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ProjectServices;
class SignData;

// One open dictionary: its project file and folder, the fields of the project
// file, its lists and its signs. Built from the path of a project file, it
// reads the whole dictionary folder, bringing older layouts up to date and
// repairing what it finds wrong; what must be written back is left in
// `project_updates` and `sign_updates` for the dictionary manager, which
// writes it under its locks.
class Project : public QObject
{
    Q_OBJECT

public:
    explicit Project(const QString &projectFile, QObject *parent = nullptr);
    // How the folder is read: opened for work (brought up to date and
    // repaired where it may be written, the user told what the load found),
    // or only looked at: nothing on disk is written, moved or renamed,
    // nothing is repaired in memory and no one is asked or told anything.
    enum class LoadMode { Open, LookOnly };
    Project(const QString &projectFile, LoadMode mode, QObject *parent = nullptr);
    ~Project() override;

    QString filename() const { return json_file; }
    QString project_dir() const;
    bool lookOnly() const { return m_lookOnly; }
    QString merge_dir() const;
    bool needsMergeReconciled() const;

    // The key-order rule: keys of `order` by their position there, keys
    // unknown to it first in their own order. In place.
    static void sortDictInplace(Json &object, const KeyOrder &order);
    // Re-orders a sign object and its records, unless its top-level keys are
    // exactly the sign file's keys in order.
    static void sortSignJsn(Json &sign);
    // Re-orders a project object, its lists and any embedded signs.
    static void sortProjectJsn(Json &project);

    // Rewrites the project file from the model (the caller holds the project
    // lock). Returns true, also when nothing was written.
    bool updateProject();
    // The number of sign files in `_signs` on disk, whoever wrote them.
    int countSignFiles() const;
    // Puts the sign count into the file's `signCount` when it differs: the
    // count this session keeps (the file's, with this session's changes) or,
    // when the file's count was wrong at the open, `count`. False when the
    // file could not be read or written.
    bool updateProjectSignCount(qint64 count);
    // Moves the file's `timeStamp` and `modifiedDateTime` forward to `iso`;
    // an older time leaves the file untouched. False when the file could not
    // be read or written.
    bool updateProjectTimeStamp(const QString &iso);
    // Where the stamp of the dictionary file takes its sign count from: the
    // sign files counted on disk, or the count the file holds with this
    // session's changes since (see SignCountKeeper; counted on disk when that
    // count cannot be built on).
    enum class SignCountSource { OnDisk, Kept };
    // The time stamp (as updateProjectTimeStamp) and the sign count, in one
    // read and at most one write of the file. The count the file holds
    // afterwards; nothing when the file could not be read or written.
    std::optional<qint64> updateProjectStamp(const QString &iso, SignCountSource source);
    // Folds "update_datetime.txt" into the project file (`set` true; the
    // result is then false) or only tells whether it holds a newer time.
    // Nothing without that file.
    std::optional<bool> checkOtherUsersProjectDateTime(bool set = true);
    // The time-stamp text of `iso`, by default of `last_save_datetime`.
    QString getModifiedTimeStampProject(const std::optional<QString> &iso = std::nullopt) const;

    // Writes (or, with `sign` null, deletes the file of `deletedId`) a sign
    // file from its record. False when the file could not be written or its
    // write did not end in time.
    bool updateSignFile(const SignPtr &sign, const Json &deletedId = Json());

    // Replaces a saved sign's record in memory by one built from its data
    // (see SignUpdater); the new record, or null for a deletion.
    SignPtr saveSign(SignData &data);
    // The integer id of a sign id, a sign object or a record; nothing when it
    // is empty or 0.
    static std::optional<qint64> getSignID(const Json &idOrObject);
    static std::optional<qint64> getSignID(const SignPtr &sign);

    // The dictionary's own values; each change is journalled at once, the
    // project file follows with `updateProject`.
    void setProjectName(const QString &value);
    void setProjectSignLanguage(const QString &value);
    void setProjectVersionId(const QString &value);
    void setProjectCreator(const QString &value);
    void setDescription(const QString &value);
    // The last-save date-time becomes now.
    void setProjectDateTime();

    // ---- list edits (see ListEdits, SignFileListEdits) and counts ---------
    void updateSignFileGramCats(const QVariantList &rows);
    void updateSignFileDialects(const QVariantList &rows);
    void updateSignFileLangs(const QVariantList &rows);
    void amendGramCatsList(const QVariantList &rows);
    void amendLanguageList(const QVariantList &rows);
    // Writes the ids given to new dialects into their rows.
    void amendProjectDialects(QVariantList &rows);
    ListUseCount countSignsSensesForDialect(qint64 dialectId) const;
    ListUseCount countSignsSensesForGramCat(qint64 categoryId) const;
    ListUseCount countSignsSensesForProject() const;
    ListUseCount countSignsSensesGlossesForLanguage(qint64 languageId = 0) const;

    // ---- queries (see ProjectQueries) and new records (see NewRecords) ----
    SignPtr getSign(const Json &signId) const;
    qsizetype getSignCount() const;
    std::optional<QStringList> getComponents(const Json &signId) const;
    QList<SignPtr> getSignsByComponent(const QStringList &codes, const QList<qint64> &dialectIds,
                                       const QList<SignPtr> &candidates = {}) const;
    qsizetype getSignCountByComponent(const QStringList &codes, const QList<qint64> &dialectIds,
                                      const QList<SignPtr> &candidates = {}) const;
    QList<Sense> getSenses(const Json &signId) const;
    QList<Sentence> getSentences(const Json &signId, const Json &senseId) const;
    std::optional<GrammarCategory> getGrammarCategory(const Json &signId, const Json &senseId) const;
    QList<Dialect> getAllGlossDialects(const Json &signId, const Json &senseId) const;
    // Sorts `writtenLanguages` into display order and gives their ids.
    QList<qint64> getWrittenLanguageIds();
    qint64 getWrittenLanguageId(const QString &name) const;
    std::optional<QString> getWrittenLanguageName(qint64 id) const;
    std::optional<qint64> getWrittenLanguageOrder(qint64 id) const;
    std::optional<Dialect> getFocalDialect() const;
    // The new records need the dictionary manager's ids: nothing without it.
    SignPtr getNewSign(const QString &videoPath, const QList<GlossText> &glossTexts = {});
    std::optional<Sense> getNewSense();
    std::optional<Sentence> getNewSentence(const QString &videoPath, const QList<SentenceText> &texts = {});
    SignPtr getSignByHash(const QString &hash) const;
    std::optional<QString> getSignVideoByHash(const QString &hash) const;
    std::optional<QString> getSentenceVideoByHash(const QString &hash) const;
    std::optional<QString> getExVideoByHash(const QString &hash) const;
    std::optional<QString> getExPictureByHash(const QString &hash) const;

    // A new sense id from the dictionary manager, or nothing when it has none.
    std::optional<qint64> newSenseId() const;
    MediaPathFinder &mediaPaths() { return media_paths; }
    // The signs by component code (it follows `signs` by itself).
    ComponentIndex &componentIndex() const { return component_index; }
    // The signs by id and the ids their records carry (it follows `signs`;
    // whoever adds or removes a sign tells it).
    SignIdIndex &signIdIndex() const { return sign_id_index; }
    // The sign with `id`, or null.
    SignPtr signById(qint64 id) const { return sign_id_index.find(signs, id); }
    // The object the load kept for sign `id` (see `sign_jsns`), or null.
    std::shared_ptr<Json> rawSign(qint64 id) const;
    // Lets go of the object kept for sign `id`.
    void dropRawSign(qint64 id);
    // The signs this session's sign-file writes added or removed since the
    // dictionary file last took a count from it.
    SignCountKeeper &signCountKeeper() { return sign_count_keeper; }
    ProjectServices *services() const;
    // Tells the user that a planted file of the dictionary was left alone.
    void warnFileRefused(const CheckedFiles::Result &refused) const;

    // Fields of the project file.
    QString name;
    QString sign_language;
    QString id;
    QString version_id;
    QString last_save_datetime;
    QString project_creator;
    QString description;
    qint64 size = -1;
    QString talvo_version;
    QList<Dialect> dialects;
    QList<GrammarCategory> grammar_categories;
    QList<WrittenLanguage> writtenLanguages;

    QString json_file;
    // The project object as read and upgraded; empty when the project file
    // could not be read or the folder not upgraded. While the dictionary is
    // read, `sign_jsns` holds the sign objects read from the sign files (the
    // raw data's `signs`); once the records are built it keeps only those the
    // load re-ordered (see `unsorted_sign_files`): the sign files hold the
    // rest.
    Json jsn;
    std::vector<std::shared_ptr<Json>> sign_jsns;
    QList<SignPtr> signs;
    QList<qint64> selected_dialect_ids;
    bool writePermission = false;
    bool project_updates = false;
    QList<SignPtr> sign_updates;
    // Sign files the load took for stubs left by an interrupted first save,
    // and sign files whose keys are out of order: the manager deletes the
    // first and rewrites the others in order, each under its sign lock.
    QStringList leftover_sign_files;
    QStringList unsorted_sign_files;
    // Pictures converted to PNG by the load; absent (null) when none.
    std::optional<QStringList> invalid_files;
    // Sense ids met since the dictionary was built.
    SenseIdSet old_sense_ids;
    bool sense_ids_changed = false;
    bool ignore_duplicate_sense_id_check = false;

    // Keeps sense ids as they are while records are built, even when another
    // record (an earlier unsaved one, or the sign being rebuilt) has the same.
    class KeepSenseIds
    {
    public:
        explicit KeepSenseIds(Project &project)
            : m_project(project)
            , m_before(project.ignore_duplicate_sense_id_check)
        {
            m_project.ignore_duplicate_sense_id_check = true;
        }
        ~KeepSenseIds() { m_project.ignore_duplicate_sense_id_check = m_before; }
        KeepSenseIds(const KeepSenseIds &) = delete;
        KeepSenseIds &operator=(const KeepSenseIds &) = delete;

    private:
        Project &m_project;
        bool m_before;
    };

private:
    friend class ProjectLoader;

    // The project file through the checked file operations of its folder.
    bool writeProjectFile(const Json &object);
    // Reads the project file, lets `change` change it, and writes it when
    // `change` answers true. False when it could not be read or written.
    bool changeProjectFile(const std::function<bool(Json &)> &change);
    static bool putSignCount(Json &file, qint64 count);
    bool putTimeStamp(Json &file, const QString &iso) const;
    std::optional<Json> readProjectFile() const;
    Json listWithOldEntries(const char *key, const char *idKey, const std::vector<std::pair<qint64, Json>> &entries) const;
    // When the file on disk holds a newer time stamp than the model: takes
    // its modification time and returns its stamp.
    std::optional<QString> takeNewerFileTimes();

    QString m_projectDir;
    bool m_lookOnly = false;
    // The positions in `sign_jsns` by sign id, built at first use and again
    // when `sign_jsns` changed otherwise than through dropRawSign.
    void followRawSigns() const;

    MediaPathFinder media_paths;
    mutable QHash<qint64, std::size_t> raw_positions;
    mutable const std::shared_ptr<Json> *raw_storage = nullptr;
    mutable std::size_t raw_count = 0;
    mutable ComponentIndex component_index;
    mutable SignIdIndex sign_id_index;
    SignCountKeeper sign_count_keeper;
};
