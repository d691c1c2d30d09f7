#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// One clickable area of the location diagrams: a location code (or "0" for
// a blank that only masks part of another shape), its English name, how it
// is drawn and where it lies. Shapes are given in their own units and moved
// into the scene by `position`.
struct LocationEntry
{
    enum class Kind { Contact, Spatial, Blank };
    enum class Layer { Behind, Front };

    QString code;
    // The English name (translated with the context "LocationScene"); the
    // blanks carry names that are never shown.
    const char *name;
    Kind kind;
    // Circles and ellipses are given by their bounding rectangle, polygons
    // and rectangles by their points.
    bool elliptic;
    QRectF bounds;
    QPolygonF points;
    QPointF position;
    Layer layer;

    bool isBlank() const { return kind == Kind::Blank; }
    // The name in the display language; empty for a blank.
    QString translatedName() const;
};

namespace LocationTables {

// The body seen from the front, in table order.
const QList<LocationEntry> &bodyEntries();
// The face, in table order.
const QList<LocationEntry> &headEntries();

// Location codes below this value lie on the body diagram, the others on
// the head diagram.
constexpr int kFirstHeadValue = 0x5f8;

// The codes with a role of their own on the diagrams.
inline const QString lipsCode = QStringLiteral("600");
inline const QString backOfHeadCode = QStringLiteral("680");
inline const QString outerElbowCode = QStringLiteral("540");
inline const QString blankCode = QStringLiteral("0");
inline const char *const mouthBlankName = "L_Blank";
inline const char *const backOfHeadBlankName = "BOH_Blank";

} // namespace LocationTables
