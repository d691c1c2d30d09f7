#include "manager/sign_file_version.h"

#include "core/file_version.h"

namespace SignFileVersion {

Json of(const QString &path)
{
    const std::optional<FileVersion> version = FileVersion::of(path);
    if (!version)
        return nullptr;
    // Device and inode numbers may change when a network share is mounted
    // again: the time and size are what another user's write changes.
    return QStringLiteral("%1-%2").arg(version->modifiedNs).arg(version->size).toStdString();
}

bool changedSince(const Json &record, const QString &path)
{
    const auto noted = record.find(kKey);
    return noted != record.end() && *noted != of(path);
}

Json noted(Json record, const QString &path)
{
    record[kKey] = of(path);
    return record;
}

Json withoutVersion(Json record)
{
    record.erase(kKey);
    return record;
}

} // namespace SignFileVersion
