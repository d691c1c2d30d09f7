#pragma once

#include "formsearch/location_item.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>

class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QPainter;
class QWidget;

// A clickable shape of the location diagrams: its fills, its selection and
// how it answers the pointer. Blank shapes have neither a hover nor a select
// fill: they never change colour and swallow clicks.
class LocationShape : public LocationItem
{
public:
    QBrush normal_brush;
    QBrush hover_brush;
    QBrush select_brush;

    void setSelected(bool on) override { setSelected(on, normal_brush); }
    // Selecting takes the select fill (a shape without one keeps its fill);
    // deselecting takes `deselectFill`.
    void setSelected(bool on, const QBrush &deselectFill);
    QBrush fill() const;
    void setFill(const QBrush &brush);
    // The number of signs using the code, counted by the scene the shape is
    // in; 0 outside a scene.
    int count() const;
    // The shape reacts to clicks and the pointer (it is not a blank).
    bool reacts() const;

    virtual QAbstractGraphicsShapeItem &shapeItem() = 0;
    const QAbstractGraphicsShapeItem &shapeItem() const { return const_cast<LocationShape *>(this)->shapeItem(); }

protected:
    LocationShape(const QString &itemCode, const QString &name);

    void setUp(QPointF position);
    void press(QGraphicsSceneMouseEvent *event);
    void hoverEnter();
    void hoverLeave();
    // The count label, drawn by the location view the picture is painted in.
    void paintLabel(QPainter *painter, QWidget *widget);
};

// A location shape drawn by the graphics item `Base`.
template <typename Base>
class LocationShapeItem : public Base, public LocationShape
{
public:
    template <typename Geometry>
    LocationShapeItem(const QString &itemCode, const QString &name, const Geometry &geometry, QPointF position)
        : Base(geometry)
        , LocationShape(itemCode, name)
    {
        setUp(position);
    }

    using LocationShape::setSelected;
    QGraphicsItem *graphicsItem() override { return this; }
    QAbstractGraphicsShapeItem &shapeItem() override { return *this; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        Base::paint(painter, option, widget);
        paintLabel(painter, widget);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override { press(event); }
    void hoverEnterEvent(QGraphicsSceneHoverEvent *) override { hoverEnter(); }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *) override { hoverLeave(); }
};

// A circle or an ellipse of the location diagrams.
class Ellipse : public LocationShapeItem<QGraphicsEllipseItem>
{
public:
    Ellipse(const QString &itemCode, const QString &name, const QRectF &bounds, QPointF position = {})
        : LocationShapeItem(itemCode, name, bounds, position)
    {
    }
};

// A polygon or a rectangle of the location diagrams.
class Polygon : public LocationShapeItem<QGraphicsPolygonItem>
{
public:
    Polygon(const QString &itemCode, const QString &name, const QPolygonF &points, QPointF position = {})
        : LocationShapeItem(itemCode, name, points, position)
    {
    }
};
