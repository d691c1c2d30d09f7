#pragma once

#include <QString>
#include <optional>

// The lock of one old store's upgrade, a file beside the store (its name
// followed by ".upgrading") holding the lock data of the session that
// upgrades it. A lock whose holder has ended on this machine, or that has
// not been written for `lockTimeoutSeconds`, is taken over, as other locks.
class UpgradeLock
{
public:
    explicit UpgradeLock(const QString &storePath);
    ~UpgradeLock();
    UpgradeLock(const UpgradeLock &) = delete;
    UpgradeLock &operator=(const UpgradeLock &) = delete;

    static QString lockPath(const QString &storePath) { return storePath + QStringLiteral(".upgrading"); }

    // Takes the lock; false when another session holds it (`holder` then
    // names its session, when it can be read).
    bool acquire();
    std::optional<QString> holder() const { return holderSession; }
    // The store's folder was renamed: the lock lies in `folder` now.
    void moveTo(const QString &folder);
    void release();

private:
    bool abandoned() const;

    QString path;
    bool held = false;
    std::optional<QString> holderSession;
};
