#pragma once

#include <QCoreApplication>

class ProjectManager;
class QWidget;

// Ends editing that was left alone: the manager's `inactivity_timer` runs
// out after `inactivityTimeoutMinutes` (read when the timer is first made),
// a countdown dialog offers to go on, and without an answer the guarded
// widget (`edit_widget`, an `EditGuard`) leaves editing without saving.
// Expired locks are swept afterwards.
class InactivityTimer
{
    Q_DECLARE_TR_FUNCTIONS(ProjectManager)

public:
    explicit InactivityTimer(ProjectManager &manager);

    void start(QWidget *widget);
    void stop();
    void onEditTimeout();

    // The interval of the setting, in whole milliseconds.
    static int intervalMs();

private:
    void tellEditingClosed(bool reconciling);

    ProjectManager &pm;
};
