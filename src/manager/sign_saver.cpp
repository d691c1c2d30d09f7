/*
 * Saves one sign-data record into the open dictionary in two phases. saveSign resets the per-save
 * state, refuses the save when the folder is gone, the lock is lost or the sign file was deleted,
 * then prepare drops deleted entries, gives new ids and builds one media wrapper per file to
 * import. The journal record, holding the new ids, is written before any media file changes.
 * runImports hands the wrappers to one MediaSaver, and its finished signal leads to
 * onSaveFinished, which either undoes the imports or stores the sign, writes its file, clears the
 * journal and stamps the dictionary. Every path ends in endSave, whose `ended` guard lets
 * save_finished fire once per save.
 */
#include "manager/sign_saver.h"

#include "core/checked_files.h"
#include "core/date_times.h"
#include "manager/change_journal.h"
#include "manager/dictionary_stamp.h"
#include "manager/project_manager.h"
#include "manager/sign_file_version.h"
#include "model/media_hashes.h"
#include "model/media_names.h"
#include "model/media_saver.h"
#include "model/picture_wrapper.h"
#include "model/project.h"
#include "model/video_wrapper.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// Kinds that key IdRecorder's map, so the same temporary id used by a sense and by a sentence maps
// to two separate new ids.
const char *const kSense = "sense";
const char *const kSentence = "sentence";
const char *const kExtra = "extra";

// Every media type except "ex_picture" counts as a video, so "sign", "sent" and "ex_video" all get
// a VideoWrapper.
bool isVideoType(const QString &mediaType)
{
    return mediaType != QLatin1String("ex_picture");
}

} // namespace

// The ids a save gives to new records, written into the journalled copy of
// the record, so that a re-save after a crash imports its media again under
// the same names instead of leaving the first copies behind.
class SignSaver::IdRecorder
{
public:
    // Takes the journal form of the record, which still holds the paths the user chose, before
    // prepare rewrites any path to its import target.
    explicit IdRecorder(Json journalled)
        : copy(std::move(journalled))
    {
    }

    void signGiven(qint64 id)
    {
        signId = id;
        changed = true;
    }
    // Only string ids are temporary ones; an entry that already has a numeric id needs no mapping
    // and leaves `changed` untouched.
    void given(const char *kind, const Json &temporary, qint64 id)
    {
        if (!temporary.is_string())
            return;
        ids[{kind, temporary.get<std::string>()}] = id;
        changed = true;
    }
    bool any() const { return changed; }

    // Builds the journal copy with the given ids put in. For example, a sense given 42 and its
    // sentence given 7 appear with those ids, while their media paths stay the original choices. A
    // recovery then finds the outside files again through chosenOutside.
    Json record() const
    {
        Json result = copy;
        if (signId) {
            result["id"] = *signId;
            // Without "new", a recovery takes the existing-sign branch of importSignVideo and
            // reuses this id instead of drawing another one.
            result.erase("new");
        }
        for (Json &sense : SignData::list(result, "senses")) {
            if (!sense.is_object())
                continue;
            replace(sense, kSense);
            for (Json &sentence : SignData::list(sense, "sentences"))
                replace(sentence, kSentence);
        }
        for (Json &file : SignData::list(result, "extraMediaFiles"))
            replace(file, kExtra);
        return result;
    }

private:
    // Entries without a string id, or with an id that no import recorded, stay as they are.
    void replace(Json &entry, const char *kind) const
    {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string())
            return;
        const auto found = ids.find({kind, entry["id"].get<std::string>()});
        if (found != ids.end())
            entry["id"] = found->second;
    }

    Json copy;
    std::optional<qint64> signId;
    std::map<std::pair<std::string, std::string>, qint64> ids;
    bool changed = false;
};

SignSaver::SignSaver(ProjectManager &manager)
    : pm(manager)
{
}

SignSaver::~SignSaver() = default;

// ------------------------------------------------------------- the save

