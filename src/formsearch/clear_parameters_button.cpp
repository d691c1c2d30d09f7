/*
 * A flat icon button tied to one ComponentDropWidget. A drag from that list onto the button
 * removes the list's current item, and a drag from anywhere else is ignored.
 */
#include "formsearch/clear_parameters_button.h"

#include "formsearch/component_drop_widget.h"

#include <QDropEvent>

ClearParametersButton::ClearParametersButton(ComponentDropWidget *list, QWidget *parent)
    : QPushButton(parent)
    , parameter_list(list)
{
    setIcon(QIcon(QStringLiteral(":/clear_search.png")));
    setFlat(true);
    setMinimumHeight(24);
    setIconSize(QSize(24, 24));
    setAcceptDrops(true);
}

bool ClearParametersButton::acceptsDropFrom(const QObject *source) const
{
    // A null source, as in a drag from another application, is never accepted.
    return source && source == parameter_list;
}

void ClearParametersButton::dropFrom(const QObject *source)
{
    // Nothing happens when the list has no current item.
    if (acceptsDropFrom(source) && parameter_list->currentItem())
        parameter_list->removeComponentItem(parameter_list->currentItem());
}

void ClearParametersButton::dragEnterEvent(QDragEnterEvent *event)
{
    if (!acceptsDropFrom(event->source())) {
        event->ignore();
        return;
    }
    // The list removes the item itself: the drag must not move it away.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ClearParametersButton::dropEvent(QDropEvent *event)
{
    if (!acceptsDropFrom(event->source())) {
        event->ignore();
        return;
    }
    // Copy is set again on drop, for the same reason as on enter, before the item is removed.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    dropFrom(event->source());
}

#include "moc_clear_parameters_button.cpp"
