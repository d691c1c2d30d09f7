/*
 * Writes a ZIP archive through QuaZip, one entry per pair in list order, after creating the
 * archive's folder.
 */
#include "zip_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace ZipFixture {

bool write(const QString &path, const Entries &entries)
{
    QDir().mkpath(QFileInfo(path).path());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &[name, content] : entries) {
        QuaZipFile entry(&zip);
        // An entry that cannot be opened makes the function return false at once.
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            return false;
        entry.write(content);
        entry.close();
    }
    zip.close();
    // Errors met while closing show up in getZipError, which must be 0 for success.
    return zip.getZipError() == 0;
}

} // namespace ZipFixture
