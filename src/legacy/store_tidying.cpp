/*
 * Tidies an old dictionary's rows in a fixed sequence. It numbers the written languages, then
 * removes extra video and picture links, sentences, sense links, components and extra-text sets
 * that no sign row or link row refers to. Each removal pass first collects the rows it will touch
 * into a list and only then edits them, so the reading query has finished before any delete runs
 * on the connection. Progress advances after each of the first four passes and for each language
 * row. A refused advance ends the run with false. Removals of links, sentences and their texts or
 * media go through `tools.edits`, given the ids read here.
 */
#include "legacy/store_tidying.h"

#include "legacy/dialect.h"
#include "legacy/store_edits.h"
#include "legacy/store_reads.h"
#include "legacy/talvo_query.h"
#include "legacy/upgrade_progress.h"
#include "legacy/upgrade_tools.h"

#include <QList>

namespace {

// The rows of a link table `l` whose sign id names no sign, as the tail of a
// statement (a join, for which the database builds an index when the old
// file has none).
QString orphanedLinks(const QString &links)
{
    // The caller's select list must use the alias `l`. `c.id IS NULL` matches both a `citation_id`
    // that names no sign and a null `citation_id`, because a null never joins; callers that want
    // only the first case must filter nulls themselves.
    return QStringLiteral("FROM %1 l LEFT JOIN citation c ON c.id = l.citation_id WHERE c.id IS NULL").arg(links);
}

} // namespace

// The component and extra-text passes run without a progress step after them. A false return
// leaves the passes already run with their changes as this code made them.
bool StoreTidying::run()
{
    if (!orderLanguages())
        return false;
    removeOrphanedExtraMediaLinks(true);
    if (!tools.progress.advance())
        return false;
    removeOrphanedExtraMediaLinks(false);
    if (!tools.progress.advance())
        return false;
    removeUnusedSentences();
    if (!tools.progress.advance())
        return false;
    removeOrphanedSenseLinks();
    if (!tools.progress.advance())
        return false;
    removeUnusedComponents();
    removeOrphanedExtraTexts();
    return true;
}

// Numbers the languages from 1 by name, the focal language first (of
// several, the last by name); only the first stays focal.
bool StoreTidying::orderLanguages()
{
    // The whole ordering is skipped when the column exists, so running this again keeps the stored
    // order and focal choice.
    const QStringList columns = StoreSchema::getCols(tools.db, QStringLiteral("writtenLanguage"));
    if (columns.contains(QLatin1String("order")))
        return true;
    TalvoQuery query(tools.db);
    // The new column gives every row order 1 before the renumbering. If the select below fails,
    // every language keeps order 1 and its focal flag as it was.
    query.run(QStringLiteral("ALTER TABLE writtenLanguage ADD COLUMN \"order\" INTEGER NOT NULL DEFAULT 1"));
    QList<QVariant> sequence;
    if (query.run(QStringLiteral("SELECT id, focal FROM writtenLanguage ORDER BY name"))) {
        while (query.next()) {
            if (!tools.progress.advance())
                return false;
            // Rows arrive by name and each focal one is put in front, so the last focal by name
            // ends up first. Example: A (focal), B, C (focal) gives the sequence C, A, B.
            if (Legacy::isFlagSet(query.value(1)))
                sequence.prepend(query.value(0));
            else
                sequence.append(query.value(0));
        }
    }
    // Index 0 is always made focal and all others cleared. With the sequence C, A, B: C gets order
    // 1 and focal 1, A order 2 and B order 3 with focal 0. When no row was focal, the first by
    // name becomes focal.
    for (qsizetype index = 0; index < sequence.size(); ++index) {
        if (!tools.progress.advance())
            return false;
        query.run(QStringLiteral("UPDATE writtenLanguage SET focal = ?, \"order\" = ? WHERE id = ?"),
                  {index == 0 ? 1 : 0, qint64(index + 1), sequence.at(index)});
    }
    return true;
}

