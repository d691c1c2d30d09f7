/*
 * Records each change an upgrade makes in a dictionary folder, so that undo can reverse the
 * changes newest first or finish can make them final and delete what was set aside. Step paths are
 * kept relative to the current folder, so they still resolve after renameDictionaryFolder moves
 * the folder and updates it; only the Dictionary step holds absolute paths. renameFolderNoReplace
 * refuses links and existing targets.
 */
#include "legacy/upgrade_undo.h"

#include "core/checked_files.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

bool renameFolderNoReplace(const QString &from, const QString &to)
{
    struct stat info;
    const QByteArray source = QFile::encodeName(from);
    // lstat does not follow links, so a link to a folder fails the S_ISDIR test and is never
    // moved.
    if (::lstat(source.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without the no-replace rename: look first.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Because lstat is used, a dangling link at the target also counts as present and refuses the
    // rename.
    if (::lstat(target.constData(), &info) == 0)
        return false;
    return ::rename(source.constData(), target.constData()) == 0;
}

UpgradeUndo::UpgradeUndo(const QString &dictionaryFolder)
    : folder(QDir::cleanPath(dictionaryFolder))
{
}

QString UpgradeUndo::relative(const QString &path) const
{
    return QDir(folder).relativeFilePath(path);
}

QString UpgradeUndo::absolute(const QString &relativePath) const
{
    return QDir::cleanPath(folder + QLatin1Char('/') + relativePath);
}

bool UpgradeUndo::renameFile(const QString &from, const QString &to)
{
    if (!CheckedFiles::rename(folder, from, to))
        return false;
    steps.append({Kind::File, relative(from), relative(to)});
    return true;
}

bool UpgradeUndo::renameFolder(const QString &from, const QString &to)
{
    if (!renameFolderNoReplace(from, to))
        return false;
    steps.append({Kind::Folder, relative(from), relative(to)});
    return true;
}

bool UpgradeUndo::renameDictionaryFolder(const QString &to)
{
    const QString target = QDir::cleanPath(to);
    if (!renameFolderNoReplace(folder, target))
        return false;
    // Stored absolute, since the base of the relative paths is the very folder being moved.
    steps.append({Kind::Dictionary, folder, target});
    // Every later step is noted relative to the new location.
    folder = target;
    return true;
}

bool UpgradeUndo::makeFolder(const QString &path)
{
    // The parents first, each noted so that undo removes only what it made.
    const QStringList parts = relative(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString made;
    for (const QString &part : parts) {
        made += (made.isEmpty() ? QString() : QStringLiteral("/")) + part;
        const QFileInfo info(absolute(made));
        // An existing real folder is skipped and not noted, so undo never removes it; a link in
        // its place is not skipped.
        if (info.isDir() && !info.isSymLink())
            continue;
        if (!CheckedFiles::makeFolder(folder, absolute(made)))
            return false;
        // Example: making "a/b/c" where only "a" exists notes "a/b", then "a/b/c"; undo removes
        // "c" before "b".
        steps.append({Kind::MadeFolder, made, QString()});
    }
    return true;
}

bool UpgradeUndo::setAside(const QString &file)
{
    const QString name = relative(file);
    // The file keeps its relative path under the aside folder, so "media/x.wav" goes to the aside
    // folder's "media/x.wav".
    const QString target = asideFolder() + QLatin1Char('/') + name;
    return makeFolder(QFileInfo(target).path()) && renameFile(file, target);
}

void UpgradeUndo::madeFile(const QString &file)
{
    steps.append({Kind::MadeFile, relative(file), QString()});
}

void UpgradeUndo::undo()
{
    // Newest first matters: a file moved into a made folder must leave before that folder's rmdir,
    // which only removes empty folders.
    for (auto step = steps.crbegin(); step != steps.crend(); ++step) {
        switch (step->kind) {
        case Kind::File:
            CheckedFiles::rename(folder, absolute(step->to), absolute(step->from));
            break;
        case Kind::Folder:
            renameFolderNoReplace(absolute(step->to), absolute(step->from));
            break;
        case Kind::Dictionary:
            // The folder is only moved back in memory when the rename succeeds, so earlier steps
            // resolve against where the folder actually is.
            if (renameFolderNoReplace(step->to, step->from))
                folder = step->from;
            break;
        case Kind::MadeFolder:
            QDir(folder).rmdir(step->from);
            break;
        case Kind::MadeFile:
            CheckedFiles::remove(folder, absolute(step->from));
            break;
        }
    }
    // Failed steps are not retried; the list is cleared either way, so a second undo does nothing.
    steps.clear();
}

void UpgradeUndo::finish()
{
    if (QFileInfo(asideFolder()).isDir())
        CheckedFiles::removeFolder(folder, asideFolder());
    // After this, undo has no steps left to reverse.
    steps.clear();
}
