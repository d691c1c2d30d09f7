/*
 * Builds unsaved sign, sense and sentence records for the editor. Each record starts from a small
 * JSON object that holds only the ids the dictionary services hand out. The path, hash and media
 * fields are then set in memory; for a sign or sentence, the hash is that of the chosen video.
 * Nothing is written to disk or added to the project's lists here.
 */
#include "model/new_records.h"

#include "model/media_hashes.h"
#include "model/project.h"
#include "model/project_media_index.h"
#include "model/project_services.h"

#include <QDir>

NewRecords::NewRecords(Project &project, ProjectServices &services)
    : m_project(project)
    , m_services(services)
{
}

QString NewRecords::hashOf(const QString &path) const
{
    // A fresh index of the dictionary's media is built on each call and lent by address to the
    // hasher; it lives only as long as this call.
    const ProjectMediaIndex index(m_project);
    return MediaHashes(m_project.project_dir(), &index).getHash(path);
}

SignPtr NewRecords::getNewSign(const QString &videoPath, const QList<GlossText> &glossTexts)
{
    // The path is turned to forward slashes before hashing, so a file chosen with native
    // separators gets the same stored path and hash as one chosen with slashes.
    const QString path = QDir::fromNativeSeparators(videoPath);
    const QString hash = hashOf(path);
    Json sense = Json::object();
    sense["id"] = JsonStore::fromQString(m_services.getTempId());
    auto object = std::make_shared<Json>(Json::object());
    (*object)["id"] = m_services.getNewSignId();
    (*object)["new"] = true;
    (*object)["hash"] = JsonStore::fromQString(hash);
    (*object)["senses"] = Json::array({sense});
    SignPtr sign;
    {
        // KeepSenseIds is held only while the Sign is constructed; the inner scope ends it before
        // the path fields are set.
        Project::KeepSenseIds keep(m_project);
        sign = std::make_shared<Sign>(m_project, object);
    }
    // The chosen video stays where it is until the save imports it.
    sign->path = path;
    sign->media_object.setFilename(path);
    Sense &first = sign->senses.first();
    // The placeholder gloss carries the sense's id, the sign's id and the sense's dialects, so it
    // belongs to this sign's one sense.
    if (glossTexts.isEmpty())
        first.gloss_texts.append(GlossText(nullptr, first.id, sign->id, first.dialect_ids));
    return sign;
}

Sense NewRecords::getNewSense()
{
    Json object = Json::object();
    object["id"] = JsonStore::fromQString(m_services.getTempId());
    // Unlike getNewSign, here the whole construction of the record, up to its return, runs with
    // KeepSenseIds held.
    Project::KeepSenseIds keep(m_project);
    return Sense(m_project, &object);
}

Sentence NewRecords::getNewSentence(const QString &videoPath, const QList<SentenceText> &texts)
{
    Json object = Json::object();
    object["id"] = JsonStore::fromQString(m_services.getTempId());
    Sentence sentence(m_project, object);
    sentence.path = QDir::fromNativeSeparators(videoPath);
    sentence.hash = hashOf(sentence.path);
    // The media object is rebuilt with the kind "sent" and the hash just computed, so
    // `media_object` and `hash` agree.
    sentence.media_object = MediaObject(sentence.path, QStringLiteral("sent"), QVariant(), std::nullopt, 0, QVariant(),
                                        sentence.hash);
    sentence.sentence_texts = texts;
    return sentence;
}