void SignSaver::saveSign(SignData &data, bool record, bool update_last_change)
{
    // Resets every per-save field, since one SignSaver serves all the saves of the manager.
    project = pm.currentProject();
    pm.abort_flag = false;
    running = true;
    mediaDone = false;
    ended = false;
    journalled = false;
    lockedSign.clear();
    written.clear();
    // A snapshot of the removal queue, so that only removals queued by this save are kept for the
    // next sessions.
    queuedBefore = pm.possible_removals();
    unreadable.clear();
    dropped.clear();
    m_failure.clear();
    if (!project) {
        fail(tr("No dictionary is open."));
        return;
    }
    try {
        Json &json = data.json();
        // An existing sign needs a valid sign id. Only a record flagged "new" may lack one,
        // because importSignVideo gives it one.
        if (!json.is_object() || (!Project::getSignID(data.id()) && !data.flag("new"))) {
            fail(tr("The sign has no id."));
            return;
        }
        // A record marked new gets its id (and needs no lock) below.
        if (!data.flag("new"))
            lockedSign = QString::number(*Project::getSignID(data.id()));
        // Refuses before the record is touched, so a refused save leaves the editor's data
        // unstamped.
        if (const QString refused = refusal(data.flag("delete")); !refused.isEmpty()) {
            fail(refused);
            return;
        }
        // Stamped before the journal form is taken, so the journalled copy carries the unsaved
        // flag and the modification time.
        json["saved"] = false;
        json["modifiedDateTime"] = JsonStore::fromQString(DateTimes::storedText(Moment::now()));
        // The journal notes which version of the sign file the save started
        // from, so that a recovery never writes over another user's save.
        const Json journalForm = lockedSign.isEmpty() ? json : SignFileVersion::noted(json, signFile(lockedSign));
        // Built before prepare, so the recorder's copy keeps the original media paths and receives
        // only the ids.
        IdRecorder ids(journalForm);
        Imports imports;
        prepare(json, ids, imports);
        // Unreadable sign or sentence videos fail the save before anything is journalled or
        // copied. Unreadable extra media only go to `dropped`.
        if (!unreadable.isEmpty()) {
            fail(tr("These files cannot be read as videos: %1").arg(unreadable.join(QStringLiteral(", "))));
            return;
        }
        // Written once, with the ids just given, before any media import
        // changes a file of the dictionary; a save aborted while its media
        // were probed leaves none.
        if (record && !pm.abort_flag) {
            // A failed journal write is only printed. `journalled` stays false, so later steps
            // never remove a record that was never written.
            journalled = pm.journal().recordChanges(ids.any() ? ids.record() : journalForm);
            if (!journalled)
                std::printf("Talvo: cannot write the change journal %s\n", qPrintable(pm.getChangesFilePath()));
        }
        // storeSign reads the record from here once the media saver has finished.
        pm.sign_data = data;
        // Expected to reach endSave through onSaveFinished before it returns. Otherwise the check
        // below fails the save, so save_finished is still emitted.
        runImports(imports, update_last_change);
    } catch (const std::exception &error) {
        // Any exception from the JSON or media code becomes the failure reason.
        fail(QString::fromUtf8(error.what()));
    }
    if (!ended)
        fail(tr("The save did not end."));
}

// The order matters. Deleted entries go before ids are given, and senses get their ids before
// their sentences are imported.
void SignSaver::prepare(Json &record, IdRecorder &ids, Imports &imports)
{
    const bool deletion = SignData(record).flag("delete");
    if (deletion)
        queueDeletedSign(record);
    dropDeletedEntries(record);
    if (deletion)
        return; // a deletion imports nothing
    addPlaceholderSense(record);
    if (SignData(record).flag("delete_extraTexts"))
        record["extraTexts"] = Json::array();
    importSignVideo(record, ids, imports);
    importSentences(record, ids, imports);
    importExtraMedia(record, ids, imports);
}

// Queues the sign file and the media of the sign video and of each extra entry. Sentence media are
// handled by dropDeletedEntries, which drops every sentence on a deletion.
void SignSaver::queueDeletedSign(const Json &record)
{
    const Json id = record["id"];
    if (const std::optional<qint64> signId = Project::getSignID(id))
        pm.addPossibleRemoval(project->project_dir() + QStringLiteral("/_signs/") + QString::number(*signId)
                              + QStringLiteral(".json"));
    const ObsoleteMedia media = obsolete();
    media.queue(JsonStore::text(record, "path"), id);
    for (const Json &file : SignData::items(record, "extraMediaFiles")) {
        if (file.is_object())
            media.queue(JsonStore::text(file, "path"), id);
    }
}

