/*
 * Builds a diagram picture as an always-selected blank that accepts no mouse buttons or hover.
 */
#include "formsearch/location_svg.h"

#include "formsearch/location_tables.h"

SVG::SVG(const QString &resource)
    : QGraphicsSvgItem(resource)
    , LocationItem(LocationTables::blankCode, QStringLiteral("SVG"))
{
    LocationItem::selected = true;
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

#include "moc_location_svg.cpp"