void StoreTidying::removeOrphanedExtraMediaLinks(bool videos)
{
    const QString links = videos ? QStringLiteral("exVideo_gloss") : QStringLiteral("exPicture_gloss");
    const QString idColumn = videos ? QStringLiteral("exVideo_id") : QStringLiteral("exPicture_id");
    TalvoQuery query(tools.db);
    QList<QVariantList> orphans;
    // Links in table order whose sign row is gone, each kept as media id, sign id and sense id.
    if (query.run(QStringLiteral("SELECT l.%1, l.citation_id, l.gloss_id %2 ORDER BY l.rowid")
                      .arg(idColumn, orphanedLinks(links)))) {
        while (query.next())
            orphans.append({query.value(0), query.value(1), query.value(2)});
    }
    for (const QVariantList &link : orphans) {
        const QVariant &mediaId = link.at(0);
        // Links with a null or empty media id are left in the table.
        if (mediaId.isNull() || mediaId.toString().isEmpty())
            continue;
        // `deleteAll` is true when the count read for the media id is 0 or 1, and false for any
        // larger count (3 gives false).
        const qint64 uses = videos ? tools.reads.countExVideos(StoreValues::integer(mediaId))
                                   : tools.reads.countExPictures(StoreValues::integer(mediaId));
        const bool deleteAll = uses <= 1;
        if (videos)
            tools.edits.removeExVideo(mediaId, link.at(1), link.at(2), deleteAll);
        else
            tools.edits.removeExPicture(mediaId, link.at(1), link.at(2), deleteAll);
    }
}

void StoreTidying::removeUnusedSentences()
{
    TalvoQuery query(tools.db);
    QList<QVariantList> unused;
    // Sentences that no `sentence_citation` row names, with their text and video ids.
    if (query.run(QStringLiteral("SELECT s.id, s.text_id, s.video_id FROM sentence s LEFT JOIN sentence_citation sc "
                                 "ON sc.sentence_id = s.id WHERE sc.sentence_id IS NULL ORDER BY s.rowid"))) {
        while (query.next())
            unused.append({query.value(0), query.value(1), query.value(2)});
    }
    for (const QVariantList &sentence : unused) {
        // This reuses `query`, which would end a select still being read; hence the list gathered
        // above.
        query.run(QStringLiteral("DELETE FROM sentence WHERE id = ?"), {sentence.at(0)});
        // A null text or video id means there is nothing to remove. A non-integer id reaches the
        // edit call as 0.
        if (!sentence.at(1).isNull())
            tools.edits.removeSentenceText(StoreValues::integer(sentence.at(1)));
        if (!sentence.at(2).isNull())
            tools.edits.removeSentenceVideo(StoreValues::integer(sentence.at(2)));
    }
}

void StoreTidying::removeOrphanedSenseLinks()
{
    TalvoQuery query(tools.db);
    QList<std::pair<qint64, qint64>> orphans;
    // The null and empty filters keep links without a sign id out of the orphan join, which would
    // otherwise match them.
    if (query.run(QStringLiteral("SELECT l.gloss_id, l.citation_id %1 AND l.citation_id IS NOT NULL "
                                 "AND l.citation_id != '' ORDER BY l.rowid")
                      .arg(orphanedLinks(QStringLiteral("gloss_citation"))))) {
        while (query.next())
            orphans.append({StoreValues::integer(query.value(0)), StoreValues::integer(query.value(1))});
    }
    for (const auto &[glossId, signId] : orphans) {
        tools.edits.removeGloss(glossId, signId, true);
        tools.edits.removeGlossText(glossId);
    }
}

void StoreTidying::removeUnusedComponents()
{
    TalvoQuery(tools.db).run(QStringLiteral("DELETE FROM component WHERE id IN (SELECT c.id FROM component c "
                                            "LEFT JOIN component_citation cc ON cc.component_id = c.id "
                                            "WHERE cc.component_id IS NULL)"));
}

void StoreTidying::removeOrphanedExtraTexts()
{
    // Extra-text sets whose `sign_id` names no sign. The `exText` rows go first because the second
    // delete removes the `exTextID` rows this subquery reads; in the other order, no `exText` row
    // would match.
    const QString orphanedSets =
        QStringLiteral("SELECT t.id FROM exTextID t LEFT JOIN citation c ON c.id = t.sign_id WHERE c.id IS NULL");
    TalvoQuery query(tools.db);
    query.run(QStringLiteral("DELETE FROM exText WHERE id IN (%1)").arg(orphanedSets));
    query.run(QStringLiteral("DELETE FROM exTextID WHERE id IN (%1)").arg(orphanedSets));
}
