/*
 * Parses an English handshape description into a HandShape and draws it with QPainter, as an ink
 * symbol or as a shaded hand. fromDescription splits the text at ", ". The first part selects
 * fingers and a base shape, and can name a base after " on ". The later parts supply thumb words.
 * The value passed in sets which way the palm faces. The HandPainter constructor saves the painter
 * and maps a 46 by 60 unit box onto the area. draw paints the fingers, then the thumb, then the
 * palm over their roots, and restores the painter, so each HandPainter pairs with one draw call.
 */
#include "hand_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>
#include <QtMath>

namespace {

const QColor kInk(20, 20, 20);
const QColor kSkin(226, 178, 140);
const QColor kSkinBack(190, 140, 105);
const QColor kSkinEdge(120, 78, 52);

// Words that name the shape of the whole hand, or of the fingers that are
// not named, when they open a description or follow " on ".
const QStringList kBaseWords{"fist", "flat", "circle", "oval", "cup", "hinge", "angle", "claw", "hook", "curlicue"};

// The square palm used for every base without a shape of its own, 18 units wide from x 14 to 32
// and y 30 to 48; fingers start at its top or bottom edge and the thumb at its left edge.
const QRectF kPalm(14, 30, 18, 18);

// The y axis points down, so -90 degrees points up and 90 points down; along((0,0), -90, 16) gives
// (0,-16).
QPointF along(const QPointF &from, double degrees, double length)
{
    const double radians = qDegreesToRadians(degrees);
    return from + QPointF(std::cos(radians) * length, std::sin(radians) * length);
}

// A finger from `start` pointing at `degrees`, shaped by the words said of it.
QPainterPath fingerPath(const QPointF &start, double degrees, const QSet<QString> &words)
{
    // The first matching word wins, so "bent hinge" draws a hinge; adding 90 degrees turns
    // clockwise on screen, so a hinge on an upward finger goes up 8 and then right 7.
    QPainterPath path(start);
    if (words.contains(QStringLiteral("hinge"))) {
        const QPointF knuckle = along(start, degrees, 8);
        path.lineTo(knuckle);
        path.lineTo(along(knuckle, degrees + 90, 7));
    } else if (words.contains(QStringLiteral("raised")) || words.contains(QStringLiteral("knuckle"))
               || words.contains(QStringLiteral("knuckles"))) {
        const QPointF knuckle = along(start, degrees, 6);
        const QPointF top = along(knuckle, degrees + 90, 4);
        path.lineTo(knuckle);
        path.lineTo(top);
        path.lineTo(along(top, degrees + 180, 4));
    } else if (words.contains(QStringLiteral("claw")) || words.contains(QStringLiteral("hook"))) {
        const QPointF joint = along(start, degrees, 11);
        path.lineTo(joint);
        path.quadTo(along(joint, degrees + 20, 6), along(joint, degrees + 150, 5));
    } else if (words.contains(QStringLiteral("cup")) || words.contains(QStringLiteral("curve"))) {
        path.quadTo(along(start, degrees - 25, 12), along(along(start, degrees, 12), degrees + 90, 5));
    } else if (words.contains(QStringLiteral("bent"))) {
        const QPointF joint = along(start, degrees, 9);
        path.lineTo(joint);
        path.lineTo(along(joint, degrees + 45, 8));
    } else if (words.contains(QStringLiteral("curlicue"))) {
        const QPointF tip = along(start, degrees, 12);
        path.lineTo(tip);
        // The 6 by 6 box has the tip at the middle of its bottom edge, which is where angle 270
        // lies, so the clockwise sweep of 300 degrees starts at the tip and curls almost all the
        // way round.
        path.arcTo(QRectF(tip.x() - 3, tip.y() - 6, 6, 6), 270, -300);
    } else {
        // Any other word leaves a straight finger 16 units long.
        path.lineTo(along(start, degrees, 16));
    }
    return path;
}

} // namespace

