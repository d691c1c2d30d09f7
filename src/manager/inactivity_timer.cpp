/*
 * Runs the manager's inactivity timer for the widget being edited. start creates the timer once,
 * parents it to the manager, connects its timeout to the manager and restarts it for the given
 * widget. On timeout a countdown dialog decides: accepting restarts the timer; otherwise the
 * editor leaves editing without saving, the user is told and the edit widget is cleared. Expired
 * project and sign locks are swept on both outcomes.
 */
#include "manager/inactivity_timer.h"

#include "core/settings_store.h"
#include "manager/continue_editing_dlg.h"
#include "manager/manager_host.h"
#include "manager/panel_protocols.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

InactivityTimer::InactivityTimer(ProjectManager &manager)
    : pm(manager)
{
}

int InactivityTimer::intervalMs()
{
    // Minutes to milliseconds, for example 15 gives 900000.
    return SettingsStore::timeSetting(SettingsStore::TimeSetting::InactivityTimeoutMinutes) * 60000;
}

void InactivityTimer::start(QWidget *widget)
{
    if (!pm.inactivity_timer) {
        auto *timer = new QTimer(&pm);
        timer->setInterval(intervalMs());
        QObject::connect(timer, &QTimer::timeout, &pm, &ProjectManager::onEditTimeout);
        pm.inactivity_timer = timer;
    }
    pm.edit_widget = widget;
    pm.inactivity_timer->start();
}

void InactivityTimer::stop()
{
    if (pm.inactivity_timer)
        pm.inactivity_timer->stop();
}

void InactivityTimer::onEditTimeout()
{
    // Stopping first keeps the timer from firing again while the dialog is open.
    stop();
    // A widget destroyed while the dialog runs reads as null here, and the cast below then gives
    // null, so no editor is called.
    const QPointer<QWidget> guarded = pm.edit_widget;
    // Read before the dialog runs; it decides which of the two closing messages is shown.
    const bool reconciling = ContinueEditingDlg::isReconciliation(guarded);
    ContinueEditingDlg dialog(guarded);
    if (DialogAnswerer::run(dialog) == QDialog::Accepted) {
        if (pm.inactivity_timer)
            pm.inactivity_timer->start();
    } else {
        if (auto *editor = dynamic_cast<EditGuard *>(guarded.data()))
            editor->leaveEdit(false);
        tellEditingClosed(reconciling);
        pm.edit_widget = nullptr;
    }
    pm.locks.removeExpiredProjectLocks();
    pm.locks.removeExpiredSignLocks();
}

void InactivityTimer::tellEditingClosed(bool reconciling)
{
    ManagerHost *host = ManagerHost::installed();
    // The message box is parented to the host's main window, or has no parent when no host is
    // installed.
    QMessageBox box(host ? host->mainWindow() : nullptr);
    box.setIcon(QMessageBox::Information);
    if (reconciling) {
        box.setWindowTitle(tr("Talvo reconciliation timeout"));
        box.setText(tr("Reconciling of versions has stopped due to inactivity.") + QLatin1Char('\n')
                    + tr("Current progress has been saved."));
    } else {
        box.setWindowTitle(tr("Talvo edit timeout"));
        box.setText(tr("Editing in Talvo has closed due to inactivity.") + QLatin1Char('\n')
                    + tr("Unsaved changes were discarded."));
    }
    DialogAnswerer::ask(box);
}
