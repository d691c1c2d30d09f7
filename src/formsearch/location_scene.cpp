/*
 * Builds the body and head location diagrams once from the location tables, then decides for each
 * sign which items enter the graphics scene and which are selected. The constructor makes every
 * shape and both pictures, keeps them alive in `owned_items`, and files each into its diagram's
 * stacking-order list and its behind or front list. `onModelReset` and `setupScene` empty the
 * scene with `removeItems` and refill it through `addBodyItems` and `addHeadItems`, which ask
 * `belongsInScene` about each item. Selection is set before that refill because `belongsInScene`
 * reads it. Clicks reach the shapes only while `editable`.
 */
#include "formsearch/location_scene.h"

#include "formsearch/form_search_rules.h"
#include "formsearch/location_shape.h"
#include "formsearch/location_svg.h"
#include "formsearch/location_tables.h"
#include "manager/location_codes.h"
#include "manager/project_manager.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// The three fills of a shape: at rest, under the pointer and when selected.
struct Fills
{
    QBrush normal;
    QBrush hover;
    QBrush select;
};

// Contact locations go pink under the pointer and red when selected, spatial ones cyan and blue,
// both on light grey; blank shapes are grey, with default-constructed hover and select brushes.
Fills fillsOf(LocationEntry::Kind kind)
{
    const auto named = [](const char *name) { return QBrush(QColor(QString::fromLatin1(name))); };
    switch (kind) {
    case LocationEntry::Kind::Contact:
        return {named("lightgrey"), named("pink"), named("red")};
    case LocationEntry::Kind::Spatial:
        return {named("lightgrey"), named("cyan"), named("blue")};
    case LocationEntry::Kind::Blank:
        break;
    }
    return {named("grey"), QBrush(), QBrush()};
}

// Codes are read as hexadecimal, e.g. "1A" as 26; a code that does not parse reads as 0.
bool isHeadCode(const QString &code)
{
    return code.toInt(nullptr, 16) >= LocationTables::kFirstHeadValue;
}

// Linear search: when several shapes share a code, the first in the given list wins, so the
// caller's list order sets the priority.
LocationShape *firstWithCode(const QList<LocationShape *> &shapes, const QString &code)
{
    for (LocationShape *shape : shapes) {
        if (shape->code == code)
            return shape;
    }
    return nullptr;
}

} // namespace

LocationScene::LocationScene(ProjectManager &manager, bool searching, QObject *parent)
    : QGraphicsScene(parent)
    , editable(searching)
    , searching(searching)
    , m_manager(manager)
{
    // Both diagrams are built up front, but only the body picture is added here; everything else
    // enters through `setupScene` or `onModelReset`.
    buildDiagram(LocationTables::bodyEntries(), QStringLiteral(":/body.svg"), body_items, behind_body_items,
                 front_body_items, body_svg);
    buildDiagram(LocationTables::headEntries(), QStringLiteral(":/head.svg"), head_items, behind_head_items,
                 front_head_items, head_svg);
    // Only the head lists are searched for the three special shapes, which `showLocations`,
    // `belongsInScene` and `selectHeadItems` rely on.
    for (LocationShape *shape : behind_head_items + front_head_items) {
        if (shape->code == LocationTables::backOfHeadCode)
            back_of_head = shape;
        else if (shape->descript == QLatin1String(LocationTables::backOfHeadBlankName))
            back_of_head_blank = shape;
        else if (shape->descript == QLatin1String(LocationTables::mouthBlankName))
            mouth_blank = shape;
    }
    addItem(body_svg);
    // Every pick or unpick, by a click or by `deselectAll`, passes through `onItemSelected`.
    connect(this, &LocationScene::item_selected, this, &LocationScene::onItemSelected);
}

// This body runs before the QGraphicsScene destructor, which deletes any item still in the scene,
// and after `owned_items` has freed them, which would mean deleting each item twice.
LocationScene::~LocationScene()
{
    // The items belong to the scene's lists, not to the graphics scene.
    removeItems();
}

// Each shape goes to its layer's list in table order, and `items` becomes behind shapes, picture,
// front shapes; e.g. entries [A behind, B front, C behind] give behind [A, C], front [B] and items
// [A, C, picture, B].
void LocationScene::buildDiagram(const QList<LocationEntry> &entries, const QString &picture,
                                 QList<LocationItem *> &items, QList<LocationShape *> &behind,
                                 QList<LocationShape *> &front, SVG *&svg)
{
    const QList<LocationShape *> shapes = getItems(entries);
    // Indexing by `i` relies on `getItems` returning exactly one shape per entry, in entry order.
    for (qsizetype i = 0; i < entries.size(); ++i)
        (entries.at(i).layer == LocationEntry::Layer::Behind ? behind : front).append(shapes.at(i));
    svg = new SVG(picture);
    owned_items.emplace_back(svg);
    for (LocationShape *shape : behind)
        items.append(shape);
    items.append(svg);
    for (LocationShape *shape : front)
        items.append(shape);
}

