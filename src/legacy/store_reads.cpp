/*
 * Reads an old dictionary's tables through TalvoQuery on a shared connection and turns the rows
 * into the Legacy records the upgrade works with: languages, dialects, categories, glosses,
 * sentences and media links. Reads that return many rows run one statement and fold consecutive
 * rows with the same gloss or sentence id into one record, so they rely on their ORDER BY to keep
 * those rows together. Per-sign reads build on one another: a sign's dialects come from each
 * sense's dialects, which fall back to the focal dialect, and the unglossed-sign search feeds
 * placeholder glosses into signsByGloss. Media-file checks map a file's folder or type word to a
 * table and then match the file name, or the id written after "_id", against that table's rows.
 */
#include "legacy/store_reads.h"

#include "legacy/talvo_query.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <algorithm>

using namespace Legacy;

namespace {

// A text as read, keeping "none" apart from "".
std::optional<QString> optionalText(const std::optional<QVariant> &value)
{
    // An absent value and a SQL NULL both give nothing, so a stored empty string stays distinct
    // from having no text.
    if (!value || value->isNull())
        return std::nullopt;
    return value->toString();
}

// A stored text counts for its language when it is not empty and names one.
void setText(LanguageTexts &texts, const QVariant &languageId, const QVariant &text)
{
    // The row is skipped when StoreValues::id rejects its language id or its text is empty, so any
    // "" already set for that language stays.
    const std::optional<qint64> language = StoreValues::id(languageId);
    if (language && !text.toString().isEmpty())
        texts.set(*language, text.toString());
}

// Reads columns by position: the id, two texts, then the fourth column as a raw QVariant. Callers
// run "SELECT *" on dialect, so this depends on that table's column order.
Dialect dialectOfRow(const TalvoQuery &query)
{
    return Dialect(StoreValues::integer(query.value(0)), query.value(1).toString(), query.value(2).toString(),
                   query.value(3));
}

} // namespace

// ------------------------------------------------------ whole dictionary

std::optional<QString> StoreReads::getAuthorsMessage() const
{
    return optionalText(TalvoQuery(db).lastValue(QStringLiteral("SELECT author_message FROM project")));
}

QVariant StoreReads::getPassMessage() const
{
    // When the store gives no value, the result is an invalid QVariant.
    return TalvoQuery(db).boundedValue(QStringLiteral("SELECT pass_message FROM project")).value_or(QVariant());
}

QList<Language> StoreReads::langs() const
{
    TalvoQuery query(db);
    QList<Language> languages;
    if (!query.run(QStringLiteral("SELECT * FROM writtenLanguage ORDER BY rowid")))
        return languages;
    // The fifth column is read as the language's order value only when the table has at least five
    // columns. Tables with fewer columns still load, with a null order.
    const bool hasOrder = query.record().count() >= 5;
    while (query.next()) {
        languages.append(
            {StoreValues::integer(query.value(0)), query.value(1).toString(), hasOrder ? query.value(4) : QVariant()});
    }
    return languages;
}

QList<Dialect> StoreReads::dialects(const QString &statement, const QVariantList &values) const
{
    TalvoQuery query(db);
    QList<Dialect> found;
    if (query.run(statement, values)) {
        while (query.next())
            found.append(dialectOfRow(query));
    }
    return found;
}

QList<Dialect> StoreReads::allDialects() const
{
    // stable_partition moves focal dialects to the front and keeps rowid order within each group.
    // For example, A, B(focal), C, D(focal) become B, D, A, C.
    QList<Dialect> all = dialects(QStringLiteral("SELECT * FROM dialect ORDER BY rowid"), {});
    std::stable_partition(all.begin(), all.end(), [](const Dialect &dialect) { return dialect.isFocal(); });
    return all;
}

std::optional<Dialect> StoreReads::getFocalDialect() const
{
    // allDialects already puts focal dialects first. With none flagged, the first dialect by rowid
    // stands in, so only an empty or unreadable table gives nothing.
    const QList<Dialect> all = allDialects();
    if (all.isEmpty())
        return std::nullopt;
    for (const Dialect &dialect : all) {
        if (dialect.isFocal())
            return dialect;
    }
    return all.first();
}

