/*
 * Keeps recent probe results in one process-wide list guarded by a single mutex. The list is
 * searched from oldest to newest and trimmed from its oldest end.
 */
#include "model/probe_cache.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace ProbeCache {

namespace {

// A save probes a handful of files; the editor looks at a few more.
constexpr qsizetype kMaxEntries = 64;

struct Entries
{
    QMutex lock;
    // Oldest first.
    QList<std::pair<Key, QVariantMap>> list;
};

Entries &entries()
{
    // A function-local static is built once, on first use, and its construction is thread-safe in
    // C++11 and later.
    static Entries instance;
    return instance;
}

} // namespace

std::optional<Key> keyOf(const QString &ffmpeg, const QString &file)
{
    const std::optional<FileVersion> ffmpegVersion = FileVersion::ofTarget(ffmpeg);
    const std::optional<FileVersion> fileVersion = FileVersion::ofTarget(file);
    // A missing executable or file gives no key, so such probes are never cached.
    if (!ffmpegVersion || !fileVersion)
        return std::nullopt;
    return Key{ffmpeg, *ffmpegVersion, file, *fileVersion};
}

std::optional<QVariantMap> find(const Key &key)
{
    Entries &cache = entries();
    QMutexLocker locker(&cache.lock);
    for (const auto &[known, info] : std::as_const(cache.list)) {
        if (known == key)
            return info;
    }
    return std::nullopt;
}

void store(const Key &key, const QVariantMap &info)
{
    Entries &cache = entries();
    QMutexLocker locker(&cache.lock);
    // An entry for the same file and executable is replaced whatever its versions, so a rewritten
    // file keeps one entry, not one per version.
    cache.list.removeIf([&key](const std::pair<Key, QVariantMap> &entry) { return entry.first.file == key.file
                                                                                 && entry.first.ffmpeg == key.ffmpeg; });
    // At 64 entries the oldest goes before the new one is appended last.
    if (cache.list.size() >= kMaxEntries)
        cache.list.removeFirst();
    cache.list.append({key, info});
}

} // namespace ProbeCache
