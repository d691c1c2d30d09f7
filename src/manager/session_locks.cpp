/*
 * Manages the dictionary's lock files: a ".user" file per open session, sign locks in _signs, a
 * project lock, a full-project lock, and a project-ID lock in the working folder. bindDictionary
 * sets the paths and openProjectSession sets the session id; createOrTakeOver refuses until both
 * calls have been made. A lock is made by exclusive creation. An existing lock file is judged as
 * this session's own, abandoned (and taken over), or held by another. Locks held are listed in
 * sign_locks and project_locks, and a repeating timer rewrites them; it stops once both lists are
 * empty. A lock found lost is reported once through lockLost.
 */
#include "manager/session_locks.h"

#include "core/process_info.h"
#include "core/settings_store.h"
#include "core/talvo_clock.h"
#include "core/working_folders.h"
#include "manager/lock_data.h"
#include "manager/lock_files.h"
#include "shell/dialog_answerer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

int lockTimeoutSeconds()
{
    // The timeout is read from the settings at each call, so a change applies to the next expiry
    // check.
    return SettingsStore::timeSetting(SettingsStore::TimeSetting::LockTimeoutSeconds);
}

QString brokenLine()
{
    return QStringLiteral("<br>");
}

QString tryAgainLater()
{
    return QCoreApplication::translate("SessionLocks", "Try again later.");
}

QStringList filesIn(const QString &folder, const QStringList &patterns)
{
    QStringList paths;
    const QDir dir(folder);
    // Hidden files are included and the list is sorted by name, ignoring case. A missing folder
    // gives an empty list.
    const QStringList names = dir.entryList(patterns, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        paths.append(dir.filePath(name));
    return paths;
}

} // namespace

SessionLocks::SessionLocks(int refreshIntervalMs, EditedSign editedSign, QObject *parent)
    : QObject(parent)
    , editedSign(std::move(editedSign))
{
    // Both timers share one interval and repeat, and they are parented to this object so they end
    // with it.
    for (QTimer *timer : {&lock_update_timer, &user_update_timer}) {
        timer->setParent(this);
        timer->setInterval(refreshIntervalMs);
        timer->setSingleShot(false);
    }
    connect(&lock_update_timer, &QTimer::timeout, this, &SessionLocks::updateLocks);
    connect(&user_update_timer, &QTimer::timeout, this, &SessionLocks::updateUserLock);
}

// ---------------------------------------------------------------- binding

void SessionLocks::bindDictionary(const QString &projectDir, const QString &projectId)
{
    // Only paths are computed here and no file is touched. The project-ID lock lies in the working
    // folder, named after projectId rather than the folder.
    dictionaryDir = projectDir;
    projectIDLock = WorkingFolders::workingDir() + QLatin1Char('/') + projectId + QStringLiteral(".lock");
    fullProjectLock = projectDir + QStringLiteral("/full_project.lock");
    projectLock = projectDir + QStringLiteral("/project.lock");
}

void SessionLocks::unbindDictionary()
{
    projectLock.reset();
    fullProjectLock.reset();
    projectIDLock.reset();
    project_locks.clear();
    lock_update_timer.stop();
    user_update_timer.stop();
}

QString SessionLocks::signLockPath(const QString &signId) const
{
    // With dictionaryDir "/d/x" and signId "s1", this gives "/d/x/_signs/s1.json.lock".
    return dictionaryDir + QStringLiteral("/_signs/") + signId + QStringLiteral(".json.lock");
}

QString SessionLocks::mergeDir() const
{
    // The merge folder is a sibling of the dictionary: "/d/x" gives "/d/x_merge".
    return dictionaryDir + QStringLiteral("_merge");
}

// --------------------------------------------------------------- sessions

