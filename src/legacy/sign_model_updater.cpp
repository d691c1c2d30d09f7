/*
 * Loads one sign of the open old store into plain lists and per-sense maps. `load` asks the parent
 * ProjectUpdater for the sign's video, senses, extra media, sentences, dialects, categories,
 * components and texts. Each usable file name becomes a media record under the folder of the
 * driver's current file. The parent must be a ProjectUpdater with a store open, and without a
 * current file `load` leaves everything as it was. `readSenses` needs `gloss_list` filled first;
 * `modelReset` is queued after a full load but emitted at once after a clearing one.
 */
#include "legacy/sign_model_updater.h"

#include "core/checked_files.h"
#include "legacy/project_updater.h"
#include "legacy/talvo_database_manager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <algorithm>

using namespace Legacy;

SignModelUpdater::SignModelUpdater(ProjectUpdater *parent, std::optional<qint64> signId, std::optional<qint64> glossId)
    : QObject(parent)
{
    load(signId, glossId);
}

ProjectUpdater *SignModelUpdater::driver() const
{
    // Null when the parent is not a ProjectUpdater, which makes load do nothing.
    return qobject_cast<ProjectUpdater *>(parent());
}

std::optional<QString> SignModelUpdater::data_dir() const
{
    const ProjectUpdater *updater = driver();
    if (!updater || updater->current_project_filename.isEmpty())
        return std::nullopt;
    return QFileInfo(updater->current_project_filename).path();
}

QString SignModelUpdater::get_root(const QString &mediaType) const
{
    QString folder = QStringLiteral("signs");
    if (mediaType == QLatin1String("ex_video"))
        folder = QStringLiteral("extra_videos");
    else if (mediaType == QLatin1String("ex_picture"))
        folder = QStringLiteral("extra_pictures");
    else if (mediaType == QLatin1String("sent"))
        folder = QStringLiteral("sentences");
    // Without a current file the root loses its folder part, becoming "/signs" and the like.
    return data_dir().value_or(QString()) + QLatin1Char('/') + folder;
}

void SignModelUpdater::clear()
{
    sign_id.reset();
    gloss_id.reset();
    sign_video.clear();
    gloss_list.clear();
    sentence_dict.clear();
    dialect_dict.clear();
    gram_cat_dict.clear();
    extra_videos.clear();
    extra_pictures.clear();
    component_list.clear();
    extra_text_dict.clear();
}

void SignModelUpdater::clearAndReset(bool resetModel)
{
    clear();
    if (resetModel)
        Q_EMIT modelReset();
    // Pending events are processed even when no reset is emitted.
    QCoreApplication::processEvents();
}

std::optional<MediaObject> SignModelUpdater::mediaObject(const QString &name, const QString &mediaType,
                                                         const QVariant &id) const
{
    if (!CheckedFiles::isPlainName(name))
        return std::nullopt;
    // The record carries only path, type and id; the row id defaults to 0.
    return MediaObject(get_root(mediaType) + QLatin1Char('/') + name, mediaType, QVariant(), std::nullopt, 0, id);
}

QList<MediaObject> SignModelUpdater::extraMedia(const QList<MediaLink> &links, const QString &mediaType) const
{
    QList<MediaObject> media;
    for (const MediaLink &link : links) {
        // Unusable names are dropped, so the list can be shorter than the links.
        if (const std::optional<MediaObject> record = mediaObject(link.path, mediaType, link.id))
            media.append(*record);
    }
    return media;
}

void SignModelUpdater::load(std::optional<qint64> signId, std::optional<qint64> glossId, bool reset_model)
{
    ProjectUpdater *updater = driver();
    if (!data_dir() || !updater)
        return;
    // The ids are set before the video is read, but a sign without a video clears them again
    // through clearAndReset.
    sign_id = signId;
    gloss_id = glossId;
    sign_video.clear();
    const std::optional<QString> video =
        signId && *signId && updater->dbm ? updater->dbm->reads().getSignVideo(*signId) : std::nullopt;
    if (!video) {
        clearAndReset(reset_model);
        return;
    }
    // A stored but unusable video name still lets the load go on, with sign_video left empty.
    if (const std::optional<MediaObject> record = mediaObject(*video, QStringLiteral("sign")))
        sign_video.append(*record);
    gloss_list = updater->getGlossesForSign(*signId);
    extra_videos = extraMedia(updater->getExVideos(*signId), QStringLiteral("ex_video"));
    extra_pictures = extraMedia(updater->getExPictures(*signId), QStringLiteral("ex_picture"));
    readSenses(*signId);
    readTexts(*signId);
    // Without a chosen sense, the first sense of the sign becomes current.
    if (!gloss_id && !gloss_list.isEmpty())
        gloss_id = gloss_list.first().id;
    if (reset_model)
        QMetaObject::invokeMethod(this, &SignModelUpdater::modelReset, Qt::QueuedConnection);
}

void SignModelUpdater::readSenses(qint64 signId)
{
    ProjectUpdater *updater = driver();
    // Reached only from load after a video was read, so the driver and its store are present here.
    const StoreReads &reads = updater->dbm->reads();
    sentence_dict.clear();
    dialect_dict.clear();
    gram_cat_dict.clear();
    for (const Gloss &sense : std::as_const(gloss_list)) {
        QList<Sentence> sentences;
        for (const Legacy::Sentence &stored : reads.getSentences(signId, sense.id)) {
            // The stored name is kept as it stands; a record is made only when the name is usable,
            // so an unusable name leaves `video` empty.
            Sentence sentence{stored.id, stored.videoId, stored.videoPath, std::nullopt, stored.texts};
            if (!stored.videoPath.toString().isEmpty())
                sentence.video = mediaObject(stored.videoPath.toString(), QStringLiteral("sent"));
            sentences.append(sentence);
        }
        sentence_dict.set(sense.id, sentences);
        dialect_dict.set(sense.id, updater->getGlossDialects(signId, sense.id));
        gram_cat_dict.set(sense.id, reads.getGramCats(signId, sense.id));
    }
}

void SignModelUpdater::readTexts(qint64 signId)
{
    ProjectUpdater *updater = driver();
    component_list = updater->getComponents(signId);
    // Components are kept in ascending text order, whatever order the store returned.
    std::sort(component_list.begin(), component_list.end());
    extra_text_dict = updater->getExTexts(signId);
    // Every language gets an entry, empty ones included. Example: languages 1 and 2 with text only
    // for 1 give 2 an empty string.
    for (qint64 languageId : updater->getLangIds()) {
        if (extra_text_dict.value(languageId).value_or(QString()).isEmpty())
            extra_text_dict.set(languageId, QString());
    }
}

#include "moc_sign_model_updater.cpp"
