/*
 * Replaces placeholder senses one sign at a time. replaceAll lists the placeholders from the
 * store. For each sign, replace reads the placeholder's sentences and grammar categories and the
 * sign's dialects, adds an empty gloss, and copies all of these onto it. It then moves the extra
 * media links and only at the end removes the placeholder and its text. All reads and edits go
 * through the shared UpgradeTools, whose folder locates sentence videos.
 */
#include "legacy/placeholder_senses.h"

#include "legacy/store_edits.h"
#include "legacy/store_reads.h"
#include "legacy/talvo_query.h"
#include "legacy/upgrade_tools.h"

#include <QSet>

using namespace Legacy;

void PlaceholderSenses::replaceAll()
{
    // A placeholder with texts in several languages is listed once per text;
    // it is replaced once.
    QSet<qint64> replaced;
    for (const UnglossedSigns &placeholder : tools.reads.findOldUnglossedSigns()) {
        if (replaced.contains(placeholder.glossId))
            continue;
        replaced.insert(placeholder.glossId);
        for (qint64 signId : placeholder.signIds)
            replace(placeholder.glossId, signId);
    }
}

void PlaceholderSenses::replace(qint64 placeholder, qint64 signId)
{
    // Read before the new gloss exists, so these lists hold only what the placeholder and the sign
    // had.
    const QList<Sentence> sentences = tools.reads.getSentences(signId, placeholder);
    const QList<GramCat> categories = tools.reads.getGramCats(signId, placeholder);
    const QList<Dialect> dialects = tools.reads.getSignDialects(signId);
    const qint64 replacement = tools.edits.addGloss(Gloss(), signId);
    // An id of 0 means no gloss was added; the placeholder is then left as it was.
    if (!replacement)
        return;
    const QString sentencesFolder = tools.folder + QStringLiteral("/sentences/");
    for (Sentence sentence : sentences) {
        // A sentence without a video row is added again with no video; otherwise its stored
        // relative path is joined onto the sentences folder.
        const std::optional<QString> video =
            sentence.videoId.isNull() ? std::nullopt
                                      : std::optional<QString>(sentencesFolder + sentence.videoPath.toString());
        tools.edits.addSentence(video, sentence.texts, signId, replacement);
    }
    for (const GramCat &category : categories)
        tools.edits.linkGramCat(category.id, signId, replacement);
    for (const Dialect &dialect : dialects)
        tools.edits.linkDialect(dialect._id, signId, replacement);
    moveExtraMedia(placeholder, replacement, signId);
    // Removal comes only after everything the placeholder held has been copied or moved.
    tools.edits.removeGloss(placeholder, signId);
    tools.edits.removeGlossText(placeholder);
}

// Extra media the sign holds only through the placeholder move to the
// replacement; those it also holds through another sense stay there.
void PlaceholderSenses::moveExtraMedia(qint64 placeholder, qint64 replacement, qint64 signId)
{
    for (const auto &[links, idColumn] :
         {std::pair{"exVideo_gloss", "exVideo_id"}, std::pair{"exPicture_gloss", "exPicture_id"}}) {
        const QString table = QLatin1String(links);
        const QString column = QLatin1String(idColumn);
        TalvoQuery query(tools.db);
        QList<std::pair<QVariant, QVariant>> held;
        // Rows are collected into `held` first because the same query object is reused for the
        // counts and updates below.
        if (query.run(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE citation_id = ? AND gloss_id = ? ORDER BY rowid")
                          .arg(column, table),
                      {signId, placeholder})) {
            while (query.next())
                held.append({query.value(0), query.value(1)});
        }
        QSet<QString> moved;
        for (const auto &[rowid, mediaId] : held) {
            // A media item linked twice to the placeholder is moved once; its later rows are left
            // as they are.
            if (moved.contains(mediaId.toString()))
                continue;
            const std::optional<qint64> elsewhere = query.count(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND citation_id = ? AND gloss_id IS NOT ?")
                    .arg(table, column),
                {mediaId, signId, placeholder});
            // A failed count (nullopt) also differs from 0, so the link then stays with the
            // placeholder.
            if (elsewhere != 0)
                continue;
            query.run(QStringLiteral("UPDATE %1 SET gloss_id = ? WHERE rowid = ?").arg(table), {replacement, rowid});
            moved.insert(mediaId.toString());
        }
    }
}
