#include "manager/archive_members.h"

#include "core/working_folders.h"

#include <QFile>
#include <QUuid>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace ArchiveMembers {

namespace {

constexpr qint64 CHUNK_BYTES = 1 << 16;

// Opens a member whose name is safe and whose declared size is within the
// limit; gives the declared size, beyond which no byte is read.
std::optional<qint64> openMember(QuaZip &zip, QuaZipFile &entry, const QString &member, qint64 limit)
{
    if (!isSafeName(member) || !zip.setCurrentFile(member))
        return std::nullopt;
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info) || info.uncompressedSize > quint64(limit) || !entry.open(QIODevice::ReadOnly))
        return std::nullopt;
    return qint64(info.uncompressedSize);
}

// Passes the member's bytes to `sink` chunk by chunk; false when reading
// fails, the member outgrows the limit (a size declared falsely) or the sink fails.
template<typename Sink>
bool stream(QuaZipFile &entry, qint64 limit, Sink sink)
{
    qint64 total = 0;
    while (true) {
        const QByteArray chunk = entry.read(CHUNK_BYTES);
        if (chunk.isEmpty()) {
            entry.close(); // checks the member's checksum
            return entry.getZipError() == UNZ_OK;
        }
        total += chunk.size();
        if (total > limit || !sink(chunk))
            return false;
    }
}

} // namespace

bool isSafeName(const QString &member)
{
    if (member.isEmpty() || member.startsWith(QLatin1Char('/')) || member.startsWith(QLatin1Char('\\')))
        return false;
    if (member.size() >= 2 && member.at(1) == QLatin1Char(':'))
        return false;
    const QStringList parts = QString(member).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    }
    return true;
}

std::optional<QByteArray> read(QuaZip &zip, const QString &member, qint64 limit)
{
    QuaZipFile entry(&zip);
    const std::optional<qint64> size = openMember(zip, entry, member, limit);
    if (!size)
        return std::nullopt;
    QByteArray content;
    if (!stream(entry, *size, [&content](const QByteArray &chunk) {
            content.append(chunk);
            return true;
        }))
        return std::nullopt;
    return content;
}

std::optional<QString> copyToTemp(QuaZip &zip, const QString &member, const QString &suffix, qint64 limit)
{
    QuaZipFile entry(&zip);
    const std::optional<qint64> size = openMember(zip, entry, member, limit);
    if (!size)
        return std::nullopt;
    const QString target = WorkingFolders::tempDir() + QStringLiteral("/archive-member-")
                           + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix;
    QFile copy(target);
    if (!copy.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        return std::nullopt;
    const bool copied =
        stream(entry, *size, [&copy](const QByteArray &chunk) { return copy.write(chunk) == chunk.size(); });
    if (!copied || !copy.flush()) {
        copy.remove();
        return std::nullopt;
    }
    return target;
}

} // namespace ArchiveMembers
