/*
 * Builds one merged sign record from a sign row of the reconciliation tree. mergedSign fills a
 * fixed skeleton of fields, then walks the row's children by type. chosenData picks each child's
 * value from A's side, B's side or the edited text according to its merge state. sense, sentence
 * and extraMedia assemble the nested records and collect the media files the sign needs. Texts are
 * stored without empty entries, sorted by language id, and dialect ids are sorted. A sense that
 * was an empty slot on either side is dropped unless the merge gave it content.
 */
#include "merge/merged_sign_data.h"

#include "merge/item_likeness.h"
#include "merge/merge_node.h"

#include <algorithm>

namespace {

bool isType(const MergeNode &row, const char *type)
{
    return row.data_type == QLatin1String(type);
}

bool isTextRow(const MergeNode &row)
{
    return isType(row, "glossTexts") || isType(row, "sentenceTexts") || isType(row, "extraTexts");
}

// The (path, hash) pair of a path row's side.
QString pairPath(const Json &pair)
{
    // Returns the first element of a [path, hash] array as text. Anything else gives an empty
    // path.
    return pair.is_array() && !pair.empty() ? JsonStore::toQString(pair[0]) : QString();
}

Json pairHash(const Json &pair)
{
    // Returns the second element when it is a string and an empty string otherwise, so a stored
    // hash is always a string.
    return pair.is_array() && pair.size() > 1 && pair[1].is_string() ? pair[1] : Json("");
}

QString mediaFolderOf(const MergeNode &row)
{
    // Every row that is not signPath counts as a sentence, so this suits only the two path row
    // types.
    return isType(row, "signPath") ? QStringLiteral("_signs") : QStringLiteral("_sentences");
}

// The file of a sign's or sentence's chosen (path, hash).
std::optional<MergeMediaFile> chosenFile(const MergeNode &row, const Json &chosen)
{
    // The file comes from B's side whenever the row is not rejected, the same side chosenData
    // took.
    const bool secondary = MergedSignData::takesSecondary(row);
    return MergeMediaFile::named(JsonStore::toQString(chosen[0]), mediaFolderOf(row), secondary);
}

// A text record as a sign file stores it.
Json storedTextRecord(const Json &record)
{
    Json text = Json::object();
    // Only langId and text are kept. A missing langId becomes 0, and a missing or non-string text
    // becomes empty.
    text["langId"] = record.is_object() ? record.value("langId", Json(0)) : Json(0);
    text["text"] = record.is_object() && record.value("text", Json("")).is_string() ? record["text"] : Json("");
    return text;
}

// The texts that have text, by language id.
Json storedTexts(const Json &texts)
{
    std::vector<Json> kept;
    for (const Json &text : texts) {
        if (!JsonStore::toQString(text["text"]).isEmpty())
            kept.push_back(text);
    }
    // stable_sort keeps records of one language in tree order, and a non-integer langId sorts as
    // 0. For example, langIds 3, 1, 3 with texts "a", "b", "c" are stored as 1:"b", 3:"a", 3:"c".
    std::stable_sort(kept.begin(), kept.end(), [](const Json &a, const Json &b) {
        return JsonStore::toInteger(a["langId"]).value_or(0) < JsonStore::toInteger(b["langId"]).value_or(0);
    });
    return Json(kept);
}

// Whether the version's sense of this id, in the sign record of that side,
// is an empty slot.
bool isEmptySlotSense(const Json &signRecord, const Json &senseSide)
{
    if (!signRecord.is_object() || !signRecord.contains("senses") || !senseSide.is_array() || senseSide.size() < 2)
        return false;
    // A sense is an empty slot when the side's sign record holds a sense with this id flagged
    // "empty": true. Ids are compared through ItemLikeness::idText.
    const QString id = ItemLikeness::idText(senseSide[1]);
    for (const Json &sense : signRecord["senses"]) {
        if (sense.is_object() && ItemLikeness::idText(sense.value("id", Json())) == id
            && sense.value("empty", false) == true)
            return true;
    }
    return false;
}

bool holdsSomething(const Json &sense)
{
    // A sense holds something when any one of its four merged fields is set or non-empty.
    return !sense["grammarCategoryId"].is_null() || !sense["dialectIds"].empty() || !sense["glossTexts"].empty()
        || !sense["sentences"].empty();
}

Json mergedSignId(const MergeNode &signRow)
{
    // Returns the first integer id found, looking at A's side before B's. Failing both, A's id is
    // used as it stands, or null.
    for (const Json *side : {&signRow.p_data, &signRow.s_data}) {
        if (side->is_object()) {
            if (const std::optional<qint64> id = JsonStore::toInteger(side->value("id", Json())))
                return *id;
        }
    }
    return signRow.p_data.is_object() ? signRow.p_data.value("id", Json()) : Json();
}

} // namespace

