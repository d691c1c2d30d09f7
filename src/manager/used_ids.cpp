/*
 * Checks an id against the old sense ids, then the sign id index over the signs in memory, then a
 * file _signs/<id>.json on disk.
 */
#include "manager/used_ids.h"

#include "model/project.h"

#include <QFileInfo>

namespace UsedIds {

bool inUse(const Project &project, qint64 id)
{
    if (project.old_sense_ids.contains(Json(id)))
        return true;
    if (project.signIdIndex().isUsed(project.signs, id))
        return true;
    return QFileInfo::exists(project.project_dir() + QStringLiteral("/_signs/") + QString::number(id)
                             + QStringLiteral(".json"));
}

} // namespace UsedIds
