/*
 * Implements the dictionary object. It loads through a loader, writes the project file, and keeps
 * the file's time stamp and sign count in step with other sessions. It also finds raw sign JSON by
 * id. List edits, counts, queries and new records go to helper classes built over this project on
 * each call. Most later writes go through changeProjectFile, which reads the file afresh and lets
 * a change decide whether anything differs. The raw sign index is rebuilt lazily whenever the sign
 * vector's buffer or size changed.
 */
#include "model/project.h"

#include "core/date_times.h"
#include "model/key_orders.h"
#include "model/list_edits.h"
#include "model/new_records.h"
#include "model/project_loader.h"
#include "model/project_queries.h"
#include "model/project_services.h"
#include "model/sign_file_list_edits.h"
#include "model/sign_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// A copy of `records` sorted by name, the order they are written in; the
// list in memory keeps its own order.
template <typename Record>
QList<Record> sortedByName(QList<Record> records)
{
    // stable_sort keeps records with equal names in their list order, so the written order is
    // repeatable.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record &a, const Record &b) { return a.name < b.name; });
    return records;
}

void sortEach(Json &object, const char *key, const KeyOrder &order)
{
    JsonStore::forEachItem(object, key, [&order](Json &item) { Project::sortDictInplace(item, order); });
}

std::optional<qint64> rawSignId(const Json &object)
{
    // Anything that is not an object has no id, and neither does one whose id toInteger cannot
    // read.
    return object.is_object() ? JsonStore::toInteger(object.value("id", Json())) : std::nullopt;
}

} // namespace

Project::Project(const QString &projectFile, QObject *parent)
    : Project(projectFile, LoadMode::Open, parent)
{
}

Project::Project(const QString &projectFile, LoadMode mode, QObject *parent)
    : QObject(parent)
    , json_file(QDir::fromNativeSeparators(projectFile))
    , m_projectDir(QFileInfo(json_file).path())
    , m_lookOnly(mode == LoadMode::LookOnly)
    , media_paths(m_projectDir)
{
    ProjectLoader(*this).load();
    // The sign count keeper is told the loaded `size` and the number of signs held in memory.
    sign_count_keeper.loaded(size, signs.size());
}

Project::~Project()
{
    // The records of a large dictionary take a while to free: a worker lets
    // them go, so that a close or reload does not wait for it.
    component_index = ComponentIndex();
    QThreadPool::globalInstance()->start([records = std::move(signs), updates = std::move(sign_updates)]() mutable {
        records.clear();
        updates.clear();
    });
}

QString Project::project_dir() const
{
    // One text for the whole dictionary: every sign record shares it.
    return m_projectDir;
}

QString Project::merge_dir() const
{
    // For example, a dictionary in "/data/dict" has its merge folder at "/data/dict_merge"; the
    // folder's mere existence means a merge awaits reconciling.
    return project_dir() + QLatin1String("_merge");
}

bool Project::needsMergeReconciled() const
{
    return QFileInfo::exists(merge_dir());
}

ProjectServices *Project::services() const
{
    // Services are the globally installed instance, which may be absent, so each caller checks for
    // null as newSenseId does.
    return ProjectServices::installed();
}

std::optional<qint64> Project::newSenseId() const
{
    ProjectServices *pm = services();
    if (!pm)
        return std::nullopt;
    return pm->getNewSenseId();
}

// ---------------------------------------------------------------- key order

void Project::sortDictInplace(Json &object, const KeyOrder &order)
{
    JsonStore::sortByKeyOrder(object, order);
}