// One shape per entry, in entry order, owned by `owned_items`; each starts in its normal fill and
// carries its translated name as tool tip.
QList<LocationShape *> LocationScene::getItems(const QList<LocationEntry> &entries)
{
    QList<LocationShape *> made;
    for (const LocationEntry &entry : entries) {
        const QString name = QString::fromLatin1(entry.name);
        LocationShape *shape = nullptr;
        if (entry.elliptic)
            shape = new Ellipse(entry.code, name, entry.bounds, entry.position);
        else
            shape = new Polygon(entry.code, name, entry.points, entry.position);
        owned_items.emplace_back(shape);
        const Fills fills = fillsOf(entry.kind);
        shape->normal_brush = fills.normal;
        shape->hover_brush = fills.hover;
        shape->select_brush = fills.select;
        shape->setFill(fills.normal);
        shape->shapeItem().setToolTip(entry.translatedName());
        made.append(shape);
    }
    return made;
}

// The cast drops the two pictures, so only shapes come back, whether they are in the scene or not.
QList<LocationShape *> LocationScene::shapes() const
{
    QList<LocationShape *> found;
    for (LocationItem *item : body_items + head_items) {
        if (auto *shape = dynamic_cast<LocationShape *>(item))
            found.append(shape);
    }
    return found;
}

void LocationScene::showLocations(const std::function<bool(const QString &)> &shown)
{
    for (LocationShape *shape : shapes()) {
        // Blank shapes keep their visibility; only location codes are put to `shown`.
        if (shape->code != LocationTables::blankCode)
            shape->shapeItem().setVisible(shown(shape->code));
    }
    mouth_blank->shapeItem().setVisible(true);
    // Must come after the loop, since it copies the visibility the loop has just given the back of
    // the head.
    back_of_head_blank->shapeItem().setVisible(back_of_head->shapeItem().isVisible());
}

LocationShape *LocationScene::findShape(const QString &code) const
{
    return firstWithCode(shapes(), code);
}

// An empty code restores the highlighted shape's earlier fill and drops the highlight; "0" and
// codes without a shape leave the current highlight as it is.
void LocationScene::highLiteItem(const QString &code)
{
    if (code.isEmpty()) {
        if (highlited_item)
            highlited_item->setFill(highlited_item_old_brush);
        forgetHighlight();
        return;
    }
    if (code == LocationTables::blankCode)
        return;
    // Searches front head shapes, then behind head, then front body, then behind body.
    LocationShape *shape = firstWithCode(front_head_items + behind_head_items + front_body_items + behind_body_items, code);
    if (!shape)
        return;
    if (highlited_item)
        highlited_item->setFill(highlited_item_old_brush);
    // The old fill is saved only after the previous shape is restored, so highlighting the same
    // code twice saves its normal fill, not yellow.
    highlited_item_old_brush = shape->fill();
    highlited_item = shape;
    shape->setFill(QBrush(QColor(QStringLiteral("yellow"))));
}

void LocationScene::filterByDialects(const QList<qint64> &dialectIds)
{
    // Choosing every dialect or none both mean no filter; the scene is rebuilt because
    // `belongsInScene` depends on the filter.
    dialect_filter = FormSearch::effectiveDialectFilter(m_manager, dialectIds);
    setupScene();
}

int LocationScene::signCount(const QString &code) const
{
    if (code == LocationTables::blankCode)
        return 0;
    // A count the manager cannot give is treated as 0; the result is narrowed to int.
    return int(m_manager.signCountByCode2(code, dialect_filter, counted_signs).value_or(0));
}

void LocationScene::setupScene()
{
    // Selections are kept; only which items are in the scene is decided again.
    removeItems();
    addBodyItems();
    addHeadItems();
}

void LocationScene::deselectItem(const QString &code)
{
    // The code leaves the unshaped list even when no shape has it; a shaped code is deselected
    // without emitting `item_selected`.
    unshaped_codes.removeAll(code);
    LocationShape *shape = findShape(code);
    if (!shape)
        return;
    shape->setSelected(false);
    if (shape == highlited_item)
        forgetHighlight();
}

QStringList LocationScene::getSelectedCodes() const
{
    QStringList codes;
    for (LocationItem *item : body_items + head_items) {
        // Pictures carry the code "0" and are always selected, hence the blank test.
        if (item->selected && item->code != LocationTables::blankCode)
            codes.append(item->code);
    }
    return codes;
}

void LocationScene::deselectAll(bool report)
{
    unshaped_codes.clear();
    for (LocationShape *shape : shapes()) {
        // Every shape, selected or not, gets its normal fill back, which also clears a yellow
        // highlight; only selected non-blank shapes are reported, each as unpicked.
        shape->setFill(shape->normal_brush);
        if (!shape->selected)
            continue;
        shape->setSelected(false);
        if (report && shape->code != LocationTables::blankCode)
            emit item_selected(shape->code, false);
    }
}

void LocationScene::clear()
{
    // Outside editable mode the selection mirrors the shown sign and is left as it is; the
    // highlight pointer is dropped either way.
    if (editable)
        deselectAll(true);
    forgetHighlight();
}

