/*
 * Rebuilds a sign's JSON file from its in-memory record, starting from the file's current object
 * (or the object the load kept) so that keys the record does not carry stay where they were. write
 * deletes when no sign is given. Otherwise fillBase overwrites the record's own keys and hands
 * senses, sentences, extra media and texts to helpers, each of which reuses the old object matched
 * by id or langId. After a successful write, the sign count rises for a file that held no sign
 * yet, and when the path changed, the media file named by the old path is passed on as obsolete.
 * remove drops the kept object, deletes the file and any other spellings of its name, and releases
 * a lock file beside it.
 */
#include "model/sign_file_writer.h"

#include "model/media_names.h"
#include "model/project.h"
#include "model/project_services.h"
#include "model/timed_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// The object of `list` (an array) whose `key` equals `value`, or null.
const Json *findIn(const Json *list, const char *key, const Json &value)
{
    // A missing or non-array list gives null, so callers can pass the member of an absent object
    // unchecked.
    if (!list || !list->is_array())
        return nullptr;
    for (const Json &item : *list) {
        // Items that are not objects or lack the key are skipped. The first match wins, so with a
        // duplicated id only the first old object is reused.
        if (item.is_object() && item.contains(key) && item[key] == value)
            return &item;
    }
    return nullptr;
}

// The stored form of a media path: the media folder and the file name; an
// empty text for a record without a file.
QString storedPath(const char *folder, const QString &path)
{
    // Only the file name survives: "/home/d/_signs/a.mp4" with folder "/_signs/" gives
    // "/_signs/a.mp4".
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QString() : QLatin1String(folder) + name;
}

// Only the texts with content, ascending by language, each on the old
// object of its language where there is one.
template <typename Text>
Json textList(const Json *old, QList<Text> &texts)
{
    // When every text is empty the stored list is [], so placeholders alone never reach the file.
    const bool anyContent = std::any_of(texts.begin(), texts.end(), [](const Text &t) { return !t.text.isEmpty(); });
    Json list = Json::array();
    if (!anyContent)
        return list;
    // Sorts the record's own list in place, which is why it is taken by non-const reference; the
    // stable sort keeps texts of one language in their order.
    std::stable_sort(texts.begin(), texts.end(), [](const Text &a, const Text &b) { return a.lang_id < b.lang_id; });
    for (const Text &text : texts) {
        if (text.text.isEmpty())
            continue;
        // Reusing the old object of the same language keeps any other keys it held. Empty texts
        // were skipped just above and so are dropped from the file.
        const Json *previous = findIn(old, "langId", Json(text.lang_id));
        Json object = previous ? *previous : Json::object();
        object["langId"] = text.lang_id;
        object["text"] = JsonStore::fromQString(text.text);
        list.push_back(std::move(object));
    }
    return list;
}

} // namespace

SignFileWriter::SignFileWriter(Project &project)
    : m_project(project)
{
}

