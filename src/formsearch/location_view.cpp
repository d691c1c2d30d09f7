/*
 * Wraps one LocationScene in a view that never scrolls and refits the scene's items whenever its
 * size or the head changes. Most panel slots pass straight on to the scene. The view also draws
 * the count labels: each shape's paint calls paintItem, which asks countLabel for text, colour and
 * box. Label boxes come from a per-code table of edge offsets on the shape's bounding rectangle.
 * Sign data and the dirty check both use the selected codes followed by the scene's unshaped
 * codes.
 */
#include "formsearch/location_view.h"

#include "formsearch/form_search_rules.h"
#include "formsearch/location_scene.h"
#include "formsearch/location_shape.h"
#include "formsearch/location_tables.h"
#include "manager/location_codes.h"
#include "manager/project_manager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItem>
#include <QPainter>

namespace {

// How far the count label's box is moved from the shape's bounding
// rectangle, edge by edge, so that the number sits on the visible part.
struct LabelPlace
{
    qreal left;
    qreal top;
    qreal right;
    qreal bottom;
};

LabelPlace labelPlace(const QString &code)
{
    static const QHash<QString, LabelPlace> places{
        {QStringLiteral("540"), {-6, 10, 4, 10}}, {QStringLiteral("568"), {-4, 0, -2, 0}},
        {QStringLiteral("560"), {3, 0, 6, 0}},    {QStringLiteral("680"), {-5, 0, 5, -83}},
        {QStringLiteral("600"), {-5, -1, 5, -21}}, {QStringLiteral("650"), {0, -8, 0, -8}},
        {QStringLiteral("658"), {0, -8, 0, -8}},  {QStringLiteral("548"), {-7, 4, 4, 4}},
        {QStringLiteral("530"), {-10, -10, 2, -10}}, {QStringLiteral("618"), {-5, 5, 5, 5}},
        {QStringLiteral("5c2"), {-5, 3, 5, 3}},   {QStringLiteral("5c4"), {-5, 3, 5, 3}},
    };
    // Each offset is added to one edge by QRectF::adjusted. A code not in the table widens the box
    // by 5 on each side: a 12 by 20 box at (0, 0) becomes (-5, 0) to (17, 20).
    return places.value(code, LabelPlace{-5, 0, 5, 0});
}

// Labels that stay blue on a selected shape, where white would not show.
bool alwaysBlue(const QString &code)
{
    return code == QLatin1String("540") || code == QLatin1String("650") || code == QLatin1String("658");
}

Json jsonCodes(const QStringList &codes)
{
    // Json::array() makes the result an array even when there are no codes.
    Json list = Json::array();
    for (const QString &code : codes)
        list.push_back(JsonStore::fromQString(code));
    return list;
}

} // namespace

LocationView::LocationView(ProjectManager &manager, bool searching, QWidget *parent)
    : QGraphicsView(parent)
    , m_manager(manager)
    , m_scene(new LocationScene(manager, searching, this))
{
    // Without focus or scroll bars the view relies on fitting, not scrolling, to show everything.
    setFocusPolicy(Qt::NoFocus);
    setScene(m_scene);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundRole(QPalette::Base);
    // Adding the head changes the items' bounds, so the scene's signal triggers a refit.
    connect(m_scene, &LocationScene::add_head, this, &LocationView::onAddHead);
    setNormalBackground();
}

void LocationView::setNormalBackground()
{
    // No brush of its own: the viewport shows the palette's base colour.
    setBackgroundBrush(QBrush());
}

void LocationView::onLocationRemoved(const QString &code)
{
    // Deselects first, then emits the same signal a right click would, so listeners see one kind
    // of report either way.
    m_scene->deselectItem(code);
    emit m_scene->item_selected(code, false);
}

void LocationView::onLocationItemClicked(const QString &code)
{
    m_scene->highLiteItem(code);
}

void LocationView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateToolTips();
    QGraphicsView::changeEvent(event);
}

