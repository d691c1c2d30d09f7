/*
 * Answers every per-kind question a chooser asks: which group a DialogType belongs to, which texts
 * it shows, which extensions and selection mode it allows, which settings keys it uses and which
 * folder it starts in. Texts are only marked with QT_TRANSLATE_NOOP in the TalvoFileDialog context
 * and returned raw, for the chooser to translate later. An empty text means the kind has none of
 * its own.
 */
#include "exchange/chooser_kind.h"

#include "core/settings_store.h"
#include "core/working_folders.h"
#include "manager/project_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

bool ChooserKind::isDictionaryKind() const
{
    // These four kinds list dictionaries or dictionary archives, so they get the dictionary
    // headings and have their rows represented by the title column.
    return type == DialogType::OPEN_PROJECT || type == DialogType::IMPORT_PROJECT
           || type == DialogType::EXPORT_PROJECT || type == DialogType::DELETE_PROJECTS;
}

bool ChooserKind::isFileKind() const
{
    // Only these three kinds start in the last media folder in lastFolder.
    return type == DialogType::VIDEO_FILE || type == DialogType::PICTURE_FILE || type == DialogType::MEDIA_FILE;
}

const char *ChooserKind::windowTitle() const
{
    // The bulk flag replaces the title the kind would otherwise have.
    if (bulk)
        return QT_TRANSLATE_NOOP("TalvoFileDialog", "Choose video files for signs");
    switch (type) {
    case DialogType::OPEN_PROJECT: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Open Dictionary");
    case DialogType::IMPORT_PROJECT:
        return QT_TRANSLATE_NOOP("TalvoFileDialog", "Import Dictionary - Choose Pelda file to Import (step 1 of 2)");
    case DialogType::EXPORT_PROJECT: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Export Current Dictionary");
    case DialogType::DELETE_PROJECTS: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Delete Dictionaries");
    case DialogType::PROJECT_LOCATION:
        return QT_TRANSLATE_NOOP("TalvoFileDialog", "Choose Dictionary Location (parent folder)");
    // Media and any other kinds get no title here, which leaves the caller's title in place.
    default: return "";
    }
}

const char *ChooserKind::lookInLabel() const
{
    switch (type) {
    case DialogType::IMPORT_PROJECT: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Import from:");
    case DialogType::EXPORT_PROJECT: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Export to:");
    default: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Look in:");
    }
}

const char *ChooserKind::fileNameLabel() const
{
    if (bulk)
        return QT_TRANSLATE_NOOP("TalvoFileDialog", "File names:");
    switch (type) {
    case DialogType::OPEN_PROJECT:
    case DialogType::DELETE_PROJECTS: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Dictionary's main file:");
    case DialogType::IMPORT_PROJECT:
    case DialogType::EXPORT_PROJECT: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Pelda file:");
    case DialogType::PROJECT_LOCATION:
        return QT_TRANSLATE_NOOP("TalvoFileDialog", "Dictionary location (parent folder):");
    default: return QT_TRANSLATE_NOOP("TalvoFileDialog", "File name:");
    }
}

const char *ChooserKind::fileTypeText() const
{
    switch (type) {
    case DialogType::VIDEO_FILE: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Video files");
    case DialogType::PICTURE_FILE: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Picture files");
    case DialogType::MEDIA_FILE: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Video and Picture files");
    default: return "";
    }
}

QList<const char *> ChooserKind::headings() const
{
    if (isDictionaryKind())
        return {QT_TRANSLATE_NOOP("TalvoFileDialog", "Dictionary title"), QT_TRANSLATE_NOOP("TalvoFileDialog", "Filename"),
                QT_TRANSLATE_NOOP("TalvoFileDialog", "Version"), QT_TRANSLATE_NOOP("TalvoFileDialog", "Signs"),
                QT_TRANSLATE_NOOP("TalvoFileDialog", "Date Modified")};
    // Other kinds leave the first and third headings empty. The fourth column counts signs for the
    // folder kind and shows the size otherwise.
    const char *count = isFolderKind() ? QT_TRANSLATE_NOOP("TalvoFileDialog", "Signs")
                                       : QT_TRANSLATE_NOOP("TalvoFileDialog", "Size");
    return {"", QT_TRANSLATE_NOOP("TalvoFileDialog", "Name"), "", count,
            QT_TRANSLATE_NOOP("TalvoFileDialog", "Date Modified")};
}

