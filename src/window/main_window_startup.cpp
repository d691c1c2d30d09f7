// The choice made in the start-up window, the no-dictionary pop-up and the
// docks left open at the last exit.
#include "window/main_window.h"

#include "core/app_constants.h"
#include "core/settings_store.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "window/my_mac_toolbar.h"
#include "window/no_dictionary_popup.h"
#include "window/window_host.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QWindow>

void MainWindow::initialProjectSelection(const QString &choice)
{
    if (choice.isEmpty())
        return;
    if (choice == QLatin1String(NO_DICTIONARY)) {
        if (host)
            host->completeStartup();
        startWithNoProject();
        return;
    }
    if (!pm.minTalvoVersionCheck(choice))
        return;
    if (choice.endsWith(QLatin1String(".pelda"))) {
        // No to the import: the user chooses again; an import that opened
        // nothing has told why, and the controls come back alone.
        const std::optional<bool> opened = pm.openPeldaProject(choice);
        if (opened != std::optional<bool>(true) && host)
            host->showProjectControls(!opened.has_value());
        return;
    }
    if (host)
        host->startupMessage(tr("opening dictionary file:") + QStringLiteral("<br>")
                             + QFileInfo(choice).fileName().toHtmlEscaped());
    if (const Project *project = pm.openProject(choice)) {
        set_status(project->filename());
        set_title(project->name);
        emit project_open(true);
        return;
    }
    // The manager told the user why; they may choose again.
    if (host)
        host->showProjectControls(false);
}

void MainWindow::startWithNoProject()
{
    // The pop-up closes as soon as the program loses the keyboard; shown while
    // the start-up window still has it, it would vanish when that one closes.
    activateWindow();
    QWindow *handle = windowHandle();
    if (handle && !handle->isActive()) {
        auto *waiting = new QObject(this);
        connect(handle, &QWindow::activeChanged, waiting, [this, handle, waiting] {
            if (!handle->isActive())
                return;
            waiting->deleteLater();
            showNoDictionaryPopup();
        });
        return;
    }
    showNoDictionaryPopup();
}

void MainWindow::showNoDictionaryPopup()
{
    QMenu *menu = tools();
    bulkSignVideoImportAction->setVisible(false);
    auto *popup = new NoDictionaryPopup(this, menu, openProjectAction);
    connect(popup, &NoDictionaryPopup::helpRequested, this,
            [this] { helpTalvo(QStringLiteral("GetstartedwithTalvoDesktopD")); });
    popup->show();
    popup->adjustSize();
    const QPoint topRight = mapToGlobal(QPoint(width(), componentInfoToolbar->height()));
    popup->move(topRight - QPoint(popup->frameGeometry().width(), 0));
    popup->raise();
    menu->setFocus();
    menu->setActiveAction(openProjectAction);
}

void MainWindow::show_docks()
{
    auto settings = getSettings();
    if (settings->value(QStringLiteral("MainWindow/SearchDock/Visible"), 0).toInt() != 0) {
        showSearchDlg();
        handshapeViewGroup->show();
        QCoreApplication::processEvents();
    } else {
        handshapeViewGroup->hide();
    }
    if (settings->value(QStringLiteral("MainWindow/TranscodeSettingsDock/Visible"), 0).toInt() != 0
        && settings->value(QStringLiteral("Testing"), 0).toInt() != 0) {
        showTranscodeSettings();
        QCoreApplication::processEvents();
    }
}
