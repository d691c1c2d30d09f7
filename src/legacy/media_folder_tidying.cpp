/*
 * Keeps the dictionary's four media folders in shape during an upgrade, moving files only through
 * the undo object. It can refuse the upgrade when a media folder or an old folder name exists but
 * is not a readable, searchable folder. It also restores files left with an ".old" ending, renames
 * old-named folders or merges them into an existing new one, and sets orphaned files aside. A
 * symbolic link is never followed as a folder or moved as a file.
 */
#include "legacy/media_folder_tidying.h"

#include "legacy/upgrade_undo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ending of files that repairAfterCrash renames back to their name without it.
const QLatin1String kOld(".old");

bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

} // namespace

const QStringList &MediaFolderTidying::folders()
{
    static const QStringList names{QStringLiteral("signs"), QStringLiteral("sentences"), QStringLiteral("extra_videos"),
                                   QStringLiteral("extra_pictures")};
    return names;
}

const QList<std::pair<QString, QString>> &MediaFolderTidying::renamedFolders()
{
    static const QList<std::pair<QString, QString>> pairs{
        {QStringLiteral("citations"), QStringLiteral("signs")},
        {QStringLiteral("explanatory_pictures"), QStringLiteral("extra_pictures")},
        {QStringLiteral("explanatory_videos"), QStringLiteral("extra_videos")}};
    return pairs;
}

MediaFolderTidying::MediaFolderTidying(UpgradeUndo &undo)
    : undo(undo)
{
}

QString MediaFolderTidying::path(const QString &name) const
{
    return undo.dictionaryFolder() + QLatin1Char('/') + name;
}

// lstat does not follow links, so a link standing in place of a folder is refused just like a
// plain file. A name that does not exist is not refused; a folder that exists needs read and
// search rights.
std::optional<QString> MediaFolderTidying::refusedFolder() const
{
    QStringList names = folders();
    for (const auto &[oldName, newName] : renamedFolders())
        names.append(oldName);
    for (const QString &name : std::as_const(names)) {
        struct stat info;
        const QByteArray file = QFile::encodeName(path(name));
        if (::lstat(file.constData(), &info) != 0)
            continue;
        if (!S_ISDIR(info.st_mode) || ::access(file.constData(), R_OK | X_OK) != 0)
            return name;
    }
    return std::nullopt;
}

// hidden decides whether dot files are listed. Only regular files that are not links are returned,
// as absolute paths sorted by name.
QStringList MediaFolderTidying::regularFiles(const QString &folder, bool hidden) const
{
    if (!isRealFolder(folder))
        return {};
    QDir::Filters filters = QDir::Files | QDir::System | QDir::NoDotAndDotDot;
    if (hidden)
        filters |= QDir::Hidden;
    QStringList files;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(filters, QDir::Name)) {
        if (entry.isFile() && !entry.isSymLink())
            files.append(entry.absoluteFilePath());
    }
    return files;
}

void MediaFolderTidying::repairAfterCrash()
{
    QStringList names = folders();
    for (const auto &[oldName, newName] : renamedFolders())
        names.append(oldName);
    for (const QString &name : std::as_const(names)) {
        for (const QString &file : regularFiles(path(name), true)) {
            if (!file.endsWith(kOld))
                continue;
            // For example, "clip.mp4.old" is restored as "clip.mp4".
            const QString target = file.chopped(kOld.size());
            const QFileInfo existing(target);
            // An existing regular file at the target is set aside first. A link, a folder or a
            // failed set-aside leaves the ".old" file where it is.
            if (existing.exists() || existing.isSymLink()) {
                if (!existing.isFile() || existing.isSymLink() || !undo.setAside(target))
                    continue;
            }
            undo.renameFile(file, target);
        }
    }
}

bool MediaFolderTidying::joinFolder(const QString &from, const QString &to)
{
    // A file whose name is already taken in the new folder, by a file or by a link, stays in the
    // old folder.
    for (const QString &file : regularFiles(from, true)) {
        const QString target = to + QLatin1Char('/') + QFileInfo(file).fileName();
        if (!QFileInfo(target).exists() && !QFileInfo(target).isSymLink())
            undo.renameFile(file, target);
    }
    return true;
}

std::optional<QString> MediaFolderTidying::renameOldFolders()
{
    for (const auto &[oldName, newName] : renamedFolders()) {
        const bool hasOld = isRealFolder(path(oldName));
        const bool hasNew = isRealFolder(path(newName));
        // With both folders present they are merged; with only the old one it is renamed; with
        // neither the new one is made; with only the new one nothing is done. A failed rename or
        // creation returns that folder's name.
        if (hasOld && hasNew)
            joinFolder(path(oldName), path(newName));
        else if (hasOld && !undo.renameFolder(path(oldName), path(newName)))
            return oldName;
        else if (!hasOld && !hasNew && !undo.makeFolder(path(newName)))
            return newName;
    }
    // "sentences" has no older name, but it must exist as well.
    if (!isRealFolder(path(QStringLiteral("sentences"))) && !undo.makeFolder(path(QStringLiteral("sentences"))))
        return QStringLiteral("sentences");
    return std::nullopt;
}

void MediaFolderTidying::sweep(const OrphanTest &orphaned)
{
    for (const QString &name : folders()) {
        for (const QString &file : regularFiles(path(name), false)) {
            // A file with no answer from the orphan test counts as not orphaned. Hidden files are
            // never swept, and swept files are set aside through the undo object rather than
            // deleted.
            if (orphaned(file, name).value_or(false))
                undo.setAside(file);
        }
    }
}
