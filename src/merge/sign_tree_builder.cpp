/*
 * Turns the paired signs into a tree of MergeNode rows. Each row holds B's value as its first side
 * and A's as its second. build hands each pair to addSignData, which adds the sign's own rows and
 * calls the sense, extra media and note helpers in turn. A sign row's merge state is worked out
 * only after all its rows exist.
 */
#include "merge/sign_tree_builder.h"

#include "model/media_names.h"
#include "merge/merge_node.h"

#include <algorithm>

namespace {

const QString kSigns = QStringLiteral("_signs");
const QString kSentences = QStringLiteral("_sentences");

std::unique_ptr<MergeNode> row(const char *type, Json secondary, Json primary)
{
    return std::make_unique<MergeNode>(QString::fromLatin1(type), std::move(secondary), std::move(primary));
}

// The stand-in of a missing text: the other side's language, no text.
template<typename Text>
Json emptyTextLike(const Text &other)
{
    // The copy keeps every other field of the other side's text, its order among them, so the slot
    // lines up with that text; only the text is dropped and the empty flag set.
    Text text = other;
    text.text.clear();
    text.empty = true;
    return text.toJsn();
}

// One row of `type` per pair of texts, both lists in order of their
// languages and paired by position.
template<typename Text>
void addTextRows(MergeNode &parent, const char *type, QList<Text> secondary, QList<Text> primary)
{
    // The lists come by value, so sorting leaves the callers' records alone. Pairing goes by
    // position after the sort, not by equal order: B orders 1, 2 against A order 2 pair B's 1 with
    // A's 2, then B's 2 with an empty slot copied from itself.
    const auto byOrder = [](const Text &a, const Text &b) { return a.order < b.order; };
    std::stable_sort(secondary.begin(), secondary.end(), byOrder);
    std::stable_sort(primary.begin(), primary.end(), byOrder);
    for (qsizetype i = 0; i < std::max(secondary.size(), primary.size()); ++i) {
        Json s = i < secondary.size() ? secondary[i].toJsn() : emptyTextLike(primary[i]);
        Json p = i < primary.size() ? primary[i].toJsn() : emptyTextLike(secondary[i]);
        parent.addChild(row(type, std::move(s), std::move(p)));
    }
}

Json sortedIds(const QList<qint64> &ids)
{
    // Sorted, so two sides holding the same dialect ids in another order give equal values.
    QList<qint64> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    Json list = Json::array();
    for (qint64 id : sorted)
        list.push_back(id);
    return list;
}

Json senseValue(const PairedSense &paired)
{
    return Json::array({paired.sense.sign_id, paired.sense.id, paired.s_order, paired.p_order});
}

// A side of a sign row: the sign's record with the pair's senses and extra
// media files, empty slots included.
Json pairedSignRecord(const Sign &sign, const QList<PairedSense> &senses, const QList<ExtraMediaFile> &media)
{
    // The pair's lists replace the sign's own senses and files, so each side's record shows them
    // in the pairing's order, empty slots included.
    Sign paired = sign;
    paired.senses.clear();
    for (const PairedSense &sense : senses)
        paired.senses.append(sense.sense);
    paired.extra_media_files = media;
    return paired.toJsn();
}

bool hasNote(const Sign &sign)
{
    // A note counts only when it has some text; signs whose extra texts are all empty get no Notes
    // label.
    return std::any_of(sign.extra_texts.begin(), sign.extra_texts.end(),
                       [](const ExtraText &text) { return !text.text.isEmpty(); });
}

} // namespace

SignTreeBuilder::SignTreeBuilder(QString stagingDir, QString primaryDir)
    : m_media(std::move(primaryDir), std::move(stagingDir))
{
}

std::unique_ptr<MergeNode> SignTreeBuilder::build(QList<SignPair> &pairs) const
{
    const QString label = tr("Signs");
    auto root = std::make_unique<MergeNode>(QStringLiteral("signsLabel"), JsonStore::fromQString(label),
                                            JsonStore::fromQString(label));
    for (SignPair &pair : pairs) {
        // Both pointers of a pair are dereferenced here: a version that lacks the sign has an
        // empty-slot record from the pairing, not null.
        MergeNode *sign = root->addChild(std::make_unique<MergeNode>(
            QStringLiteral("signId"), pairedSignRecord(*pair.secondary, pair.secondarySenses, pair.secondaryMedia),
            pairedSignRecord(*pair.primary, pair.primarySenses, pair.primaryMedia)));
        addSignData(*sign, pair);
        // The sign's state is derived from the rows just added, so it must follow addSignData; the
        // sense states are updated after the hide decision, for hidden rows too.
        sign->updateSignMergeState();
        if (sign->merge_state == MERGE_NONE)
            root->hideChild(sign->row());
        sign->updateSenseMergeStates();
    }
    return root;
}

Json SignTreeBuilder::mediaPair(const QString &path, const QString &hash, const QString &folder,
                                bool secondary) const
{
    const QString file = secondary ? m_media.standIn(path, folder) : path;
    return Json::array({JsonStore::fromQString(file), JsonStore::fromQString(hash)});
}

