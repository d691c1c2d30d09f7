// The merged dictionary of a completed merge: what each decision writes,
// where media come from, which media go, hostile paths and links, and the
// results folder written whole or not at all, replaced only when the user
// agrees and no other session has it open.
#include "core/talvo_clock.h"
#include "dictionary_folder.h"
#include "lock_fixtures.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "merge/merge_node.h"
#include "merge/merged_dictionary_writer.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


namespace MergedDictionaryFixture {

// 2026-12-13T15:49:14.123456Z, the moment every test completes its merge.
const qint64 kCompletionUsec = QDateTime::fromString(QStringLiteral("2026-12-13T15:49:14Z"), Qt::ISODate)
                                   .toMSecsSinceEpoch() * 1000 + 123456;
// The same instant as kCompletionUsec, written with microseconds and an explicit +00:00 offset;
// the tests expect every modifiedDateTime that the merge writes to equal this text.
const QString kMergeTime = QStringLiteral("2026-12-13T15:49:14.123456+00:00");
// Integer division by 1000000 drops the 123456 microseconds, leaving whole seconds, and a fixed
// offset is then subtracted; projectFileWritten expects this decimal string as the project's
// timeStamp.
const QString kTimeStamp = QString::number(kCompletionUsec / 1000000 - 1607040000);

using Node = std::unique_ptr<MergeNode>;

// Builds a merge row of the given type, with its B (staging) data first and its A (primary) data
// second; every builder below keeps that order.
Node row(const char *type, Json s, Json p)
{
    return std::make_unique<MergeNode>(QString::fromLatin1(type), std::move(s), std::move(p));
}

// A text record in working form.
Json text(const char *value)
{
    // The tests expect written extraTexts to hold only langId and text, so langName and empty are
    // working-form fields that the writer leaves out.
    return Json{{"langId", 1}, {"langName", "English"}, {"text", value}, {"empty", false}};
}

// A media row's side as [path, hash]; an empty path and hash stand for a side that has no such
// medium, as B does for sign 2.
Json pathPair(const QString &path, const char *hash)
{
    return Json::array({JsonStore::fromQString(path), hash});
}

// A sign record in working form with its senses (id, empty slot or not).
Json signRecord(qint64 id, const std::vector<std::pair<qint64, bool>> &senses, bool empty = false)
{
    // Each sense's "empty" flag marks a slot that this side lacks but the other side has; the
    // record's own "empty" marks the whole sign as absent on this side.
    Json list = Json::array();
    for (const auto &[senseId, slot] : senses)
        list.push_back(Json{{"id", senseId}, {"dialectIds", Json::array()}, {"grammarCategoryId", nullptr},
                            {"glossTexts", Json::array()}, {"sentences", Json::array()}, {"empty", slot}});
    return Json{{"id", id},          {"modifiedDateTime", ""},          {"path", ""},
                {"hash", ""},        {"componentCodes", Json::array()}, {"senses", list},
                {"extraMediaFiles", Json::array()}, {"extraTexts", Json::array()}, {"empty", empty}};
}

// Packs a [B, A] pair in the order addSense indexes; both(nullptr, 2) gives B no category and A
// category 2.
Json both(Json secondary, Json primary)
{
    return Json::array({std::move(secondary), std::move(primary)});
}

// Dialect id lists; ids({}) is an empty array, meaning no dialects on that side.
Json ids(std::initializer_list<qint64> values)
{
    Json list = Json::array();
    for (qint64 value : values)
        list.push_back(value);
    return list;
}

// An extra medium's record; empty = true marks the side that does not have it, as sign 2's picture
// 7 is missing on B.
Json extraFile(qint64 id, const QString &path, const char *hash, bool empty = false)
{
    return Json{{"id", id}, {"path", JsonStore::fromQString(path)}, {"hash", hash}, {"empty", empty}};
}

// The same array serves as both sides of a senseId row, because the sense exists under the same
// sign, id and position in both versions.
Json senseSides(qint64 signId, qint64 senseId, int position)
{
    return Json::array({signId, senseId, position, position});
}

// A sense row with its category, dialects and one gloss.
MergeNode *addSense(MergeNode &sign, qint64 signId, qint64 senseId, int position, Json category, Json dialects,
                    const char *bGloss, const char *aGloss)
{
    // Children are added in the order category, dialects, gloss, so child(2) of the returned row
    // is always the gloss row that buildSign1 edits.
    const Json sides = senseSides(signId, senseId, position);
    MergeNode *sense = sign.addChild(row("senseId", sides, sides));
    sense->addChild(row("grammarCategoryId", category[0], category[1]));
    sense->addChild(row("dialectIds", dialects[0], dialects[1]));
    sense->addChild(row("glossTexts", text(bGloss), text(aGloss)));
    return sense;
}

// Every decided or undecided row below `node`, and `node`, takes `state`,
// as "Accept all" and "Reject all" do.
void decideAll(MergeNode &node, int state)
{
    // Rows with no difference (MERGE_NONE) and ignored rows keep their state; the recursion still
    // enters them, so decided rows beneath them are set.
    if (node.merge_state != MERGE_NONE && node.merge_state != MERGE_IGNORE)
        node.merge_state = state;
    for (const auto &child : node._children)
        decideAll(*child, state);
}

// The open dictionary A with its staging folder and the decided trees:
// sign 1 in both versions, changed (its video, codes, a gloss, a sense only
// A has, a sense only B has, a sense with glosses only, an extra video B
// shares unchanged, a note); sign 2 only in A; sign 3 without a row (no
// difference); sign 4 only in B; sign 5 without difference (hidden row).
struct Merge
{
    // A fresh temporary root under the sandbox for each Merge; QTemporaryDir removes it again when
    // the fixture is destroyed, so tests never share folders.
    QTemporaryDir root{TestRegistry::sandbox() + QStringLiteral("/merge-XXXXXX")};
    DictionaryFolder a{root.path() + QStringLiteral("/dicts"), QStringLiteral("demo")};
    // Staging is a sibling of A's folder with the "_merge" suffix; the results folder (results())
    // is another sibling with "_merge_results".
    QString staging = a.dir() + QStringLiteral("_merge");
    Node info;
    Node signs;
    Json projectData;
    // Raw pointers into the trees that info and signs own; they stay valid only as long as this
    // Merge does.
    MergeNode *sign1 = nullptr, *path1 = nullptr, *codes1 = nullptr, *gloss11 = nullptr, *sense12 = nullptr,
              *sense13 = nullptr, *extra15 = nullptr, *note1 = nullptr, *sign2 = nullptr, *sign4 = nullptr,
              *path4 = nullptr;

