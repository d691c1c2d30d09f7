#include "zip_maker.h"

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
        if (!member.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || member.write(content) != content.size())
            return false;
        member.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}