void SessionLocks::openProjectSession(const QString &projectDir)
{
    dictionaryDir = projectDir;
    // The session id must be set before the .user file is written, because sessionLockData writes
    // that id into it.
    session_id = ProcessInfo::sessionId();
    // The session file comes first: expiry is measured against it.
    userLock = projectDir + QLatin1Char('/') + *session_id + QStringLiteral(".user");
    LockFiles::replace(*userLock, sessionLockData());
    user_update_timer.start();
    // The sweep runs after the .user file exists, so modifiedLongAgo measures age against that
    // file's time.
    removeExpiredLocks();
}

void SessionLocks::closeProjectSession()
{
    // The timer is stopped first so that no refresh rewrites the file after it is removed.
    // Clearing session_id makes writeLockData and createOrTakeOver refuse.
    user_update_timer.stop();
    session_id.reset();
    if (userLock)
        LockFiles::removeWithRetry(*userLock);
    userLock.reset();
}

std::optional<QString> SessionLocks::thisUser() const
{
    if (!userLock)
        return std::nullopt;
    // "/d/x/abc.user" gives "abc".
    return QFileInfo(*userLock).completeBaseName();
}

QStringList SessionLocks::getProjectUsers(const QString &projectFile) const
{
    QStringList users;
    // A file is left out only when its holder is seen to have ended on this machine. Age alone
    // does not remove a user from this list.
    for (const QString &path : filesIn(QFileInfo(projectFile).absolutePath(), {QStringLiteral("*.user")})) {
        const std::optional<double> modified = LockFiles::modifiedSeconds(path);
        if (modified && !holderHasEnded(path, *modified))
            users.append(QFileInfo(path).completeBaseName());
    }
    return users;
}

QStringList SessionLocks::getOtherProjectUsers(const QString &projectFileOrDir) const
{
    QString projectFile = projectFileOrDir;
    const QFileInfo info(projectFileOrDir);
    // The folder "/a/dict" is read as the file "/a/dict/dict.json", whose folder is then searched.
    if (info.isDir())
        projectFile = info.absoluteFilePath() + QLatin1Char('/') + info.fileName() + QStringLiteral(".json");
    QStringList users = getProjectUsers(projectFile);
    if (const std::optional<QString> me = thisUser())
        users.removeAll(*me);
    return users;
}

// ----------------------------------------------------- expiry, ownership

bool SessionLocks::lockFileHasExpired(const QString &path) const
{
    const std::optional<double> modified = LockFiles::modifiedSeconds(path);
    // A file whose modification time cannot be read counts as expired.
    return !modified || modifiedLongAgo(*modified) || holderHasEnded(path, *modified);
}

bool SessionLocks::holderHasEnded(const QString &path, double modifiedSeconds) const
{
    const std::optional<QByteArray> content = LockFiles::read(path);
    // A file that is unreadable or unparsable is not judged ended here; only its age can expire
    // it.
    const std::optional<LockData> data = content ? LockData::parse(*content) : std::nullopt;
    return data && holderHasEnded(*data, modifiedSeconds);
}

bool SessionLocks::holderHasEnded(const LockData &data, double modifiedSeconds) const
{
    // Only this machine's processes can be looked at; another machine's
    // files expire by time alone.
    if (data.node != ProcessInfo::nodeName())
        return false;
    bool numeric = false;
    const qint64 pid = data.pid.toLongLong(&numeric);
    // On this machine, a lock with a non-numeric pid has no process to wait for.
    if (!numeric)
        return true;
    // The holder wrote the file last at its modification time by the folder's
    // clock and at `timestamp` by this machine's clock: a process that started
    // after both only took over the id of the one that wrote it.
    const double written = std::max(modifiedSeconds, data.timestamp);
    return !ProcessInfo::isProcessRunningSince(pid, written);
}

