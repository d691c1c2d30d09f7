// The commands of whole dictionaries. Opening and reloading a dictionary
// work here; the commands not in this version yet tell the user so instead
// of doing nothing. The settings commands are in main_window_settings.cpp,
// the testing tools in main_window_testing.cpp.
#include "window/main_window.h"

#include "exchange/dialog_type.h"
#include "exchange/talvo_file_dialog.h"
#include "finder/finder_list.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "signpage/video_widget_vlc.h"
#include "window/window_host.h"

#include <QAction>
#include <QDockWidget>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// The path chosen in the program's chooser of `kind`, or nothing.
std::optional<QString> choosePath(ProjectManager &manager, DialogType kind, MainWindow &window)
{
    TalvoFileDialog chooser(manager, &window);
    chooser.setupForKind(kind);
    if (!window.runChooser(chooser) || !chooser.selected_path || chooser.selected_path->isEmpty())
        return std::nullopt;
    return chooser.selected_path;
}

} // namespace

bool MainWindow::runChooser(TalvoFileDialog &chooser)
{
    QCoreApplication::processEvents();
    ensureUsingActiveMonitor(&chooser);
    return DialogAnswerer::run(chooser) == QDialog::Accepted;
}

void MainWindow::notAvailableYet()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral(" "),
                    tr("This command is not available in this version of Talvo yet."), QMessageBox::Ok, this);
    DialogAnswerer::ask(box);
}

// ---- opening and reloading a dictionary ----------------------------------------

void MainWindow::openProject()
{
    const std::optional<QString> path = choosePath(pm, DialogType::OPEN_PROJECT, *this);
    if (!path)
        return;
    if (path->endsWith(QLatin1String(".pelda"))) {
        pm.openPeldaProject(*path);
        return;
    }
    if (!pm.minTalvoVersionCheck(*path)) {
        openProject();
        return;
    }
    QString file = *path;
    if (!QFileInfo::exists(file) && QFileInfo::exists(file + QStringLiteral(".enc")))
        file += QStringLiteral(".enc");
    if (!QFileInfo::exists(file)) {
        QMessageBox box(QMessageBox::Warning, tr("File not found"),
                        QStringLiteral("%1 - <STRONG>%2</STRONG>").arg(tr("Cannot find"), file.toHtmlEscaped()),
                        QMessageBox::Ok, search_dock->isVisible() ? static_cast<QWidget *>(search_dock) : this);
        DialogAnswerer::ask(box);
        return;
    }
    project_filename_to_open = file;
    if (!projectOpen()) {
        completeOpen();
        return;
    }
    // The next dictionary opens only once the open one is closed and every
    // panel emptied (the manager may defer the close until a save ends).
    connect(&pm, &ProjectManager::project_closed, this, &MainWindow::completeOpen, Qt::SingleShotConnection);
    stopVideo();
    pm.closeProject();
}

void MainWindow::completeOpen()
{
    QCoreApplication::processEvents();
    pm.openProject(project_filename_to_open);
    emit project_open(true);
}

void MainWindow::reloadProject(bool force, bool other_user)
{
    if (!force && !reloadProjectAction->isVisible() && !pm.projectTimestampChanged()
        && !pm.pendingProjectTimestampChange())
        return;
    reloadProjectAction->setVisible(false);
    const Json signId = finder_list->selected_sign_id;
    const Json sense = finder_list->selected_sense;
    const int field = finder_list->selected_field;
    const SignPtr shown = pm.sign && pm.sign->jsn && !pm.sign->isNew ? pm.sign : nullptr;
    const QString modified = shown ? shown->modified_datetime : QString();
    pm.reloadCurrentProject();
    statusBar()->showMessage(tr("Dictionary reloaded"), 3000);
    finder_list->setupList();
    updateSignCount();
    // The shown sign is still there when the reloaded dictionary holds it
    // and its video (a full path in the dictionary) still exists.
    // The sign being edited keeps its editor and unsaved changes; it is
    // locked, so nobody else changed it.
    if (editing)
        return;
    const bool stillThere = shown && pm.currentProject() && pm.currentProject()->getSign(shown->id)
        && !shown->path.isEmpty() && QFileInfo::exists(shown->path);
    if (stillThere)
        pm.findSignById(signId, sense, field);
    const bool changed = stillThere && pm.sign && pm.sign->modified_datetime != modified;
    if (!other_user || !shown || (stillThere && !changed))
        return;
    QWidget *parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    QMessageBox box(QMessageBox::Information, QStringLiteral(" "),
                    stillThere ? tr("The current sign has been edited by another user.")
                               : tr("The current sign has been deleted by another user."),
                    QMessageBox::Ok, parent);
    DialogAnswerer::ask(box);
}

// ---- commands of later versions ---------------------------------------------------

// A dictionary another user changed is reloaded first, so the upload puts
// what is on disk.
void MainWindow::uploadToWeb()
{
    QCoreApplication::processEvents();
    if (pm.projectChanged())
        reloadProject();
    pm.updateWebProject();
}
