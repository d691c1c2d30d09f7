/*
 * Keeps a queue of paths to delete when the dictionary closes, each stored with forward slashes
 * and with the file version it had when queued. setPossibleRemovals replaces the queue with the
 * media files named in the shared list, then deletes that list. removeDeletedFilesOnClose goes
 * through the queue. It removes folders unless they lie in a media folder or came from the shared
 * list. It removes a file only when stillObsolete allows it, and it appends failed removals to the
 * shared list. The queue, the set of shared-list entries and the stored versions are all emptied
 * at the end, whatever the outcome.
 */
#include "manager/removal_queue.h"

#include "core/checked_files.h"
#include "model/media_names.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {


// A path inside the dictionary is checked from the dictionary folder on.
// Anything else was queued by this session in its own folders (working and
// temporary folders, a dictionary it deleted): only its last part is checked.
QString checkedRoot(const QString &path, const QString &projectDir)
{
    // The added '/' keeps "/d/xy/f" from counting as inside "/d/x". With projectDir "/d/x", the
    // path "/d/x/m/a.wav" is checked from "/d/x", and "/tmp/w/f" is checked from "/tmp/w".
    const QString dictionary = QDir::cleanPath(projectDir);
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(dictionary + QLatin1Char('/')) ? dictionary : QFileInfo(clean).path();
}

// Media folders hold files only: a folder queued there was planted in the
// place of a file.
bool namesMediaFolderEntry(const QString &path, const QString &projectDir)
{
    // This is a test on the text of the path alone: nothing is resolved, so it also holds for a
    // path that no longer exists.
    const QString clean = QDir::cleanPath(path);
    for (const QString &folder : MediaNames::mediaFolders()) {
        if (clean.startsWith(QDir::cleanPath(projectDir) + QLatin1Char('/') + folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

QString RemovalQueue::normalised(const QString &path)
{
    // Only separators are changed, so "a\b" and "a/b" become one queue entry, while "a/./b" stays
    // distinct from both.
    QString text = path;
    return text.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void RemovalQueue::addPossibleRemoval(const QString &path)
{
    if (path.isEmpty())
        return;
    // A path queued twice appears once in the list, but its stored version is overwritten each
    // time.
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
    // Both the list entry and its version go, so a later add starts over.
    paths.removeAll(normalised(path));
    queuedVersions.remove(normalised(path));
}

bool RemovalQueue::liesInMediaFolder(const QString &path, const QString &projectDir)
{
    const QFileInfo entry(path);
    // A symbolic link, a folder or a name that is not a media name is never treated as a media
    // file.
    if (!entry.isFile() || entry.isSymLink() || !MediaNames::isMediaFileOrOldCopy(entry.fileName()))
        return false;
    // Canonical paths resolve links in parent folders, so a linked folder cannot pass as a media
    // folder. An empty result means the file or the dictionary is missing.
    const QString resolved = entry.canonicalFilePath();
    const QString dictionary = QFileInfo(projectDir).canonicalFilePath();
    if (resolved.isEmpty() || dictionary.isEmpty())
        return false;
    for (const QString &folder : MediaNames::mediaFolders()) {
        if (resolved.startsWith(dictionary + QLatin1Char('/') + folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

void RemovalQueue::setPossibleRemovals(const QString &projectDir)
{
    const QString listPath = projectDir + QLatin1Char('/') + sharedListName();
    // A planted link, FIFO or folder in the list's place is no list.
    const std::optional<QByteArray> content = CheckedFiles::read(projectDir, listPath);
    if (!content)
        return;
    // The queue is emptied only after the list was read, so when no list exists the queue keeps
    // what it held.
    paths.clear();
    fromSharedList.clear();
    // Entries are separated by commas, which matches what recordFailures writes. Empty items are
    // skipped and each item is trimmed.
    const QStringList listed = QString::fromUtf8(*content).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &item : listed) {
        const QString path = normalised(item.trimmed());
        // Entries outside the media folders are dropped without a trace, because the list is
        // deleted below.
        if (liesInMediaFolder(path, projectDir)) {
            addPossibleRemoval(path);
            fromSharedList.insert(path);
        }
    }
    // The list is deleted once read, and failures from this session's close are appended to a new
    // list.
    CheckedFiles::remove(projectDir, listPath);
}

void RemovalQueue::removeDeletedFilesOnClose(const QString &projectDir)
{
    std::optional<QByteArray> signFiles; // read when a media file is to go
    QStringList failed;
    for (const QString &path : std::as_const(paths)) {
        const QFileInfo entry(path);
        const QString root = checkedRoot(path, projectDir);
        // A real folder is handled here. A link to a folder falls through to the file path, so
        // only the link itself is removed.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!fromSharedList.contains(path) && !namesMediaFolderEntry(path, projectDir))
                CheckedFiles::removeFolder(root, path);
            continue;
        }
        // Files that were rewritten since they were queued, or that a sign file names again, stay.
        if (!stillObsolete(path, projectDir, signFiles))
            continue;
        const CheckedFiles::Result removed = CheckedFiles::remove(root, path);
        // A refused removal is only printed and not kept for later sessions. A file that is
        // already missing counts as done. Any other failure is retried by the next session.
        if (removed.isRefused())
            std::printf("Talvo: not removed, %s: %s\n", qPrintable(path), qPrintable(removed.reason()));
        else if (!removed && !removed.missing())
            failed.append(path);
    }
    if (!failed.isEmpty())
        recordFailures(projectDir, failed);
    // The queue is emptied even when removals failed, since the failures now live in the shared
    // list.
    paths.clear();
    fromSharedList.clear();
    queuedVersions.clear();
}

bool RemovalQueue::stillObsolete(const QString &path, const QString &projectDir,
                                 std::optional<QByteArray> &signFiles) const
{
    // Both versions may be empty: a file that was absent when queued and is still absent passes
    // this check.
    if (FileVersion::of(path) != queuedVersions.value(path))
        return false;
    // Files outside the media folders need only the version check.
    if (!liesInMediaFolder(path, projectDir))
        return true;
    if (!signFiles)
        signFiles = signFilesText(projectDir);
    // Sign files store "/<media folder>/<file name>".
    const QFileInfo file(path);
    // The path "/d/x/v/a.wav" gives `/v/a.wav"`. The closing quote requires the name to end the
    // JSON string, so `/v/a.wav2"` does not match.
    const QByteArray stored = '/' + file.dir().dirName().toUtf8() + '/' + file.fileName().toUtf8() + '"';
    return !signFiles->contains(stored);
}

QByteArray RemovalQueue::signFilesText(const QString &projectDir)
{
    const QDir folder(projectDir + QStringLiteral("/_signs"));
    QByteArray text;
    // Only .json files directly in _signs are read. An unreadable file adds nothing, so it cannot
    // keep a media file alive.
    for (const QString &name : folder.entryList(QDir::Files, QDir::NoSort)) {
        if (name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            text += CheckedFiles::read(projectDir, folder.filePath(name)).value_or(QByteArray());
    }
    return text;
}

void RemovalQueue::recordFailures(const QString &projectDir, const QStringList &failed)
{
    const QString listPath = projectDir + QLatin1Char('/') + sharedListName();
    CheckedFiles::Result why;
    // A missing list starts from empty text. A refused read (for example a planted link) writes
    // nothing at all.
    QByteArray text = CheckedFiles::read(projectDir, listPath, &why).value_or(QByteArray());
    if (why.isRefused())
        return;
    for (const QString &path : failed)
        text += path.toUtf8() + ',';
    CheckedFiles::write(projectDir, listPath, text);
}
