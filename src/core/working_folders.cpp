/*
 * Builds each path of the per-user working folder from the home folder, and creates, empties,
 * probes and removes parts of it. Every path is derived from workingDir(), so changing that one
 * function moves all of them. prepare() is the start-up step that creates the folders the other
 * getters only name; tempDir() is the only getter that creates its folder itself.
 */
#include "core/working_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace WorkingFolders {

QString workingDir()
{
    // fromNativeSeparators turns the backslashes of a Windows home path into "/", so the appended
    // "/Talvo" and the subfolder parts join with a single separator style.
    return QDir::fromNativeSeparators(QDir::homePath()) + QStringLiteral("/Talvo");
}

QString tempDir()
{
    const QString path = workingDir() + QStringLiteral("/temp");
    // mkpath also creates any missing parents, including the working folder itself.
    QDir().mkpath(path);
    return path;
}

QString defaultProjectsDir() { return workingDir() + QStringLiteral("/projects"); }
QStringList defaultExportDirs() { return {workingDir() + QStringLiteral("/exports")}; }
QString newerTranslationDir() { return workingDir() + QStringLiteral("/translations"); }
QString updatesDir() { return workingDir() + QStringLiteral("/updates"); }

static void emptyFolderOfFiles(const QString &path)
{
    QDir dir(path);
    // Only top-level files are listed, so subfolders and their content stay; Hidden and System
    // widen the list to dotfiles and system-flagged files.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : files)
        dir.remove(name); // a file that cannot be deleted stays
}

bool prepare()
{
    QDir().mkpath(workingDir());
    const QString temp = workingDir() + QStringLiteral("/temp");
    if (QFileInfo(temp).isDir())
        emptyFolderOfFiles(temp);
    else
        QDir().mkpath(temp);
    QDir().mkpath(defaultProjectsDir());
    QDir().mkpath(defaultExportDirs().constFirst());
    // Only the translations mkpath and the final folder check decide the result; mkpath returns
    // true for a folder that already exists.
    return QDir().mkpath(newerTranslationDir()) && QFileInfo(workingDir()).isDir();
}

bool isWritable()
{
    QTemporaryFile probe(workingDir() + QStringLiteral("/.write-check-XXXXXX"));
    // open() replaces XXXXXX with a unique suffix, and the probe file is deleted when it goes out
    // of scope; flush runs only after the one-byte write succeeded.
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
}

std::optional<bool> removeTempDir()
{
    QDir temp(workingDir() + QStringLiteral("/temp"));
    if (!temp.exists())
        return std::nullopt;
    if (temp.removeRecursively())
        return true;
    // A second recursive removal runs when the first one left something behind, and its result is
    // the answer.
    return temp.removeRecursively();
}

} // namespace WorkingFolders