const char *ChooserKind::okText() const
{
    switch (type) {
    case DialogType::PROJECT_LOCATION: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Select folder");
    case DialogType::IMPORT_PROJECT: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Import");
    case DialogType::EXPORT_PROJECT: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Export");
    case DialogType::DELETE_PROJECTS: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Delete");
    default: return QT_TRANSLATE_NOOP("TalvoFileDialog", "Select");
    }
}

QStringList ChooserKind::extensions() const
{
    // DELETE_PROJECTS accepts the three main-file forms. Kinds without a case return an empty
    // list, which the listing takes as every file.
    switch (type) {
    case DialogType::IMPORT_PROJECT:
    case DialogType::EXPORT_PROJECT: return {QStringLiteral(".pelda")};
    case DialogType::DELETE_PROJECTS:
        return {QStringLiteral(".json"), QStringLiteral(".sqlite"), QStringLiteral(".sqlite.enc")};
    case DialogType::VIDEO_FILE: return ProjectManager::video_extensions();
    case DialogType::PICTURE_FILE: return ProjectManager::picture_extensions();
    case DialogType::MEDIA_FILE: return ProjectManager::media_extensions();
    default: return {};
    }
}

QAbstractItemView::SelectionMode ChooserKind::selectionMode() const
{
    // Deleting lets clicks toggle several dictionaries. Bulk videos and the location kind use
    // extended selection with Shift and Ctrl.
    if (type == DialogType::DELETE_PROJECTS)
        return QAbstractItemView::MultiSelection;
    if (bulk || isFolderKind())
        return QAbstractItemView::ExtendedSelection;
    return QAbstractItemView::SingleSelection;
}

QString ChooserKind::viewModeKey() const
{
    // For example, "TalvoFileDialogViewMode/DialogType.VIDEO_FILE", so renaming a kind in
    // dialogTypeText changes its key.
    return QStringLiteral("TalvoFileDialogViewMode/") + dialogTypeText(type);
}

namespace {

QString keyPrefix(DialogType type)
{
    // Every kind other than import, export and delete shares the open kind's prefix, so they all
    // use the same geometry and splitter keys.
    switch (type) {
    case DialogType::IMPORT_PROJECT: return QStringLiteral("importProjectDlg");
    case DialogType::EXPORT_PROJECT: return QStringLiteral("exportProjectDlg");
    case DialogType::DELETE_PROJECTS: return QStringLiteral("deleteProjectDlg");
    default: return QStringLiteral("openProjectDlg");
    }
}

} // namespace

QString ChooserKind::geometryKey() const
{
    // For example, "importProjectDlgGeometry" or "openProjectDlgGeometry".
    return keyPrefix(type) + QStringLiteral("Geometry");
}

QString ChooserKind::splitterKey() const
{
    return keyPrefix(type) + QStringLiteral("SplitterState");
}

QString ChooserKind::lastFolder() const
{
    const auto settings = getSettings();
    // Import and export share "lastImportExportDir". The fallback is the first default export
    // folder, or an empty string when there is none.
    if (isArchiveKind())
        return settings->value(QStringLiteral("lastImportExportDir"), WorkingFolders::defaultExportDirs().value(0))
            .toString();
    if (isFileKind())
        return settings->value(QStringLiteral("lastMediaDir"), QDir::homePath()).toString();
    // Backslashes become slashes so that QFileInfo can split a stored Windows path.
    const QString lastOpened =
        settings->value(QStringLiteral("lastOpenedDatabase")).toString().replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (lastOpened.isEmpty())
        return WorkingFolders::defaultProjectsDir();
    // Goes two levels up from the last opened main file, to the folder holding the dictionary
    // folder. For example, /d/Projects/Signs/signs.json gives /d/Projects.
    return QFileInfo(QFileInfo(lastOpened).path()).path();
}
