/*
 * Builds the in-memory records of a sign (sign, senses, sentences, extra media and language texts)
 * from its stored JSON object, and turns them back into JSON. Construction also completes the
 * stored object in place: text lists gain placeholders for missing written languages, and sense
 * ids are made unique against the ids the project has seen, overwriting the stored id when needed.
 * Each record has toJsn, with editor keys such as "empty" and language names, and toFinalJsn, with
 * only the stored keys. A SignBuild carries the project and an apart flag: an apart build neither
 * settles sense ids nor shortens media names on disk, and buildApart gives null when shortening
 * would have been needed.
 */
#include "model/sign_records.h"

#include "model/media_names.h"
#include "model/project.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>

namespace {

// The original file name of a new sign's video: not a path, so the save road
// sees the video as not yet imported.
const QString kNotImported = QStringLiteral("__new_sign_video__");

bool flag(const Json *object, const char *key, bool fallback = false)
{
    const Json *value = JsonStore::member(object, key);
    // A value that is not boolean counts as absent: "empty": 1 gives the fallback.
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

Json idOf(const Json &object)
{
    const Json *value = JsonStore::member(&object, "id");
    // A missing or null id becomes 0.
    return value && !value->is_null() ? *value : Json(0);
}

bool hasContent(const Json &entry)
{
    const Json *text = JsonStore::member(&entry, "text");
    // Only a non-empty string counts as content.
    return text && text->is_string() && !text->get_ref<const std::string &>().empty();
}

// Completes a list of language texts in place with a placeholder for each
// written language without an entry (appended). With `onlyWithContent`, a
// list without any non-empty text is left alone and gives no texts. Returns
// the entries to build records from. (The language names are given to the
// records, not written into the stored objects.)
std::vector<const Json *> completeTexts(Json &object, const char *key, const Project &project,
                                        bool onlyWithContent)
{
    // A non-object gives no entries and is left alone.
    if (!object.is_object())
        return {};
    // Only lists built without onlyWithContent (sentence texts) get a new array. Gloss and
    // extra-text lists that are absent stay absent.
    if (!object.contains(key) || !object[key].is_array()) {
        if (onlyWithContent)
            return {};
        object[key] = Json::array();
    }
    Json &list = object[key];
    // Example: glossTexts [{"langId":1,"text":""}] gives no records and leaves the stored list as
    // it was.
    if (onlyWithContent && std::none_of(list.begin(), list.end(), hasContent))
        return {};
    // Example: written languages 1, 2 and 3, and a list holding only langId 2. Placeholders for 1
    // and 3 are appended after it, giving the order 2, 1, 3. Entries without an integer langId
    // count as -1 and match no language.
    for (const WrittenLanguage &language : project.writtenLanguages) {
        auto entry = std::find_if(list.begin(), list.end(), [&language](const Json &item) {
            return JsonStore::integer(item, "langId", -1) == language.id;
        });
        if (entry == list.end()) {
            Json placeholder = Json::object();
            placeholder["langId"] = language.id;
            placeholder["langName"] = JsonStore::fromQString(language.name);
            placeholder["text"] = "";
            list.push_back(std::move(placeholder));
        }
    }
    // The pointers are taken only after every push_back, since appending can reallocate the array
    // and invalidate earlier pointers.
    std::vector<const Json *> entries;
    entries.reserve(list.size());
    for (const Json &entry : list)
        entries.push_back(&entry);
    return entries;
}

// Gives every text the name of its written language.
template <typename Text>
void nameLanguages(QList<Text> &texts, const Project &project)
{
    // A text whose language is not a written language keeps the name read from its object.
    for (Text &text : texts) {
        for (const WrittenLanguage &language : project.writtenLanguages) {
            if (language.id == text.lang_id) {
                text.lang_name = language.name;
                break;
            }
        }
    }
}

// Serves every record type with toJsn/toFinalJsn, not only texts.
Json textsJson(const auto &texts, bool final)
{
    Json list = Json::array();
    for (const auto &text : texts)
        list.push_back(final ? text.toFinalJsn() : text.toJsn());
    return list;
}

QString storedPath(const QString &folderName, const QString &path)
{
    // Example: folder "_sentences" and "/d/x/a.mp4" give "/_sentences/a.mp4".
    if (path.isEmpty())
        return QString();
    return QLatin1Char('/') + folderName + QLatin1Char('/') + QFileInfo(path).fileName();
}

// The file a record's stored path names, with an over-long name shortened on
// disk (a build apart only notes that it must be).
QString mediaPath(SignBuild &build, const QString &stored, const QString &folderName)
{
    MediaPathFinder &finder = build.project.mediaPaths();
    const QString path = finder.resolveStored(stored, folderName);
    if (path.isEmpty())
        return path;
    // An apart build only checks: if the shortened form would differ it notes that and keeps the
    // long path.
    if (build.apart) {
        if (MediaNames::checkFilepathLength(path, false) != path)
            build.shorteningNeeded = true;
        return path;
    }
    const QString shortened = MediaNames::checkFilepathLength(path, true);
    if (shortened != path)
        finder.noteMade(shortened);
    return shortened;
}

// A build in the load's order for the constructors given the dictionary
// alone; it lives until their record is built.
SignBuild &inTurn(SignBuild &&build)
{
    return build;
}

} // namespace

// ---------------------------------------------------------------- texts

InternedTexts &LanguageText::LanguageNames::texts()
{
    // One interned store of language names, made at first use and shared by all texts.
    static InternedTexts names;
    return names;
}

LanguageText::LanguageText(const Json *object, int order)
    : order(order)
{
    if (!object)
        return;
    lang_id = JsonStore::integer(*object, "langId");
    lang_name = JsonStore::text(*object, "langName");
    text = JsonStore::text(*object, "text");
    empty = flag(object, "empty");
    // A stored "order" overrides the position and is clamped to int: 5000000000 becomes INT_MAX.
    this->order = int(std::clamp<qint64>(JsonStore::integer(*object, "order", order), INT_MIN, INT_MAX));
}

Json LanguageText::textJsn() const
{
    Json object = Json::object();
    object["langId"] = lang_id;
    object["langName"] = JsonStore::fromQString(lang_name);
    object["text"] = JsonStore::fromQString(text);
    return object;
}

// The final form drops the language name and the "empty" flag.
Json LanguageText::toFinalJsn() const
{
    Json object = Json::object();
    object["langId"] = lang_id;
    object["text"] = JsonStore::fromQString(text);
    return object;
}

SentenceText::SentenceText(const Json *object, int order)
    : LanguageText(object, order)
{
}

Json SentenceText::toJsn() const
{
    Json object = textJsn();
    object["empty"] = empty;
    return object;
}

ExtraText::ExtraText(const Json *object, int order)
    : SentenceText(object, order)
{
    // Extra texts ignore a stored "order" and always take their position in the list.
    this->order = order;
}

GlossText::GlossText(const Json *object, const Json &senseId, const Json &signId,
                     std::shared_ptr<QList<qint64>> dialectIds, int order)
    : LanguageText(object, order)
    , sense_id(senseId)
    , sign_id(signId)
    , dialect_ids(dialectIds ? std::move(dialectIds) : std::make_shared<QList<qint64>>())
{
}

Json GlossText::toJsn() const
{
    Json object = textJsn();
    object["signId"] = sign_id;
    object["senseId"] = sense_id;
    object["dialectIds"] = Json::array();
    for (qint64 dialect : *dialect_ids)
        object["dialectIds"].push_back(dialect);
    object["empty"] = empty;
    return object;
}

// ---------------------------------------------------------------- sentence

Sentence::Sentence(Project &project, Json &object)
    : Sentence(inTurn({project, false, false}), object)
{
}

Sentence::Sentence(SignBuild &build, Json &object)
    : id(idOf(object))
    , hash(JsonStore::text(object, "hash"))
    , empty(flag(&object, "empty"))
{
    // The text lists below are always completed, so every sentence has one text per written
    // language.
    path = mediaPath(build, JsonStore::text(object, "path"), QStringLiteral("_sentences"));
    media_object = MediaObject(path, QStringLiteral("sent"), QVariant(), std::nullopt, 0, QVariant(), hash);
    int order = 0;
    const std::vector<const Json *> texts = completeTexts(object, "sentenceTexts", build.project, false);
    sentence_texts.reserve(qsizetype(texts.size()));
    for (const Json *entry : texts)
        sentence_texts.append(SentenceText(entry, order++));
    nameLanguages(sentence_texts, build.project);
}

Json Sentence::toJsn() const
{
    // Starts from the final form, then replaces the texts with their editor form and adds "empty".
    Json object = toFinalJsn();
    object["sentenceTexts"] = textsJson(sentence_texts, false);
    object["empty"] = empty;
    return object;
}

Json Sentence::toFinalJsn() const
{
    Json object = Json::object();
    object["id"] = id;
    object["path"] = JsonStore::fromQString(storedPath(QStringLiteral("_sentences"), path));
    object["hash"] = JsonStore::fromQString(hash);
    object["sentenceTexts"] = textsJson(sentence_texts, true);
    return object;
}

// ---------------------------------------------------------------- sense

Sense::Sense(Project &project, Json *object, const Json &signId)
    : Sense(inTurn({project, false, false}), object, signId)
{
}

Sense::Sense(SignBuild &build, Json *object, const Json &signId)
    : sign_id(signId)
    , dialect_ids(std::make_shared<QList<qint64>>())
    , empty(flag(object, "empty"))
{
    Project &project = build.project;
    // Without an object, the id comes from getId of an empty object: 0 for the first such sense, a
    // fresh id for later ones. An apart build just takes 0.
    if (!object || !object->is_object()) {
        id = build.apart ? idOf(Json::object()) : getId(project, Json::object());
        return;
    }
    // Dialect ids that are not integers are skipped.
    if (const Json *dialects = JsonStore::member(object, "dialectIds"); dialects && dialects->is_array()) {
        dialect_ids->reserve(qsizetype(dialects->size()));
        for (const Json &dialect : *dialects) {
            if (const auto value = JsonStore::toInteger(dialect))
                dialect_ids->append(*value);
        }
    }
    if (const Json *category = JsonStore::member(object, "grammarCategoryId"))
        grammar_category_id = JsonStore::toInteger(*category);
    id = idOf(*object);
    // The id is settled before the glosses are built, so they get the settled id.
    if (!build.apart)
        settleId(project, object);
    int order = 0;
    const std::vector<const Json *> texts = completeTexts(*object, "glossTexts", project, true);
    gloss_texts.reserve(qsizetype(texts.size()));
    for (const Json *entry : texts)
        gloss_texts.append(GlossText(entry, id, sign_id, dialect_ids, order++));
    nameLanguages(gloss_texts, project);
    if (auto found = object->find("sentences"); found != object->end() && found->is_array()) {
        sentences.reserve(qsizetype(found->size()));
        // Sentences that are not objects are skipped.
        for (Json &sentence : *found) {
            if (sentence.is_object())
                sentences.append(Sentence(build, sentence));
        }
    }
}

void Sense::settleId(Project &project, Json *object)
{
    const bool stored = object && object->is_object();
    const Json settled = getId(project, stored ? *object : Json::object());
    // When getId changed the id, the stored JSON gets the new one too.
    if (stored && settled != idOf(*object))
        (*object)["id"] = settled;
    // An unchanged id leaves the glosses as they are.
    if (settled == id)
        return;
    id = settled;
    for (GlossText &gloss : gloss_texts)
        gloss.sense_id = settled;
}

Json Sense::getId(Project &project, const Json &object)
{
    const Json stored = idOf(object);
    auto &seen = project.old_sense_ids;
    // The first sense seen with an id keeps it.
    if (seen.insert(stored))
        return stored;
    // A repeated non-zero id is kept when the project ignores duplicates; a repeated 0 is always
    // replaced.
    if (stored != Json(0) && project.ignore_duplicate_sense_id_check)
        return stored;
    Json fresh;
    if (const auto newId = project.newSenseId()) {
        fresh = *newId;
    } else {
        // Without a new id from the project, "n" is appended until the text is unseen: with 12 and
        // "12n" taken, the result is "12nn".
        std::string text = stored.is_string() ? stored.get<std::string>() : stored.dump();
        do {
            text += 'n';
        } while (seen.contains(Json(text)));
        fresh = text;
    }
    // The fresh id is noted as seen, and the project is flagged as having changed sense ids.
    seen.insert(fresh);
    project.sense_ids_changed = true;
    return fresh;
}

Json Sense::toJsn() const
{
    Json object = Json::object();
    object["id"] = id;
    object["dialectIds"] = Json::array();
    for (qint64 dialect : *dialect_ids)
        object["dialectIds"].push_back(dialect);
    object["grammarCategoryId"] = grammar_category_id ? Json(*grammar_category_id) : Json(nullptr);
    object["glossTexts"] = textsJson(gloss_texts, false);
    object["sentences"] = textsJson(sentences, false);
    object["empty"] = empty;
    return object;
}

Json Sense::toFinalJsn() const
{
    // The editor form is reused, with the lists swapped for their final forms and "empty" removed.
    Json object = toJsn();
    object["glossTexts"] = textsJson(gloss_texts, true);
    object["sentences"] = textsJson(sentences, true);
    object.erase("empty");
    return object;
}

// ---------------------------------------------------------------- extra media

ExtraMediaFile::ExtraMediaFile(Project &project, const Json &object)
    : ExtraMediaFile(inTurn({project, false, false}), object)
{
}

ExtraMediaFile::ExtraMediaFile(SignBuild &build, const Json &object)
    : id(idOf(object))
    , hash(JsonStore::text(object, "hash"))
    , empty(flag(&object, "empty"))
{
    const QString stored = JsonStore::text(object, "path");
    if (!stored.isEmpty())
        path = mediaPath(build, stored, MediaNames::extraMediaFolder(stored));
    // Any path not recognised as a picture, the empty path included, is typed as video.
    const QString type = MediaNames::isPicture(path) ? QStringLiteral("ex_picture") : QStringLiteral("ex_video");
    media_object = MediaObject(path, type, QVariant(), std::nullopt, 0, QVariant(), hash);
}

Json ExtraMediaFile::toJsn() const
{
    Json object = toFinalJsn();
    object["empty"] = empty;
    return object;
}

Json ExtraMediaFile::toFinalJsn() const
{
    Json object = Json::object();
    object["id"] = id;
    QString stored;
    if (!path.isEmpty()) {
        const QFileInfo file(path);
        // The stored path uses the file's parent folder name: "/d/_extra_pictures/p.png" gives
        // "/_extra_pictures/p.png".
        stored = QLatin1Char('/') + file.dir().dirName() + QLatin1Char('/') + file.fileName();
    }
    object["path"] = JsonStore::fromQString(stored);
    object["hash"] = JsonStore::fromQString(hash);
    return object;
}

// ---------------------------------------------------------------- sign

Sign::Sign(Project &project, std::shared_ptr<Json> object)
    : Sign(inTurn({project, false, false}), std::move(object))
{
}

Sign::Sign(SignBuild &build, std::shared_ptr<Json> object)
    : jsn(std::move(object))
    , project_directory(build.project.project_dir())
{
    Project &project = build.project;
    // A missing or non-object JSON gives a sign with id 0 and nothing else read.
    if (!jsn || !jsn->is_object()) {
        id = 0;
        return;
    }
    Json &data = *jsn;
    id = idOf(data);
    isNew = flag(&data, "new");
    modified_datetime = JsonStore::text(data, "modifiedDateTime");
    hash = JsonStore::text(data, "hash");
    path = mediaPath(build, JsonStore::text(data, "path"), QStringLiteral("_signs"));
    media_object = MediaObject(path, QStringLiteral("sign"), QVariant(), std::nullopt, 0, QVariant(), hash,
                               isNew ? kNotImported : path);
    if (const Json *codes = JsonStore::member(&data, "componentCodes"); codes && codes->is_array()) {
        component_codes.reserve(qsizetype(codes->size()));
        for (const Json &code : *codes)
            component_codes.append(JsonStore::toQString(code));
    }
    if (auto found = data.find("senses"); found != data.end() && found->is_array()) {
        senses.reserve(qsizetype(found->size()));
        for (Json &sense : *found)
            senses.append(Sense(build, &sense, id));
    }
    // The first sense becomes the current one.
    if (!senses.isEmpty()) {
        current_sense = 0;
        current_sense_id = senses.first().id;
        current_sense_field = 0;
    }
    int order = 0;
    // Extra texts become records only when some text has content.
    const std::vector<const Json *> texts = completeTexts(data, "extraTexts", project, true);
    extra_texts.reserve(qsizetype(texts.size()));
    for (const Json *entry : texts)
        extra_texts.append(ExtraText(entry, order++));
    nameLanguages(extra_texts, project);
    if (const Json *media = JsonStore::member(&data, "extraMediaFiles"); media && media->is_array()) {
        extra_media_files.reserve(qsizetype(media->size()));
        for (const Json &file : *media)
            extra_media_files.append(ExtraMediaFile(build, file));
    }
    empty = flag(&data, "empty");
}

std::shared_ptr<Sign> Sign::buildApart(Project &project, std::shared_ptr<Json> object)
{
    SignBuild build{project, true, false};
    auto sign = std::make_shared<Sign>(build, std::move(object));
    // A sign that would need a shortened file name is not returned; the caller gets null.
    return build.shorteningNeeded ? nullptr : sign;
}

void Sign::settleSenseIds(Project &project)
{
    Json *stored = nullptr;
    if (jsn && jsn->is_object()) {
        if (const auto found = jsn->find("senses"); found != jsn->end() && found->is_array())
            stored = &*found;
    }
    // One sense record is built per stored element, so index k names the same sense in both.
    for (qsizetype k = 0; k < senses.size(); ++k)
        senses[k].settleId(project, stored ? &(*stored)[std::size_t(k)] : nullptr);
    // The current sense id follows the first sense's settled id.
    if (!senses.isEmpty())
        current_sense_id = senses.first().id;
}

QString Sign::json_file() const
{
    // Integer id 5 gives "<dir>/_signs/5.json"; a string id is used without quotes.
    return project_directory + QLatin1String("/_signs/") + QString::fromStdString(id.is_string() ? id.get<std::string>() : id.dump())
        + QLatin1String(".json");
}

void Sign::releaseObject()
{
    // One shared empty object stands in for the released JSON. A sign without JSON stays without.
    static const std::shared_ptr<Json> released = std::make_shared<Json>(Json::object());
    if (jsn)
        jsn = released;
}

std::shared_ptr<Sign> Sign::deepCopy() const
{
    // The JSON and each sense's dialect list get fresh copies, and each gloss is pointed at its
    // sense's new list, so edits to the copy leave the original's lists alone.
    auto copy = std::make_shared<Sign>(*this);
    if (jsn)
        copy->jsn = std::make_shared<Json>(*jsn);
    for (Sense &sense : copy->senses) {
        sense.dialect_ids = std::make_shared<QList<qint64>>(sense.dialect_ids ? *sense.dialect_ids : QList<qint64>());
        for (GlossText &gloss : sense.gloss_texts)
            gloss.dialect_ids = sense.dialect_ids;
    }
    return copy;
}

void Sign::resetMedia()
{
    // Points the media objects back at the record paths. Extra media files are not touched.
    media_object.setFilename(path);
    for (Sense &sense : senses) {
        for (Sentence &sentence : sense.sentences)
            sentence.media_object.setFilename(sentence.path);
    }
}

Json Sign::toJsn() const
{
    Json object = Json::object();
    object["id"] = id;
    object["modifiedDateTime"] = JsonStore::fromQString(modified_datetime);
    object["path"] = JsonStore::fromQString(storedPath(QStringLiteral("_signs"), path));
    object["hash"] = JsonStore::fromQString(hash);
    object["componentCodes"] = Json::array();
    for (const QString &code : component_codes)
        object["componentCodes"].push_back(JsonStore::fromQString(code));
    object["senses"] = textsJson(senses, false);
    object["extraMediaFiles"] = textsJson(extra_media_files, false);
    object["extraTexts"] = textsJson(extra_texts, false);
    object["empty"] = empty;
    return object;
}

Json Sign::toFinalJsn() const
{
    Json object = toJsn();
    // The lists are swapped for their final forms, and "empty" is removed.
    object["senses"] = textsJson(senses, true);
    object["extraMediaFiles"] = textsJson(extra_media_files, true);
    object["extraTexts"] = textsJson(extra_texts, true);
    object.erase("empty");
    return object;
}