QList<GramCat> StoreReads::gramCats(const QString &statement, const QVariantList &values) const
{
    TalvoQuery query(db);
    QList<GramCat> found;
    if (query.run(statement, values)) {
        while (query.next())
            found.append({StoreValues::integer(query.value(0)), query.value(1).toString()});
    }
    return found;
}

QList<GramCat> StoreReads::types() const
{
    return gramCats(QStringLiteral("SELECT id, name FROM type ORDER BY id"));
}

QList<GramCat> StoreReads::getAllGramCats() const
{
    // Reads the same rows as types(), but in rowid order rather than id order. The two lists
    // differ whenever ids do not follow insertion order.
    return gramCats(QStringLiteral("SELECT id, name FROM type ORDER BY rowid"));
}

QList<qint64> StoreReads::signIds() const
{
    TalvoQuery query(db);
    QList<qint64> ids;
    if (query.run(QStringLiteral("SELECT id FROM citation ORDER BY rowid"))) {
        while (query.next())
            ids.append(StoreValues::integer(query.value(0)));
    }
    return ids;
}

QList<Gloss> StoreReads::glosses() const
{
    const QList<Language> languages = langs();
    TalvoQuery query(db);
    QList<Gloss> found;
    // Sorting by gloss_id keeps each gloss's rows together, so a new Gloss starts whenever the id
    // changes. A gloss with no glossText row is never listed.
    if (!query.run(QStringLiteral("SELECT gloss_id, lang_id, text FROM glossText ORDER BY gloss_id, lang_id")))
        return found;
    while (query.next()) {
        const qint64 glossId = StoreValues::integer(query.value(0));
        // Every new gloss first gets "" for each language, then non-empty texts replace them. For
        // example, rows (5,1,"dog"), (5,2,"") and (6,1,"cat") with languages 1 and 2 give
        // {1:"dog", 2:""} and {1:"cat", 2:""}.
        if (found.isEmpty() || found.last().id != glossId) {
            Gloss gloss{glossId, {}};
            for (const Language &language : languages)
                gloss.texts.set(language.id, QString());
            found.append(gloss);
        }
        setText(found.last().texts, query.value(1), query.value(2));
    }
    return found;
}

qint64 StoreReads::getGlossCount() const
{
    // Counts distinct gloss ids that have text rows, so a gloss with three language texts counts
    // once. A failed count gives 0.
    return TalvoQuery(db).count(QStringLiteral("SELECT COUNT(DISTINCT gloss_id) FROM glossText")).value_or(0);
}

// ------------------------------------------------------------- one sign

std::optional<QString> StoreReads::getSignVideo(qint64 signId) const
{
    const std::optional<QVariant> path =
        TalvoQuery(db).lastValue(QStringLiteral("SELECT path FROM citation WHERE id = ?"), {signId});
    // Unlike pathOf, a NULL path here becomes an empty string rather than nothing. Only a missing
    // row or a failed read gives nothing.
    if (!path)
        return std::nullopt;
    return path->toString();
}

QList<Gloss> StoreReads::getGlosses(qint64 signId) const
{
    QList<Gloss> senses;
    TalvoQuery query(db);
    // A sign id of 0 returns no senses without querying. The LEFT JOIN keeps a linked sense that
    // has no text rows: its null language and text are skipped, so it comes back with empty texts.
    // Unlike glosses(), no "" is preset per language.
    if (!signId
        || !query.run(QStringLiteral("SELECT gc.gloss_id, gt.lang_id, gt.text FROM gloss_citation gc "
                                     "LEFT JOIN glossText gt ON gt.gloss_id = gc.gloss_id "
                                     "WHERE gc.citation_id = ? ORDER BY gc.rowid, gt.lang_id"),
                      {signId}))
        return senses;
    while (query.next()) {
        const qint64 glossId = StoreValues::integer(query.value(0));
        if (senses.isEmpty() || senses.last().id != glossId)
            senses.append(Gloss{glossId, {}});
        setText(senses.last().texts, query.value(1), query.value(2));
    }
    return senses;
}

