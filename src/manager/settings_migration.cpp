/*
 * Rewrites an older release's settings into the current keys. run renames the citation video key,
 * collects the dictionary files named by the old "Databases" group and the recent list, and moves
 * the last-opened entry from "archives" to "projects". The folders two levels above those files
 * are handed to the locations setter. Per-dictionary keys are then moved under "ProjectSettings/",
 * and folder keys are merged into the export and media keys. The steps run in a fixed order: the
 * old lists are read before "recentDatabases" is removed, and the store is synced before the key
 * sweep.
 */
#include "manager/settings_migration.h"

#include "core/settings_store.h"

#include <QFileInfo>
#include <QSettings>

namespace {

QString withForwardSlashes(QString path)
{
    // Turns every backslash into "/", so Windows paths from old keys split and compare like the
    // rest.
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString archivesToProjects(QString path)
{
    // Replaces every occurrence, not only a whole folder name: "C:/archives/x" becomes
    // "C:/projects/x".
    return path.replace(QStringLiteral("archives"), QStringLiteral("projects"));
}

// The folder `levels` levels above a path ("/" separators).
QString folderAbove(const QString &path, int levels)
{
    // Drops the last `levels` parts: "/a/b/c/d.json" with 2 levels gives "/a/b".
    return path.section(QLatin1Char('/'), 0, -1 - levels);
}

// The dictionary file an old per-dictionary key belongs to, or empty when the
// key is none of them.
QString dictionaryFileOfKey(const QString &key)
{
    // Language keys sit directly under a dictionary file's path, so one level up names the file;
    // "order" keys sit one level deeper.
    if (key.endsWith(QLatin1String("selected_lang_ids")) || key.endsWith(QLatin1String("search_lang_id")))
        return folderAbove(key, 1);
    if (key.endsWith(QLatin1String("order")))
        return folderAbove(key, 2);
    return {};
}

// Whether a dictionary file named by an old key exists. The INI store drops a
// leading "/" of key names, so such a path is also tried with it put back.
bool dictionaryFileExists(const QString &file)
{
    const QString path = withForwardSlashes(file);
    // The retry with a leading "/" is made only for a path that lacks one, so "C:/d.json" is tried
    // only as it is.
    return QFileInfo::exists(path) || (!path.startsWith(QLatin1Char('/')) && QFileInfo::exists(QLatin1Char('/') + path));
}

} // namespace

SettingsMigration::SettingsMigration(LocationsSetter setProjectLocations)
    : m_setProjectLocations(std::move(setProjectLocations))
{
}

void SettingsMigration::run(QSettings &settings) const
{
    // The value is stored under the new name before the old one is removed, so moveFolderKeys can
    // later turn it into lastMediaDir.
    if (settings.contains(QStringLiteral("citationVideoDir"))) {
        settings.setValue(QStringLiteral("signVideoDir"), settings.value(QStringLiteral("citationVideoDir")));
        settings.remove(QStringLiteral("citationVideoDir"));
    }
    // Must come before "recentDatabases" is removed below, since it reads that list.
    const QStringList dictionaryFiles = takeOldDictionaryFiles(settings);
    moveLastOpened(settings);
    settings.remove(QStringLiteral("fontSize"));
    settings.remove(QStringLiteral("ReportError"));
    moveLocations(dictionaryFiles);
    settings.remove(QStringLiteral("recentDatabases"));
    // Synced before moveDictionaryKeys walks allKeys.
    settings.sync();
    moveDictionaryKeys(settings);
    moveFolderKeys(settings);
    settings.sync();
}

QStringList SettingsMigration::takeOldDictionaryFiles(QSettings &settings) const
{
    // The nested old entry becomes the flat "lastOpenedDatabase" value, which moveLastOpened may
    // then rewrite.
    const QString lastOpened = settings.value(QStringLiteral("Databases/LastOpened/filename")).toString();
    if (!lastOpened.isEmpty()) {
        settings.setValue(QStringLiteral("lastOpenedDatabase"), withForwardSlashes(lastOpened));
        settings.sync();
    }
    QStringList files;
    settings.beginGroup(QStringLiteral("Databases"));
    const QStringList keys = settings.childKeys();
    // Only the group's direct keys are listed; "LastOpened/filename" sits in a subgroup and is not
    // among them.
    for (const QString &key : keys)
        files.append(settings.value(key).toString());
    settings.endGroup();
    // Removing the whole group also drops the subgroup that was already copied above.
    settings.remove(QStringLiteral("Databases"));
    // Recent entries are mapped from "archives" to "projects" but keep their separators;
    // moveLocations turns those into "/".
    for (const QString &recent : SettingsStore::asList(settings.value(QStringLiteral("recentDatabases"))))
        files.append(archivesToProjects(recent));
    return files;
}

void SettingsMigration::moveLastOpened(QSettings &settings) const
{
    const QString lastOpened = settings.value(QStringLiteral("lastOpenedDatabase")).toString();
    // A value without "archives" is left untouched, so a second run changes nothing here.
    if (!lastOpened.contains(QLatin1String("archives")))
        return;
    settings.setValue(QStringLiteral("lastOpenedDatabase"), withForwardSlashes(archivesToProjects(lastOpened)));
    settings.sync();
}

void SettingsMigration::moveLocations(const QStringList &dictionaryFiles) const
{
    QStringList locations;
    for (const QString &file : dictionaryFiles) {
        // "/data/projects/d/d.json" gives "/data/projects"; empty results and repeats are dropped,
        // and first-seen order is kept.
        const QString location = folderAbove(withForwardSlashes(file), 2);
        if (!location.isEmpty() && !locations.contains(location))
            locations.append(location);
    }
    // The setter is not called with an empty list, nor when no setter was given.
    if (!locations.isEmpty() && m_setProjectLocations)
        m_setProjectLocations(locations);
}

void SettingsMigration::moveDictionaryKeys(QSettings &settings) const
{
    // The key list is taken once, so the additions and removals made in the loop do not change
    // what is walked.
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        // Already-moved keys would match again and be nested a second time, so they are skipped.
        if (key.startsWith(QLatin1String("ProjectSettings")))
            continue;
        const QString file = dictionaryFileOfKey(key);
        if (file.isEmpty())
            continue;
        // A key whose dictionary no longer exists is dropped rather than moved; either way the old
        // key is removed.
        if (dictionaryFileExists(file))
            settings.setValue(QStringLiteral("ProjectSettings/") + withForwardSlashes(key), settings.value(key));
        settings.remove(key);
    }
}

