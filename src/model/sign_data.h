#pragma once

#include "core/json_store.h"
#include "model/media_object.h"

#include <QString>
#include <QStringList>

class Sign;

// The sign-data record: one edited sign on its way from the editor to the
// dictionary manager's save road. A nested mapping whose top-level keys come
// in the order the editor produces them: `id`, `delete` (only when set),
// `senses`, `path`, `media_object`, `hash`, `extraTexts`,
// `delete_extraTexts` (only when set), `componentCodes`, `extraMediaFiles`;
// the save road adds `saved` and `modifiedDateTime`. Senses hold `id`,
// `grammarCategoryId` (only when set), `dialectIds`, `glossTexts`, `delete`
// (only when set) and `sentences`; sentences `id`, `path`, `media_object`,
// `hash`, `sentenceTexts` and `delete`; extra media `id`, `path`, `hash` and
// `media_object`; texts `langId` and `text`. Ids are integers, or the
// temporary texts "n", "nn", ... of records added in the editor.
//
// The record is kept as JSON, as the change journal stores it: a media object
// is the JSON array of its eight values.
class SignData
{
public:
    SignData();
    explicit SignData(Json object);

    // The record of `sign` as the editor gives it for an unchanged sign.
    static SignData fromSign(const Sign &sign);
    // A record read from JSON; nothing when it is not an object with an `id`.
    static std::optional<SignData> fromJson(const Json &value);

    Json &json() { return data; }
    const Json &json() const { return data; }

    Json id() const;
    bool flag(const char *key) const;

    // The id of a sense, sentence or extra-media entry is a temporary text
    // (or absent): the entry is new.
    static bool hasTemporaryId(const Json &entry);
    // The media record of an entry (the record itself, a sentence or an
    // extra-media entry) with its media type set: its `media_object`, else an
    // empty record holding the entry's `path` (which counts as replaced).
    static MediaObject mediaObject(const Json &entry, const QString &mediaType);
    // The list under `key` of `object`, made an empty list when it is missing
    // or not a list.
    static Json &list(Json &object, const char *key);
    // The list under `key` of `object`; an empty list when `object` is not an
    // object or the value is missing or not a list.
    static const Json &items(const Json &object, const char *key);

    // An entry of `extraMediaFiles`.
    static Json extraMediaEntry(const Json &id, const QString &path, const QString &hash, const MediaObject &media);

    // The media paths of the record, in order: the sign video (its path, then
    // its media record's file name when that differs), each sentence's in the
    // same way, then each extra medium's path.
    QStringList mediaPaths() const;

private:
    Json data;
};

// The media paths of a stored sign, in the order of SignData::mediaPaths.
QStringList mediaPathsOf(const Sign &sign);
