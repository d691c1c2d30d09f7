/*
 * Decides whether a media file an edit leaves behind may be removed. A path passes only if it has
 * a media file name, resolves inside the dictionary folder, matches none of the caller's
 * still-used paths and is used by no sign other than the excepted one. A path that passes goes to
 * the injected removal callback.
 */
#include "manager/obsolete_media.h"

#include "model/media_names.h"
#include "model/project.h"

#include <QFileInfo>
#include <algorithm>

ObsoleteMedia::ObsoleteMedia(const Project &project, std::function<void(const QString &)> queueRemoval)
    : m_project(project)
    , m_queueRemoval(std::move(queueRemoval))
{
}

bool ObsoleteMedia::liesInDictionary(const QString &path) const
{
    // Both paths are made canonical, so symlinks and ".." segments are resolved before the
    // comparison. A file that does not exist gets an empty canonical path and so never lies
    // inside.
    const QString dictionary = QFileInfo(m_project.project_dir()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // The added slash keeps a sibling folder such as /a/dict2 from counting as inside /a/dict.
    return !dictionary.isEmpty() && file.startsWith(dictionary + QLatin1Char('/'));
}

bool ObsoleteMedia::usedByOtherSign(const QString &path, const Json &exceptSign) const
{
    const std::optional<qint64> except = Project::getSignID(exceptSign);
    const QList<SignPtr> users = m_project.signIdIndex().usersOf(m_project.signs, path);
    // With no id in exceptSign, any user at all counts. Otherwise only users whose id differs from
    // the excepted one count.
    return std::any_of(users.begin(), users.end(),
                       [&except](const SignPtr &sign) { return !except || Project::getSignID(sign->id) != except; });
}

void ObsoleteMedia::queue(const QString &path, const Json &exceptSign, const QStringList &stillUsed) const
{
    // A stored path naming a sign file, a lock or anything but a media file
    // is no media path: no deletion reaches it.
    if (path.isEmpty() || !MediaNames::isMediaFileName(QFileInfo(path).fileName()) || !liesInDictionary(path))
        return;
    // Paths are compared by their mediaKey, both against stillUsed and in the sign index.
    const QString file = SignIdIndex::mediaKey(path);
    for (const QString &used : stillUsed) {
        if (SignIdIndex::mediaKey(used) == file)
            return;
    }
    if (usedByOtherSign(file, exceptSign))
        return;
    m_queueRemoval(path);
}
