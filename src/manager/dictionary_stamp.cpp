#include "manager/dictionary_stamp.h"

#include "app/checked_files.h"
#include "manager/project_manager.h"
#include "model/project.h"

#include <cstdio>

namespace {

} // namespace

namespace DictionaryStamp {

void stampDictionary(ProjectManager &manager, Project &project)
{
    const QString when = project.last_save_datetime;
    const SessionLocks &locks = manager.locks;
    const bool held = locks.projectLock && locks.project_locks.contains(*locks.projectLock);
    if (!manager.acquireProjectLock(nullptr)) {
        const QString dictionary = project.project_dir();
        const CheckedFiles::Result written =
            CheckedFiles::write(dictionary, dictionary + QStringLiteral("/update_datetime.txt"), when.toUtf8());
        if (written.isRefused())
            project.warnFileRefused(written);
        else if (!written)
            std::printf("Talvo: cannot write update_datetime.txt in %s\n", qPrintable(dictionary));
        return;
    }
    project.updateProjectTimeStamp(when);
    const int count = int(project.signs.size());
    manager.updateKnownProjectInfoDatetime(project.filename(), when);
    manager.updateKnownProjectInfoSize(project.filename(), count);
    project.updateProjectSignCount(count);
    if (!held)
        manager.releaseProjectLock();
}

} // namespace DictionaryStamp
