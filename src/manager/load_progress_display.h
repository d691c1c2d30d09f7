#pragma once

#include "model/load_progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QProgressDialog;
class StartupDisplay;

// The progress display while a dictionary is read: the start-up window while
// it is visible, otherwise a progress dialog over the active window. The
// display follows the steps and pending events are processed every
// kUpdateMs or so, not at every step, so the interface stays alive without
// repainting once per file.
class LoadProgressDisplay : public LoadProgress
{
    Q_DECLARE_TR_FUNCTIONS(LoadProgressDisplay)

public:
    // `startup` is the visible start-up window, or null.
    LoadProgressDisplay(const QString &projectFile, StartupDisplay *startup);
    ~LoadProgressDisplay() override;

    // Shows `text` as the current activity (in bold in the dialog).
    void setText(const QString &text) override;
    void addToMaximum(int count) override;
    // Advances by `count`; shows it and processes pending events when the
    // last update is older than the update interval.
    void advance(int count) override;
    void keepAlive() override;
    void finish() override;

private:
    void setValue(int value);
    void update();
    // The start-up window while it still exists.
    StartupDisplay *startup() const;

    StartupDisplay *m_startup = nullptr;
    QPointer<QWidget> m_startupWidget;
    std::unique_ptr<QProgressDialog> m_dialog;
    int m_value = 0;
    int m_shown = 0;
    int m_maximum = 0;
    QElapsedTimer m_sinceUpdate;
};