    // The folders are filled before the trees are built, and the trees carry paths into both
    // folders.
    Merge()
    {
        writeA();
        writeStaging();
        buildInformation();
        buildSigns();
    }

    QString inA(const QString &relative) const { return a.dir() + QLatin1Char('/') + relative; }
    QString inStaging(const QString &relative) const { return staging + QLatin1Char('/') + relative; }
    QString results() const { return a.dir() + QStringLiteral("_merge_results"); }
    QString inResults(const QString &relative) const { return results() + QLatin1Char('/') + relative; }
    // Reads a sign file from the results folder and yields a null Json when the file is missing or
    // unreadable.
    Json resultSign(qint64 id) const
    {
        return JsonStore::readFile(inResults(QStringLiteral("_signs/%1.json").arg(id))).value_or(Json());
    }

    void writeA()
    {
        a.writeProject(DictionaryFolder::projectObject());
        for (qint64 id : {1, 2, 5})
            a.writeSign(id, DictionaryFolder::signObject(id, id * 10 + 1));
        // Sign 3 is written out in full because no tree row covers it; decisionsWritten expects
        // this file and its three media to reach the results byte for byte.
        a.writeSign(3, Json::parse(R"({"id": 3, "modifiedDateTime": "2025-01-02T03:04:05+00:00",
            "path": "/_signs/bird_id3.mp4", "hash": "h3", "componentCodes": [],
            "senses": [{"id": 31, "dialectIds": [1], "grammarCategoryId": null,
                        "glossTexts": [{"langId": 1, "text": "bird"}],
                        "sentences": [{"id": 310, "path": "/_sentences/bird_id310.mp4", "hash": "",
                                       "sentenceTexts": []}]}],
            "extraMediaFiles": [{"id": 32, "path": "/_extra_pictures/bird_id32.png", "hash": ""}],
            "extraTexts": []})"));
        // orphan_id9.mp4 belongs to no sign, and notes.txt sits in a media folder without being a
        // medium; together they check which files the results drop and which they keep.
        const std::pair<const char *, const char *> files[] = {
            {"_signs/cat_id1.mp4", "A cat"},
            {"_sentences/cat_id121.mp4", "A cat sentence"},
            {"_extra_videos/cat_id15.mp4", "cat extra"},
            {"_signs/dog_id2.mp4", "dog"},
            {"_extra_pictures/dog_id7.png", "dog picture"},
            {"_signs/bird_id3.mp4", "bird"},
            {"_sentences/bird_id310.mp4", "bird sentence"},
            {"_extra_pictures/bird_id32.png", "bird picture"},
            {"_signs/eel_id5.mp4", "eel"},
            {"_signs/orphan_id9.mp4", "orphan"},
            {"_extra_videos/notes.txt", "not a medium"},
            {"project_logo.png", "A logo"},
        };
        for (const auto &[relative, bytes] : files)
            a.writeFile(QString::fromLatin1(relative), bytes);
    }

    void writeStaging()
    {
        // Staging holds only what B changed or added. The staged "{}" for sign 4 is not what
        // reaches the results: decisionsWritten expects sign 4's full record, built from its rows.
        const std::pair<const char *, const char *> files[] = {
            {"_signs/cat_id1.mp4", "B cat"},
            {"_signs/fish_id4.mp4", "fish"},
            {"_sentences/fish_id410.mp4", "fish sentence"},
            {"_signs/4.json", "{}"},
            {"project_logo.png", "B logo"},
        };
        for (const auto &[relative, bytes] : files)
            TestFiles::write(inStaging(QString::fromLatin1(relative)), bytes);
    }