MergedSignData::MergedSignData(MergeMediaSources media)
    : m_media(std::move(media))
{
}

bool MergedSignData::takesSecondary(const MergeNode &row)
{
    // Every state except MERGE_REJECTED takes B's side, so path, file and media rows that are
    // accepted or edited take B's value.
    return row.merge_state != MERGE_REJECTED;
}

Json MergedSignData::chosenData(const MergeNode &row)
{
    const int state = row.merge_state;
    // Text rows start from A's whole record so its langId stays, and only the text changes.
    // Accepted takes B's text, edited takes the edited text, and any other state keeps A's.
    if (isTextRow(row)) {
        Json record = row.p_data.is_object() ? row.p_data : Json::object();
        if (state == MERGE_ACCEPTED)
            record["text"] = row.s_data.is_object() ? row.s_data.value("text", Json("")) : Json("");
        else if (state == MERGE_EDITED)
            record["text"] = JsonStore::fromQString(row.edited_data);
        return record;
    }
    // The sense id always comes from element 1 of A's pair, whatever the state, and is null when
    // that pair is too short.
    if (isType(row, "senseId"))
        return row.p_data.is_array() && row.p_data.size() > 1 ? row.p_data[1] : Json();
    const Json &side = takesSecondary(row) ? row.s_data : row.p_data;
    if (isType(row, "signPath") || isType(row, "sentencePath")) {
        // The path is put in stored form through named with the secondary flag off. A name that
        // named refuses is stored as an empty path, and the hash is kept.
        const std::optional<MergeMediaFile> file = MergeMediaFile::named(pairPath(side), mediaFolderOf(row), false);
        return Json::array({JsonStore::fromQString(file ? file->stored() : QString()), pairHash(side)});
    }
    if (isType(row, "extraMediaFile"))
        return side;
    // Any other row takes the edited text when it was edited, and otherwise the chosen side's JSON
    // unchanged.
    return state == MERGE_EDITED ? JsonStore::fromQString(row.edited_data) : side;
}

Json MergedSignData::getSignData(const MergeNode &signRow, const QString &mergeTime) const
{
    return mergedSign(signRow, mergeTime).data;
}

MergedSign MergedSignData::mergedSign(const MergeNode &signRow, const QString &mergeTime) const
{
    MergedSign merged;
    Json &sign = merged.data;
    // Every field is written with an empty default, so a sign that lacks some rows still has all
    // of them. An empty mergeTime leaves out modifiedDateTime.
    sign["id"] = mergedSignId(signRow);
    if (!mergeTime.isEmpty())
        sign["modifiedDateTime"] = JsonStore::fromQString(mergeTime);
    sign["path"] = "";
    sign["hash"] = "";
    sign["componentCodes"] = Json::array();
    sign["senses"] = Json::array();
    sign["extraMediaFiles"] = Json::array();
    sign["extraTexts"] = Json::array();
    for (const auto &child : signRow._children) {
        const MergeNode &row = *child;
        if (isType(row, "signPath")) {
            const Json chosen = chosenData(row);
            sign["path"] = chosen[0];
            sign["hash"] = chosen[1];
            // The path and hash are stored either way, but the sign's media file is listed only
            // when its chosen name is accepted.
            if (const std::optional<MergeMediaFile> file = chosenFile(row, chosen))
                merged.media.append(*file);
        } else if (isType(row, "componentCodes")) {
            const Json chosen = chosenData(row);
            sign["componentCodes"] = chosen.is_array() ? chosen : Json::array();
        } else if (isType(row, "senseId")) {
            if (std::optional<Json> kept = sense(signRow, row, merged.media))
                sign["senses"].push_back(std::move(*kept));
        } else if (isType(row, "extraMediaLabel")) {
            sign["extraMediaFiles"] = extraMedia(row, merged.media);
        } else if (isType(row, "notesLabel")) {
            Json texts = Json::array();
            // Each child of the notes label is a text row. storedTexts then drops the empty ones.
            for (const auto &note : row._children)
                texts.push_back(storedTextRecord(chosenData(*note)));
            sign["extraTexts"] = storedTexts(texts);
        }
    }
    return merged;
}

