/*
 * Holds the upgrade lock file of one store. acquire creates the file exclusively with this
 * session's lock data, takes over a lock judged abandoned, and otherwise records the holder's
 * session. release deletes the file only while held, and the destructor calls it. The path follows
 * the store's folder through moveTo, so moveTo must come before release when that folder is
 * renamed.
 */
#include "manager/upgrade_lock.h"

#include "core/file_version.h"
#include "core/process_info.h"
#include "core/settings_store.h"
#include "core/talvo_clock.h"
#include "manager/lock_data.h"
#include "manager/lock_files.h"

#include <QFileInfo>
#include <cmath>

UpgradeLock::UpgradeLock(const QString &storePath)
    : path(lockPath(storePath))
{
}

UpgradeLock::~UpgradeLock()
{
    release();
}

bool UpgradeLock::abandoned() const
{
    const std::optional<FileVersion> version = FileVersion::of(path);
    if (!version)
        return false;
    // Both times are in seconds. The age is an absolute difference, so a modification time ahead
    // of the clock also counts once it passes the timeout.
    const double modified = double(version->modifiedNs) / 1e9;
    const double now = double(TalvoClock::nowUsec()) / 1e6;
    const int timeout = SettingsStore::timeSetting(SettingsStore::TimeSetting::LockTimeoutSeconds);
    if (std::abs(now - modified) > double(timeout))
        return true;
    const std::optional<QByteArray> content = LockFiles::read(path);
    const std::optional<LockData> data = content ? LockData::parse(*content) : std::nullopt;
    // A lock from another machine, or with unreadable data, is abandoned only by age, because its
    // process cannot be checked from here.
    if (!data || data->node != ProcessInfo::nodeName())
        return false;
    bool numeric = false;
    const qint64 pid = data->pid.toLongLong(&numeric);
    // A non-numeric pid counts as ended. Otherwise the holder must have run since the later of the
    // file time and the recorded timestamp, so a newer process that reused the pid does not keep
    // the lock.
    return !numeric || !ProcessInfo::isProcessRunningSince(pid, std::max(modified, data->timestamp));
}

bool UpgradeLock::acquire()
{
    // Cleared first, so holder() only names a session found by this call.
    holderSession.reset();
    const QByteArray data = LockData::forSession(ProcessInfo::sessionId()).toJson();
    // Two attempts at most. A failed takeover, or a lock file gone before its version was read,
    // leads to one more exclusive create.
    for (int attempt = 0; attempt < 2 && !held; ++attempt) {
        const CheckedFiles::Result created = LockFiles::createExclusive(path, data);
        if (created) {
            held = true;
        } else if (!created.alreadyExists()) {
            return false;
        } else if (abandoned()) {
            if (const std::optional<FileVersion> version = FileVersion::of(path))
                held = bool(LockFiles::takeOver(path, *version, data));
        } else {
            const std::optional<QByteArray> content = LockFiles::read(path);
            const std::optional<LockData> holderData = content ? LockData::parse(*content) : std::nullopt;
            if (holderData)
                holderSession = holderData->sessionId();
            return false;
        }
    }
    return held;
}

void UpgradeLock::moveTo(const QString &folder)
{
    path = folder + QLatin1Char('/') + QFileInfo(path).fileName();
}

void UpgradeLock::release()
{
    if (held)
        LockFiles::removeWithRetry(path);
    held = false;
}
