/*
 * Replays the change journal a crash left against the open dictionary. applyChanges reads the
 * records and drops value and list records whose "before" no longer matches the project file. It
 * asks once about unfinished sign saves, then writes the dictionary values and lists and saves
 * sign records again. Locks are taken in a fixed order: the full-project lock when list edits or
 * chosen unfinished saves need it, the project lock around the project file write, and each sign's
 * lock around its save. Records that could not be written, or whose sign file changed since, are
 * gathered in `kept` and written back as the journal. The constructor dereferences
 * manager.currentProject(), so a dictionary must be open.
 */
#include "manager/crash_recovery.h"

#include "manager/change_journal.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "manager/recovered_list_edits.h"
#include "manager/sign_file_version.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>

namespace {

QString textOf(const Json &value)
{
    // Null maps to an empty string, so a recorded cleared value empties the project field.
    return value.is_null() ? QString() : JsonStore::toQString(value);
}

// The languages' order is each user's own: it does not tell another
// user's change.
Json withoutOrders(Json list)
{
    // The list is taken by value, so erasing each object's "order" changes only this copy; a
    // non-array value and non-object items pass through unchanged.
    if (list.is_array()) {
        for (Json &item : list) {
            if (item.is_object())
                item.erase("order");
        }
    }
    return list;
}

bool sameStoredValue(const std::string &key, const Json &stored, const Json &before)
{
    // Only writtenLanguages ignores "order": stored [{name A, order 2}] and before [{name A, order
    // 1}] count as the same, so that record is not stale.
    if (key == "writtenLanguages")
        return withoutOrders(stored) == withoutOrders(before);
    return stored == before;
}

// Each array element is turned into an Item through its Json constructor; a non-array value gives
// an empty list, which then empties that list in the project.
template <typename Item>
QList<Item> itemsOf(const Json &list)
{
    QList<Item> items;
    if (list.is_array()) {
        for (const Json &item : list)
            items.append(Item(item));
    }
    return items;
}

} // namespace

CrashRecovery::CrashRecovery(ProjectManager &manager)
    : pm(manager)
    , project(*manager.currentProject())
{
}

// Returns true only when the answered button is Save; any other answer gives false, which discards
// the unfinished saves. Save is the default button.
bool CrashRecovery::askToSaveUnsavedChanges()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::RichText);
    box.setWindowTitle(QStringLiteral(" "));
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    box.setText(QStringLiteral("<b style='color:%1;'>%2</b>").arg(highlight, tr("Unsaved Changes")));
    box.setInformativeText(tr("<center><p>Talvo closed unexpectedly and left some changes unsaved.</p>"
                              "<p>Do you want to save those changes now?</p></center>"));
    QPushButton *save = box.addButton(tr("Save"), QMessageBox::YesRole);
    save->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::NoRole);
    discard->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    box.setDefaultButton(save);
    return DialogAnswerer::ask(box) == save;
}

