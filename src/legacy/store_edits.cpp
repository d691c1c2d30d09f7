/*
 * Writes the old SQLite store's rows during the upgrade: ids, grammar categories, senses and their
 * texts, sentences, extra media links, components and the pass message. Removals keep shared rows
 * while anything refers to them. A sense's texts go only once no sign links the sense, a sentence
 * text or video once no sentence uses it, and a component once no sign carries it. Reads from the
 * companion StoreReads decide those cases, so both must work on the same database. `embedID` alone
 * touches files, renaming a media file together with its row and restoring the row when the rename
 * fails.
 */
#include "legacy/store_edits.h"

#include "core/checked_files.h"
#include "legacy/store_reads.h"
#include "legacy/talvo_query.h"
#include "legacy/upgrade_undo.h"

#include <QFileInfo>

using namespace Legacy;

std::optional<qint64> StoreEdits::insertNewId(const QString &table)
{
    TalvoQuery query(db);
    // Inserts a row holding only its generated id; a failed insert gives nothing.
    if (!query.run(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)))
        return std::nullopt;
    return StoreValues::id(query.lastInsertId());
}

void StoreEdits::addType(const QString &name)
{
    // The result is not checked, so a name the table rejects leaves it unchanged without notice.
    TalvoQuery(db).run(QStringLiteral("INSERT INTO type (name) VALUES (?)"), {name});
}

void StoreEdits::savePassMessage(const QString &message)
{
    TalvoQuery query(db);
    // The project table is kept to one row: updated when present, inserted otherwise.
    if (query.count(QStringLiteral("SELECT COUNT(*) FROM project")).value_or(0) > 0)
        query.run(QStringLiteral("UPDATE project SET pass_message = ?"), {message});
    else
        query.run(QStringLiteral("INSERT INTO project (pass_message) VALUES (?)"), {message});
}

void StoreEdits::linkGramCat(qint64 categoryId, qint64 signId, qint64 glossId)
{
    TalvoQuery query(db);
    const std::optional<QVariant> link = query.lastValue(
        QStringLiteral("SELECT rowid FROM gloss_type WHERE citation_id = ? AND gloss_id = ? ORDER BY rowid"),
        {signId, glossId});
    // An existing link of the sense is re-pointed rather than a second one added; a row is
    // inserted only when the sense has none.
    if (link)
        query.run(QStringLiteral("UPDATE gloss_type SET type_id = ? WHERE rowid = ?"), {categoryId, *link});
    else
        query.run(QStringLiteral("INSERT INTO gloss_type (citation_id, gloss_id, type_id) VALUES (?, ?, ?)"),
                  {signId, glossId, categoryId});
}

void StoreEdits::linkDialect(qint64 dialectId, qint64 signId, qint64 glossId)
{
    // A zero sign or sense id writes nothing.
    if (!signId || !glossId)
        return;
    TalvoQuery(db).run(QStringLiteral("INSERT INTO gloss_dialect (citation_id, gloss_id, dialect_id) VALUES (?, ?, ?)"),
                       {signId, glossId, dialectId});
}

qint64 StoreEdits::addGloss(const Gloss &gloss, qint64 signId)
{
    // A sense with id 0 gets a new id from glossID; if that insert fails, 0 is returned and
    // nothing is linked.
    const qint64 glossId = gloss.id ? gloss.id : insertNewId(QStringLiteral("glossID")).value_or(0);
    if (!glossId)
        return 0;
    TalvoQuery query(db);
    query.run(QStringLiteral("INSERT INTO gloss_citation (gloss_id, citation_id) VALUES (?, ?)"), {glossId, signId});
    for (const auto &[languageId, text] : gloss.texts) {
        const QString trimmed = text.trimmed();
        // Texts are stored trimmed, and only under a positive language id; blank texts are
        // skipped.
        if (languageId > 0 && !trimmed.isEmpty())
            query.run(QStringLiteral("INSERT INTO glossText (gloss_id, lang_id, text) VALUES (?, ?, ?)"),
                      {glossId, languageId, trimmed});
    }
    return glossId;
}