HandShape HandShape::fromDescription(const QString &description, int value)
{
    HandShape hand;
    // A negative value gives -1 or -2, which match neither 1 nor 2 in the painter, so the palm is
    // drawn as facing 0.
    hand.facing = value % 3;
    // An empty description gives one empty part, so no word is read and the hand stays a square
    // palm with nothing selected.
    const QStringList parts = description.split(QStringLiteral(", "));
    QString main = parts.value(0);
    // For "index on fist" the base becomes "fist" and only "index" is read as words; words after
    // the base are dropped, and this base neither selects fingers nor goes into fingerWords.
    const int on = main.indexOf(QLatin1String(" on "));
    if (on >= 0) {
        hand.base = main.mid(on + 4).section(QLatin1Char(' '), 0, 0).toLower();
        main = main.left(on);
    }
    const QStringList words = main.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool fingerNamed = false;
    for (int i = 0; i < words.size(); ++i) {
        const QString word = words.at(i).toLower();
        // The list follows the order of the Finger enum, so its index is the Finger value.
        static const QStringList kFingers{"index", "middle", "ring", "baby", "thumb"};
        if (kFingers.contains(word)) {
            hand.selected[kFingers.indexOf(word)] = true;
            fingerNamed = true;
        } else if (word == QLatin1String("four") || word == QLatin1String("five")) {
            for (int finger = Index; finger <= Baby; ++finger)
                hand.selected[finger] = true;
            hand.selected[Thumb] = word == QLatin1String("five");
            fingerNamed = true;
        } else if (!fingerNamed && kBaseWords.contains(word)) {
            hand.base = word;
            const bool fingersShaped = word != QLatin1String("fist");
            for (int finger = Index; finger <= Baby; ++finger)
                hand.selected[finger] = fingersShaped;
            if (fingersShaped)
                hand.fingerWords.insert(word);
            fingerNamed = fingersShaped;
        } else if (word != QLatin1String("fingers")) {
            hand.fingerWords.insert(word);
        }
    }
    // Every word after a comma becomes a thumb word, and "thumb" also selects it; "flat, thumb
    // side" gives thumbWords {thumb, side}.
    for (const QString &detail : parts.mid(1)) {
        for (const QString &word : detail.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word == QLatin1String("thumb"))
                hand.selected[Thumb] = true;
            hand.thumbWords.insert(word);
        }
    }
    return hand;
}

HandPainter::HandPainter(QPainter &painter, const QRectF &area, Style style)
    : m_painter(painter)
    , m_style(style)
{
    // Matched by the restore at the end of draw.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.translate(area.topLeft());
    // The scale can differ between x and y when the area is not 46 by 60 in proportion.
    m_painter.scale(area.width() / 46.0, area.height() / 60.0);
}

void HandPainter::draw(const HandShape &hand)
{
    // Kept so that stroke and fillShape pick the skin or ink for this hand.
    m_facing = hand.facing;
    QList<int> fingers;
    for (int finger = HandShape::Index; finger <= HandShape::Baby; ++finger) {
        if (hand.selected[finger])
            fingers.append(finger);
    }
    // A flat palm already reaches y 12 where fingers would be, so they are not drawn separately.
    if (hand.base != QLatin1String("flat")) {
        for (int position = 0; position < fingers.size(); ++position)
            drawFinger(hand, fingers.at(position), position, fingers.size());
    }
    if (hand.selected[HandShape::Thumb])
        drawThumb(hand);
    // Painted last so its fill covers the roots of the fingers and thumb.
    drawPalm(hand);
    m_painter.restore();
}

void HandPainter::drawPalm(const HandShape &hand)
{
    QPainterPath palm;
    const QString &base = hand.base;
    if (base == QLatin1String("circle"))
        palm.addEllipse(QPointF(23, 39), 10, 10);
    else if (base == QLatin1String("oval"))
        palm.addEllipse(QRectF(11, 32, 24, 15));
    else if (base == QLatin1String("flat"))
        palm.addRect(QRectF(14, 12, 18, 36));
    else if (base == QLatin1String("cup")) {
        palm.moveTo(13, 30);
        palm.cubicTo(13, 52, 33, 52, 33, 30);
        palm.closeSubpath();
    } else if (base == QLatin1String("angle")) {
        palm.moveTo(14, 26);
        palm.lineTo(14, 48);
        palm.lineTo(32, 48);
        palm.lineTo(22, 38);
        palm.closeSubpath();
    } else {
        palm.addRect(kPalm);
    }
    fillShape(palm);
    QPainterPath marks;
    // A fist gets a crease 6 units below the top of the square palm.
    if (base == QLatin1String("fist")) {
        marks.moveTo(kPalm.left(), kPalm.top() + 6);
        marks.lineTo(kPalm.right(), kPalm.top() + 6);
    } else if (base == QLatin1String("hinge")) {
        // The hinge mark outlines the bent fingers above the palm, up to y 22 and across to x 31.
        marks.moveTo(kPalm.topLeft());
        marks.lineTo(14, 22);
        marks.lineTo(31, 22);
    }
    if (hand.fingerWords.contains(QStringLiteral("heel"))) {
        marks.moveTo(kPalm.left() - 2, kPalm.bottom() + 3);
        marks.lineTo(kPalm.right() + 2, kPalm.bottom() + 3);
    }
    if (!marks.isEmpty())
        stroke(marks);
}