void LocationView::updateToolTips()
{
    for (LocationShape *shape : m_scene->shapes()) {
        // Blanks get no tooltip, and shapes that are no longer in this scene are skipped.
        if (shape->code != LocationTables::blankCode && shape->shapeItem().scene() == m_scene)
            shape->shapeItem().setToolTip(LocationScene::getTooltip(shape->code));
    }
}

QStringList LocationView::handedBackCodes() const
{
    return m_scene->getSelectedCodes() + m_scene->unshapedCodes();
}

Json LocationView::getSignData() const
{
    return Json{{"componentCodes", jsonCodes(handedBackCodes())}};
}

bool LocationView::dirty() const
{
    // Compares the sign's stored codes, reduced to location codes, with what getSignData would
    // hand back.
    const QStringList stored = LocationCodes::get_location_codes_from_list(FormSearch::storedCodes(m_manager.sign));
    return !FormSearch::sameCodes(stored, handedBackCodes());
}

QStringList LocationView::getSelectedCodes() const
{
    return m_scene->getSelectedCodes();
}

void LocationView::filterByDialects(const QList<qint64> &dialectIds)
{
    m_scene->filterByDialects(dialectIds);
}

void LocationView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Refits after the base class has taken the new size, so fitting uses the current viewport.
    onAddHead();
}

void LocationView::onAddHead()
{
    // KeepAspectRatio scales both axes alike, leaving empty bands on the longer side.
    fitInView(m_scene->itemsBoundingRect(), Qt::KeepAspectRatio);
}

void LocationView::onProjectOpen(bool open)
{
    m_scene->onProjectOpen(open);
}

void LocationView::onProjectClosed()
{
    m_scene->clearOnClose();
    QCoreApplication::processEvents();
}

void LocationView::onDeleteSign(bool marked)
{
    // A sign marked for deletion disables the view and shows it on white; unmarking brings back
    // the palette base.
    setEnabled(!marked);
    if (marked)
        setBackgroundBrush(QBrush(Qt::white));
    else
        setNormalBackground();
}

void LocationView::enterEditingMode()
{
    m_scene->enterEditingMode();
    updateToolTips();
}

void LocationView::leaveEditingMode()
{
    m_scene->leaveEditingMode();
    setEnabled(true);
    setNormalBackground();
}

void LocationView::setEditable(bool flag)
{
    m_scene->setEditable(flag);
}

void LocationView::clearLocations()
{
    QCoreApplication::processEvents();
    m_scene->clear();
    QCoreApplication::processEvents();
}

LocationView::CountLabel LocationView::countLabel(const LocationShape &shape) const
{
    CountLabel label;
    const int count = shape.count();
    // A count of zero draws nothing, and no count is shown outside searching or editing.
    if (count > 0 && (m_scene->searching || m_scene->editing))
        label.text = QString::number(count);
    // White only while the shape shows its select fill, compared by brush equality. Shapes without
    // a select fill, and codes such as 540 even when selected, get blue.
    const bool onSelectFill = shape.select_brush.style() != Qt::NoBrush && shape.fill() == shape.select_brush;
    label.colour = onSelectFill && !alwaysBlue(shape.code) ? QColor(Qt::white) : QColor(0, 0, 255);
    const LabelPlace place = labelPlace(shape.code);
    label.box = shape.shapeItem().boundingRect().adjusted(place.left, place.top, place.right, place.bottom);
    return label;
}

void LocationView::paintItem(QPainter *painter, const LocationShape &shape) const
{
    const CountLabel label = countLabel(shape);
    if (label.text.isEmpty())
        return;
    QFont font = painter->font();
    // The size is in the shape's own units, so the text scales with the view's fit.
    font.setPixelSize(6);
    painter->setFont(font);
    painter->setPen(label.colour);
    painter->drawText(label.box, Qt::AlignCenter, label.text);
}

#include "moc_location_view.cpp"
