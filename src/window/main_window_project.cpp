// What the window shows when a dictionary opens, changes on disk or closes.
#include "window/main_window.h"

#include "finder/finder_list.h"
#include "finder/finder_table_view.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/location_view.h"
#include "formsearch/search_dlg.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "signpage/info_page.h"
#include "window/my_mac_toolbar.h"
#include "window/window_host.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>

void MainWindow::onProjectOpen(bool open)
{
    reloadProjectAction->setVisible(false);
    const int count = updateSignCount();
    Project *project = pm.currentProject();
    const bool opened = open && project;
    if (opened) {
        emit filter_dialects(project->selected_dialect_ids);
        dialect_lbl->setText(QStringLiteral("  %1  ").arg(tr("All dialects")));
        setGuiReadWrite(pm.ableToEdit());
        set_status(project->filename());
        set_title(project->name);
        editSignAction->setEnabled(pm.sign != nullptr);
        switchFinderPreviewAction->setEnabled(false);
        searchSignsAction->setEnabled(count != 0);
        showEmptyGlossesBtn->setChecked(true);
        finder_list->finder_list->setFocus();
        if (!isVisible() && host)
            host->completeStartup();
        if (project->needsMergeReconciled())
            reconcileMergeAction->setEnabled(true);
    } else {
        reconcileMergeAction->setEnabled(false);
    }
    for (QAction *action : {newSignAction, filterDialectsAction, photoHelpAction})
        action->setEnabled(opened);
    if (!opened) {
        editSignAction->setEnabled(false);
        searchSignsAction->setEnabled(false);
    }
    showEmptyGlossesBtn->setEnabled(opened);
    uploadToWebAction->setVisible(opened);
    bulkSignVideoImportAction->setVisible(opened);
}

void MainWindow::onProjectClosed()
{
    stopVideo();
    locationWidget->clearLocations();
    componentsList->clearComponents();
    infoPage->clear();
    clearSearch();
    search_dlg->onClear();
    switchCompInfo(scrollArea);
    for (QAction *action : {switchFinderPreviewAction, filterDialectsAction, searchSignsAction, photoHelpAction,
                            saveSignAction, editSignAction})
        action->setEnabled(false);
    showEmptyGlossesBtn->setEnabled(false);
    statusBar()->clearMessage();
    uploadToWebAction->setVisible(false);
    set_title();
    set_status();
    showMessage(QString());
    dialect_lbl->clear();
}

void MainWindow::onProjectChanged()
{
    reloadProjectAction->setVisible(true);
    componentInfoToolbar->update();
}

void MainWindow::setGuiReadWrite(bool readWrite)
{
    for (QAction *action : {editSignAction, newSignAction, exportProjectAction, editDialectsAction, editGramCatsAction})
        action->setVisible(readWrite);
}

// Shows the sign count; in a writable dictionary whose project lock this
// session can take, the project file and the catalogue take it too.
int MainWindow::updateSignCount()
{
    Project *project = pm.currentProject();
    if (!project)
        return 0;
    const int count = int(pm.signCount2().value_or(0));
    showMessage(QStringLiteral("  %1 %2  ").arg(count).arg(tr("Signs in dictionary")));
    pm.updateKnownProjectInfoSize(project->filename(), count);
    if (!pm.ableToEdit())
        return count;
    const SessionLocks &locks = pm.locks;
    const bool held = locks.projectLock && locks.project_locks.contains(*locks.projectLock);
    if (held || pm.acquireProjectLock(nullptr)) {
        project->updateProjectSignCount(count);
        if (!held)
            pm.releaseProjectLock();
    }
    return count;
}

void MainWindow::onModelDirty(bool isDirty)
{
    saveSignAction->setEnabled(isDirty);
}
