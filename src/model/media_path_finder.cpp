#include "model/media_path_finder.h"

#include "model/media_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringBuilder>

namespace {

// The owner id in a file name: the text after the last "_id" of the name
// without its extension; empty when there is none.
QString idPart(const QString &fileName)
{
    const int point = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = point > 0 ? fileName.left(point) : fileName;
    const int marker = stem.lastIndexOf(QLatin1String("_id"));
    return marker < 0 ? QString() : stem.mid(marker + 3);
}

QString baseName(const QString &path)
{
    QString clean = path;
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = clean.section(QLatin1Char('/'), -1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

} // namespace

MediaPathFinder::MediaPathFinder(const QString &projectDir)
    : m_projectDir(projectDir)
{
}

void MediaPathFinder::setCaching(bool caching)
{
    const QMutexLocker locked(&m_mutex);
    m_caching = caching;
    if (!caching)
        m_indexes.clear();
}

void MediaPathFinder::noteMade(const QString &path)
{
    const QMutexLocker locked(&m_mutex);
    if (!m_caching)
        return;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (const auto found = m_indexes.find(path.left(slash)); found != m_indexes.end())
        found->made.insert(path.mid(slash + 1));
}

QString MediaPathFinder::resolveStored(const QString &storedPath, const QString &folderName)
{
    const QString name = baseName(storedPath);
    if (!MediaNames::isMediaFileName(name))
        return QString();
    const QString folder = m_projectDir % QLatin1Char('/') % folderName;
    // Built to its exact size: the records of a whole dictionary keep it.
    const QString path = folder % QLatin1Char('/') % name;
    if (exists(folder, name))
        return path;
    const QString found = findPathById(path);
    return found.isEmpty() ? path : found;
}

QString MediaPathFinder::findPathById(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString folder = path.section(QLatin1Char('/'), 0, -2);
    const QString name = path.section(QLatin1Char('/'), -1);
    if (exists(folder, name))
        return path;
    const QString id = idPart(name);
    if (id.isEmpty())
        return QString();
    const QString found = idIndex(folder).value(id);
    return found.isEmpty() ? QString() : folder % QLatin1Char('/') % found;
}

bool MediaPathFinder::exists(const QString &folder, const QString &name)
{
    {
        // While caching the listing answers, with what the load made since.
        const QMutexLocker locked(&m_mutex);
        if (m_caching) {
            const FolderIndex &listed = index(folder);
            return listed.names.contains(name) || listed.made.contains(name);
        }
    }
    return QFileInfo::exists(folder + QLatin1Char('/') + name);
}

MediaPathFinder::FolderIndex &MediaPathFinder::index(const QString &folder)
{
    auto found = m_indexes.find(folder);
    if (found == m_indexes.end() || !m_caching)
        found = m_indexes.insert(folder, FolderIndex{listNames(folder), std::nullopt, {}});
    return *found;
}

QHash<QString, QString> MediaPathFinder::idIndex(const QString &folder)
{
    const QMutexLocker locked(&m_mutex);
    if (!m_caching)
        return listIds(folder);
    // Listed only when a file is looked for by id: most loads never are.
    FolderIndex &listed = index(folder);
    if (!listed.nameById)
        listed.nameById = listIds(folder);
    return *listed.nameById;
}

PackedNameSet MediaPathFinder::listNames(const QString &folder)
{
    // One unsorted pass over the folder: a name exists when what it names
    // exists.
    PackedNameSet names;
    forEachEntry(folder, [&names](const QFileInfo &entry) {
        if (!entry.isSymLink() || entry.exists())
            names.add(entry.fileName());
    });
    names.finish();
    return names;
}

QHash<QString, QString> MediaPathFinder::listIds(const QString &folder)
{
    // Files by id are found among everything but folders (links to files,
    // broken links and special files included), the first name in name
    // order winning.
    QHash<QString, QString> nameById;
    forEachEntry(folder, [&nameById](const QFileInfo &entry) {
        const QString name = entry.fileName();
        if (entry.isDir() || !MediaNames::isMediaFileName(name))
            return;
        const QString id = idPart(name);
        if (id.isEmpty())
            return;
        const auto known = nameById.constFind(id);
        if (known == nameById.cend() || name < *known)
            nameById.insert(id, name);
    });
    return nameById;
}

void MediaPathFinder::forEachEntry(const QString &folder, const std::function<void(const QFileInfo &)> &take)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext())
        take(entries.nextFileInfo());
}
