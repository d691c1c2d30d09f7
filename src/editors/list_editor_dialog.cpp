/*
 * Switches the list editors between read-only and editing. onEdit takes the project or
 * full-project lock chosen at construction, reloads the view if the project changed, lets the
 * subclass start editing and starts the inactivity timer. leaveEdit releases whichever lock was
 * taken and rejects.
 */
#include "editors/list_editor_dialog.h"

#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"

#include <QCoreApplication>
#include <QMessageBox>

ListEditorDialog::ListEditorDialog(ProjectManager &manager, Reload reload, Lock lock, QWidget *parent)
    : QDialog(parent)
    , pm(manager)
    , m_reload(std::move(reload))
    , m_lock(lock)
{
    // A closed project has already dropped this dialog's locks, so the flags are cleared without
    // calling the manager.
    connect(&pm, &ProjectManager::project_closed, this, &ListEditorDialog::onProjectClosed);
}

void ListEditorDialog::onEdit()
{
    if (!holdsLock()) {
        if (m_lock == Lock::FullProject)
            acquired_full_project_lock = pm.acquireFullProjectLock(this);
        else
            acquired_project_lock = pm.acquireProjectLock(this);
        // The manager may refuse the lock; the dialog then stays read-only and nothing below runs.
        if (!holdsLock())
            return;
    }
    // The refresh comes before startEditing so editing begins from the reloaded data, not the
    // stale view.
    if (pm.projectChanged())
        refresh();
    startEditing();
    m_editing = true;
    pm.startInactivityTimer(this);
}

void ListEditorDialog::leaveEdit(bool)
{
    if (acquired_full_project_lock)
        pm.releaseFullProjectLock(this);
    if (acquired_project_lock) {
        pm.releaseProjectLock();
        acquired_project_lock = false;
    }
    reject();
}

void ListEditorDialog::reloadProject() const
{
    if (m_reload)
        m_reload();
}

void ListEditorDialog::tellEditedByOthers(const QString &firstLine)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral(" "),
                    firstLine + QLatin1Char('\n') + tr("Your display may show changes."), QMessageBox::Ok, this);
    DialogAnswerer::ask(box);
}

void ListEditorDialog::restartInactivityTimer()
{
    if (holdsLock())
        pm.startInactivityTimer(this);
}

void ListEditorDialog::hideEvent(QHideEvent *event)
{
    // Whenever the dialog hides, by OK, Cancel or the time-out's reject, the timer stops so it
    // cannot fire for a hidden dialog.
    pm.stopInactivityTimer();
    QDialog::hideEvent(event);
}

void ListEditorDialog::onProjectClosed()
{
    // The close has released every lock of the session.
    acquired_full_project_lock = false;
    acquired_project_lock = false;
    if (isVisible())
        reject();
}

#include "moc_list_editor_dialog.cpp"
