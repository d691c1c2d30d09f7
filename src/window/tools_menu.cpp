#include "window/tools_menu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

ToolsMenu::ToolsMenu(QWidget *parent)
    : QMenu(parent)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    installEventFilter(this);
}

bool ToolsMenu::eventFilter(QObject *watched, QEvent *event)
{
    QAction *entry = activeAction();
    if (watched != this || !entry || !entry->isEnabled())
        return QMenu::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // A press beside the entry (outside the menu) only closes the menu.
        if (actionAt(static_cast<QMouseEvent *>(event)->position().toPoint()) != entry)
            return QMenu::eventFilter(watched, event);
        close();
        entry->trigger();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Space) {
            // Closed first, as for a click: the entry's command may run a
            // dialog, during which a menu deleted on close would go away.
            close();
            entry->trigger();
            return true;
        }
    }
    return QMenu::eventFilter(watched, event);
}

#include "moc_tools_menu.cpp"
