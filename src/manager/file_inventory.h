#pragma once

#include "core/json_store.h"

#include <QString>
#include <optional>

class Project;
class QProgressDialog;

// The list of a dictionary's own files with a content hash each (the
// inventory, "<dictionary id>.inventory" in the dictionary folder), and the
// comparison of two such lists. Archives and the web upload travel by it.
//
// A file entry has the keys `path` (relative to the dictionary folder,
// beginning with "/"; for a sign file always /_signs/<sign id>.json),
// `desktop_path` (sign files only: the sign file's actual relative path) and
// `md5` (the fresh content hash, empty when the file cannot be read).
class FileInventory
{
public:
    // Writes the inventory of `project`; its path, or nothing when the
    // progress dialog was cancelled or `abort` was set between two signs
    // (the earlier inventory then stays as it was).
    static std::optional<QString> createInventory(const Project &project, QProgressDialog *progress,
                                                  const bool &abort);

    // The differences from the `older` inventory to the `newer` one, in the
    // form of the change file: names, ids, versions and modification times
    // (once when both agree, else old and new), the two inventory times, and
    // the entries new, changed and deleted.
    static Json compareInventories(const Json &older, const Json &newer);
    // True when any entry is new, changed or deleted.
    static bool hasChanges(const Json &changes);
    // True when one of the changed entries has `path`.
    static bool touchesPath(const Json &changes, const QString &path);

    // The file exists, or its name holds an id marker ("_id", digits, a
    // point) and its folder has an entry whose name holds the same marker.
    static bool doesPathExist(const QString &path);

    static QString inventoryPath(const Project &project);
    // <folder of the newer inventory>/<its projectId>-changes.json
    static QString changeFilePath(const QString &newerInventory, const Json &newer);
};