void StoreEdits::removeGloss(qint64 glossId, qint64 signId, bool remove_sign)
{
    TalvoQuery query(db);
    // Only this sign's link rows for the sense go; the sense's texts stay for removeGlossText to
    // judge.
    for (const char *table : {"gloss_citation", "exText_gloss", "exPicture_gloss", "exVideo_gloss", "gloss_dialect",
                              "gloss_type", "sentence_citation"})
        query.run(QStringLiteral("DELETE FROM %1 WHERE gloss_id = ? AND citation_id = ?").arg(QLatin1String(table)),
                  {glossId, signId});
    // A sign that keeps living but has lost its last sense gets a new empty one.
    if (!remove_sign && reads.countSenses(signId) == 0)
        addGloss(Gloss(), signId);
}

void StoreEdits::removeGlossText(qint64 glossId)
{
    TalvoQuery query(db);
    // A sense still linked to any sign keeps its texts; so does one whose count cannot be read,
    // since an empty count also differs from 0.
    if (query.count(QStringLiteral("SELECT COUNT(*) FROM gloss_citation WHERE gloss_id = ?"), {glossId}) != 0)
        return;
    query.run(QStringLiteral("DELETE FROM glossText WHERE gloss_id = ?"), {glossId});
    query.run(QStringLiteral("DELETE FROM glossID WHERE id = ?"), {glossId});
}

qint64 StoreEdits::addSentence(const std::optional<QString> &videoPath, SentenceTexts &texts, qint64 signId,
                               qint64 glossId)
{
    QVariant videoId;
    if (videoPath) {
        // Only a path already in sentenceVideo gives a video id; any other leaves video_id null.
        if (const std::optional<qint64> id = reads.sentenceVideoId(*videoPath))
            videoId = *id;
    }
    QVariant textId;
    // Empty texts leave text_id null instead of creating an empty set.
    if (!texts.isEmpty())
        textId = addSentenceText(texts);
    TalvoQuery query(db);
    if (!query.run(QStringLiteral("INSERT INTO sentence (video_id, text_id) VALUES (?, ?)"), {videoId, textId}))
        return 0;
    const qint64 sentenceId = StoreValues::integer(query.lastInsertId());
    query.run(QStringLiteral("INSERT INTO sentence_citation (citation_id, gloss_id, sentence_id) VALUES (?, ?, ?)"),
              {signId, glossId, sentenceId});
    return sentenceId;
}

qint64 StoreEdits::addSentenceText(SentenceTexts &texts)
{
    // The caller's set id is consumed and cleared, so passing the same texts again creates a new
    // set.
    std::optional<qint64> setId = texts.setId;
    texts.setId.reset();
    // An absent or zero set id draws a new one from sentenceTextID; if that fails, 0 is returned
    // and nothing is written.
    if (!setId || !*setId)
        setId = insertNewId(QStringLiteral("sentenceTextID"));
    if (!setId)
        return 0;
    TalvoQuery query(db);
    for (const auto &[languageId, text] : texts.texts) {
        const QString trimmed = text.trimmed();
        // Blank texts are skipped; unlike addGloss, any language id is accepted.
        if (!trimmed.isEmpty())
            query.run(QStringLiteral("INSERT INTO sentenceText (id, lang_id, text) VALUES (?, ?, ?)"),
                      {*setId, languageId, trimmed});
    }
    return *setId;
}

void StoreEdits::removeSentenceText(qint64 setId)
{
    TalvoQuery query(db);
    // A set still used by a sentence, or whose use cannot be counted, is kept.
    if (query.count(QStringLiteral("SELECT COUNT(*) FROM sentence WHERE text_id = ?"), {setId}) != 0)
        return;
    query.run(QStringLiteral("DELETE FROM sentenceText WHERE id = ?"), {setId});
    query.run(QStringLiteral("DELETE FROM sentenceTextID WHERE id = ?"), {setId});
}

void StoreEdits::removeSentenceVideo(qint64 videoId)
{
    TalvoQuery query(db);
    if (query.count(QStringLiteral("SELECT COUNT(*) FROM sentence WHERE video_id = ?"), {videoId}) != 0)
        return;
    query.run(QStringLiteral("DELETE FROM sentenceVideo WHERE id = ?"), {videoId});
}

void StoreEdits::removeExtraMedia(const QString &table, const QString &links, const QString &idColumn,
                                  const QVariant &id, const QVariant &signId, const QVariant &glossId, bool deleteAll)
{
    // A null or empty id removes nothing.
    if (id.isNull() || id.toString().isEmpty())
        return;
    TalvoQuery query(db);
    // deleteAll drops every link and the media row itself; otherwise only the link of this sign
    // and sense goes, with IS letting null ids match null columns.
    if (deleteAll) {
        query.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(links, idColumn), {id});
        query.run(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table), {id});
        return;
    }
    query.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND citation_id IS ? AND gloss_id IS ?").arg(links, idColumn),
              {id, signId, glossId});
}