bool SignFileWriter::write(const SignPtr &sign, const Json &deletedId)
{
    // The id comes from the record, or from deletedId when there is no record. An id of 0, which
    // idOf gives a record without one, is refused like a non-integer id.
    const auto id = JsonStore::toInteger(sign ? sign->id : deletedId);
    if (!id || *id == 0)
        return false;
    if (!sign)
        return remove(*id);

    const QString dictionary = m_project.project_dir();
    const QString folder = dictionary + QLatin1String("/_signs");
    // For id 5 this is "<dictionary>/_signs/5.json".
    const QString file = folder + QLatin1Char('/') + QString::number(*id) + QLatin1String(".json");
    const CheckedFiles::Result checked = CheckedFiles::check(dictionary, file);
    if (checked.isRefused()) {
        m_project.warnFileRefused(checked);
        return false;
    }
    // The file on disk is the base; an object the load kept for the sign
    // stands in when the file cannot be read.
    const std::optional<Json> onDisk = JsonStore::readFileInside(dictionary, file);
    Json base = Json::object();
    if (onDisk && onDisk->is_object())
        base = *onDisk;
    else if (const std::shared_ptr<Json> kept = m_project.rawSign(*id))
        base = *kept;
    // A file that held no sign yet (none, or the stub of a new sign) adds one.
    const bool adds = checked.missing() || (onDisk && onDisk->is_object() && onDisk->contains("new"));
    // fillBase fills this with the path stored before the write.
    QString previousPath;
    fillBase(base, *sign, previousPath);
    // The folder is never made here: a missing one means the dictionary is
    // gone, and the write fails.
    const bool written = TimedWrite::run(
        [dictionary, file, content = base] { return JsonStore::writeFileInside(dictionary, file, content).ok(); },
        TimedWrite::kSignFileMs);
    // A failed or timed-out write changes nothing counted, and the caller gets false.
    if (!written) {
        warnNetworkLost(m_project);
        return false;
    }
    // The count changes only after the write succeeded, and only for a file that did not hold a
    // sign before.
    if (adds)
        m_project.signCountKeeper().changed(+1);
    const QString newPath = JsonStore::text(base, "path");
    // Example: old "/_signs/a.mp4" and new "/_signs/b.mp4" pass "<dictionary>/_signs/a.mp4" on as
    // obsolete. An old record without a file passes nothing.
    if (previousPath != newPath && !QFileInfo(previousPath).fileName().isEmpty()) {
        if (ProjectServices *pm = m_project.services())
            pm->addObsoleteMedia(folder + QLatin1Char('/') + QFileInfo(previousPath).fileName());
    }
    return true;
}

bool SignFileWriter::remove(qint64 id)
{
    // Dropped before the file is touched, so even when removal fails a later write of this id no
    // longer builds on the deleted sign's kept object.
    m_project.dropRawSign(id);
    const QString dictionary = m_project.project_dir();
    const QString folder = dictionary + QLatin1String("/_signs");
    const QString name = QString::number(id) + QLatin1String(".json");
    const QString file = folder + QLatin1Char('/') + name;
    const CheckedFiles::Result removed = CheckedFiles::remove(dictionary, file);
    // A file that is already missing is not an error: the caller gets true, but the count is not
    // lowered.
    if (!removed && !removed.missing()) {
        m_project.warnFileRefused(removed);
        return false;
    }
    // Only a file actually removed lowers the count and releases its lock file.
    if (removed) {
        m_project.signCountKeeper().changed(-1);
        const QString lock = file + QLatin1String(".lock");
        if (QFileInfo::exists(lock)) {
            if (ProjectServices *pm = m_project.services())
                pm->releaseSignLock(lock);
        }
    }
    // "5.JSON" is the file "5.json" too: the sign must not come back with it.
    const QStringList spellings = QDir(folder).entryList({name}, QDir::Files);
    // Failures here are ignored; the main file is already gone.
    for (const QString &spelling : spellings)
        CheckedFiles::remove(dictionary, folder + QLatin1Char('/') + spelling);
    return true;
}

void SignFileWriter::fillBase(Json &base, Sign &sign, QString &previousPath)
{
    // "new" marks the stub of a new sign. Removing it means the next write is not counted as
    // adding.
    base.erase("new");
    base["id"] = sign.id;
    base["modifiedDateTime"] = JsonStore::fromQString(sign.modified_datetime);
    const QString path = storedPath("/_signs/", sign.path);
    // The new path is the fallback, so a base without a stored path reports the new path as the
    // previous one and nothing is made obsolete.
    previousPath = JsonStore::text(base, "path", path);
    base["path"] = JsonStore::fromQString(path);
    base["hash"] = JsonStore::fromQString(sign.hash);
    // The codes are rebuilt whole from the record; old entries do not survive.
    base["componentCodes"] = Json::array();
    for (const QString &code : sign.component_codes)
        base["componentCodes"].push_back(JsonStore::fromQString(code));

    // A copy of the old senses is taken before base["senses"] is replaced. Senses missing from the
    // record are dropped, and the order follows the record.
    const Json oldSenses = base.contains("senses") ? base["senses"] : Json::array();
    Json senses = Json::array();
    for (Sense &sense : sign.senses)
        senses.push_back(senseObject(findIn(&oldSenses, "id", sense.id), sense));
    base["senses"] = std::move(senses);

    const Json oldMedia = base.contains("extraMediaFiles") ? base["extraMediaFiles"] : Json::array();
    base["extraMediaFiles"] = extraMediaList(&oldMedia, sign);
    const Json oldTexts = base.contains("extraTexts") ? base["extraTexts"] : Json::array();
    base["extraTexts"] = textList(&oldTexts, sign.extra_texts);
}

