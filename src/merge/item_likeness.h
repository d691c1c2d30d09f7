#pragma once

#include "core/json_store.h"

#include <QString>
#include <QStringList>
#include <optional>

class Sense;
class Sentence;

// Whether a sense or an example sentence of the secondary version (B) is the
// same item as one of the primary version (A). Time-based ids (more than
// five digits) decide alone; shorter ids that differ are compared by their
// texts with the sequence-matching ratio against a pass mark of `precision`
// for each pair of texts compared.
namespace ItemLikeness {

constexpr double kPrecision = 0.6;

// The id as decimal text.
QString idText(const Json &id);

// Nothing when the senses differ; else their score (1.0 for equal ids or
// when no pair of glosses could be compared). `bGlosses` and `aGlosses` are
// the glosses of the two senses by position.
std::optional<double> senseScore(const QString &bId, const QStringList &bGlosses, const QString &aId,
                                 const QStringList &aGlosses, double precision = kPrecision);
std::optional<double> sameSense(const Sense &b, const Sense &a, double precision = kPrecision);

// `bFileMissing` tells that B's sentence video was not staged (it is A's,
// unchanged): a sentence whose video has A's file name is then the same.
bool sentenceAlike(const QString &bId, const QStringList &bTexts, const QString &bFileName, bool bFileMissing,
                   const QString &aId, const QStringList &aTexts, const QString &aFileName,
                   double precision = kPrecision);
bool sameSentence(const Sentence &b, const Sentence &a, double precision = kPrecision);

} // namespace ItemLikeness
