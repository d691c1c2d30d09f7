#include "legacy/store_tidying.h"

#include "legacy/dialect.h"
#include "legacy/store_edits.h"
#include "legacy/store_reads.h"
#include "legacy/talvo_query.h"
#include "legacy/upgrade_progress.h"
#include "legacy/upgrade_tools.h"

#include <QList>

namespace {

// Rows of a link table whose sign id names no sign.
const QString orphanedLinks = QStringLiteral("NOT EXISTS (SELECT 1 FROM citation c WHERE c.id = l.citation_id)");

qint64 integer(const QVariant &value)
{
    return StoreValues::id(value).value_or(0);
}

} // namespace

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
    const QStringList columns = StoreSchema::getCols(tools.db, QStringLiteral("writtenLanguage"));
    if (columns.contains(QLatin1String("order")))
        return true;
    TalvoQuery query(tools.db);
    query.run(QStringLiteral("ALTER TABLE writtenLanguage ADD COLUMN \"order\" INTEGER NOT NULL DEFAULT 1"));
    QList<QVariant> sequence;
    if (query.run(QStringLiteral("SELECT id, focal FROM writtenLanguage ORDER BY name"))) {
        while (query.next()) {
            if (!tools.progress.advance())
                return false;
            if (Legacy::isFlagSet(query.value(1)))
                sequence.prepend(query.value(0));
            else
                sequence.append(query.value(0));
        }
    }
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
    if (query.run(QStringLiteral("SELECT %1, citation_id, gloss_id FROM %2 l WHERE %3 ORDER BY rowid")
                      .arg(idColumn, links, orphanedLinks))) {
        while (query.next())
            orphans.append({query.value(0), query.value(1), query.value(2)});
    }
    for (const QVariantList &link : orphans) {
        const QVariant &mediaId = link.at(0);
        if (mediaId.isNull() || mediaId.toString().isEmpty())
            continue;
        const qint64 uses = videos ? tools.reads.countExVideos(integer(mediaId)) : tools.reads.countExPictures(integer(mediaId));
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
    if (query.run(QStringLiteral("SELECT id, text_id, video_id FROM sentence s WHERE NOT EXISTS "
                                 "(SELECT 1 FROM sentence_citation sc WHERE sc.sentence_id = s.id) ORDER BY rowid"))) {
        while (query.next())
            unused.append({query.value(0), query.value(1), query.value(2)});
    }
    for (const QVariantList &sentence : unused) {
        query.run(QStringLiteral("DELETE FROM sentence WHERE id = ?"), {sentence.at(0)});
        if (!sentence.at(1).isNull())
            tools.edits.removeSentenceText(integer(sentence.at(1)));
        if (!sentence.at(2).isNull())
            tools.edits.removeSentenceVideo(integer(sentence.at(2)));
    }
}

void StoreTidying::removeOrphanedSenseLinks()
{
    TalvoQuery query(tools.db);
    QList<std::pair<qint64, qint64>> orphans;
    if (query.run(QStringLiteral("SELECT gloss_id, citation_id FROM gloss_citation l WHERE citation_id IS NOT NULL "
                                 "AND citation_id != '' AND %1 ORDER BY rowid")
                      .arg(orphanedLinks))) {
        while (query.next())
            orphans.append({integer(query.value(0)), integer(query.value(1))});
    }
    for (const auto &[glossId, signId] : orphans) {
        tools.edits.removeGloss(glossId, signId, true);
        tools.edits.removeGlossText(glossId);
    }
}

void StoreTidying::removeUnusedComponents()
{
    TalvoQuery(tools.db).run(QStringLiteral("DELETE FROM component WHERE NOT EXISTS "
                                            "(SELECT 1 FROM component_citation cc WHERE cc.component_id = component.id)"));
}

void StoreTidying::removeOrphanedExtraTexts()
{
    const QString orphanedSets =
        QStringLiteral("SELECT id FROM exTextID t WHERE NOT EXISTS (SELECT 1 FROM citation c WHERE c.id = t.sign_id)");
    TalvoQuery query(tools.db);
    query.run(QStringLiteral("DELETE FROM exText WHERE id IN (%1)").arg(orphanedSets));
    query.run(QStringLiteral("DELETE FROM exTextID WHERE id IN (%1)").arg(orphanedSets));
}
