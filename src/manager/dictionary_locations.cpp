/*
 * Reads and writes the two location lists in settings, cleaning paths and dropping duplicates, and
 * lists dictionaries in the stored locations through DictionaryFiles. Each function opens its own
 * getSettings() object and syncs after writing. Only setProjectLocations calls the folder-entry
 * callback, and only for locations not stored before. amendProjectList goes through it when adding
 * but writes settings directly when removing, as do the clean-up functions.
 */
#include "manager/dictionary_locations.h"

#include "core/settings_store.h"
#include "core/working_folders.h"
#include "manager/dictionary_files.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kProjectDirectories = QStringLiteral("projectDirectories");
const QString kExportDirectories = QStringLiteral("ExportDirectories");

// Clean "/" paths without duplicates, in their first order.
QStringList cleanFolders(const QStringList &folders)
{
    // The first occurrence is kept: "C:\d", "C:/d/" and "" give just "C:/d".
    QStringList clean;
    for (const QString &folder : folders) {
        const QString path = DictionaryFiles::cleanPath(folder);
        if (!path.isEmpty() && !clean.contains(path))
            clean.append(path);
    }
    return clean;
}

QStringList storedFolders(const QString &key)
{
    return cleanFolders(SettingsStore::asList(getSettings()->value(key)));
}

void storeFolders(const QString &key, const QStringList &folders)
{
    auto settings = getSettings();
    settings->setValue(key, folders);
    settings->sync();
}

bool holdsArchive(const QString &folder)
{
    // Hidden files count too, and the ".pelda" test ignores case.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    return std::any_of(files.cbegin(), files.cend(), [](const QFileInfo &file) {
        return file.fileName().toLower().endsWith(QLatin1String(".pelda"));
    });
}

// The location of a dictionary: the folder that holds its dictionary folder.
QString locationOf(const QString &projectFile)
{
    // Two levels up from the project file: "/x/Dict/Dict.json" gives "/x".
    return DictionaryFiles::folderAbove(DictionaryFiles::cleanPath(projectFile), 2);
}

} // namespace

DictionaryLocations::DictionaryLocations(FolderEntry enterFolder)
    : m_enterFolder(std::move(enterFolder))
{
}

QStringList DictionaryLocations::getProjectList(const QString &folder) const
{
    // A given folder bypasses the stored list; duplicates across locations are removed at the end.
    const QStringList folders = folder.isEmpty() ? getProjectLocations() : QStringList{folder};
    QStringList found;
    for (const QString &location : folders)
        found.append(DictionaryFiles::listDictionaries(location));
    found.removeDuplicates();
    return found;
}

QStringList DictionaryLocations::getProjectLocations() const
{
    return storedFolders(kProjectDirectories);
}

QStringList DictionaryLocations::getExportLocations() const
{
    const QStringList stored = storedFolders(kExportDirectories);
    return stored.isEmpty() ? WorkingFolders::defaultExportDirs() : stored;
}

void DictionaryLocations::setProjectLocations(const QStringList &folders) const
{
    // The old list is read before storing, so only additions reach the callback; removals only
    // change the stored setting.
    const QStringList before = getProjectLocations();
    const QStringList locations = cleanFolders(folders);
    storeFolders(kProjectDirectories, locations);
    for (const QString &location : locations) {
        if (!before.contains(location) && m_enterFolder)
            m_enterFolder(location);
    }
}

void DictionaryLocations::amendProjectList(const QString &projectFile, bool remove) const
{
    const QString location = locationOf(projectFile);
    QStringList locations = getProjectLocations();
    if (!remove) {
        // Adding goes through setProjectLocations, so the new location is entered in the
        // catalogue; an empty or already stored location changes nothing.
        if (!location.isEmpty() && !locations.contains(location)) {
            locations.append(location);
            setProjectLocations(locations);
        }
        return;
    }
    // The location is dropped only when it lists no dictionary any more and was stored; the
    // dictionary's settings are removed either way.
    if (getProjectList(location).isEmpty() && locations.removeAll(location))
        storeFolders(kProjectDirectories, locations);
    removeProjectSettings(projectFile);
}

QStringList DictionaryLocations::updateExportDirectories(const QString &folder) const
{
    QStringList locations = getExportLocations();
    const QString first = DictionaryFiles::cleanPath(folder);
    // removeAll before prepend moves an existing entry to the front instead of duplicating it.
    locations.removeAll(first);
    locations.prepend(first);
    storeFolders(kExportDirectories, locations);
    return locations;
}

QStringList DictionaryLocations::removeEmptyExportDirectories() const
{
    QStringList locations = getExportLocations();
    QStringList dropped;
    // Walking backwards keeps indices valid while takeAt removes, so `dropped` comes out in
    // reverse stored order.
    for (qsizetype i = locations.size() - 1; i >= 0; --i) {
        if (!holdsArchive(locations.at(i)))
            dropped.append(locations.takeAt(i));
    }
    // When every location was dropped, the defaults are stored instead, yet `dropped` still names
    // every folder.
    storeFolders(kExportDirectories, locations.isEmpty() ? WorkingFolders::defaultExportDirs() : locations);
    return dropped;
}

QStringList DictionaryLocations::removeEmptyProjectDirectories() const
{
    const QString defaultLocation = DictionaryFiles::cleanPath(WorkingFolders::defaultProjectsDir());
    QStringList locations = getProjectLocations();
    QStringList dropped;
    for (qsizetype i = locations.size() - 1; i >= 0; --i) {
        const QString location = locations.at(i);
        const QFileInfo info(location);
        // Missing or unreadable folders are kept, since they cannot be shown to be empty.
        if (location != defaultLocation && info.isDir() && info.isReadable() && getProjectList(location).isEmpty())
            dropped.append(locations.takeAt(i));
    }
    if (!locations.contains(defaultLocation))
        locations.append(defaultLocation);
    storeFolders(kProjectDirectories, locations);
    return dropped;
}

void DictionaryLocations::removeProjectSettings(const QString &projectFile) const
{
    QString folder = QFileInfo(DictionaryFiles::cleanPath(projectFile)).path();
    // Example: "/home/u/D/D.json" gives the prefix "ProjectSettings/home/u/D/".
    while (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    const QString prefix = QStringLiteral("ProjectSettings/") + folder + QLatin1Char('/');
    auto settings = getSettings();
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        if (key.startsWith(prefix))
            settings->remove(key);
    }
    settings->sync();
}