QList<Sentence> StoreReads::getSentences(qint64 signId, qint64 glossId) const
{
    const QList<Language> languages = langs();
    QList<Sentence> sentences;
    TalvoQuery query(db);
    // The LEFT JOINs keep every sentence linked to the sense, even one without a sentence row,
    // video or text set. Sorting by sentence_id groups each sentence's text rows so they fold into
    // one record.
    if (!query.run(QStringLiteral("SELECT sc.sentence_id, sv.id, sv.path, s.text_id, st.lang_id, st.text "
                                  "FROM sentence_citation sc "
                                  "LEFT JOIN sentence s ON s.id = sc.sentence_id "
                                  "LEFT JOIN sentenceVideo sv ON sv.id = s.video_id "
                                  "LEFT JOIN sentenceText st ON st.id = s.text_id "
                                  "WHERE sc.citation_id = ? AND sc.gloss_id = ? "
                                  "ORDER BY sc.sentence_id, st.lang_id"),
                   {signId, glossId}))
        return sentences;
    while (query.next()) {
        const qint64 sentenceId = StoreValues::integer(query.value(0));
        if (sentences.isEmpty() || sentences.last().id != sentenceId) {
            Sentence sentence{sentenceId, query.value(1), query.value(2), {}};
            if (sentence.videoId.isNull())
                sentence.videoPath = QVariant();
            for (const Language &language : languages)
                sentence.texts.texts.set(language.id, QString());
            // Only a nonzero integer text id is kept as the set id. Otherwise setId keeps its
            // default, which marks the sentence as having no text set yet.
            if (const qint64 setId = StoreValues::integer(query.value(3)))
                sentence.texts.setId = setId;
            sentences.append(sentence);
        }
        // Each joined row adds one language's text; skipped rows leave that language's preset "".
        setText(sentences.last().texts.texts, query.value(4), query.value(5));
    }
    return sentences;
}

QList<Dialect> StoreReads::getGlossDialects(qint64 signId, qint64 glossId) const
{
    const QList<Dialect> linked =
        dialects(QStringLiteral("SELECT * FROM dialect WHERE id IN "
                                "(SELECT dialect_id FROM gloss_dialect WHERE citation_id = ? AND gloss_id = ?) "
                                "ORDER BY rowid"),
                 {signId, glossId});
    // With no dialect linked to the sense, the focal dialect, or else the first one, stands in. A
    // sense therefore reads as having a dialect whenever the dialect table has rows.
    if (!linked.isEmpty())
        return linked;
    const std::optional<Dialect> focal = getFocalDialect();
    return focal ? QList<Dialect>{*focal} : QList<Dialect>();
}

QList<Dialect> StoreReads::getSignDialects(qint64 signId) const
{
    QList<Dialect> found;
    QSet<qint64> seen;
    // Takes the union over senses in first-seen order, without repeats. For example, senses with
    // dialects {2,3} and {3,1} give 2, 3, 1.
    for (const Gloss &sense : getGlosses(signId)) {
        for (const Dialect &dialect : getGlossDialects(signId, sense.id)) {
            if (!seen.contains(dialect._id)) {
                seen.insert(dialect._id);
                found.append(dialect);
            }
        }
    }
    // Each sense already falls back in getGlossDialects, so this fallback matters only for a sign
    // with no senses.
    if (!found.isEmpty())
        return found;
    const std::optional<Dialect> focal = getFocalDialect();
    return focal ? QList<Dialect>{*focal} : QList<Dialect>();
}

QList<GramCat> StoreReads::getGramCats(qint64 signId, qint64 glossId) const
{
    // Unlike dialects, a sense with no linked category gets an empty list, with no fallback.
    return gramCats(QStringLiteral("SELECT id, name FROM type WHERE id IN "
                                   "(SELECT type_id FROM gloss_type WHERE citation_id = ? AND gloss_id = ?) "
                                   "ORDER BY rowid"),
                    {signId, glossId});
}

QStringList StoreReads::getComponents(qint64 signId) const
{
    TalvoQuery query(db);
    QStringList codes;
    // A sign id of 0 gives no codes without a query. The output has one entry per link row, sorted
    // by code, so a code linked twice is listed twice.
    if (signId
        && query.run(QStringLiteral("SELECT c.code FROM component_citation cc "
                                    "JOIN component c ON c.id = cc.component_id "
                                    "WHERE cc.citation_id = ? ORDER BY c.code"),
                     {signId})) {
        while (query.next())
            codes.append(query.value(0).toString());
    }
    return codes;
}

