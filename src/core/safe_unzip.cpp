/*
 * Unpacks ZIP archives through QuaZip after first reading the whole member list. readMembers
 * records each name and whether its Unix mode marks a symbolic link. extract refuses the archive
 * if any member is a link or has an unsafe name, and only then writes the members one by one
 * through writeCurrentMember. memberNames shares readMembers and only lists the names.
 */
#include "core/safe_unzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace SafeUnzip {

namespace {

// File-type bits of a Unix mode, and the value they take for a symbolic link.
constexpr quint32 kUnixFileTypeMask = 0170000;
constexpr quint32 kUnixSymbolicLink = 0120000;

struct Member
{
    QString name;
    bool isLink = false;
};

std::optional<QList<Member>> readMembers(QuaZip &zip)
{
    QList<Member> members;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return std::nullopt;
        // The Unix file mode sits in the upper 16 bits of a member's external attributes.
        const quint32 unixMode = info.externalAttr >> 16;
        members.append({info.name, (unixMode & kUnixFileTypeMask) == kUnixSymbolicLink});
    }
    // The loop also ends on a read error, so the error state tells a clean end from a broken
    // directory.
    if (zip.getZipError() != UNZ_OK)
        return std::nullopt;
    return members;
}

bool writeCurrentMember(QuaZip &zip, const QString &target)
{
    QuaZipFile member(&zip);
    if (!member.open(QIODevice::ReadOnly))
        return false;
    QFile::remove(target); // never write through something already there
    // Unpacked beside the target and renamed over it, so an interrupted
    // unpacking never leaves a truncated file.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[65536];
    qint64 count = 0;
    // read gives -1 on error, which ends the loop and fails the count check below; without commit,
    // QSaveFile discards its temporary file.
    while ((count = member.read(buffer, sizeof buffer)) > 0) {
        if (out.write(buffer, count) != count)
            return false;
    }
    member.close();
    return count == 0 && member.getZipError() == UNZ_OK && out.commit();
}

} // namespace

bool isSafeMemberName(const QString &name)
{
    // A colon is refused anywhere, which covers drive letters such as "C:x"; "." parts and doubled
    // slashes still pass.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

std::optional<QStringList> memberNames(const QString &archive)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return std::nullopt;
    const auto members = readMembers(zip);
    if (!members)
        return std::nullopt;
    QStringList names;
    for (const Member &member : *members)
        names.append(member.name);
    return names;
}

bool extract(const QString &archive, const QString &targetDir, const QStringList &only)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const auto members = readMembers(zip);
    if (!members)
        return false;
    // Every member is checked before anything is written, including members that `only` leaves
    // out.
    for (const Member &member : *members) {
        if (member.isLink || !isSafeMemberName(member.name))
            return false;
    }
    const QDir target(targetDir);
    if (!target.mkpath(QStringLiteral(".")))
        return false;
    // The trailing slash keeps a sibling folder such as "target2" from passing the prefix test
    // below.
    const QString root = QDir::cleanPath(target.absolutePath()) + QLatin1Char('/');
    for (const Member &member : *members) {
        // `only` is matched against the exact stored names.
        if (!only.isEmpty() && !only.contains(member.name))
            continue;
        const QString path = QDir::cleanPath(root + member.name);
        if (!path.startsWith(root))
            return false;
        // A name ending in '/' is a folder entry: the folder is created and nothing is unpacked.
        if (member.name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).path()) || !zip.setCurrentFile(member.name)
            || !writeCurrentMember(zip, path))
            return false;
    }
    return true;
}

} // namespace SafeUnzip
