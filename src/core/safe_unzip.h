#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Reading ZIP archives from outside (help, updates) without letting them
// write anywhere but their target folder: members with absolute names, drive
// letters, "..", backslashes or symbolic links make the whole archive refused.
namespace SafeUnzip {

// The member names of an archive in their stored order; nothing when the
// archive cannot be read.
std::optional<QStringList> memberNames(const QString &archive);

// Whether a member name stays inside the folder it is unpacked into.
bool isSafeMemberName(const QString &name);

// Unpacks the members (all of them when `only` is empty) into `targetDir`.
// Nothing is written when the archive cannot be read or holds an unsafe member.
bool extract(const QString &archive, const QString &targetDir, const QStringList &only = {});

} // namespace SafeUnzip
