// What the window shows when a dictionary opens, changes on disk or closes.
#include "window/main_window.h"

#include "core/app_constants.h"
#include "core/checked_files.h"
#include "finder/finder_list.h"
#include "finder/finder_table_view.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/location_view.h"
#include "formsearch/search_dlg.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "signpage/info_page.h"
#include "window/my_mac_toolbar.h"
#include "window/window_host.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>

// When open is false, or when open is true but there is no current project, the window gets the
// same closed state for its actions.
void MainWindow::onProjectOpen(bool open)
{
    reloadProjectAction->setVisible(false);
    // The count is taken first; searching is enabled only when it is not zero.
    const int count = updateSignCount();
    Project *project = pm.currentProject();
    const bool opened = open && project;
    if (opened) {
        emit filter_dialects(project->selected_dialect_ids);
        dialect_lbl->setText(QStringLiteral("  %1  ").arg(tr("All dialects")));
        setGuiReadWrite(pm.ableToEdit());
        set_status(project->filename());
        set_title(project->name);
        // Edit is enabled only when the manager has a current sign.
        editSignAction->setEnabled(pm.sign != nullptr);
        switchFinderPreviewAction->setEnabled(false);
        searchSignsAction->setEnabled(count != 0);
        showEmptyGlossesBtn->setChecked(true);
        finder_list->finder_list->setFocus();
        // A dictionary that opens while the window is still hidden completes the host's startup.
        if (!isVisible() && host)
            host->completeStartup();
        // In this branch the reconcile action is only ever enabled; it is disabled only when no
        // dictionary is open.
        if (project->needsMergeReconciled())
            reconcileMergeAction->setEnabled(true);
        if (project->invalid_files)
            removeConvertedPictures(*project);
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

// Pictures a web browser cannot show were converted to PNG while the
// dictionary loaded: the user is told, and the originals go (only files
// inside the dictionary; one that cannot go now goes when it closes).
void MainWindow::removeConvertedPictures(Project &project)
{
    // The names are copied because invalid_files is reset at the end.
    const QStringList files = *project.invalid_files;
    QString list;
    for (const QString &file : files)
        list += QStringLiteral("<li>%1</li>").arg(QFileInfo(file).fileName().toHtmlEscaped());
    const QString text =
        QStringLiteral("<b>%1</b><br>%2<br><br>%3 %4%5<ul>%6</ul>")
            .arg(tr("The following picture files cannot be displayed by a web browser."),
                 tr("They have been converted to PNG format to fix this problem."),
                 tr("If this dictionary has been uploaded to"), QLatin1String(WEB_DICTIONARY_HOST),
                 tr(", please upload it again so that these pictures will be displayed there."), list);
    QMessageBox box(QMessageBox::Information, QStringLiteral(" "), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
    for (const QString &file : files) {
        const CheckedFiles::Result removed = CheckedFiles::remove(project.project_dir(), file);
        // A refused removal is not queued again; any other failure is handed to the manager's
        // possible removals.
        if (!removed && !removed.isRefused())
            pm.addPossibleRemoval(file);
    }
    // Resetting invalid_files keeps a later onProjectOpen from showing the notice and removing the
    // files a second time.
    project.invalid_files.reset();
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
    // The reload action is left alone here; onProjectOpen hides it.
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
    // The reload action stays visible from a change on disk until the next onProjectOpen hides it.
    reloadProjectAction->setVisible(true);
    componentInfoToolbar->update();
}

void MainWindow::setGuiReadWrite(bool readWrite)
{
    // Read-write mode shows or hides these actions rather than enabling them.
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
    // A missing count counts as 0.
    const int count = int(pm.signCount2().value_or(0));
    showMessage(QStringLiteral("  %1 %2  ").arg(count).arg(tr("Signs in dictionary")));
    pm.updateKnownProjectInfoSize(project->filename(), count);
    if (!pm.ableToEdit())
        return count;
    const SessionLocks &locks = pm.locks;
    // The lock counts as held when the session's projectLock is among its project_locks. Otherwise
    // it is taken only for this write, and only a lock taken here is released, so a lock held
    // before stays held.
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
