/*
 * Keeps one dictionary's records in a change journal that same-named dictionaries share, and
 * cleans up after its media saves. Every read parses the whole journal through readAll. Every
 * change to existing records reads all records, edits only those that isMine accepts, and rewrites
 * the journal atomically through writeAll; recordChanges instead appends. clearSavedMediaLog reads
 * the saved-media log once, then either deletes what an aborted save wrote or rolls back a crashed
 * save, and removes the log in both cases.
 */
#include "manager/change_journal.h"

#include "core/atomic_file.h"
#include "core/checked_files.h"
#include "manager/dictionary_files.h"
#include "manager/record_sequence.h"
#include "model/saved_media_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const char *const kTag = "projectFile";

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields empty bytes rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ChangeJournal::ChangeJournal(const QString &workingDir, const QString &projectFile, RemovalQueue queueRemoval)
    : workingDir(workingDir)
    , projectFile(DictionaryFiles::cleanPath(projectFile))
    , projectKey(DictionaryFiles::catalogueKey(projectFile))
    , queueRemoval(std::move(queueRemoval))
{
}

QString ChangeJournal::getChangesFilePath() const
{
    // Only the file name counts, so "/a/dict.x" and "/b/dict.x" both use "changes-dict.x".
    return workingDir + QStringLiteral("/changes-") + QFileInfo(projectFile).fileName();
}

std::optional<QString> ChangeJournal::getChangesFile() const
{
    const QString path = getChangesFilePath();
    return QFileInfo::exists(path) ? std::optional<QString>(path) : std::nullopt;
}

QString ChangeJournal::getSavedMediaLogPath() const
{
    return workingDir + QStringLiteral("/saved-media-") + QFileInfo(projectFile).fileName();
}

std::optional<QString> ChangeJournal::getSavedMediaLog() const
{
    const QString path = getSavedMediaLogPath();
    return QFileInfo::exists(path) ? std::optional<QString>(path) : std::nullopt;
}

bool ChangeJournal::isSignRecord(const Json &record)
{
    // Sign records are told apart by an "id" key; the others are the dictionary's value and list
    // records.
    return record.is_object() && record.contains("id");
}

bool ChangeJournal::isSaved(const Json &record)
{
    const auto saved = record.find("saved");
    return saved != record.end() && saved->is_boolean() && saved->get<bool>();
}

// ------------------------------------------------------------ the journal

Json ChangeJournal::tagged(const Json &record) const
{
    Json result = Json::object();
    // The tag is set from this dictionary, and any tag already in the record is skipped, so a
    // record copied from another dictionary is retagged.
    result[kTag] = JsonStore::fromQString(projectFile);
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it.key() != kTag)
            result[it.key()] = it.value();
    }
    return result;
}

Json ChangeJournal::untagged(Json record)
{
    record.erase(kTag);
    return record;
}

bool ChangeJournal::isMine(const Json &record) const
{
    if (!record.is_object())
        return false;
    const auto tag = record.find(kTag);
    // Untagged records count as this dictionary's; tags are compared by catalogue key, not by the
    // raw path.
    return tag == record.end() || DictionaryFiles::catalogueKey(JsonStore::toQString(*tag)) == projectKey;
}

std::vector<Json> ChangeJournal::readAll() const
{
    const std::optional<QString> path = getChangesFile();
    return path ? RecordSequence::parse(readBytes(*path)) : std::vector<Json>();
}

bool ChangeJournal::writeAll(const std::vector<Json> &records)
{
    const QString path = getChangesFilePath();
    if (records.empty()) {
        // An empty list deletes the journal instead of leaving an empty file.
        removeFile(path);
        return true;
    }
    return AtomicFile::write(path, RecordSequence::serialise(records));
}

bool ChangeJournal::recordChanges(const Json &record)
{
    QDir().mkpath(workingDir);
    QFile file(getChangesFilePath());
    // ReadWrite is needed to read the last byte below; Append still puts every write at the end.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    QByteArray text = RecordSequence::serialise(tagged(record));
    // After a record cut off by a crash, the new one starts on a line of its own.
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
        text.prepend('\n');
    return file.write(text) == text.size() && file.flush();
}

std::vector<Json> ChangeJournal::readRecords() const
{
    std::vector<Json> records;
    for (const Json &record : readAll()) {
        if (isMine(record))
            records.push_back(untagged(record));
    }
    return records;
}

bool ChangeJournal::writeRecords(const std::vector<Json> &records)
{
    // Other dictionaries' records keep their places; this dictionary's replacements go to the end.
    std::vector<Json> all = readAll();
    std::erase_if(all, [this](const Json &record) { return isMine(record); });
    for (const Json &record : records)
        all.push_back(tagged(record));
    return writeAll(all);
}

