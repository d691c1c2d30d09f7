/*
 * Paints the label's text itself, elided on the left to the label's full width and centred, in the
 * label's font and foreground colour.
 */
#include "signpage/q_label_elided_text.h"

#include <QPainter>

QLabelElidedText::QLabelElidedText(QWidget *parent)
    : QLabel(parent)
{
    setMinimumWidth(20);
}

QString QLabelElidedText::elidedText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideLeft, width());
}

void QLabelElidedText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignCenter, elidedText());
}

#include "moc_q_label_elided_text.cpp"
