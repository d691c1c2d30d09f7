#include "manager/obsolete_media.h"

#include "model/media_names.h"
#include "model/project.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString normal(const QString &path)
{
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool uses(const Sign &sign, const QString &path)
{
    if (normal(sign.path) == path)
        return true;
    for (const Sense &sense : sign.senses) {
        for (const Sentence &sentence : sense.sentences) {
            if (normal(sentence.path) == path)
                return true;
        }
    }
    for (const ExtraMediaFile &file : sign.extra_media_files) {
        if (normal(file.path) == path)
            return true;
    }
    return false;
}

} // namespace

ObsoleteMedia::ObsoleteMedia(const Project &project, std::function<void(const QString &)> queueRemoval)
    : m_project(project)
    , m_queueRemoval(std::move(queueRemoval))
{
}

bool ObsoleteMedia::liesInDictionary(const QString &path) const
{
    const QString dictionary = QFileInfo(m_project.project_dir()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !dictionary.isEmpty() && file.startsWith(dictionary + QLatin1Char('/'));
}

bool ObsoleteMedia::usedByOtherSign(const QString &path, const Json &exceptSign) const
{
    const std::optional<qint64> except = Project::getSignID(exceptSign);
    for (const SignPtr &sign : m_project.signs) {
        if (except && Project::getSignID(sign->id) == except)
            continue;
        if (uses(*sign, path))
            return true;
    }
    return false;
}

void ObsoleteMedia::queue(const QString &path, const Json &exceptSign, const QStringList &stillUsed) const
{
    // A stored path naming a sign file, a lock or anything but a media file
    // is no media path: no deletion reaches it.
    if (path.isEmpty() || !MediaNames::isMediaFileName(QFileInfo(path).fileName()) || !liesInDictionary(path))
        return;
    const QString file = normal(path);
    for (const QString &used : stillUsed) {
        if (normal(used) == file)
            return;
    }
    if (usedByOtherSign(file, exceptSign))
        return;
    m_queueRemoval(path);
}