void Project::sortSignJsn(Json &sign)
{
    using namespace KeyOrders;
    // A sign whose top-level keys already follow the order is left whole: its nested lists are not
    // re-sorted then.
    if (JsonStore::hasKeyOrder(sign, sign_attributes))
        return;
    sortDictInplace(sign, sign_attributes);
    sortEach(sign, "senses", sense_attributes);
    if (auto senses = sign.find("senses"); senses != sign.end() && senses->is_array()) {
        for (Json &sense : *senses) {
            sortEach(sense, "glossTexts", gloss_text_attributes);
            sortEach(sense, "sentences", sentence_attributes);
            if (auto sentences = sense.find("sentences"); sentences != sense.end() && sentences->is_array()) {
                for (Json &sentence : *sentences)
                    sortEach(sentence, "sentenceTexts", sentence_text_attributes);
            }
        }
    }
    sortEach(sign, "extraMediaFiles", extra_media_file_attributes);
    sortEach(sign, "extraTexts", extra_text_attributes);
}

void Project::sortProjectJsn(Json &project)
{
    using namespace KeyOrders;
    sortDictInplace(project, project_attributes);
    sortEach(project, "writtenLanguages", written_language_attributes);
    sortEach(project, "dialects", dialect_attributes);
    sortEach(project, "grammarCategories", grammar_category_attributes);
    if (auto signs = project.find("signs"); signs != project.end() && signs->is_array()) {
        for (Json &sign : *signs)
            sortSignJsn(sign);
    }
}

// ---------------------------------------------------------------- project file

QString Project::getModifiedTimeStampProject(const std::optional<QString> &iso) const
{
    // Without an explicit time, the last save time is turned into the stamp.
    return DateTimes::timeStampText(iso.value_or(last_save_datetime));
}

bool Project::writeProjectFile(const Json &object)
{
    // A read-only project file stays read-only: the write keeps its mode.
    const CheckedFiles::Result written = JsonStore::writeFileInside(project_dir(), json_file, object);
    // A refused write warns the user through the services; any other failure goes to standard
    // error.
    if (written.isRefused())
        warnFileRefused(written);
    else if (!written)
        std::fprintf(stderr, "Talvo: cannot write %s\n", qPrintable(json_file));
    return written.ok();
}

std::optional<Json> Project::readProjectFile() const
{
    std::optional<Json> onDisk = JsonStore::readFileInside(project_dir(), json_file);
    if (!onDisk || !onDisk->is_object())
        return std::nullopt;
    return onDisk;
}

void Project::warnFileRefused(const CheckedFiles::Result &refused) const
{
    if (ProjectServices *pm = services())
        pm->showWarning(QCoreApplication::translate("Project", "A file in the dictionary was left untouched:"),
                                QStringLiteral("<b>%1</b><br>%2").arg(refused.path().toHtmlEscaped(),
                                                                      refused.reason().toHtmlEscaped()));
}

Json Project::listWithOldEntries(const char *key, const char *idKey,
                                 const std::vector<std::pair<qint64, Json>> &entries) const
{
    // Each entry keeps every field of the old entry with the same id and overwrites only the given
    // values, so unknown fields survive a save. For example, old {langId 2, extra 1} plus
    // {langName "X"} gives {langId 2, extra 1, langName "X"}. Old entries whose id is absent from
    // `entries` are dropped, and the order is that of `entries`.
    const Json *old = nullptr;
    if (const auto found = jsn.find(key); found != jsn.end() && found->is_array())
        old = &*found;
    Json list = Json::array();
    for (const auto &[entryId, values] : entries) {
        Json item = Json::object();
        if (old) {
            const auto match = std::find_if(old->begin(), old->end(), [&](const Json &candidate) {
                return candidate.is_object() && JsonStore::integer(candidate, idKey, -1) == entryId;
            });
            if (match != old->end())
                item = *match;
        }
        for (auto it = values.begin(); it != values.end(); ++it)
            item[it.key()] = it.value();
        list.push_back(std::move(item));
    }
    return list;
}

std::optional<QString> Project::takeNewerFileTimes()
{
    const auto onDisk = readProjectFile();
    if (!onDisk)
        return std::nullopt;
    const QString fileStamp = JsonStore::text(*onDisk, "timeStamp");
    // Only a file stamp newer than this session's takes over. The file's modifiedDateTime then
    // replaces last_save_datetime, falling back to the current value when missing.
    if (!DateTimes::timeStampIsNewer(fileStamp, getModifiedTimeStampProject()))
        return std::nullopt;
    last_save_datetime = JsonStore::text(*onDisk, "modifiedDateTime", last_save_datetime);
    return fileStamp;
}

