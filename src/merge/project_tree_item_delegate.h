#pragma once

#include <QStyledItemDelegate>

class ProjectTreeView;

// Paints the rows of a reconciliation tree: indents per kind of row, the
// icons at the top of their cells, rich text of description and sentence
// cells, component cells with their location diagram, the rules between
// rows and above opened signs, and the frame around the primary side.
class ProjectTreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ProjectTreeItemDelegate(ProjectTreeView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Draws `html` at the cell's width from its top-left corner, clipped to
    // the cell.
    void setHtmlText(const QString &html, const QStyleOptionViewItem &option, QPainter *painter) const;
    // Gives the side cell of a component-code row its component cell.
    void setComponentsWidget(const QModelIndex &index) const;
    // Shifts the cell's rectangle by the indent of its kind of row.
    static void doIndents(const QString &dataType, QStyleOptionViewItem &option, const QModelIndex &index);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    void placeComponentsWidget(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void drawRules(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    ProjectTreeView *m_view;
};