bool SessionLocks::modifiedLongAgo(double modifiedSeconds) const
{
    std::optional<double> reference;
    // While a session is open, its own .user file's time is the reference, taken from the same
    // folder's clock as the file being judged. Otherwise the local clock is used.
    if (session_id && userLock)
        reference = LockFiles::modifiedSeconds(*userLock);
    if (!reference)
        reference = double(TalvoClock::nowUsec()) / 1e6;
    // A file dated further into the future than the limit comes from a
    // machine whose clock is wrong: it expires as well.
    return std::abs(*reference - modifiedSeconds) > double(lockTimeoutSeconds());
}

bool SessionLocks::ownerIsThisSession(const LockData &data) const
{
    if (data.node != ProcessInfo::nodeName())
        return false;
    bool numeric = false;
    const qint64 pid = data.pid.toLongLong(&numeric);
    // When the owning process is gone or its pid is not a number, a lock on this machine under the
    // same account counts as this session's. A running process must also carry this session's id.
    if (!numeric || !ProcessInfo::isProcessRunning(pid))
        return data.username == ProcessInfo::userName();
    return data.sessionId() == ProcessInfo::sessionId();
}

bool SessionLocks::isMyLock(const QString &path) const
{
    // Besides answering, this call changes files: an unparsable non-empty file, or an expired
    // empty one, is deleted and the result of that deletion is returned. A lock whose process has
    // ended gets this process's pid.
    const std::optional<QByteArray> content = LockFiles::read(path);
    // A file this account cannot read belongs to another account.
    if (!content)
        return false;
    const std::optional<LockData> data = LockData::parse(*content);
    if (!data) {
        // A fresh empty file may be another session's lock being written.
        if (content->trimmed().isEmpty() && !lockFileHasExpired(path))
            return false;
        // The plain-text lock of an older release.
        return LockFiles::removeWithRetry(path);
    }
    if (!ownerIsThisSession(*data))
        return false;
    bool numeric = false;
    const qint64 pid = data->pid.toLongLong(&numeric);
    if (!numeric || !ProcessInfo::isProcessRunning(pid)) {
        const QString myPid = QString::number(QCoreApplication::applicationPid());
        LockFiles::replace(path, LockData::withPid(*content, myPid));
    }
    return true;
}

SessionLocks::Claim SessionLocks::claimOf(const QString &path, const FileVersion &version) const
{
    // Age is judged before content, so a lock older than the timeout is abandoned even if it
    // cannot be read.
    if (modifiedLongAgo(double(version.modifiedNs) / 1e9))
        return Claim::Abandoned;
    const std::optional<QByteArray> content = LockFiles::read(path);
    if (!content)
        return Claim::None; // another account's lock
    const std::optional<LockData> data = LockData::parse(*content);
    if (!data) {
        // Empty: a lock being written without a hard link. Else the
        // plain-text lock of an older release.
        return content->trimmed().isEmpty() ? Claim::None : Claim::Abandoned;
    }
    if (heldByThisSession(*data))
        return Claim::Own;
    // A process of this machine that has ended.
    return ownerIsThisSession(*data) || holderHasEnded(*data, double(version.modifiedNs) / 1e9) ? Claim::Abandoned
                                                                                                 : Claim::None;
}

bool SessionLocks::takeable(const QString &path) const
{
    const std::optional<FileVersion> version = FileVersion::of(path);
    // A file that vanished cannot be taken over; createOrTakeOver treats this case by creating the
    // file again.
    return version && claimOf(path, *version) != Claim::None;
}

bool SessionLocks::heldByThisSession(const LockData &data) const
{
    // Without an open session, no lock counts as held.
    return session_id && data.node == ProcessInfo::nodeName() && data.sessionId() == *session_id;
}

bool SessionLocks::ownedOnDisk(const QString &path) const
{
    const std::optional<QByteArray> content = LockFiles::read(path);
    const std::optional<LockData> data = content ? LockData::parse(*content) : std::nullopt;
    return data && heldByThisSession(*data);
}

bool SessionLocks::holdsSignLock(const QString &signId) const
{
    const QString path = signLockPath(signId);
    // The lock must be both noted as held and still carry this session's data on disk, so a lock
    // lost to another session answers false.
    return sign_locks.contains(path) && ownedOnDisk(path);
}