void StoreEdits::removeExVideo(const QVariant &id, const QVariant &signId, const QVariant &glossId, bool delete_all)
{
    removeExtraMedia(QStringLiteral("exVideo"), QStringLiteral("exVideo_gloss"), QStringLiteral("exVideo_id"), id,
                     signId, glossId, delete_all);
}

void StoreEdits::removeExPicture(const QVariant &id, const QVariant &signId, const QVariant &glossId, bool delete_all)
{
    removeExtraMedia(QStringLiteral("exPicture"), QStringLiteral("exPicture_gloss"), QStringLiteral("exPicture_id"), id,
                     signId, glossId, delete_all);
}

void StoreEdits::addComponent(const QString &code, qint64 signId)
{
    qint64 componentId = reads.getComponentId(code);
    TalvoQuery query(db);
    // An unknown code gets its component row first; if that insert fails, no link is made.
    if (!componentId) {
        if (!query.run(QStringLiteral("INSERT INTO component (code) VALUES (?)"), {code}))
            return;
        componentId = StoreValues::integer(query.lastInsertId());
    }
    query.run(QStringLiteral("INSERT INTO component_citation (component_id, citation_id) VALUES (?, ?)"),
              {componentId, signId});
}

void StoreEdits::removeComponent(const QString &code, qint64 signId)
{
    const qint64 componentId = reads.getComponentId(code);
    if (!componentId)
        return;
    TalvoQuery query(db);
    // Only the oldest matching link row goes, so a sign linked twice to the code keeps one link.
    query.run(QStringLiteral("DELETE FROM component_citation WHERE rowid = "
                             "(SELECT rowid FROM component_citation WHERE component_id = ? AND citation_id = ? "
                             "ORDER BY rowid LIMIT 1)"),
              {componentId, signId});
    // The component row itself goes once no sign carries the code.
    if (reads.signCountByComponent(code) == 0)
        query.run(QStringLiteral("DELETE FROM component WHERE id = ?"), {componentId});
}

bool StoreEdits::embedID(qint64 id, const QString &path, UpgradeUndo *changes)
{
    // Media folders lie directly in the dictionary folder, which the file
    // operations must not leave.
    const QFileInfo file(path);
    // Example: "/d/signs/a.mp4" gives "/d" as the dictionary folder.
    const QString dictionary = QFileInfo(file.path()).path();
    const QString table = StoreReads::mediaTableOfFolder(path);
    // A folder that maps to no media table, or a path the check rejects, changes nothing.
    if (table.isEmpty() || !CheckedFiles::check(dictionary, path))
        return false;
    TalvoQuery query(db);
    const std::optional<QVariant> stored =
        query.lastValue(QStringLiteral("SELECT path FROM %1 WHERE id = ?").arg(table), {id});
    const QString newName = embeddedName(file.fileName(), id);
    const QString update = QStringLiteral("UPDATE %1 SET path = ? WHERE id = ?").arg(table);
    // The row is rewritten before the file is touched; a missing row or a failed update stops here
    // with the file unchanged.
    if (!stored || !query.run(update, {newName, id}))
        return false;
    const QString renamed = file.path() + QLatin1Char('/') + newName;
    // With an undo record the rename is noted so it can be put back; without one, the rename is
    // checked against the dictionary folder.
    if (changes ? changes->renameFile(path, renamed) : bool(CheckedFiles::rename(dictionary, path, renamed)))
        return true;
    // When the rename fails, the row gets its old path back, so row and file stay in step.
    query.run(update, {*stored, id});
    return false;
}

QString StoreEdits::embeddedName(const QString &fileName, qint64 id)
{
    const qsizetype point = fileName.lastIndexOf(QLatin1Char('.'));
    const QString tag = QStringLiteral("_id") + QString::number(id);
    // The tag goes before the last dot: "clip.mp4" with id 12 gives "clip_id12.mp4", "a.b.mp4"
    // gives "a.b_id12.mp4", and a name without a dot, "clip", gives "clip_id12".
    return point < 0 ? fileName + tag : fileName.left(point) + tag + fileName.mid(point);
}
