#pragma once

#include <QString>
#include <optional>

// Upgrades an old SQLite dictionary and converts it into the current layout
// beside it. The upgrade of old dictionaries is not part of the program yet:
// `update` answers that nothing was converted.
class ProjectUpdater
{
public:
    // The new project file of the converted dictionary, or nothing when the
    // database does not open or nothing was converted.
    std::optional<QString> update(const QString &sqlitePath);
};
