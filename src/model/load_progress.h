#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <memory>

class QProgressDialog;
class StartupWidget;

// The progress display while a dictionary is read: the start-up window while
// it is visible, otherwise a progress dialog over the active window. The
// display follows the steps and pending events are processed every 30 ms or
// so, not at every step, so the interface stays alive without repainting
// once per file.
class LoadProgress
{
public:
    // How often the display follows the steps and events are processed.
    static constexpr int kUpdateMs = 30;

    explicit LoadProgress(const QString &projectFile);
    ~LoadProgress();

    // Shows `text` as the current activity (in bold in the dialog).
    void setText(const QString &text);
    void addToMaximum(int count);
    // Advances by one; shows it and processes pending events when the last
    // update is older than the update interval.
    void step();
    // Advances by `count` at once, as `step` does.
    void advance(int count);
    // Shows the progress and processes pending events when the last update
    // is older than the update interval (for long waits without steps).
    void keepAlive();
    void finish();

private:
    void setValue(int value);
    void update();

    QPointer<StartupWidget> m_startup;
    std::unique_ptr<QProgressDialog> m_dialog;
    int m_value = 0;
    int m_shown = 0;
    int m_maximum = 0;
    QElapsedTimer m_sinceUpdate;
};