void SettingsMigration::moveFolderKeys(QSettings &settings) const
{
    const QString exportDir = settings.value(QStringLiteral("ExportDir")).toString();
    // ExportDir and ImportDir are replaced by a one-item ExportDirectories list only when
    // ExportDir is set; an ImportDir on its own stays.
    if (!exportDir.isEmpty()) {
        settings.remove(QStringLiteral("ExportDir"));
        settings.remove(QStringLiteral("ImportDir"));
        settings.setValue(QStringLiteral("ExportDirectories"), QStringList{exportDir});
    }
    const QVariant signVideoDir = settings.value(QStringLiteral("signVideoDir"));
    // The sign video folder becomes the last media folder before it and the other per-kind media
    // keys are removed.
    if (!signVideoDir.toString().isEmpty())
        settings.setValue(QStringLiteral("lastMediaDir"), signVideoDir);
    for (const char *old : {"signVideoDir", "exMediaDir", "sentenceVideoDir", "exVideoDir", "exPictureDir"})
        settings.remove(QLatin1String(old));
    const QStringList importExport = SettingsStore::asList(settings.value(QStringLiteral("ImportExportDirectories")));
    // A non-empty ImportExportDirectories list overrides the ExportDirectories written just above.
    if (!importExport.isEmpty())
        settings.setValue(QStringLiteral("ExportDirectories"), importExport);
    settings.remove(QStringLiteral("ImportExportDirectories"));
}
