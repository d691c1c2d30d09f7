/*
 * Unpacks a ZIP archive into a new, empty folder in two calls. open() lists the members, drops
 * linked, unsafe, duplicate and top-folder-less names, sorts the rest and renames the main member.
 * unpack() then checks free space and the target folder and writes each member in that order. Each
 * member keeps the directory position found while listing, so unpackMember() jumps straight back
 * to it through the one shared QuaZip handle.
 */
#include "exchange/archive_unpacker.h"

#include "core/checked_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/unzip.h>
#include <limits>

namespace {

// Members are copied through a buffer of this size, 1 MiB.
constexpr qint64 UNPACK_CHUNK_BYTES = 1 << 20;
// Room to spare beyond the declared sizes: a tenth of them, at least 64 MiB.
constexpr quint64 MIN_SPARE_BYTES = quint64(64) << 20;

// Unpacking order: files directly in the top folder, then signs, sentences
// and the rest, each group by name.
int group(const QString &name)
{
    // One slash in the full name means a file right in the top folder: "top/data.json" is group 0
    // and "top/signs/a.mp4" is group 1. The word tests look anywhere in the name, the top folder's
    // name included.
    if (name.count(QLatin1Char('/')) == 1)
        return 0;
    if (name.contains(QLatin1String("signs")) || name.contains(QLatin1String("citations")))
        return 1;
    if (name.contains(QLatin1String("sentences")))
        return 2;
    return 3;
}

bool hasControlCharacter(const QString &name)
{
    // Anything below 0x20, and DEL (0x7f), counts as a control character.
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

} // namespace

ArchiveUnpacker::ArchiveUnpacker(QString archive, QString folder, QString projectFileName)
    : archive(std::move(archive))
    , target(QDir::cleanPath(std::move(folder)))
    , projectFileName(std::move(projectFileName))
{
}

ArchiveUnpacker::~ArchiveUnpacker() = default;

bool ArchiveUnpacker::isSafeMemberName(const QString &name)
{
    // A ":" anywhere refuses the name, not only one after a drive letter.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':'))
        || hasControlCharacter(name))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const bool trailing = i == parts.size() - 1; // "name/" is a folder entry
        // An empty part is allowed only in last place. So "top/sub/" passes as a folder entry,
        // while "top//x", "top/../x" and "./x" fail.
        if (part == QLatin1String("..") || part == QLatin1String(".") || (part.isEmpty() && !trailing))
            return false;
    }
    return true;
}