// ---------------------------------------------------------------- writing

QByteArray SessionLocks::sessionLockData() const
{
    return LockData::forSession(session_id.value_or(QString())).toJson();
}

bool SessionLocks::writeLockData(const QString &path) const
{
    if (!session_id)
        return false;
    return LockFiles::replace(path, sessionLockData());
}

bool SessionLocks::createOrTakeOver(const QString &path)
{
    // The failure text is cleared on each attempt, so refusal reports only this attempt's error.
    m_lastFailure.clear();
    if (!session_id)
        return false;
    const QByteArray data = sessionLockData();
    // A file that disappears while it is judged is created again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const CheckedFiles::Result created = LockFiles::createExclusive(path, data);
        // Any outcome other than "already exists" ends the attempt: success, or a failure whose
        // reason is kept in m_lastFailure.
        if (!created.alreadyExists())
            return succeeded(created);
        const std::optional<FileVersion> version = FileVersion::of(path);
        if (!version)
            continue;
        switch (claimOf(path, *version)) {
        case Claim::Own:
            // A lock already ours is rewritten, which refreshes its time.
            return writeLockData(path);
        case Claim::Abandoned:
            // The version seen here is passed on so that only this very file is replaced, not one
            // created by another session in the meantime.
            return takeOver(path, *version, data);
        case Claim::None:
            return false;
        }
    }
    return false;
}

bool SessionLocks::takeOver(const QString &path, const FileVersion &version, const QByteArray &data)
{
    const CheckedFiles::Result taken = LockFiles::takeOver(path, version, data);
    // A marker left by a session that ended in the middle of a take-over.
    const QString marker = LockFiles::takeOverMarker(path);
    const std::optional<FileVersion> left = FileVersion::of(marker);
    // A take-over that collided leaves any marker in place unless the marker is older than the
    // timeout.
    if (taken.alreadyExists() && left && modifiedLongAgo(double(left->modifiedNs) / 1e9))
        LockFiles::removeWithRetry(marker);
    // A collision means another session won the take-over. No failure text is set, so the caller
    // reports the holder.
    return taken.alreadyExists() ? false : succeeded(taken);
}

bool SessionLocks::succeeded(const CheckedFiles::Result &made)
{
    if (made)
        return true;
    // For "/d/x/project.lock" the message names "/d/x".
    if (made.missing())
        m_lastFailure = tr("The folder %1 cannot be found.").arg(QFileInfo(made.path()).path());
    else if (made.error() == ENOSPC || made.error() == EDQUOT)
        m_lastFailure = tr("The disk is full.");
    else
        m_lastFailure = made.reason();
    return false;
}

void SessionLocks::noteHeld(QStringList &held, const QString &path)
{
    // A path is noted only once, and the refresh timer starts as soon as any lock is held.
    if (!held.contains(path))
        held.append(path);
    lock_update_timer.start();
}

// -------------------------------------------------------------- acquiring

bool SessionLocks::acquireSignLocks(const QStringList &signIds, const QString &currentSignId)
{
    // An empty list means the current sign only. The sign being edited is skipped.
    const QStringList ids = signIds.isEmpty() ? QStringList{currentSignId} : signIds;
    const QString edited = editedSign ? editedSign() : QString();
    for (const QString &id : ids) {
        if (!edited.isEmpty() && id == edited)
            continue;
        if (!acquireSignLock(id)) {
            // One refusal releases every sign lock except the edited sign's, including locks held
            // before this call, so no partial set remains.
            releaseSignLocks(false);
            return false;
        }
    }
    lock_update_timer.start();
    return true;
}

