#pragma once

#include <QString>
#include <functional>
#include <optional>

// Whether a dictionary may be edited (its read-write state) and whether its
// folder can actually be written.
class WritePermission
{
public:
    // The catalogue's read-write flag of a dictionary file, when it knows it.
    using CatalogueLookup = std::function<std::optional<bool>(const QString &path)>;
    // Queues a path for removal when the dictionary closes.
    using QueueRemoval = std::function<void(const QString &path)>;

    WritePermission(CatalogueLookup catalogue, QueueRemoval queueRemoval);

    bool isReadWrite(const QString &path) const;
    static bool isSqliteReadWrite(const QString &path);
    // A probe: can a folder and a file be made beside the project file? The
    // probe folder is this call's own, made exclusively and removed again
    // (queued for removal at close when that fails).
    bool isWritableLocation(const QString &projectFile) const;

    static std::optional<QString> secure(const QString &path, bool inplace = false);
    static std::optional<QString> unsecure(const QString &path, bool inplace = false);

private:
    static bool isArchiveReadWrite(const QString &path);
    static bool isPlainReadWrite(const QString &path);
    bool removeProbe(const QString &folder, const QString &probeDir) const;

    CatalogueLookup catalogue;
    QueueRemoval queueRemoval;
};
