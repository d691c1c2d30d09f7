// The tools menu and the testing menu.
#include "window/main_window.h"

#include "manager/project_manager.h"
#include "window/my_mac_toolbar.h"
#include "window/tools_menu.h"
#include "window/window_host.h"

#include <QAction>
#include <QCursor>
#include <QTimer>

// With a project open, the menu is built on the next event-loop pass through a zero-delay timer,
// so this call returns first and its result is dropped; with none open, control goes to
// startWithNoProject instead.
void MainWindow::openTools()
{
    if (projectOpen())
        QTimer::singleShot(0, this, [this] { tools(); });
    else
        startWithNoProject();
}

QMenu *MainWindow::tools()
{
    // Each call builds a new menu that deletes itself when closed; the actions added are the
    // window's shared actions, so visibility and enabled state set here persist into later builds.
    auto *menu = new ToolsMenu(this);
    menu->setObjectName(QStringLiteral("tools_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    // The editing branch changes no action's visibility or enabled state, so those actions keep
    // whatever the last browsing build left.
    if (editing) {
        menu->addActions({editGramCatsAction, editDialectsAction});
        menu->addSeparator();
        menu->addAction(sendFeedbackAction);
        menu->addSeparator();
        menu->addAction(closeTalvoAction);
    } else {
        menu->addActions({openProjectAction, aboutProjectAction});
        menu->addSeparator();
        menu->addActions({newProjectAction, importProjectAction, exportProjectAction, uploadToWebAction,
                          deleteProjectsAction});
        menu->addSeparator();
        menu->addAction(bulkSignVideoImportAction);
        menu->addSeparator();
        menu->addActions({editLangsAction, editGramCatsAction, editDialectsAction});
        menu->addSeparator();
        menu->addAction(aboutTalvoAction);
#if !defined(Q_OS_LINUX)
        menu->addAction(updateTalvoAction);
#endif
        menu->addActions({helpAction, sendFeedbackAction, reportErrorAction});
        menu->addSeparator();
        menu->addAction(closeTalvoAction);

        // With no host, or a host that reports no count, value_or(0) gives 0 and the report action
        // stays hidden; only a nonzero count shows it.
        const std::optional<int> unreported = host ? host->unreportedErrors() : std::nullopt;
        reportErrorAction->setVisible(unreported.value_or(0) != 0);
        aboutProjectAction->setEnabled(true);
        const bool open = projectOpen();
        for (QAction *action : {editLangsAction, aboutProjectAction, editDialectsAction, editGramCatsAction})
            action->setVisible(open);
        // Export needs both an open project and pm.ableToEdit().
        exportProjectAction->setVisible(open && pm.ableToEdit());
        deleteProjectsAction->setEnabled(!pm.getProjectList().isEmpty());
    }
    QCoreApplication::processEvents();
    menu->setActiveAction(openProjectAction);
    // The menu only pops up with a project open. For example, a window 1000 wide under a 40-pixel
    // toolbar puts it at the global point of (820, 40). Otherwise it is returned unshown.
    if (projectOpen()) {
        const QPoint corner = mapToGlobal(QPoint(width(), componentInfoToolbar->height()));
        menu->popup(corner - QPoint(180, 0));
        menu->setActiveAction(openProjectAction);
    }
    return menu;
}

void MainWindow::testTools()
{
    // A separate menu of testing actions opens at the pointer and, like the tools menu, deletes
    // itself on close.
    auto *menu = new ToolsMenu(this);
    menu->setObjectName(QStringLiteral("testing_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    menu->addActions({snapShotAction, importSignsAction, createInventoryAction, transcodeSettingsAction,
                      errorTestAction, transcodeAgainAction, compareDictionariesAction, reconcileMergeAction});
    menu->popup(QCursor::pos());
}
