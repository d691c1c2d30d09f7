/*
 * Deletes a dictionary in stages so that a failure never leaves half of it behind.
 * deleteDictionary refuses while another live session uses the dictionary or its full-project lock
 * cannot be taken; removeDictionary then moves the media folders and dictionary files one at a
 * time into a fresh holding folder. On the first failed move putBack returns what moved, and only
 * after every move succeeded is the dictionary folder removed and the dictionary forgotten. The
 * Hooks supply the session test, the locks, queued removals, forgetting and the move itself.
 */
#include "manager/project_deleter.h"

#include "model/media_names.h"
#include "manager/dictionary_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

namespace {

// A file belongs to the dictionary when its last extension is one of these, or when its whole name
// is a dot and one of them: "Birds.sqlite.enc" and ".json" move, while "notes.txt" and
// ".notes.json" stay.
const QStringList kDictionaryExtensions{"json", "sqlite", "enc", "user"};

// The entries a deletion moves: the media folders, then the dictionary's
// own files (project file, change files, old databases, session files).
QStringList entriesToMove(const QString &projectDir)
{
    const QDir dir(projectDir);
    QStringList entries;
    // Only existing folders named by MediaNames::mediaFolders are listed; any other subfolder,
    // such as one holding another dictionary, stays in place.
    for (const QString &folder : MediaNames::mediaFolders()) {
        if (QFileInfo(dir.filePath(folder)).isDir())
            entries.append(folder);
    }
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : files) {
        const bool bareExtension = name.startsWith(QLatin1Char('.')) && kDictionaryExtensions.contains(name.mid(1));
        const bool ownExtension = !name.startsWith(QLatin1Char('.')) && name.contains(QLatin1Char('.'))
                                  && kDictionaryExtensions.contains(name.section(QLatin1Char('.'), -1));
        if (bareExtension || ownExtension)
            entries.append(name);
    }
    return entries;
}

// Copies a file, or a folder with everything below it, stopping at the first failing entry;
// QFile::copy never writes over an existing file.
bool copyTree(const QString &from, const QString &to)
{
    if (!QFileInfo(from).isDir())
        return QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!copyTree(entry.absoluteFilePath(), to + QLatin1Char('/') + entry.fileName()))
            return false;
    }
    return true;
}

void makeOwnerWritable(const QString &path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool removeTree(const QString &path)
{
    return QDir(path).removeRecursively();
}

} // namespace

ProjectDeleter::ProjectDeleter(QString holdingRoot, QString keepRoot, Hooks hooks)
    : m_holdingRoot(std::move(holdingRoot))
    , m_keepRoot(std::move(keepRoot))
    , m_hooks(std::move(hooks))
{
    if (!m_hooks.move)
        m_hooks.move = &ProjectDeleter::moveEntry;
}

// A file is only ever renamed. A folder is renamed when possible, else copied and then removed,
// but only when the target does not exist yet, so a copy never merges into another folder.
bool ProjectDeleter::moveEntry(const QString &from, const QString &to)
{
    if (!QFileInfo(from).isDir())
        return QFile::rename(from, to);
    if (QDir().rename(from, to))
        return true;
    return !QFileInfo::exists(to) && copyTree(from, to) && removeTree(from);
}

// Checks in order: the cleaned path is a file, no other session is live, the full lock is taken;
// each refusal returns before anything moves, and an unset hook skips its check.
ProjectDeleter::Outcome ProjectDeleter::deleteDictionary(const QString &projectFile) const
{
    const QString file = DictionaryFiles::cleanPath(projectFile);
    if (!QFileInfo(file).isFile())
        return Outcome::PathNotFound;
    const QString projectDir = QFileInfo(file).path();
    if (m_hooks.otherSessions && !m_hooks.otherSessions(file).isEmpty())
        return Outcome::Kept;
    if (m_hooks.takeFullLock && !m_hooks.takeFullLock(projectDir))
        return Outcome::Kept;
    const bool removed = removeDictionary(projectDir, file);
    // Given back only while the folder still exists; a removed folder took its lock file with it.
    if (m_hooks.releaseFullLock && QFileInfo(projectDir).isDir())
        m_hooks.releaseFullLock(projectDir);
    return removed ? Outcome::Deleted : Outcome::Kept;
}

