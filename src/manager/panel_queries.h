#pragma once

#include "core/json_store.h"
#include "model/list_records.h"
#include "model/sign_records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Project;
class ProjectManager;

// The texts of the records that use one media file: gloss texts for a sign
// video, sentence texts for a sentence video.
struct MediaFileTexts
{
    QList<GlossText> glossTexts;
    QList<SentenceText> sentenceTexts;
    // The non-empty texts of each sentence with the file, sentence by
    // sentence, without the removal of repeated texts.
    QList<QList<SentenceText>> sentences;

    bool isEmpty() const { return glossTexts.isEmpty() && sentenceTexts.isEmpty(); }
};

// The searches the panels ask the dictionary manager for. A search makes one
// of the signs it finds the manager's current sign and hands the result to
// every panel at once through `signs_found`, current sign first. Also the
// dialect filter and dialect labels, the texts that use a media file and the
// deprecated component codes.
class PanelQueries
{
public:
    explicit PanelQueries(ProjectManager &manager);

    // ---- searches ----------------------------------------------------------
    void findSignById(const Json &signId, const Json &senseId, std::optional<int> senseField);
    void findSignsByComponents(const QStringList &codes, bool signal = true);
    bool findSignsByFile(const QString &path, bool emitResult = true);

    // ---- counts, dialects, description ------------------------------------
    // Nothing when no dictionary is open.
    std::optional<qsizetype> signCount2() const;
    std::optional<qsizetype> signCountByCode2(const QString &code, const QList<qint64> &dialectIds,
                                              const QList<SignPtr> &signs = {}) const;
    QList<Dialect> getAllDialects() const;
    // The first focal dialect's id; nothing when no dialect is focal.
    std::optional<qint64> getFocalDialectId() const;
    std::optional<QList<qint64>> getSelectedDialectIds() const;
    // An empty list stands for every dialect of the dictionary.
    void setSelectedDialectIds(const QList<qint64> &dialectIds);
    QString getAuthorsMessage() const;

    // The label of a set of dialects: their abbreviations sorted by name
    // (ignoring case) and joined by ", "; empty for the focal dialect alone
    // unless the `showFocalDialect` setting is on.
    static QString dialectStr(const QList<Dialect> &dialects);
    // The same for the open dictionary's dialects with those ids.
    QString dialectStr(const QList<qint64> &dialectIds) const;

    // ---- media files and codes -------------------------------------------------
    // The texts of the records that use the file: gloss texts of the signs
    // with that video ("sign"), sentence texts of the sentences with it
    // ("sent", each repeated text once, at its last place); nothing for
    // other media types.
    MediaFileTexts getTextsByMediaFile(const QString &path, const QString &mediaType) const;
    // The codes of the shipped deprecated-codes file; nothing when it cannot
    // be read.
    static std::optional<QStringList> getAllDeprecatedCodes();
    // The codes of a deprecated-codes file: every line not beginning with "#"
    // split at its commas, pieces untrimmed, in file order.
    static std::optional<QStringList> readDeprecatedCodes(const QString &path);

private:
    Project *project() const;
    void setSearchType(const QString &type) const;
    void showSigns(const QList<SignPtr> &signs, bool signal);
    SignPtr emptyRecord() const;
    // The sign ids of the gloss list's rows, in the order it shows them.
    QStringList glossListSignIds() const;

    ProjectManager &m_manager;
};
