#pragma once

#include "core/json_store.h"
#include "model/list_records.h"
#include "model/sign_records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Project;

// Read-only questions about a dictionary in memory: its signs, their senses
// and sentences, its lists, and the media records found by hash. Nothing
// here touches a file.
class ProjectQueries
{
public:
    explicit ProjectQueries(const Project &project);

    // A record id as text: a text as it is, a number in decimal; else empty.
    static QString idText(const Json &id);

    // ---- signs and their parts ------------------------------------------
    // The first sign whose id, as text, equals `signId` as text.
    SignPtr getSign(const Json &signId) const;
    qsizetype getSignCount() const;
    // The component codes of the first sign whose id equals `signId` as it
    // is (a text never equals a number); empty for an empty or 0 id; nothing
    // when no sign has that id.
    std::optional<QStringList> getComponents(const Json &signId) const;
    // The signs of `candidates` (all signs when it is empty) that carry every
    // code of `codes`; with `dialectIds`, only those with a sense in one of
    // those dialects. Order and repetition of the codes do not matter.
    QList<SignPtr> getSignsByComponent(const QStringList &codes, const QList<qint64> &dialectIds,
                                       const QList<SignPtr> &candidates = {}) const;
    qsizetype getSignCountByComponent(const QStringList &codes, const QList<qint64> &dialectIds,
                                      const QList<SignPtr> &candidates = {}) const;
    QList<Sense> getSenses(const Json &signId) const;
    QList<Sentence> getSentences(const Json &signId, const Json &senseId) const;
    std::optional<GrammarCategory> getGrammarCategory(const Json &signId, const Json &senseId) const;
    // The dialects, in the dictionary's order, that the sense lists.
    QList<Dialect> getAllGlossDialects(const Json &signId, const Json &senseId) const;

    // ---- lists --------------------------------------------------------------
    // Sorts `languages` by their order, in place, and gives their ids.
    static QList<qint64> getWrittenLanguageIds(QList<WrittenLanguage> &languages);
    // 0 when no language has that name.
    qint64 getWrittenLanguageId(const QString &name) const;
    std::optional<QString> getWrittenLanguageName(qint64 id) const;
    std::optional<qint64> getWrittenLanguageOrder(qint64 id) const;
    // The first focal dialect, else the first dialect; nothing without
    // dialects.
    std::optional<Dialect> getFocalDialect() const;

    // ---- media by hash (an empty hash finds nothing) ------------------------
    SignPtr getSignByHash(const QString &hash) const;
    std::optional<QString> getSignVideoByHash(const QString &hash) const;
    std::optional<QString> getSentenceVideoByHash(const QString &hash) const;
    // Both search every extra media file, videos and pictures alike.
    std::optional<QString> getExVideoByHash(const QString &hash) const;
    std::optional<QString> getExPictureByHash(const QString &hash) const;

private:
    // The positions in the dictionary's signs of those `getSignsByComponent`
    // gives when searching all signs.
    std::vector<int> signPositions(const QStringList &codes, const QList<qint64> &dialectIds) const;
    const Sense *findSense(const Json &signId, const Json &senseId) const;

    const Project &m_project;
};
