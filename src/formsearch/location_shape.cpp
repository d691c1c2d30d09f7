/*
 * Gives the diagram's ellipse and polygon shapes their shared pointer behaviour. Each shape
 * reaches its Qt graphics item through shapeItem, and setUp styles that item once, when it is
 * built. A press selects or deselects the shape and reports the change through the owning
 * LocationScene's item_selected signal. While a shape is unselected, hovering swaps its fill
 * between the hover and normal brushes. The count label is taken from the scene and drawn by the
 * LocationView that owns the painting viewport.
 */
#include "formsearch/location_shape.h"

#include "formsearch/location_scene.h"
#include "formsearch/location_tables.h"
#include "formsearch/location_view.h"

#include <QGraphicsSceneMouseEvent>
#include <QPen>

LocationShape::LocationShape(const QString &itemCode, const QString &name)
    : LocationItem(itemCode, name)
{
}

void LocationShape::setUp(QPointF position)
{
    QAbstractGraphicsShapeItem &item = shapeItem();
    item.setOpacity(1);
    item.setPos(position);
    item.setAcceptHoverEvents(true);
    item.setToolTip(descript);
    QPen pen(QColor(QStringLiteral("grey")));
    pen.setWidthF(1);
    item.setPen(pen);
}

void LocationShape::setSelected(bool on, const QBrush &deselectFill)
{
    selected = on;
    // With no select fill, selecting only sets the flag and the current fill stays.
    if (!on)
        setFill(deselectFill);
    else if (select_brush.style() != Qt::NoBrush)
        setFill(select_brush);
}

QBrush LocationShape::fill() const
{
    return shapeItem().brush();
}

void LocationShape::setFill(const QBrush &brush)
{
    shapeItem().setBrush(brush);
}

int LocationShape::count() const
{
    auto *scene = qobject_cast<LocationScene *>(shapeItem().scene());
    return scene ? scene->signCount(code) : 0;
}

bool LocationShape::reacts() const
{
    // Blanks carry neither brush, so this is false for them and press swallows their clicks
    // without acting.
    return hover_brush.style() != Qt::NoBrush && select_brush.style() != Qt::NoBrush;
}

void LocationShape::press(QGraphicsSceneMouseEvent *event)
{
    // Every press on a shape ends here: none reaches a shape under it.
    event->accept();
    auto *scene = qobject_cast<LocationScene *>(shapeItem().scene());
    if (!reacts() || !scene)
        return;
    // Left button acts only on an unselected shape and right button only on a selected one; any
    // other button or state changes nothing.
    if (event->button() == Qt::LeftButton && !selected) {
        setSelected(true);
        emit scene->item_selected(code, true);
    } else if (event->button() == Qt::RightButton && selected) {
        // The pointer is still over the shape.
        setSelected(false, hover_brush);
        emit scene->item_selected(code, false);
    }
}

void LocationShape::hoverEnter()
{
    // Blanks keep their fill whatever the pointer does.
    if (!selected && code != LocationTables::blankCode)
        setFill(hover_brush);
}

void LocationShape::hoverLeave()
{
    if (!selected && code != LocationTables::blankCode)
        setFill(normal_brush);
}

void LocationShape::paintLabel(QPainter *painter, QWidget *widget)
{
    // The widget passed to paint is the viewport, whose parent is the view; painting anywhere else
    // draws no label.
    if (auto *view = widget ? qobject_cast<LocationView *>(widget->parentWidget()) : nullptr)
        view->paintItem(painter, *this);
}