bool ArchiveUnpacker::open()
{
    zip = std::make_unique<QuaZip>(archive);
    if (!zip->open(QuaZip::mdUnzip))
        return false;
    QSet<QString> seen;
    QuaZipFileInfo64 info;
    // Each entry's position is recorded so unpackMember() can return to it without walking the
    // list again.
    for (bool more = zip->goToFirstFile(); more; more = zip->goToNextFile()) {
        unz64_file_pos position;
        if (!zip->getCurrentFileInfo(&info) || unzGetFilePos64(zip->getUnzFile(), &position) != UNZ_OK)
            return false;
        // Backslashes become slashes before every check, so "top\..\x" fails just as "top/../x"
        // does.
        const QString name = QString(info.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The first entry with a given normalized name wins. Later duplicates, and entries skipped
        // here, never reach the member list.
        if (info.isSymbolicLink() || !isSafeMemberName(name) || seen.contains(name))
            continue;
        seen.insert(name);
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        if (slash < 0)
            continue; // no top folder
        // The top folder is cut off whatever its name, so "top/signs/a.mp4" becomes "signs/a.mp4".
        // A folder entry keeps its trailing slash only until the chop below.
        Member member{info.name, name.mid(slash + 1), info.uncompressedSize, name.endsWith(QLatin1Char('/')),
                      position.pos_in_zip_directory, position.num_of_file};
        if (member.folder)
            member.relative.chop(1);
        // The top folder's own entry, "top/", leaves an empty relative name and is dropped.
        if (!member.relative.isEmpty())
            members.push_back(std::move(member));
    }
    if (zip->getZipError() != UNZ_OK)
        return false;
    std::stable_sort(members.begin(), members.end(), [](const Member &a, const Member &b) {
        // The names are normalized again because Member keeps them as stored in the archive.
        const QString an = QString(a.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString bn = QString(b.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const int ag = group(an), bg = group(bn);
        return ag != bg ? ag < bg : an < bn;
    });
    // The main member: the first ".json" file directly in the top folder.
    for (Member &member : members) {
        // After the sort, this is the first such file by name in group 0. A json whose name starts
        // with "project_logo" is passed over, and only one member is ever renamed.
        if (!member.folder && !member.relative.contains(QLatin1Char('/'))
            && member.relative.endsWith(QLatin1String(".json"))
            && !member.relative.startsWith(QLatin1String("project_logo"))) {
            member.relative = projectFileName;
            break;
        }
    }
    return true;
}

bool ArchiveUnpacker::fitsFreeSpace() const
{
    quint64 declared = 0;
    for (const Member &member : members) {
        // A sum of declared sizes that would overflow quint64 refuses at once.
        if (declared > std::numeric_limits<quint64>::max() - member.size)
            return false;
        declared += member.size;
    }
    // Asks about the volume of the target's parent folder, since the target need not exist yet.
    const QStorageInfo storage(QFileInfo(target).absolutePath());
    const qint64 available = storage.isValid() ? storage.bytesAvailable() : -1;
    if (available < 0)
        return true; // no figure: no refusal
    // Example: 100 MiB declared gives a spare of 64 MiB, so 164 MiB must be free. 2000 MiB
    // declared gives a spare of 200 MiB, so 2200 MiB must be free.
    const quint64 spare = std::max(declared / 10, MIN_SPARE_BYTES);
    return declared <= quint64(available) && quint64(available) - declared >= spare;
}

ArchiveUnpacker::Outcome ArchiveUnpacker::unpack(const std::function<bool(int)> &progress)
{
    if (!fitsFreeSpace())
        return Outcome::NoSpace;
    // A failed mkdir is accepted only when a folder already stands there. The next check then
    // requires that folder to be no link and fully empty, hidden and system entries included.
    if (!QDir().mkdir(target) && !QFileInfo(target).isDir())
        return Outcome::FolderTaken;
    if (QFileInfo(target).isSymLink() || !QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return Outcome::FolderTaken;
    for (size_t i = 0; i < members.size(); ++i) {
        // progress gets 0 before the first member and n-1 before the last; it is not called after
        // the last member.
        if (!progress(int(i)))
            return Outcome::Cancelled;
        // The first outcome other than Done stops the unpacking and leaves the files already
        // written in place.
        const Outcome outcome = unpackMember(members[i]);
        if (outcome != Outcome::Done)
            return outcome;
    }
    return Outcome::Done;
}

// Makes the folders on the way to a member; a name taken by a file or a
// link leaves the member out.
bool ArchiveUnpacker::makeParents(const QString &relative) const
{
    // Every part but the last is made as a folder through CheckedFiles, with the target as root.
    // An existing real folder (not a link) counts as made.
    const QStringList parts = relative.split(QLatin1Char('/'));
    QString path = target;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        const CheckedFiles::Result made = CheckedFiles::makeFolder(target, path);
        if (!made && !(made.alreadyExists() && QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()))
            return false;
    }
    return true;
}

ArchiveUnpacker::Outcome ArchiveUnpacker::unpackMember(const Member &member)
{
    if (member.folder) {
        // Appending "/." makes the folder itself the last parent to be made. A failure here is
        // ignored, and the member counts as done.
        makeParents(member.relative + QStringLiteral("/."));
        return Outcome::Done;
    }
    if (!makeParents(member.relative))
        return Outcome::Done; // skipped
    const QString path = target + QLatin1Char('/') + member.relative;
    QFile out;
    // An existing name or a refusal skips the member; any other failure to create the file counts
    // as damage.
    const CheckedFiles::Result created = CheckedFiles::openNew(target, path, out);
    if (created.alreadyExists() || created.isRefused())
        return Outcome::Done; // a duplicate, or a link in the way: skipped
    if (!created)
        return Outcome::Damaged;
    const unz64_file_pos position{member.directoryOffset, member.entryNumber};
    // Rewinds to the first entry, then jumps to the position stored by open().
    if (!zip->goToFirstFile() || unzGoToFilePos64(zip->getUnzFile(), &position) != UNZ_OK)
        return Outcome::Damaged;
    QuaZipFile in(zip.get());
    if (!in.open(QIODevice::ReadOnly))
        return Outcome::Damaged;
    QByteArray buffer(UNPACK_CHUNK_BYTES, Qt::Uninitialized);
    quint64 total = 0;
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            return Outcome::Damaged;
        if (got == 0)
            break;
        total += quint64(got);
        // The running total is checked against the declared size before each write, so a member
        // never writes more than fitsFreeSpace() counted.
        if (total > member.size || out.write(buffer.constData(), got) != got)
            return Outcome::Damaged;
    }
    in.close(); // checks the checksum
    // A member shorter than its declared size also fails here, and so does a failed flush.
    const bool whole = in.getZipError() == UNZ_OK && total == member.size && out.flush();
    out.close();
    // The file's error is read after close, so a failure while closing also counts as damage.
    return whole && out.error() == QFileDevice::NoError ? Outcome::Done : Outcome::Damaged;
}
