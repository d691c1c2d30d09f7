#pragma once

#include <QSet>
#include <QString>

class QPainter;
class QPainterPath;
class QRectF;

// A handshape as its English description names it: the fingers that shape
// the hand, the shape the whole hand or the other fingers make, and the words
// for what is done to the fingers and the thumb.
struct HandShape
{
    enum Finger { Index, Middle, Ring, Baby, Thumb, FingerCount };

    bool selected[FingerCount] = {};
    // "square", "fist", "flat", "circle", "oval", "cup", "hinge", "angle",
    // "claw", "hook" or "curlicue".
    QString base = QStringLiteral("square");
    // What is done to the selected fingers ("bent", "hinge", "spread", ...).
    QSet<QString> fingerWords;
    // What is done to the thumb after a comma ("side", "forward", ...).
    QSet<QString> thumbWords;
    // How the palm faces: 0 towards the viewer (white), 1 sideways (half),
    // 2 away (black), as hand symbols show it.
    int facing = 0;

    static HandShape fromDescription(const QString &description, int value);
};

// Draws a handshape in an area of a picture, either as a symbol (black lines
// on a transparent ground) or as a shaded hand.
class HandPainter
{
public:
    enum class Style { Symbol, Shaded };

    HandPainter(QPainter &painter, const QRectF &area, Style style);

    void draw(const HandShape &hand);

private:
    // Drawing happens in a box of 46 by 60 units mapped onto the area.
    void drawPalm(const HandShape &hand);
    void drawFinger(const HandShape &hand, int finger, int position, int count);
    void drawThumb(const HandShape &hand);
    void stroke(const QPainterPath &path);
    void fillShape(const QPainterPath &path);

    QPainter &m_painter;
    Style m_style;
    int m_facing = 0;
};
