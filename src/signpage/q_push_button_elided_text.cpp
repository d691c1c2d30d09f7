/*
 * Paints the button by hand: the text is elided on the left into the area left of a square as wide
 * as the button is high, and the icon, if any, is drawn inside that square.
 */
#include "signpage/q_push_button_elided_text.h"

#include <QPainter>

QPushButtonElidedText::QPushButtonElidedText(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QString QPushButtonElidedText::elidedText(int width, int height) const
{
    // The text gets the width less one height; a 120 by 24 button leaves 96 px, and qMax keeps the
    // width from going negative.
    return fontMetrics().elidedText(text(), Qt::ElideLeft, qMax(0, width - height));
}

void QPushButtonElidedText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QRect(0, 0, qMax(0, w - h), h), Qt::AlignLeft | Qt::AlignVCenter, elidedText(w, h));
    // The icon is inset 2 px on each side, so a 24 px high button draws a 20 px icon.
    const int side = qMax(0, h - 4);
    if (!icon().isNull() && side > 0)
        painter.drawPixmap(QRect(w - h, 2, side, side), icon().pixmap(side, side));
}

#include "moc_q_push_button_elided_text.cpp"
