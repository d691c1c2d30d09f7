#include "window/main_window.h"

#include "core/app_constants.h"
#include "core/settings_store.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "shell/progress_dlg.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The program's dictionary manager, when the program runs.
ProjectManager *manager()
{
    const ManagerHost *host = ManagerHost::installed();
    return host ? host->manager() : nullptr;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Talvo ") + longVersion());
    resize(1024, 720);
}

void MainWindow::restoreSettings() {}

void MainWindow::defaultSettings(bool maximise)
{
    if (maximise)
        showMaximized();
}

void MainWindow::ensureUsingActiveMonitor(QWidget *widget)
{
    const QRect frame = widget->frameGeometry();
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (screen->geometry().contains(frame))
            return;
    }
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        widget->move(primary->geometry().center() - frame.center() + frame.topLeft());
}

void MainWindow::onDisplayLangChange(const QString &language)
{
    getSettings()->setValue(QStringLiteral("displayLang"), language);
    if (ManagerHost *host = ManagerHost::installed())
        host->setupTranslators(language);
}

void MainWindow::initialProjectSelection(const QString &choice)
{
    ProjectManager *pm = manager();
    if (choice.isEmpty() || !pm)
        return;
    if (choice == QLatin1String(NO_DICTIONARY)) {
        emit startup_completed();
        return;
    }
    if (!pm->minTalvoVersionCheck(choice))
        return;
    emit startup_message(tr("opening dictionary file:") + QStringLiteral("<br>")
                         + QFileInfo(choice).fileName().toHtmlEscaped());
    if (pm->openProject(choice)) {
        emit startup_completed();
        return;
    }
    // The manager told the user why; they may choose again.
    emit project_choice_failed();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Give back the open dictionary's locks and session before the program ends.
    emit closing();
    if (ProjectManager *pm = manager())
        pm->closeProject();
    QMainWindow::closeEvent(event);
}

void MainWindow::show_docks() {}

void MainWindow::onScreenGeometryChanged(const QRect &) {}

void MainWindow::abortSave()
{
    setEnabled(true);
}

void MainWindow::setupProgress(const QString &title)
{
    ManagerHost *host = ManagerHost::installed();
    progress_dlg = host ? host->getProgressDlg(title) : nullptr;
    if (progress_dlg && host->manager())
        connect(host->manager(), &ProjectManager::save_finished, progress_dlg.data(), &QWidget::close,
                Qt::UniqueConnection);
}

bool MainWindow::dirty() const
{
    return false;
}

void MainWindow::leaveEdit(bool /*check_dirty*/)
{
    leave_edit_flag = true;
    ProjectManager *pm = manager();
    if (pm)
        pm->leaveEditingMode();
    editing = false;
    setEnabled(true);
    if (pm)
        pm->releaseSignLocks(true);
}
