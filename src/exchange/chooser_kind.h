#pragma once

#include "exchange/dialog_type.h"

#include <QAbstractItemView>
#include <QString>
#include <QStringList>

// Columns of the chooser's table.
constexpr int PROJECT_NAME_COL = 0;
constexpr int FILE_NAME_COL = 1;
constexpr int VERSION_COL = 2;
constexpr int SIZE_COL = 3;
constexpr int DATE_COL = 4;
constexpr int CHOOSER_COLUMNS = 5;

// What a chooser kind sets up: its texts (untranslated, translated by the
// chooser in its own context), its settings keys and its rules.
struct ChooserKind
{
    DialogType type;
    bool bulk = false; // the bulk choice of videos, a VIDEO_FILE chooser

    static ChooserKind of(DialogType type, bool bulk = false) { return {type, bulk}; }

    bool isDictionaryKind() const;
    bool isFileKind() const;
    bool isFolderKind() const { return type == DialogType::PROJECT_LOCATION; }
    bool isArchiveKind() const { return type == DialogType::IMPORT_PROJECT || type == DialogType::EXPORT_PROJECT; }
    bool listsFoldersOnly() const { return type == DialogType::OPEN_PROJECT || isFolderKind(); }
    bool listsDictionaries() const { return type == DialogType::OPEN_PROJECT || type == DialogType::DELETE_PROJECTS; }
    bool hasInformationPanel() const
    {
        return type == DialogType::OPEN_PROJECT || isArchiveKind();
    }
    // The column whose cells speak for a row.
    int countedColumn() const { return isDictionaryKind() ? PROJECT_NAME_COL : FILE_NAME_COL; }

    // Untranslated texts; an empty title means the caller's.
    const char *windowTitle() const;
    const char *lookInLabel() const;
    const char *fileNameLabel() const;
    const char *fileTypeText() const; // empty outside the file kinds
    QList<const char *> headings() const;
    const char *okText() const; // for a choice that is not a folder to open

    // Lower-case extensions with the point; empty means every file.
    QStringList extensions() const;
    QAbstractItemView::SelectionMode selectionMode() const;

    // Settings: the view mode key, and the geometry and splitter keys.
    QString viewModeKey() const;
    QString geometryKey() const;
    QString splitterKey() const;
    // The folder the kind started in last time, by its settings.
    QString lastFolder() const;
};