Json SignFileWriter::senseObject(const Json *old, Sense &sense)
{
    // Starting from the old object keeps keys this writer does not set.
    Json object = old ? *old : Json::object();
    object["id"] = sense.id;
    // Sorts the record's list in place. Glosses share this list (see GlossText), so they see the
    // sorted order too.
    std::sort(sense.dialect_ids->begin(), sense.dialect_ids->end());
    object["dialectIds"] = Json::array();
    for (qint64 dialect : *sense.dialect_ids)
        object["dialectIds"].push_back(dialect);
    // A missing category is written as null rather than removed.
    object["grammarCategoryId"] = sense.grammar_category_id ? Json(*sense.grammar_category_id) : Json(nullptr);
    object["glossTexts"] = textList(JsonStore::member(old, "glossTexts"), sense.gloss_texts);
    const Json *oldSentences = JsonStore::member(old, "sentences");
    Json sentences = Json::array();
    for (Sentence &sentence : sense.sentences)
        sentences.push_back(sentenceObject(findIn(oldSentences, "id", sentence.id), sentence));
    object["sentences"] = std::move(sentences);
    return object;
}

Json SignFileWriter::sentenceObject(const Json *old, Sentence &sentence)
{
    Json object = old ? *old : Json::object();
    object["id"] = sentence.id;
    object["path"] = JsonStore::fromQString(storedPath("/_sentences/", sentence.path));
    object["hash"] = JsonStore::fromQString(sentence.hash);
    object["sentenceTexts"] = textList(JsonStore::member(old, "sentenceTexts"), sentence.sentence_texts);
    return object;
}

Json SignFileWriter::extraMediaList(const Json *old, Sign &sign)
{
    // Videos come first, then ascending integer id, with non-integer ids ranked as 0. Example:
    // picture 3, video 7, video 2 become video 2, video 7, picture 3.
    auto rank = [](const ExtraMediaFile &file) {
        return std::make_pair(MediaNames::isVideo(file.path) ? 0 : 1, JsonStore::toInteger(file.id).value_or(0));
    };
    std::stable_sort(sign.extra_media_files.begin(), sign.extra_media_files.end(),
                     [&rank](const ExtraMediaFile &a, const ExtraMediaFile &b) { return rank(a) < rank(b); });
    Json list = Json::array();
    for (const ExtraMediaFile &file : sign.extra_media_files) {
        // The folder follows the media object's type, not the path test used for the rank.
        const bool video = file.media_object.mediatype() == QLatin1String("ex_video");
        Json object = findIn(old, "id", file.id) ? *findIn(old, "id", file.id) : Json::object();
        object["id"] = file.id;
        object["path"] = JsonStore::fromQString(storedPath(video ? "/_extra_videos/" : "/_extra_pictures/", file.path));
        object["hash"] = JsonStore::fromQString(file.hash);
        list.push_back(std::move(object));
    }
    return list;
}

void SignFileWriter::warnNetworkLost(const Project &project)
{
    // Without services no warning is shown.
    if (ProjectServices *pm = project.services())
        pm->showWarning(tr("Network access to dictionary lost."), tr("Please close dictionary and try again later."));
}
