#pragma once

#include <QString>

// The progress display while a dictionary is read. The dictionary manager
// gives one (see ProjectServices::loadProgress); every step lets the
// interface stay alive.
class LoadProgress
{
public:
    virtual ~LoadProgress() = default;

    // Shows `text` as the current activity.
    virtual void setText(const QString &text) = 0;
    virtual void addToMaximum(int count) = 0;
    // Advances by one.
    virtual void step() = 0;
    virtual void finish() = 0;
};
