// Keeping the window and its docks on a live screen, the docks' settings, and
// the order of closing.
#include "window/main_window.h"

#include "core/settings_store.h"
#include "formsearch/search_dlg.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "shell/progress_dlg.h"
#include "model/ffmpeg_runner.h"
#include "signpage/extra_media_selector.h"
#include "signpage/info_page.h"
#include "signpage/transcode_settings_widget.h"
#include "signpage/video_widget_vlc.h"
#include "window/window_host.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QWindow>

namespace {

// Turns a rectangle into a "width x height" key; for example, a 1920 by 1080 screen gives
// "1920x1080". The resolution checks compare these strings.
QString resolutionText(const QRect &geometry)
{
    return QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height());
}

} // namespace

// A null argument means the main window itself. A top-level window that is maximised or full
// screen is left where it is.
void MainWindow::ensureUsingActiveMonitor(QWidget *widget)
{
    if (!widget)
        widget = this;
    if (widget->isWindow() && (widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen *screen = widget->window()->screen();
    // A window is measured by its frame, title bar included. A child widget is measured by its
    // rectangle in global coordinates, so either can be compared with the screen's geometry.
    const QRect geometry = widget->isWindow() ? widget->frameGeometry()
                                              : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    // A widget that has no screen skips this test and is always re-centred on the primary screen.
    if (screen) {
        // Properly inside: no edge touches the screen's edge.
        const QRect inner = screen->geometry().adjusted(1, 1, -1, -1);
        // For example, on a screen at 0,0 of 1920x1080, inner is 1,1 to 1918x1078. A window whose
        // frame starts at x = 0 is therefore not contained and gets moved.
        if (inner.contains(geometry))
            return;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    // The frame keeps its size; only its centre is put on the primary screen's centre, and move
    // takes the resulting top-left corner.
    QRect frame = widget->frameGeometry();
    frame.moveCenter(primary->geometry().center());
    widget->move(frame.topLeft());
}

// The added or removed screen is ignored: after any change in the screen count, the window and
// both docks are checked again. The transcode dock may not exist.
void MainWindow::onScreenCountChanged(QScreen *)
{
    ensureUsingActiveMonitor(this);
    ensureUsingActiveMonitor(search_dock);
    if (transcode_settings_dock)
        ensureUsingActiveMonitor(transcode_settings_dock);
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    QScreen *now = screen();
    // Nothing happens until current_screen has been set, nor when there is no screen or the screen
    // is unchanged.
    if (!current_screen || !now || now == current_screen)
        return;
    current_screen = now;
    // UniqueConnection stops a return to an earlier screen from connecting the slot twice. The
    // connections to screens left behind stay, which is why the slot checks its sender.
    connect(now, &QScreen::geometryChanged, this, &MainWindow::onScreenGeometryChanged, Qt::UniqueConnection);
    splitterMain->refresh();
    splitterMediaPlayers->refresh();
}

void MainWindow::onScreenGeometryChanged(const QRect &geometry)
{
    const QString resolution = resolutionText(geometry);
    // Another screen's resolution does not concern the window.
    const QObject *from = sender();
    // The call is skipped when the signal comes from a screen other than current_screen, when the
    // window is no longer on that screen, or when the resolution key is the same as before. A
    // direct call has no sender and passes the first test.
    if ((from && from != current_screen.data()) || screen() != current_screen || resolution == current_resolution)
        return;
    current_resolution = resolution;
    // Both players reload the media they hold. Then the three media widgets recompute their size
    // hints before the window resizes and resets its layout.
    for (Player *each : {player, exMediaWidget})
        each->load(each->current_media, false, true);
    for (QWidget *each : {static_cast<QWidget *>(player), static_cast<QWidget *>(exMediaSelector),
                          static_cast<QWidget *>(exMediaWidget)})
        each->updateGeometry();
    adjustSize();
    resetGui();
}

// ---- docks ---------------------------------------------------------------------

bool MainWindow::filterSearchDockEvent(QEvent *event)
{
    // A close of the search dock is taken over and answered true, so the dock is only hidden and
    // is kept. Its geometry is saved and Visible is written as 0. The handshape view and photo
    // help go only while the component stack shows scrollArea.
    if (event->type() == QEvent::Close) {
        auto settings = getSettings();
        settings->setValue(QStringLiteral("MainWindow/SearchDock/Geometry"), search_dock->saveGeometry());
        settings->setValue(QStringLiteral("MainWindow/SearchDock/Visible"), 0);
        settings->sync();
        if (compInfoStack->currentWidget() == scrollArea) {
            handshapeViewGroup->hide();
            photoHelpAction->setVisible(false);
        }
        search_dock->hide();
        return true;
    }
    // Every move or resize of the visible dock writes its geometry and size and syncs them. On a
    // change of screen the dock is grown by one pixel and shrunk back, which makes it lay out
    // again at the new screen's size.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && search_dock->isVisible()) {
        auto settings = getSettings();
        settings->setValue(QStringLiteral("MainWindow/SearchDock/Geometry"), search_dock->saveGeometry());
        settings->setValue(QStringLiteral("MainWindow/SearchDock/Size"), search_dock->size());
        settings->sync();
        QScreen *now = search_dock->screen();
        if (now && now != current_search_screen) {
            current_search_screen = now;
            current_search_resolution = resolutionText(now->geometry());
            const QSize size = search_dock->size();
            search_dock->resize(size + QSize(1, 1));
            search_dock->resize(size);
        }
        return true;
    }
    return false;
}

bool MainWindow::filterTranscodeDockEvent(QEvent *event)
{
    // A close reaches this handling only while the dock is visible; a hidden dock's close returns
    // false and goes on.
    if (event->type() == QEvent::Close && transcode_settings_dock->isVisible()) {
        auto settings = getSettings();
        settings->setValue(QStringLiteral("MainWindow/TranscodeSettingsDock/Geometry"),
                           transcode_settings_dock->saveGeometry());
        settings->setValue(QStringLiteral("MainWindow/TranscodeSettingsDock/Visible"), 0);
        settings->sync();
        transcode_settings_dock->hide();
        return true;
    }
    // Move events are reported as handled with nothing done; every other event is passed on.
    return event->type() == QEvent::Move;
}

// ---- saves and transcoder processes ------------------------------------------

void MainWindow::abortSave()
{
    // The transcoders are stopped before the manager aborts its save.
    kill_ffmpeg();
    pm.abortSave();
    // A save still under way re-enables the window when the manager's save
    // has returned (`onSaveFinished`), never before: no second save may
    // start inside the first.
    if (save_complete) {
        setEnabled(true);
        saveSignAction->setEnabled(true);
    }
}

void MainWindow::kill_ffmpeg()
{
    // abortAll stops every FFmpegThread, not only ones this window started.
    FFmpegThread::abortAll();
}

void MainWindow::onCloseTalvo()
{
    // Each cleanup is tried on its own, and its failure is swallowed, so the second one still runs
    // and the window still closes.
    try {
        pm.removeEmptyExportDirectories();
    } catch (...) {
    }
    try {
        pm.removeEmptyProjectDirectories();
    } catch (...) {
    }
    close();
}

// ---- closing -------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close that arrives while a save (or its question) is under way
    // waits for the save's end: the save itself runs inside this event's
    // caller, so waiting for it here would never end.
    if (!save_complete) {
        // close_asked records the request, and disabling the window keeps the user from starting
        // anything more while the save finishes.
        close_asked = true;
        setEnabled(false);
        event->ignore();
        return;
    }
    // window_closing, the media road and the host are all told before the edit is left and the
    // project closes.
    setStates();
    window_closing = true;
    media_road->onWindowClosing();
    if (host)
        host->setClosing();
    // An edit with changes goes through leaveEdit. A clean edit only releases its sign locks, and
    // any error there is ignored.
    if (editing) {
        if (dirty()) {
            leaveEdit();
        } else {
            try {
                pm.releaseSignLocks(true);
            } catch (...) {
            }
        }
    }
    pm.closeProject(false);
    stopVideo();
    auto settings = getSettings();
    // Both Visible settings are read before closeDocks, because the dock close handling writes 0.
    // Writing them back lets the next start show the docks the user had open.
    const QVariant searchVisible = settings->value(QStringLiteral("MainWindow/SearchDock/Visible"), 0);
    const QVariant transcodeVisible = settings->value(QStringLiteral("MainWindow/TranscodeSettingsDock/Visible"), 0);
    closeDocks();
    settings->setValue(QStringLiteral("MainWindow/SearchDock/Visible"), searchVisible);
    settings->setValue(QStringLiteral("MainWindow/TranscodeSettingsDock/Visible"), transcodeVisible);
    settings->sync();
    // Events queued by the closes above are handled before the transcoders are killed.
    QCoreApplication::processEvents();
    kill_ffmpeg();
    if (host) {
        try {
            host->resetKeyboard();
        } catch (...) {
        }
    }
    event->accept();
}

// Closing a dock writes 0 into its Visible setting; the caller puts back
// what was there.
void MainWindow::closeDocks()
{
    if (transcode_settings_dock) {
        // The transcode dock is closed and also scheduled for deletion, unlike the search dock.
        transcode_settings_dock->close();
        transcode_settings_dock->deleteLater();
    }
    // The search dock and its panel are closed but kept: the window still
    // refers to them until it ends with the program.
    if (transcodeSettingsDlg)
        transcodeSettingsDlg->close();
    search_dock->close();
    search_dlg->close();
}

void MainWindow::setupProgress(const QString &title)
{
    ManagerHost *managerHost = ManagerHost::installed();
    // Without a manager host, progress_dlg becomes null and no dialog is shown. UniqueConnection
    // keeps a repeated call with the same dialog from closing it twice; the dialog closes when the
    // manager signals save_finished.
    progress_dlg = managerHost ? managerHost->getProgressDlg(title) : nullptr;
    if (progress_dlg)
        connect(&pm, &ProjectManager::save_finished, progress_dlg.data(), &QWidget::close, Qt::UniqueConnection);
}