QList<MediaLink> StoreReads::extraMedia(const QString &table, const QString &links, const QString &idColumn,
                                        qint64 signId, std::optional<qint64> glossId) const
{
    // Table and column names are formatted into the SQL text, not bound; the callers here pass
    // fixed names. For example, getExVideos(4) runs "...FROM exVideo_gloss l JOIN exVideo m ON
    // m.id = l.exVideo_id WHERE l.citation_id = ? ORDER BY l.rowid" with {4}.
    QString statement = QStringLiteral("SELECT m.path, m.id FROM %1 l JOIN %2 m ON m.id = l.%3 WHERE l.citation_id = ?")
                            .arg(links, table, idColumn);
    QVariantList values{signId};
    // With a gloss id, the extra condition narrows the links to that one sense of the sign.
    if (glossId) {
        statement += QStringLiteral(" AND l.gloss_id = ?");
        values.append(*glossId);
    }
    statement += QStringLiteral(" ORDER BY l.rowid");
    TalvoQuery query(db);
    QList<MediaLink> found;
    if (query.run(statement, values)) {
        while (query.next())
            found.append({query.value(0).toString(), StoreValues::integer(query.value(1))});
    }
    return found;
}

QList<MediaLink> StoreReads::getExVideos(qint64 signId, std::optional<qint64> glossId) const
{
    return extraMedia(QStringLiteral("exVideo"), QStringLiteral("exVideo_gloss"), QStringLiteral("exVideo_id"), signId,
                      glossId);
}

QList<MediaLink> StoreReads::getExPictures(qint64 signId, std::optional<qint64> glossId) const
{
    return extraMedia(QStringLiteral("exPicture"), QStringLiteral("exPicture_gloss"), QStringLiteral("exPicture_id"),
                      signId, glossId);
}

LanguageTexts StoreReads::getExTexts(qint64 signId) const
{
    TalvoQuery query(db);
    LanguageTexts texts;
    // Unlike setText, empty texts are stored too. A sign id of 0 returns no texts without a query.
    if (signId
        && query.run(QStringLiteral("SELECT lang_id, text FROM exText WHERE id IN "
                                    "(SELECT id FROM exTextID WHERE sign_id = ?) ORDER BY rowid"),
                     {signId})) {
        while (query.next())
            texts.set(StoreValues::integer(query.value(0)), query.value(1).toString());
    }
    return texts;
}

// ------------------------------------------------------------ media rows

QString StoreReads::mediaTableOfFolder(const QString &path)
{
    // Only the end of the parent folder's path is compared, case-sensitively. So
    // ".../old_signs/clip.mp4" also maps to citation, but ".../Signs/clip.mp4" maps to nothing.
    const QString folder = QFileInfo(path).path();
    const auto endsWith = [&folder](const char *name) { return folder.endsWith(QLatin1String(name)); };
    if (endsWith("signs") || endsWith("citations"))
        return QStringLiteral("citation");
    if (endsWith("sentences"))
        return QStringLiteral("sentenceVideo");
    if (endsWith("extra_videos") || endsWith("explanatory_videos"))
        return QStringLiteral("exVideo");
    if (endsWith("extra_pictures") || endsWith("explanatory_pictures"))
        return QStringLiteral("exPicture");
    return {};
}

QVariant StoreReads::getOriginalHash(const QString &path) const
{
    const QString table = mediaTableOfFolder(path);
    if (table.isEmpty())
        return {};
    TalvoQuery query(db);
    // Rows are matched by bare file name, so the folder only chooses the table. When several rows
    // share the name, the first by rowid wins. An unknown folder, a failed statement or no row
    // gives an invalid QVariant.
    if (!query.run(QStringLiteral("SELECT hash FROM %1 WHERE path = ? ORDER BY rowid").arg(table),
                   {QFileInfo(path).fileName()})
        || !query.next())
        return {};
    return query.value(0);
}

std::optional<QString> StoreReads::pathOf(const QString &table, qint64 id) const
{
    // The table name is formatted into the statement. A NULL path gives nothing, through
    // optionalText.
    return optionalText(TalvoQuery(db).lastValue(QStringLiteral("SELECT path FROM %1 WHERE id = ?").arg(table), {id}));
}

std::optional<QString> StoreReads::getExVideo(qint64 id) const
{
    return pathOf(QStringLiteral("exVideo"), id);
}

