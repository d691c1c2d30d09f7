#pragma once

#include <QString>

// The progress display while a dictionary is read. The dictionary manager
// gives one (see ProjectServices::loadProgress). A display follows the steps
// and lets the interface stay alive by time (every kUpdateMs or so), not at
// every step, so a large dictionary is not slowed by one repaint per file.
class LoadProgress
{
public:
    // How often a display follows the steps and processes pending events.
    static constexpr int kUpdateMs = 30;

    virtual ~LoadProgress() = default;

    // Shows `text` as the current activity.
    virtual void setText(const QString &text) = 0;
    virtual void addToMaximum(int count) = 0;
    // Advances by one.
    void step() { advance(1); }
    // Advances by `count` at once.
    virtual void advance(int count) = 0;
    // Shows the progress and processes pending events when the last update
    // is older than the update interval (for long waits without steps).
    virtual void keepAlive() = 0;
    virtual void finish() = 0;
};