    void buildInformation()
    {
        // The label row has no difference, so it stays undecided and only its projectName child is
        // a real row.
        info = row("projectInfoLabel", "Dictionary information", "Dictionary information");
        info->merge_state = MERGE_NONE;
        info->addChild(row("projectName", "Demo", "Demo"));
        projectData = Json::parse(R"({"projectId": "demo-id", "timeStamp": "0",
            "creationDateTime": "2025-01-01T00:00:00+00:00", "modifiedDateTime": "0", "talvoVersion": "1.2.0",
            "minTalvoVersion": null,
            "writtenLanguages": [{"langId": 1, "langName": "English", "order": 1}],
            "dialects": [{"id": 1, "name": "North", "abbr": "N", "focal": true},
                         {"id": 2, "name": "South", "abbr": "S", "focal": false}],
            "grammarCategories": [{"id": 1, "name": "noun"}, {"id": 2, "name": "verb"}],
            "projectName": "Demo", "signLanguage": "Demo Sign Language"})");
        // By default the chosen logo is B's staged copy; logoCopied overwrites this entry with
        // each of its cases.
        projectData["projectLogo"] = JsonStore::fromQString(inStaging(QStringLiteral("project_logo.png")));
    }

    void buildSigns()
    {
        signs = row("signsLabel", "Signs", "Signs");
        buildSign1();
        buildSign2();
        buildSign4();
        buildSign5();
    }

    void buildSign1()
    {
        // The B record has an empty slot for sense 12 (so 12 is A's only), and the A record has
        // one for 13 (so 13 is B's only); 11 and 14 are present on both sides.
        sign1 = signs->addChild(row("signId", signRecord(1, {{11, false}, {12, true}, {13, false}, {14, false}}),
                                    signRecord(1, {{11, false}, {12, false}, {13, true}, {14, false}})));
        // B's changed video is staged under the same name as A's; which one's bytes reach
        // results/_signs/cat_id1.mp4 shows whether the row was accepted.
        path1 = sign1->addChild(row("signPath", pathPair(inStaging("_signs/cat_id1.mp4"), "hB1"),
                                    pathPair(inA("_signs/cat_id1.mp4"), "hA1")));
        codes1 = sign1->addChild(row("componentCodes", Json::array({"c2"}), Json::array({"c1"})));
        MergeNode *sense11 = addSense(*sign1, 1, 11, 1, both(1, 1), both(ids({1}), ids({1})), "kitten", "cat");
        // Index 2 is the gloss row, given the order in which addSense adds children.
        gloss11 = sense11->child(2);
        // On B, sense 12 has no category, no dialects and an empty gloss; its sentence 121 exists
        // only in A, with an empty path pair on B.
        sense12 = addSense(*sign1, 1, 12, 2, both(nullptr, 2), both(ids({}), ids({2})), "", "feline");
        MergeNode *sentence = sense12->addChild(row("sentencePath", pathPair("", ""),
                                                    pathPair(inA("_sentences/cat_id121.mp4"), "h121")));
        sentence->addChild(row("sentenceId", 121, 121));
        sentence->addChild(row("sentenceTexts", text(""), text("A cat sits")));
        // Sense 13 is the mirror case: category 1 and dialect 1 on B, none of them on A.
        sense13 = addSense(*sign1, 1, 13, 3, both(1, nullptr), both(ids({1}), ids({})), "kitty", "");
        // Sense 14 has no category and no dialect on either side yet is written in every case,
        // showing that a sense drops only because of an empty slot.
        addSense(*sign1, 1, 14, 4, both(nullptr, nullptr), both(ids({}), ids({})), "tom", "tom");
        // B's extra video is A's, unchanged, so it was not staged.
        MergeNode *media = sign1->addChild(row("extraMediaLabel", "Extra media", "Extra media"));
        const QString extra = QStringLiteral("_extra_videos/cat_id15.mp4");
        // Both sides carry hash e15, and B's path points into staging where no such file exists;
        // the written record and file must still come from A's copy.
        extra15 = media->addChild(row("extraMediaFile", extraFile(15, inStaging(extra), "e15"),
                                      extraFile(15, inA(extra), "e15")));
        MergeNode *notes = sign1->addChild(row("notesLabel", "Notes", "Notes"));
        note1 = notes->addChild(row("extraTexts", text("B note"), text("A note")));
        // Sign 1 differs, so settle leaves it visible.
        settle(*sign1);
    }

