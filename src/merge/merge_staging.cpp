/*
 * Builds and reads back the staging folder of a pending merge. write assembles everything through
 * stage in a sibling ".partial" folder and renames it to the staging path only when every step
 * succeeded, so the staging path is either absent or whole. On any failure the partial folder is
 * removed and the failing path is reported. readChanges and secondaryProjectFile read back the two
 * things stage records: the change list and the name of the staged project file.
 */
#include "merge/merge_staging.h"

#include "core/checked_files.h"
#include "merge/tree_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kChanges = QStringLiteral("changes.json");
const QString kSecondaryName = QStringLiteral("secondary_project");

// The steps run in order: first the folder and changes.json, then every secondary-only and changed
// entry from B's folder, then the project file, then its name. The first failure stops the rest,
// and the caller removes what was made. Each entry is appended to both folders as it stands, so an
// entry "/x" is copied from secondaryFolder/x to folder/x.
bool stage(const QString &folder, const QString &secondaryFolder, const QString &secondaryProjectFile,
           const MergeChanges &changes, QString *failed)
{
    if (!QDir().mkpath(folder) || !JsonStore::writeFile(folder + QLatin1Char('/') + kChanges, changes.toJson())) {
        *failed = folder;
        return false;
    }
    for (const QStringList *list : {&changes.secondary_only, &changes.changed}) {
        for (const QString &entry : *list) {
            if (!TreeCopy::copy(secondaryFolder + entry, folder + entry, failed))
                return false;
        }
    }
    const QString name = QFileInfo(secondaryProjectFile).fileName();
    const QString staged = folder + QLatin1Char('/') + name;
    // The project file may already be among the copied entries, so it is copied only when it is
    // not yet there.
    if (!QFileInfo::exists(staged) && !TreeCopy::copy(secondaryProjectFile, staged, failed))
        return false;
    QFile nameFile(folder + QLatin1Char('/') + kSecondaryName);
    if (!nameFile.open(QIODevice::WriteOnly) || nameFile.write(name.toUtf8()) < 0 || !nameFile.flush()) {
        *failed = nameFile.fileName();
        return false;
    }
    return true;
}

} // namespace

QString MergeStaging::stagingDir(const QString &primaryProjectFile)
{
    return QFileInfo(primaryProjectFile).absolutePath() + QLatin1String("_merge");
}

bool MergeStaging::write(const QString &stagingDir, const QString &secondaryFolder,
                         const QString &secondaryProjectFile, const MergeChanges &changes, QString *failed)
{
    const QString partial = stagingDir + QLatin1String(".partial");
    removeBeside(partial);
    QString failure;
    // The comma expression records the staging path as the failure when the rename fails, and
    // still yields false.
    const bool staged = stage(partial, secondaryFolder, secondaryProjectFile, changes, &failure)
        && (QDir().rename(partial, stagingDir) || (failure = stagingDir, false));
    if (!staged) {
        removeBeside(partial);
        if (failed)
            *failed = failure;
    }
    return staged;
}

bool MergeStaging::removeBeside(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link reports that it does not exist, so isSymLink keeps it from being taken as
    // already gone.
    if (!info.exists() && !info.isSymLink())
        return true;
    // Only a real folder is removed with its contents. A link to a folder falls through to
    // QFile::remove, which removes the link itself.
    if (info.isDir() && !info.isSymLink())
        return CheckedFiles::removeFolder(info.absolutePath(), info.absoluteFilePath()).ok();
    return QFile::remove(path);
}

std::optional<MergeChanges> MergeStaging::readChanges(const QString &stagingDir)
{
    const std::optional<Json> object = JsonStore::readFile(stagingDir + QLatin1Char('/') + kChanges);
    return object ? MergeChanges::fromJson(*object) : std::nullopt;
}

QString MergeStaging::secondaryProjectFile(const QString &stagingDir)
{
    QFile nameFile(stagingDir + QLatin1Char('/') + kSecondaryName);
    if (!nameFile.open(QIODevice::ReadOnly))
        return {};
    const QString name = QString::fromUtf8(nameFile.readAll()).trimmed();
    // The name read from disk is accepted only as a bare ".json" file name directly inside the
    // staging folder. A separator or ".." would let it point elsewhere.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")
        || !name.endsWith(QLatin1String(".json")))
        return {};
    const QString path = stagingDir + QLatin1Char('/') + name;
    const QFileInfo info(path);
    // A link is refused even when it names a file.
    return info.isFile() && !info.isSymLink() ? path : QString();
}
