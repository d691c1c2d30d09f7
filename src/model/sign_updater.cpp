/*
 * Replaces a sign's record after a save. `saveSign` builds the new record first, then removes the
 * old one, appends the new one and updates the id index. `removeSign` finds the old record through
 * the index when the id is a nonzero integer, and otherwise by a linear search on the raw id.
 */
#include "model/sign_updater.h"

#include "core/date_times.h"
#include "model/project.h"
#include "model/sign_data.h"

#include <algorithm>

namespace {

bool sameId(const Json &a, const Json &b)
{
    const std::optional<qint64> first = Project::getSignID(a);
    // When `a` has a nonzero integer id, the ids are compared as integers; otherwise the raw JSON
    // values are compared.
    return first ? first == Project::getSignID(b) : a == b;
}

} // namespace

SignUpdater::SignUpdater(Project &project)
    : m_project(project)
{
}

SignPtr SignUpdater::saveSign(SignData &data)
{
    Project::KeepSenseIds keep(m_project);
    const QString now = DateTimes::storedText(Moment::now());
    m_project.last_save_datetime = now;
    data.json()["modifiedDateTime"] = JsonStore::fromQString(now);
    SignPtr sign;
    // With the "delete" flag, no record is built and the save only removes.
    if (!data.flag("delete"))
        sign = std::make_shared<Sign>(m_project, std::make_shared<Json>(data.json()));
    // Removal comes after building, while the new record is not yet in the list, so it only ever
    // hits the old one.
    removeSign(data.id());
    if (sign) {
        m_project.signs.append(sign);
        m_project.signIdIndex().added(m_project.signs, sign);
    }
    return sign;
}

void SignUpdater::removeSign(const Json &id)
{
    auto &signs = m_project.signs;
    const std::optional<qint64> wanted = Project::getSignID(id);
    if (!wanted) {
        const auto found = std::find_if(signs.begin(), signs.end(), [&id](const SignPtr &sign) { return sameId(sign->id, id); });
        if (found != signs.end())
            signs.erase(found);
        return;
    }
    const SignPtr stored = m_project.signById(*wanted);
    if (!stored)
        return;
    signs.erase(std::find(signs.begin(), signs.end(), stored));
    m_project.signIdIndex().removed(signs, *wanted);
}

// ------------------------------------------------------------ Project

SignPtr Project::saveSign(SignData &data)
{
    return SignUpdater(*this).saveSign(data);
}

std::optional<qint64> Project::getSignID(const Json &idOrObject)
{
    const Json &value = idOrObject.is_object() ? idOrObject.value("id", Json()) : idOrObject;
    const std::optional<qint64> id = JsonStore::toInteger(value);
    // Zero and non-integer ids both mean no id.
    if (!id || *id == 0)
        return std::nullopt;
    return id;
}

std::optional<qint64> Project::getSignID(const SignPtr &sign)
{
    return sign ? getSignID(sign->id) : std::nullopt;
}
