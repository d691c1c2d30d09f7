#pragma once

#include "core/json_store.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace SavedMediaLog {
struct Content;
}

// The change journal of one open dictionary and the saved-media log of its
// save under way, both in the working folder. Every change is appended to the
// journal before any file of the dictionary changes; the journal is cleared
// once the dictionary's files hold the change, so a journal found at the next
// opening holds what a crash interrupted.
//
// The journal is named after the project file's name only, so dictionaries
// with equal file names in different folders share it: every record carries
// the dictionary's full project-file path ("projectFile"), and each
// dictionary reads, marks and drops only its own records (records of older
// journals without that key count for any dictionary of that name).
class ChangeJournal
{
public:
    using RemovalQueue = std::function<void(const QString &path)>;

    ChangeJournal(const QString &workingDir, const QString &projectFile, RemovalQueue queueRemoval = {});

    QString getChangesFilePath() const;
    std::optional<QString> getChangesFile() const;
    QString getSavedMediaLogPath() const;
    std::optional<QString> getSavedMediaLog() const;

    // Appends one record (a sign record or a dictionary value or list record),
    // tagged with this dictionary; false when it cannot be written.
    bool recordChanges(const Json &record);

    // The records of this dictionary, in journal order, without the tag.
    std::vector<Json> readRecords() const;
    // Replaces this dictionary's records (other dictionaries' records stay);
    // the journal is deleted when no record is left.
    bool writeRecords(const std::vector<Json> &records);

    // Marks this dictionary's last sign record saved.
    void updateLastChange();
    // Drops this dictionary's sign records that are not marked saved.
    void removeUnsavedChanges();
    // Drops this dictionary's last sign record: its save has reached the
    // files.
    void removeLastSignRecord();
    // Drops this dictionary's dictionary value and list records: the project
    // file holds them.
    void removeDictionaryRecords();

    // Removes what the save that left the saved-media log wrote, then the
    // log. With `written` (a save of this run that was aborted), exactly
    // those files are deleted. Without it (a save cut off by a crash), a
    // target whose ".old" copy is still as that save made it gets its
    // earlier content back, a file the save wrote that nobody has written
    // since is deleted, and any other file is left alone. What cannot be
    // deleted is queued.
    void clearSavedMediaLog(const std::optional<QStringList> &written = std::nullopt);
    // Deletes the saved-media log (queued when that fails).
    void removeSavedMediaLog();

    static bool isSignRecord(const Json &record);
    static bool isSaved(const Json &record);

private:
    // Every record of the journal file, tagged, in file order.
    std::vector<Json> readAll() const;
    bool writeAll(const std::vector<Json> &records);
    Json tagged(const Json &record) const;
    static Json untagged(Json record);
    bool isMine(const Json &record) const;
    // The index of this dictionary's last sign record, or -1.
    int lastSignRecord(const std::vector<Json> &records) const;
    bool liesInDictionary(const QString &path) const;
    // Deletes a media file of the dictionary through the checked file
    // operations; a failure other than a refusal is queued.
    void removeMedia(const QString &path) const;
    void removeFile(const QString &path) const;
    void undoCrashedSave(const SavedMediaLog::Content &log) const;

    QString workingDir;
    QString projectFile;
    QString projectKey;
    RemovalQueue queueRemoval;
};
