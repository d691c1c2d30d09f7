/*
 * Answers read-only questions about a loaded Project: signs, senses, sentences, categories,
 * dialects and written languages by id or name, signs filtered by component codes and dialects,
 * and media records by hash. Most id look-ups compare through idText, so a sign with id 5 is found
 * by "5" too. Whole-dictionary component searches go through the project's component index, while
 * given candidates are filtered one by one.
 */
#include "model/project_queries.h"

#include "model/project.h"
#include "model/project_media_index.h"

#include <algorithm>

namespace {

// True when any sense lists at least one of the given dialect ids; a sign without senses never
// matches.
bool hasAnyDialect(const Sign &sign, const QList<qint64> &dialectIds)
{
    return std::any_of(sign.senses.cbegin(), sign.senses.cend(), [&dialectIds](const Sense &sense) {
        return std::any_of(sense.dialect_ids->cbegin(), sense.dialect_ids->cend(),
                           [&dialectIds](qint64 id) { return dialectIds.contains(id); });
    });
}

// True when every code is among the sign's component codes; an empty code list matches every sign.
bool hasEveryCode(const Sign &sign, const QStringList &codes)
{
    return std::all_of(codes.cbegin(), codes.cend(),
                       [&sign](const QString &code) { return sign.component_codes.contains(code); });
}

// An empty dialect list means no dialect restriction; the codes are always all required.
bool isWanted(const Sign &sign, const QStringList &codes, const QList<qint64> &dialectIds)
{
    return hasEveryCode(sign, codes) && (dialectIds.isEmpty() || hasAnyDialect(sign, dialectIds));
}

} // namespace

ProjectQueries::ProjectQueries(const Project &project)
    : m_project(project)
{
}

// Strings stay as they are, integers become decimal text (5 gives "5"), other numbers become their
// JSON dump (2.5 gives "2.5"), and null, objects or arrays give an empty QString.
QString ProjectQueries::idText(const Json &id)
{
    if (id.is_string())
        return QString::fromStdString(id.get<std::string>());
    if (id.is_number_integer())
        return QString::number(id.get<qint64>());
    if (id.is_number())
        return QString::fromStdString(id.dump());
    return QString();
}

// ---------------------------------------------------------------- signs

SignPtr ProjectQueries::getSign(const Json &signId) const
{
    // A linear scan in sign order; with duplicate ids the first sign wins.
    const QString wanted = idText(signId);
    for (const SignPtr &sign : m_project.signs) {
        if (idText(sign->id) == wanted)
            return sign;
    }
    return nullptr;
}

qsizetype ProjectQueries::getSignCount() const
{
    return m_project.signs.size();
}

std::optional<QStringList> ProjectQueries::getComponents(const Json &signId) const
{
    // A null, 0 or empty-string id means no sign and gives an empty list; other ids are compared
    // as JSON values, so here 5 does not match "5", and an unknown id gives nothing.
    if (signId.is_null() || signId == Json(0) || signId == Json(""))
        return QStringList();
    for (const SignPtr &sign : m_project.signs) {
        if (sign->id == signId)
            return sign->component_codes;
    }
    return std::nullopt;
}

QList<SignPtr> ProjectQueries::getSignsByComponent(const QStringList &codes, const QList<qint64> &dialectIds,
                                                   const QList<SignPtr> &candidates) const
{
    QList<SignPtr> found;
    // An empty candidate list means the whole dictionary, not no signs: the index's positions are
    // mapped back to entries of m_project.signs.
    if (candidates.isEmpty()) {
        const std::vector<int> positions = signPositions(codes, dialectIds);
        found.reserve(qsizetype(positions.size()));
        for (const int position : positions)
            found.append(m_project.signs.at(position));
        return found;
    }
    for (const SignPtr &sign : candidates) {
        if (isWanted(*sign, codes, dialectIds))
            found.append(sign);
    }
    return found;
}

qsizetype ProjectQueries::getSignCountByComponent(const QStringList &codes, const QList<qint64> &dialectIds,
                                                  const QList<SignPtr> &candidates) const
{
    if (candidates.isEmpty())
        return qsizetype(signPositions(codes, dialectIds).size());
    return std::count_if(candidates.cbegin(), candidates.cend(),
                         [&](const SignPtr &sign) { return isWanted(*sign, codes, dialectIds); });
}

std::vector<int> ProjectQueries::signPositions(const QStringList &codes, const QList<qint64> &dialectIds) const
{
    // The whole dictionary is searched through its index.
    return m_project.componentIndex().find(m_project.signs, codes, dialectIds);
}

QList<Sense> ProjectQueries::getSenses(const Json &signId) const
{
    const SignPtr sign = getSign(signId);
    return sign ? sign->senses : QList<Sense>();
}

