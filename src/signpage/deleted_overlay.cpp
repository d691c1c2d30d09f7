/*
 * Keeps a translucent red tool window over a player widget by filtering the events of the player
 * and of its top-level window, placing itself again on each move, resize, show, hide or window
 * state change. showOver() records that the layer is wanted; place() then shows or hides it
 * depending on whether the player can be seen.
 */
#include "signpage/deleted_overlay.h"

#include <QEvent>

DeletedOverlay::DeletedOverlay(QWidget *player)
    : QWidget(player->window(), Qt::Tool | Qt::FramelessWindowHint)
    , covered(player)
{
    setObjectName(QStringLiteral("deleted_overlay"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(0.4);
    setStyleSheet(QStringLiteral("background-color: rgba(255, 0, 0, 180)"));
    player->installEventFilter(this);
    // When the player is its own window, the filter is installed once only, not twice.
    if (player->window() != player)
        player->window()->installEventFilter(this);
}

void DeletedOverlay::showOver()
{
    wanted = true;
    place();
    raise();
}

void DeletedOverlay::place()
{
    // QPointer becomes null once the player is destroyed; the layer then stays as it last was.
    if (!covered)
        return;
    const bool seen = wanted && covered->isVisible() && !covered->window()->isMinimized();
    if (!seen) {
        hide();
        return;
    }
    // The player's top-left corner is mapped to screen coordinates because the layer is a window
    // of its own.
    setGeometry(QRect(covered->mapToGlobal(QPoint(0, 0)), covered->size()));
    show();
}

bool DeletedOverlay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        place();
        break;
    default:
        break;
    }
    // Events are only observed here and passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

#include "moc_deleted_overlay.cpp"
