#pragma once

#include "core/json_store.h"

#include <QList>
#include <QStringList>

// The differences between two versions of a dictionary, as `changes.json` of
// the staging folder holds them: entries "/name" or "/folder/name", each list
// sorted by (group, entry), the group being 0 for everything outside the
// media folders and 1 to 4 for "_signs", "_sentences", "_extra_videos" and
// "_extra_pictures".
struct MergeChanges
{
    QStringList primary_only;
    QStringList secondary_only;
    QStringList changed;

    bool isEmpty() const { return primary_only.isEmpty() && secondary_only.isEmpty() && changed.isEmpty(); }
    // Sorts the three lists in their order.
    void sort();
    // The ids of the sign files named in any list, each once, ascending.
    QList<qint64> signIds() const;

    Json toJson() const;
    // Nothing when `object` is not a changes object.
    static std::optional<MergeChanges> fromJson(const Json &object);

    static int group(const QString &entry);
    // Lock and session files and inventories are never listed.
    static bool isExcluded(const QString &entry);
};
