#pragma once

#include "model/sign_records.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class ClearParametersButton;
class ComponentDropWidget;
class LocationView;
class ProjectManager;
class SearchComponentWidget;

// The search-by-form panel: a list of search parameters with its clear
// button over a palette whose "Locations" page is a searching location view.
// For now it runs no search (the palette offers no components yet, so the
// parameter list stays empty): it keeps the parts the main window wires and
// the signs last found, and passes the dictionary's opening and closing on
// to its palette and location view.
class SearchDlg : public QWidget
{
    Q_OBJECT

public:
    explicit SearchDlg(ProjectManager &manager, QWidget *parent = nullptr);

    ComponentDropWidget *comp_search_list;
    ClearParametersButton *clear_btn;
    SearchComponentWidget *comp_widget;
    LocationView *location_widget;
    // The signs last received from the dictionary manager.
    QList<SignPtr> last_signs;

public Q_SLOTS:
    void onProjectOpen(bool open);
    void onProjectClosed();
    void onSignsFound(const QList<SignPtr> &signs);
    // Empties the parameter list.
    void onClear();
    void resetIcons();
    // The panel's own part of a dialect filter change.
    void filterByDialects() {}

Q_SIGNALS:
    void search_signs(const QStringList &codes);
    void clear_search();
    void project_open(bool open);
    void project_closed();
};
