#pragma once

#include <QList>
#include <QTabWidget>

class QAction;
class QListWidgetItem;
class ProjectManager;

// The component palette: the tabs "Sign types", "Handshapes", "Locations"
// (the location view its owner adds), "Motion" and "Face/head/body". For
// now the pages other than the locations are empty (the component pictures
// and their counts come with the component code pictures); the palette
// keeps its editing state, dialect filter and back-action state for its
// owner, and shows the locations page for a location code.
class ComponentWidget : public QTabWidget
{
    Q_OBJECT

public:
    // `handshapeActions` go on a tool bar above the handshape page (the main
    // window's back action).
    explicit ComponentWidget(ProjectManager &manager, const QList<QAction *> &handshapeActions = {},
                             QWidget *parent = nullptr);

    QWidget *signtypePage;
    QWidget *handshapePage;
    QWidget *motionPage;
    QWidget *faceheadPage;
    QWidget *locations_page = nullptr;

    bool editing = false;
    QList<qint64> dialect_filter; // empty: all dialects
    // 1 when the owner may offer its back action (read with `enableBack`).
    int enable_back = 0;
    bool use_photo_help = true;
    // Whether the motion page shows its change-of-location details.
    bool show_change_location_details = true;

    // Inserts `page` as the "Locations" tab (index 2).
    void addLocationsPage(QWidget *page);

public Q_SLOTS:
    // Shows the page of the item's code (the locations page for a location).
    void locateSymbol(QListWidgetItem *item);
    void onShowChangeLocationDetails(bool show);
    void onProjectOpen(bool open);
    void onProjectClosed() {}
    virtual void filterByDialects(const QList<qint64> &dialectIds);
    void resetHandshapeToolTips(bool photos);
    void resetIcons() {}
    void resetPages(bool all = false);
    void enterEditingMode();
    void leaveEditingMode();

Q_SIGNALS:
    void enableBack(bool enable);
    void item_selected(const QString &code);

protected:
    void changeEvent(QEvent *event) override;

    ProjectManager &m_manager;

private:
    void setTabTexts();
};
