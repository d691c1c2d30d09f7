// The rows of the reconciliation trees: initial states, equality of the two
// sides, the decision cycle and how a decision spreads through a sign.
#include "json_meta_type.h"
#include "merge/merge_node.h"
#include "merge/merge_tree_file.h"
#include "dictionary_folder.h" // compares JSON values
#include "test_registry.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A gloss value with a fixed language; the empty flag marks an empty slot rather than a blank
// text.
Json gloss(const char *text, bool empty = false)
{
    return Json{{"langId", 1}, {"langName", "English"}, {"text", text}, {"empty", empty}};
}

Json dialect(const char *name, bool empty = false)
{
    return Json{{"id", 1}, {"name", name}, {"abbr", ""}, {"focal", false}, {"empty", empty}};
}

// Only the second element varies; equality compares all four elements, so changing the last one
// alone makes two senses unequal (see "sense positions").
Json senseIds(qint64 id) { return Json::array({17, id, 1, 1}); }

// A sign with a component-code row and one sense of two glosses, paired by
// its glosses (its id differs in the two versions).
struct SignTree
{
    // The tree is owned through the sign; addChild takes ownership and returns a raw pointer,
    // which stays valid while the sign lives, even after the sign is moved into another parent.
    std::unique_ptr<MergeNode> sign;
    MergeNode *codes = nullptr;
    MergeNode *sense = nullptr;
    MergeNode *first = nullptr;
    MergeNode *second = nullptr;

    SignTree()
    {
        sign = std::make_unique<MergeNode>("signId", Json::object(), Json::object());
        // The codes and both gloss pairs differ, so those rows start undecided; the dialect row
        // has equal sides and starts as MERGE_NONE.
        codes = sign->addChild(std::make_unique<MergeNode>("componentCodes", Json::array({"1a"}), Json::array({"2b"})));
        sense = sign->addChild(std::make_unique<MergeNode>("senseId", senseIds(5), senseIds(6)));
        first = sense->addChild(std::make_unique<MergeNode>("glossTexts", gloss("walk"), gloss("go")));
        second = sense->addChild(std::make_unique<MergeNode>("glossTexts", gloss("run"), gloss("race")));
        sense->addChild(std::make_unique<MergeNode>("dialectIds", Json::array({1}), Json::array({1})));
        // The sign and sense states are computed from their rows, which leaves the sign undecided
        // because undecided rows remain.
        sign->updateSignMergeState();
        sign->updateSenseMergeStates();
    }
};

} // namespace

class MergeNodeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialState_data()
    {
        QTest::addColumn<QString>("type");
        // The secondary side comes before the primary, in the same order as MergeNode's
        // constructor arguments. In the rows, secondary is B and primary is A.
        QTest::addColumn<Json>("secondary");
        QTest::addColumn<Json>("primary");
        QTest::addColumn<int>("state");
        QTest::newRow("blank glosses: rejected first") << "glossTexts" << gloss("") << gloss("") << int(MERGE_REJECTED);
        // A gloss that is blank after trimming counts as absent, so a gloss only in B starts
        // accepted, while a gloss blank on both sides starts rejected.
        QTest::newRow("gloss added in B") << "glossTexts" << gloss("walk") << gloss("  ") << int(MERGE_ACCEPTED);
        QTest::newRow("glosses differ") << "glossTexts" << gloss("walk") << gloss("go") << int(MERGE_UNDECIDED);
        // Gloss texts are trimmed before comparing, so " walk" and "walk " start with no decision.
        QTest::newRow("glosses differ in blanks") << "glossTexts" << gloss(" walk") << gloss("walk ") << int(MERGE_NONE);
        QTest::newRow("no codes") << "componentCodes" << Json::array() << Json::array() << int(MERGE_NONE);
        QTest::newRow("codes reordered") << "componentCodes" << Json::array({"1a", "2b"}) << Json::array({"2b", "1a"})
                                         << int(MERGE_UNDECIDED);
        QTest::newRow("video only in A") << "signPath" << Json::array({"", ""}) << Json::array({"/x/a.mp4", "h"})
                                         << int(MERGE_REJECTED);
        // A sense starts as MERGE_NONE even when its ids differ; its state is set later from its
        // rows.
        QTest::newRow("sense") << "senseId" << senseIds(1) << senseIds(2) << int(MERGE_NONE);
        QTest::newRow("sense order") << "senseOrder" << Json::array({1, 2}) << Json::array({2, 1})
                                     << int(MERGE_UNDECIDED);
        QTest::newRow("sign") << "signId" << Json::object() << Json::object() << int(MERGE_UNDECIDED);
        QTest::newRow("information equal") << "projectName" << Json("Demo") << Json("Demo") << int(MERGE_UNDECIDED);
        // A value that B cleared to null starts rejected, which keeps A's value.
        QTest::newRow("category gone in B") << "grammarCategoryId" << Json(nullptr) << Json(3) << int(MERGE_REJECTED);
        QTest::newRow("dialect slot in A") << "dialectIds" << Json::array({2}) << Json::array() << int(MERGE_ACCEPTED);
        QTest::newRow("heading in a sign") << "notesLabel" << Json("Notes") << Json("Notes") << int(MERGE_UNDECIDED);
    }
    void initialState()
    {
        QFETCH(QString, type);
        QFETCH(Json, secondary);
        QFETCH(Json, primary);
        QFETCH(int, state);
        const MergeNode node(type, secondary, primary);
        // The constructor alone sets the initial state; no aggregation is run here.
        QCOMPARE(node.merge_state, state);
    }

    void equality_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Json>("secondary");
        QTest::addColumn<Json>("primary");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same dialect names") << "dialects" << dialect("North") << dialect("North") << true;
        // Dialect names are compared case-sensitively, and a row flagged empty is unequal even
        // when the names match.
        QTest::newRow("dialect names by case") << "dialects" << dialect("north") << dialect("North") << false;
        QTest::newRow("an empty slot is never equal") << "dialects" << dialect("North", true) << dialect("North") << false;
        // Written languages are compared by name, not id, so language ids 2 and 5 with the same
        // name are equal.
        QTest::newRow("languages") << "writtenLanguages" << Json{{"langName", "Fr"}, {"langId", 2}, {"empty", false}}
                                   << Json{{"langName", "Fr"}, {"langId", 5}, {"empty", false}} << true;
        // Unlike gloss and extra texts, information texts are compared untrimmed.
        QTest::newRow("information texts are not trimmed") << "projectName" << Json("Demo ") << Json("Demo") << false;
        QTest::newRow("information texts") << "projectCreator" << Json("Ann") << Json("Ann") << true;
        QTest::newRow("sense values") << "senseId" << senseIds(4) << senseIds(4) << true;
        QTest::newRow("sense positions") << "senseId" << Json::array({17, 4, 1, 2}) << senseIds(4) << false;
        QTest::newRow("sign") << "signId" << Json::object() << Json::object() << false;
        QTest::newRow("sense order") << "senseOrder" << Json::array({1}) << Json::array({1}) << false;
        QTest::newRow("no logos") << "projectLogo" << Json("") << Json("") << true;
        QTest::newRow("one logo") << "projectLogo" << Json("") << Json("/no/such.png") << false;
        QTest::newRow("extra texts trimmed") << "extraTexts" << gloss("note ") << gloss("note") << true;
        QTest::newRow("dialect lists in order") << "dialectIds" << Json::array({1, 2}) << Json::array({2, 1}) << false;
    }
    void equality()
    {
        QFETCH(QString, type);
        QFETCH(Json, secondary);
        QFETCH(Json, primary);
        QFETCH(bool, equal);
        MergeNode node(type, secondary, primary);
        // The state is forced to undecided first, so the test shows that equalData writes
        // MERGE_NONE when the sides are equal and leaves the state alone when they are not.
        node.merge_state = MERGE_UNDECIDED;
        QCOMPARE(node.equalData(), equal);
        QCOMPARE(node.merge_state, equal ? int(MERGE_NONE) : int(MERGE_UNDECIDED));
    }

    void ignoredStaysIgnored()
    {
        // An ignored row keeps MERGE_IGNORE both when its sides compare equal and when it is
        // clicked.
        MergeNode node("glossTexts", gloss("a"), gloss("a"));
        node.merge_state = MERGE_IGNORE;
        QVERIFY(node.equalData());
        QCOMPARE(node.merge_state, int(MERGE_IGNORE));
        node.bumpMergeState();
        QCOMPARE(node.merge_state, int(MERGE_IGNORE));
    }

    void mediaComparedByContentAndReadOnce()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.mp4");
        const QString b = dir.filePath("b.mp4");
        const QString c = dir.filePath("c.mp4");
        // a and b hold the same bytes under different paths; c is one byte shorter.
        for (const auto &[path, bytes] : {std::pair{a, "12345"}, {b, "12345"}, {c, "1234"}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        MergeNode node("signPath", Json::array({b.toStdString(), "h"}), Json::array({a.toStdString(), "h"}));
        // The two videos have different paths but the same bytes, so the node starts with no
        // decision; content, not path, decides.
        QCOMPARE(node.merge_state, int(MERGE_NONE));
        QVERIFY(!MergeNode("sentencePath", Json::array({c.toStdString(), ""}), Json::array({a.toStdString(), ""}))
                     .equalData());
        // The same size and time: the outcome known is used, the file not read again.
        QFile file(b);
        // The modification time is read before writing, because writing changes it and it must be
        // put back afterwards.
        const QDateTime modified = QFileInfo(b).lastModified();
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write("54321");
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        // After b is rewritten to the same size with its old time restored, the earlier outcome is
        // reused even though the bytes now differ.
        QVERIFY(node.equalData());
        // Another time: read again.
        QFile touched(b);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        touched.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime);
        touched.close();
        // With only the time moved by five seconds, the file is read again and the changed bytes
        // make the sides unequal.
        QVERIFY(!node.equalData());
    }

    void decisionCycle_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("no edited text") << QString() << QList<int>{MERGE_ACCEPTED, MERGE_REJECTED, MERGE_UNDECIDED, MERGE_ACCEPTED};
        QTest::newRow("edited text") << QStringLiteral("goes")
                                     << QList<int>{MERGE_EDITED, MERGE_ACCEPTED, MERGE_REJECTED, MERGE_UNDECIDED};
    }
    void decisionCycle()
    {
        QFETCH(QString, edited);
        QFETCH(QList<int>, states);
        // The two sides differ, so the node starts undecided. Without edited text, clicks run
        // accepted, rejected, undecided, accepted; with edited text, the first click gives
        // MERGE_EDITED and the cycle then continues.
        MergeNode node("projectName", Json("A"), Json("B"));
        node.edited_data = edited;
        for (int state : states) {
            node.bumpMergeState();
            QCOMPARE(node.merge_state, state);
        }
        // A heading marked MERGE_NONE stays so when clicked.
        MergeNode heading("languageInfoLabel", Json("x"), Json("x"));
        heading.merge_state = MERGE_NONE;
        heading.bumpMergeState();
        QCOMPARE(heading.merge_state, int(MERGE_NONE));
    }

    void acceptingASignSpreadsButKeepsEqualRows()
    {
        SignTree tree;
        QCOMPARE(tree.sign->merge_state, int(MERGE_UNDECIDED));
        // The third row of the sense is the dialect row, whose sides are equal.
        const MergeNode *dialects = tree.sense->child(2);
        QCOMPARE(dialects->merge_state, int(MERGE_NONE));
        // A single click on the undecided sign accepts it and spreads acceptance to every
        // differing row, while the equal dialect row keeps MERGE_NONE and the sense becomes
        // accepted.
        tree.sign->bumpMergeState();
        QCOMPARE(tree.sign->merge_state, int(MERGE_ACCEPTED));
        for (const MergeNode *node : {tree.codes, tree.first, tree.second})
            QCOMPARE(node->merge_state, int(MERGE_ACCEPTED));
        QCOMPARE(dialects->merge_state, int(MERGE_NONE));
        QCOMPARE(tree.sense->merge_state, int(MERGE_ACCEPTED));
    }

    // A sense of one id on both sides is equal: the sign's collection of
    // states settles it, as every equality test does.
    void senseOfEqualSidesSettlesWhenItsSignCollects()
    {
        SignTree tree;
        tree.sense->s_data = tree.sense->p_data;
        tree.codes->bumpMergeState();
        tree.first->bumpMergeState();
        // Codes and the first gloss are accepted while the second gloss is still undecided, yet
        // the sense is MERGE_NONE because its own sides are equal; the sign stays undecided
        // because of that gloss.
        QCOMPARE(tree.sense->merge_state, int(MERGE_NONE));
        QCOMPARE(tree.sign->merge_state, int(MERGE_UNDECIDED));
    }

    void aggregates_data()
    {
        // One click accepts a row and two reject it; zero leaves it undecided.
        QTest::addColumn<QList<int>>("clicks"); // clicks on codes, first and second gloss
        QTest::addColumn<int>("sense");
        QTest::addColumn<int>("sign");
        QTest::newRow("one undecided part") << QList<int>{1, 1, 0} << int(MERGE_UNDECIDED) << int(MERGE_UNDECIDED);
        QTest::newRow("all accepted") << QList<int>{1, 1, 1} << int(MERGE_ACCEPTED) << int(MERGE_ACCEPTED);
        QTest::newRow("one gloss rejected") << QList<int>{1, 1, 2} << int(MERGE_MIXED) << int(MERGE_MIXED);
        // The component codes belong to the sign, not the sense, so with both glosses accepted the
        // sense is accepted while the rejected codes make the sign mixed.
        QTest::newRow("glosses alike, codes apart") << QList<int>{2, 1, 1} << int(MERGE_ACCEPTED) << int(MERGE_MIXED);
    }
    void aggregates()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, sense);
        QFETCH(int, sign);
        SignTree tree;
        const QList<MergeNode *> nodes{tree.codes, tree.first, tree.second};
        for (int i = 0; i < nodes.size(); ++i) {
            for (int click = 0; click < clicks[i]; ++click)
                nodes[i]->bumpMergeState();
        }
        QCOMPARE(tree.sense->merge_state, sense);
        QCOMPARE(tree.sign->merge_state, sign);
    }

    // With the first gloss accepted and the second rejected, the sense is mixed; a click on it
    // returns the sense, both glosses and the sign to undecided.
    void mixedSenseClickedBecomesUndecidedWithItsParts()
    {
        SignTree tree;
        tree.first->bumpMergeState();
        tree.second->bumpMergeState();
        tree.second->bumpMergeState();
        QCOMPARE(tree.sense->merge_state, int(MERGE_MIXED));
        tree.sense->bumpMergeState();
        QCOMPARE(tree.sense->merge_state, int(MERGE_UNDECIDED));
        QCOMPARE(tree.first->merge_state, int(MERGE_UNDECIDED));
        QCOMPARE(tree.second->merge_state, int(MERGE_UNDECIDED));
        QCOMPARE(tree.sign->merge_state, int(MERGE_UNDECIDED));
    }

    void sentenceIdsAndEqualSignsCountForNothing()
    {
        MergeNode sign("signId", Json::object(), Json::object());
        MergeNode *sense = sign.addChild(std::make_unique<MergeNode>("senseId", senseIds(1), senseIds(1)));
        MergeNode *sentence =
            sense->addChild(std::make_unique<MergeNode>("sentencePath", Json::array({"", ""}), Json::array({"", ""})));
        MergeNode *id = sentence->addChild(std::make_unique<MergeNode>("sentenceId", Json(1), Json(2)));
        // A sentence id row with differing sides is undecided, yet the sign's collected state is
        // MERGE_NONE, so neither that row nor the equal sense and sentence rows count.
        QCOMPARE(id->merge_state, int(MERGE_UNDECIDED));
        QCOMPARE(MergeNode::getChildMergeStates(&sign), int(MERGE_NONE));
        QCOMPARE(sense->row(), 0);
        // Asking for a row past the last child gives nullptr, and addChild sets each child's
        // parent.
        QCOMPARE(sign.child(1), nullptr);
        QCOMPARE(id->parent(), sentence);
    }

    void hidingASignKeepsRowsInOrder()
    {
        MergeNode root("signsLabel", Json("Signs"), Json("Signs"));
        for (int i = 0; i < 3; ++i)
            root.addChild(std::make_unique<MergeNode>("signId", Json::object(), Json::object()));
        // The hidden sign moves to _hidden_children, so only two children stay visible, and the
        // former third sign now reports row 1.
        root.hideChild(1);
        QCOMPARE(root.childCount(), 2);
        QCOMPARE(int(root._hidden_children.size()), 1);
        QCOMPARE(root.child(1)->row(), 1);
    }

    void savedTreeComesBackWhole()
    {
        SignTree tree;
        tree.first->edited_data = QStringLiteral("strolls");
        // With edited text set, the first click on the undecided gloss gives MERGE_EDITED, which
        // must survive the save.
        tree.first->bumpMergeState();
        tree.sign->expanded = true;
        MergeNode root("signsLabel", Json("Signs"), Json("Signs"));
        root.addChild(std::move(tree.sign));
        root.addChild(std::make_unique<MergeNode>("signId", Json{{"id", 9}}, Json{{"id", 9}}));
        root.hideChild(1);
        // The owner holds A's id, B's id and a digest of the changes; the saved JSON records them,
        // and fromJson checks them against the owner it is given.
        const MergeTreeFile::Owner owner{"a-id", "b-id", "digest"};
        const Json saved = MergeTreeFile::toJson(root, owner);

        const std::unique_ptr<MergeNode> restored = MergeTreeFile::fromJson(saved, owner);
        QVERIFY(restored);
        // Saving the restored tree must reproduce the same JSON, including the expanded flag, the
        // edited text and the hidden child.
        QCOMPARE(MergeTreeFile::toJson(*restored, owner), saved);
        // The path goes from the sign to its second row (the sense, after the codes) and then to
        // the first gloss; the parent links must lead back to the restored root.
        const MergeNode *gloss = restored->child(0)->child(1)->child(0);
        QCOMPARE(gloss->merge_state, int(MERGE_EDITED));
        QCOMPARE(gloss->edited_data, QStringLiteral("strolls"));
        QCOMPARE(gloss->parent()->parent()->parent(), restored.get());
        QCOMPARE(restored->_hidden_children.front()->parent(), restored.get());
    }

    void savedTreeRefused_data()
    {
        QTest::addColumn<QString>("fault");
        for (const char *fault : {"version", "primary", "secondary", "changes", "type", "state", "shape", "side"})
            QTest::newRow(fault) << fault;
    }
    void savedTreeRefused()
    {
        QFETCH(QString, fault);
        SignTree tree;
        const MergeTreeFile::Owner owner{"a-id", "b-id", "digest"};
        Json saved = MergeTreeFile::toJson(*tree.sign, owner);
        // The sense is the sign's second child, and its first child is the first gloss row.
        Json &gloss = saved["tree"]["children"][1]["children"][0];
        if (fault == "version")
            saved["version"] = 2;
        else if (fault == "primary")
            saved["primaryId"] = "other";
        else if (fault == "secondary")
            saved["secondaryId"] = "other";
        else if (fault == "changes")
            saved["changes"] = "other";
        else if (fault == "type")
            gloss["type"] = "glosses";
        else if (fault == "state")
            gloss["state"] = 6;
        else if (fault == "shape")
            gloss["children"] = Json::object();
        else if (fault == "side")
            gloss.erase("p");
        // Each fault alone, whether another version, another owner id or digest, an unknown type,
        // a state of 6, children that are not an array or a missing side, makes fromJson return
        // null.
        QVERIFY(!MergeTreeFile::fromJson(saved, owner));
    }

    void columns()
    {
        const MergeNode node("projectName", Json("B"), Json("A"));
        // Asking for any column other than the two sides returns an empty string.
        QCOMPARE(node.data(SECONDARY_COL), Json("B"));
        QCOMPARE(node.data(PRIMARY_COL), Json("A"));
        QCOMPARE(node.data(2), Json(""));
    }
};

TALVO_TEST(MergeNodeTest)
#include "tst_merge_nodes.moc"
