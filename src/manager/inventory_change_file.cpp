/*
 * Writes the change file between two inventory files. create reads both and compares them through
 * FileInventory. Suppose the newer inventory lies in the open dictionary's folder and some entries
 * differ, but none of them is the project file. markManualChange then gives the dictionary a new
 * save time, rewrites and reloads it, inventories it again and adds the fresh project-file entry
 * to changedFiles. The result is written next to the newer inventory.
 */
#include "manager/inventory_change_file.h"

#include "manager/file_inventory.h"
#include "manager/project_manager.h"
#include "model/project.h"

#include <QFileInfo>
#include <cstdio>

InventoryChangeFile::InventoryChangeFile(ProjectManager &manager)
    : m_manager(manager)
{
}

std::optional<Json> InventoryChangeFile::readInventory(const QString &path)
{
    std::optional<Json> inventory = JsonStore::readFile(path);
    // Anything that is not an object with a "files" array counts as unreadable.
    if (!inventory || !inventory->is_object() || !inventory->contains("files") || !(*inventory)["files"].is_array())
        return std::nullopt;
    return inventory;
}

std::optional<QString> InventoryChangeFile::openProjectFileIn(const QString &folder) const
{
    const Project *project = m_manager.currentProject();
    // Canonical paths let two spellings of the same folder compare equal. Without an open
    // dictionary there is no project file to check.
    if (!project || QFileInfo(project->project_dir()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath())
        return std::nullopt;
    // The file name gets a leading slash so it has the same form as inventory paths.
    return QLatin1Char('/') + QFileInfo(project->filename()).fileName();
}

std::optional<QString> InventoryChangeFile::create(const QString &olderInventory, const QString &newerInventory)
{
    const std::optional<Json> older = readInventory(olderInventory);
    const std::optional<Json> newer = readInventory(newerInventory);
    if (!older || !newer)
        return std::nullopt;
    Json changes = FileInventory::compareInventories(*older, *newer);
    const std::optional<QString> projectFile = openProjectFileIn(QFileInfo(newerInventory).path());
    if (projectFile && FileInventory::hasChanges(changes) && !FileInventory::touchesPath(changes, *projectFile))
        markManualChange(changes);
    const QString path = FileInventory::changeFilePath(newerInventory, *newer);
    if (!JsonStore::writeFile(path, changes))
        return std::nullopt;
    return path;
}

void InventoryChangeFile::markManualChange(Json &changes)
{
    std::printf("Talvo: files changed without the dictionary being saved; it gets a new modification time\n");
    // The order matters: the new time is saved and written into the project file, and the project
    // is reloaded before it is inventoried, so the fresh inventory carries the new time and the
    // new project-file hash.
    m_manager.saveProjectDateTime();
    m_manager.updateProjectFile();
    m_manager.reloadCurrentProject();
    const std::optional<QString> fresh = m_manager.createInventory();
    const std::optional<Json> inventory = fresh ? readInventory(*fresh) : std::nullopt;
    // Without a fresh inventory, the changes stay as compared and are still written.
    if (!inventory || (*inventory)["files"].empty()) {
        std::printf("Talvo: no fresh inventory after the new modification time\n");
        return;
    }
    // The first entry is the project file's, because createInventory adds it before all others.
    changes["changedFiles"].push_back((*inventory)["files"].front());
    changes["newInventoryDateTime"] = inventory->value("inventoryDateTime", Json());
    changes["newProjectModifiedDateTime"] = inventory->value("projectModifiedDateTime", Json());
}
