#pragma once

#include "formsearch/location_item.h"

#include <QGraphicsSvgItem>

// One of the two pictures of the location diagrams. It is always part of
// what is shown, and lets clicks through to the shapes under it.
class SVG : public QGraphicsSvgItem, public LocationItem
{
    Q_OBJECT

public:
    explicit SVG(const QString &resource);

    QGraphicsItem *graphicsItem() override { return this; }
    // A picture stays selected.
    void setSelected(bool) override {}
};
