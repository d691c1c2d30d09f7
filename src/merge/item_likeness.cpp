/*
 * Decides whether a sense or an example sentence of B is the same item as one of A. sameSense and
 * sameSentence take the id as text and the record texts out of their records, then hand plain
 * strings to senseScore and sentenceAlike. When both ids are longer than five characters, id
 * equality alone settles the match. Otherwise texts are scored pair by pair with textRatio,
 * against a pass mark of `precision` for each pair compared.
 */
#include "merge/item_likeness.h"

#include "merge/sequence_matcher.h"
#include "model/sign_records.h"

#include <QFileInfo>

namespace {

// Both ids must be longer than five characters: "1712345" against "1712999" is decided by the ids
// alone, while "42" against "1712345" falls through to the text comparison.
bool timeBased(const QString &a, const QString &b)
{
    return a.size() > 5 && b.size() > 5;
}

template<typename Texts>
QStringList textsOf(const Texts &records)
{
    QStringList texts;
    for (const auto &record : records)
        texts << record.text;
    return texts;
}

} // namespace

QString ItemLikeness::idText(const Json &id)
{
    return id.is_string() ? JsonStore::toQString(id) : QString::fromStdString(id.dump());
}

std::optional<double> ItemLikeness::senseScore(const QString &bId, const QStringList &bGlosses, const QString &aId,
                                               const QStringList &aGlosses, double precision)
{
    if (timeBased(bId, aId))
        return bId == aId ? std::optional<double>(1.0) : std::nullopt;
    // Only the first gloss position where both sides are non-empty decides, because the loop
    // returns on it; later glosses are never scored.
    if (bId != aId) {
        const qsizetype pairs = std::min(bGlosses.size(), aGlosses.size());
        for (qsizetype i = 0; i < pairs; ++i) {
            if (bGlosses[i].isEmpty() || aGlosses[i].isEmpty())
                continue;
            const QStringList bPieces = bGlosses[i].split(QLatin1Char(';'));
            const QStringList aPieces = aGlosses[i].split(QLatin1Char(';'));
            double score = 0;
            double passMark = 0;
            // value(p) yields an empty piece past the end of the shorter list, so only positions
            // filled on both sides count. For example, "run; jog" against "run" compares just
            // "run" with "run", and the pass mark is 0.6 with the default precision.
            for (qsizetype p = 0; p < std::max(bPieces.size(), aPieces.size()); ++p) {
                const QString bPiece = bPieces.value(p);
                const QString aPiece = aPieces.value(p);
                if (bPiece.isEmpty() || aPiece.isEmpty())
                    continue;
                score += textRatio(bPiece.trimmed(), aPiece.trimmed());
                passMark += precision;
            }
            // A zero score also rejects, as when no piece pair was compared: ";x" against "y;"
            // gives a score of 0 against a pass mark of 0.
            if (score < passMark || score == 0)
                return std::nullopt;
            return score;
        }
    }
    // Reached for equal short ids, or when no gloss pair had text on both sides.
    return 1.0;
}

std::optional<double> ItemLikeness::sameSense(const Sense &b, const Sense &a, double precision)
{
    return senseScore(idText(b.id), textsOf(b.gloss_texts), idText(a.id), textsOf(a.gloss_texts), precision);
}

bool ItemLikeness::sentenceAlike(const QString &bId, const QStringList &bTexts, const QString &bFileName,
                                 bool bFileMissing, const QString &aId, const QStringList &aTexts,
                                 const QString &aFileName, double precision)
{
    if (timeBased(bId, aId))
        return bId == aId;
    // B's staged video is absent and it has A's file name, so it is A's unchanged file and the
    // sentences match without comparing texts.
    if (!bFileName.isEmpty() && bFileMissing && bFileName == aFileName)
        return true;
    double score = 0;
    double passMark = 0;
    // Scores add up across pairs, so one weak pair can be carried by a strong one: 0.9 + 0.4 = 1.3
    // ≥ 1.2 for two pairs at 0.6. When no pair is compared, 0 ≥ 0 and the sentences count as
    // alike.
    for (qsizetype i = 0; i < std::min(bTexts.size(), aTexts.size()); ++i) {
        if (bTexts[i].isEmpty() || aTexts[i].isEmpty())
            continue;
        score += textRatio(bTexts[i], aTexts[i]);
        passMark += precision;
    }
    return score >= passMark;
}

bool ItemLikeness::sameSentence(const Sentence &b, const Sentence &a, double precision)
{
    // Missing is set only when B names a path and nothing exists there; after that only the file
    // names of the two paths are compared.
    const bool missing = !b.path.isEmpty() && !QFileInfo::exists(b.path);
    return sentenceAlike(idText(b.id), textsOf(b.sentence_texts), QFileInfo(b.path).fileName(), missing,
                         idText(a.id), textsOf(a.sentence_texts), QFileInfo(a.path).fileName(), precision);
}
