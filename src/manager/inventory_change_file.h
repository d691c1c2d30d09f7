#pragma once

#include "core/json_store.h"

#include <QString>
#include <optional>

class ProjectManager;

// Writes the change file between two inventories of the open dictionary (the
// web copy's as the older, a fresh desktop one as the newer). When files
// changed although the project file did not, the dictionary was changed
// without being saved: it then gets a new modification time, is reloaded
// and inventoried again, and its project file counts as changed.
class InventoryChangeFile
{
public:
    explicit InventoryChangeFile(ProjectManager &manager);

    // The change file's path; nothing when an inventory cannot be read or
    // is not one, or the change file cannot be written.
    std::optional<QString> create(const QString &olderInventory, const QString &newerInventory);

private:
    static std::optional<Json> readInventory(const QString &path);
    // The project file's relative path when the open dictionary is the one
    // in `folder`.
    std::optional<QString> openProjectFileIn(const QString &folder) const;
    void markManualChange(Json &changes);

    ProjectManager &m_manager;
};
