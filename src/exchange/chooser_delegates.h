#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Paints the places list: a place whose folder is gone, empty or cannot be
// listed is reported (`hideRow`) before it is painted.
class SidebarItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using HideRow = std::function<void(int row)>;
    SidebarItemDelegate(HideRow hideRow, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    HideRow m_hideRow;
};

// Paints the chooser's table: the row of the open (or start-up) dictionary
// in bold with the highlight colour; a row whose main file is gone is
// reported (`hideRow`).
class ProjectItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<bool(const QString &mainFile)> isCurrentDictionary;
        std::function<void(int row)> setCurrentRow;
        std::function<int()> currentRow;
        std::function<void(int row)> hideRow;
    };
    ProjectItemDelegate(Hooks hooks, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Hooks m_hooks;
};
