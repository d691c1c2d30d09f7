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

// The search-by-form panel. The user gathers search parameters (component
// codes) in a list; each change of the list searches for the signs that
// carry all of them, and the palette and the location diagram below the
// list narrow to the components of the signs found, each with the number
// of found signs that use it.
class SearchDlg : public QWidget
{
    Q_OBJECT

public:
    explicit SearchDlg(ProjectManager &manager, QWidget *parent = nullptr);

    ComponentDropWidget *comp_search_list;
    ClearParametersButton *clear_btn;
    SearchComponentWidget *comp_widget;
    LocationView *location_widget;
    // The codes the palette and diagram are narrowed to: the found signs'
    // codes, one entry per sign and code; right after a change of the list,
    // the list's codes; empty for no narrowing.
    QStringList comps;
    // The signs found by the last search; the diagram counts among them.
    QList<SignPtr> signs_found;
    // The location codes some sign of the dictionary uses.
    QStringList used_location_comps;
    // The signs last received from the dictionary manager.
    QList<SignPtr> last_signs;
    // The parameter list was last seen empty.
    bool already_cleared = true;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void onCompListChanged();
    void filterByDialects();
    void onSignsFound(const QList<SignPtr> &signs);
    void resetIcons();
    void updateComponents();
    void onProjectOpen(bool open);
    void onProjectClosed();
    // Empties the parameter list.
    void onClear();
    // Narrows the palette and the diagram to `codes` (none: everything used).
    void showOnlyUsedComponents(const QStringList &codes = {});

Q_SIGNALS:
    void search_signs(const QStringList &codes);
    void clear_search();
    void project_open(bool open);
    void project_closed();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Runs on every change of the parameter list, and only then: a shape
    // click, which changes the list too, searches once.
    void onSearch();
    void setClearButtonToolTip(bool afterLanguageChange);
    void narrowPalette(const QStringList &codes);
    void narrowLocations(const QStringList &codes);
    void tellNoMoreSigns();

    ProjectManager &m_manager;
};
