#pragma once

#include "core/json_store.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPersistentModelIndex>
#include <QSizeF>

class MergeNode;
class ProjectTreeView;

// The columns between the two sides.
constexpr int DECISION_COL = 1;
constexpr int MOVE_DOWN_COL = 2;
constexpr int MOVE_UP_COL = 3;
constexpr int EDIT_COL = 4;

// The hover marks of a move, kept in a node's `movable` while the pointer
// rests on a move arrow.
constexpr int MOVE_UP_ITEM = Qt::UserRole + 8;
constexpr int MOVE_DOWN_ITEM = Qt::UserRole + 9;
constexpr int MOVE_ITEM_TARGET = Qt::UserRole + 10;

// The colours of the two sides (in-cell editors, description difference).
inline const QColor PRIMARY_COLOUR{0xe0, 0xff, 0xff};
inline const QColor SECONDARY_COLOUR{0xff, 0xff, 0xe0};

// A reconciliation tree in six columns: the secondary value, the decision,
// the two move arrows, the edit icon and the primary value (or the value the
// decision yields). Every answer is computed from the nodes when asked; the
// only changes the model makes are settling equal nodes to MERGE_NONE and
// having the view open signs a restored tree shows opened.
class ProjectItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // `view` is the model's parent: its font, column widths, cell widgets,
    // dictionaries and display operations are used.
    ProjectItemModel(MergeNode *root, ProjectTreeView *view);

    MergeNode *rootNode() const { return m_root; }
    static MergeNode *nodeAt(const QModelIndex &index);
    QModelIndex indexOf(MergeNode *node, int column = 0) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The nearest row above (below) among the node's siblings that a move of
    // its secondary item can fill: undecided or ignored, its secondary side
    // an empty slot. None for a row that is itself an empty slot.
    static MergeNode *emptyItemAbove(MergeNode *node);
    static MergeNode *emptyItemBelow(MergeNode *node);

    // The rich text of a description or sentence cell; empty for others.
    QString getHtmlDisplay(const QModelIndex &index) const;
    // The cell's text laid out in `font` at `width`.
    QSizeF getDocSize(const QModelIndex &index, const QFont &font, qreal width) const;

    // The resource of the icon the cell shows, empty when none. The view's
    // presses follow it: a move or edit cell without an icon does nothing.
    QString iconName(const QModelIndex &index) const;
    bool hasIcon(const QModelIndex &index) const { return !iconName(index).isEmpty(); }
    // The text the cell shows.
    QString displayText(const QModelIndex &index) const;

    // Whether the two sides of `node` are equal (settling it to MERGE_NONE
    // when so). Media rows answer from the comparisons made when the model
    // was made: painting never reads a media file.
    bool sidesEqual(MergeNode &node) const;

    // The file a media value names: the logo's path, a (path, hash) pair's
    // path, a record's path.
    static bool isHeading(const QString &dataType);
    static bool isEditableType(const QString &dataType);

private:
    void compareMedia(MergeNode &node);
    QString valueText(const MergeNode &node, const Json &value, int column) const;
    QString signGlosses(const Json &sign) const;
    int iconHeight(const MergeNode &node) const;
    QString sideIconName(const MergeNode &node) const;
    QString decisionIconName(MergeNode &node) const;
    QString moveIconName(MergeNode &node, int column) const;
    QIcon icon(const QString &name, int height) const;
    QIcon signIcon(const MergeNode &node) const;
    QVariant toolTip(const MergeNode &node, int column) const;
    QFont font(const MergeNode &node, int column) const;
    QVariant background(const MergeNode &node, int column) const;
    QVariant foreground(const MergeNode &node, int column) const;
    QSize sizeHint(const QModelIndex &index) const;
    QString sentenceHtml(const MergeNode &node, int column) const;
    void openRestoredSign(const QModelIndex &index) const;

    ProjectTreeView *m_view;
    MergeNode *m_root;
    QIcon m_closedIcon;
    QIcon m_openedIcon;
    mutable QHash<QString, QIcon> m_icons;
    QHash<const MergeNode *, bool> m_mediaEqual;
    mutable QList<QPersistentModelIndex> m_signsToOpen;
};