std::optional<Json> MergedSignData::sense(const MergeNode &signRow, const MergeNode &senseRow,
                                          QList<MergeMediaFile> &media) const
{
    Json sense = Json::object();
    sense["id"] = chosenData(senseRow);
    sense["dialectIds"] = Json::array();
    sense["grammarCategoryId"] = nullptr;
    sense["glossTexts"] = Json::array();
    sense["sentences"] = Json::array();
    Json glosses = Json::array();
    // Sentence media go into a local list and join `media` only once the sense is kept, so a
    // dropped empty-slot sense brings no files.
    QList<MergeMediaFile> sentenceMedia;
    for (const auto &child : senseRow._children) {
        const MergeNode &row = *child;
        const Json chosen = chosenData(row);
        // Dialect ids from several rows are concatenated and sorted below. Duplicates are kept.
        if (isType(row, "dialectIds") && chosen.is_array())
            sense["dialectIds"].insert(sense["dialectIds"].end(), chosen.begin(), chosen.end());
        else if (isType(row, "grammarCategoryId"))
            sense["grammarCategoryId"] = chosen;
        else if (isType(row, "glossTexts"))
            glosses.push_back(storedTextRecord(chosen));
        else if (isType(row, "sentencePath")) {
            if (std::optional<Json> kept = sentence(row, sentenceMedia))
                sense["sentences"].push_back(std::move(*kept));
        }
    }
    std::sort(sense["dialectIds"].begin(), sense["dialectIds"].end());
    sense["glossTexts"] = storedTexts(glosses);
    // Each side is checked against itself: B's sign record with B's sense pair, and A's with A's.
    const bool slot = isEmptySlotSense(signRow.s_data, senseRow.s_data)
                      || isEmptySlotSense(signRow.p_data, senseRow.p_data);
    if (slot && !holdsSomething(sense))
        return std::nullopt;
    media.append(sentenceMedia);
    return sense;
}

std::optional<Json> MergedSignData::sentence(const MergeNode &sentenceRow, QList<MergeMediaFile> &media) const
{
    const Json chosen = chosenData(sentenceRow);
    const std::optional<MergeMediaFile> file = chosenFile(sentenceRow, chosen);
    // A sentence whose chosen file name is refused is dropped entirely, texts included.
    if (!file)
        return std::nullopt;
    media.append(*file);
    Json sentence = Json::object();
    // The id stays null unless a sentenceId row supplies it.
    sentence["id"] = Json();
    sentence["path"] = chosen[0];
    sentence["hash"] = chosen[1];
    Json texts = Json::array();
    for (const auto &child : sentenceRow._children) {
        if (isType(*child, "sentenceId"))
            sentence["id"] = chosenData(*child);
        else if (isType(*child, "sentenceTexts"))
            texts.push_back(storedTextRecord(chosenData(*child)));
    }
    sentence["sentenceTexts"] = storedTexts(texts);
    return sentence;
}

Json MergedSignData::extraMedia(const MergeNode &labelRow, QList<MergeMediaFile> &media) const
{
    Json files = Json::array();
    for (const auto &child : labelRow._children) {
        const Json chosen = chosenData(*child);
        const QString path = chosen.is_object() ? JsonStore::text(chosen, "path") : QString();
        const std::optional<MergeMediaFile> file = MergeMediaFile::extraMedia(path, takesSecondary(*child));
        // An extra media file is kept only when its name is accepted and the media sources hold
        // content for it. The record then stores the file's stored path with the chosen id and
        // hash.
        if (!file || !m_media.hasContent(*file))
            continue;
        media.append(*file);
        Json record = Json::object();
        record["id"] = chosen.value("id", Json());
        record["path"] = JsonStore::fromQString(file->stored());
        record["hash"] = chosen.value("hash", Json(""));
        files.push_back(std::move(record));
    }
    return files;
}