void SignSaver::dropDeletedEntries(Json &record)
{
    const bool deletion = SignData(record).flag("delete");
    QStringList dropped;
    Json &senses = SignData::list(record, "senses");
    // Walks backwards so that erasing an element never shifts an index still to be visited.
    for (auto sense = senses.size(); sense-- > 0;) {
        if (!senses[sense].is_object()) {
            senses.erase(sense);
            continue;
        }
        Json &sentences = SignData::list(senses[sense], "sentences");
        for (auto sentence = sentences.size(); sentence-- > 0;) {
            // On a deletion every sentence goes. Otherwise a sentence goes when it is not an
            // object or is flagged "delete". Only object sentences have a path to collect.
            if (deletion || !sentences[sentence].is_object() || SignData(sentences[sentence]).flag("delete")) {
                if (sentences[sentence].is_object())
                    dropped.append(JsonStore::text(sentences[sentence], "path"));
                sentences.erase(sentence);
            }
        }
        if (SignData(senses[sense]).flag("delete"))
            senses.erase(sense);
    }
    // Each dropped sentence path is queued together with the media paths the record still names.
    // On a deletion that list is empty.
    const QStringList stillUsed = deletion ? QStringList() : SignData(record).mediaPaths();
    const ObsoleteMedia media = obsolete();
    for (const QString &path : std::as_const(dropped))
        media.queue(path, record["id"], stillUsed);
}

// A record with no sense gets one placeholder sense with a temporary id, the focal dialect when
// there is one, and an empty gloss for each written language.
void SignSaver::addPlaceholderSense(Json &record)
{
    Json &senses = SignData::list(record, "senses");
    if (!senses.empty())
        return;
    Json sense = Json::object();
    sense["id"] = JsonStore::fromQString(pm.getTempId());
    sense["dialectIds"] = Json::array();
    if (const std::optional<qint64> focal = pm.getFocalDialectId())
        sense["dialectIds"].push_back(*focal);
    sense["glossTexts"] = Json::array();
    for (const WrittenLanguage &language : project->writtenLanguages)
        sense["glossTexts"].push_back(Json{{"langId", language.id}, {"text", ""}});
    senses.push_back(std::move(sense));
}

void SignSaver::importSignVideo(Json &record, IdRecorder &ids, Imports &imports)
{
    // A new sign draws its id here. The id is recorded for the journal before its video is
    // imported under it.
    if (SignData(record).flag("new")) {
        const qint64 id = pm.getNewSignId();
        record["id"] = id;
        ids.signGiven(id);
        importVideo(record, QStringLiteral("sign"), id, imports);
        return;
    }
    // An existing sign imports its video only when that video is a new choice. A record without a
    // video path keeps the one stored in memory.
    const MediaObject media = SignData::mediaObject(record, QStringLiteral("sign"));
    if (needsImport(media))
        importVideo(record, QStringLiteral("sign"), *Project::getSignID(record["id"]), imports);
    else if (JsonStore::text(record, "path").isEmpty())
        keepStoredVideo(record);
}

void SignSaver::keepStoredVideo(Json &record) const
{
    // Does nothing when the project holds no such sign or the stored sign has no video.
    const SignPtr stored = storedSign(record["id"]);
    if (!stored || stored->path.isEmpty())
        return;
    record["path"] = JsonStore::fromQString(stored->path);
    record["hash"] = JsonStore::fromQString(stored->hash);
}

bool SignSaver::needsImport(const MediaObject &media) const
{
    // For example, an unreplaced file already in the dictionary gives false, while an existing
    // file outside it gives true.
    return !media.filename().isEmpty() && (media.isReplaced() || chosenOutside(media.filename()));
}

bool SignSaver::chosenOutside(const QString &path) const
{
    // A file outside the dictionary that no longer exists counts as not chosen, so it is not
    // imported.
    return !path.isEmpty() && !pm.isInProject(path) && QFileInfo::exists(path);
}

