#pragma once

#include "core/file_version.h"

#include <QString>
#include <QVariantMap>
#include <optional>

// The probe results of the videos probed in this run, so that a file the
// editor looked at when it was chosen is not probed again when a save
// imports it. An entry stands for one version of the file probed by one
// version of the ffmpeg executable: a file rewritten, replaced or renamed
// over since then (by this program or by another user) is probed again. Only
// the newest entries are kept. Safe to use from any thread.
namespace ProbeCache {

// What a probe's result depends on.
struct Key
{
    QString ffmpeg;
    FileVersion ffmpegVersion;
    QString file;
    FileVersion fileVersion;

    bool operator==(const Key &) const = default;
};

// The key of probing `file` with `ffmpeg` now (links followed, as ffmpeg
// follows them); nothing when either is missing.
std::optional<Key> keyOf(const QString &ffmpeg, const QString &file);
std::optional<QVariantMap> find(const Key &key);
void store(const Key &key, const QVariantMap &info);

} // namespace ProbeCache