bool Project::updateProject()
{
    // Without write permission nothing is written and the call reports success.
    if (!writePermission)
        return true;
    // Another session may have saved since the load: its time wins. The
    // count is that of the sign files on disk (the caller holds the project
    // lock), not of this session's possibly older copy.
    const QString stamp = takeNewerFileTimes().value_or(getModifiedTimeStampProject());
    size = countSignFiles();
    jsn["signLanguage"] = JsonStore::fromQString(sign_language);
    jsn["projectName"] = JsonStore::fromQString(name);
    jsn["projectId"] = JsonStore::fromQString(id);
    jsn["versionId"] = JsonStore::fromQString(version_id);
    jsn["modifiedDateTime"] = JsonStore::fromQString(last_save_datetime);
    jsn["timeStamp"] = JsonStore::fromQString(stamp);
    jsn["projectCreator"] = JsonStore::fromQString(project_creator);
    jsn["projectDescription"] = JsonStore::fromQString(description);

    std::vector<std::pair<qint64, Json>> languages;
    // Languages are written sorted by name; each one's own order field travels as stored.
    for (const WrittenLanguage &language : sortedByName(writtenLanguages))
        languages.emplace_back(language.id, Json{{"langId", language.id},
                                                 {"langName", JsonStore::fromQString(language.name)},
                                                 {"order", language.order}});
    jsn["writtenLanguages"] = listWithOldEntries("writtenLanguages", "langId", languages);

    std::vector<std::pair<qint64, Json>> dialectEntries;
    for (const Dialect &dialect : sortedByName(dialects))
        dialectEntries.emplace_back(dialect.id, dialect.toFinalJsn());
    jsn["dialects"] = listWithOldEntries("dialects", "id", dialectEntries);

    std::vector<std::pair<qint64, Json>> categories;
    for (const GrammarCategory &category : sortedByName(grammar_categories))
        categories.emplace_back(category.id, category.toFinalJsn());
    jsn["grammarCategories"] = listWithOldEntries("grammarCategories", "id", categories);

    jsn["signCount"] = size;
    // Sign records live in their own files, so the project file keeps no signs list.
    jsn.erase("signs");
    sortProjectJsn(jsn);
    // A failed write keeps the pending repairs for the next attempt.
    if (!writeProjectFile(jsn))
        return false;
    // The keeper hears of the write and the pending flag clears only after the file was written.
    sign_count_keeper.written();
    project_updates = false;
    return true;
}

