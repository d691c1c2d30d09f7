#pragma once

#include <QTableWidgetItem>

// A cell of the chooser's table, ordered by its column's rule when the
// table is sorted: dictionaries and archives before folders by title,
// folders before files by name, counts and sizes as numbers, dates by time.
class TalvoTableWidgetItem : public QTableWidgetItem
{
public:
    // Item data of a title cell: the main file or archive.
    static constexpr int PathRole = Qt::UserRole;
    // Marks the name cell of a folder.
    static constexpr int FolderRole = Qt::UserRole + 1;
    // The number a count, size or date cell sorts by.
    static constexpr int SortKeyRole = Qt::UserRole + 2;

    using QTableWidgetItem::QTableWidgetItem;

    QString path() const { return data(PathRole).toString(); }
    bool isDir() const { return data(FolderRole).toBool(); }

    bool operator<(const QTableWidgetItem &other) const override;
};