void SignTreeBuilder::addSignData(MergeNode &sign, SignPair &pair) const
{
    const Sign &b = *pair.secondary;
    const Sign &a = *pair.primary;
    sign.addChild(row("signPath", mediaPair(b.path, b.hash, kSigns, true), mediaPair(a.path, a.hash, kSigns, false)));
    if (!b.component_codes.isEmpty() || !a.component_codes.isEmpty()) {
        Json bCodes = Json::array();
        Json aCodes = Json::array();
        for (const QString &code : b.component_codes)
            bCodes.push_back(JsonStore::fromQString(code));
        for (const QString &code : a.component_codes)
            aCodes.push_back(JsonStore::fromQString(code));
        sign.addChild(row("componentCodes", std::move(bCodes), std::move(aCodes)));
    }
    Json bOrders = Json::array();
    Json aOrders = Json::array();
    // B's positions come from s_order and A's from p_order: B [1, 2] against A [2, 1] differ and
    // add a senseOrder row, while equal lists add none.
    for (const PairedSense &sense : pair.secondarySenses)
        bOrders.push_back(sense.s_order);
    for (const PairedSense &sense : pair.primarySenses)
        aOrders.push_back(sense.p_order);
    if (bOrders != aOrders) {
        const MergeNode *order = sign.addChild(row("senseOrder", std::move(bOrders), std::move(aOrders)));
        // When the new row comes back accepted, both lists are re-sorted by s_order, so the
        // senseId rows below follow B's order; the sorts are stable, so equal s_orders keep their
        // pairing order.
        if (order->merge_state == MERGE_ACCEPTED) {
            const auto bySecondary = [](const PairedSense &x, const PairedSense &y) { return x.s_order < y.s_order; };
            std::stable_sort(pair.secondarySenses.begin(), pair.secondarySenses.end(), bySecondary);
            std::stable_sort(pair.primarySenses.begin(), pair.primarySenses.end(), bySecondary);
        }
    }
    for (qsizetype i = 0; i < std::min(pair.secondarySenses.size(), pair.primarySenses.size()); ++i)
        addSense(sign, pair.secondarySenses[i], pair.primarySenses[i]);
    addExtraMedia(sign, pair);
    addNotes(sign, pair);
}

void SignTreeBuilder::addSense(MergeNode &sign, const PairedSense &secondary, const PairedSense &primary) const
{
    const Sense &b = secondary.sense;
    const Sense &a = primary.sense;
    MergeNode *sense = sign.addChild(row("senseId", senseValue(secondary), senseValue(primary)));
    sense->addChild(row("grammarCategoryId", b.grammar_category_id ? Json(*b.grammar_category_id) : Json(nullptr),
                        a.grammar_category_id ? Json(*a.grammar_category_id) : Json(nullptr)));
    sense->addChild(row("dialectIds", sortedIds(*b.dialect_ids), sortedIds(*a.dialect_ids)));
    addTextRows(*sense, "glossTexts", b.gloss_texts, a.gloss_texts);
    // Sentences pair by their position inside each sense; a sentence past the shorter list gets no
    // row.
    for (qsizetype i = 0; i < std::min(b.sentences.size(), a.sentences.size()); ++i) {
        const Sentence &bSentence = b.sentences[i];
        const Sentence &aSentence = a.sentences[i];
        MergeNode *path = sense->addChild(row("sentencePath", mediaPair(bSentence.path, bSentence.hash, kSentences, true),
                                              mediaPair(aSentence.path, aSentence.hash, kSentences, false)));
        path->addChild(row("sentenceId", bSentence.id, aSentence.id));
        addTextRows(*path, "sentenceTexts", bSentence.sentence_texts, aSentence.sentence_texts);
    }
}

void SignTreeBuilder::addExtraMedia(MergeNode &sign, const SignPair &pair) const
{
    const auto hasPath = [](const ExtraMediaFile &file) { return !file.path.isEmpty(); };
    // With no file named on either side, for example both lists empty, not even the label row is
    // added.
    if (std::none_of(pair.secondaryMedia.begin(), pair.secondaryMedia.end(), hasPath)
        && std::none_of(pair.primaryMedia.begin(), pair.primaryMedia.end(), hasPath))
        return;
    const QString label = tr("Extra media");
    MergeNode *media = sign.addChild(std::make_unique<MergeNode>(
        QStringLiteral("extraMediaLabel"), JsonStore::fromQString(label), JsonStore::fromQString(label)));
    for (qsizetype i = 0; i < std::min(pair.secondaryMedia.size(), pair.primaryMedia.size()); ++i) {
        const ExtraMediaFile &b = pair.secondaryMedia[i];
        const ExtraMediaFile &a = pair.primaryMedia[i];
        if (b.path.isEmpty() && a.path.isEmpty())
            continue;
        Json bRecord = b.toJsn();
        Json aRecord = a.toJsn();
        bRecord["path"] = JsonStore::fromQString(m_media.standIn(b.path, MediaNames::extraMediaFolder(b.path)));
        aRecord["path"] = JsonStore::fromQString(a.path);
        media->addChild(row("extraMediaFile", std::move(bRecord), std::move(aRecord)));
    }
}

void SignTreeBuilder::addNotes(MergeNode &sign, const SignPair &pair) const
{
    if (!hasNote(*pair.secondary) && !hasNote(*pair.primary))
        return;
    const QString label = tr("Notes");
    MergeNode *notes = sign.addChild(std::make_unique<MergeNode>(
        QStringLiteral("notesLabel"), JsonStore::fromQString(label), JsonStore::fromQString(label)));
    // All extra texts are paired here, empty ones included, once either sign has a note.
    addTextRows(*notes, "extraTexts", pair.secondary->extra_texts, pair.primary->extra_texts);
}
