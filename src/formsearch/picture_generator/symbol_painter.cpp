/*
 * Draws the symbol of a component code that is not a handshape. draw gets the code's numeric value
 * and category from ComponentType and passes them to one routine per category. The face routine
 * chooses by the exact code string; each of the other routines switches on the value, and its
 * default branch draws any value not listed. The constructor saves the painter, maps a 46 by 60
 * unit box onto the area and sets a 2-unit round ink pen. The destructor restores the saved state,
 * so pen changes made while drawing stay inside one SymbolPainter.
 */
#include "symbol_painter.h"

#include "finder/component_type.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QtMath>

namespace {

const QColor kSymbolInk(20, 20, 20);
const QColor kAction(200, 40, 40);

// Round caps and joins, 2 units wide unless given.
QPen inkPen(double width = 2.0, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(kSymbolInk, width, style, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

SymbolPainter::SymbolPainter(QPainter &painter, const QRectF &area)
    : m_painter(painter)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.translate(area.topLeft());
    m_painter.scale(area.width() / 46.0, area.height() / 60.0);
    m_painter.setPen(inkPen());
    m_painter.setBrush(Qt::NoBrush);
}

SymbolPainter::~SymbolPainter()
{
    m_painter.restore();
}

bool SymbolPainter::draw(const QString &code)
{
    // Nothing is drawn when the code has no value or its category is none of the six below.
    const std::optional<int> value = ComponentType::codeValue(code);
    if (!value)
        return false;
    const QString category = ComponentType::byCode(code);
    if (category == QLatin1String("facehead"))
        face(code);
    else if (category == QLatin1String("signtype"))
        signType(*value);
    else if (category == QLatin1String("changenature"))
        changeNature(*value);
    else if (category == QLatin1String("changelocation"))
        changeLocation(*value);
    else if (category == QLatin1String("changemanner"))
        changeManner(*value);
    else if (category == QLatin1String("contact"))
        contact(*value);
    else
        return false;
    return true;
}

// A 12 by 12 square centred on (x, y). It also puts back the default ink pen, so any pen set
// before it is replaced.
void SymbolPainter::hand(double x, double y, bool black)
{
    m_painter.setPen(inkPen());
    m_painter.setBrush(black ? kSymbolInk : Qt::white);
    m_painter.drawRect(QRectF(x - 6, y - 6, 12, 12));
    m_painter.setBrush(Qt::NoBrush);
}

void SymbolPainter::line(double x1, double y1, double x2, double y2)
{
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// The shaft is drawn with the current pen. The head is a triangle whose sides run 6 units back
// from the tip, 0.45 radians either side of the shaft. For arrow(23,31,23,12) the angle is -pi/2,
// so the head's corners fall near (25.6,17.4) and (20.4,17.4).
void SymbolPainter::arrow(double x1, double y1, double x2, double y2)
{
    const QPen pen = m_painter.pen();
    line(x1, y1, x2, y2);
    const double angle = std::atan2(y2 - y1, x2 - x1);
    QPolygonF head;
    head << QPointF(x2, y2) << QPointF(x2 - 6 * std::cos(angle - 0.45), y2 - 6 * std::sin(angle - 0.45))
         << QPointF(x2 - 6 * std::cos(angle + 0.45), y2 - 6 * std::sin(angle + 0.45));
    // A thin outline keeps the tip sharp; the saved pen is put back afterwards, and the brush
    // emptied, for the next stroke.
    m_painter.setPen(QPen(pen.color(), 1.0));
    m_painter.setBrush(pen.color());
    m_painter.drawPolygon(head);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(pen);
}

void SymbolPainter::signType(int value)
{
    // 0x1001 draws one hand with one arrow, and 0x1003 differs from 0x1002 only by the second
    // arrow over the black hand.
    switch (value) {
    case 0x1000: // no hands
        m_painter.drawEllipse(QPointF(23, 30), 14, 14);
        line(13, 40, 33, 20);
        break;
    case 0x1001:
        hand(23, 40);
        arrow(23, 31, 23, 12);
        break;
    case 0x1002: // only the strong hand moves
        hand(13, 40);
        hand(33, 40, true);
        arrow(13, 31, 13, 12);
        break;
    case 0x1003:
        hand(13, 40);
        hand(33, 40, true);
        arrow(13, 31, 13, 12);
        arrow(33, 31, 33, 12);
        break;
    case 0x1004: // both hands touching as one unit
        hand(17, 40);
        hand(29, 40, true);
        arrow(23, 31, 23, 12);
        break;
    // Every value not listed above takes this branch.
    default: // fingerspelled
        hand(23, 42);
        for (int i = 0; i < 3; ++i)
            m_painter.drawEllipse(QPointF(13 + i * 10, 20), 3, 3);
        break;
    }
}

void SymbolPainter::changeNature(int value)
{
    switch (value) {
    case 0x1010: // handshape
        hand(10, 30);
        arrow(18, 30, 27, 30);
        m_painter.drawEllipse(QPointF(36, 30), 6, 6);
        break;
    case 0x1011: // orientation
        hand(23, 38);
        // Angles are in sixteenths of a degree: the arc runs from 30 to 150 degrees over the hand,
        // with its arrow at the left end.
        m_painter.drawArc(QRectF(9, 14, 28, 28), 30 * 16, 120 * 16);
        arrow(11, 24, 10, 28);
        break;
    case 0x1012: // location
        m_painter.drawEllipse(QPointF(9, 44), 3, 3);
        arrow(12, 41, 33, 20);
        m_painter.drawEllipse(QPointF(37, 16), 3, 3);
        break;
    default: // no change
        hand(23, 26);
        line(13, 42, 33, 42);
        line(13, 48, 33, 48);
        break;
    }
}

void SymbolPainter::changeLocation(int value)
{
    // Shared by the curved and complex cases, each of which draws its own path.
    QPainterPath path;
    switch (value) {
    case 0x1021: // straight
        arrow(8, 48, 38, 14);
        break;
    case 0x1022: // curved
        path.moveTo(8, 48);
        path.quadTo(8, 14, 34, 16);
        m_painter.drawPath(path);
        arrow(30, 16, 38, 16);
        break;
    case 0x1023: // circular
        // The circle leaves a gap of 60 degrees at the top, where the arrow sits.
        m_painter.drawArc(QRectF(9, 16, 28, 28), 100 * 16, 300 * 16);
        arrow(25, 16, 20, 17);
        break;
    case 0x1024: // complex
        path.moveTo(6, 46);
        path.lineTo(14, 30);
        path.lineTo(22, 42);
        path.lineTo(30, 22);
        m_painter.drawPath(path);
        arrow(30, 22, 38, 14);
        break;
    case 0x1025: // toward the body
        // The line at y 52 stands for the body that the arrow points to or from.
        line(6, 52, 40, 52);
        arrow(23, 10, 23, 46);
        break;
    case 0x1026: // away from the body
        line(6, 52, 40, 52);
        arrow(23, 46, 23, 10);
        break;
    default: // not consistent
        line(6, 52, 40, 52);
        arrow(23, 30, 23, 10);
        arrow(23, 30, 23, 46);
        break;
    }
}

void SymbolPainter::changeManner(int value)
{
    QPainterPath path;
    switch (value) {
    case 0x1028:
    case 0x1029: // repetitions: one or two strokes across the path
        arrow(8, 30, 40, 30);
        line(18, 22, 18, 38);
        // Only 0x1029 adds the second stroke, 7 units right of the first.
        if (value == 0x1029)
            line(25, 22, 25, 38);
        break;
    case 0x102a: // fast
        // Two chevrons 12 units apart.
        for (int i = 0; i < 2; ++i) {
            path.moveTo(10 + i * 12, 18);
            path.lineTo(22 + i * 12, 30);
            path.lineTo(10 + i * 12, 42);
        }
        m_painter.drawPath(path);
        break;
    case 0x102b: // slow
        m_painter.setPen(inkPen(2.0, Qt::DashLine));
        line(8, 30, 32, 30);
        // Reset so the arrow's own shaft is solid.
        m_painter.setPen(inkPen());
        arrow(32, 30, 40, 30);
        break;
    case 0x102c: // tense
        path.moveTo(6, 30);
        for (int i = 0; i < 8; ++i)
            path.lineTo(10 + i * 4, i % 2 ? 24 : 36);
        m_painter.setPen(inkPen(3.0));
        m_painter.drawPath(path);
        break;
    default: // relaxed
        path.moveTo(6, 30);
        path.cubicTo(14, 14, 18, 46, 26, 30);
        path.cubicTo(32, 18, 36, 38, 40, 30);
        m_painter.drawPath(path);
        break;
    }
}

void SymbolPainter::contact(int value)
{
    const QPointF centre(23, 30);
    switch (value) {
    case 0x1030: // touch
    case 0x1035: // almost touch
        // Touch and almost touch share the star, and only the dotted pen tells them apart.
        m_painter.setPen(inkPen(2.0, value == 0x1035 ? Qt::DotLine : Qt::SolidLine));
        for (int i = 0; i < 4; ++i) {
            const double angle = qDegreesToRadians(45.0 * i);
            line(centre.x() - 12 * std::cos(angle), centre.y() - 12 * std::sin(angle),
                 centre.x() + 12 * std::cos(angle), centre.y() + 12 * std::sin(angle));
        }
        break;
    case 0x1031: // grasp
        m_painter.setPen(inkPen(3.0));
        line(23, 16, 23, 44);
        line(9, 30, 37, 30);
        break;
    case 0x1032: // strike
        line(17, 14, 15, 46);
        line(31, 14, 29, 46);
        line(8, 24, 38, 24);
        line(8, 36, 38, 36);
        break;
    case 0x1033: // brush
        m_painter.drawEllipse(centre, 12, 12);
        m_painter.setBrush(kSymbolInk);
        m_painter.drawEllipse(centre, 3, 3);
        break;
    default: { // rub
        QPainterPath spiral(centre);
        // The angle grows 0.45 radians and the radius 0.35 units per step, so 40 steps end at
        // radius 14 after about 2.9 turns.
        for (int step = 1; step <= 40; ++step) {
            const double angle = step * 0.45;
            spiral.lineTo(centre + QPointF(std::cos(angle), std::sin(angle)) * (step * 0.35));
        }
        m_painter.drawPath(spiral);
        break;
    }
    }
}

void SymbolPainter::face(const QString &code)
{
    // Only "370" draws a body instead of a head.
    if (code == QLatin1String("370")) { // other non-manual movement: the body
        m_painter.drawEllipse(QPointF(23, 14), 6, 6);
        m_painter.drawRoundedRect(QRectF(13, 22, 20, 22), 4, 4);
        m_painter.setPen(QPen(kAction, 2.5, Qt::SolidLine, Qt::RoundCap));
        arrow(6, 50, 40, 50);
        return;
    }
    m_painter.drawEllipse(QPointF(23, 30), 17, 21);
    QPen action(kAction, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen feature = inkPen(1.5);
    // Each feature is drawn with the red action pen only when the code equals the string tested
    // before it; any other code gives a plain face.
    m_painter.setPen(code == QLatin1String("30a") ? action : feature);
    m_painter.drawArc(QRectF(11, 18, 10, 6), 20 * 16, 140 * 16);
    m_painter.drawArc(QRectF(25, 18, 10, 6), 20 * 16, 140 * 16);
    m_painter.setPen(code == QLatin1String("314") ? action : feature);
    m_painter.drawEllipse(QPointF(16, 26), 2, 2);
    m_painter.drawEllipse(QPointF(30, 26), 2, 2);
    m_painter.setPen(code == QLatin1String("331") ? action : feature);
    line(23, 28, 21, 35);
    line(21, 35, 24, 35);
    m_painter.setPen(code == QLatin1String("335") ? action : feature);
    m_painter.drawArc(QRectF(16, 36, 14, 7), 200 * 16, 140 * 16);
    // These three codes keep the plain features and add red marks of their own.
    if (code == QLatin1String("32a")) {
        m_painter.setPen(action);
        m_painter.drawEllipse(QPointF(12, 36), 3, 3);
        m_painter.drawEllipse(QPointF(34, 36), 3, 3);
    } else if (code == QLatin1String("368")) {
        m_painter.setPen(action);
        m_painter.drawArc(QRectF(16, 44, 14, 8), 200 * 16, 140 * 16);
    } else if (code == QLatin1String("2ff")) {
        m_painter.setPen(action);
        m_painter.drawArc(QRectF(1, 8, 44, 44), 120 * 16, 60 * 16);
        arrow(2, 36, 3, 40);
        m_painter.drawArc(QRectF(1, 8, 44, 44), 0, 60 * 16);
        arrow(44, 24, 45, 28);
    }
}