bool SessionLocks::acquireSignLock(const QString &signId)
{
    const QString path = signLockPath(signId);
    if (!createOrTakeOver(path))
        return false;
    // This check comes after the lock file exists, so a full lock set in between is still seen.
    if (fullyLockedByOther()) {
        // A full lock was set while this lock was being made.
        if (!sign_locks.contains(path))
            LockFiles::removeWithRetry(path);
        return false;
    }
    noteHeld(sign_locks, path);
    return true;
}

bool SessionLocks::acquireProjectLock(QWidget *widget, bool ignore_merge_lock)
{
    // A merge refuses quietly without a widget: the program's own writes
    // (sign count, repairs, stamps) are no command of the user's.
    if (!ignore_merge_lock && (widget ? lockedForMerging(widget) : mergePending()))
        return false;
    if (!projectLock)
        return false;
    // refusal shows the file error in place of the holder when the lock file itself could not be
    // made.
    if (!createOrTakeOver(*projectLock)) {
        if (widget) {
            showLockedMessageBox(widget, refusal(tr("This dictionary is currently being edited by another user:") + brokenLine()
                                                 + holderText(*projectLock) + brokenLine() + tryAgainLater()));
        }
        return false;
    }
    noteHeld(project_locks, *projectLock);
    return true;
}

bool SessionLocks::acquireFullProjectLock(QWidget *widget, bool ignore_merge_lock, const QString &message)
{
    if (!acquireProjectLock(widget, ignore_merge_lock))
        return false;
    // The project lock comes first, and it is given back when the full lock cannot be set.
    if (!setFullProjectLock()) {
        releaseProjectLock();
        const QString text = message.isEmpty()
            ? tr("Signs are being edited by another user.") + brokenLine() + tryAgainLater()
            : message;
        // The message box is shown even when widget is null.
        showLockedMessageBox(widget, refusal(text));
        return false;
    }
    noteHeld(project_locks, *fullProjectLock);
    return true;
}

bool SessionLocks::setFullProjectLock()
{
    if (!fullProjectLock || !createOrTakeOver(*fullProjectLock))
        return false;
    if (!clearSignLocksForFullLock()) {
        removeFullProjectLock();
        // It was never noted as held when this attempt made it.
        LockFiles::removeWithRetry(*fullProjectLock);
        return false;
    }
    return true;
}

bool SessionLocks::clearSignLocksForFullLock()
{
    const QString edited = editedSign ? editedSign() : QString();
    const QString keep = edited.isEmpty() ? QString() : signLockPath(edited);
    // Every other sign lock must be takeable, meaning this session's own or abandoned. Locks
    // removed before a refusal stay removed.
    for (const QString &path : filesIn(dictionaryDir + QStringLiteral("/_signs"), {QStringLiteral("*.lock")})) {
        if (path == keep)
            continue;
        // A file that vanished meanwhile is not judged; its removal below then has nothing to
        // delete.
        if (QFileInfo::exists(path) && !takeable(path))
            return false;
        LockFiles::removeWithRetry(path);
        sign_locks.removeAll(path);
    }
    return true;
}

bool SessionLocks::acquireProjectIDLock(QWidget *mainWindow)
{
    // Each check shows its own message before refusing.
    if (lockedForEditing(mainWindow) || lockedForMerging(mainWindow))
        return false;
    if (!projectIDLock)
        return false;
    if (!createOrTakeOver(*projectIDLock)) {
        showLockedMessageBox(mainWindow,
                             refusal(QCoreApplication::translate("WebProjectUploadDlg", "Dictionary was locked against updating by:")
                                     + brokenLine() + holderText(*projectIDLock) + brokenLine() + tryAgainLater()));
        return false;
    }
    noteHeld(project_locks, *projectIDLock);
    return true;
}

// ---------------------------------------------------------------- queries

bool SessionLocks::fullyLockedByOther() const
{
    // A missing or expired full lock does not block anything.
    if (!fullProjectLock || !QFileInfo::exists(*fullProjectLock) || lockFileHasExpired(*fullProjectLock))
        return false;
    const std::optional<QByteArray> content = LockFiles::read(*fullProjectLock);
    const std::optional<LockData> data = content ? LockData::parse(*content) : std::nullopt;
    // An unreadable or empty fresh file is somebody's lock being written.
    return !data || !ownerIsThisSession(*data);
}

