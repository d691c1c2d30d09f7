#pragma once

#include "legacy/dialect.h"
#include "legacy/store_records.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The reads of an old dictionary, on its manager's current connection.
// Every value is bound; a statement that fails gives the read's default
// (nothing, 0, or an empty list). A sign id of 0 stands for no sign.
class StoreReads
{
public:
    explicit StoreReads(const QSqlDatabase &db)
        : db(db)
    {
    }

    // Whole-dictionary records.
    std::optional<QString> getAuthorsMessage() const;
    QVariant getPassMessage() const;
    QList<Legacy::Language> langs() const;
    // Every dialect, focal ones first (the store's flag rule), else in
    // table order.
    QList<Legacy::Dialect> allDialects() const;
    std::optional<Legacy::Dialect> getFocalDialect() const;
    QList<Legacy::GramCat> types() const;
    QList<Legacy::GramCat> getAllGramCats() const;
    QList<qint64> signIds() const;
    // Every gloss with texts: each language of `langs` with "" unless the
    // gloss has a text in it.
    QList<Legacy::Gloss> glosses() const;
    qint64 getGlossCount() const;

    // One sign.
    std::optional<QString> getSignVideo(qint64 signId) const;
    QList<Legacy::Gloss> getGlosses(qint64 signId) const;
    QList<Legacy::Sentence> getSentences(qint64 signId, qint64 glossId) const;
    QList<Legacy::Dialect> getGlossDialects(qint64 signId, qint64 glossId) const;
    QList<Legacy::Dialect> getSignDialects(qint64 signId) const;
    QList<Legacy::GramCat> getGramCats(qint64 signId, qint64 glossId) const;
    QStringList getComponents(qint64 signId) const;
    // Without a gloss id, the links of every sense of the sign.
    QList<Legacy::MediaLink> getExVideos(qint64 signId, std::optional<qint64> glossId = std::nullopt) const;
    QList<Legacy::MediaLink> getExPictures(qint64 signId, std::optional<qint64> glossId = std::nullopt) const;
    Legacy::LanguageTexts getExTexts(qint64 signId) const;

    // Media rows.
    QVariant getOriginalHash(const QString &path) const;
    std::optional<QString> getExVideo(qint64 id) const;
    std::optional<QString> getExPicture(qint64 id) const;
    std::optional<QString> sentenceVideoPath(qint64 sentenceId) const;
    std::optional<qint64> sentenceVideoId(const QString &path) const;

    // Searches.
    qint64 getComponentId(const QString &code) const;
    // Signs carrying the code, as (sign id, sign video) links.
    QList<Legacy::MediaLink> signsByComponent(const QString &code) const;
    QList<qint64> signsByGloss(qint64 glossId, const QList<qint64> &dialectIds) const;
    QList<Legacy::UnglossedSigns> findOldUnglossedSigns() const;

    // Counts.
    qint64 countSenses(qint64 signId) const;
    qint64 countExVideos(qint64 id) const;
    qint64 countExPictures(qint64 id) const;
    qint64 signCountByComponent(const QString &code) const;

    // Whether no row of the folder's table (type word "signs",
    // "sentences", "extra_videos" or "extra_pictures") uses the file;
    // nothing when the store did not answer (or for another type word).
    std::optional<bool> orphanedFile(const QString &path, const QString &type = QStringLiteral("signs")) const;
    // The id in a media file name: what follows its last "_id" up to the
    // next "."; nothing when there is none.
    static std::optional<QString> getIdFromPath(const QString &path);
    // The media table of a file, told by how its folder's name ends;
    // empty for any other folder.
    static QString mediaTableOfFolder(const QString &path);

private:
    QList<Legacy::MediaLink> extraMedia(const QString &table, const QString &links, const QString &idColumn,
                                        qint64 signId, std::optional<qint64> glossId) const;
    std::optional<QString> pathOf(const QString &table, qint64 id) const;
    qint64 linkCount(const QString &links, const QString &idColumn, qint64 id) const;
    QList<Legacy::Dialect> dialects(const QString &statement, const QVariantList &values) const;
    QList<Legacy::GramCat> gramCats(const QString &statement, const QVariantList &values = {}) const;

    const QSqlDatabase &db;
};
