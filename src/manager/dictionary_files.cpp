/*
 * Path and file helpers for dictionary files. splitExt treats ".sqlite.enc" as one extension;
 * cleanPath, lowerExt and catalogueKey build on it, so spellings that differ only in separators,
 * "." parts or extension case give one key. The listing functions only probe the disk through
 * QFileInfo and QDir.
 */
#include "manager/dictionary_files.h"

#include <QDir>
#include <QFileInfo>

namespace DictionaryFiles {

namespace {

const QLatin1String kSecuredExt(".sqlite.enc");

QString forwardSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

std::pair<QString, QString> splitExt(const QString &path)
{
    // Checked first, so "a.sqlite.enc" gives "a" and ".sqlite.enc" rather than splitting at the
    // last point; the extension keeps its case.
    if (path.endsWith(kSecuredExt, Qt::CaseInsensitive))
        return {path.chopped(kSecuredExt.size()), path.right(kSecuredExt.size())};
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // A point only inside a folder name, as in "a.b/c", lies before the separator and gives no
    // extension; "d/a.json" gives "d/a" and ".json".
    if (dot <= separator + 1) // no point, or one that starts a hidden name
        return {path, QString()};
    return {path.left(dot), path.mid(dot)};
}

QString lowerExt(const QString &path)
{
    const auto [base, ext] = splitExt(path);
    return base + ext.toLower();
}

QString cleanPath(const QString &path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(forwardSlashes(path));
}

QString catalogueKey(const QString &path)
{
    return lowerExt(cleanPath(path));
}

bool isCatalogueFile(const QString &path)
{
    static const QStringList extensions{".json", ".pelda", ".sqlite", ".sqlite.enc"};
    static const QStringList ownFiles{"error.log", "crash.log", "import_crash.json", "startup.log", "running.log"};
    // The extension is lower-cased, so "X.JSON" counts; own names are matched on the file name
    // alone, also lower-cased.
    const QString ext = splitExt(path).second.toLower();
    return extensions.contains(ext) && !ownFiles.contains(QFileInfo(path).fileName().toLower());
}

QString getProjectFile(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QString dir = cleanPath(folder);
    const QString name = QFileInfo(dir).fileName();
    // The order sets preference: a .json beside an older .sqlite wins.
    for (const char *ext : {".json", ".sqlite", ".sqlite.enc"}) {
        const QString file = dir + QLatin1Char('/') + name + QLatin1String(ext);
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

QStringList listDictionaries(const QString &folder)
{
    QStringList found;
    const QFileInfoList subFolders = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &sub : subFolders) {
        const QString dir = cleanPath(sub.absoluteFilePath());
        // A folder holding <name>.json contributes only that file; otherwise it contributes every
        // file ending in ".sqlite" (case-sensitive), which excludes ".sqlite.enc".
        const QString projectFile = dir + QLatin1Char('/') + sub.fileName() + QLatin1String(".json");
        if (QFileInfo(projectFile).isFile()) {
            found.append(projectFile);
            continue;
        }
        const QStringList oldFiles = QDir(dir).entryList(QDir::Files);
        for (const QString &file : oldFiles) {
            if (file.endsWith(QLatin1String(".sqlite")))
                found.append(dir + QLatin1Char('/') + file);
        }
    }
    found.removeDuplicates();
    return found;
}

QString folderAbove(const QString &path, int levels)
{
    // Sections run up to -1-levels; with levels 2, "/a/b/c/d.json" gives "/a/b".
    return forwardSlashes(path).section(QLatin1Char('/'), 0, -1 - levels);
}

} // namespace DictionaryFiles
