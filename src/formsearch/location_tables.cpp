/*
 * Holds the fixed tables of clickable areas for the body and head diagrams, built once on first
 * use. Small helpers turn circle, ellipse, rectangle and polygon measures into a Geometry. entry
 * joins that geometry with a code, an untranslated name, a kind, a position and a layer to make a
 * LocationEntry. Names are marked with QT_TRANSLATE_NOOP so translation tools find them in the
 * LocationScene context, and translatedName looks them up at run time. bodyEntries and headEntries
 * return references to function-local statics, which stay valid for the rest of the program.
 */
#include "formsearch/location_tables.h"

#include <QCoreApplication>

namespace {

using Kind = LocationEntry::Kind;
using Layer = LocationEntry::Layer;

// Short aliases keep each table row to a line or two.
constexpr Kind contact = Kind::Contact;
constexpr Kind spatial = Kind::Spatial;
constexpr Kind blank = Kind::Blank;
constexpr Layer front = Layer::Front;
constexpr Layer behind = Layer::Behind;

// The geometry of one shape in its own units.
struct Geometry
{
    // Chooses which member describes the shape: true means bounds is used and points stays empty,
    // false the reverse.
    bool elliptic;
    QRectF bounds;
    QPolygonF points;
};

// A circle is an ellipse in a square of side diameter. For example, circle(25, -225, 30) gives the
// box from (25, -225) to (55, -195).
Geometry circle(qreal x, qreal y, qreal diameter)
{
    return {true, QRectF(x, y, diameter, diameter), {}};
}

Geometry ellipse(qreal x, qreal y, qreal width, qreal height)
{
    return {true, QRectF(x, y, width, height), {}};
}

// The corners run top left, top right, bottom right, bottom left with y growing downwards. So
// rectangle(102, -81, 18, 10) gives (102, -81), (120, -81), (120, -71), (102, -71).
Geometry rectangle(qreal x, qreal y, qreal width, qreal height)
{
    const QRectF box(x, y, width, height);
    return {false, {}, QPolygonF{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}};
}

Geometry polygon(std::initializer_list<QPointF> points)
{
    // Points stay in the given order, repeats included, as in the teeth outline that doubles back
    // on itself.
    return {false, {}, QPolygonF(QList<QPointF>(points))};
}

LocationEntry entry(const char *code, const char *name, Kind kind, const Geometry &geometry, QPointF position,
                    Layer layer)
{
    // The code is read as Latin-1 into a QString. The name keeps only the pointer to its literal
    // so it can be translated later; literals and the inline name constants have static storage,
    // so the pointer stays valid.
    return {QString::fromLatin1(code), name, kind, geometry.elliptic, geometry.bounds, geometry.points, position, layer};
}

// The body rows, in table order. Each item is moved by position, so its scene place is its
// geometry shifted by that offset. Some strong-side rows give their box at (0, 0) and are placed
// only by position. Others share one position and differ only in geometry: the three chest rows
// all use {7, 234}, and the three neck rows all use {7, 177}.
QList<LocationEntry> makeBodyEntries()
{
    return {
        entry("500", QT_TRANSLATE_NOOP("LocationScene", "Weak hand"), contact, circle(25, -225, 30), {180.7, 460.2}, front),
        entry("520", QT_TRANSLATE_NOOP("LocationScene", "Wrist"), contact, circle(200, -208, 12), {1, 434}, front),
        entry("530", QT_TRANSLATE_NOOP("LocationScene", "Lower arm"), contact,
              polygon({{170, -198}, {185, -201}, {198, -172}, {190, -169}}), {7, 396}, front),
        entry("538", QT_TRANSLATE_NOOP("LocationScene", "Inner elbow"), contact, circle(172, -156, 16), {-1, 334}, front),
        entry("540", QT_TRANSLATE_NOOP("LocationScene", "Outer elbow"), contact, circle(163, -166, 11), {-3, 354}, behind),
        entry("548", QT_TRANSLATE_NOOP("LocationScene", "Upper arm"), contact,
              polygon({{154, -130}, {162, -161}, {172, -112}, {159, -108}}), {9, 286}, front),
        entry("550", QT_TRANSLATE_NOOP("LocationScene", "Armpit, weak side"), contact, ellipse(143, -130, 12, 18),
              {9, 267}, front),
        entry("558", QT_TRANSLATE_NOOP("LocationScene", "Armpit, strong side"), contact, ellipse(0, 0, 12, 18),
              {75, 138}, front),
        entry("560", QT_TRANSLATE_NOOP("LocationScene", "Shoulder, weak side"), contact, circle(154, -99, 23),
              {-8, 211}, front),
        entry("568", QT_TRANSLATE_NOOP("LocationScene", "Shoulder, strong side"), contact, circle(0, 0, 23),
              {67, 113}, front),
        entry("570", QT_TRANSLATE_NOOP("LocationScene", "Top of shoulder, weak side"), contact,
              ellipse(124, -88, 30, 8), {13, 190}, front),
        entry("578", QT_TRANSLATE_NOOP("LocationScene", "Top of shoulder, strong side"), contact, ellipse(0, 0, 30, 8),
              {67, 103}, front),
        entry("580", QT_TRANSLATE_NOOP("LocationScene", "Above shoulder, weak side"), spatial, ellipse(130, -78, 28, 8),
              {9, 168}, front),
        entry("588", QT_TRANSLATE_NOOP("LocationScene", "Above shoulder, strong side"), spatial, ellipse(0, 0, 28, 8),
              {66, 91}, front),
        entry("590", QT_TRANSLATE_NOOP("LocationScene", "Hip, weak side"), contact, ellipse(0, 0, 12, 45), {147, 205},
              front),
        entry("598", QT_TRANSLATE_NOOP("LocationScene", "Hip, strong side"), contact, ellipse(0, 0, 12, 45), {81, 205},
              front),
        entry("5a0", QT_TRANSLATE_NOOP("LocationScene", "Lower torso"), contact,
              polygon({{83, -124}, {80, -168}, {147, -168}, {144, -124}}), {6, 321}, front),
        entry("5a8", QT_TRANSLATE_NOOP("LocationScene", "Chest, strong side"), contact,
              polygon({{75, -123}, {99, -123}, {99, -83}, {80, -83}}), {7, 234}, front),
        entry("5b0", QT_TRANSLATE_NOOP("LocationScene", "Chest (center)"), contact,
              polygon({{101, -123}, {124, -123}, {124, -83}, {101, -83}}), {7, 234}, front),
        entry("5b8", QT_TRANSLATE_NOOP("LocationScene", "Chest, weak side"), contact,
              polygon({{126, -123}, {150, -123}, {145, -83}, {126, -83}}), {7, 234}, front),
        entry("5c0", QT_TRANSLATE_NOOP("LocationScene", "Neck"), contact, rectangle(102, -81, 18, 10), {7, 177}, front),
        entry("5c2", QT_TRANSLATE_NOOP("LocationScene", "Side of neck, strong side"), contact,
              rectangle(94, -83, 6, 12), {7, 177}, front),
        entry("5c4", QT_TRANSLATE_NOOP("LocationScene", "Side of neck, weak side"), contact,
              rectangle(122, -83, 6, 12), {7, 177}, front),
        entry("5c8", QT_TRANSLATE_NOOP("LocationScene", "Low side of head, weak side"), spatial,
              ellipse(140, -66, 10, 30), {7, 123}, front),
        entry("5d0", QT_TRANSLATE_NOOP("LocationScene", "Low side of head, strong side"), spatial,
              ellipse(0, 0, 10, 30), {77, 58}, front),
        entry("5d8", QT_TRANSLATE_NOOP("LocationScene", "High side of head, weak side"), spatial,
              ellipse(140, -34, 10, 30), {7, 56}, front),
        entry("5e0", QT_TRANSLATE_NOOP("LocationScene", "High side of head, strong side"), spatial,
              ellipse(0, 0, 10, 30), {77, 23}, front),
        entry("5e8", QT_TRANSLATE_NOOP("LocationScene", "Above head"), spatial, ellipse(86, 7, 48, 8), {7, 9}, front),
        entry("5f0", QT_TRANSLATE_NOOP("LocationScene", "Above front of head"), spatial, ellipse(86, -1, 48, 8), {7, 8},
              front),
        entry("5f4", QT_TRANSLATE_NOOP("LocationScene", "In front of head"), spatial, ellipse(88, -63, 46, 60),
              {6, 91.86}, front),
    };
}

QList<LocationEntry> makeHeadEntries()
{
    // Both eyes use the same ellipse and differ only in position. Two rows share the blank code
    // "0", so the code alone does not tell them apart; their names mouthBlankName and
    // backOfHeadBlankName do.
    return {
        entry("5f8", QT_TRANSLATE_NOOP("LocationScene", "Chin"), contact, ellipse(103, 33, 28, 15), {144, 108}, front),
        entry("600", QT_TRANSLATE_NOOP("LocationScene", "Lips"), contact, ellipse(93.5, 51, 48, 26), {146, 60}, front),
        entry("0", LocationTables::mouthBlankName, blank, ellipse(95, 55, 44, 16), {147, 61}, front),
        entry("608", QT_TRANSLATE_NOOP("LocationScene", "Teeth"), contact,
              polygon({{96, 66.3}, {104, 62.85}, {109, 62.06}, {109, 66.3}, {109, 62.06}, {114, 61.65}, {116.5, 61.6},
                       {116.5, 66.3}, {116.5, 61.6}, {119, 61.75}, {124, 62.06}, {124, 66.3}, {124, 62.06},
                       {129, 62.95}, {137, 66.3}}),
              {147, 55}, front),
        entry("610", QT_TRANSLATE_NOOP("LocationScene", "Tongue"), contact, ellipse(104, 55, 28, 8), {146, 70}, front),
        entry("618", QT_TRANSLATE_NOOP("LocationScene", "Nose"), contact,
              polygon({{106, 115}, {112, 95}, {118, 95}, {124, 115}}), {145, -13}, front),
        entry("620", QT_TRANSLATE_NOOP("LocationScene", "Cheek, weak side"), contact, circle(144, 95, 25), {134, -7},
              front),
        entry("628", QT_TRANSLATE_NOOP("LocationScene", "Cheek, strong side"), contact, circle(0, 0, 25), {220, 89},
              front),
        entry("630", QT_TRANSLATE_NOOP("LocationScene", "Ear, weak side"), contact, ellipse(52, 91, 11, 20), {259, -6},
              front),
        entry("638", QT_TRANSLATE_NOOP("LocationScene", "Ear, strong side"), contact, ellipse(0, 0, 11, 20), {203, 87},
              front),
        entry("640", QT_TRANSLATE_NOOP("LocationScene", "Eye, weak side"), contact, ellipse(85.5, 114, 16, 11),
              {187, -44}, front),
        entry("648", QT_TRANSLATE_NOOP("LocationScene", "Eye, strong side"), contact, ellipse(85.5, 114, 16, 11),
              {146, -45}, front),
        entry("650", QT_TRANSLATE_NOOP("LocationScene", "Eyebrow, weak side"), contact,
              polygon({{77, 131}, {96, 131}, {110, 138}, {81, 134}}), {190, -73}, front),
        entry("658", QT_TRANSLATE_NOOP("LocationScene", "Eyebrow, strong side"), contact,
              polygon({{77, 138}, {89, 135}, {108, 134}, {106, 131}, {93, 130}, {82, 133}}), {147, -73}, front),
        entry("660", QT_TRANSLATE_NOOP("LocationScene", "Temple, weak side"), contact, ellipse(0, 0, 10, 30), {302, 27},
              front),
        entry("668", QT_TRANSLATE_NOOP("LocationScene", "Temple, strong side"), contact, ellipse(64, 148, 10, 30),
              {147, -122}, front),
        entry("670", QT_TRANSLATE_NOOP("LocationScene", "Forehead"), contact, ellipse(79, 152, 75, 27), {145, -131},
              front),
        entry("678", QT_TRANSLATE_NOOP("LocationScene", "Top of head"), contact, ellipse(79, 178, 75, 12), {144, -171},
              front),
        entry("680", QT_TRANSLATE_NOOP("LocationScene", "Back of head"), contact, ellipse(15, 135, 136, 96),
              {178, -141}, behind),
        entry("688", QT_TRANSLATE_NOOP("LocationScene", "Jaw middle, weak side"), contact, circle(144, 135, 15),
              {135.4, 0}, front),
        entry("690", QT_TRANSLATE_NOOP("LocationScene", "Jaw middle, strong side"), contact, circle(2.5, 42, 15),
              {226.9, 94.1}, front),
        entry("698", QT_TRANSLATE_NOOP("LocationScene", "Jaw back, weak side"), contact, circle(52, 91, 13),
              {243.6, 32.2}, front),
        entry("6a0", QT_TRANSLATE_NOOP("LocationScene", "Jaw back, strong side"), contact, circle(0, 0, 13),
              {216.6, 123.8}, front),
        entry("0", LocationTables::backOfHeadBlankName, blank,
              polygon({{15, 135}, {124, 135}, {124, 90}, {115, 75}, {95, 65}, {40, 65}, {21, 76}, {15, 95}}),
              {192.9661016949152, -55.932203389830505}, behind),
    };
}

} // namespace

// Returns an empty string for blanks, so their internal names are never shown. Other names go
// through QCoreApplication::translate in the LocationScene context, which gives back the English
// text when no translation is loaded.
QString LocationEntry::translatedName() const
{
    return isBlank() ? QString() : QCoreApplication::translate("LocationScene", name);
}

namespace LocationTables {

const QList<LocationEntry> &bodyEntries()
{
    // Built on the first call. C++ initialises a function-local static once, even when first calls
    // run at the same time, and the list lives until the program ends; callers may keep the
    // reference.
    static const QList<LocationEntry> entries = makeBodyEntries();
    return entries;
}

const QList<LocationEntry> &headEntries()
{
    // Built and kept the same way as the body table.
    static const QList<LocationEntry> entries = makeHeadEntries();
    return entries;
}

} // namespace LocationTables
