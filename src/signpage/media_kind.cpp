/*
 * Wraps the manager's static kind tests so that an empty path gives no answer instead of a result.
 */
#include "signpage/media_kind.h"

#include "manager/project_manager.h"

namespace MediaKind {

std::optional<bool> isVideo(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return ProjectManager::isVideo(path);
}

std::optional<bool> isPicture(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return ProjectManager::isPicture(path);
}

} // namespace MediaKind
