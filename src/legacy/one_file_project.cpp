/*
 * Builds the JSON record of a one-file project from an open old store. build takes the header
 * fields and reads the language ids once into languageIds. It then walks every sign id, loading
 * each into the driver's shared sign model and reading that sign's senses, sentences and extra
 * media from the model. Because sign() reloads the model, sense(), sentences() and extraMedia()
 * read whichever sign was loaded last, so they are called only from within sign(). Sentence ids
 * stay unique across the whole record through sentenceIds, and newIds supplies a fresh id whenever
 * a video id is missing or already taken. Text lists get one entry per written language, in the
 * order getLangIds gives.
 */
#include "legacy/one_file_project.h"

#include "legacy/project_updater.h"
#include "legacy/sign_model_updater.h"
#include "legacy/step_indexes.h"
#include "legacy/talvo_database_manager.h"
#include "legacy/talvo_query.h"
#include "model/media_object.h"

#include <QFileInfo>
#include <QTextDocument>

using namespace Legacy;

namespace {

// Gives the stored id as a JSON integer when StoreValues::id accepts it; any other value is
// written as the text QVariant::toString gives for it.
Json integerOrText(const QVariant &value)
{
    if (const std::optional<qint64> id = StoreValues::id(value))
        return *id;
    return JsonStore::fromQString(value.toString());
}

// Copies language/text pairs into a list in LanguageTexts' iteration order, so texts() takes
// gloss, extra and sentence texts alike.
QList<std::pair<qint64, QString>> textsOf(const LanguageTexts &texts)
{
    QList<std::pair<qint64, QString>> list;
    for (const auto &[language, text] : texts)
        list.append({language, text});
    return list;
}

} // namespace

OneFileProject::OneFileProject(ProjectUpdater &driver)
    : driver(driver)
{
}

QString OneFileProject::description(const std::optional<QString> &authorMessage)
{
    if (!authorMessage)
        return QString();
    QTextDocument document;
    document.setHtml(*authorMessage);
    return document.toPlainText().trimmed();
}

Json OneFileProject::build(const Header &header)
{
    // Each sign's reads look up its rows: without indexes, every read would
    // scan whole tables.
    const QSqlDatabase db = QSqlDatabase::database(driver.dbm->connection_name(), false);
    const StepIndexes indexes(db, StepIndexes::Set::Senses | StepIndexes::Set::Conversion
                                                | StepIndexes::Set::MediaPaths);
    // Cached before any sign is read, because texts() lays out every text list in this order, one
    // entry per language.
    languageIds = driver.getLangIds();
    Json project = Json::object();
    project["talvoVersion"] = JsonStore::fromQString(header.talvoVersion);
    project["signLanguage"] = JsonStore::fromQString(header.signLanguage);
    project["projectName"] = JsonStore::fromQString(header.projectName);
    project["projectId"] = JsonStore::fromQString(header.projectId);
    project["projectDescription"] = JsonStore::fromQString(header.projectDescription);
    // Written as -1 here, not as the number of signs gathered below.
    project["signCount"] = -1;
    project["writtenLanguages"] = writtenLanguages();
    project["dialects"] = dialects();
    project["grammarCategories"] = grammarCategories();
    Json signs = Json::array();
    // Each sign() call reloads the driver's shared sign model, so signs are built strictly one
    // after another.
    for (qint64 signId : driver.dbm->reads().signIds())
        signs.push_back(sign(signId));
    project["signs"] = std::move(signs);
    return project;
}

Json OneFileProject::writtenLanguages() const
{
    Json languages = Json::array();
    for (const Language &language : driver.getLangs()) {
        // An order that StoreValues::integer reads as 0 falls back to the language's id: id 3 with
        // order 0 is written with order 3.
        const qint64 order = StoreValues::integer(language.order);
        Json object = Json::object();
        object["langId"] = language.id;
        object["langName"] = JsonStore::fromQString(language.name);
        object["order"] = order ? order : language.id;
        languages.push_back(std::move(object));
    }
    return languages;
}

Json OneFileProject::dialects() const
{
    Json dialects = Json::array();
    for (const Dialect &dialect : driver.getAllDialects()) {
        Json object = Json::object();
        object["id"] = dialect._id;
        object["abbr"] = JsonStore::fromQString(dialect.abbr);
        object["focal"] = dialect.isFocal();
        object["name"] = JsonStore::fromQString(dialect.name);
        dialects.push_back(std::move(object));
    }
    return dialects;
}

Json OneFileProject::grammarCategories() const
{
    Json categories = Json::array();
    for (const GramCat &category : driver.getAllGramCats()) {
        Json object = Json::object();
        object["id"] = category.id;
        object["name"] = JsonStore::fromQString(category.name);
        categories.push_back(std::move(object));
    }
    return categories;
}

Json OneFileProject::hash(const QString &file) const
{
    const QVariant stored = driver.dbm->reads().getOriginalHash(file);
    // A null stored hash becomes JSON null; any other value becomes its text.
    return stored.isNull() ? Json(nullptr) : JsonStore::fromQString(stored.toString());
}

