#pragma once

#include "legacy/store_records.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

class StoreReads;
class UpgradeUndo;

// The edits the upgrade makes to an old dictionary, on its manager's
// current connection. Every value is bound; a statement that fails is
// skipped and the edit goes on with its next statement.
class StoreEdits
{
public:
    StoreEdits(const QSqlDatabase &db, const StoreReads &reads)
        : db(db)
        , reads(reads)
    {
    }

    void addType(const QString &name);
    void savePassMessage(const QString &message);
    // Changes the category of the sense's last link, or adds a link.
    void linkGramCat(qint64 categoryId, qint64 signId, qint64 glossId);
    void linkDialect(qint64 dialectId, qint64 signId, qint64 glossId);

    // Adds a sense last in the sign's order (a new gloss id unless the gloss
    // has one) with its non-blank texts; gives its gloss id, 0 when no id
    // could be made.
    qint64 addGloss(const Legacy::Gloss &gloss, qint64 signId);
    // Unlinks the sense from the sign; unless `remove_sign`, a sign left
    // without senses gets a new empty one.
    void removeGloss(qint64 glossId, qint64 signId, bool remove_sign = false);
    void removeGlossText(qint64 glossId);

    // Adds an example sentence to the sense: the video row named like the
    // file of `videoPath` (when given) and the texts (stored as a set when
    // there are any); gives the sentence id, 0 when none was made.
    qint64 addSentence(const std::optional<QString> &videoPath, Legacy::SentenceTexts &texts, qint64 signId,
                       qint64 glossId);
    // Stores the non-blank texts in the set `texts.setId` (a new set when it
    // has none) and gives the set id; `texts` loses its set id.
    qint64 addSentenceText(Legacy::SentenceTexts &texts);
    void removeSentenceText(qint64 setId);
    void removeSentenceVideo(qint64 videoId);

    // With `delete_all`, the video and all its links go; else only its
    // links to that sense of that sign.
    void removeExVideo(const QVariant &id, const QVariant &signId, const QVariant &glossId, bool delete_all);
    void removeExPicture(const QVariant &id, const QVariant &signId, const QVariant &glossId, bool delete_all);

    void addComponent(const QString &code, qint64 signId);
    // Removes one link of the code from the sign, and the code once no sign
    // carries it.
    void removeComponent(const QString &code, qint64 signId);

    // Writes the row's id into its media file's name ("clip.mp4" of row 7
    // becomes "clip_id7.mp4") and into the row; the file and the row stay as
    // they were when either cannot change. Only a regular file is renamed,
    // never over another one and never through a link. True when renamed.
    // The rename is noted in `changes`, when given, to be put back.
    bool embedID(qint64 id, const QString &path, UpgradeUndo *changes = nullptr);
    // The file name with "_id" and the id before its extension.
    static QString embeddedName(const QString &fileName, qint64 id);

private:
    std::optional<qint64> insertNewId(const QString &table);
    void removeExtraMedia(const QString &table, const QString &links, const QString &idColumn, const QVariant &id,
                          const QVariant &signId, const QVariant &glossId, bool deleteAll);

    const QSqlDatabase &db;
    const StoreReads &reads;
};
