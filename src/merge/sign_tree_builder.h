#pragma once

#include "merge/merge_media.h"
#include "merge/sign_pairing.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

class MergeNode;

// Builds the sign tree of a reconciliation from the paired signs: a root
// label row `signsLabel` and one `signId` row per pair. The sides of a
// `signId` row are the two versions' whole sign records in working form as
// the pairing left them (`Sign::toJsn()` with the pair's senses and extra
// media files in place of the sign's own, empty slots included, each with
// its `empty` flag); a sign one version lacks is its empty-slot record.
// MergedDictionaryWriter reads the merged sign from this form. Each sign row
// holds its rows:
//  - `signPath`: (path, hash) pairs; B's path stands for A's file when B's
//    file was not staged (MergeMediaSources::standIn);
//  - `componentCodes`: the code lists, when either sign has codes;
//  - `senseOrder`: B's senses' `s_order` against A's senses' `p_order`, when
//    they differ;
//  - per sense pair a `senseId` row, (sign id, sense id, s_order, p_order) on
//    each side, holding `grammarCategoryId` (an id or null), `dialectIds`
//    (sorted lists), a `glossTexts` row per pair of gloss texts (GlossText
//    records) and a `sentencePath` row per sentence pair ((path, hash)
//    pairs) holding a `sentenceId` row and a `sentenceTexts` row per pair of
//    texts (SentenceText records);
//  - an `extraMediaLabel` row "Extra media" with an `extraMediaFile` row per
//    pair of files (ExtraMediaFile records in working form whose `path` is
//    the file's full path), when either sign has a file;
//  - a `notesLabel` row "Notes" with an `extraTexts` row per pair of extra
//    texts (ExtraText records), when either sign has a non-empty one.
// Texts are paired by position; where one side has fewer, an empty slot of
// the other side's language stands in. A sign row without any difference
// left is hidden (the root's hidden children).
class SignTreeBuilder
{
    Q_DECLARE_TR_FUNCTIONS(SignTreeBuilder)

public:
    SignTreeBuilder(QString stagingDir, QString primaryDir);

    std::unique_ptr<MergeNode> build(QList<SignPair> &pairs) const;
    // Adds the rows of `pair` below its sign row `sign`.
    void addSignData(MergeNode &sign, SignPair &pair) const;

private:
    Json mediaPair(const QString &path, const QString &hash, const QString &folder, bool secondary) const;
    void addSense(MergeNode &sign, const PairedSense &secondary, const PairedSense &primary) const;
    void addExtraMedia(MergeNode &sign, const SignPair &pair) const;
    void addNotes(MergeNode &sign, const SignPair &pair) const;

    MergeMediaSources m_media;
};
