#pragma once

class Project;
class ProjectManager;

// After sign files changed, the dictionary file takes the dictionary's
// last-save date-time (its time stamp moves forward) and the number of signs
// under the project lock, so that other sessions notice; the catalogue
// follows. When another session holds the project lock, the time is left in
// "update_datetime.txt" for the next holder of the lock to fold in, and the
// signs this session added or removed wait in memory for its next stamp. A
// file that cannot be written is told to the user; the result is then false.
namespace DictionaryStamp {

// After signs were added or removed in bulk: the sign files on disk are
// counted, whoever wrote them.
bool stampDictionary(ProjectManager &manager, Project &project);
// After the save of one sign: the count the file holds, read afresh under
// the lock so that other sessions' saves are in it, changed by the signs
// this session added or removed since its last stamp (see SignCountKeeper).
bool stampSave(ProjectManager &manager, Project &project);

} // namespace DictionaryStamp
