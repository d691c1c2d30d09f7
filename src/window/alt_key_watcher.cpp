/*
 * Keeps one flag that says whether the last Alt press has been followed by nothing else. Only the
 * release of such a lone Alt emits altAlone. Events are only watched, never consumed.
 */
#include "window/alt_key_watcher.h"

#include <QEvent>
#include <QKeyEvent>

AltKeyWatcher::AltKeyWatcher(QObject *parent)
    : QObject(parent)
{
}

bool AltKeyWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    // ShortcutOverride of a key other than Alt (as for Alt+Left) also clears the flag, because
    // such a shortcut may never arrive as a KeyPress. An override of Alt itself neither sets nor
    // clears it.
    case QEvent::ShortcutOverride: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Alt)
            pressedAlone = false;
        else if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            pressedAlone = true;
        break;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && pressedAlone) {
            pressedAlone = false;
            Q_EMIT altAlone();
        }
        break;
    }
    case QEvent::MouseButtonPress:
    // A click or a wheel turn while Alt is held means Alt was not used alone.
    case QEvent::Wheel:
        pressedAlone = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_alt_key_watcher.cpp"
