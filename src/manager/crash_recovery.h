#pragma once

#include "core/json_store.h"
#include "model/list_records.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <vector>

class Project;
class ProjectManager;

// Applies the change journal a crash left, when its dictionary is opened
// read-write: the last recorded dictionary values go back into the
// dictionary and its project file, a list edit is completed in every sign
// file, sign saves that had finished are written again, and the user chooses
// whether the unfinished ones are saved or discarded. A save whose sign file
// another user has changed since it began is not written: it stays, and the
// user is told. What cannot be locked now (the project lock for the values,
// the full-project lock for list edits and unfinished saves, a sign's lock)
// stays in the journal for the next opening; the journal goes when nothing is
// left. A value or list record whose previous value the project file no
// longer holds (another user changed it since) is dropped, and the user told.
class CrashRecovery
{
    Q_DECLARE_TR_FUNCTIONS(ProjectManager)

public:
    // The key of a dictionary value or list record that holds what the
    // project file held when the change was recorded.
    static constexpr const char *kBefore = "before";

    explicit CrashRecovery(ProjectManager &manager);

    void applyChanges();
    // Whether list edits were completed in the sign files: the dictionary
    // in memory no longer matches them.
    bool rewroteSignFiles() const { return signFilesRewritten; }

    // The question about unfinished saves; true for Save.
    static bool askToSaveUnsavedChanges();

private:
    // The lists as the dictionary's files hold them before the recovery.
    struct Lists
    {
        QList<GrammarCategory> grammarCategories;
        QList<Dialect> dialects;
        QList<WrittenLanguage> writtenLanguages;
    };

    static bool isListRecord(const Json &record);
    // The records without the dictionary values and lists that another user
    // changed in the project file since they were recorded; the user is told
    // when there were such.
    std::vector<Json> withoutStaleRecords(const std::vector<Json> &records);
    static QString idText(const Json &record);
    // The sign file is no longer the version the save began from.
    bool changedSinceSaveBegan(const Json &record) const;
    void tellSignsLeft(const QStringList &signIds);
    // Puts the last value of each dictionary-wide key into the dictionary in
    // memory; true when the journal holds dictionary value or list records.
    bool applyDictionaryValues(const std::vector<Json> &records, bool saveUnsaved);
    // Writes the dictionary values and lists: list edits, which need the
    // full-project lock, first go into every sign file; then the project
    // file is written under the project lock.
    bool writeDictionaryFiles(const std::vector<Json> &records, const Lists &before, bool fullLockHeld);
    void completeListEdits(const std::vector<Json> &records, const Lists &before);
    // Saves one sign record again under its sign lock; false when the lock
    // was refused or the save failed.
    bool resave(const Json &record);

    ProjectManager &pm;
    Project &project;
    bool signFilesRewritten = false;
};
