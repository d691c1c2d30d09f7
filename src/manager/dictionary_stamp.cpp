#include "manager/dictionary_stamp.h"

#include "app/checked_files.h"
#include "manager/project_manager.h"
#include "model/project.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>

namespace {

// Another session holds the project lock only for its own stamp most of the
// time: it is asked again for a short while before the time goes to
// "update_datetime.txt".
constexpr int kProjectLockPatienceMs = 1500;

bool takeProjectLock(ProjectManager &manager)
{
    const QDeadlineTimer deadline(kProjectLockPatienceMs);
    while (!manager.acquireProjectLock(nullptr)) {
        if (deadline.hasExpired() || !manager.locks.lastFailure().isEmpty())
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(20);
    }
    return true;
}

} // namespace

namespace DictionaryStamp {

void stampDictionary(ProjectManager &manager, Project &project)
{
    const QString when = project.last_save_datetime;
    const SessionLocks &locks = manager.locks;
    const bool held = locks.projectLock && locks.project_locks.contains(*locks.projectLock);
    if (!takeProjectLock(manager)) {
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
    // Counted on disk under the lock: other sessions' signs count too.
    const int count = project.countSignFiles();
    manager.updateKnownProjectInfoDatetime(project.filename(), when);
    manager.updateKnownProjectInfoSize(project.filename(), count);
    project.updateProjectSignCount(count);
    if (!held)
        manager.releaseProjectLock();
}

} // namespace DictionaryStamp