void SignSaver::importSentences(Json &record, IdRecorder &ids, Imports &imports)
{
    for (Json &sense : SignData::list(record, "senses")) {
        // The sense's new id is taken before its sentences are visited. A sense without a
        // temporary id keeps its id.
        if (SignData::hasTemporaryId(sense)) {
            const qint64 id = pm.getNewSenseId();
            ids.given(kSense, sense.value("id", Json()), id);
            sense["id"] = id;
        }
        for (Json &sentence : SignData::list(sense, "sentences")) {
            if (SignData::hasTemporaryId(sentence)) {
                const qint64 id = pm.getNewSentenceId();
                ids.given(kSentence, sentence.value("id", Json()), id);
                sentence["id"] = id;
                importVideo(sentence, QStringLiteral("sent"), id, imports);
                continue;
            }
            // A sentence whose id a crashed save recorded before importing
            // its video still names the file chosen outside the dictionary.
            const MediaObject media = SignData::mediaObject(sentence, QStringLiteral("sent"));
            // A sentence whose id is not an integer is never re-imported.
            const std::optional<qint64> id = JsonStore::toInteger(sentence["id"]);
            if (id && needsImport(media))
                importVideo(sentence, QStringLiteral("sent"), *id, imports);
        }
    }
}

// Every extra file of the stored sign whose path the record no longer lists is queued as obsolete.
// Nothing happens when no stored sign matches the id.
void SignSaver::queueDroppedExtraMedia(const Json &record)
{
    const SignPtr stored = storedSign(record["id"]);
    if (!stored)
        return;
    QStringList kept;
    for (const Json &file : SignData::items(record, "extraMediaFiles")) {
        if (file.is_object())
            kept.append(JsonStore::text(file, "path"));
    }
    const QStringList stillUsed = SignData(record).mediaPaths();
    const ObsoleteMedia media = obsolete();
    for (const ExtraMediaFile &file : stored->extra_media_files) {
        if (!kept.contains(file.path))
            media.queue(file.path, record["id"], stillUsed);
    }
}

void SignSaver::importExtraMedia(Json &record, IdRecorder &ids, Imports &imports)
{
    // Runs before any entry's path is rewritten to its import target, so `kept` holds the paths as
    // edited.
    queueDroppedExtraMedia(record);
    Json kept = Json::array();
    for (Json &file : SignData::list(record, "extraMediaFiles")) {
        if (!file.is_object()) {
            kept.push_back(std::move(file));
            continue;
        }
        const QString path = JsonStore::text(file, "path");
        // The type follows the file's extension, since entries carry no media type of their own.
        const QString type = MediaNames::isVideo(path) ? QStringLiteral("ex_video") : QStringLiteral("ex_picture");
        bool readable = true;
        if (SignData::hasTemporaryId(file)) {
            const qint64 id = pm.getNewExtraMediaId();
            ids.given(kExtra, file.value("id", Json()), id);
            file["id"] = id;
            readable = importEntry(file, type, id, imports);
        } else if (const std::optional<qint64> id = JsonStore::toInteger(file["id"]); id && chosenOutside(path)) {
            // An entry whose id a crashed save recorded before importing it
            // still names the file chosen outside the dictionary.
            readable = importEntry(file, type, *id, imports);
        }
        // A file that cannot be read leaves no entry behind.
        if (readable)
            kept.push_back(std::move(file));
        else
            dropped.append(path);
    }
    // The list is rebuilt without unreadable entries. Non-object entries are kept in place.
    record["extraMediaFiles"] = std::move(kept);
}

void SignSaver::importVideo(Json &entry, const QString &mediaType, qint64 ownerId, Imports &imports)
{
    // The filename read back here is still the chosen one, because importEntry rewrites the path
    // only on success.
    if (!importEntry(entry, mediaType, ownerId, imports))
        unreadable.append(SignData::mediaObject(entry, mediaType).filename());
}

