#pragma once

#include "manager/lock_files.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

// Editing sessions and lock files of the open dictionary. Several processes
// on several machines share one dictionary folder; they keep apart only
// through these files: a session file per read-write session, a sign lock
// per sign being edited, project.lock, full_project.lock, and an upload lock
// per dictionary id in the working folder. A file not refreshed for
// `lockTimeoutSeconds` (measured against this session's own session file)
// counts as abandoned, and so does one of this machine whose process has
// ended.
class SessionLocks : public QObject
{
    Q_OBJECT

public:
    // The sign being edited, when editing mode is on: its id, else "".
    using EditedSign = std::function<QString()>;

    SessionLocks(int refreshIntervalMs, EditedSign editedSign, QObject *parent = nullptr);

    // --- dictionary binding --------------------------------------------
    // Binds the lock objects of a read-write dictionary.
    void bindDictionary(const QString &projectDir, const QString &projectId);
    // Forgets the lock objects (no dictionary, or a read-only one).
    void unbindDictionary();
    QString projectDir() const { return dictionaryDir; }

    // --- sessions --------------------------------------------------------
    void openProjectSession(const QString &projectDir);
    void closeProjectSession();
    bool hasSession() const { return session_id.has_value(); }
    std::optional<QString> thisUser() const;
    QStringList getProjectUsers(const QString &projectFile) const;
    QStringList getOtherProjectUsers(const QString &projectFileOrDir) const;

    // --- acquiring -------------------------------------------------------
    bool acquireSignLocks(const QStringList &signIds, const QString &currentSignId);
    // Takes one sign's lock without giving up any other on refusal.
    bool acquireSignLock(const QString &signId);
    // The project lock tells a refusal, and a pending merge, over `widget`;
    // without one (the program's own writes) it refuses without a word.
    bool acquireProjectLock(QWidget *widget = nullptr, bool ignore_merge_lock = false);
    bool acquireFullProjectLock(QWidget *widget = nullptr, bool ignore_merge_lock = false,
                                const QString &message = QString());
    bool acquireProjectIDLock(QWidget *mainWindow);

    // --- queries ---------------------------------------------------------
    bool isProjectFullyLocked() const;
    bool lockedForEditing(QWidget *widget);
    // Whether another dictionary is being merged into this one.
    bool mergePending() const;
    // The same, telling the user over `widget` when it is.
    bool lockedForMerging(QWidget *widget);
    std::optional<QString> getLockSessionFromFile(const QString &lockFile) const;
    bool lockFileHasExpired(const QString &path) const;
    bool userLockFileInactive(const QString &path) const { return lockFileHasExpired(path); }
    bool isMyLock(const QString &path) const;
    // Why the last lock this session tried to take could not even be
    // created (folder gone, disk full); empty when it was held by another.
    QString lastFailure() const { return m_lastFailure; }
    // Whether this session holds the sign's lock, in memory and on disk.
    bool holdsSignLock(const QString &signId) const;
    QString signLockPath(const QString &signId) const;
    QString mergeDir() const;

    // --- releasing -------------------------------------------------------
    void releaseSignLock(const QString &lockFile);
    void releaseSignLocks(bool all = false);
    void releaseProjectLock();
    void removeFullProjectLock();
    void releaseFullProjectLock(QObject *holder = nullptr);
    void releaseProjectIDLock();
    // The folder was lost: forget every held lock without touching files.
    void forgetHeldLocks();

    // --- refresh and sweeps ----------------------------------------------
    void updateLocks();
    void updateUserLock();
    void removeExpiredLocks();
    void removeExpiredUserLocks();
    void removeExpiredProjectLocks();
    void removeExpiredSignLocks();

    static void showLockedMessageBox(QWidget *widget, const QString &text);

    // State, named as the manager names it.
    std::optional<QString> session_id;
    QStringList sign_locks;    // held sign lock files
    QStringList project_locks; // held project, full-project and upload lock files
    std::optional<QString> projectLock, fullProjectLock, projectIDLock, userLock;
    QTimer lock_update_timer;
    QTimer user_update_timer;

Q_SIGNALS:
    // The session file was refreshed (deferred work may retry now).
    void sessionRefreshed();
    // A lock this session holds was found deleted or taken over by another
    // session; it is no longer refreshed. Sent once per loss.
    void lockLost(const QString &path);

private:
    // Why an existing lock file may be taken by this session.
    enum class Claim {
        None,      // another live session's
        Own,       // this session's
        Abandoned, // expired, an older release's plain text, or a dead process's of this user here
    };
    Claim claimOf(const QString &path, const FileVersion &version) const;
    bool takeable(const QString &path) const;
    bool modifiedLongAgo(double modifiedSeconds) const;
    // Whether the file names a process of this machine that no longer runs
    // (or whose id another process has taken since): its session has ended
    // whatever the file's age.
    bool holderHasEnded(const QString &path, double modifiedSeconds) const;
    bool holderHasEnded(const struct LockData &data, double modifiedSeconds) const;
    bool ownedOnDisk(const QString &path) const;
    bool heldByThisSession(const struct LockData &data) const;
    bool ownerIsThisSession(const struct LockData &data) const;
    bool writeLockData(const QString &path) const;
    // Creates the lock file, or takes over one that is abandoned or this
    // session's; the reason of a failed creation goes to `m_lastFailure`.
    bool createOrTakeOver(const QString &path);
    bool takeOver(const QString &path, const FileVersion &version, const QByteArray &data);
    // Whether a lock file was made; else notes why (`m_lastFailure`).
    bool succeeded(const CheckedFiles::Result &made);
    bool fullyLockedByOther() const;
    bool setFullProjectLock();
    bool clearSignLocksForFullLock();
    void releaseHeld(QStringList &held, const QString &path);
    void noteHeld(QStringList &held, const QString &path);
    void stopRefreshWhenIdle();
    // Removes the expired lock files of `folder` named by `patterns`, those
    // of each pattern in turn, from one listing of the folder.
    void removeExpiredIn(const QString &folder, const QStringList &patterns);
    QString holderText(const QString &lockFile) const;
    // The text of a refused lock: `heldByAnother`, or why the file could not
    // be created.
    QString refusal(const QString &heldByAnother) const;
    QByteArray sessionLockData() const;

    EditedSign editedSign;
    QString dictionaryDir;
    QString m_lastFailure;
    QSet<QString> reportedLost;
};