    void buildSign2()
    {
        // Sign 2's B record is marked empty, with an empty slot for sense 21: the sign exists only
        // in A.
        sign2 = signs->addChild(row("signId", signRecord(2, {{21, true}}, true), signRecord(2, {{21, false}})));
        sign2->addChild(row("signPath", pathPair("", ""), pathPair(inA("_signs/dog_id2.mp4"), "h2")));
        addSense(*sign2, 2, 21, 1, both(nullptr, 1), both(ids({}), ids({1})), "", "dog");
        MergeNode *media = sign2->addChild(row("extraMediaLabel", "Extra media", "Extra media"));
        // On B, picture 7 is an empty record; on A it is a real file, which must vanish from the
        // results along with sign 2 whenever B's side is taken.
        media->addChild(row("extraMediaFile", extraFile(7, "", "", true),
                            extraFile(7, inA("_extra_pictures/dog_id7.png"), "h7")));
        settle(*sign2);
    }

    void buildSign4()
    {
        // The mirror of sign 2: A's record is empty, so sign 4 exists only in B and its media live
        // only in staging.
        sign4 = signs->addChild(row("signId", signRecord(4, {{41, false}}), signRecord(4, {{41, true}}, true)));
        path4 = sign4->addChild(row("signPath", pathPair(inStaging("_signs/fish_id4.mp4"), "h4"), pathPair("", "")));
        MergeNode *sense = addSense(*sign4, 4, 41, 1, both(1, nullptr), both(ids({1}), ids({})), "fish", "");
        MergeNode *sentence = sense->addChild(
            row("sentencePath", pathPair(inStaging("_sentences/fish_id410.mp4"), "hs4"), pathPair("", "")));
        sentence->addChild(row("sentenceId", 410, 410));
        sentence->addChild(row("sentenceTexts", text("A fish swims"), text("")));
        settle(*sign4);
    }

    void buildSign5()
    {
        // Every row of sign 5 is equal on both sides, so settle finds no difference and hides the
        // row; it must still be written with the new modifiedDateTime.
        MergeNode *sign5 = signs->addChild(row("signId", signRecord(5, {{51, false}}), signRecord(5, {{51, false}})));
        const Json video = pathPair(inA("_signs/eel_id5.mp4"), "h5");
        sign5->addChild(row("signPath", video, video));
        addSense(*sign5, 5, 51, 1, both(1, 1), both(ids({1}), ids({1})), "eel", "eel");
        settle(*sign5);
    }

    // As the tree builder does once a sign's rows are made.
    void settle(MergeNode &sign)
    {
        // The sign's state is worked out from its rows first; only a sign left at MERGE_NONE is
        // hidden under the signs label, and sense states are settled afterwards.
        sign.updateSignMergeState();
        if (sign.merge_state == MERGE_NONE)
            signs->hideChild(sign.row());
        sign.updateSenseMergeStates();
    }

    // Traced against the "mixed" data row: the accepted path gives "B cat"; the rejected codes
    // keep "c1"; the edited gloss writes "young cat"; accepting 12 takes B's empty slot and
    // rejecting 13 takes A's, so only senses 11 and 14 remain; the accepted note writes "B note".
    void decideMixed()
    {
        path1->merge_state = MERGE_ACCEPTED;
        codes1->merge_state = MERGE_REJECTED;
        gloss11->edited_data = QStringLiteral("young cat");
        gloss11->merge_state = MERGE_EDITED;
        decideAll(*sense12, MERGE_ACCEPTED);
        decideAll(*sense13, MERGE_REJECTED);
        extra15->merge_state = MERGE_REJECTED;
        note1->merge_state = MERGE_ACCEPTED;
        // Rows of sign 1 were changed directly, so the sign's own state is worked out again from
        // them.
        sign1->updateSignMergeState();
        // Rejecting sign 2 keeps A's version (onlyA true), and accepting sign 4 takes B's version
        // (onlyB true).
        decideAll(*sign2, MERGE_REJECTED);
        decideAll(*sign4, MERGE_ACCEPTED);
    }

    // The info tree, the signs tree and the project fields go together; after info.reset() the
    // first entry is null, which noInformationTree relies on.
    MergeDecisions decisions() const { return {info.get(), signs.get(), projectData}; }

    MergedDictionaryWriter writer() const
    {
        // The writer gets A's project file and the staging folder, and a callback that asks the
        // project manager which other sessions use a path; existingResults depends on that
        // callback to find the foreign lock.
        return MergedDictionaryWriter({a.projectFile(), staging}, {nullptr, [](const QString &path) {
                                           return ManagerTestApp::instance()->pm->getOtherProjectUsers(path);
                                       }});
    }
    bool complete() { return writer().updatePrimaryDictionary(decisions()); }
};

// Every file below `folder` with its bytes, and every link, relative.
QMap<QString, QByteArray> contentOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and System entries are listed too, so nothing in the folder escapes the comparison;
    // directories themselves are not recorded, only the files and links below them.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = QDir(folder).relativeFilePath(info.filePath());
        // A link is recorded by its target and never read through, so a link can never pass for a
        // copy of the file it names.
        if (info.isSymLink())
            files.insert(relative, "link to " + info.symLinkTarget().toUtf8());
        else if (info.isFile())
            files.insert(relative, TestFiles::read(info.filePath()));
    }
    return files;
}

// Q_DECLARE_METATYPE below lets this enum serve as a QTest data column.
enum Decision { AcceptAll, RejectAll, Mixed };

} // namespace MergedDictionaryFixture

