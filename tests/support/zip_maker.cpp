/*
 * Builds ZIP archives with QuaZip and patches them by hand. setDeclaredSize reads the whole file,
 * finds the member's central directory record and overwrites its 4-byte uncompressed size in
 * place.
 */
#include "zip_maker.h"

#include <QFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

bool makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &members)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &[name, content] : members) {
        QuaZipFile member(&zip);
        // A short write counts as a failure, just as a failed open does.
        if (!member.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || member.write(content) != content.size())
            return false;
        member.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

bool setDeclaredSize(const QString &path, const QString &member, quint32 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray name = member.toUtf8();
    // Reads a little-endian 16-bit field at the given offset.
    const auto readShort = [&bytes](qsizetype at) { return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8); };
    // Visits each central directory signature "PK\x01\x02" in turn.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4)) {
        // The name follows the 46-byte fixed part of the record, and its length sits at offset 28;
        // only an exact byte match with the UTF-8 name is taken.
        if (at + 46 > bytes.size() || bytes.mid(at + 46, readShort(at + 28)) != name)
            continue;
        // Offset 24 holds the uncompressed size in little-endian order, so 0x01020304 is written
        // as the bytes 04 03 02 01. Only this first matching record changes; local headers keep
        // their sizes.
        for (int i = 0; i < 4; ++i)
            bytes[at + 24 + i] = char((size >> (8 * i)) & 0xff);
        // The file keeps its length, so writing over it from the start needs no truncation.
        return file.seek(0) && file.write(bytes) == bytes.size();
    }
    // Also false when no record names the member.
    return false;
}