bool SessionLocks::isProjectFullyLocked() const
{
    return fullyLockedByOther();
}

bool SessionLocks::lockedForEditing(QWidget *widget)
{
    if (!fullyLockedByOther())
        return false;
    showLockedMessageBox(widget, tr("This dictionary is currently locked against editing by another user:") + brokenLine()
                                     + holderText(*fullProjectLock) + brokenLine() + tryAgainLater());
    return true;
}

bool SessionLocks::mergePending() const
{
    // With no dictionary bound, a merge is never pending.
    return !dictionaryDir.isEmpty() && QFileInfo::exists(mergeDir());
}

bool SessionLocks::lockedForMerging(QWidget *widget)
{
    if (!mergePending())
        return false;
    showLockedMessageBox(widget, tr("Another dictionary is currently being merged with this one.") + brokenLine()
                                     + tr("Complete merge before further editing."));
    return true;
}

std::optional<QString> SessionLocks::getLockSessionFromFile(const QString &lockFile) const
{
    const std::optional<QByteArray> content = LockFiles::read(lockFile);
    if (!content)
        return std::nullopt;
    const std::optional<LockData> data = LockData::parse(*content);
    // A readable but unparsable file gives an empty holder rather than no value.
    return data ? data->holder() : QString();
}

QString SessionLocks::refusal(const QString &heldByAnother) const
{
    if (m_lastFailure.isEmpty())
        return heldByAnother;
    // The message box uses rich text, so the failure text is escaped.
    return tr("The lock file cannot be created:") + brokenLine() + m_lastFailure.toHtmlEscaped();
}

QString SessionLocks::holderText(const QString &lockFile) const
{
    return getLockSessionFromFile(lockFile).value_or(QString()).toHtmlEscaped();
}

void SessionLocks::showLockedMessageBox(QWidget *widget, const QString &text)
{
    QMessageBox box(widget);
    box.setWindowTitle(QStringLiteral(" "));
    box.setTextFormat(Qt::RichText);
    box.setText(text);
    // The icon image is scaled to 32 pixels high.
    box.setIconPixmap(QPixmap(QStringLiteral(":/lock16.png")).scaledToHeight(32, Qt::SmoothTransformation));
    DialogAnswerer::ask(box);
}

// -------------------------------------------------------------- releasing

void SessionLocks::releaseHeld(QStringList &held, const QString &path)
{
    // A path that is not held is ignored entirely, and the timer is left alone.
    if (!held.removeAll(path))
        return;
    // Forgetting the lost report lets a later hold of the same path report a loss again.
    reportedLost.remove(path);
    // Never delete a lock that expired and was taken over by another session.
    if (ownedOnDisk(path))
        LockFiles::removeWithRetry(path);
    stopRefreshWhenIdle();
}

void SessionLocks::stopRefreshWhenIdle()
{
    if (sign_locks.isEmpty() && project_locks.isEmpty())
        lock_update_timer.stop();
}

void SessionLocks::releaseSignLock(const QString &lockFile)
{
    releaseHeld(sign_locks, lockFile);
}

void SessionLocks::releaseSignLocks(bool all)
{
    const QString edited = editedSign ? editedSign() : QString();
    const QString keep = (all || edited.isEmpty()) ? QString() : signLockPath(edited);
    // The list is copied because releaseHeld removes entries from sign_locks during the loop.
    const QStringList held = sign_locks;
    for (const QString &path : held) {
        if (path != keep)
            releaseHeld(sign_locks, path);
    }
}

void SessionLocks::releaseProjectLock()
{
    if (projectLock)
        releaseHeld(project_locks, *projectLock);
}