void HandPainter::drawFinger(const HandShape &hand, int finger, int position, int count)
{
    const QSet<QString> &words = hand.fingerWords;
    const double middle = (count - 1) / 2.0;
    // Each finger has its place above the palm; fingers held as a unit close up.
    double x = 16.1 + finger * 4.6;
    if (words.contains(QStringLiteral("unit")))
        x = 23 + (position - middle) * 3.0;
    const bool down = words.contains(QStringLiteral("down"));
    double degrees = down ? 90 : -90;
    // Four spread fingers have middle 1.5 and lean by -27, -9, 9 and 27 degrees.
    if (words.contains(QStringLiteral("spread")))
        degrees += (position - middle) * 18;
    // With three fingers the middle one, whose position equals middle, leans with the last: -16,
    // 16, 16.
    if (words.contains(QStringLiteral("split")))
        degrees += position < middle ? -16 : 16;
    // Only the first two selected fingers lean towards each other to cross.
    if (words.contains(QStringLiteral("cross")) && count >= 2 && position < 2)
        degrees += position == 0 ? 22 : -22;
    if (hand.base == QLatin1String("circle") || hand.base == QLatin1String("cup"))
        x = std::clamp(x, 15.0, 31.0);
    const QPointF start(x, down ? kPalm.bottom() : kPalm.top());
    stroke(fingerPath(start, degrees, words));
}

void HandPainter::drawThumb(const HandShape &hand)
{
    // Copied because the finger words may be added for a lone thumb.
    QSet<QString> words = hand.thumbWords;
    bool onlyThumb = true;
    for (int finger = HandShape::Index; finger <= HandShape::Baby; ++finger)
        onlyThumb = onlyThumb && !hand.selected[finger];
    // A thumb with no fingers takes the finger words as well, so "thumb hook" hooks the thumb.
    if (onlyThumb)
        words.unite(hand.fingerWords);
    // The thumb starts up and to the left; "inside" or "under" is tested last, so it wins over
    // "open" or "side".
    double degrees = -135;
    if (words.contains(QStringLiteral("open")) || words.contains(QStringLiteral("side")))
        degrees = -170;
    if (words.contains(QStringLiteral("inside")) || words.contains(QStringLiteral("under")))
        degrees = -20;
    const QPointF start(kPalm.left(), kPalm.top() + 10);
    QPainterPath thumb = fingerPath(start, degrees, words);
    if (words.contains(QStringLiteral("forward")))
        thumb.addEllipse(along(start, degrees, 10), 2.5, 2.5);
    stroke(thumb);
}

void HandPainter::stroke(const QPainterPath &path)
{
    m_painter.setBrush(Qt::NoBrush);
    if (m_style == Style::Symbol) {
        m_painter.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.drawPath(path);
        return;
    }
    // A wide edge-coloured pass under a narrower skin pass leaves a rim 1 unit wide on each side,
    // since (6.4 - 4.4) / 2 = 1.
    m_painter.setPen(QPen(kSkinEdge, 6.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPath(path);
    m_painter.setPen(QPen(m_facing == 2 ? kSkinBack : kSkin, 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPath(path);
}

void HandPainter::fillShape(const QPainterPath &path)
{
    if (m_style == Style::Shaded) {
        m_painter.setPen(QPen(kSkinEdge, 1.2));
        m_painter.setBrush(m_facing == 2 ? kSkinBack : kSkin);
        m_painter.drawPath(path);
        return;
    }
    m_painter.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A palm facing the viewer is white and one facing away is black; sideways gets the half fill
    // below.
    m_painter.setBrush(m_facing == 2 ? kInk : Qt::white);
    m_painter.drawPath(path);
    if (m_facing == 1) {
        // Palm seen from the side: the half away from the viewer is black.
        const QRectF bounds = path.boundingRect();
        QPainterPath half;
        // The extra unit carries the half past the right and bottom of the bounding box, so the
        // intersection keeps the path's far edge.
        half.addRect(QRectF(bounds.center().x(), bounds.top(), bounds.width() / 2 + 1, bounds.height() + 1));
        m_painter.setBrush(kInk);
        m_painter.drawPath(path.intersected(half));
    }
}
