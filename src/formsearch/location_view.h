#pragma once

#include "core/json_store.h"

#include <QColor>
#include <QGraphicsView>
#include <QRectF>
#include <QList>
#include <QStringList>

class LocationScene;
class LocationShape;
class ProjectManager;

// The location diagrams as the rest of the program sees them: one
// `LocationScene`, scaled to fit, with the number of signs drawn on each
// shape. The main window's view takes part in the panel protocol; the search
// panel makes a searching one.
class LocationView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit LocationView(ProjectManager &manager, bool searching = false, QWidget *parent = nullptr);

    LocationScene *scene() const { return m_scene; }

    void updateToolTips();
    // ---- panel protocol -------------------------------------------------------
    // A mapping with the single key "componentCodes": the selected location
    // codes in the scene's order, then the shown sign's location codes that
    // have no shape, as they came.
    Json getSignData() const;
    // The current sign's location codes differ, as sorted lists, from those
    // `getSignData` hands back.
    bool dirty() const;
    QStringList getSelectedCodes() const;
    // The number drawn on a shape: its text (empty when none is drawn), its
    // colour and the box it is centred in, in the shape's own units.
    struct CountLabel
    {
        QString text;
        QColor colour;
        QRectF box;
    };
    CountLabel countLabel(const LocationShape &shape) const;
    // Draws the count label of `shape` (called while the shape is painted).
    void paintItem(QPainter *painter, const LocationShape &shape) const;

public Q_SLOTS:
    // The component list lost the location: deselect it and report it.
    void onLocationRemoved(const QString &code);
    // Highlights the location clicked in the component list (none for empty).
    void onLocationItemClicked(const QString &code);
    void filterByDialects(const QList<qint64> &dialectIds);
    // Fits the diagrams into the view.
    void onAddHead();
    void onProjectOpen(bool open);
    void onProjectClosed();
    void onDeleteSign(bool marked);
    void enterEditingMode();
    void leaveEditingMode();
    void setEditable(bool flag);
    // While editable, deselects every location, reporting each.
    void clearLocations();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList handedBackCodes() const;
    void setNormalBackground();

    ProjectManager &m_manager;
    LocationScene *m_scene;
};
