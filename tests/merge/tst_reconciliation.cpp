// The reconciliation of a staged merge without its window: the two versions
// loaded without touching the disk, the information and sign trees built
// from two small hand-made dictionaries, decisions on whole trees, the rows
// of the deletion check, and the trees saved, restored or rebuilt.
#include "dictionary_folder.h"
#include "merge/folder_comparison.h"
#include "merge/merge_staging.h"
#include "merge/reconciliation.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a stored sign whose senses come from the list in order, each with dialect 1, no grammar
// category, one gloss in language 1 and no sentences. The first pair seeds signObject, so the list
// must not be empty.
Json signNamed(qint64 id, const QList<std::pair<qint64, QString>> &senses)
{
    Json sign = DictionaryFolder::signObject(id, senses.front().first, senses.front().second);
    // The path follows the video names StagedMerge writes, so sign 2 points at "/_signs/s2.mp4", a
    // file both folders hold.
    sign["path"] = QStringLiteral("/_signs/s%1.mp4").arg(id).toStdString();
    // signObject already made a sense from the first pair, so the list is emptied before every
    // pair is added, which keeps each sense exactly once.
    sign["senses"] = Json::array();
    for (const auto &[senseId, gloss] : senses) {
        sign["senses"].push_back(Json{{"id", senseId},
                                      {"dialectIds", Json::array({1})},
                                      {"grammarCategoryId", nullptr},
                                      {"glossTexts", Json::array({Json{{"langId", 1}, {"text", gloss.toStdString()}}})},
                                      {"sentences", Json::array()}});
    }
    return sign;
}

// A and B of one dictionary, B's differences staged beside A:
//  1 alpha    B's file differs, its content does not
//  2 bravo    B's gloss "bravo!"; both share the extra video v.mp4
//  3 charlie  only in B
//  4 delta    only in A
//  5 echo, foxtrot   B lists the two senses the other way round
// A alone has the grammar category "noun", used by sign 4.
struct StagedMerge
{
    // Both dictionaries live in one temporary folder under the test sandbox, which is removed with
    // the struct; A and B are sibling subfolders holding a project called "demo".
    QTemporaryDir root{TestRegistry::sandbox() + QStringLiteral("/reconcile-XXXXXX")};
    DictionaryFolder a{root.path() + QStringLiteral("/a"), QStringLiteral("demo")};
    DictionaryFolder b{root.path() + QStringLiteral("/b"), QStringLiteral("demo")};
    QString staging;

