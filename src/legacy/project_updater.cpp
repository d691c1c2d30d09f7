#include "legacy/project_updater.h"

std::optional<QString> ProjectUpdater::update(const QString &)
{
    return std::nullopt;
}
