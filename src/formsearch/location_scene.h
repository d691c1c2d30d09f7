#pragma once

#include "model/sign_records.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class LocationItem;
class LocationShape;
class ProjectManager;
class SVG;
struct LocationEntry;

// The location diagrams: a body seen from the front and a larger face, each
// a picture with one clickable shape per location code. The scene decides
// which shapes are present, which are selected and how each is filled, and
// counts the signs that use each location. The main window's scene shows
// the sign's locations (and edits them in editing mode); the search panel's
// is editable from the start, shows every shape and picks the locations to
// search for.
class LocationScene : public QGraphicsScene
{
    Q_OBJECT

public:
    LocationScene(ProjectManager &manager, bool searching = false, QObject *parent = nullptr);
    ~LocationScene() override;

    // Each list in stacking order: the behind shapes, the picture, the front
    // shapes, each group in table order.
    QList<LocationItem *> body_items;
    QList<LocationItem *> head_items;
    QList<LocationShape *> behind_body_items;
    QList<LocationShape *> front_body_items;
    QList<LocationShape *> behind_head_items;
    QList<LocationShape *> front_head_items;
    SVG *body_svg = nullptr;
    SVG *head_svg = nullptr;

    // The scene shows a sign being edited.
    bool editing = false;
    // Shapes react to clicks.
    bool editable = false;
    // The scene belongs to the search panel.
    const bool searching;
    QList<qint64> dialect_filter; // empty: all dialects
    LocationShape *highlited_item = nullptr;
    QBrush highlited_item_old_brush;

    void highLiteItem(const QString &code);
    void setEditable(bool flag) { editable = flag; }
    void filterByDialects(const QList<qint64> &dialectIds);
    // The number of signs (among `counted_signs` when there are any, within
    // the dialect filter) that use `code`; 0 for pictures and blanks.
    int signCount(const QString &code) const;
    // Counts among `signs` from now on; none: among every sign (the search
    // panel gives the signs its last search found).
    void setCountedSigns(const QList<SignPtr> &signs) { counted_signs = signs; }
    void onProjectOpen(bool) {}
    void setupScene();
    void deselectItem(const QString &code);
    // The codes of the selected shapes, body before head, each diagram in
    // stacking order.
    QStringList getSelectedCodes() const;
    // The location codes of the shown sign that have no shape, in its order:
    // they cannot be picked, and are handed back as they came.
    QStringList unshapedCodes() const { return unshaped_codes; }
    // While editable, deselects every shape, reporting each location through
    // `item_selected`; then forgets the highlight.
    void clear();
    // Deselects every shape whether editable or not, reporting each.
    void clearOnClose();
    void removeItems();
    void enterEditingMode();
    void leaveEditingMode();
    void addBodyItems();
    void addHeadItems();
    void selectBodyItems(const QStringList &codes);
    void selectHeadItems(const QStringList &codes);
    // The name of the code's shape in the display language; empty for "0"
    // and for a code without a shape.
    static QString getTooltip(const QString &code);
    // Every shape, body before head, each diagram in stacking order.
    QList<LocationShape *> shapes() const;
    // Shows the location shapes whose code `shown` accepts and hides the
    // others, present in the scene or not; the pictures and the mouth blank
    // stay shown, the back-of-head blank goes with the back of the head.
    void showLocations(const std::function<bool(const QString &)> &shown);

public Q_SLOTS:
    // Shows the locations of `sign`; without a sign the scene is empty.
    void onModelReset(const SignPtr &sign);
    void onItemSelected(const QString &code, bool selected);

Q_SIGNALS:
    // A location was picked (true) or unpicked (false) by a click or a clearing.
    void item_selected(const QString &code, bool selected);
    // The head diagram was put into the scene.
    void add_head();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QList<LocationShape *> getItems(const QList<LocationEntry> &entries);
    void buildDiagram(const QList<LocationEntry> &entries, const QString &picture, QList<LocationItem *> &items,
                      QList<LocationShape *> &behind, QList<LocationShape *> &front, SVG *&svg);
    void addItems(const QList<LocationItem *> &items);
    bool belongsInScene(LocationItem *item) const;
    void deselectAll(bool report);
    LocationShape *findShape(const QString &code) const;
    void forgetHighlight() { highlited_item = nullptr; }

    ProjectManager &m_manager;
    std::vector<std::unique_ptr<LocationItem>> owned_items;
    LocationShape *back_of_head = nullptr;
    LocationShape *back_of_head_blank = nullptr;
    LocationShape *mouth_blank = nullptr;
    // The location codes of the sign last shown.
    QStringList shown_codes;
    QStringList unshaped_codes;
    QList<SignPtr> counted_signs;
};