void SessionLocks::removeFullProjectLock()
{
    if (fullProjectLock)
        releaseHeld(project_locks, *fullProjectLock);
}

void SessionLocks::releaseFullProjectLock(QObject *holder)
{
    // Sign locks go first, then the full lock, then the project lock. The edited sign's lock is
    // kept.
    releaseSignLocks(false);
    removeFullProjectLock();
    releaseProjectLock();
    if (!holder)
        return;
    // Only properties the holder already has are reset; no new property is added.
    for (const char *flag : {"acquired_full_project_lock", "acquired_project_lock"}) {
        if (holder->property(flag).isValid())
            holder->setProperty(flag, false);
    }
}

void SessionLocks::releaseProjectIDLock()
{
    if (projectIDLock)
        releaseHeld(project_locks, *projectIDLock);
}

void SessionLocks::forgetHeldLocks()
{
    // The lists are emptied but the files stay on disk; this object will neither refresh them nor
    // delete them.
    sign_locks.clear();
    project_locks.clear();
    reportedLost.clear();
    lock_update_timer.stop();
}

// ---------------------------------------------------- refresh and sweeps

void SessionLocks::updateLocks()
{
    // Each list is copied, since a lockLost handler may release locks while the loop runs.
    for (const QStringList *held : {&project_locks, &sign_locks}) {
        const QStringList paths = *held;
        for (const QString &path : paths) {
            if (ownedOnDisk(path)) {
                // Rewriting the file refreshes its modification time, which keeps other sessions
                // from judging it expired.
                writeLockData(path);
                reportedLost.remove(path);
            } else if (!reportedLost.contains(path)) {
                // Deleted, or taken over by another session while this one
                // was not refreshing it: never written again, but told.
                reportedLost.insert(path);
                emit lockLost(path);
            }
        }
    }
}

void SessionLocks::updateUserLock()
{
    // isMyLock may rewrite this file's pid or delete a stale file. sessionRefreshed is emitted on
    // every tick, even when the file was not rewritten.
    if (userLock && QFileInfo::exists(*userLock) && isMyLock(*userLock))
        writeLockData(*userLock);
    emit sessionRefreshed();
}

void SessionLocks::removeExpiredIn(const QString &folder, const QStringList &patterns)
{
    // A large sign folder is listed once for all the patterns.
    const QStringList paths = filesIn(folder, patterns);
    for (const QString &pattern : patterns) {
        const QRegularExpression named(QRegularExpression::wildcardToRegularExpression(pattern),
                                       QRegularExpression::CaseInsensitiveOption);
        for (const QString &path : paths) {
            // Patterns are anchored wildcards, so "*.lock" does not match "a.lock.takeover"; each
            // file is judged under its own pattern.
            if (named.match(QFileInfo(path).fileName()).hasMatch() && lockFileHasExpired(path))
                LockFiles::removeWithRetry(path);
        }
    }
}

void SessionLocks::removeExpiredUserLocks()
{
    removeExpiredIn(dictionaryDir, {QStringLiteral("*.user")});
}

void SessionLocks::removeExpiredProjectLocks()
{
    // The working folder holds the project-ID locks, while the dictionary folder holds the project
    // and full-project locks.
    for (const QString &folder : {WorkingFolders::workingDir(), dictionaryDir})
        removeExpiredIn(folder, {QStringLiteral("*.lock"), QStringLiteral("*.lock.takeover")});
}

void SessionLocks::removeExpiredSignLocks()
{
    removeExpiredIn(dictionaryDir + QStringLiteral("/_signs"), {QStringLiteral("*.lock"), QStringLiteral("*.lock.takeover")});
}

void SessionLocks::removeExpiredLocks()
{
    // User files are swept first, so sessions that have ended no longer count as users.
    removeExpiredUserLocks();
    removeExpiredProjectLocks();
    removeExpiredSignLocks();
}

#include "moc_session_locks.cpp"
