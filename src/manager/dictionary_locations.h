#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The folders where dictionaries live (setting `projectDirectories`) and
// where archives are written (setting `ExportDirectories`), the listing of
// the dictionaries in them, and the per-dictionary settings of a deleted
// dictionary. Every call uses a settings object of its own, so the settings
// migration may use it from its worker thread. Paths given may use "\";
// stored paths use "/".
class DictionaryLocations
{
public:
    // Enters the dictionary and archive files lying in a newly stored
    // location into the catalogue of known dictionaries.
    using FolderEntry = std::function<void(const QString &folder)>;

    explicit DictionaryLocations(FolderEntry enterFolder);

    // Dictionary files in `folder`, or in every dictionary location when no
    // folder is given.
    QStringList getProjectList(const QString &folder = QString()) const;

    QStringList getProjectLocations() const;
    // The stored export locations, or the default ones when none are stored.
    QStringList getExportLocations() const;
    // Stores the dictionary locations; new ones are entered in the catalogue.
    void setProjectLocations(const QStringList &folders) const;
    // Adds the location of a dictionary (the folder holding its folder); with
    // `remove`, after the dictionary was deleted, drops the location when it
    // holds no dictionary any more and removes the dictionary's settings.
    void amendProjectList(const QString &projectFile, bool remove = false) const;
    // Puts a folder first among the export locations; returns the new list.
    QStringList updateExportDirectories(const QString &folder) const;
    // Drops export locations without archives; returns the dropped folders.
    QStringList removeEmptyExportDirectories() const;
    // Drops readable dictionary locations without dictionaries (never the
    // default one, which is added when absent); returns the dropped folders.
    QStringList removeEmptyProjectDirectories() const;
    // Removes the `ProjectSettings` keys of the dictionary's folder.
    void removeProjectSettings(const QString &projectFile) const;

private:
    FolderEntry m_enterFolder;
};
