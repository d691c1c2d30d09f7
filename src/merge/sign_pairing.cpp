/*
 * Pairs each listed sign of B with the sign of A that has the same id, and lines up their contents
 * so both sides can be shown row by row. Wherever only one side has a sign, sense, sentence or
 * extra media file, the other side gets a placeholder marked "empty": true. adjustSigns builds
 * each pair and then calls three steps: sortSenses matches senses by ItemLikeness scores,
 * sortSentences aligns the sentences of senses at the same index, and sortExtraMedia gives both
 * media lists each other's missing ids. sortByGloss then orders the pairs by a gloss key. When a B
 * sense id is already among A's old sense ids, the B sense is renumbered and the new id is
 * reserved in A.
 */
#include "merge/sign_pairing.h"

#include "finder/gloss_text_rules.h"
#include "merge/item_likeness.h"
#include "model/media_names.h"
#include "model/project.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace {

// The placeholder keeps the missing sign's id, so both sides of the pair share it.
SignPtr emptySign(Project &project, qint64 id)
{
    return std::make_shared<Sign>(project, std::make_shared<Json>(Json{{"id", id},
                                                                       {"path", ""},
                                                                       {"hash", ""},
                                                                       {"componentCodes", Json::array()},
                                                                       {"senses", Json::array()},
                                                                       {"extraMediaFiles", Json::array()},
                                                                       {"extraTexts", Json::array()},
                                                                       {"empty", true}}));
}

Sentence emptySentence(Project &project, const Json &id)
{
    Json object{{"id", id}, {"path", ""}, {"hash", ""}, {"sentenceTexts", Json::array()}, {"empty", true}};
    Sentence sentence(project, object);
    sentence.sentence_texts.clear();
    return sentence;
}

ExtraMediaFile emptyMediaFile(Project &project, const Json &id, const QString &path)
{
    // The slot's JSON path is empty, but its path field holds the counterpart's path until
    // sortExtraMedia has sorted, so it sorts by the same media kind.
    ExtraMediaFile file(project, Json{{"id", id}, {"path", ""}, {"hash", ""}, {"empty", true}});
    file.path = path;
    return file;
}

// The signs of a version by id as text.
QHash<QString, SignPtr> signsByIdText(const Project &project)
{
    QHash<QString, SignPtr> signs;
    signs.reserve(project.signs.size());
    for (const SignPtr &sign : project.signs)
        signs.insert(ItemLikeness::idText(sign->id), sign);
    return signs;
}

template<typename Text>
void sortByLanguageId(QList<Text> &texts)
{
    // The sort is stable, so texts of one language keep their order.
    std::stable_sort(texts.begin(), texts.end(), [](const Text &a, const Text &b) { return a.lang_id < b.lang_id; });
}

void sortTextsByLanguageId(QList<PairedSense> &senses)
{
    for (PairedSense &paired : senses) {
        sortByLanguageId(paired.sense.gloss_texts);
        for (Sentence &sentence : paired.sense.sentences)
            sortByLanguageId(sentence.sentence_texts);
    }
}

// The position in `candidates` of the best sense `sameSense` accepts
// against `sense` (`sense` on B's side when `senseIsSecondary`): the highest
// score, the last listed among equal ones; -1 when none is accepted.
int bestSense(const Sense &sense, const QList<PairedSense> &candidates, bool senseIsSecondary)
{
    int best = -1;
    double bestScore = 0;
    for (int i = 0; i < candidates.size(); ++i) {
        const Sense &other = candidates[i].sense;
        // sameSense always takes B's sense first and A's second, whichever list is being searched.
        // Because of >=, a tie goes to the later candidate.
        const auto score = senseIsSecondary ? ItemLikeness::sameSense(sense, other)
                                            : ItemLikeness::sameSense(other, sense);
        if (score && (best < 0 || *score >= bestScore)) {
            best = i;
            bestScore = *score;
        }
    }
    return best;
}

