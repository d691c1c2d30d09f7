#pragma once

class Project;
class ProjectManager;

// After sign files changed, the dictionary file takes the dictionary's
// last-save date-time (its time stamp moves forward) and the number of sign
// files on disk under the project lock, so that other sessions notice; the
// catalogue follows. When
// another session holds the project lock, the time is left in
// "update_datetime.txt" for the next holder of the lock to fold in. A file
// that cannot be written is told to the user; the result is then false.
namespace DictionaryStamp {

bool stampDictionary(ProjectManager &manager, Project &project);

} // namespace DictionaryStamp