// True only when every entry moved. Example: both media folders move, then the project file does
// not, so putBack returns both folders and the outcome is Kept; if putBack fails too, the holding
// folder is kept under the keep root instead of being removed.
bool ProjectDeleter::removeDictionary(const QString &projectDir, const QString &projectFile) const
{
    const QString holding = newHoldingFolder(projectDir);
    if (holding.isEmpty())
        return false;
    bool allMoved = true;
    for (const QString &entry : entriesToMove(projectDir)) {
        if (!m_hooks.move(projectDir + QLatin1Char('/') + entry, holding + QLatin1Char('/') + entry)) {
            allMoved = false;
            break;
        }
    }
    if (!allMoved) {
        if (!putBack(holding, projectDir)) {
            std::printf("Deletion could not put everything back; moved files are kept in %s\n",
                        qPrintable(keepHoldingFolder(holding)));
            return false;
        }
    } else {
        removeDictionaryFolder(projectDir, projectFile);
    }
    // After a complete putBack, only the copies it skipped because their original was still in
    // place remain here to be removed.
    removeHoldingFolder(holding);
    return allMoved;
}

// A fresh holding folder, so that nothing left by an earlier deletion of a
// folder of the same name mixes with this dictionary's files.
QString ProjectDeleter::newHoldingFolder(const QString &projectDir) const
{
    // Example: holding root /tmp and dictionary folder /data/Birds give /tmp/Birds, or
    // /tmp/Birds-1 when that is taken; a failed mkpath gives an empty text, and nothing is moved.
    const QString holding = freshFolderName(m_holdingRoot + QLatin1Char('/') + QFileInfo(projectDir).fileName());
    return QDir().mkpath(holding) ? holding : QString();
}

QString ProjectDeleter::freshFolderName(const QString &base)
{
    QString name = base;
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

// Moves a holding folder out of the temporary folder, which is removed when
// the program ends; answers where the files are now.
QString ProjectDeleter::keepHoldingFolder(const QString &holding) const
{
    if (m_keepRoot.isEmpty() || !QDir().mkpath(m_keepRoot))
        return holding;
    const QString kept = freshFolderName(m_keepRoot + QLatin1Char('/') + QFileInfo(holding).fileName());
    return moveEntry(holding, kept) ? kept : holding;
}

// Folders come first. An entry with a free target moves back whole; for a folder whose target
// exists, only its direct children with free targets move back. Every entry is tried even after a
// failure.
bool ProjectDeleter::putBack(const QString &holding, const QString &projectDir) const
{
    bool complete = true;
    const QFileInfoList held = QDir(holding).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                           QDir::DirsFirst);
    for (const QFileInfo &entry : held) {
        const QString target = projectDir + QLatin1Char('/') + entry.fileName();
        if (!QFileInfo::exists(target)) {
            // The move stands first so that it runs even after an earlier failure.
            complete = m_hooks.move(entry.absoluteFilePath(), target) && complete;
            continue;
        }
        if (!entry.isDir())
            continue; // the original is still in place
        const QFileInfoList inner = QDir(entry.absoluteFilePath()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &file : inner) {
            const QString innerTarget = target + QLatin1Char('/') + file.fileName();
            if (!QFileInfo::exists(innerTarget))
                complete = m_hooks.move(file.absoluteFilePath(), innerTarget) && complete;
        }
    }
    return complete;
}

void ProjectDeleter::removeDictionaryFolder(const QString &projectDir, const QString &projectFile) const
{
    if (!DictionaryFiles::listDictionaries(projectDir).isEmpty())
        return; // a dictionary lies inside: the folder stays
    // A failed removal is tried again after half a second; when that fails too, the folder is
    // queued for removal and forgetDictionary does not run.
    if (!removeTree(projectDir)) {
        QThread::msleep(500);
        if (!removeTree(projectDir)) {
            if (m_hooks.queueRemoval)
                m_hooks.queueRemoval(projectDir);
            return;
        }
    }
    if (m_hooks.forgetDictionary)
        m_hooks.forgetDictionary(projectFile);
}

void ProjectDeleter::removeHoldingFolder(const QString &holding) const
{
    const QFileInfoList files = QDir(holding).entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files)
        makeOwnerWritable(file.absoluteFilePath());
    if (!removeTree(holding) && !removeTree(holding))
        std::printf("Holding folder of a deleted dictionary cannot be removed: %s\n", qPrintable(holding));
}
