#pragma once

#include "manager/panel_protocols.h"

#include <QDialog>
#include <QString>
#include <functional>

class ProjectManager;
class QDialogButtonBox;
class QPushButton;

// What the list editors and the dictionary information dialog share: they
// open read-only; Edit (only in a writable dictionary) takes a lock, takes
// over another user's changes and switches to editing under the inactivity
// time-out; the caller applies the result after OK and releases the lock
// the dialog reports in its two flags. The flags are properties, so the
// manager's `releaseFullProjectLock(dialog)` clears them. A dialog whose
// dictionary closes rejects at once and holds no lock any more.
class ListEditorDialog : public QDialog, public EditGuard
{
    Q_OBJECT
    Q_PROPERTY(bool acquired_full_project_lock MEMBER acquired_full_project_lock)
    Q_PROPERTY(bool acquired_project_lock MEMBER acquired_project_lock)

public:
    // The window's forced reload of the open dictionary.
    using Reload = std::function<void()>;

    bool acquired_full_project_lock = false;
    bool acquired_project_lock = false;
    QDialogButtonBox *btnBox = nullptr;
    QPushButton *edit_btn = nullptr; // only in a writable dictionary

    // The inactivity time-out's hook: releases the lock and rejects; the
    // argument is not used.
    void leaveEdit(bool check_dirty = false) override;
    void onEdit();
    // True once Edit has switched the dialog to editing.
    bool isEditing() const { return m_editing; }

protected:
    enum class Lock { FullProject, Project };

    ListEditorDialog(ProjectManager &manager, Reload reload, Lock lock, QWidget *parent);

    // Rebuilds from the reloaded dictionary after another user's change.
    virtual void refresh() = 0;
    // Switches the grid or the fields to editing.
    virtual void startEditing() = 0;

    // Reloads the dictionary by force.
    void reloadProject() const;
    // The box saying another user edited what the dialog shows.
    void tellEditedByOthers(const QString &firstLine);
    // Restarts the inactivity timer while the dialog holds its lock.
    void restartInactivityTimer();
    bool holdsLock() const { return acquired_full_project_lock || acquired_project_lock; }
    void hideEvent(QHideEvent *event) override;

    ProjectManager &pm;

private:
    void onProjectClosed();

    Reload m_reload;
    Lock m_lock;
    bool m_editing = false;
};