bool SignSaver::importEntry(Json &entry, const QString &mediaType, qint64 ownerId, Imports &imports)
{
    // An entry without a file imports nothing and counts as readable.
    const MediaObject media = SignData::mediaObject(entry, mediaType);
    if (media.filename().isEmpty())
        return true;
    const bool video = isVideoType(mediaType);
    std::unique_ptr<MediaWrapper> wrapper;
    if (video)
        wrapper = std::make_unique<VideoWrapper>(media, pm.get_root(mediaType), ownerId, nullptr, importContext());
    else
        wrapper = std::make_unique<PictureWrapper>(media, pm.get_root(mediaType), ownerId, nullptr, true,
                                                   importContext());
    // A broken file of the dictionary itself stays as the record names it.
    if (video ? static_cast<VideoWrapper &>(*wrapper).isCorrupt() : static_cast<PictureWrapper &>(*wrapper).isCorrupt())
        return pm.isInProject(media.filename());
    // The hash comes from the media object first, then from the entry, and is computed from the
    // file only when both are empty.
    QString hash = media.getHash();
    if (hash.isEmpty())
        hash = JsonStore::text(entry, "hash");
    if (hash.isEmpty())
        hash = MediaHashes::getFreshHash(media.filename());
    // The entry now names the target path in the dictionary. The wrapper copies the file there
    // when the media saver runs.
    const QString target = wrapper->newPath();
    entry["path"] = JsonStore::fromQString(target);
    entry["hash"] = JsonStore::fromQString(hash);
    // A corrupt file left at the target by an earlier attempt goes first.
    if (QFileInfo::exists(target) && (video ? isCorruptVideoFile(target) : isCorruptPictureFile(target)))
        CheckedFiles::remove(project->project_dir(), target);
    // `imports` owns the wrapper until the save ends, and the media saver gets only raw pointers.
    imports.push_back(std::move(wrapper));
    return true;
}

bool SignSaver::isCorruptVideoFile(const QString &path)
{
    return VideoWrapper(MediaObject(path)).isCorrupt();
}

bool SignSaver::isCorruptPictureFile(const QString &path)
{
    return PictureWrapper(MediaObject(path)).isCorrupt();
}

void SignSaver::runImports(Imports &imports, bool update_last_change)
{
    // The wrappers stay owned by `imports`, which lives in saveSign until this call returns.
    QList<MediaWrapper *> wrappers;
    for (const auto &wrapper : imports)
        wrappers.append(wrapper.get());
    // A local saver. The lambda below captures it by reference, so `finished` must be emitted
    // before runImports returns.
    MediaSaver saver(wrappers, update_last_change, pm.getSavedMediaLogPath());
    QObject::connect(&saver, &MediaSaver::finished, &saver,
                     [this, &saver](bool flag) { onSaveFinished(flag, saver); });
    // Each file the saver writes is remembered for clearing the saved-media log and is queued as a
    // possible removal.
    QObject::connect(&saver, &MediaSaver::remove_file, &saver, [this](const QString &path) {
        written.append(path);
        pm.addPossibleRemoval(path);
    });
    QObject::connect(&saver, &MediaSaver::dont_remove_file, &pm, &ProjectManager::removePossibleRemoval);
    QObject::connect(&saver, &MediaSaver::save_progress, &pm, &ProjectManager::save_progress);
    // Lets abortSave reach the saver while it is processing events.
    QObject::connect(&pm, &ProjectManager::abort_save, &saver, &MediaSaver::abort);
    // Probing the media processes events: the save may be aborted already.
    if (pm.abort_flag)
        saver.abort();
    else
        saver.save();
}

// ------------------------------------------------------- end of the save

