#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

class QuaZip;

// Reading single members of an archive that may be damaged or hostile: a
// member counts only under a plain relative name, and only up to a size
// limit, both as declared and as actually unpacked.
namespace ArchiveMembers {

// Limits of a dictionary's main member read to describe an archive: a
// project file (kilobytes in practice), and an old database unpacked for
// its read-write test (a generated 10,000-sign store is 2 MB; a larger one
// lists as view-only, and an import asks the unpacked store).
constexpr qint64 MAX_PROJECT_FILE_BYTES = qint64(4) << 20;
constexpr qint64 MAX_LISTED_DATABASE_BYTES = qint64(64) << 20;

// A relative name without ".." or "." parts, drive letter or leading separator.
bool isSafeName(const QString &member);

// The member's bytes; nothing for an unsafe name, a member that cannot be
// read, or one larger than `limit`.
std::optional<QByteArray> read(QuaZip &zip, const QString &member, qint64 limit);

// Unpacks the member into a new file of the program's temporary folder,
// named by the program (never after the member), ending in `suffix`. The
// caller removes the copy; nothing is left behind when unpacking fails.
std::optional<QString> copyToTemp(QuaZip &zip, const QString &member, const QString &suffix, qint64 limit);

} // namespace ArchiveMembers