std::optional<QString> StoreReads::getExPicture(qint64 id) const
{
    return pathOf(QStringLiteral("exPicture"), id);
}

std::optional<QString> StoreReads::sentenceVideoPath(qint64 sentenceId) const
{
    const std::optional<QVariant> videoId =
        TalvoQuery(db).lastValue(QStringLiteral("SELECT video_id FROM sentence WHERE id = ?"), {sentenceId});
    // A missing, NULL or 0 video id stops the read before sentenceVideo is queried.
    if (!videoId || !StoreValues::integer(*videoId))
        return std::nullopt;
    return pathOf(QStringLiteral("sentenceVideo"), StoreValues::integer(*videoId));
}

std::optional<qint64> StoreReads::sentenceVideoId(const QString &path) const
{
    if (path.isEmpty())
        return std::nullopt;
    // Matches the bare file name only, so a video of the same name in another folder is treated as
    // the same row.
    const std::optional<QVariant> id = TalvoQuery(db).lastValue(
        QStringLiteral("SELECT id FROM sentenceVideo WHERE path = ?"), {QFileInfo(path).fileName()});
    if (!id)
        return std::nullopt;
    return StoreValues::id(*id);
}

// -------------------------------------------------------------- searches

qint64 StoreReads::getComponentId(const QString &code) const
{
    // When no component has the code, an invalid QVariant goes to StoreValues::integer.
    return StoreValues::integer(TalvoQuery(db)
                                    .lastValue(QStringLiteral("SELECT id FROM component WHERE code = ?"), {code})
                                    .value_or(QVariant()));
}

QList<MediaLink> StoreReads::signsByComponent(const QString &code) const
{
    TalvoQuery query(db);
    QList<MediaLink> signs;
    // The IN subquery lists each sign once, in citation rowid order, however many links carry the
    // code.
    if (query.run(QStringLiteral("SELECT path, id FROM citation WHERE id IN "
                                 "(SELECT cc.citation_id FROM component_citation cc "
                                 "JOIN component c ON c.id = cc.component_id WHERE c.code = ?) "
                                 "ORDER BY rowid"),
                  {code})) {
        while (query.next())
            signs.append({query.value(0).toString(), StoreValues::integer(query.value(1))});
    }
    return signs;
}

QList<qint64> StoreReads::signsByGloss(qint64 glossId, const QList<qint64> &dialectIds) const
{
    TalvoQuery query(db);
    QList<qint64> candidates;
    // Joining citation drops links to sign ids that have no citation row. Repeated signs are then
    // removed, keeping the first link order.
    if (query.run(
            QStringLiteral("SELECT gc.citation_id FROM gloss_citation gc JOIN citation c ON c.id = gc.citation_id "
                           "WHERE gc.gloss_id = ? ORDER BY gc.rowid"),
            {glossId})) {
        while (query.next()) {
            const qint64 signId = StoreValues::integer(query.value(0));
            if (!candidates.contains(signId))
                candidates.append(signId);
        }
    }
    const QSet<qint64> wanted(dialectIds.cbegin(), dialectIds.cend());
    QList<qint64> signs;
    // A candidate is kept when any of its dialects is wanted, and getSignDialects' focal fallback
    // counts here. An empty dialectIds keeps no sign.
    for (qint64 signId : candidates) {
        const QList<Dialect> signDialects = getSignDialects(signId);
        if (std::any_of(signDialects.cbegin(), signDialects.cend(),
                        [&wanted](const Dialect &dialect) { return wanted.contains(dialect._id); }))
            signs.append(signId);
    }
    return signs;
}

QList<UnglossedSigns> StoreReads::findOldUnglossedSigns() const
{
    TalvoQuery query(db);
    QList<qint64> placeholders;
    // Texts starting with "###" mark placeholder glosses. A gloss with such a text in two
    // languages is listed twice.
    if (query.run(QStringLiteral("SELECT gloss_id FROM glossText WHERE text LIKE ? ORDER BY rowid"),
                  {QStringLiteral("###%")})) {
        while (query.next())
            placeholders.append(StoreValues::integer(query.value(0)));
    }
    QList<qint64> dialectIds;
    for (const Dialect &dialect : allDialects())
        dialectIds.append(dialect._id);
    QList<UnglossedSigns> found;
    // With every dialect id wanted, a sign is dropped only when no dialect reads back for it, as
    // happens with an empty dialect table.
    for (qint64 glossId : placeholders)
        found.append({glossId, signsByGloss(glossId, dialectIds)});
    return found;
}