// The pointer points into the senses of a sign the project holds, so it stays valid only while
// that sign and its senses are left unchanged.
const Sense *ProjectQueries::findSense(const Json &signId, const Json &senseId) const
{
    const SignPtr sign = getSign(signId);
    if (!sign)
        return nullptr;
    const QString wanted = idText(senseId);
    for (const Sense &sense : sign->senses) {
        if (idText(sense.id) == wanted)
            return &sense;
    }
    return nullptr;
}

QList<Sentence> ProjectQueries::getSentences(const Json &signId, const Json &senseId) const
{
    const Sense *sense = findSense(signId, senseId);
    return sense ? sense->sentences : QList<Sentence>();
}

std::optional<GrammarCategory> ProjectQueries::getGrammarCategory(const Json &signId, const Json &senseId) const
{
    const Sense *sense = findSense(signId, senseId);
    // Gives nothing when there is no sense, no category id, or an id naming no known category.
    if (!sense || !sense->grammar_category_id)
        return std::nullopt;
    for (const GrammarCategory &category : m_project.grammar_categories) {
        if (category.id == *sense->grammar_category_id)
            return category;
    }
    return std::nullopt;
}

QList<Dialect> ProjectQueries::getAllGlossDialects(const Json &signId, const Json &senseId) const
{
    const Sense *sense = findSense(signId, senseId);
    QList<Dialect> dialects;
    if (!sense)
        return dialects;
    for (const Dialect &dialect : m_project.dialects) {
        if (sense->dialect_ids->contains(dialect.id))
            dialects.append(dialect);
    }
    return dialects;
}

// ---------------------------------------------------------------- lists

QList<qint64> ProjectQueries::getWrittenLanguageIds(QList<WrittenLanguage> &languages)
{
    // Sorts the caller's list in place by order, stably, then returns the ids; orders 2, 1, 1 for
    // ids 7, 8, 9 give 8, 9, 7.
    std::stable_sort(languages.begin(), languages.end(),
                     [](const WrittenLanguage &a, const WrittenLanguage &b) { return a.order < b.order; });
    QList<qint64> ids;
    ids.reserve(languages.size());
    for (const WrittenLanguage &language : std::as_const(languages))
        ids.append(language.id);
    return ids;
}

qint64 ProjectQueries::getWrittenLanguageId(const QString &name) const
{
    for (const WrittenLanguage &language : m_project.writtenLanguages) {
        if (language.name == name)
            return language.id;
    }
    // 0 means no language has that name; with duplicate names the first wins.
    return 0;
}

std::optional<QString> ProjectQueries::getWrittenLanguageName(qint64 id) const
{
    for (const WrittenLanguage &language : m_project.writtenLanguages) {
        if (language.id == id)
            return language.name;
    }
    return std::nullopt;
}

std::optional<qint64> ProjectQueries::getWrittenLanguageOrder(qint64 id) const
{
    for (const WrittenLanguage &language : m_project.writtenLanguages) {
        if (language.id == id)
            return language.order;
    }
    return std::nullopt;
}

std::optional<Dialect> ProjectQueries::getFocalDialect() const
{
    // The first focal dialect, or the first dialect when none is focal.
    if (m_project.dialects.isEmpty())
        return std::nullopt;
    for (const Dialect &dialect : m_project.dialects) {
        if (dialect.isFocal())
            return dialect;
    }
    return m_project.dialects.first();
}

// ---------------------------------------------------------------- media by hash

SignPtr ProjectQueries::getSignByHash(const QString &hash) const
{
    // An empty hash matches no sign.
    if (hash.isEmpty())
        return nullptr;
    for (const SignPtr &sign : m_project.signs) {
        if (sign->hash == hash)
            return sign;
    }
    return nullptr;
}

std::optional<QString> ProjectQueries::getSignVideoByHash(const QString &hash) const
{
    const SignPtr sign = getSignByHash(hash);
    return sign ? std::optional<QString>(sign->path) : std::nullopt;
}

std::optional<QString> ProjectQueries::getSentenceVideoByHash(const QString &hash) const
{
    if (hash.isEmpty())
        return std::nullopt;
    // Each call walks a fresh index; the first sentence with the hash, in sign, sense and sentence
    // order, wins.
    return ProjectMediaIndex(m_project).firstPathWithHash(MediaRecordIndex::Kind::Sentence, hash);
}

std::optional<QString> ProjectQueries::getExVideoByHash(const QString &hash) const
{
    if (hash.isEmpty())
        return std::nullopt;
    return ProjectMediaIndex(m_project).firstPathWithHash(MediaRecordIndex::Kind::Extra, hash);
}

std::optional<QString> ProjectQueries::getExPictureByHash(const QString &hash) const
{
    // Extra pictures are among the same extra media records as extra videos, so the search is the
    // same.
    return getExVideoByHash(hash);
}