void CrashRecovery::applyChanges()
{
    ChangeJournal journal = pm.journal();
    const std::vector<Json> records = withoutStaleRecords(journal.readRecords());
    const bool anyUnsaved = std::any_of(records.begin(), records.end(), [](const Json &record) {
        return ChangeJournal::isSignRecord(record) && !ChangeJournal::isSaved(record);
    });
    // Short-circuit: the question is shown only when at least one sign record is unfinished.
    const bool saveUnsaved = anyUnsaved && askToSaveUnsavedChanges();
    const bool listEdits = std::any_of(records.begin(), records.end(), isListRecord);

    // A list edit changes every sign file, as the unsaved saves may: both
    // need the full-project lock.
    const bool fullLock = (saveUnsaved || listEdits) && pm.acquireFullProjectLock(nullptr);
    std::vector<Json> kept;
    // Snapshot taken before applyDictionaryValues overwrites the lists; it feeds the sign-file row
    // changes and restores the lists if writing fails.
    const Lists before{project.grammar_categories, project.dialects, project.writtenLanguages};
    // Non-sign records are kept only when value records existed and writing them failed; without
    // value records nothing is written and none are kept.
    if (applyDictionaryValues(records, saveUnsaved) && !writeDictionaryFiles(records, before, fullLock)) {
        for (const Json &record : records) {
            if (!ChangeJournal::isSignRecord(record))
                kept.push_back(record);
        }
        // Lists no sign file knows yet must not reach the project file.
        if (listEdits) {
            project.grammar_categories = before.grammarCategories;
            project.dialects = before.dialects;
            project.writtenLanguages = before.writtenLanguages;
        }
    }
    if (anyUnsaved && !saveUnsaved)
        journal.clearSavedMediaLog();

    // The progress duration covers the signs that will be attempted: every finished save, plus the
    // unfinished ones when the user chose Save.
    QList<SignData> toSave;
    for (const Json &record : records) {
        if (ChangeJournal::isSignRecord(record) && (saveUnsaved || ChangeJournal::isSaved(record)))
            toSave.append(SignData(record));
    }
    pm.setSaveProgressDuration(toSave);

    // Progress is set up only when unfinished saves will really be written, which needs the
    // full-project lock.
    if (fullLock && saveUnsaved) {
        if (ManagerHost *host = ManagerHost::installed())
            host->setupSaveProgress(tr("Applying changes"));
    }
    QStringList changedByOthers;
    // Discarded unfinished saves leave the journal; a record whose sign file changed since is kept
    // and reported; an unfinished save without the full lock, or one whose lock or save fails, is
    // kept. Only records saved again successfully leave the journal.
    for (const Json &record : records) {
        if (!ChangeJournal::isSignRecord(record))
            continue;
        const bool saved = ChangeJournal::isSaved(record);
        if (!saved && !saveUnsaved)
            continue; // discarded
        if (changedSinceSaveBegan(record)) {
            // Another user saved the sign after this save began: kept.
            changedByOthers.append(idText(record));
            kept.push_back(record);
        } else if ((!saved && !fullLock) || !resave(record)) {
            kept.push_back(record);
        }
    }
    // Released only when it was acquired in this method.
    if (fullLock)
        pm.releaseFullProjectLock(&pm);
    // The journal is rewritten with only the kept records.
    journal.writeRecords(kept);
    if (!changedByOthers.isEmpty())
        tellSignsLeft(changedByOthers);
}

std::vector<Json> CrashRecovery::withoutStaleRecords(const std::vector<Json> &records)
{
    // An unreadable or non-object project file returns every record unchanged. Sign records and
    // records without "before" are always kept. For the others, each key other than "before"
    // compares the project file's current value (null when absent) with the record's "before"
    // value; any mismatch drops the record, and a single warning covers all dropped ones.
    const std::optional<Json> stored = JsonStore::readFile(project.filename());
    if (!stored || !stored->is_object())
        return records;
    std::vector<Json> current;
    bool dropped = false;
    for (const Json &record : records) {
        if (ChangeJournal::isSignRecord(record) || !record.contains(kBefore)) {
            current.push_back(record);
            continue;
        }
        bool stale = false;
        for (auto it = record.begin(); it != record.end(); ++it) {
            if (it.key() != kBefore)
                stale = stale || !sameStoredValue(it.key(), stored->value(it.key(), Json()), record.at(kBefore));
        }
        if (stale)
            dropped = true;
        else
            current.push_back(record);
    }
    if (dropped)
        pm.showWarning(tr("Changes not recovered"),
                       QStringLiteral("<b>%1</b><br>%2")
                           .arg(tr("Talvo closed unexpectedly while changing the dictionary's settings, and another "
                                   "user has changed them since."),
                                tr("Your changes to them were not written over the other user's.")));
    return current;
}

bool CrashRecovery::isListRecord(const Json &record)
{
    // Sign records never count as list records, even when they carry these keys.
    return !ChangeJournal::isSignRecord(record)
        && (record.contains("grammarCategories") || record.contains("dialects") || record.contains("writtenLanguages"));
}

QString CrashRecovery::idText(const Json &record)
{
    // Empty when the record has no id or Project::getSignID yields none; callers then skip the
    // version check and the sign lock.
    const std::optional<qint64> id = Project::getSignID(record.value("id", Json()));
    return id ? QString::number(*id) : QString();
}

bool CrashRecovery::changedSinceSaveBegan(const Json &record) const
{
    const QString id = idText(record);
    // Without an id the record counts as unchanged. The checked file is <project
    // dir>/_signs/<id>.json; id 42 gives .../_signs/42.json.
    return !id.isEmpty()
        && SignFileVersion::changedSince(record, project.project_dir() + QStringLiteral("/_signs/") + id
                                                     + QStringLiteral(".json"));
}

