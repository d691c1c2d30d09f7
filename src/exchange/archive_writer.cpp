/*
 * Builds a ZIP in a uniquely named temporary file and replaces the target only once the result
 * checks out. The calls go open(), then add() for each member, finish() to close and read the
 * archive back, and commit() to set the mode and rename. Otherwise discard() or the destructor
 * removes the temporary file. The names of added members are kept in order and must match the
 * archive that is read back.
 */
#include "exchange/archive_writer.h"

#include "core/checked_files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <cstdio>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

constexpr qint64 WRITE_CHUNK_BYTES = 1 << 20;
// Deflate's fast levels lose little size on videos, which are compressed already.
constexpr int DEFLATE_LEVEL = 1;

// Copies the whole of `in` into `out`; false on a read or write error.
bool pour(QIODevice &in, QIODevice &out)
{
    QByteArray buffer(WRITE_CHUNK_BYTES, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (out.write(buffer.constData(), got) != got)
            return false;
    }
}

} // namespace

// The temporary name is the target, a dot, 12 hex digits of a fresh UUID and ".part", so it never
// ends in ".pelda".
ArchiveWriter::ArchiveWriter(QString sourceRoot, QString archivePath)
    : root(std::move(sourceRoot))
    , target(std::move(archivePath))
    , temporary(target + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".part"))
{
}

ArchiveWriter::~ArchiveWriter()
{
    if (!committed)
        discard();
}

bool ArchiveWriter::open()
{
    file.setFileName(temporary);
    // NewOnly fails if a file already has that name, so nothing existing is opened or truncated.
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        return false;
    zip = std::make_unique<QuaZip>(&file);
    zip->setUtf8Enabled(true);
    // With auto-close off, closing the archive leaves the QFile open, so finish() can flush it and
    // read its error.
    zip->setAutoClose(false);
    if (!zip->open(QuaZip::mdCreate)) {
        discard();
        return false;
    }
    return true;
}

ArchiveWriter::Added ArchiveWriter::add(const QString &member, const QString &source)
{
    QFile in;
    if (!CheckedFiles::openForReading(root, source, in))
        return Added::Skipped;
    QuaZipNewInfo info(member);
    // The entry takes the source file's modification time. Every member is stored as read-write
    // for the owner and read-only for group and others.
    info.setFileDateTime(source);
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    QuaZipFile out(zip.get());
    // Sizes past 4 GiB need ZIP64 entries from the start.
    zip->setZip64Enabled(in.size() >= 0xffffffffLL);
    if (!out.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, DEFLATE_LEVEL))
        return Added::Failed;
    const bool copied = pour(in, out);
    out.close();
    if (!copied || out.getZipError() != ZIP_OK)
        return Added::Failed;
    // Only members copied without error are recorded for verify() to compare against.
    written.append(member);
    return Added::Done;
}

bool ArchiveWriter::finish()
{
    // There is nothing to close when the archive was never opened or was already finished or
    // discarded.
    if (!zip)
        return false;
    zip->close();
    // The central directory is written by close(). The file is flushed before it is closed, and
    // verify() then reads it back from disk.
    const bool closed = zip->getZipError() == ZIP_OK && file.flush();
    zip.reset();
    file.close();
    return closed && file.error() == QFileDevice::NoError && verify();
}

// Every member is read back whole, which checks its checksum, and the
// archive must hold exactly the members written.
bool ArchiveWriter::verify() const
{
    QuaZip reading(temporary);
    if (!reading.open(QuaZip::mdUnzip))
        return false;
    QStringList names;
    QuaZipFile member(&reading);
    QByteArray buffer(WRITE_CHUNK_BYTES, Qt::Uninitialized);
    for (bool more = reading.goToFirstFile(); more; more = reading.goToNextFile()) {
        names.append(reading.getCurrentFileName());
        if (!member.open(QIODevice::ReadOnly))
            return false;
        // Reading each member to its end is what lets close() check its checksum.
        while (member.read(buffer.data(), buffer.size()) > 0) {
        }
        member.close();
        if (member.getZipError() != UNZ_OK)
            return false;
    }
    const bool ended = reading.getZipError() == UNZ_OK;
    // The comparison is ordered: the same names, in the same count and order as they were added.
    return ended && names == written;
}

bool ArchiveWriter::commit(QFile::Permissions mode)
{
    // The mode is set before the rename, so the target appears with it at once.
    if (!QFile::setPermissions(temporary, mode))
        return false;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    // This is set only after a successful rename, so a failed commit leaves the temporary file for
    // the destructor to remove.
    committed = true;
    return true;
}

void ArchiveWriter::discard()
{
    // The archive handle is dropped before the file it writes to is closed.
    zip.reset();
    file.close();
    // isSymLink() also catches a dangling link at that path, which exists() reports as missing.
    if (QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink())
        QFile::remove(temporary);
}
