#pragma once

#include "exchange/chooser_kind.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class ProjectManager;
class QFileInfo;

// One entry of a listed folder, as the chooser shows it.
struct ChooserRow
{
    enum class Sort { Dictionary, Archive, Folder, File };

    Sort sort = Sort::File;
    QString name; // the entry's name in the folder
    QString path; // the canonical path; for a dictionary row its main file
    // Dictionary and archive rows: what the catalogue knows.
    QString title;
    QString id;
    QString version;
    int signCount = -1;
    QString modified; // stored ISO 8601 time, or empty
    bool readWrite = false;
    // Every row: the entry's own facts (size only for files).
    qint64 fileSize = -1;
    QDateTime fileModified;

    bool carriesPath() const { return sort == Sort::Dictionary || sort == Sort::Archive; }
};

// Which entries of a folder a chooser kind lists, and as what. Dictionaries
// and archives are described by the manager's catalogue; a sign count not
// known yet is counted once and kept there.
class ChooserListing
{
public:
    explicit ChooserListing(ProjectManager &manager);

    // The rows of `folder` in the folder's name order.
    QList<ChooserRow> list(const QString &folder, const ChooserKind &kind) const;

private:
    std::optional<ChooserRow> row(const QFileInfo &entry, const ChooserKind &kind) const;
    void describe(ChooserRow &row) const;

    ProjectManager &pm;
};
