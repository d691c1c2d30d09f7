#pragma once

#include "model/sign_records.h"

#include <QList>

class Project;

// A sense of one version in a sign pair, with its place in the pairing: its
// 1-based position among the secondary senses (`s_order`) and among the
// primary ones (`p_order`).
struct PairedSense
{
    Sense sense;
    int s_order = 0;
    int p_order = 0;
};

// One sign of each version, paired: the secondary version's (B) and the
// primary version's (A), either of them an empty slot when that version
// lacks the sign. Their senses (each pair's sentences paired by position
// inside them) and extra media files are paired by position, with empty
// slots where one version lacks an item. The signs' own records are left as
// they are.
struct SignPair
{
    SignPtr secondary;
    SignPtr primary;
    QList<PairedSense> secondarySenses;
    QList<PairedSense> primarySenses;
    QList<ExtraMediaFile> secondaryMedia;
    QList<ExtraMediaFile> primaryMedia;
};

// Pairs the signs, senses, example sentences and extra media of the two
// versions of a dictionary (B, the secondary, and A, the primary), both
// converted to the merged ids. Empty slots are built in the version that
// lacks an item; a sense id of B that A already uses elsewhere is raised
// past A's used ids.
class SignPairing
{
public:
    SignPairing(Project &secondary, Project &primary);

    // The pairs of the signs `signIds`, in that order; an id neither
    // version has is left out.
    QList<SignPair> adjustSigns(const QList<qint64> &signIds);
    // Pairs the senses of `pair` (its sense lists start as the signs').
    void sortSenses(SignPair &pair);
    // Pairs the sentences of one sense pair.
    void sortSentences(QList<Sentence> &secondary, QList<Sentence> &primary);
    // Pairs the extra media files: videos first, then pictures, each by id.
    void sortExtraMedia(QList<ExtraMediaFile> &secondary, QList<ExtraMediaFile> &primary);

    // Sorts the pairs by the gloss list's sort key of their first gloss in
    // the written language `searchLangId` (B's sign first, else A's).
    static void sortByGloss(QList<SignPair> &pairs, qint64 searchLangId);

private:
    // An empty-slot sense of `project` with `id` (recorded among its used
    // sense ids).
    static Sense emptySense(Project &project, const Json &id, const Json &signId);
    // `id` raised past the sense ids A uses, when A uses it.
    Json freeSenseId(const Json &id);
    static void setSenseId(Sense &sense, const Json &id);
    // Appends to A an empty slot for B's sense `secondary`, whose id is
    // first raised past A's used ids; answers the slot's position from 1.
    int addPrimarySlot(PairedSense &secondary, const Json &signId, QList<PairedSense> &primary);

    Project &m_secondary;
    Project &m_primary;
};
