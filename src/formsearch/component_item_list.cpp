/*
 * An icon-mode list that can only be dragged from, with a lookup that makes the item with a given
 * code current.
 */
#include "formsearch/component_item_list.h"

#include "formsearch/component_item.h"

ComponentItemList::ComponentItemList(QWidget *parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    // Top-to-bottom flow, unlike the component list's left-to-right flow.
    setFlow(QListView::TopToBottom);
    setStyleSheet(QStringLiteral("border:0;"));
    setSpacing(6);
    setIconSize(QSize(46, 65));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setDragEnabled(true);
    setAcceptDrops(false);
    setDragDropMode(QAbstractItemView::DragOnly);
}

bool ComponentItemList::selectByCode(const QString &code)
{
    // A linear scan from the top; the first match wins and later duplicates are never reached.
    for (int row = 0; row < count(); ++row) {
        if (ComponentItem::codeOf(item(row)) == code) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}

#include "moc_component_item_list.cpp"
