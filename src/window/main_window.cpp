#include "window/main_window.h"

#include "app/app_constants.h"
#include "app/progress_dlg.h"
#include "app/my_app.h"
#include "app/settings_store.h"
#include "app/startup_widget.h"
#include "manager/project_manager.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Talvo ") + MyApp::getLongVersion());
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
    MyApp::instance()->setupTranslators(language);
}

void MainWindow::initialProjectSelection(const QString &choice)
{
    MyApp *app = MyApp::instance();
    if (choice.isEmpty())
        return;
    if (choice == QLatin1String(NO_DICTIONARY)) {
        app->completeStartup();
        return;
    }
    if (!app->pm->minTalvoVersionCheck(choice))
        return;
    app->startupMessage(tr("opening dictionary file:") + QStringLiteral("<br>")
                        + QFileInfo(choice).fileName().toHtmlEscaped());
    if (app->pm->openProject(choice)) {
        app->completeStartup();
        return;
    }
    // The manager told the user why; they may choose again.
    app->startup_widget->showProjectControls(true);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Give back the open dictionary's locks and session before the program ends.
    MyApp *app = MyApp::instance();
    app->closing = true;
    app->pm->closeProject();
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
    MyApp *app = MyApp::instance();
    progress_dlg = app->getProgressDlg(title);
    if (progress_dlg && app->pm)
        connect(app->pm, &ProjectManager::save_finished, progress_dlg.data(), &QWidget::close, Qt::UniqueConnection);
}

bool MainWindow::dirty() const
{
    return false;
}

void MainWindow::leaveEdit(bool /*check_dirty*/)
{
    leave_edit_flag = true;
    ProjectManager *pm = MyApp::instance()->pm;
    if (pm)
        pm->leaveEditingMode();
    editing = false;
    setEnabled(true);
    if (pm)
        pm->releaseSignLocks(true);
}