void CrashRecovery::tellSignsLeft(const QStringList &signIds)
{
    pm.showWarning(tr("Changes not recovered"),
                   QStringLiteral("<b>%1</b><br>%2<br>%3")
                       .arg(tr("Talvo closed unexpectedly while saving these signs, and another user has saved them since:"),
                            signIds.join(QStringLiteral(", ")),
                            tr("Your changes to them were not written over the other user's. They stay in the change "
                               "journal.")));
}

bool CrashRecovery::applyDictionaryValues(const std::vector<Json> &records, bool saveUnsaved)
{
    // Records are walked in journal order, so a later value overwrites an earlier one. A sign
    // record contributes only its modifiedDateTime, and only for a save that will be written.
    // Every other record is a value record whose known keys overwrite project fields; unknown keys
    // such as "before" are ignored.
    bool values = false;
    for (const Json &record : records) {
        if (ChangeJournal::isSignRecord(record)) {
            // The time of a save that is written again now.
            if ((saveUnsaved || ChangeJournal::isSaved(record)) && record.contains("modifiedDateTime"))
                project.last_save_datetime = textOf(record["modifiedDateTime"]);
            continue;
        }
        values = true;
        for (auto it = record.begin(); it != record.end(); ++it) {
            const std::string &key = it.key();
            if (key == "projectName")
                project.name = textOf(*it);
            else if (key == "signLanguage")
                project.sign_language = textOf(*it);
            else if (key == "versionId")
                project.version_id = textOf(*it);
            else if (key == "projectCreator")
                project.project_creator = textOf(*it);
            else if (key == "modifiedDateTime")
                project.last_save_datetime = textOf(*it);
            else if (key == "projectDescription")
                project.description = textOf(*it);
            else if (key == "grammarCategories")
                project.grammar_categories = itemsOf<GrammarCategory>(*it);
            else if (key == "writtenLanguages")
                project.writtenLanguages = itemsOf<WrittenLanguage>(*it);
            else if (key == "dialects")
                project.dialects = itemsOf<Dialect>(*it);
        }
    }
    return values;
}

bool CrashRecovery::writeDictionaryFiles(const std::vector<Json> &records, const Lists &before, bool fullLockHeld)
{
    // List edits without the full lock write nothing, not even the project file. Whether the
    // project lock is already held is noted first, so it is released afterwards only if taken
    // here. A refused lock or a failed updateProject returns false, and the caller then keeps the
    // value records.
    const bool listEdits = std::any_of(records.begin(), records.end(), isListRecord);
    if (listEdits && !fullLockHeld)
        return false; // without the full-project lock nothing is written
    if (listEdits)
        completeListEdits(records, before);
    const SessionLocks &locks = pm.locks;
    const bool held = locks.projectLock && locks.project_locks.contains(*locks.projectLock);
    if (!pm.acquireProjectLock(nullptr))
        return false;
    const bool written = project.updateProject();
    if (!held)
        pm.releaseProjectLock();
    return written;
}

void CrashRecovery::completeListEdits(const std::vector<Json> &records, const Lists &before)
{
    // Only the lists that some value record touched are rewritten in the sign files; their rows
    // come from comparing the snapshot with the recovered lists.
    const auto has = [&records](const char *key) {
        return std::any_of(records.begin(), records.end(), [key](const Json &record) {
            return !ChangeJournal::isSignRecord(record) && record.contains(key);
        });
    };
    if (has("grammarCategories"))
        project.updateSignFileGramCats(RecoveredListEdits::gramCatRows(before.grammarCategories, project.grammar_categories));
    if (has("dialects"))
        project.updateSignFileDialects(RecoveredListEdits::dialectRows(before.dialects, project.dialects));
    if (has("writtenLanguages"))
        project.updateSignFileLangs(RecoveredListEdits::languageRows(before.writtenLanguages, project.writtenLanguages));
    signFilesRewritten = true;
}

bool CrashRecovery::resave(const Json &record)
{
    // A record without a usable id is saved without taking a sign lock. The third saveSign
    // argument is true for an unfinished save. Success is read as an empty saveFailure(), and the
    // lock is released whether or not the save succeeded.
    const std::optional<qint64> id = Project::getSignID(record.value("id", Json()));
    const QString signId = id ? QString::number(*id) : QString();
    if (id && !pm.acquireSignLocks({signId}))
        return false;
    SignData data(SignFileVersion::withoutVersion(record));
    pm.saveSign(data, false, !ChangeJournal::isSaved(record));
    const bool saved = pm.saveFailure().isEmpty();
    if (id)
        pm.releaseSignLock(pm.locks.signLockPath(signId));
    return saved;
}