void LocationScene::clearOnClose()
{
    // Unlike `clear`, this ignores `editable` and keeps the highlight pointer.
    deselectAll(true);
}

void LocationScene::removeItems()
{
    for (LocationItem *item : body_items + head_items) {
        // Only items now in this scene are removed; removeItem hands them back to the caller, and
        // they live on in `owned_items`.
        if (item->graphicsItem()->scene() == this)
            removeItem(item->graphicsItem());
    }
}

void LocationScene::enterEditingMode()
{
    // A repeated call does nothing; otherwise every shape becomes clickable and the scene is
    // rebuilt for the manager's current sign.
    if (editing)
        return;
    editing = true;
    editable = true;
    onModelReset(m_manager.sign);
}

void LocationScene::leaveEditingMode()
{
    if (!editing)
        return;
    editing = false;
    editable = false;
    onModelReset(m_manager.sign);
}

// Selections are set before any item is added because `belongsInScene` reads `selected`; codes
// whose shape is missing are kept for `unshapedCodes`.
void LocationScene::onModelReset(const SignPtr &sign)
{
    removeItems();
    forgetHighlight();
    // `storedCodes` gives no codes for a missing sign or an empty record.
    shown_codes = LocationCodes::get_location_codes_from_list(FormSearch::storedCodes(sign));
    unshaped_codes.clear();
    QStringList bodyCodes;
    QStringList headCodes;
    for (const QString &code : std::as_const(shown_codes)) {
        (isHeadCode(code) ? headCodes : bodyCodes).append(code);
        if (!findShape(code))
            unshaped_codes.append(code);
    }
    selectHeadItems(headCodes);
    selectBodyItems(bodyCodes);
    // Without a sign the scene stays empty, though the selections have already been reset.
    if (!sign)
        return;
    // The body first, so that the view fits both diagrams when the head
    // arrives (the two do not overlap, so their order does not matter).
    addBodyItems();
    addHeadItems();
}

void LocationScene::onItemSelected(const QString &, bool)
{
    // Only the main window's scene, while editable with a sign shown, marks that sign amended;
    // picks in the search panel change no sign.
    if (!searching && editable && m_manager.sign)
        m_manager.onAmended();
}

// Outside editing, a filter hides locations no sign in the chosen dialects uses; the pictures
// (code "0", count 0) and the mouth blank survive it. Otherwise an item belongs when selected,
// while editing or searching, as the mouth blank, or when the sign uses its code.
bool LocationScene::belongsInScene(LocationItem *item) const
{
    // The back-of-head blank goes wherever the back of the head goes.
    if (item == back_of_head_blank)
        return back_of_head->graphicsItem()->scene() == this;
    if (!editing && !dialect_filter.isEmpty() && signCount(item->code) == 0)
        return item == body_svg || item == head_svg || item == mouth_blank;
    return item->selected || editing || searching || item == mouth_blank || shown_codes.contains(item->code);
}

void LocationScene::addItems(const QList<LocationItem *> &items)
{
    for (LocationItem *item : items) {
        if (belongsInScene(item))
            addItem(item->graphicsItem());
    }
}

void LocationScene::addBodyItems()
{
    addItems(body_items);
}

void LocationScene::addHeadItems()
{
    addItems(head_items);
    // Emitted after the head items are in, so listeners see the full scene.
    emit add_head();
}

void LocationScene::selectBodyItems(const QStringList &codes)
{
    // The body picture is always selected; any other body item is selected exactly when its code
    // is listed.
    for (LocationItem *item : std::as_const(body_items))
        item->setSelected(item == body_svg || codes.contains(item->code));
}

void LocationScene::selectHeadItems(const QStringList &codes)
{
    for (LocationItem *item : std::as_const(head_items)) {
        // The mouth blank follows the lips code and the back-of-head blank the back-of-head code,
        // so each is selected with the location it goes with.
        const bool chosen = item == head_svg || codes.contains(item->code)
            || (item == mouth_blank && codes.contains(LocationTables::lipsCode))
            || (item == back_of_head_blank && codes.contains(LocationTables::backOfHeadCode));
        item->setSelected(chosen);
    }
}

QString LocationScene::getTooltip(const QString &code)
{
    if (code == LocationTables::blankCode)
        return {};
    // Reads the tables, not the built shapes, so it works without a scene; body entries are
    // searched first.
    for (const QList<LocationEntry> *entries : {&LocationTables::bodyEntries(), &LocationTables::headEntries()}) {
        for (const LocationEntry &entry : *entries) {
            if (entry.code == code)
                return entry.translatedName();
        }
    }
    return {};
}

void LocationScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Ignored events are not passed to the items, so shapes cannot be picked outside editable
    // mode.
    if (editable)
        QGraphicsScene::mousePressEvent(event);
    else
        event->ignore();
}

void LocationScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (editable)
        QGraphicsScene::mouseReleaseEvent(event);
    else
        event->ignore();
}

void LocationScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Handled in the same way as press and release, so a double click picks nothing either.
    if (editable)
        QGraphicsScene::mouseDoubleClickEvent(event);
    else
        event->ignore();
}

#include "moc_location_scene.cpp"