int Project::countSignFiles() const
{
    // One pass over the folder's entries, as a listing of its visible files
    // (links to files included) would count them, without a status call per
    // plain file.
    const QByteArray folder = QFile::encodeName(project_dir() + QLatin1String("/_signs"));
    // A folder that cannot be opened counts as zero signs.
    DIR *entries = ::opendir(folder.constData());
    if (!entries)
        return 0;
    int count = 0;
    while (const dirent *entry = ::readdir(entries)) {
        // fromRawData wraps the entry name without copying it; the bytes are only read before the
        // next readdir.
        const QByteArray name = QByteArray::fromRawData(entry->d_name, qsizetype(std::strlen(entry->d_name)));
        // Hidden names and names not ending in ".json" (any case) are skipped: "a.json" passes,
        // ".x.json" does not.
        if (name.startsWith('.') || name.size() < 5 || name.right(5).toLower() != ".json")
            continue;
        if (entry->d_type == DT_REG) {
            ++count;
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info;
            if (::fstatat(::dirfd(entries), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
                ++count;
        }
    }
    ::closedir(entries);
    return count;
}

bool Project::changeProjectFile(const std::function<bool(Json &)> &change)
{
    auto onDisk = readProjectFile();
    if (!onDisk)
        return false;
    // A change that finds nothing to alter leaves the file alone and still reports success. The
    // result is false only when the file cannot be read or the write fails.
    if (!change(*onDisk))
        return true;
    return writeProjectFile(*onDisk);
}

bool Project::putSignCount(Json &file, qint64 count)
{
    // Gives false when the file already holds this count, so no write follows; a missing count
    // reads as -1.
    if (JsonStore::integer(file, "signCount", -1) == count)
        return false;
    file["signCount"] = count;
    return true;
}

bool Project::putTimeStamp(Json &file, const QString &iso) const
{
    const QString stamp = getModifiedTimeStampProject(iso);
    const QString current = JsonStore::text(file, "timeStamp");
    // A stamp is put only when the file has none or this one is newer, so an older session's save
    // never moves the stamp back.
    if (!current.isEmpty() && !DateTimes::timeStampIsNewer(stamp, current))
        return false;
    file["timeStamp"] = JsonStore::fromQString(stamp);
    file["modifiedDateTime"] = JsonStore::fromQString(iso);
    return true;
}

bool Project::updateProjectSignCount(qint64 count)
{
    // The signs in memory hold this session's own changes but not those
    // other sessions saved since the open. A count this session keeps is the
    // file's own plus its changes, so it holds both; `count` is written only
    // when the file's count was not to be trusted at the open.
    const bool written = changeProjectFile([this, count](Json &file) {
        const qint64 stored = JsonStore::integer(file, "signCount", -1);
        // next derives the count to keep from the file's stored one; when it gives none, `count`
        // is written.
        return putSignCount(file, sign_count_keeper.next(stored).value_or(count));
    });
    // This is true also when the file already held the count, because changeProjectFile then
    // reports success without writing; the keeper is told in both cases.
    if (written)
        sign_count_keeper.written();
    return written;
}

bool Project::updateProjectTimeStamp(const QString &iso)
{
    return changeProjectFile([this, &iso](Json &file) { return putTimeStamp(file, iso); });
}

std::optional<qint64> Project::updateProjectStamp(const QString &iso, SignCountSource source)
{
    qint64 count = 0;
    const bool written = changeProjectFile([this, &iso, source, &count](Json &file) {
        // Read afresh under the project lock: other sessions' saves are in it.
        const std::optional<qint64> kept = source == SignCountSource::Kept
            ? sign_count_keeper.next(JsonStore::integer(file, "signCount", -1))
            : std::nullopt;
        // With no kept count, or when the caller asks for the files, the sign files are counted on
        // disk.
        count = kept ? *kept : countSignFiles();
        const bool stamped = putTimeStamp(file, iso);
        // The stamp is put before the `||`, so a changed count cannot skip it by short-circuit.
        // The file is written when either one changed.
        return putSignCount(file, count) || stamped;
    });
    if (!written)
        return std::nullopt;
    sign_count_keeper.written();
    // The count returned is the one put in the file, or already there.
    return count;
}

std::optional<bool> Project::checkOtherUsersProjectDateTime(bool set)
{
    // This file holds a time another user left; an empty file stands for the last save time.
    const QString path = project_dir() + QLatin1String("/update_datetime.txt");
    // A planted link or FIFO in its place counts as no stamp at all.
    const std::optional<QByteArray> content = CheckedFiles::read(project_dir(), path);
    if (!content)
        return std::nullopt;
    QString when = QString::fromUtf8(*content).trimmed();
    if (when.isEmpty())
        when = last_save_datetime;
    const QString stamp = getModifiedTimeStampProject(when);
    const bool newer = DateTimes::timeStampIsNewer(stamp, JsonStore::text(jsn, "timeStamp"));
    // With `set` false this only reports whether that time is newer, and the file stays in place.
    if (!set)
        return newer;
    // With `set`, a newer time goes into the project file, and the stamp file is removed whether
    // it was newer or not; the result is then false.
    if (newer) {
        if (auto onDisk = readProjectFile()) {
            (*onDisk)["timeStamp"] = JsonStore::fromQString(stamp);
            (*onDisk)["modifiedDateTime"] = JsonStore::fromQString(when);
            writeProjectFile(*onDisk);
        }
    }
    CheckedFiles::remove(project_dir(), path);
    return false;
}

void Project::followRawSigns() const
{
    // The index stays valid while the vector keeps its buffer and size; a push, a pop or a
    // reallocation changes one of them and forces a rebuild.
    if (raw_storage == sign_jsns.data() && raw_count == sign_jsns.size())
        return;
    raw_positions.clear();
    for (std::size_t position = 0; position < sign_jsns.size(); ++position) {
        // The first of two objects with one id is the one a search finds.
        const std::optional<qint64> id = rawSignId(*sign_jsns[position]);
        if (id && !raw_positions.contains(*id))
            raw_positions.insert(*id, position);
    }
    raw_storage = sign_jsns.data();
    raw_count = sign_jsns.size();
}

std::shared_ptr<Json> Project::rawSign(qint64 id) const
{
    followRawSigns();
    const auto found = raw_positions.constFind(id);
    // An unknown id gives a null pointer.
    return found == raw_positions.cend() ? nullptr : sign_jsns[*found];
}

void Project::dropRawSign(qint64 id)
{
    followRawSigns();
    const auto found = raw_positions.constFind(id);
    if (found == raw_positions.cend())
        return;
    // The order of the kept objects means nothing after the load: the last
    // one takes the place of the dropped one.
    const std::size_t position = *found;
    raw_positions.erase(found);
    // For example, with five objects, dropping position 1 moves the object at position 4 there and
    // repoints its id to 1. This happens only when that id's index entry named position 4, not an
    // earlier duplicate.
    if (position + 1 != sign_jsns.size()) {
        sign_jsns[position] = std::move(sign_jsns.back());
        if (const std::optional<qint64> moved = rawSignId(*sign_jsns[position]);
            moved && raw_positions.value(*moved) == sign_jsns.size() - 1)
            raw_positions.insert(*moved, position);
    }
    sign_jsns.pop_back();
    // The cached buffer and size are set by hand, so the next lookup keeps the index just adjusted
    // instead of rebuilding it.
    raw_storage = sign_jsns.data();
    raw_count = sign_jsns.size();
}

bool Project::updateSignFile(const SignPtr &sign, const Json &deletedId)
{
    return SignFileWriter(*this).write(sign, deletedId);
}

// ---------------------------------------------------------------- list edits and counts

void Project::updateSignFileGramCats(const QVariantList &rows)
{
    // Each list edit, count and query builds a helper over this project for the call and drops it
    // afterwards.
    SignFileListEdits(*this).updateSignFileGramCats(rows);
}

void Project::updateSignFileDialects(const QVariantList &rows)
{
    SignFileListEdits(*this).updateSignFileDialects(rows);
}

void Project::updateSignFileLangs(const QVariantList &rows)
{
    SignFileListEdits(*this).updateSignFileLangs(rows);
}

void Project::amendGramCatsList(const QVariantList &rows)
{
    ListEdits(*this).amendGramCatsList(rows);
}

void Project::amendLanguageList(const QVariantList &rows)
{
    ListEdits(*this).amendLanguageList(rows);
}

void Project::amendProjectDialects(QVariantList &rows)
{
    ListEdits(*this).amendProjectDialects(rows);
}

ListUseCount Project::countSignsSensesForDialect(qint64 dialectId) const
{
    return ListCounts(*this).countSignsSensesForDialect(dialectId);
}

ListUseCount Project::countSignsSensesForGramCat(qint64 categoryId) const
{
    return ListCounts(*this).countSignsSensesForGramCat(categoryId);
}

ListUseCount Project::countSignsSensesForProject() const
{
    return ListCounts(*this).countSignsSensesForProject();
}

ListUseCount Project::countSignsSensesGlossesForLanguage(qint64 languageId) const
{
    return ListCounts(*this).countSignsSensesGlossesForLanguage(languageId);
}

// ---------------------------------------------------------------- queries

SignPtr Project::getSign(const Json &signId) const
{
    return ProjectQueries(*this).getSign(signId);
}

qsizetype Project::getSignCount() const
{
    return ProjectQueries(*this).getSignCount();
}

std::optional<QStringList> Project::getComponents(const Json &signId) const
{
    return ProjectQueries(*this).getComponents(signId);
}

QList<SignPtr> Project::getSignsByComponent(const QStringList &codes, const QList<qint64> &dialectIds,
                                            const QList<SignPtr> &candidates) const
{
    return ProjectQueries(*this).getSignsByComponent(codes, dialectIds, candidates);
}

qsizetype Project::getSignCountByComponent(const QStringList &codes, const QList<qint64> &dialectIds,
                                           const QList<SignPtr> &candidates) const
{
    return ProjectQueries(*this).getSignCountByComponent(codes, dialectIds, candidates);
}

QList<Sense> Project::getSenses(const Json &signId) const
{
    return ProjectQueries(*this).getSenses(signId);
}

QList<Sentence> Project::getSentences(const Json &signId, const Json &senseId) const
{
    return ProjectQueries(*this).getSentences(signId, senseId);
}

std::optional<GrammarCategory> Project::getGrammarCategory(const Json &signId, const Json &senseId) const
{
    return ProjectQueries(*this).getGrammarCategory(signId, senseId);
}

QList<Dialect> Project::getAllGlossDialects(const Json &signId, const Json &senseId) const
{
    return ProjectQueries(*this).getAllGlossDialects(signId, senseId);
}

QList<qint64> Project::getWrittenLanguageIds()
{
    // Unlike the other queries, this uses a static helper over the project's own language list.
    return ProjectQueries::getWrittenLanguageIds(writtenLanguages);
}

qint64 Project::getWrittenLanguageId(const QString &name) const
{
    return ProjectQueries(*this).getWrittenLanguageId(name);
}

std::optional<QString> Project::getWrittenLanguageName(qint64 id) const
{
    return ProjectQueries(*this).getWrittenLanguageName(id);
}

std::optional<qint64> Project::getWrittenLanguageOrder(qint64 id) const
{
    return ProjectQueries(*this).getWrittenLanguageOrder(id);
}

std::optional<Dialect> Project::getFocalDialect() const
{
    return ProjectQueries(*this).getFocalDialect();
}

SignPtr Project::getNewSign(const QString &videoPath, const QList<GlossText> &glossTexts)
{
    ProjectServices *pm = services();
    // Without installed services no ids can be had: the result is a null sign here, and no sense
    // or sentence below.
    return pm ? NewRecords(*this, *pm).getNewSign(videoPath, glossTexts) : nullptr;
}

std::optional<Sense> Project::getNewSense()
{
    ProjectServices *pm = services();
    return pm ? std::optional<Sense>(NewRecords(*this, *pm).getNewSense()) : std::nullopt;
}

std::optional<Sentence> Project::getNewSentence(const QString &videoPath, const QList<SentenceText> &texts)
{
    ProjectServices *pm = services();
    return pm ? std::optional<Sentence>(NewRecords(*this, *pm).getNewSentence(videoPath, texts)) : std::nullopt;
}

SignPtr Project::getSignByHash(const QString &hash) const
{
    return ProjectQueries(*this).getSignByHash(hash);
}

std::optional<QString> Project::getSignVideoByHash(const QString &hash) const
{
    return ProjectQueries(*this).getSignVideoByHash(hash);
}

std::optional<QString> Project::getSentenceVideoByHash(const QString &hash) const
{
    return ProjectQueries(*this).getSentenceVideoByHash(hash);
}

std::optional<QString> Project::getExVideoByHash(const QString &hash) const
{
    return ProjectQueries(*this).getExVideoByHash(hash);
}

std::optional<QString> Project::getExPictureByHash(const QString &hash) const
{
    return ProjectQueries(*this).getExPictureByHash(hash);
}

#include "moc_project.cpp"
