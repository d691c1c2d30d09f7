/*
 * Lets a sense row be dragged by its handle. The handle's width, colour, cursor and tool tip
 * follow editing mode. In editing mode a press emits the row and a release emits null, so a
 * listener can track the drag. The tool tip reads the row's `edit` flag, not the `editing`
 * argument, so that flag must be set before setEditing is called.
 */
#include "signpage/sense_drag_handle.h"

#include "signpage/sense_widget.h"

#include <QKeySequence>

SenseDragHandle::SenseDragHandle(SenseWidget *row)
    : QLabel(row)
    , m_row(row)
{
    setObjectName(QStringLiteral("sense_drag_handle"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setEditing(false);
}

void SenseDragHandle::setEditing(bool editing)
{
    if (editing) {
        setCursor(Qt::OpenHandCursor);
        setStyleSheet(QStringLiteral("QLabel {background:purple; color:white;}"));
        // Editing allows 20 px of width, view only 2 px; both cap the height at 48 px.
        setMaximumSize(20, 48);
    } else {
        setCursor(Qt::ArrowCursor);
        setStyleSheet(QString());
        setMaximumSize(2, 48);
    }
    updateToolTip();
}

void SenseDragHandle::updateToolTip()
{
    if (!m_row->edit) {
        setToolTip(QString());
        return;
    }
    // The Ctrl+Up and Ctrl+Down keys are named in the platform's native form in the tool tip.
    const QString up = QKeySequence(Qt::CTRL | Qt::Key_Up).toString(QKeySequence::NativeText);
    const QString down = QKeySequence(Qt::CTRL | Qt::Key_Down).toString(QKeySequence::NativeText);
    setToolTip(SenseWidget::tr("Click and drag to change sense order") + QLatin1Char('\n')
               + SenseWidget::tr("Keyboard:") + QLatin1Char(' ') + up + QStringLiteral(" | ") + down);
}

void SenseDragHandle::mousePressEvent(QMouseEvent *event)
{
    if (m_row->edit)
        emit drag_widget(m_row);
    // The base handler still runs after the signal.
    QLabel::mousePressEvent(event);
}

void SenseDragHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_row->edit)
        emit drag_widget(nullptr);
    QLabel::mouseReleaseEvent(event);
}

#include "moc_sense_drag_handle.cpp"
