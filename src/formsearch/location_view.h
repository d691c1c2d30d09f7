#pragma once

#include "core/json_store.h"

#include <QGraphicsView>
#include <QList>
#include <QStringList>

class LocationScene;
class ProjectManager;

// The location diagrams' view over one `LocationScene`; the window's takes
// part in the panel protocol, the search panel's is made `searching`.
class LocationView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit LocationView(ProjectManager &manager, bool searching = false, QWidget *parent = nullptr);

    LocationScene *scene() const { return m_scene; }

    // ---- panel protocol -------------------------------------------------------
    // A mapping with the single key "componentCodes": the picked location codes.
    Json getSignData() const;
    // The picked codes differ, as sorted lists, from the current sign's
    // location codes.
    bool dirty() const;
    QStringList getSelectedCodes() const;

public Q_SLOTS:
    // The component list lost the location: unpick it and report it unpicked.
    void onLocationRemoved(const QString &code);
    // Highlights the location clicked in the component list (none for empty).
    void onLocationItemClicked(const QString &code);
    void filterByDialects(const QList<qint64> &dialectIds);
    void onProjectOpen(bool open);
    void onProjectClosed();
    void onDeleteSign(bool flag);
    void enterEditingMode();
    void leaveEditingMode();
    void setEditable(bool flag);
    // While editable, unpicks every location, reporting each.
    void clearLocations();

private:
    ProjectManager &m_manager;
    LocationScene *m_scene;
};
