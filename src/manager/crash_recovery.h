#pragma once

#include "model/json_store.h"

#include <QCoreApplication>
#include <vector>

class Project;
class ProjectManager;

// Applies the change journal a crash left, when its dictionary is opened
// read-write: the last recorded dictionary values go back into the
// dictionary and its project file, sign saves that had finished are written
// again, and the user chooses whether the unfinished ones are saved or
// discarded. What cannot be locked now (the project lock for the values, a
// sign's lock, the full-project lock for unfinished saves) stays in the
// journal for the next opening; the journal goes when nothing is left.
class CrashRecovery
{
    Q_DECLARE_TR_FUNCTIONS(ProjectManager)

public:
    explicit CrashRecovery(ProjectManager &manager);

    void applyChanges();

    // The question about unfinished saves; true for Save.
    static bool askToSaveUnsavedChanges();

private:
    // Puts the last value of each dictionary-wide key into the dictionary in
    // memory; true when the journal holds dictionary value or list records.
    bool applyDictionaryValues(const std::vector<Json> &records, bool saveUnsaved);
    bool writeProjectFile();
    // Saves one sign record again under its sign lock; false when the lock
    // was refused or the save failed.
    bool resave(const Json &record);

    ProjectManager &pm;
    Project &project;
};