// Sorts extra media files by kind (videos first) and id.
bool mediaBefore(const ExtraMediaFile &a, const ExtraMediaFile &b)
{
    // For example, a video with id 10 comes before a picture with id 2. Two pictures with ids 2
    // and 10 sort numerically, but if either id is not an integer their texts are compared, which
    // puts "10" before "2".
    const int kindA = MediaNames::isVideo(a.path) ? 0 : 1;
    const int kindB = MediaNames::isVideo(b.path) ? 0 : 1;
    if (kindA != kindB)
        return kindA < kindB;
    const auto idA = JsonStore::toInteger(a.id);
    const auto idB = JsonStore::toInteger(b.id);
    if (idA && idB)
        return *idA < *idB;
    return ItemLikeness::idText(a.id) < ItemLikeness::idText(b.id);
}

bool hasMediaId(const QList<ExtraMediaFile> &files, const Json &id)
{
    // Ids are compared in their idText form, the same form signsByIdText uses for its keys.
    const QString wanted = ItemLikeness::idText(id);
    return std::any_of(files.begin(), files.end(),
                       [&wanted](const ExtraMediaFile &file) { return ItemLikeness::idText(file.id) == wanted; });
}

// The text the pairs sort by: the first sense's gloss in the search
// language, when it is not empty.
QString firstGloss(const QList<PairedSense> &senses, qint64 searchLangId)
{
    if (senses.isEmpty())
        return QString();
    // Only the first sense is read, and a sign without a gloss in the search language gives an
    // empty string.
    for (const GlossText &gloss : senses.front().sense.gloss_texts) {
        if (gloss.lang_id == searchLangId)
            return gloss.text;
    }
    return QString();
}

} // namespace

SignPairing::SignPairing(Project &secondary, Project &primary)
    : m_secondary(secondary)
    , m_primary(primary)
{
}

QList<SignPair> SignPairing::adjustSigns(const QList<qint64> &signIds)
{
    const QHash<QString, SignPtr> secondarySigns = signsByIdText(m_secondary);
    const QHash<QString, SignPtr> primarySigns = signsByIdText(m_primary);
    QList<SignPair> pairs;
    // Pairs keep the order of signIds. An id that neither version has is skipped, and a side
    // without the sign gets a placeholder with that id.
    for (qint64 id : signIds) {
        const QString text = QString::number(id);
        SignPtr secondary = secondarySigns.value(text);
        SignPtr primary = primarySigns.value(text);
        if (!secondary && !primary)
            continue;
        if (!secondary)
            secondary = emptySign(m_secondary, id);
        if (!primary)
            primary = emptySign(m_primary, id);
        SignPair pair{secondary, primary, {}, {}, secondary->extra_media_files, primary->extra_media_files};
        for (const Sense &sense : secondary->senses)
            pair.secondarySenses.append({sense});
        for (const Sense &sense : primary->senses)
            pair.primarySenses.append({sense});
        sortSenses(pair);
        // Sentences are aligned only between senses at the same index, up to the length of the
        // shorter list.
        const qsizetype senses = std::min(pair.secondarySenses.size(), pair.primarySenses.size());
        for (qsizetype i = 0; i < senses; ++i)
            sortSentences(pair.secondarySenses[i].sense.sentences, pair.primarySenses[i].sense.sentences);
        sortExtraMedia(pair.secondaryMedia, pair.primaryMedia);
        pairs.append(std::move(pair));
    }
    return pairs;
}

Sense SignPairing::emptySense(Project &project, const Json &id, const Json &signId)
{
    Json object{{"id", id}, {"glossTexts", Json::array()}, {"empty", true}};
    return Sense(project, &object, signId);
}

Json SignPairing::freeSenseId(const Json &id)
{
    // For example, id 7 with A's old sense ids {7, 8} becomes 9, and 9 is then reserved. An unused
    // 7 stays 7 and is not reserved. A non-integer id is kept as it is.
    const std::optional<qint64> number = JsonStore::toInteger(id);
    if (!number)
        return id;
    qint64 free = *number;
    if (!m_primary.old_sense_ids.contains(Json(free)))
        return Json(free);
    while (m_primary.old_sense_ids.contains(Json(free)))
        ++free;
    m_primary.old_sense_ids.insert(Json(free));
    return Json(free);
}