    // Writes both versions, then stages B against A last, so the staging reflects every file
    // written here.
    StagedMerge()
    {
        Json aProject = DictionaryFolder::projectObject();
        aProject["grammarCategories"] = Json::array({Json{{"id", 1}, {"name", "noun"}}});
        a.writeProject(aProject);
        b.writeProject(DictionaryFolder::projectObject(QStringLiteral("Demo B")));
        for (const DictionaryFolder *folder : {&a, &b}) {
            // Only the gloss of sense 21 differs between the two copies of sign 2; the extra video
            // entry and its file are the same on both sides.
            Json bravo = signNamed(2, {{21, folder == &a ? "bravo" : "bravo!"}});
            // The same id, path and file content on both sides, so the comparison finds no change
            // for this video and nothing is staged for it, which
            // versionsLoadedWithoutChangingTheDisk checks.
            bravo["extraMediaFiles"] = Json::array({Json{{"id", 7}, {"path", "/_extra_videos/v.mp4"}, {"hash", ""}}});
            folder->writeSign(2, bravo);
            folder->writeFile(QStringLiteral("_extra_videos/v.mp4"), "shared video");
            // Identical video content for signs 1, 2 and 5 on both sides, so none of these videos
            // is a difference.
            for (int id : {1, 2, 5})
                folder->writeFile(QStringLiteral("_signs/s%1.mp4").arg(id), "video");
        }
        // Each of these signs has its video in one folder only, matching a sign that only that
        // side has.
        b.writeFile(QStringLiteral("_signs/s3.mp4"), "video 3");
        a.writeFile(QStringLiteral("_signs/s4.mp4"), "video 4");
        a.writeSign(1, signNamed(1, {{11, "alpha"}}));
        Json alpha = signNamed(1, {{11, "alpha"}});
        // Only the modification time differs, so B's sign file differs while the tree finds
        // nothing to decide and signTree expects sign 1 among the hidden rows.
        alpha["modifiedDateTime"] = "2022-02-02T10:00:00+00:00";
        b.writeSign(1, alpha);
        b.writeSign(3, signNamed(3, {{31, "charlie"}}));
        Json delta = signNamed(4, {{41, "delta"}});
        // Sign 4 is the one sign using category 1 ("noun"), which is why countSignsForRow gives 1
        // for the noun row in informationTree.
        delta["senses"][0]["grammarCategoryId"] = 1;
        a.writeSign(4, delta);
        a.writeSign(5, signNamed(5, {{51, "echo"}, {52, "foxtrot"}}));
        // The same two senses as A's sign 5, listed in the other order, which makes the tree add a
        // senseOrder row.
        Json echo = signNamed(5, {{52, "foxtrot"}, {51, "echo"}});
        echo["modifiedDateTime"] = "2022-02-02T10:00:00+00:00"; // its file's size differs too
        b.writeSign(5, echo);
        // Staging comes last. A test that adds files afterwards must remove the staging folder and
        // call stage again, as completionWritesTheDecidedSigns does.
        stage();
    }
    void stage()
    {
        // B is passed first and A second, so the staged changes are B's differences seen against
        // A.
        const FolderComparison::Outcome outcome = FolderComparison::compare(b.dir(), a.dir());
        // The staging folder is found from A's project file, the same file Reconciliation is
        // opened with, so open() sees what stage() wrote.
        staging = MergeStaging::stagingDir(a.projectFile());
        QString failed;
        // QVERIFY in a void function only returns from stage(); the failure is still recorded and
        // the test fails.
        QVERIFY(MergeStaging::write(staging, b.dir(), b.projectFile(), outcome.changes, &failed));
    }
    // Returns null for a reconciliation that is not valid, so each test can check the pointer with
    // QVERIFY before using it.
    std::unique_ptr<Reconciliation> open() const
    {
        auto reconciliation = std::make_unique<Reconciliation>(a.projectFile());
        return reconciliation->isValid() ? std::move(reconciliation) : nullptr;
    }
};

// The data types of a node's direct children, in their order, for comparing a row's shape.
QStringList types(const MergeNode &node)
{
    QStringList list;
    for (const auto &child : node._children)
        list << child->data_type;
    return list;
}

QString signIdOf(const MergeNode &sign)
{
    // A sign only B has carries an empty slot on A's side, so the id is then read from B's data;
    // any other row uses A's.
    const Json &record = sign.p_data.value("empty", false) == true ? sign.s_data : sign.p_data;
    // dump() gives the JSON text of the id, so sign 2 reads as "2".
    return QString::fromStdString(record["id"].dump());
}

QStringList signIds(const std::vector<std::unique_ptr<MergeNode>> &rows)
{
    QStringList ids;
    for (const auto &row : rows)
        ids << signIdOf(*row);
    return ids;
}

// Looks only at visible rows: a hidden sign such as 1, or an id not in the tree, gives nullptr.
MergeNode *signRow(const MergeNode &root, const QString &id)
{
    for (const auto &row : root._children) {
        if (signIdOf(*row) == id)
            return row.get();
    }
    return nullptr;
}

} // namespace

class ReconciliationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A question or message of a load would be answered, not wait.
        DialogAnswerer::setUnattended(true);
        // Clearing the record of questions asked means askedTexts only lists what this test's own
        // loads asked.
        DialogAnswerer::clearAsked();
    }
    // Unattended mode is turned off again so later tests start with dialogs waiting for answers.
    void cleanup() { DialogAnswerer::setUnattended(false); }

    void versionsLoadedWithoutChangingTheDisk()
    {
        StagedMerge merge;
        // A folder a load moves out of a writable dictionary.
        merge.a.writeFile(QStringLiteral("_signs/sub/x.txt"), "x");
        // The whole tree under the temporary root, staging included, so any file a load moves,
        // creates or deletes changes the listing.
        const QStringList before = TestFiles::tree(merge.root.path());
        const QByteArray project = merge.a.read(QStringLiteral("demo.json"));
        const auto reconciliation = merge.open();
        QVERIFY(reconciliation);
        QCOMPARE(TestFiles::tree(merge.root.path()), before);
        QCOMPARE(merge.a.read(QStringLiteral("demo.json")), project);
        // A load that had asked something would have left text here, even with answers given
        // unattended.
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList());
        // B's extra video was not staged (it is A's, unchanged): B keeps it.
        QVERIFY(!QFileInfo::exists(merge.staging + QStringLiteral("/_extra_videos/v.mp4")));
        // The secondary version still lists its extra video although the staging holds no copy of
        // the file.
        QCOMPARE(reconciliation->secondary->getSign(2)->extra_media_files.size(), 1);
    }

    void informationTree()
    {
        StagedMerge merge;
        const auto reconciliation = merge.open();
        QVERIFY(reconciliation);
        // Builds the information tree; s_data holds B's value and p_data A's, as the project name
        // row shows.
        reconciliation->setProjectItems();
        MergeNode &root = *reconciliation->project_root_item;
        QCOMPARE(root.data_type, QStringLiteral("projectInfoLabel"));
        QCOMPARE(types(root), (QStringList{"projectName", "signLanguage", "versionId", "projectCreator",
                                           "projectLogo", "projectDescription", "languageInfoLabel",
                                           "grammarInfoLabel", "dialectInfoLabel"}));
        QCOMPARE(root.child(0)->s_data, Json("Demo B"));
        QCOMPARE(root.child(0)->p_data, Json("Demo"));
        // Child 7 is the grammar label; its one row pairs A's "noun" with an empty slot on B's
        // side.
        QCOMPARE(types(*root.child(7)), QStringList{"grammarCategories"});
        // The name and the grammar category wait for the user.
        QVERIFY(!reconciliation->infoReconciliationComplete());
        QCOMPARE(root.merge_state, int(MERGE_UNDECIDED));
        // Both versions have the same sign language, so this row is never asked about and stays
        // MERGE_NONE.
        QVERIFY(root.child(1)->equalData());
        QCOMPARE(root.child(1)->merge_state, int(MERGE_NONE));

        MergeNode *noun = root.child(7)->child(0);
        // While nothing is decided, no row of the deletion check is listed.
        QVERIFY(reconciliation->deletionCheckRows().isEmpty());
        // Accepting everything takes B's side of each row, including the empty slot that stands
        // where A has "noun".
        Reconciliation::acceptAll(root);
        QVERIFY(reconciliation->infoReconciliationComplete());
        QCOMPARE(root.merge_state, int(MERGE_ACCEPTED));
        // Accepting B's empty slot gives up A's "noun", used by one sign.
        const Reconciliation::DeletionRows rows = reconciliation->deletionCheckRows();
        QCOMPARE(rows.categories, QList<MergeNode *>{noun});
        QVERIFY(rows.languages.isEmpty() && rows.dialects.isEmpty());
        // The count is 1 because sign 4 is the only sign using the category.
        QCOMPARE(reconciliation->countSignsForRow(*noun), 1);
        // The check passes while the listed row stays accepted; setting it back to undecided makes
        // it fail.
        QVERIFY(Reconciliation::deletionCheckPassed(rows));
        noun->merge_state = MERGE_UNDECIDED; // the omission question answered No
        QVERIFY(!Reconciliation::deletionCheckPassed(rows));
        // Rejecting everything keeps A's side, so "noun" stays and nothing would be removed.
        Reconciliation::rejectAll(root);
        QVERIFY(reconciliation->deletionCheckRows().isEmpty());
        Reconciliation::clearAll(root);
        QVERIFY(!reconciliation->infoReconciliationComplete());
        QCOMPARE(root.child(1)->merge_state, int(MERGE_NONE)); // equal: never decided
    }

    // Builds the sign tree after every information row has been rejected, that is after A's side
    // was taken throughout.
    void signTree()
    {
        StagedMerge merge;
        const auto reconciliation = merge.open();
        QVERIFY(reconciliation);
        reconciliation->setProjectItems();
        Reconciliation::rejectAll(*reconciliation->project_root_item);
        // 1 is the language id of every gloss in these signs.
        reconciliation->setSignItems(1);
        const MergeNode &root = *reconciliation->sign_root_item;
        QCOMPARE(root.data_type, QStringLiteral("signsLabel"));
        // Gloss order; the sign without a difference left is hidden.
        QCOMPARE(signIds(root._children), (QStringList{"2", "3", "4", "5"}));
        QCOMPARE(signIds(root._hidden_children), QStringList{"1"});
        QCOMPARE(root._hidden_children.front()->merge_state, int(MERGE_NONE));

        const MergeNode *bravo = signRow(root, "2");
        // A sign row holds its video path, component codes, one row per sense and an extra media
        // label.
        QCOMPARE(types(*bravo), (QStringList{"signPath", "componentCodes", "senseId", "extraMediaLabel"}));
        QCOMPARE(types(*bravo->child(2)), (QStringList{"grammarCategoryId", "dialectIds", "glossTexts"}));
        // The gloss row of sense 21 differs ("bravo!" against "bravo"), so it is undecided and so
        // is the sign above it.
        QCOMPARE(bravo->child(2)->child(2)->merge_state, int(MERGE_UNDECIDED));
        QCOMPARE(bravo->merge_state, int(MERGE_UNDECIDED));
        // The shared video stands for A's file on B's side: no difference.
        MergeNode *video = bravo->child(3)->child(0);
        // B's side of the video row points at A's copy of the file, since B's file was not staged.
        QCOMPARE(video->s_data["path"], Json((merge.a.dir() + QStringLiteral("/_extra_videos/v.mp4")).toStdString()));
        QVERIFY(video->equalData());

        const MergeNode *charlie = signRow(root, "3");
        // A sign only B has starts accepted and a sign only A has starts rejected, before anything
        // is decided on the sign tree.
        QCOMPARE(charlie->merge_state, int(MERGE_ACCEPTED));
        QCOMPARE(signRow(root, "4")->merge_state, int(MERGE_REJECTED));

        // The senses in another order: a senseOrder row before the senses.
        const MergeNode *echo = signRow(root, "5");
        QCOMPARE(types(*echo), (QStringList{"signPath", "componentCodes", "senseOrder", "senseId", "senseId"}));
        // B lists the senses in the order 2, 1 and A in 1, 2.
        QCOMPARE(echo->child(2)->s_data, Json::array({2, 1}));
        QCOMPARE(echo->child(2)->p_data, Json::array({1, 2}));
        QCOMPARE(echo->child(2)->merge_state, int(MERGE_UNDECIDED));
        // Both sides give the same values for the sense row, so apart from the order the sense has
        // no difference.
        QCOMPARE(echo->child(3)->s_data, Json::array({5, 51, 2, 1}));
        QCOMPARE(echo->child(3)->p_data, Json::array({5, 51, 2, 1}));

        QVERIFY(!reconciliation->signReconciliationComplete());
        // Accepting the whole tree decides every visible row; the hidden sign 1 stays MERGE_NONE
        // since it has nothing to decide.
        Reconciliation::acceptAll(*reconciliation->sign_root_item);
        QVERIFY(reconciliation->signReconciliationComplete());
        QCOMPARE(reconciliation->sign_root_item->merge_state, int(MERGE_ACCEPTED));
        QCOMPARE(root._hidden_children.front()->merge_state, int(MERGE_NONE));
    }

    void restoreOrRebuild_data()
    {
        // Each row alters the saved sign tree in one way before reopening; restored tells whether
        // the saved decisions are expected back.
        QTest::addColumn<QString>("alteration");
        QTest::addColumn<bool>("restored");
        QTest::newRow("untouched") << "" << true;
        // Sets a node's state to 9, outside the range of merge states.
        QTest::newRow("a state out of range") << "state" << false;
        // Gives the saved tree a secondaryId other than this merge's.
        QTest::newRow("another merge") << "owner" << false;
        QTest::newRow("not a tree") << "garbage" << false;
    }
    void restoreOrRebuild()
    {
        QFETCH(QString, alteration);
        QFETCH(bool, restored);
        StagedMerge merge;
        {
            const auto first = merge.open();
            QVERIFY(first);
            first->setProjectItems();
            Reconciliation::acceptAll(*first->project_root_item);
            // An edited value on the accepted name row, which the second reconciliation must bring
            // back from project_items.
            first->project_root_item->child(0)->edited_data = QStringLiteral("Demo C");
            first->setSignItems(1);
            // One bump moves bravo from undecided to accepted, a state a rebuilt tree would not
            // have.
            signRow(*first->sign_root_item, "2")->bumpMergeState(); // accepted
            // Writes the decided trees into the staging folder, where sign_items is read back
            // below.
            QVERIFY(first->saveMergeProgress());
        }
        const QString signItems = merge.staging + QStringLiteral("/sign_items");
        // readFile returns an optional; it is dereferenced because the save above must have
        // written the file.
        Json saved = *JsonStore::readFile(signItems);
        if (alteration == QLatin1String("state"))
            saved["tree"]["children"][0]["state"] = 9;
        else if (alteration == QLatin1String("owner"))
            saved["secondaryId"] = "other";
        // Garbage replaces the file outright; the other rows write the altered JSON back.
        if (alteration == QLatin1String("garbage")) {
            QFile file(signItems);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x01\x02 not json");
        } else {
            QVERIFY(JsonStore::writeFile(signItems, saved));
        }

        const auto second = merge.open();
        QVERIFY(second);
        // The spy is connected before setSignItems, so a notice sent while the sign tree is
        // rebuilt is counted.
        QSignalSpy notices(second.get(), &Reconciliation::notice);
        second->setProjectItems();
        // Only sign_items was altered, so the information tree and its edited name come back in
        // every row.
        QCOMPARE(second->project_root_item->child(0)->edited_data, QStringLiteral("Demo C"));
        QVERIFY(second->infoReconciliationComplete());
        second->setSignItems(1);
        // One notice tells of a rebuilt tree; a restored tree sends none.
        QCOMPARE(notices.size(), restored ? 0 : 1);
        const MergeNode *bravo = signRow(*second->sign_root_item, "2");
        // A rebuilt tree starts bravo again as undecided; a restored one keeps the saved
        // acceptance.
        QCOMPARE(bravo->merge_state, restored ? int(MERGE_ACCEPTED) : int(MERGE_UNDECIDED));
        // Sign 1 is hidden whether the tree was restored or rebuilt.
        QCOMPARE(signIds(second->sign_root_item->_hidden_children), QStringList{"1"});
    }

    // The trees as the reconciliation builds them, decided whole and written
    // by the merged dictionary's writer: a sense only A has (an empty slot on
    // B's side) drops out when B is taken.
    void completionWritesTheDecidedSigns_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("signs");
        QTest::addColumn<QString>("bravoGloss");
        QTest::addColumn<QList<qint64>>("golfSenses");
        // Taking B drops sign 4 (only A's) and keeps 3 (only B's); rejecting does the opposite.
        // Golf keeps 62 only when A's side is taken.
        QTest::newRow("B accepted") << true << QStringList{"1", "2", "3", "5", "6"} << "bravo!" << QList<qint64>{61};
        QTest::newRow("B rejected") << false << QStringList{"1", "2", "4", "5", "6"} << "bravo"
                                    << QList<qint64>{61, 62};
    }
    void completionWritesTheDecidedSigns()
    {
        QFETCH(bool, accepted);
        QFETCH(QStringList, signs);
        QFETCH(QString, bravoGloss);
        QFETCH(QList<qint64>, golfSenses);
        StagedMerge merge;
        // Sign 6: A has senses 61 and 62, B only 61, so B's side shows an empty slot where A has
        // 62.
        merge.a.writeSign(6, signNamed(6, {{61, "golf"}, {62, "hotel"}}));
        merge.b.writeSign(6, signNamed(6, {{61, "golf"}}));
        for (const DictionaryFolder *folder : {&merge.a, &merge.b})
            folder->writeFile(QStringLiteral("_signs/s6.mp4"), "video");
        // The constructor staged before sign 6 existed, so the staging is removed and written
        // again to include it.
        QVERIFY(QDir(merge.staging).removeRecursively());
        merge.stage();
        const auto reconciliation = merge.open();
        QVERIFY(reconciliation);
        reconciliation->setProjectItems();
        reconciliation->setSignItems(1);
        // The same decision is taken on the information tree and the sign tree.
        for (MergeNode *root : {reconciliation->project_root_item.get(), reconciliation->sign_root_item.get()}) {
            if (accepted)
                Reconciliation::acceptAll(*root);
            else
                Reconciliation::rejectAll(*root);
        }
        // On success the staging folder is gone and the merged signs are in the results folder.
        QVERIFY(reconciliation->saveMergeChanges(MergeWriteHost{}));

        QVERIFY(!QFileInfo::exists(merge.staging));
        const QString results = MergedDictionaryWriter::resultsDir(merge.a.projectFile());
        QStringList written = QDir(results + QStringLiteral("/_signs")).entryList({QStringLiteral("*.json")});
        // Strips the extension so each written file reads as its sign id, e.g. "2.json" gives "2";
        // sorting makes the list comparable with the column.
        written.replaceInStrings(QStringLiteral(".json"), QString());
        written.sort();
        QCOMPARE(written, signs);
        const Json bravo = *JsonStore::readFile(results + QStringLiteral("/_signs/2.json"));
        // The first gloss of sign 2 shows which side's text was written: "bravo!" from B, "bravo"
        // from A.
        QCOMPARE(JsonStore::toQString(bravo["senses"][0]["glossTexts"][0]["text"]), bravoGloss);
        const Json golf = *JsonStore::readFile(results + QStringLiteral("/_signs/6.json"));
        QList<qint64> senses;
        for (const Json &sense : golf["senses"])
            senses << *JsonStore::toInteger(sense["id"]);
        QCOMPARE(senses, golfSenses);
    }

    void abandonRemovesTheStaging()
    {
        StagedMerge merge;
        const auto reconciliation = merge.open();
        QVERIFY(reconciliation);
        reconciliation->setProjectItems();
        // Saving progress creates project_items in the staging, so there is something for
        // abandonMerge to remove.
        QVERIFY(reconciliation->saveMergeProgress());
        QVERIFY(QFileInfo::exists(merge.staging + QStringLiteral("/project_items")));
        QVERIFY(reconciliation->abandonMerge());
        QVERIFY(!QFileInfo::exists(merge.staging));
        // Abandoning removes the staging only; A's project file stays.
        QVERIFY(QFileInfo::exists(merge.a.projectFile()));
        // Once the staging is gone, progress can no longer be saved.
        QVERIFY(!reconciliation->saveMergeProgress());
        QVERIFY(!Reconciliation(merge.a.projectFile()).isValid()); // nothing staged any more
    }
};

TALVO_APP_TEST(ReconciliationTest)
#include "tst_reconciliation.moc"
