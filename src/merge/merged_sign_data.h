#pragma once

#include "core/json_store.h"
#include "merge/merge_media.h"

#include <QList>
#include <QString>

class MergeNode;

// One sign of the merged dictionary: its sign file's object and the media
// files it uses.
struct MergedSign
{
    Json data;
    QList<MergeMediaFile> media;
};

// Turns the decided rows of a sign of the sign tree into the merged sign.
// The sign row and the rows below it are in the form SignTreeBuilder
// makes (sign_tree_builder.h): its sides the paired sign records, whose
// senses' `empty` flags mark the empty slots.
class MergedSignData
{
public:
    explicit MergedSignData(MergeMediaSources media);

    // What the merged dictionary takes from a row: B's side unless the row
    // is rejected, or the edited data when it is edited; a text takes A's
    // record with B's text when accepted or the edited text when edited; a
    // sense takes A's sense id; a media path becomes "/folder/file name".
    static Json chosenData(const MergeNode &row);
    // Whether a media row takes B's file.
    static bool takesSecondary(const MergeNode &row);

    // The merged sign of a sign row in its stored form, with
    // `modifiedDateTime` when a merge time is given.
    Json getSignData(const MergeNode &signRow, const QString &mergeTime = QString()) const;
    MergedSign mergedSign(const MergeNode &signRow, const QString &mergeTime = QString()) const;

private:
    // Nothing when the sense is left out: it holds nothing and one of its
    // sides is an empty slot (a sense one version does not have, chosen).
    std::optional<Json> sense(const MergeNode &signRow, const MergeNode &senseRow, QList<MergeMediaFile> &media) const;
    std::optional<Json> sentence(const MergeNode &sentenceRow, QList<MergeMediaFile> &media) const;
    Json extraMedia(const MergeNode &labelRow, QList<MergeMediaFile> &media) const;

    MergeMediaSources m_media;
};