void SignPairing::setSenseId(Sense &sense, const Json &id)
{
    sense.id = id;
    for (GlossText &gloss : sense.gloss_texts)
        gloss.sense_id = id;
}

int SignPairing::addPrimarySlot(PairedSense &secondary, const Json &signId, QList<PairedSense> &primary)
{
    // B's sense may be renumbered first, so the A slot carries the id both will share. The
    // returned size is the slot's one-based position.
    setSenseId(secondary.sense, freeSenseId(secondary.sense.id));
    primary.append({emptySense(m_primary, secondary.sense.id, signId)});
    return int(primary.size());
}

void SignPairing::sortSenses(SignPair &pair)
{
    QList<PairedSense> &b = pair.secondarySenses;
    QList<PairedSense> &a = pair.primarySenses;
    // Placeholder senses take A's sign id, or 0 when that id is not an integer.
    const Json signId = JsonStore::toInteger(pair.primary->id).value_or(0);
    sortTextsByLanguageId(b);
    sortTextsByLanguageId(a);
    const Project::KeepSenseIds keepSecondary(m_secondary);
    const Project::KeepSenseIds keepPrimary(m_primary);

    // The first pass covers only B's own senses. Each takes s_order from its position and p_order
    // from its best A match or from a new A slot. When a later B sense matches the same A sense,
    // it overwrites that sense's s_order.
    const int secondaryCount = int(b.size());
    for (int i = 0; i < secondaryCount; ++i) {
        const int best = bestSense(b[i].sense, a, true);
        if (best < 0) {
            const int position = addPrimarySlot(b[i], signId, a);
            b[i].s_order = a.back().s_order = i + 1;
            b[i].p_order = a.back().p_order = position;
        } else {
            b[i].s_order = a[best].s_order = i + 1;
            b[i].p_order = a[best].p_order = best + 1;
        }
    }
    // The second pass walks A, slots included, and skips the slots. An A sense with no B match
    // gets a B slot at the end; otherwise its match takes A's p_order.
    for (int j = 0; j < a.size(); ++j) {
        if (a[j].sense.empty)
            continue;
        a[j].p_order = j + 1;
        const int best = bestSense(a[j].sense, b, false);
        if (best < 0) {
            b.append({emptySense(m_secondary, a[j].sense.id, signId)});
            b.back().s_order = a[j].s_order = int(b.size());
            b.back().p_order = a[j].p_order;
        } else {
            b[best].p_order = a[j].p_order;
            b[best].s_order = a[j].s_order = best + 1;
        }
    }
    // Sorting B by p_order puts each B sense opposite its A partner, while A keeps its order. For
    // example, with B [x, y] and A [y'], x gets an A slot at position 2 and y matches y' at 1, so
    // B becomes [y, x] against A [y', slot].
    std::stable_sort(b.begin(), b.end(),
                     [](const PairedSense &x, const PairedSense &y) { return x.p_order < y.p_order; });

    // From the end, as the lists stand now: a side that runs out gets an
    // empty slot; two empty slots together leave.
    const int bCount = int(b.size());
    const int aCount = int(a.size());
    QList<int> bGone;
    QList<int> aGone;
    // The indices come from the sizes before this loop, so slots appended inside it are not
    // revisited.
    for (int k = 1; k <= std::max(bCount, aCount); ++k) {
        const int bi = bCount - k;
        const int ai = aCount - k;
        if (bi < 0) {
            b.append({emptySense(m_secondary, a[ai].sense.id, signId)});
            b.back().s_order = int(b.size());
            b.back().p_order = a[ai].p_order;
        } else if (ai < 0) {
            const int position = addPrimarySlot(b[bi], signId, a);
            a.back().s_order = b[bi].s_order;
            a.back().p_order = position;
        } else if (b[bi].sense.empty && a[ai].sense.empty) {
            bGone.append(bi);
            aGone.append(ai);
        }
    }
    // The indices were collected from the end, highest first, so each removal leaves the lower
    // indices still to be removed valid.
    for (int i : bGone)
        b.removeAt(i);
    for (int i : aGone)
        a.removeAt(i);
}

