/*
 * Searches the first 1500 characters of a project file for a minTalvoVersion value and compares it
 * with the program's version through ReleaseVersions. The check fails only when that minimum
 * parses, differs from the program version, and is not older than it.
 */
#include "manager/min_version_check.h"

#include "core/release_versions.h"

#include <QFile>
#include <QRegularExpression>

namespace MinVersionCheck {

Outcome check(const QString &path, const QString &programVersion)
{
    // An empty path falls through to the open check below and fails there.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".json")))
        return {};
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {false, {}};
    // The key is written in the project file's own form, near its top.
    static const QRegularExpression key(QStringLiteral("\"minTalvoVersion\": \"(.*)\","));
    const QString head = QString::fromUtf8(file.read(6000)).left(1500);
    const QRegularExpressionMatch match = key.match(head);
    if (!match.hasMatch())
        return {};
    const QString minimum = match.captured(1);
    if (minimum == programVersion || !ReleaseVersions::parseVersion(minimum) || !ReleaseVersions::parseVersion(programVersion)
        || ReleaseVersions::olderThan(minimum, programVersion))
        return {};
    return {false, minimum};
}

} // namespace MinVersionCheck