Q_DECLARE_METATYPE(MergedDictionaryFixture::Decision)

namespace MergedDictionaryFixture {

class MergedDictionaryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A fixed clock makes every time the writer stamps equal kMergeTime; unattended dialogs
        // take queued answers, and clearing the asked texts means each test sees only its own
        // prompts.
        TalvoClock::setClock([] { return kCompletionUsec; });
        DialogAnswerer::setUnattended(true);
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }
    void cleanup()
    {
        // Drops the fixed clock and the queued answers so that no later test inherits them.
        TalvoClock::setClock({});
        DialogAnswerer::setUnattended(false);
        DialogAnswerer::clearAnswers();
    }

    void decisionsWritten_data()
    {
        QTest::addColumn<Decision>("decision");
        // The sense ids expected in sign 1's record, in written order; the other columns give
        // sense 11's gloss, the one component code, the bytes of the cat video, the note, and
        // whether sign 2 (onlyA) and sign 4 (onlyB) are written.
        QTest::addColumn<QList<qint64>>("senses");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("video");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("onlyA");
        QTest::addColumn<bool>("onlyB");

        // Accepting everything takes B's side: B's empty slot drops sense 12, sign 2's empty B
        // record removes it, and sign 4 is written.
        QTest::newRow("B accepted everywhere")
            << AcceptAll << QList<qint64>{11, 13, 14} << "kitten" << "c2" << QByteArray("B cat") << "B note" << false
            << true;
        // Rejecting everything keeps A's side: A's empty slot drops sense 13, sign 2 stays, and
        // sign 4, empty on A, is not written.
        QTest::newRow("B rejected everywhere")
            << RejectAll << QList<qint64>{11, 12, 14} << "cat" << "c1" << QByteArray("A cat") << "A note" << true
            << false;
        QTest::newRow("mixed, an edited gloss")
            << Mixed << QList<qint64>{11, 14} << "young cat" << "c1" << QByteArray("B cat") << "B note" << true << true;
    }
    void decisionsWritten()
    {
        QFETCH(Decision, decision);
        QFETCH(QList<qint64>, senses);
        QFETCH(QString, gloss);
        QFETCH(QString, code);
        QFETCH(QByteArray, video);
        QFETCH(QString, note);
        QFETCH(bool, onlyA);
        QFETCH(bool, onlyB);
        Merge merge;
        if (decision == Mixed)
            merge.decideMixed();
        else
            decideAll(*merge.signs, decision == AcceptAll ? MERGE_ACCEPTED : MERGE_REJECTED);
        // Snapshots of A and of staging: completing a merge writes only into the results folder,
        // so both must come out byte for byte the same.
        const auto primaryBefore = contentOf(merge.a.dir());
        const auto stagingBefore = contentOf(merge.staging);

        QVERIFY(merge.complete());

        QCOMPARE(contentOf(merge.a.dir()), primaryBefore);
        QCOMPARE(contentOf(merge.staging), stagingBefore);
        // After success no ".partial" sibling of the results folder may remain.
        QVERIFY(!QFileInfo::exists(merge.results() + QStringLiteral(".partial")));
        // Sign 1: each row as decided; a sense drops out only when the side
        // taken is an empty slot (12 in A only, 13 in B only); 14 has no
        // category and no dialect and stays.
        const Json sign1 = merge.resultSign(1);
        QList<qint64> written;
        for (const Json &sense : sign1["senses"])
            written << sense["id"].get<qint64>();
        QCOMPARE(written, senses);
        // Sense 11 comes first in every data row, so index 0 is its gloss.
        QCOMPARE(JsonStore::toQString(sign1["senses"][0]["glossTexts"][0]["text"]), gloss);
        QCOMPARE(sign1["componentCodes"], Json::array({JsonStore::fromQString(code)}));
        QCOMPARE(sign1["extraTexts"], (Json::array({Json{{"langId", 1}, {"text", JsonStore::fromQString(note)}}})));
        QCOMPARE(TestFiles::read(merge.inResults("_signs/cat_id1.mp4")), video);
        // B's unstaged extra video stands for A's file.
        QCOMPARE(sign1["extraMediaFiles"],
                 (Json::array({Json{{"id", 15}, {"path", "/_extra_videos/cat_id15.mp4"}, {"hash", "e15"}}})));
        // The extra video's bytes come from A, because B's path names a staging file that was
        // never staged.
        QCOMPARE(TestFiles::read(merge.inResults("_extra_videos/cat_id15.mp4")), QByteArray("cat extra"));
        // The sentence of sense 12 goes with it.
        QCOMPARE(QFileInfo::exists(merge.inResults("_sentences/cat_id121.mp4")), senses.contains(12));

        // Sign 2 (only A's) and its media.
        QCOMPARE(QFileInfo::exists(merge.inResults("_signs/2.json")), onlyA);
        // Sign 2's video and its extra picture follow the sign: present only when A's side of sign
        // 2 was kept.
        QCOMPARE(QFileInfo::exists(merge.inResults("_signs/dog_id2.mp4")), onlyA);
        QCOMPARE(QFileInfo::exists(merge.inResults("_extra_pictures/dog_id7.png")), onlyA);
        // Sign 4 (only B's), with its media from the staging folder.
        QCOMPARE(QFileInfo::exists(merge.inResults("_signs/4.json")), onlyB);
        QCOMPARE(TestFiles::read(merge.inResults("_signs/fish_id4.mp4")), onlyB ? QByteArray("fish") : QByteArray());
        QCOMPARE(TestFiles::read(merge.inResults("_sentences/fish_id410.mp4")),
                 onlyB ? QByteArray("fish sentence") : QByteArray());
        if (onlyB) {
            // The full record built from B's rows: media paths are relative to the dictionary with
            // a leading slash, category 1 and dialect 1 come from B, langName and empty are
            // dropped, and the time stamp is the merge time.
            QCOMPARE(merge.resultSign(4), Json::parse(QStringLiteral(R"({"id": 4, "modifiedDateTime": "%1",
                "path": "/_signs/fish_id4.mp4", "hash": "h4", "componentCodes": [],
                "senses": [{"id": 41, "dialectIds": [1], "grammarCategoryId": 1,
                            "glossTexts": [{"langId": 1, "text": "fish"}],
                            "sentences": [{"id": 410, "path": "/_sentences/fish_id410.mp4", "hash": "hs4",
                                           "sentenceTexts": [{"langId": 1, "text": "A fish swims"}]}]}],
                "extraMediaFiles": [], "extraTexts": []})").arg(kMergeTime).toStdString()));
        }
        // Sign 3 has no row: carried over as it is, with its media.
        QCOMPARE(TestFiles::read(merge.inResults("_signs/3.json")), merge.a.read("_signs/3.json"));
        // Sign 3's video, sentence video and extra picture are copied unchanged from A.
        for (const char *medium : {"_signs/bird_id3.mp4", "_sentences/bird_id310.mp4", "_extra_pictures/bird_id32.png"})
            QCOMPARE(TestFiles::read(merge.inResults(medium)), merge.a.read(medium));
        // Sign 5, hidden (no difference), is written again.
        QCOMPARE(JsonStore::toQString(merge.resultSign(5)["modifiedDateTime"]), kMergeTime);
        QCOMPARE(TestFiles::read(merge.inResults("_signs/eel_id5.mp4")), QByteArray("eel"));
        // Media no sign uses leave the results only; other files stay.
        QVERIFY(!QFileInfo::exists(merge.inResults("_signs/orphan_id9.mp4")));
        // The orphan is left out of the results but is not deleted from A.
        QVERIFY(QFileInfo::exists(merge.inA("_signs/orphan_id9.mp4")));
        // A file in a media folder that is not a medium is copied as it stands.
        QCOMPARE(TestFiles::read(merge.inResults("_extra_videos/notes.txt")), QByteArray("not a medium"));
    }

    void projectFileWritten()
    {
        Merge merge;
        decideAll(*merge.signs, MERGE_ACCEPTED);
        QVERIFY(merge.complete());
        const Json project =
            JsonStore::readFile(merge.inResults(QStringLiteral("demo_merge_results.json"))).value_or(Json());
        // The written project must have exactly these keys; projectLogo is absent, since it only
        // names where the logo is copied from.
        QCOMPARE(keysOf(project),
                 (QStringList{"projectName", "signLanguage", "projectId", "timeStamp", "creationDateTime",
                              "modifiedDateTime", "talvoVersion", "minTalvoVersion", "writtenLanguages", "dialects",
                              "grammarCategories"}));
        // Both stamps come from the fixed clock set in init, as does sign 1's modifiedDateTime
        // below.
        QCOMPARE(JsonStore::toQString(project["timeStamp"]), kTimeStamp);
        QCOMPARE(JsonStore::toQString(project["modifiedDateTime"]), kMergeTime);
        QCOMPARE(project["dialects"], merge.projectData["dialects"]);
        QCOMPARE(JsonStore::toQString(merge.resultSign(1)["modifiedDateTime"]), kMergeTime);
    }

    void logoCopied_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("staged");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QByteArray>("logo");
        // "{a}" and "{staging}" are replaced with the real folders in the test; "staged" false
        // removes B's staged logo, "linked" true turns A's logo into a link to a file outside the
        // dictionary, and an empty logo column means no logo file may be written.
        QTest::newRow("A's") << "{a}/project_logo.png" << true << false << QByteArray("A logo");
        QTest::newRow("B's, staged") << "{staging}/project_logo.png" << true << false << QByteArray("B logo");
        // B chose a logo it shares with A, so nothing was staged and A's file is copied instead.
        QTest::newRow("B's, shared with A") << "{staging}/project_logo.png" << false << false << QByteArray("A logo");
        // A's logo is a link, so nothing is copied.
        QTest::newRow("A's, a link") << "{a}/project_logo.png" << true << true << QByteArray();
        QTest::newRow("none") << "" << true << false << QByteArray();
    }
    void logoCopied()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, staged);
        QFETCH(bool, linked);
        QFETCH(QByteArray, logo);
        Merge merge;
        if (!staged)
            QVERIFY(QFile::remove(merge.inStaging("project_logo.png")));
        if (linked) {
            TestFiles::write(merge.root.path() + QStringLiteral("/outside.png"), "outside");
            QVERIFY(QFile::remove(merge.inA("project_logo.png")));
            // A's logo becomes a link to outside.png in the temporary root, outside the
            // dictionary.
            QVERIFY(QFile::link(merge.root.path() + QStringLiteral("/outside.png"), merge.inA("project_logo.png")));
        }
        chosen.replace(QStringLiteral("{a}"), merge.a.dir()).replace(QStringLiteral("{staging}"), merge.staging);
        merge.projectData["projectLogo"] = JsonStore::fromQString(chosen);
        QVERIFY(merge.complete());
        QCOMPARE(TestFiles::read(merge.inResults("project_logo.png")), logo);
        // The results hold a logo only in the cases that expect bytes.
        QCOMPARE(QFileInfo::exists(merge.inResults("project_logo.png")), !logo.isEmpty());
    }

    void signDataOfARow()
    {
        Merge merge;
        // A writer with no callbacks is enough to turn one sign row into its record.
        MergedDictionaryWriter writer({merge.a.projectFile(), merge.staging}, {});
        // Without a time argument the record has no modifiedDateTime; with one, the key appears as
        // the second key.
        QCOMPARE(keysOf(writer.getSignData(*merge.sign4)),
                 (QStringList{"id", "path", "hash", "componentCodes", "senses", "extraMediaFiles", "extraTexts"}));
        const Json data = writer.getSignData(*merge.sign4, kMergeTime);
        QCOMPARE(keysOf(data), (QStringList{"id", "modifiedDateTime", "path", "hash", "componentCodes", "senses",
                                            "extraMediaFiles", "extraTexts"}));
        QCOMPARE(JsonStore::toQString(data["modifiedDateTime"]), kMergeTime);
    }

    // A path from either version names only a file of its name in its own
    // media folder; links are never followed.
    void hostilePathsIgnored_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("extra");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("named");
        // "named" is the path the written sign 4 record must show, and that file must not exist in
        // the results; an empty "named" means the extra picture must be dropped altogether.
        QTest::newRow("parent folders in a staged path")
            << "" << false << "{staging}/_signs/../../outside.mp4" << "_signs/outside.mp4";
        // A bare relative path is treated like the staged one: only its file name survives, in the
        // sign's own folder.
        QTest::newRow("a relative path") << "" << false << "../outside.mp4" << "_signs/outside.mp4";
        QTest::newRow("a staged link") << "{staging}/_signs/link_id4.mp4" << false << "{staging}/_signs/link_id4.mp4"
                                       << "_signs/link_id4.mp4";
        // The link lies in A while the path names a staged file of the same name that does not
        // exist; its name is still recorded, but nothing outside may be copied.
        QTest::newRow("a link in A") << "{a}/_signs/link_id4.mp4" << false << "{staging}/_signs/link_id4.mp4"
                                     << "_signs/link_id4.mp4";
        QTest::newRow("parent folders in an extra picture")
            << "" << true << "{staging}/_extra_pictures/../../../outside.png" << "";
    }
    void hostilePathsIgnored()
    {
        QFETCH(QString, link);
        QFETCH(QString, path);
        QFETCH(QString, named);
        QFETCH(bool, extra);
        Merge merge;
        // outside.mp4 sits in the folder that holds A and staging, the file that two parent steps
        // from staging/_signs reach; outside.png sits in the temporary root, which three parent
        // steps from staging/_extra_pictures reach.
        const QString outside = merge.root.path() + QStringLiteral("/dicts/outside.mp4");
        TestFiles::write(outside, "outside");
        TestFiles::write(merge.root.path() + QStringLiteral("/outside.png"), "outside");
        for (QString *text : {&link, &path})
            text->replace(QStringLiteral("{a}"), merge.a.dir()).replace(QStringLiteral("{staging}"), merge.staging);
        if (!link.isEmpty())
            QVERIFY(QFile::link(outside, link));
        // The hostile path replaces the B side of either extra video 15 or sign 4's video, and
        // accepting everything makes the writer use it.
        if (extra)
            merge.extra15->s_data["path"] = JsonStore::fromQString(path);
        else
            merge.path4->s_data[0] = JsonStore::fromQString(path);
        decideAll(*merge.signs, MERGE_ACCEPTED);

        QVERIFY(merge.complete());
        const auto results = contentOf(merge.results());
        // No file in the results may carry the outside bytes or be a link.
        for (auto it = results.begin(); it != results.end(); ++it) {
            QVERIFY2(it.value() != "outside", qPrintable(it.key()));
            QVERIFY2(!QFileInfo(merge.inResults(it.key())).isSymLink(), qPrintable(it.key()));
        }
        // The outside file itself must not be moved or changed.
        QCOMPARE(TestFiles::read(outside), QByteArray("outside"));
        if (named.isEmpty()) {
            QCOMPARE(merge.resultSign(1)["extraMediaFiles"], Json::array());
        } else {
            // The record keeps "/" plus the expected name, yet no file of that name is written.
            QCOMPARE(JsonStore::toQString(merge.resultSign(4)["path"]), QLatin1Char('/') + named);
            QVERIFY(!QFileInfo::exists(merge.inResults(named)));
        }
    }

    void existingResults_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("otherSession");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("kept on No") << "No" << false << false;
        QTest::newRow("kept without an answer") << "" << false << false;
        QTest::newRow("replaced on Yes") << "Yes" << false << true;
        QTest::newRow("open in another session") << "Yes" << true << false;
    }
    void existingResults()
    {
        QFETCH(QString, answer);
        QFETCH(bool, otherSession);
        QFETCH(bool, replaced);
        Merge merge;
        decideAll(*merge.signs, MERGE_ACCEPTED);
        // An earlier results folder is already there.
        TestFiles::write(merge.inResults("earlier.txt"), "earlier");
        if (otherSession)
            TestFiles::write(merge.inResults("bo_4242.user"), LockFixtures::foreignLock());
        // With no answer queued, the unattended dialog gives no Yes, so the earlier results must
        // be kept.
        if (!answer.isEmpty())
            DialogAnswerer::answer(answer);

        // complete() succeeds only when the earlier results are replaced; otherwise earlier.txt
        // survives and sign 4 is never written.
        QCOMPARE(merge.complete(), replaced);
        QCOMPARE(QFileInfo::exists(merge.inResults("earlier.txt")), !replaced);
        QCOMPARE(QFileInfo::exists(merge.inResults("_signs/4.json")), replaced);
        QVERIFY(!QFileInfo::exists(merge.results() + QStringLiteral(".partial")));
        const QString asked = DialogAnswerer::askedTexts().join(QLatin1Char('\n'));
        // Only without another session is the user asked to replace; with one, the user is told
        // the results are open elsewhere and is not asked.
        QCOMPARE(asked.contains(QStringLiteral("Replace it with this merge?")), !otherSession);
        QCOMPARE(asked.contains(QStringLiteral("is open in another session (bo_4242)")), otherSession);
    }

    void failureLeavesNoResults_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("no earlier results") << false;
        QTest::newRow("earlier results to replace") << true;
    }
    void failureLeavesNoResults()
    {
        QFETCH(bool, earlier);
        Merge merge;
        decideAll(*merge.signs, MERGE_ACCEPTED);
        // Sign 4's file cannot be written: A has a folder of its name.
        TestFiles::write(merge.inA("_signs/4.json/x"), "x");
        if (earlier) {
            TestFiles::write(merge.inResults("earlier.txt"), "earlier");
            DialogAnswerer::answer(QStringLiteral("Yes"));
        }
        // When there are no earlier results, the folder must still be missing afterwards;
        // contentOf of a missing folder is an empty map, the same as this snapshot.
        const auto before = earlier ? contentOf(merge.results()) : QMap<QString, QByteArray>();

        QVERIFY(!merge.complete());
        QCOMPARE(QFileInfo::exists(merge.results()), earlier);
        QCOMPARE(contentOf(merge.results()), before);
        QVERIFY(!QFileInfo::exists(merge.results() + QStringLiteral(".partial")));
        // The failure is reported to the user.
        QVERIFY(DialogAnswerer::askedTexts().join(QLatin1Char('\n')).contains(QStringLiteral("could not be written")));
    }

    void completion_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("staged");
        QTest::addColumn<bool>("written");
        // completeMerge removes the staging folder only when the results were written; when
        // writing fails, staging is kept.
        QTest::newRow("completed") << false << false << true;
        QTest::newRow("completion failed") << true << true << false;
    }
    void completion()
    {
        QFETCH(bool, failing);
        QFETCH(bool, staged);
        QFETCH(bool, written);
        Merge merge;
        decideAll(*merge.signs, MERGE_ACCEPTED);
        if (failing)
            TestFiles::write(merge.inA("_signs/4.json/x"), "x");
        QCOMPARE(merge.writer().completeMerge(merge.decisions()), written);
        QCOMPARE(QFileInfo::exists(merge.staging), staged);
        QCOMPARE(QFileInfo::exists(merge.results()), written);
    }

    void noInformationTree()
    {
        Merge merge;
        // With no information tree, nothing is written and the user is told that no dictionary
        // file was created.
        merge.info.reset();
        QVERIFY(!merge.complete());
        QVERIFY(!QFileInfo::exists(merge.results()));
        const QString asked = DialogAnswerer::askedTexts().join(QLatin1Char('\n'));
        QVERIFY(asked.contains(QStringLiteral("No dictionary file created.")));
    }
};

} // namespace MergedDictionaryFixture

using MergedDictionaryTest = MergedDictionaryFixture::MergedDictionaryTest;
TALVO_APP_TEST(MergedDictionaryTest)
#include "tst_merged_dictionary.moc"
