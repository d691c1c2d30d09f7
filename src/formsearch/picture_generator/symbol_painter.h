#pragma once

#include <QString>

class QPainter;
class QRectF;

// Draws the symbol of a component that is not a handshape (sign type,
// movement, contact, face and head) in an area of a picture: black lines
// on a transparent ground, the moving part of a face in red.
class SymbolPainter
{
public:
    SymbolPainter(QPainter &painter, const QRectF &area);
    ~SymbolPainter();

    // Returns false when the code has no drawing of its own.
    bool draw(const QString &code);

private:
    // Drawing happens in a box of 46 by 60 units mapped onto the area.
    void hand(double x, double y, bool black = false);
    void arrow(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2);
    void face(const QString &code);
    void signType(int value);
    void changeNature(int value);
    void changeLocation(int value);
    void changeManner(int value);
    void contact(int value);

    QPainter &m_painter;
};
