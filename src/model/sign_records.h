#pragma once

#include "core/heap_optional.h"
#include "core/json_store.h"
#include "model/component_codes.h"
#include "model/interned_text.h"
#include "model/media_hash.h"
#include "model/media_object.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Project;

// What the records of one sign are built with: the dictionary, and whether
// they are built apart from the load's order (see Sign::buildApart).
struct SignBuild
{
    Project &project;
    // Apart: the senses keep their stored ids and no media file is renamed.
    bool apart = false;
    // Set when a sign built apart names a media file whose name must be
    // shortened on disk: it is then built again in its turn.
    bool shorteningNeeded = false;
};

// The records of one sign as held in memory. Each is built from its object
// of a sign file (or from the editor's sign data) and gives a working form
// (`toJsn`, with display-only keys) and the stored form (`toFinalJsn`).
// Neither form drops empty texts nor sorts; the sign-file writer does both.

// Text of one written language in a sentence (and, through ExtraText, among a
// sign's extra texts).
// A text in one written language: what glosses, sentence texts and extra
// texts have in common.
class LanguageText
{
public:
    explicit LanguageText(const Json *object = nullptr, int order = 0);

    // The stored form: the language and the text.
    Json toFinalJsn() const;

    // The names of the written languages, which every text shows.
    struct LanguageNames
    {
        static InternedTexts &texts();
    };

    qint64 lang_id = 0;
    InternedText<LanguageNames> lang_name;
    QString text;
    int order = 0;
    bool empty = true;

protected:
    // The working form's leading keys: language id and name, then the text.
    Json textJsn() const;
};

// The text of an example sentence in one written language.
class SentenceText : public LanguageText
{
public:
    explicit SentenceText(const Json *object = nullptr, int order = 0);

    Json toJsn() const;
};

// One of a sign's extra texts; its order is always the one it was built with.
class ExtraText : public SentenceText
{
public:
    explicit ExtraText(const Json *object = nullptr, int order = 0);
};

// A gloss of one written language in a sense. Shares the dialect list of its
// sense, so dialect changes of the sense show in its glosses.
class GlossText : public LanguageText
{
public:
    explicit GlossText(const Json *object = nullptr, const Json &senseId = 0, const Json &signId = 0,
                       std::shared_ptr<QList<qint64>> dialectIds = {}, int order = 0);

    Json toJsn() const;

    Json sense_id;
    Json sign_id;
    std::shared_ptr<QList<qint64>> dialect_ids;
};

// An example sentence: a video with one text per written language.
class Sentence
{
public:
    Sentence(Project &project, Json &object);
    Sentence(SignBuild &build, Json &object);

    Json toJsn() const;
    Json toFinalJsn() const;

    Json id;
    QString path;
    MediaHash hash;
    MediaObject media_object;
    QList<SentenceText> sentence_texts;
    bool empty = false;
};

// One sense of a sign: its glosses, dialects, grammar category and sentences.
class Sense
{
public:
    // An unsaved sense without content when `object` is null.
    Sense(Project &project, Json *object, const Json &signId = 0);
    Sense(SignBuild &build, Json *object, const Json &signId);

    Json toJsn() const;
    Json toFinalJsn() const;

    Json sign_id;
    Json id;
    std::optional<qint64> grammar_category_id;
    std::shared_ptr<QList<qint64>> dialect_ids;
    QList<GlossText> gloss_texts;
    QList<Sentence> sentences;
    bool empty = false;

    // The id this sense keeps among the senses read so far: its stored id,
    // or a new one when another sense holds it. Its glosses and `object`
    // (its stored form, when one) get the new id.
    void settleId(Project &project, Json *object);

private:
    static Json getId(Project &project, const Json &object);
};

// An extra video or picture of a sign.
class ExtraMediaFile
{
public:
    ExtraMediaFile(Project &project, const Json &object);
    ExtraMediaFile(SignBuild &build, const Json &object);

    Json toJsn() const;
    Json toFinalJsn() const;

    Json id;
    QString path;
    MediaHash hash;
    MediaObject media_object;
    bool empty = false;
};

// One sign: its video, senses, component codes, extra texts and extra media.
class Sign
{
public:
    // Builds the sign from `object`, completing it in place (placeholders of
    // missing languages, language names, new ids of duplicate senses). A
    // null object gives an empty sign.
    Sign(Project &project, std::shared_ptr<Json> object);
    Sign(SignBuild &build, std::shared_ptr<Json> object);

    // The sign of `object` built apart from the load's order, so that signs
    // can be built on several threads: nothing on disk changes and the
    // senses keep their stored ids until `settleSenseIds`, in the load's
    // order. Nothing when a media file name must first be shortened on disk
    // (the sign is then built as above, in its turn).
    static std::shared_ptr<Sign> buildApart(Project &project, std::shared_ptr<Json> object);
    // Gives the senses of a sign built apart the ids they keep among the
    // senses read so far, as building it in turn would have.
    void settleSenseIds(Project &project);

    // A copy that shares nothing with this sign: its own object and its own
    // dialect lists (a plain copy shares both).
    std::shared_ptr<Sign> deepCopy() const;

    QString json_file() const;
    // Lets go of the object the sign was built from: its file holds it. The
    // sign keeps an empty object in its place, so it still counts as a stored
    // sign (a null `jsn` marks the empty record).
    void releaseObject();
    // Sets the media files of the sign and its sentences back to the stored
    // paths, undoing an unsaved replacement.
    void resetMedia();

    Json toJsn() const;
    Json toFinalJsn() const;

    Json id;
    QString modified_datetime;
    QString path;
    MediaHash hash;
    MediaObject media_object;
    ComponentCodes component_codes;
    QList<Sense> senses;
    Json current_sense_id;
    std::optional<int> current_sense; // index into `senses`
    std::optional<int> current_sense_field;
    QList<ExtraText> extra_texts;
    QList<ExtraMediaFile> extra_media_files;
    // The medium of the row last selected on the sign page; the sign player
    // shows it in place of the sign's own video.
    HeapOptional<MediaObject> selected_video;
    bool isNew = false;
    bool empty = false;
    std::shared_ptr<Json> jsn;
    QString project_directory;
};

using SignPtr = std::shared_ptr<Sign>;
