/*
 * Stamps the dictionary file after sign files changed. The project lock is taken with a short
 * wait, then the project records its last-save time and a sign count, and the manager's catalogue
 * of known dictionaries gets the same time and count. When the lock cannot be had, the time is
 * written to update_datetime.txt in the dictionary folder instead. The two entry points differ
 * only in where the project takes the sign count from. A failed write warns the user and gives
 * false.
 */
#include "manager/dictionary_stamp.h"

#include "core/checked_files.h"
#include "manager/project_manager.h"
#include "model/project.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>

namespace {

// The context of this file's texts in the translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DictionaryStamp)
};

// Other sessions notice a save only through the dictionary file's stamp.
void warnNotStamped(ProjectManager &manager, const Project &project)
{
    std::printf("Talvo: cannot update the dictionary file %s\n", qPrintable(project.filename()));
    const QString text = QStringLiteral("<b>%1</b><br>%2<br>%3")
                             .arg(Texts::tr("The changes are saved, but the dictionary file could not be updated:"),
                                  project.filename().toHtmlEscaped(),
                                  Texts::tr("Other users may not see the changes until the next save."));
    Q_EMIT manager.show_warning(Texts::tr("Dictionary file not updated"), text);
}

// Another session holds the project lock only for its own stamp most of the
// time: it is asked again for a short while before the time goes to
// "update_datetime.txt".
constexpr int kProjectLockPatienceMs = 1500;

// Tries every 20 ms until the 1500 ms deadline passes, which is about 75 tries at most. A
// non-empty lastFailure from the locks ends the wait at once instead of retrying.
bool takeProjectLock(ProjectManager &manager)
{
    const QDeadlineTimer deadline(kProjectLockPatienceMs);
    while (!manager.acquireProjectLock(nullptr)) {
        if (deadline.hasExpired() || !manager.locks.lastFailure().isEmpty())
            return false;
        // Events are handled between tries so the window keeps repainting, but user input is held
        // back while the lock is awaited.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(20);
    }
    return true;
}

bool stamp(ProjectManager &manager, Project &project, Project::SignCountSource source)
{
    const QString when = project.last_save_datetime;
    const SessionLocks &locks = manager.locks;
    // Records whether this session held the project lock before the stamp. Only then is the lock
    // kept afterwards; otherwise it is released once the stamp is done.
    const bool held = locks.projectLock && locks.project_locks.contains(*locks.projectLock);
    if (!takeProjectLock(manager)) {
        const QString dictionary = project.project_dir();
        const CheckedFiles::Result written =
            CheckedFiles::write(dictionary, dictionary + QStringLiteral("/update_datetime.txt"), when.toUtf8());
        // Leaving the time in the side file counts as success, although the dictionary file itself
        // is not stamped yet.
        if (written)
            return true;
        if (written.isRefused())
            project.warnFileRefused(written);
        else
            warnNotStamped(manager, project);
        return false;
    }
    // An empty count means the stamp failed. The catalogue's time is still updated, but its sign
    // count is not.
    const std::optional<qint64> count = project.updateProjectStamp(when, source);
    manager.updateKnownProjectInfoDatetime(project.filename(), when);
    if (count)
        manager.updateKnownProjectInfoSize(project.filename(), int(*count));
    if (!held)
        manager.releaseProjectLock();
    if (count)
        return true;
    warnNotStamped(manager, project);
    return false;
}

} // namespace

namespace DictionaryStamp {

bool stampDictionary(ProjectManager &manager, Project &project)
{
    return stamp(manager, project, Project::SignCountSource::OnDisk);
}

bool stampSave(ProjectManager &manager, Project &project)
{
    return stamp(manager, project, Project::SignCountSource::Kept);
}

} // namespace DictionaryStamp
