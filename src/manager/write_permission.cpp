/*
 * Decides a dictionary's read-write state from its path. The catalogue answers first when it knows
 * the path; otherwise the suffix picks the test. JSON goes by file writability and SQLite by the
 * old-dictionary support. A secured ".enc" store is tested on a deciphered temporary copy, and a
 * ".pelda" archive by a member copied out of it. Without the old-dictionary support every SQLite
 * or secured store reads as read-only. isWritableLocation is separate: it makes and removes a
 * probe folder of its own.
 */
#include "manager/write_permission.h"

#include "core/checked_files.h"
#include "core/working_folders.h"
#include "manager/archive_members.h"
#include "manager/old_dictionaries.h"
#include "model/extra_folder_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <quazip/quazip.h>

namespace {

} // namespace

WritePermission::WritePermission(CatalogueLookup catalogue, QueueRemoval queueRemoval)
    : catalogue(std::move(catalogue))
    , queueRemoval(std::move(queueRemoval))
{
}

bool WritePermission::isReadWrite(const QString &givenPath) const
{
    if (givenPath.isEmpty())
        return false;
    QString path = givenPath;
    // Backslashes become slashes before the lookup, so the catalogue and the suffix checks only
    // ever see forward slashes.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (catalogue) {
        if (const std::optional<bool> known = catalogue(path))
            return *known;
    }
    if (!path.endsWith(QLatin1String(".enc"), Qt::CaseInsensitive))
        return isPlainReadWrite(path);
    return isSecuredReadWrite(path);
}

bool WritePermission::isSecuredReadWrite(const QString &path) const
{
    if (!oldDictionaries)
        return false;
    const std::optional<QString> plain = oldDictionaries->decipheredCopy(path, WorkingFolders::tempDir());
    if (!plain)
        return false;
    const bool readWrite = isSqliteReadWrite(*plain);
    // The deciphered copy is deleted whatever the test gave.
    QFile::remove(*plain);
    return readWrite;
}

bool WritePermission::isPlainReadWrite(const QString &path) const
{
    if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return QFileInfo(path).isWritable();
    if (path.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive))
        return isSqliteReadWrite(path);
    if (path.endsWith(QLatin1String(".pelda"), Qt::CaseInsensitive))
        return isArchiveReadWrite(path);
    // Any other suffix counts as read-only.
    return false;
}

bool WritePermission::isArchiveReadWrite(const QString &path) const
{
    // An archive file the user cannot write is read-only, whatever its members hold.
    if (!QFileInfo(path).isWritable())
        return false;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const QStringList members = zip.getFileNameList();
    auto firstEndingIn = [&members](const char *suffix) -> std::optional<QString> {
        for (const QString &member : members) {
            // Only members passing the safe-name check count, and the first match in the archive's
            // listing order is taken.
            if (member.endsWith(QLatin1String(suffix), Qt::CaseInsensitive) && ArchiveMembers::isSafeName(member))
                return member;
        }
        return std::nullopt;
    };
    // An archive holding a JSON member is read-write without further test.
    if (firstEndingIn(".json"))
        return true;
    std::optional<QString> database = firstEndingIn(".sqlite");
    if (!database)
        database = firstEndingIn(".sqlite.enc");
    if (!database)
        return false;
    // The copy keeps the member's suffix, which decides below whether it is deciphered first.
    const QString suffix = database->endsWith(QLatin1String(".enc"), Qt::CaseInsensitive)
                               ? QStringLiteral(".sqlite.enc")
                               : QStringLiteral(".sqlite");
    const std::optional<QString> copy =
        ArchiveMembers::copyToTemp(zip, *database, suffix, ArchiveMembers::MAX_LISTED_DATABASE_BYTES);
    if (!copy)
        return false;
    // A secured member is deciphered into a second temporary file. isSecuredReadWrite removes that
    // file, and the line below removes the first copy.
    const bool readWrite = copy->endsWith(QLatin1String(".enc"), Qt::CaseInsensitive) ? isSecuredReadWrite(*copy)
                                                                                       : isSqliteReadWrite(*copy);
    QFile::remove(*copy);
    return readWrite;
}

bool WritePermission::isSqliteReadWrite(const QString &path) const
{
    return oldDictionaries && oldDictionaries->isReadWrite(path);
}

bool WritePermission::removeProbe(const QString &folder, const QString &probeDir) const
{
    if (CheckedFiles::removeFolder(folder, probeDir))
        return true;
    if (queueRemoval)
        queueRemoval(probeDir);
    return false;
}

bool WritePermission::isWritableLocation(const QString &projectFile) const
{
    // The probe is a folder of its own, made exclusively under a name no
    // other session uses; nothing else in the folder is ever touched.
    const QString folder = QFileInfo(projectFile).absolutePath();
    QString probeDir;
    CheckedFiles::Result made;
    // Up to eight random base-36 names are tried. Only a name that already exists leads to another
    // try; any other failure ends the loop.
    for (int attempt = 0; attempt < 8; ++attempt) {
        probeDir = folder + QLatin1Char('/') + ExtraFolderCheck::writeProbePrefix()
            + QString::number(QRandomGenerator::global()->generate64(), 36);
        made = CheckedFiles::makeFolder(folder, probeDir);
        if (!made.alreadyExists())
            break;
    }
    // made is the last attempt's result, so eight taken names or any other failure give false.
    if (!made)
        return false;
    // The probe is removed whatever the write gave, and the answer rests on the file write alone.
    const bool written = CheckedFiles::createExclusive(folder, probeDir + QStringLiteral("/test.txt"), "test text").ok();
    removeProbe(folder, probeDir);
    return written;
}
