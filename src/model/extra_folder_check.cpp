#include "model/extra_folder_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QStringList &allowedFolders()
{
    static const QStringList names = {
        QStringLiteral("_signs"),  QStringLiteral("_sentences"),   QStringLiteral("_extra_videos"),
        QStringLiteral("_extra_pictures"), QStringLiteral("signs"), QStringLiteral("sentences"),
        QStringLiteral("extra_videos"), QStringLiteral("extra_pictures")};
    return names;
}

// The folders directly inside `folder` (links and dot entries left out), by
// path. One pass over its entries: the entry's type from the listing, a
// status call only where the file system gives none, so the media folders
// with their many files cost little.
QStringList foldersDirectlyInside(const QString &folder)
{
    QStringList folders;
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return folders;
    while (const dirent *entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info;
            isFolder = ::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        }
        if (isFolder)
            folders.append(folder + QLatin1Char('/') + QFile::decodeName(entry->d_name));
    }
    ::closedir(entries);
    folders.sort();
    return folders;
}

// Collects, top-down, the folders below `folder` with names not allowed;
// a folder inside a collected one is collected too, after it.
void collect(const QString &folder, bool insideExtra, QStringList &found)
{
    QStringList folders = foldersDirectlyInside(folder);
    QList<bool> extra;
    // Another session's write probe, there for a moment, is left to it.
    folders.removeIf([insideExtra](const QString &path) {
        return !insideExtra && QFileInfo(path).fileName().startsWith(ExtraFolderCheck::writeProbePrefix());
    });
    for (const QString &path : folders) {
        extra.append(insideExtra || !allowedFolders().contains(QFileInfo(path).fileName()));
        if (extra.last())
            found.append(path);
    }
    for (qsizetype i = 0; i < folders.size(); ++i)
        collect(folders.at(i), extra.at(i), found);
}

} // namespace

ExtraFolderCheck::ExtraFolderCheck(const QString &projectDir)
    : m_projectDir(QDir::cleanPath(projectDir))
{
}

QStringList ExtraFolderCheck::run()
{
    const QStringList folders = findExtraFolders();
    if (folders.isEmpty())
        return {};
    bool failed = false;
    const QStringList destinations = moveOut(folders, failed);
    return failed ? QStringList() : destinations;
}

QStringList ExtraFolderCheck::findExtraFolders() const
{
    QStringList found;
    collect(m_projectDir, false, found);
    return found;
}

QStringList ExtraFolderCheck::moveOut(const QStringList &folders, bool &failed) const
{
    const QFileInfo dictionary(m_projectDir);
    const QString parent = dictionary.path();
    const QString prefix = dictionary.fileName() + QLatin1Char('_');
    QStringList destinations;
    int counter = 1;
    failed = false;
    for (const QString &folder : folders) {
        const QString relative = QDir(m_projectDir).relativeFilePath(folder);
        QString destination = parent + QLatin1Char('/') + prefix + QString(relative).replace(QLatin1Char('/'), QLatin1Char('_'));
        while (QFileInfo::exists(destination))
            destination += QLatin1Char('_') + QString::number(counter++);
        if (QDir().rename(folder, destination))
            destinations.append(destination);
        else
            failed = true;
    }
    return destinations;
}