// ---------------------------------------------------------------- counts

qint64 StoreReads::countSenses(qint64 signId) const
{
    // Counts link rows, so a sense linked twice to the sign counts twice. A failed count gives 0.
    return TalvoQuery(db)
        .count(QStringLiteral("SELECT COUNT(*) FROM gloss_citation WHERE citation_id = ?"), {signId})
        .value_or(0);
}

qint64 StoreReads::linkCount(const QString &links, const QString &idColumn, qint64 id) const
{
    // An id of 0 gives 0 without a query. The table and column names are formatted into the
    // statement.
    if (!id)
        return 0;
    return TalvoQuery(db)
        .count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(links, idColumn), {id})
        .value_or(0);
}

qint64 StoreReads::countExVideos(qint64 id) const
{
    return linkCount(QStringLiteral("exVideo_gloss"), QStringLiteral("exVideo_id"), id);
}

qint64 StoreReads::countExPictures(qint64 id) const
{
    return linkCount(QStringLiteral("exPicture_gloss"), QStringLiteral("exPicture_id"), id);
}

qint64 StoreReads::signCountByComponent(const QString &code) const
{
    // Counts distinct signs, so a sign that links the code twice counts once.
    return TalvoQuery(db)
        .count(QStringLiteral("SELECT COUNT(DISTINCT cc.citation_id) FROM component_citation cc "
                              "JOIN component c ON c.id = cc.component_id WHERE c.code = ?"),
               {code})
        .value_or(0);
}

// ------------------------------------------------------------ media files

std::optional<QString> StoreReads::getIdFromPath(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Only the bare file name is searched, so an "_id" in a folder name is ignored. For
    // "clip_id7.mp4", the marker is at 4, the digits start at 7 and the "." is at 8, which gives
    // "7".
    const qsizetype marker = name.lastIndexOf(QLatin1String("_id"));
    if (marker < 0)
        return std::nullopt;
    const qsizetype start = marker + 3;
    const qsizetype point = name.indexOf(QLatin1Char('.'), start);
    // With no "." after the marker, the rest of the name is taken: "a_id12" gives "12". The text
    // is returned unchecked, so "x_idabc.mp4" gives "abc".
    const QString id = name.mid(start, point < 0 ? -1 : point - start);
    // "clip_id.mp4" leaves nothing between the marker and the ".", so it gives nothing.
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

std::optional<bool> StoreReads::orphanedFile(const QString &path, const QString &type) const
{
    // Only these four type words map to tables; unlike mediaTableOfFolder, "citations" or
    // "explanatory_videos" give nothing.
    static const QHash<QString, QString> tables{{QStringLiteral("signs"), QStringLiteral("citation")},
                                                {QStringLiteral("sentences"), QStringLiteral("sentenceVideo")},
                                                {QStringLiteral("extra_videos"), QStringLiteral("exVideo")},
                                                {QStringLiteral("extra_pictures"), QStringLiteral("exPicture")}};
    const QString table = tables.value(type);
    if (table.isEmpty())
        return std::nullopt;
    const std::optional<qint64> named = TalvoQuery(db).count(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE path = ?").arg(table), {QFileInfo(path).fileName()});
    // A row naming the exact file means the file is not orphaned, and a failed count gives
    // nothing.
    if (!named || *named > 0)
        return named ? std::optional<bool>(false) : std::nullopt;
    const std::optional<QString> taggedId = getIdFromPath(path);
    const std::optional<qint64> id = taggedId ? StoreValues::id(*taggedId) : std::nullopt;
    // No row names the file, so a file without an id that StoreValues::id accepts counts as
    // orphaned.
    if (!id)
        return true;
    // The file is in use when the row with its id has any non-empty path. For example,
    // "clip_id7.mp4" counts as used if row 7 holds "other.mp4". It is orphaned when row 7 is
    // missing or its path is NULL or "".
    const std::optional<qint64> used = TalvoQuery(db).count(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = ? AND path IS NOT NULL AND path != ''").arg(table), {*id});
    return used ? std::optional<bool>(*used == 0) : std::nullopt;
}
