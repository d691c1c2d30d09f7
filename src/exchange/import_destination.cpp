/*
 * Decides what lies at location/name and whether an import may use it, with checks in a fixed
 * order: the name, then leftovers of an earlier import, then the destination itself, then its
 * project file. Example: location /p and name Birds give the folder /p/Birds and the project file
 * /p/Birds/Birds.json.
 */
#include "exchange/import_destination.h"

#include <QDir>
#include <QFileInfo>

namespace ImportDestination {

QString folder(const QString &location, const QString &name)
{
    return QDir::cleanPath(location + QLatin1Char('/') + name);
}

QString projectFile(const QString &location, const QString &name)
{
    return folder(location, name) + QLatin1Char('/') + name + QStringLiteral(".json");
}

Kind check(const QString &location, const QString &name, const QString &archiveId, const IdReader &idOf)
{
    if (name.isEmpty())
        return Kind::NoName;
    if (name.endsWith(IMPORT_SUFFIX) || name.endsWith(ORIG_SUFFIX))
        return Kind::ReservedName;
    const QString path = folder(location, name);
    const QFileInfo work(path + IMPORT_SUFFIX);
    const QFileInfo displaced(path + ORIG_SUFFIX);
    if (work.exists() || work.isSymLink() || displaced.exists() || displaced.isSymLink())
        return Kind::Leftover;
    const QFileInfo destination(path);
    if (!destination.exists() && !destination.isSymLink())
        return Kind::New;
    // A link or a plain file is never unpacked into, even a link that points at a folder.
    if (destination.isSymLink() || !destination.isDir())
        return Kind::NotEmpty;
    const QFileInfo project(projectFile(location, name));
    if (project.isFile() && !project.isSymLink()) {
        const std::optional<QString> id = idOf(project.filePath());
        // An id that is missing or empty counts as another dictionary, even when the archive's id
        // is empty too.
        return id && !id->isEmpty() && *id == archiveId ? Kind::SameDictionary : Kind::OtherDictionary;
    }
    if (QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return Kind::EmptyFolder;
    return Kind::NotEmpty;
}

} // namespace ImportDestination
