#include "manager/removal_queue.h"

#include "app/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char *const kMediaFolders[] = {"_signs", "_sentences", "_extra_videos", "_extra_pictures"};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString RemovalQueue::normalised(const QString &path)
{
    QString text = path;
    return text.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void RemovalQueue::addPossibleRemoval(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString entry = normalised(path);
    if (!paths.contains(entry))
        paths.append(entry);
    // Queued again after this session rewrote it: the new version goes.
    queuedVersions.insert(entry, FileVersion::of(entry));
}

void RemovalQueue::removePossibleRemoval(const QString &path)
{
    if (path.isEmpty())
        return;
    paths.removeAll(normalised(path));
    queuedVersions.remove(normalised(path));
}

bool RemovalQueue::liesInMediaFolder(const QString &path, const QString &projectDir)
{
    const QFileInfo entry(path);
    if (!entry.isFile())
        return false;
    const QString resolved = entry.canonicalFilePath();
    const QString dictionary = QFileInfo(projectDir).canonicalFilePath();
    if (resolved.isEmpty() || dictionary.isEmpty())
        return false;
    for (const char *folder : kMediaFolders) {
        if (resolved.startsWith(dictionary + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/')))
            return true;
    }
    return false;
}

void RemovalQueue::setPossibleRemovals(const QString &projectDir)
{
    const QString listPath = projectDir + QLatin1Char('/') + sharedListName();
    if (!QFileInfo::exists(listPath))
        return;
    paths.clear();
    fromSharedList.clear();
    const QStringList listed = QString::fromUtf8(readAll(listPath)).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &item : listed) {
        const QString path = normalised(item.trimmed());
        if (liesInMediaFolder(path, projectDir)) {
            addPossibleRemoval(path);
            fromSharedList.insert(path);
        }
    }
    QFile::remove(listPath);
}

void RemovalQueue::removeDeletedFilesOnClose(const QString &projectDir)
{
    QStringList files, folders;
    for (const QString &path : std::as_const(paths)) {
        const QFileInfo entry(path);
        if (entry.isFile() || entry.isSymLink())
            files.append(path);
        else if (entry.isDir() && !fromSharedList.contains(path))
            folders.append(path);
    }
    const QByteArray signFiles = files.isEmpty() ? QByteArray() : signFilesText(projectDir);
    QStringList failed;
    for (const QString &path : std::as_const(files)) {
        if (stillObsolete(path, projectDir, signFiles) && !QFile::remove(path))
            failed.append(path);
    }
    if (!failed.isEmpty())
        recordFailures(projectDir, failed);
    for (const QString &path : std::as_const(folders))
        QDir(path).removeRecursively();
    paths.clear();
    fromSharedList.clear();
    queuedVersions.clear();
}

bool RemovalQueue::stillObsolete(const QString &path, const QString &projectDir, const QByteArray &signFiles) const
{
    if (FileVersion::of(path) != queuedVersions.value(path))
        return false;
    if (!liesInMediaFolder(path, projectDir))
        return true;
    // Sign files store "/<media folder>/<file name>".
    const QFileInfo file(path);
    const QByteArray stored = '/' + file.dir().dirName().toUtf8() + '/' + file.fileName().toUtf8() + '"';
    return !signFiles.contains(stored);
}

QByteArray RemovalQueue::signFilesText(const QString &projectDir)
{
    const QDir folder(projectDir + QStringLiteral("/_signs"));
    QByteArray text;
    for (const QString &name : folder.entryList(QDir::Files, QDir::NoSort)) {
        if (name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            text += readAll(folder.filePath(name));
    }
    return text;
}

void RemovalQueue::recordFailures(const QString &projectDir, const QStringList &failed)
{
    const QString listPath = projectDir + QLatin1Char('/') + sharedListName();
    QByteArray text = readAll(listPath);
    for (const QString &path : failed)
        text += path.toUtf8() + ',';
    AtomicFile::write(listPath, text);
}
