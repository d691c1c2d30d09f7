#pragma once

#include <QString>
#include <optional>

// What identifies one version of a file on disk: it changes whenever the
// file is replaced or rewritten (by this program or by another user).
struct FileVersion
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 size = 0;

    bool operator==(const FileVersion &) const = default;

    // The version of the file at `path` now; nothing when it does not exist.
    static std::optional<FileVersion> of(const QString &path);
    // The same of the file a link at `path` leads to (of the file itself when
    // it is no link).
    static std::optional<FileVersion> ofTarget(const QString &path);
};