void SignSaver::onSaveFinished(bool update_last_change, MediaSaver &saver)
{
    // From here on abortSave does nothing: the save runs to its end.
    mediaDone = true;
    try {
        // Read before any branch, because the branches decide whether the log is cleared or
        // removed.
        const bool logExisted = pm.getSavedMediaLog().has_value();
        if (pm.abort_flag) {
            // An aborted save clears from the log the files it wrote. Its failure text was already
            // set by abortSave.
            if (logExisted)
                pm.journal().clearSavedMediaLog(written);
        } else if (const QString gone = missingFolder(); !gone.isEmpty()) {
            // The journal and the saved-media log stay for the next opening.
            warn(gone);
        } else if (const QString lost = lostLock(); !lost.isEmpty()) {
            // Nothing of the dictionary changes: the media go back as they were.
            saver.undoImports();
            if (logExisted)
                pm.journal().clearSavedMediaLog(written);
            failUnsaved(lost);
        } else if (const QStringList missing = saver.missing(); !missing.isEmpty()) {
            // Nothing of the save stays: the sign file keeps its media and
            // their hashes together.
            saver.undoImports();
            if (logExisted)
                pm.journal().clearSavedMediaLog(written);
            failUnsaved(tr("These files could not be copied into the dictionary: %1")
                            .arg(missing.join(QStringLiteral(", "))));
        } else if (storeSign(update_last_change)) {
            // The obsolete files are listed before the journal record goes, so a crash after this
            // point leaves neither the record nor the leftover files.
            keepObsoleteFilesForNextSessions();
            if (journalled)
                pm.journal().removeLastSignRecord();
            if (logExisted)
                pm.journal().removeSavedMediaLog();
            stampDictionary();
            if (!dropped.isEmpty())
                Q_EMIT pm.show_warning(tr("Files not added"),
                                       tr("These files cannot be read and were not added: %1")
                                           .arg(dropped.join(QStringLiteral(", ")))
                                           .toHtmlEscaped());
        } else {
            // Only the reason is set here. storeSign has already kept the journal record for
            // recovery.
            m_failure = tr("The sign file could not be written.");
        }
    } catch (const std::exception &error) {
        warn(QString::fromUtf8(error.what()));
    }
    endSave();
}

bool SignSaver::storeSign(bool update_last_change)
{
    // Set by saveSign before the imports ran.
    SignData &data = *pm.sign_data;
    const SignPtr saved = project->saveSign(data);
    // When the project returns no sign, an empty Sign becomes the current one, so `pm.sign` is
    // never null after a save.
    pm.sign = saved ? saved : std::make_shared<Sign>(*project, nullptr);
    pm.signs = {pm.sign};
    Q_EMIT pm.signs_found(pm.signs);
    // With no saved sign, the file is updated from the record's id instead.
    if (project->updateSignFile(saved, saved ? Json() : data.id()))
        return true;
    // The journal keeps the record for the recovery at the next opening,
    // marked saved: its media are in place. A save that reaches the sign
    // file drops the record at once, so the journal is written only here.
    if (update_last_change && journalled)
        pm.journal().updateLastChange();
    return false;
}

void SignSaver::keepObsoleteFilesForNextSessions() const
{
    // Keeps only paths queued during this save. For example, a queue of ["a"] before and ["a",
    // "b"] now keeps ["b"].
    QStringList queued = pm.possible_removals();
    queued.removeIf([this](const QString &path) { return queuedBefore.contains(path); });
    if (!queued.isEmpty())
        RemovalQueue::keepForNextSessions(project->project_dir(), queued);
}

void SignSaver::stampDictionary()
{
    DictionaryStamp::stampSave(pm, *project);
}

void SignSaver::endSave()
{
    // The guard lets fail and onSaveFinished both call this while save_finished is emitted once.
    if (ended)
        return;
    ended = true;
    running = false;
    pm.sign_data.reset();
    // Temporary ids are cleared only after the save, since the journal and the imports refer to
    // them until then.
    pm.ids.clearTempIds();
    pm.delete_flag = false;
    Q_EMIT pm.save_finished();
}

void SignSaver::failUnsaved(const QString &reason)
{
    // The journal record is dropped only when this save wrote it.
    if (journalled)
        pm.journal().removeUnsavedChanges();
    fail(reason);
}

void SignSaver::warn(const QString &reason)
{
    // Sets the failure reason, prints it, and shows it HTML-escaped because the warning text is
    // shown as rich text.
    m_failure = reason;
    std::printf("Talvo: sign not saved: %s\n", qPrintable(reason));
    Q_EMIT pm.show_warning(tr("Sign not saved"), reason.toHtmlEscaped());
}

void SignSaver::fail(const QString &reason)
{
    warn(reason);
    endSave();
}

void SignSaver::abortSave(const QString &closing)
{
    // Ignored when no save runs, or once onSaveFinished has begun, because undoing then could
    // split the media from the sign file.
    if (!running || mediaDone)
        return;
    pm.abort_flag = true;
    m_failure = closing;
    Q_EMIT pm.abort_save();
    // An empty `closing` means the user aborted, so the journal record goes. A closing dictionary
    // keeps it.
    if (journalled && closing.isEmpty())
        pm.journal().removeUnsavedChanges();
}

