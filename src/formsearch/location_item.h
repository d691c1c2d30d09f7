#pragma once

#include <QString>

class QGraphicsItem;

// An item of the location diagrams: one of the two pictures or a shape.
// Pictures and blank shapes carry the code "0".
class LocationItem
{
public:
    virtual ~LocationItem() = default;

    QString code;
    // The name the item was made with (not translated).
    QString descript;
    // Whether the item belongs to the shown sign; pictures always do. This is
    // the diagrams' own choice, not the graphics framework's selection.
    bool selected = false;

    virtual QGraphicsItem *graphicsItem() = 0;
    virtual void setSelected(bool on) = 0;

protected:
    LocationItem(const QString &itemCode, const QString &name)
        : code(itemCode)
        , descript(name)
    {
    }
};
