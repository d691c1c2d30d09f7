#pragma once

#include "finder/component_descriptions.h"
#include "formsearch/component_page.h"

#include <QList>
#include <QStringList>
#include <QTabWidget>

class ComponentItemList;
class QAction;
class QListWidgetItem;
class ProjectManager;

// The component palette: the tabs "Sign types", "Handshapes", "Locations"
// (the location view its owner adds), "Motion" and "Face/head/body". In the
// count order (outside editing) each page lists the codes that signs of the
// open dictionary use, with their sign counts; in the group order (while a
// sign is edited) every code the component image tree offers, the
// handshapes first as group tiles that open into a group's handshapes. A
// double click on a code emits `item_selected`.
class ComponentWidget : public QTabWidget
{
    Q_OBJECT

public:
    // `handshapeActions` go on a tool bar above the handshape page (the main
    // window's back action).
    explicit ComponentWidget(ProjectManager &manager, const QList<QAction *> &handshapeActions = {},
                             QWidget *parent = nullptr);

    ComponentPage *signtypePage;
    ComponentPage *handshapePage;
    ComponentPage *motionPage;
    ComponentPage *faceheadPage;
    QWidget *locations_page = nullptr;

    QStringList deprecatedCodesAll;
    // The deprecated codes that signs of the open dictionary use.
    QStringList deprecatedCodesInProject;
    bool editing = false;
    QList<qint64> dialect_filter; // empty: all dialects
    // 1 when the owner may offer its back action (read with `enableBack`).
    int enable_back = 0;
    bool use_photo_help = true;
    // Whether the motion page shows its change-of-location details.
    bool show_change_location_details = true;
    // The component image tree.
    QString compDir;
    CodeTexts symbol_dict;
    CodeTexts symbol_group_dict;

    // "count" without a dictionary and outside editing, "group" while editing.
    QString display_order() const;
    // Whether sign counts are shown: never without a dictionary, else the
    // setting "componentView/showCount" (default on).
    bool show_count() const;

    // Inserts `page` as the "Locations" tab (index 2).
    void addLocationsPage(QWidget *page);
    // The four pages of codes, in tab order.
    QList<ComponentPage *> pages() const;

    // Fills `page` with `codes` at `level` (1: group tiles, 2: codes).
    void setupList(ComponentPage *page, QStringList codes, int level = 1);
    void showCountList(bool show, ComponentItemList *list);
    void addToolTip(QListWidgetItem *item, const QString &description);
    bool isDeprecated(const QString &code) const { return deprecatedCodesAll.contains(code); }
    // The group folders of the categories named in `cat` (joined by "_").
    QStringList getGroupCodes(const QString &cat) const;
    // The code folders of a group; empty when the group has no folder.
    QStringList getBaseCodes(const QString &groupCode) const;
    // The codes of the categories in `cat` that a sign uses, in group order.
    QStringList getUsedCodes(const QString &cat);
    // The number of signs using `code` within the dialect filter (0 without
    // a dictionary).
    qsizetype signCount(const QString &code);

public Q_SLOTS:
    // Shows the page of the item's code and selects the code there.
    void locateSymbol(QListWidgetItem *item);
    void onShowChangeLocationDetails(bool show);
    void onProjectOpen(bool open);
    void onProjectClosed() {}
    virtual void filterByDialects(const QList<qint64> &dialectIds);
    void resetHandshapeToolTips(bool photos);
    void resetSignTypeToolTips();
    void resetMotionToolTips();
    void resetFaceHeadToolTips();
    void resetIcons();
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
    void connectList(ComponentItemList *list);
    void onItemClicked(ComponentItemList *list, QListWidgetItem *item);
    void onItemPressed(ComponentItemList *list);
    void onPageChanged(int index);
    void addTile(ComponentItemList *list, const QString &groupCode);
    QString groupToolTip(const QString &groupCode) const;
    void resetPageToolTips(ComponentPage *page);
    void setLevel(ComponentPage *page, int level);
    void setTabTexts();
    void setTabIcons();
    QStringList motionTitles() const;
};