// --------------------------------------------------------- refusals

QString SignSaver::notSaved()
{
    return tr("Your changes have not been saved.");
}

QString SignSaver::signFile(const QString &signId) const
{
    return project->project_dir() + QStringLiteral("/_signs/") + signId + QStringLiteral(".json");
}

QString SignSaver::refusal(bool deletion) const
{
    // The folder check comes first, since a missing folder also makes the lock file unreadable.
    if (const QString gone = missingFolder(); !gone.isEmpty())
        return gone;
    // A record marked new has no lock and no file to check.
    if (lockedSign.isEmpty())
        return {};
    if (const QString lost = lostLock(); !lost.isEmpty())
        return lost;
    // A deletion passes even when the file is already gone.
    if (!deletion && !QFileInfo::exists(signFile(lockedSign)))
        return tr("Sign %1 has been deleted by another user.").arg(lockedSign) + QLatin1Char(' ') + notSaved();
    return {};
}

QString SignSaver::missingFolder() const
{
    // A save never makes the dictionary's folders: they are gone or moved.
    if (QFileInfo(project->project_dir() + QStringLiteral("/_signs")).isDir())
        return {};
    return tr("The dictionary folder %1 cannot be found.").arg(QDir::toNativeSeparators(project->project_dir()))
        + QLatin1Char(' ') + notSaved();
}

QString SignSaver::lostLock() const
{
    // Also empty for a new record, which needs no lock.
    if (lockedSign.isEmpty() || pm.locks.holdsSignLock(lockedSign))
        return {};
    if (!pm.locks.hasSession())
        return tr("This dictionary is open read-only.") + QLatin1Char(' ') + notSaved();
    // The message names the holder when the lock file names a session, and otherwise says the lock
    // was lost.
    const QString holder = pm.locks.getLockSessionFromFile(pm.locks.signLockPath(lockedSign)).value_or(QString());
    const QString text = holder.isEmpty()
        ? tr("Sign %1 is no longer locked for you: another user may have changed it.").arg(lockedSign)
        : tr("Another user (%1) has taken over sign %2.").arg(holder, lockedSign);
    return text + QLatin1Char(' ') + notSaved();
}

// ------------------------------------------------------------- helpers

ObsoleteMedia SignSaver::obsolete() const
{
    // Each obsolete file is queued through the manager's removal queue.
    return ObsoleteMedia(*project, [this](const QString &path) { pm.addPossibleRemoval(path); });
}

SignPtr SignSaver::storedSign(const Json &id) const
{
    // Null when the id is not a sign id or the project has no such sign.
    const std::optional<qint64> wanted = Project::getSignID(id);
    return wanted ? project->signById(*wanted) : nullptr;
}

MediaImportContext SignSaver::importContext() const
{
    // The program's context, with this dictionary's folder and removal queue put in.
    MediaImportContext context = pm.programImportContext();
    context.projectDir = project->project_dir();
    context.addPossibleRemoval = [this](const QString &path) { pm.addPossibleRemoval(path); };
    return context;
}

QList<QPair<QString, double>> SignSaver::progressDurations(const QStringList &paths, const QString &projectDir)
{
    const MediaHashes hashes(projectDir);
    QList<QPair<QString, double>> durations;
    for (const QString &path : paths) {
        std::unique_ptr<MediaWrapper> wrapper;
        bool corrupt = false;
        // Paths that are neither videos nor pictures get no progress entry.
        if (MediaNames::isVideo(path)) {
            auto video = std::make_unique<VideoWrapper>(MediaObject(path));
            corrupt = video->isCorrupt();
            wrapper = std::move(video);
        } else if (MediaNames::isPicture(path)) {
            auto picture = std::make_unique<PictureWrapper>(MediaObject(path));
            corrupt = picture->isCorrupt();
            wrapper = std::move(picture);
        } else {
            continue;
        }
        // A file counts when it comes from outside the dictionary, or when it is inside but exists
        // and is corrupt, which matches what importEntry imports.
        if (!hashes.isInProject(path) || (QFileInfo::exists(path) && corrupt))
            durations.append({path, wrapper->progressDuration()});
    }
    return durations;
}