// Builds {id, path, hash} for one media file. The path is the folder prefix plus the file's base
// name, so "/signs/" and "a/b/hand.mp4" give "/signs/hand.mp4". Without a file the path is "" and
// the hash is null.
Json OneFileProject::media(const QVariant &id, const char *folder, const std::optional<MediaObject> &file) const
{
    Json object = Json::object();
    object["id"] = integerOrText(id);
    object["path"] = file ? JsonStore::fromQString(QLatin1String(folder) + QFileInfo(file->filename()).fileName())
                          : Json("");
    object["hash"] = file ? hash(file->filename()) : Json(nullptr);
    return object;
}

Json OneFileProject::texts(const QList<std::pair<qint64, QString>> &byLanguage, bool always) const
{
    // With always false, a list whose texts are all empty gives an empty array. With always true,
    // every language gets an entry, even an empty one.
    const bool any = std::any_of(byLanguage.cbegin(), byLanguage.cend(), [](const auto &text) {
        return !text.second.isEmpty();
    });
    Json list = Json::array();
    if (!any && !always)
        return list;
    // One entry per language in languageIds order. A language without a text gets "", and if a
    // language appears twice the last text wins. Texts for languages not in languageIds are
    // dropped.
    for (qint64 language : languageIds) {
        QString text;
        for (const auto &[id, value] : byLanguage) {
            if (id == language)
                text = value;
        }
        Json object = Json::object();
        object["langId"] = language;
        object["text"] = JsonStore::fromQString(text);
        list.push_back(std::move(object));
    }
    return list;
}

Json OneFileProject::sign(qint64 signId)
{
    SignModelUpdater &model = *driver.sign_model;
    // Replaces the shared model's contents with this sign; sense(), sentences() and extraMedia()
    // below read from it.
    model.load(signId, std::nullopt, false);
    Json object = Json::object();
    object["id"] = signId;
    // Only the first of the sign's videos is written; a sign without a video gets path "" and a
    // null hash.
    const std::optional<MediaObject> video =
        model.sign_video.isEmpty() ? std::nullopt : std::optional<MediaObject>(model.sign_video.first());
    // The sign id doubles as the media id here; only path and hash are kept from the result.
    const Json file = media(signId, "/signs/", video);
    object["path"] = file["path"];
    object["hash"] = file["hash"];
    Json codes = Json::array();
    for (const QString &code : std::as_const(model.component_list))
        codes.push_back(JsonStore::fromQString(code));
    object["componentCodes"] = std::move(codes);
    Json senses = Json::array();
    for (const Gloss &gloss : std::as_const(model.gloss_list))
        senses.push_back(sense(gloss.id, texts(textsOf(gloss.texts), false)));
    object["senses"] = std::move(senses);
    object["extraMediaFiles"] = extraMedia();
    object["extraTexts"] = texts(textsOf(model.extra_text_dict), false);
    return object;
}

Json OneFileProject::sense(qint64 senseId, const Json &glossTexts)
{
    const SignModelUpdater &model = *driver.sign_model;
    Json object = Json::object();
    object["id"] = senseId;
    Json dialectIds = Json::array();
    // A sense missing from the model's maps gets no dialect ids and a null grammar category; only
    // the first category is kept.
    for (const Dialect &dialect : model.dialect_dict.value(senseId).value_or(QList<Dialect>()))
        dialectIds.push_back(dialect._id);
    object["dialectIds"] = std::move(dialectIds);
    const QList<GramCat> categories = model.gram_cat_dict.value(senseId).value_or(QList<GramCat>());
    object["grammarCategoryId"] = categories.isEmpty() ? Json(nullptr) : Json(categories.first().id);
    object["glossTexts"] = glossTexts;
    object["sentences"] = sentences(senseId);
    return object;
}

qint64 OneFileProject::sentenceId(const QVariant &videoId)
{
    // Example: sentences whose video rows are 7, 7 and null get 7, then a fresh id, then another
    // fresh id, all taken from newIds after the first.
    std::optional<qint64> id = videoId.isNull() ? std::nullopt : StoreValues::id(videoId);
    if (!id || sentenceIds.contains(*id))
        id = newIds.getNewId();
    sentenceIds.insert(*id);
    return *id;
}

Json OneFileProject::sentences(qint64 senseId)
{
    const SignModelUpdater &model = *driver.sign_model;
    Json list = Json::array();
    for (const SignModelUpdater::Sentence &stored :
         model.sentence_dict.value(senseId).value_or(QList<SignModelUpdater::Sentence>())) {
        // Sentence texts always get one entry per language, even when all are empty.
        Json object = media(sentenceId(stored.videoId), "/sentences/", stored.video);
        object["sentenceTexts"] = texts(textsOf(stored.texts.texts), true);
        list.push_back(std::move(object));
    }
    return list;
}

Json OneFileProject::extraMedia() const
{
    const SignModelUpdater &model = *driver.sign_model;
    Json list = Json::array();
    // Extra videos are listed before extra pictures, each with its own folder prefix and its own
    // row id.
    for (const MediaObject &video : model.extra_videos)
        list.push_back(media(video.id(), "/extra_videos/", video));
    for (const MediaObject &picture : model.extra_pictures)
        list.push_back(media(picture.id(), "/extra_pictures/", picture));
    return list;
}
