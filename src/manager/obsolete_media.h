#pragma once

#include "core/json_store.h"

#include <QString>
#include <QStringList>
#include <functional>

class Project;

// Media files an edit makes obsolete go to the removal queue only when they
// lie inside the dictionary folder and no other record still uses them: a
// file chosen for import outside the dictionary is never deleted, nor a file
// two signs share.
class ObsoleteMedia
{
public:
    ObsoleteMedia(const Project &project, std::function<void(const QString &)> queueRemoval);

    // Queues `path` unless it is no media file name, lies outside the
    // dictionary, a sign other than `exceptSign` uses it, or it is among
    // `stillUsed`.
    void queue(const QString &path, const Json &exceptSign = Json(), const QStringList &stillUsed = {}) const;

private:
    bool liesInDictionary(const QString &path) const;
    bool usedByOtherSign(const QString &path, const Json &exceptSign) const;

    const Project &m_project;
    std::function<void(const QString &)> m_queueRemoval;
};