void SignPairing::sortSentences(QList<Sentence> &secondary, QList<Sentence> &primary)
{
    // order[i] is the A position that B's sentence i should take.
    QList<int> order(secondary.size(), 0);
    for (qsizetype i = 0; i < secondary.size(); ++i) {
        int last = -1;
        for (qsizetype j = 0; j < primary.size(); ++j) {
            if (ItemLikeness::sameSentence(secondary[i], primary[j]))
                last = int(j);
        }
        if (last < 0) {
            primary.append(emptySentence(m_primary, secondary[i].id));
            order[i] = int(primary.size());
        } else {
            // The last matching A sentence wins. An unmatched B sentence gets an A slot and is
            // ordered by the new size of A.
            order[i] = last;
        }
    }
    // This pass walks A, including the slots appended above. The last non-empty B match takes this
    // position, overwriting the first pass. The empty check skips the B slots added in this loop,
    // and an A sentence with no match gets a B slot ordered at its index.
    for (qsizetype i = 0; i < primary.size(); ++i) {
        int last = -1;
        for (qsizetype k = 0; k < secondary.size(); ++k) {
            if (!secondary[k].empty && ItemLikeness::sameSentence(secondary[k], primary[i]))
                last = int(k);
        }
        if (last < 0) {
            secondary.append(emptySentence(m_secondary, primary[i].id));
            order.append(int(i));
        } else {
            order[last] = int(i);
        }
    }
    QList<int> positions(secondary.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Only B is reordered, stably by order, so sentences with equal order keep their relative
    // places; A stays as it is.
    std::stable_sort(positions.begin(), positions.end(), [&order](int x, int y) { return order[x] < order[y]; });
    QList<Sentence> sorted;
    sorted.reserve(secondary.size());
    for (int position : positions)
        sorted.append(secondary[position]);
    secondary = std::move(sorted);
}

void SignPairing::sortExtraMedia(QList<ExtraMediaFile> &secondary, QList<ExtraMediaFile> &primary)
{
    // Each B file whose id A lacks gets an A slot carrying B's path.
    for (const ExtraMediaFile &file : std::as_const(secondary)) {
        if (!hasMediaId(primary, file.id))
            primary.append(emptyMediaFile(m_primary, file.id, file.path));
    }
    for (qsizetype i = 0; i < primary.size(); ++i) {
        const ExtraMediaFile &file = primary[i];
        // The empty check keeps the A slots just added from getting B slots of their own.
        if (!file.empty && !hasMediaId(secondary, file.id))
            secondary.append(emptyMediaFile(m_secondary, file.id, file.path));
    }
    for (QList<ExtraMediaFile> *files : {&secondary, &primary}) {
        // Sorting happens before the slot paths are cleared, so a file and its slot sort by the
        // same kind and id.
        std::stable_sort(files->begin(), files->end(), mediaBefore);
        for (ExtraMediaFile &file : *files) {
            if (file.empty)
                file.path.clear();
        }
    }
}

void SignPairing::sortByGloss(QList<SignPair> &pairs, qint64 searchLangId)
{
    const GlossRules::Collator collator;
    QList<std::pair<GlossRules::SortKey, qsizetype>> keys;
    keys.reserve(pairs.size());
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        // The key is B's first gloss, or A's when B's is empty. For example, "Run; jog" becomes
        // "run": only the text before the first semicolon counts, lower-cased and trimmed, with
        // leading punctuation stripped.
        QString gloss = firstGloss(pairs[i].secondarySenses, searchLangId);
        if (gloss.isEmpty())
            gloss = firstGloss(pairs[i].primarySenses, searchLangId);
        gloss = GlossRules::lowerCase(GlossRules::lstripPunct(gloss)).section(QLatin1Char(';'), 0, 0).trimmed();
        keys.append({GlossRules::sorter(gloss, collator), i});
    }
    // The stable sort keeps signIds order among equal keys, and the pairs are then moved into the
    // sorted order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &x, const auto &y) { return x.first < y.first; });
    QList<SignPair> sorted;
    sorted.reserve(pairs.size());
    for (const auto &key : keys)
        sorted.append(std::move(pairs[key.second]));
    pairs = std::move(sorted);
}
