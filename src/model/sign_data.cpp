/*
 * Converts between a stored sign and the sign-data record held as JSON. `fromSign` builds the
 * record in the editor's key order, using helpers for senses, sentences, texts and extra media.
 * The static accessors read or repair the lists and media entries of a record without failing on
 * missing or mistyped keys. `mediaPaths` walks the record, and `mediaPathsOf` walks the stored
 * sign, in the same order.
 */
#include "model/sign_data.h"

#include "model/sign_records.h"

namespace {

Json textsJson(const auto &texts)
{
    // Each text is written in its `toFinalJsn` form; an empty collection gives an empty array, not
    // null.
    Json list = Json::array();
    for (const auto &text : texts)
        list.push_back(text.toFinalJsn());
    return list;
}

void append(QStringList &paths, const QString &path)
{
    if (!path.isEmpty())
        paths.append(path);
}

void appendOnce(QStringList &paths, const QString &path)
{
    // The media record's file name is added only when it is not listed yet. Path "a.mp4" with file
    // name "a.mp4" gives ["a.mp4"]; with file name "b.mp4" it gives ["a.mp4", "b.mp4"].
    if (!path.isEmpty() && !paths.contains(path))
        paths.append(path);
}

Json sentenceData(const Sentence &sentence)
{
    Json entry = Json::object();
    entry["id"] = sentence.id;
    entry["path"] = JsonStore::fromQString(sentence.path);
    entry["media_object"] = sentence.media_object.toJson();
    entry["hash"] = JsonStore::fromQString(sentence.hash);
    entry["sentenceTexts"] = textsJson(sentence.sentence_texts);
    return entry;
}

Json senseData(const Sense &sense)
{
    Json entry = Json::object();
    entry["id"] = sense.id;
    // `grammarCategoryId` is written only when the sense has one, as the record layout requires.
    if (sense.grammar_category_id)
        entry["grammarCategoryId"] = *sense.grammar_category_id;
    entry["dialectIds"] = Json::array();
    // Every sense must hold its dialect list here: it is read through `*` with no check.
    for (qint64 dialect : *sense.dialect_ids)
        entry["dialectIds"].push_back(dialect);
    entry["glossTexts"] = textsJson(sense.gloss_texts);
    entry["sentences"] = Json::array();
    for (const Sentence &sentence : sense.sentences)
        entry["sentences"].push_back(sentenceData(sentence));
    return entry;
}

} // namespace

SignData::SignData()
    : data(Json::object())
{
}

SignData::SignData(Json object)
    : data(std::move(object))
{
}

SignData SignData::fromSign(const Sign &sign)
{
    Json record = Json::object();
    record["id"] = sign.id;
    record["senses"] = Json::array();
    for (const Sense &sense : sign.senses)
        record["senses"].push_back(senseData(sense));
    record["path"] = JsonStore::fromQString(sign.path);
    record["media_object"] = sign.media_object.toJson();
    record["hash"] = JsonStore::fromQString(sign.hash);
    record["extraTexts"] = textsJson(sign.extra_texts);
    record["componentCodes"] = Json::array();
    for (const QString &code : sign.component_codes)
        record["componentCodes"].push_back(JsonStore::fromQString(code));
    record["extraMediaFiles"] = Json::array();
    for (const ExtraMediaFile &file : sign.extra_media_files)
        record["extraMediaFiles"].push_back(extraMediaEntry(file.id, file.path, file.hash, file.media_object));
    return SignData(std::move(record));
}

Json SignData::extraMediaEntry(const Json &id, const QString &path, const QString &hash, const MediaObject &media)
{
    Json entry = Json::object();
    entry["id"] = id;
    entry["path"] = JsonStore::fromQString(path);
    entry["hash"] = JsonStore::fromQString(hash);
    entry["media_object"] = media.toJson();
    return entry;
}

std::optional<SignData> SignData::fromJson(const Json &value)
{
    // Only the presence of `id` is checked; its type and the rest of the record are taken as they
    // are.
    if (!value.is_object() || !value.contains("id"))
        return std::nullopt;
    return SignData(value);
}

Json SignData::id() const
{
    // A record without an id gives a null value instead of throwing.
    return data.value("id", Json());
}

bool SignData::flag(const char *key) const
{
    const auto found = data.find(key);
    // A flag that is absent or not a boolean reads as false, so "delete": 1 does not count.
    return found != data.end() && found->is_boolean() && found->get<bool>();
}

bool SignData::hasTemporaryId(const Json &entry)
{
    const auto id = entry.find("id");
    // Integer ids mark saved entries; a text such as "n", a null or a missing id marks a new one.
    return id == entry.end() || id->is_null() || id->is_string();
}

MediaObject SignData::mediaObject(const Json &entry, const QString &mediaType)
{
    MediaObject media;
    const auto stored = entry.find("media_object");
    // Only an array counts as a stored media record. Otherwise a fresh record holding just the
    // path is used. The media type is set in either case.
    if (stored != entry.end() && stored->is_array())
        media = MediaObject::fromJson(*stored);
    else
        media.setFilename(JsonStore::text(entry, "path"));
    media.setMediatype(mediaType);
    return media;
}

Json &SignData::list(Json &object, const char *key)
{
    Json &value = object[key];
    // `operator[]` adds the key when it is missing. A value that is not a list, such as null or an
    // object, is replaced by an empty list so that callers can push onto the result.
    if (!value.is_array())
        value = Json::array();
    return value;
}

const Json &SignData::items(const Json &object, const char *key)
{
    // One shared static empty list is returned by reference, so callers can loop over the result
    // without checking it.
    static const Json none = Json::array();
    if (!object.is_object())
        return none;
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : none;
}

QStringList SignData::mediaPaths() const
{
    QStringList paths;
    const auto addEntry = [&paths](const Json &entry, const QString &type) {
        if (!entry.is_object())
            return;
        append(paths, JsonStore::text(entry, "path"));
        appendOnce(paths, mediaObject(entry, type).filename());
    };
    addEntry(data, QStringLiteral("sign"));
    for (const Json &sense : items(data, "senses")) {
        for (const Json &sentence : items(sense, "sentences"))
            addEntry(sentence, QStringLiteral("sent"));
    }
    for (const Json &file : items(data, "extraMediaFiles")) {
        // Extra media add only their path, and repeats are kept; entries that are not objects are
        // skipped.
        if (file.is_object())
            append(paths, JsonStore::text(file, "path"));
    }
    return paths;
}

QStringList mediaPathsOf(const Sign &sign)
{
    QStringList paths;
    // Sign and sentence paths use `append`, so an empty path is dropped but a repeated one is
    // kept, as in `mediaPaths`.
    append(paths, sign.path);
    appendOnce(paths, sign.media_object.filename());
    for (const Sense &sense : sign.senses) {
        for (const Sentence &sentence : sense.sentences) {
            append(paths, sentence.path);
            appendOnce(paths, sentence.media_object.filename());
        }
    }
    for (const ExtraMediaFile &file : sign.extra_media_files)
        append(paths, file.path);
    return paths;
}
