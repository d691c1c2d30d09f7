#pragma once

#include <QVariantList>

// What the dictionary manager asks of windows and panels that live in the
// layers above it. They implement these; the manager finds them by their
// object or object name and reaches them only through these interfaces.

// A window or dialog whose editing the inactivity time-out can end.
class EditGuard
{
public:
    virtual ~EditGuard() = default;
    // Leaves editing; with `check_dirty` false unsaved changes are dropped.
    virtual void leaveEdit(bool check_dirty) = 0;
};

// The gloss list (object name "finder_list"): its rows in display order,
// each a map with at least `sign_id`.
class SignTextListSource
{
public:
    virtual ~SignTextListSource() = default;
    virtual QVariantList getSignTextList() const = 0;
};
