#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class OldDictionaries;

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

    // The support for dictionaries of older releases; without it every old
    // store counts as read-only. Set before any other thread asks.
    void setOldDictionaries(std::shared_ptr<const OldDictionaries> support) { oldDictionaries = std::move(support); }

    bool isReadWrite(const QString &path) const;
    bool isSqliteReadWrite(const QString &path) const;
    // A probe: can a folder and a file be made beside the project file? The
    // probe folder is this call's own, made exclusively and removed again
    // (queued for removal at close when that fails).
    bool isWritableLocation(const QString &projectFile) const;

private:
    bool isArchiveReadWrite(const QString &path) const;
    bool isPlainReadWrite(const QString &path) const;
    // Tested on a deciphered copy in the program's temporary folder, never
    // beside the secured file.
    bool isSecuredReadWrite(const QString &path) const;
    bool removeProbe(const QString &folder, const QString &probeDir) const;

    CatalogueLookup catalogue;
    QueueRemoval queueRemoval;
    std::shared_ptr<const OldDictionaries> oldDictionaries;
};