int ChangeJournal::lastSignRecord(const std::vector<Json> &records) const
{
    for (int index = int(records.size()) - 1; index >= 0; --index) {
        if (isMine(records[index]) && isSignRecord(records[index]))
            return index;
    }
    return -1;
}

void ChangeJournal::updateLastChange()
{
    std::vector<Json> all = readAll();
    const int last = lastSignRecord(all);
    if (last < 0)
        return;
    // Only the latest sign record of this dictionary is marked; earlier ones keep whatever "saved"
    // value they had.
    all[last]["saved"] = true;
    writeAll(all);
}

void ChangeJournal::removeUnsavedChanges()
{
    std::vector<Json> all = readAll();
    // Nothing happens without a journal; an existing journal that yields no records is rewritten
    // as empty, which deletes it.
    if (all.empty() && !getChangesFile())
        return;
    std::erase_if(all, [this](const Json &record) {
        // Records without a "saved" key are kept; a record goes when it has "saved" that is not
        // the boolean true.
        return isMine(record) && isSignRecord(record) && record.contains("saved") && !isSaved(record);
    });
    writeAll(all);
}

void ChangeJournal::removeLastSignRecord()
{
    std::vector<Json> all = readAll();
    const int last = lastSignRecord(all);
    if (last >= 0)
        all.erase(all.begin() + last);
    writeAll(all);
}

void ChangeJournal::removeDictionaryRecords()
{
    if (!getChangesFile())
        return;
    std::vector<Json> all = readAll();
    // Sign records stay; only this dictionary's value and list records go.
    std::erase_if(all, [this](const Json &record) { return isMine(record) && !isSignRecord(record); });
    writeAll(all);
}

// ------------------------------------------------------- saved-media log

bool ChangeJournal::liesInDictionary(const QString &path) const
{
    // Canonical paths resolve links, so a link pointing outside does not count; a missing file has
    // an empty canonical path and never matches. The added "/" keeps "/x/dict2" from matching
    // "/x/dict".
    const QString dictionary = QFileInfo(QFileInfo(projectFile).path()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !dictionary.isEmpty() && file.startsWith(dictionary + QLatin1Char('/'));
}

void ChangeJournal::removeFile(const QString &path) const
{
    // A failed delete is queued only when a removal queue was given.
    if (QFileInfo::exists(path) && !QFile::remove(path) && queueRemoval)
        queueRemoval(path);
}

void ChangeJournal::removeMedia(const QString &path) const
{
    const CheckedFiles::Result removed = CheckedFiles::remove(QFileInfo(projectFile).path(), path);
    // Files that are already gone and removals the checked operations refuse are not queued.
    if (!removed && !removed.missing() && !removed.isRefused() && queueRemoval)
        queueRemoval(path);
}

void ChangeJournal::undoCrashedSave(const SavedMediaLog::Content &log) const
{
    // Every save keeps a target's earlier content in its ".old" copy before
    // writing over it: a copy still as the crashed save made it means no
    // save has written that target since, so its earlier content goes back.
    QSet<QString> restored;
    for (auto copy = log.oldCopies.cbegin(); copy != log.oldCopies.cend(); ++copy) {
        const QString &old = copy.key();
        if (!old.endsWith(QLatin1String(".old")) || !SavedMediaLog::unchanged(log.oldCopies, old)
            || !liesInDictionary(old))
            continue;
        // Example: "x.wav.old" goes back to "x.wav".
        const QString target = old.chopped(4);
        if (!CheckedFiles::renameReplacing(QFileInfo(projectFile).path(), old, target) && queueRemoval)
            queueRemoval(old);
        // Noted even when the rename fails, so the loop below never deletes that target.
        restored.insert(target);
    }
    // A file the save wrote goes only while nobody has written it since.
    for (auto file = log.written.cbegin(); file != log.written.cend(); ++file) {
        if (!restored.contains(file.key()) && SavedMediaLog::unchanged(log.written, file.key())
            && liesInDictionary(file.key()))
            removeMedia(file.key());
    }
}

void ChangeJournal::clearSavedMediaLog(const std::optional<QStringList> &written)
{
    const std::optional<QString> log = getSavedMediaLog();
    if (!log)
        return;
    const SavedMediaLog::Content content = SavedMediaLog::parse(readBytes(*log));
    if (!written) {
        undoCrashedSave(content);
    } else {
        for (const QString &path : content.targets) {
            // Only paths that are both in the log's targets and in `written` are removed; a path
            // in `written` alone stays.
            if (written->contains(path) && liesInDictionary(path))
                removeMedia(path);
        }
    }
    // The log goes in both branches, so a later opening does not repeat this.
    removeSavedMediaLog();
}

void ChangeJournal::removeSavedMediaLog()
{
    removeFile(getSavedMediaLogPath());
}
