// The reconciliation tree: the six-column model over hand-made information
// and sign trees (every cell's text, icon, font, colour, tooltip and size),
// the word-level difference of descriptions, and the view driven by mouse
// presses on a shown tree: opening signs, deciding, moving list items,
// editing in the cell and relaying out after a resize.
#include "dictionary_folder.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/location_view.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "merge/component_location_widget.h"
#include "merge/item_text_editor.h"
#include "merge/merge_node.h"
#include "merge/merge_text_diff.h"
#include "merge/player_dialog.h"
#include "media_maker.h"
#include "merge/project_item_model.h"
#include "merge/project_tree_item_delegate.h"
#include "merge/project_tree_view.h"
#include "merge/reconcile_page_host.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QMouseEvent>
#include <QTest>
#include <QTextDocument>

namespace {

// isInfoDataType answers from this list. After a decision, the view is expected to call
// retestPage(true) for one of these types, as for projectName. For sign rows such as glossTexts or
// signId it is expected to call retestPage(false).
const QStringList kTreeInfoTypes{"projectInfoLabel", "projectName",       "signLanguage",     "versionId",
                                 "projectCreator",   "projectLogo",       "projectDescription", "languageInfoLabel",
                                 "writtenLanguages", "grammarInfoLabel",  "grammarCategories", "dialectInfoLabel",
                                 "dialects"};

// The dialog around the view, as the view sees it: it records what it is
// asked.
class TreeTestHost : public ReconcilePageHost
{
public:
    bool isInfoDataType(const QString &dataType) const override { return kTreeInfoTypes.contains(dataType); }
    // Every call is kept in order, so a test can count the calls and tell which page each one
    // named.
    void retestPage(bool infoPage) override { retests << infoPage; }
    const Json &currentProjectData() const override { return projectData; }
    // Fixes the written language used for a sign's own text. With 1, sign 7's secondary cell joins
    // only its language-1 glosses into "house | home", leaving out "Haus".
    qint64 searchLangId() const override { return 1; }
    void repaintPage() override
    {
        // Counts the requests and, once a view is attached, updates its viewport so changed cells
        // are drawn again.
        ++repaints;
        if (view)
            view->viewport()->update();
    }

    QList<bool> retests;
    int repaints = 0;
    // The category rows read id 4 from this data, so their cells show "noun".
    Json projectData = Json{{"grammarCategories", Json::array({Json{{"id", 4}, {"name", "noun"}}})}};
    // Set by TreeShown; null until then, which repaintPage allows for.
    QAbstractItemView *view = nullptr;
};

// The empty flag follows the text, so treeGloss("") is an empty side.
Json treeGloss(const QString &text, qint64 language = 1)
{
    return Json{{"langId", language}, {"langName", "English"}, {"text", text.toStdString()}, {"empty", text.isEmpty()}};
}

Json treeListItem(const char *key, qint64 id, const QString &name, bool empty = false)
{
    // A langName record gets langId and an order equal to id; every other record gets a plain id.
    // For example, treeListItem("langName", 2, "Deutsch") gives langName Deutsch, langId 2, order
    // 2 and empty false.
    Json record{{key, name.toStdString()}, {key == std::string("langName") ? "langId" : "id", id}};
    if (key == std::string("langName"))
        record["order"] = id;
    record["empty"] = empty;
    return record;
}

// A sign record in working form with one sense per list of glosses
// (language, text).
Json treeSign(qint64 id, const QList<QList<std::pair<qint64, QString>>> &senses, bool empty = false)
{
    // Every sense of a sign gets the id id*10, so 70 for sign 7. Each gloss pair is (language,
    // text).
    Json record{{"id", id}, {"path", QStringLiteral("/_signs/%1.mp4").arg(id).toStdString()}, {"componentCodes", Json::array()}, {"senses", Json::array()},
                {"empty", empty}};
    for (const auto &glosses : senses) {
        Json sense{{"id", id * 10}, {"glossTexts", Json::array()}};
        for (const auto &[language, text] : glosses)
            sense["glossTexts"].push_back(treeGloss(text, language));
        record["senses"].push_back(sense);
    }
    return record;
}

MergeNode *treeRow(MergeNode &parent, const char *type, Json s, Json p)
{
    // The parent owns the new row; the returned pointer stays valid as long as the parent does.
    return parent.addChild(std::make_unique<MergeNode>(QString::fromLatin1(type), std::move(s), std::move(p), &parent));
}

// Two small dictionaries: A (primary, open in the manager) with the
// dialects North and South, B with North and East.
struct TreeDictionaries
{
    // Both folders carry the name demo, so the two dictionaries differ only in their dialects.
    DictionaryFolder a{TestRegistry::sandbox() + QStringLiteral("/tree-a"), QStringLiteral("demo")};
    DictionaryFolder b{TestRegistry::sandbox() + QStringLiteral("/tree-b"), QStringLiteral("demo")};
    std::unique_ptr<Project> primary;
    std::unique_ptr<Project> secondary;
    ProjectManager *manager = ManagerTestApp::instance()->pm;

    TreeDictionaries()
    {
        Json project = DictionaryFolder::projectObject();
        project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                           Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}}});
        a.writeProject(project);
        // Id 2 stays but is renamed East in B, so the same id names South in A and East in B.
        // Dialect cells therefore depend on which dictionary is asked.
        project["dialects"][1] = Json{{"id", 2}, {"name", "East"}, {"abbr", "E"}, {"focal", false}};
        b.writeProject(project);
        // A is opened in the manager, and both dictionaries are also loaded as look-only projects
        // for the view to read names from.
        manager->openProject(a.projectFile());
        primary = std::make_unique<Project>(a.projectFile(), Project::LoadMode::LookOnly);
        secondary = std::make_unique<Project>(b.projectFile(), Project::LoadMode::LookOnly);
    }
    // Closes A again whenever the struct goes, even after a failed check.
    ~TreeDictionaries() { manager->closeProject(false); }
};

// A view over a tree, with its model and delegate, as the dialog sets it up.
struct TreeShown
{
    // The view's initializer uses host and dictionaries. They are already built because they are
    // declared before view; reordering the members would hand the view unbuilt objects.
    explicit TreeShown(MergeNode *root, bool show = true)
        : view(host, *dictionaries.manager, *dictionaries.secondary, *dictionaries.primary)
    {
        host.view = &view;
        // The view is the parent of the model and the delegate, so both go with it.
        model = new ProjectItemModel(root, &view);
        view.setModel(model);
        view.setItemDelegate(new ProjectTreeItemDelegate(&view));
        // Lowered to 5 so the header's minimum does not raise the 18-pixel widths set below. The
        // two text columns get 440 each, and sizeHints relies on these widths.
        view.header()->setMinimumSectionSize(5);
        view.resize(1000, 700);
        view.setColumnWidth(SECONDARY_COL, 440);
        for (int column = DECISION_COL; column <= EDIT_COL; ++column)
            view.setColumnWidth(column, 18);
        view.setColumnWidth(PRIMARY_COL, 440);
        // Tests that only ask the model pass false and get no window. Clicks, hovers and editors
        // need the view shown and exposed.
        if (show) {
            view.show();
            view.expandAll();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
    }
    // The model's index for that row and column, valid whether or not the view is shown.
    QModelIndex at(MergeNode *node, int column) const { return model->indexOf(node, column); }
    QPoint centre(MergeNode *node, int column) const { return view.visualRect(at(node, column)).center(); }
    void click(MergeNode *node, int column)
    {
        // Presses at the cell's centre in viewport coordinates, which is where visualRect places
        // the cell.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(node, column));
    }
    // Rests the pointer on a cell. (QTest moves the platform's cursor, which
    // the offscreen platform may deliver to no window at all.)
    void hover(MergeNode *node, int column)
    {
        const QPoint at = centre(node, column);
        // The event goes straight to the viewport, so the view sees the move wherever the
        // platform's cursor is.
        QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
    }
    // Lets the deferred relayouts run.
    void settle() { QTest::qWait(50); }

    // Declared first, so the projects exist before the view that reads them.
    TreeDictionaries dictionaries;
    TreeTestHost host;
    ProjectTreeView view;
    ProjectItemModel *model = nullptr;
};

// The information tree: name, description, written languages (one only in
// B, one only in A, one in both).
struct TreeInfoRows
{
    // A heading row in state none whose two sides are the same text.
    std::unique_ptr<MergeNode> root = std::make_unique<MergeNode>("projectInfoLabel", "Dictionary information",
                                                                   "Dictionary information", MERGE_NONE);
    // The name differs (Demo B against Demo), so the row has a decision and an edit icon.
    MergeNode *name = treeRow(*root, "projectName", "Demo B", "Demo");
    MergeNode *language = treeRow(*root, "signLanguage", "Demo Sign", "Demo Sign");
    // One word differs, red against brown, which the description difference checks mark.
    MergeNode *description = treeRow(*root, "projectDescription", "the quick red fox", "the quick brown fox");
    MergeNode *languages = root->addChild(std::make_unique<MergeNode>("languageInfoLabel", "Written languages",
                                                                      "Written languages", MERGE_NONE));
    MergeNode *english = treeRow(*languages, "writtenLanguages", treeListItem("langName", 1, "English"),
                                treeListItem("langName", 1, "English"));
    // Deutsch, id 2, exists only in B; A's side is an empty slot.
    MergeNode *onlyB = treeRow(*languages, "writtenLanguages", treeListItem("langName", 2, "Deutsch"),
                              treeListItem("langName", 0, "", true));
    // German, id 3, exists only in A, so this row's empty secondary side is the slot a move from
    // onlyB fills.
    MergeNode *onlyA = treeRow(*languages, "writtenLanguages", treeListItem("langName", 0, "", true),
                              treeListItem("langName", 3, "German"));

    // The two sign-language sides are equal. decisionClicksCycle presses this row and expects
    // MERGE_NONE to stay.
    TreeInfoRows() { language->merge_state = MERGE_NONE; }
};

// The sign tree: two signs, the first with a video, components, a sense
// holding glosses and an example sentence, and notes.
struct TreeSignRows
{
    std::unique_ptr<MergeNode> root = std::make_unique<MergeNode>("signsLabel", "Signs", "Signs", MERGE_NONE);
    // B's side of sign 7 has three senses: house (language 1), Haus (language 2) and home
    // (language 1). A's side has one, hut. With the host's language 1, the secondary cell shows
    // "house | home".
    MergeNode *sign = treeRow(*root, "signId", treeSign(7, {{{1, "house"}}, {{2, "Haus"}}, {{1, "home"}}}),
                             treeSign(7, {{{1, "hut"}}}));
    // Each side pairs a path with a second string; the cells show only the file name, house.mp4.
    MergeNode *video = treeRow(*sign, "signPath", Json::array({"/b/_signs/house.mp4", "h1"}),
                              Json::array({"/a/_signs/hut.mp4", "h2"}));
    // The component codes differ in their second entry; componentCells replaces B's side with a
    // single code.
    MergeNode *codes = treeRow(*sign, "componentCodes", Json::array({"14c", "540"}), Json::array({"14c", "500"}));
    // Both sides hold the same array. The cells checks expect Sense (1) on the secondary side and
    // Sense (3) on the primary side from it.
    MergeNode *sense = treeRow(*sign, "senseId", Json::array({7, 70, 1, 3}), Json::array({7, 70, 1, 3}));
    // B lists 1 and 2, A only 2. Read against each side's own dialects, they become "East (E),
    // North (N)" and "South (S)".
    MergeNode *dialectIds = treeRow(*sense, "dialectIds", Json::array({1, 2}), Json::array({2}));
    // Only B sets category 4; A's side is null.
    MergeNode *category = treeRow(*sense, "grammarCategoryId", 4, Json());
    MergeNode *gloss = treeRow(*sense, "glossTexts", treeGloss("house"), treeGloss("hut"));
    // "Haus" against " Haus" differs only in a leading space, which the model treats as equal:
    // equalPairsSettleToNone finds this row in state none.
    MergeNode *equalGloss = treeRow(*sense, "glossTexts", treeGloss("Haus", 2), treeGloss(" Haus", 2));
    // The <1> in B's file name checks that sentence cells escape it, as sentenceCells expects
    // s&lt;1&gt;.mp4.
    MergeNode *sentence = treeRow(*sense, "sentencePath", Json::array({"/b/_sentences/s<1>.mp4", ""}),
                                 Json::array({"/a/_sentences/s2.mp4", ""}));
    // This row is hidden under its sentence, as modelTesterOverBothTrees checks.
    MergeNode *sentenceId = treeRow(*sentence, "sentenceId", 5, 5);
    MergeNode *sentenceText = treeRow(*sentence, "sentenceTexts", treeGloss("A house."), treeGloss("A hut."));
    MergeNode *notes = sign->addChild(std::make_unique<MergeNode>("notesLabel", "Notes", "Notes", MERGE_NONE));
    // B's note against an empty one; the cells slot turns this into an empty B side against A's
    // "new".
    MergeNode *note = treeRow(*notes, "extraTexts", treeGloss("old"), treeGloss(""));
    // A second sign whose only child is a gloss, so its state follows that gloss alone, as
    // editorEmptiedByTheEditIcon shows.
    MergeNode *other = treeRow(*root, "signId", treeSign(8, {{{1, "tree"}}}), treeSign(8, {{{1, "bush"}}}));
    MergeNode *otherGloss = treeRow(*other, "glossTexts", treeGloss("tree"), treeGloss("bush"));

    // Both signs start undecided, so their decision cells have something to cycle.
    TreeSignRows()
    {
        sign->merge_state = MERGE_UNDECIDED;
        other->merge_state = MERGE_UNDECIDED;
    }
};

QString treeFontFlags(const QVariant &font)
{
    // Letters come in a fixed order: b for bold, s for strike-out, i for italic. A bold struck
    // font gives "bs", and the default font gives "".
    const QFont f = font.value<QFont>();
    return QString(f.bold() ? "b" : "") + (f.strikeOut() ? "s" : "") + (f.italic() ? "i" : "");
}

QString treeColourName(const QVariant &colour)
{
    // The colour as #rrggbb, such as #ff0000; a missing foreground role gives an empty string.
    return colour.isValid() ? colour.value<QColor>().name() : QString();
}

// %1 is the state's wording, such as "Undecided".
const QString kTreeDecisionTip = QStringLiteral("<b>Accept or Reject differences.</b><br>(%1)");

} // namespace

class ReconcileTreeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A question of the dictionary's opening would be answered, not wait.
        DialogAnswerer::setUnattended(true);
    }
    void cleanup() { DialogAnswerer::setUnattended(false); }

    void modelTesterOverBothTrees()
    {
        TreeInfoRows info;
        TreeSignRows signs;
        TreeShown infoView(info.root.get());
        // The tester checks the model's structure for as long as it lives and reports any breach
        // as a test failure.
        QAbstractItemModelTester infoTester(infoView.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        TreeShown signView(signs.root.get());
        QAbstractItemModelTester signTester(signView.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(signView.model->rowCount(), 2);
        QCOMPARE(signView.model->columnCount(), 6);
        QCOMPARE(signView.model->headerData(SECONDARY_COL, Qt::Horizontal).toString(), "Secondary dictionary");
        QCOMPARE(signView.model->headerData(PRIMARY_COL, Qt::Horizontal).toString(), "Primary dictionary");
        QCOMPARE(signView.model->headerData(DECISION_COL, Qt::Horizontal).toString(), QString());
        // The decision cell can be pressed, but it is neither selectable nor editable.
        QCOMPARE(signView.model->flags(signView.at(signs.gloss, 1)), Qt::ItemIsEnabled);
        // Any column's parent is the parent row at column 0.
        QCOMPARE(signView.model->parent(signView.at(signs.gloss, 3)), signView.at(signs.sense, 0));
        QVERIFY(!signView.model->parent(signView.at(signs.sign, 0)).isValid());
        // Sentence id rows are never shown.
        QVERIFY(signView.view.isRowHidden(signs.sentenceId->row(), signView.at(signs.sentence, 0)));
    }

    // Each row: a case of the sign or information tree, a column, and what
    // the cell shows.
    void cells_data()
    {
        // Column numbers index the six columns, as the expected contents show: 0 is the secondary
        // text, 1 the decision, 2 and 3 the down and up arrows, 4 the edit icon and 5 the primary
        // text.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("tip");
        const QString red = "#ff0000";
        const QString grey = "#a0a0a4";
        const QString none;
        const QString edit = "Manually edit Primary text.";
        QTest::newRow("undecided gloss, secondary") << "gloss" << "undecided" << 0 << "house" << none << none << none << none;
        QTest::newRow("undecided gloss, decision") << "gloss" << "undecided" << 1 << "" << ":/merge_question.png" << none << none
                                                   << kTreeDecisionTip.arg("Undecided");
        QTest::newRow("undecided gloss, edit") << "gloss" << "undecided" << 4 << "" << ":/edit_sign.png" << none << none << edit;
        // The down-arrow column stays blank for a gloss, which cannot move.
        QTest::newRow("undecided gloss, no move") << "gloss" << "undecided" << 2 << "" << none << none << none << none;
        QTest::newRow("accepted gloss, secondary") << "gloss" << "accepted" << 0 << "house" << none << none << none << none;
        // Accepted, the primary cell shows B's text in red.
        QTest::newRow("accepted gloss, primary") << "gloss" << "accepted" << 5 << "house" << none << none << red << none;
        QTest::newRow("accepted gloss, decision") << "gloss" << "accepted" << 1 << "" << ":/merge_accept.png" << none << none
                                                  << kTreeDecisionTip.arg("Secondary accepted over Primary");
        // Edited, B's side is struck through in grey, and the primary cell shows the edited "
        // hovel " trimmed to hovel.
        QTest::newRow("edited gloss, secondary") << "gloss" << "edited" << 0 << "house" << none << "s" << grey << none;
        QTest::newRow("edited gloss, primary") << "gloss" << "edited" << 5 << "hovel" << none << none << red << none;
        QTest::newRow("edited gloss, decision") << "gloss" << "edited" << 1 << "" << ":/merge_edited.png" << none << none
                                                << kTreeDecisionTip.arg("Secondary rejected; Primary retained with edits");
        QTest::newRow("rejected gloss, secondary") << "gloss" << "rejected" << 0 << "house" << none << "s" << grey << none;
        QTest::newRow("rejected gloss, primary") << "gloss" << "rejected" << 5 << "hut" << none << none << none << none;
        QTest::newRow("rejected gloss, decision") << "gloss" << "rejected" << 1 << "" << ":/merge_reject.png" << none << none
                                                  << kTreeDecisionTip.arg("Secondary rejected; Primary unchanged");
        QTest::newRow("equal gloss, decision") << "equal gloss" << "undecided" << 1 << "" << ":/equals.png" << none << none << "";
        // The edit column of an equal pair has no icon but keeps the edit tooltip.
        QTest::newRow("equal gloss, no edit icon") << "equal gloss" << "undecided" << 4 << "" << none << none << none << edit;
        // The cells slot gives this row an empty B side against A's "new", so accepting the empty
        // side strikes A's text through in grey.
        QTest::newRow("accepted empty B, primary") << "empty note" << "accepted" << 5 << "new" << none << "s" << grey << none;
        QTest::newRow("accepted empty B video, primary") << "empty video" << "accepted" << 5 << "hut.mp4" << ":/play.png"
                                                         << "s" << grey << none;
        // A pair with an empty path is not blank: the icon stays.
        QTest::newRow("accepted empty B video, secondary") << "empty video" << "accepted" << 0 << "" << ":/play.png" << none
                                                           << none << none;
        QTest::newRow("video, secondary") << "video" << "undecided" << 0 << "house.mp4" << ":/play.png" << none << none << none;
        // The collapsed sign joins its language-1 glosses with " | " in bold, beside the collapsed
        // icon.
        QTest::newRow("mixed sign, secondary") << "sign" << "mixed" << 0 << "house | home" << ":/collapsed.png" << "b" << none
                                               << none;
        QTest::newRow("mixed sign, primary") << "sign" << "mixed" << 5 << "house | home" << ":/collapsed.png" << "b" << red
                                             << none;
        QTest::newRow("mixed sign, decision") << "sign" << "mixed" << 1 << "" << ":/merge_mixed.png" << none << none
                                              << kTreeDecisionTip.arg("Secondary and Primary changes");
        // With an empty B sign, the primary side's text, hut, is shown.
        QTest::newRow("mixed sign without B, primary") << "sign only in A" << "mixed" << 5 << "hut" << ":/collapsed.png" << "b"
                                                       << red << none;
        QTest::newRow("sense, secondary") << "sense" << "none" << 0 << "Sense (1)" << ":/hand_up.png" << "b" << none << none;
        QTest::newRow("sense, primary") << "sense" << "none" << 5 << "Sense (3)" << ":/hand_up.png" << "b" << none << none;
        QTest::newRow("sense, decision") << "sense" << "none" << 1 << "" << ":/equals.png" << none << none << "";
        // B's ids 1 and 2 name North and East, listed alphabetically; A's id 2 names South.
        QTest::newRow("dialects, secondary") << "dialects" << "undecided" << 0 << "East (E), North (N)" << ":/dialect_small.png"
                                             << none << none << none;
        QTest::newRow("dialects, primary") << "dialects" << "undecided" << 5 << "South (S)" << ":/dialect_small.png" << none
                                           << none << none;
        // Category 4 is named from the host's project data.
        QTest::newRow("category, secondary") << "category" << "accepted" << 0 << "noun" << ":/gram_cat.png" << none << none
                                             << none;
        QTest::newRow("category, accepted primary") << "category" << "accepted" << 5 << "noun" << ":/gram_cat.png" << none
                                                    << red << none;
        QTest::newRow("sentence, secondary") << "sentence" << "undecided" << 0 << "" << ":/play.png" << none << none << none;
        QTest::newRow("notes heading") << "notes" << "none" << 0 << "Notes" << ":/list.png" << "b" << none << none;
        QTest::newRow("notes heading, decision") << "notes" << "none" << 1 << "" << none << none << none << "";
        // A description's primary cell has no display text; its content comes from getHtmlDisplay,
        // which descriptionDifference checks.
        QTest::newRow("description, accepted primary") << "description" << "accepted" << 5 << "" << none << none << red << none;
        QTest::newRow("description, accepted secondary") << "description" << "accepted" << 0 << "the quick red fox" << none
                                                         << none << none << none;
        QTest::newRow("description, undecided primary") << "description" << "undecided" << 5 << "the quick brown fox" << none
                                                        << none << none << none;
        QTest::newRow("description, edit") << "description" << "undecided" << 4 << "" << ":/edit_sign.png" << none << none
                                           << edit;
        // The name row has the edit icon but, unlike the description, no edit tooltip.
        QTest::newRow("name, no edit tooltip") << "name" << "undecided" << 4 << "" << ":/edit_sign.png" << none << none << none;
        // Movable rows are italic and white on the highlight colour; the end of cells checks that
        // background.
        QTest::newRow("moving language") << "moving" << "undecided" << 0 << "Deutsch" << none << "i" << "#ffffff" << none;
        QTest::newRow("move target") << "target" << "undecided" << 0 << "" << ":/target.png" << "i" << "#ffffff" << none;
        QTest::newRow("language only in B, down") << "moving" << "undecided" << 2 << "" << ":/down.png" << none << none << none;
        // A row only in B gets a down arrow and no up arrow.
        QTest::newRow("language only in B, up") << "moving" << "undecided" << 3 << "" << none << none << none << none;
        QTest::newRow("language only in A, no arrow") << "target" << "undecided" << 3 << "" << none << none << none << none;
    }
    void cells()
    {
        QFETCH(QString, row);
        QFETCH(QString, state);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QFETCH(QString, font);
        QFETCH(QString, colour);
        QFETCH(QString, tip);
        TreeInfoRows info;
        TreeSignRows signs;
        // "sign" and "sign only in A" are the same node; the setup below replaces its B side for
        // the second case.
        const QHash<QString, MergeNode *> rows{
            {"gloss", signs.gloss},         {"equal gloss", signs.equalGloss}, {"empty note", signs.note},
            {"empty video", signs.video},   {"video", signs.video},            {"sign", signs.sign},
            {"sign only in A", signs.sign}, {"sense", signs.sense},            {"dialects", signs.dialectIds},
            {"category", signs.category},   {"sentence", signs.sentence},      {"notes", signs.notes},
            {"description", info.description}, {"name", info.name},           {"moving", info.onlyB},
            {"target", info.onlyA}};
        MergeNode *node = rows.value(row);
        QVERIFY(node);
        const QHash<QString, int> states{{"none", MERGE_NONE},         {"undecided", MERGE_UNDECIDED},
                                         {"edited", MERGE_EDITED},     {"accepted", MERGE_ACCEPTED},
                                         {"rejected", MERGE_REJECTED}, {"mixed", MERGE_MIXED}};
        node->merge_state = states.value(state);
        // The spaces check that the primary cell shows the edited text trimmed.
        if (state == "edited")
            node->edited_data = QStringLiteral(" hovel ");
        if (row == "empty note")
            node->s_data = treeGloss(""), node->p_data = treeGloss("new");
        if (row == "empty video")
            node->s_data = Json::array({"", ""});
        if (row == "sign only in A")
            node->s_data = treeSign(0, {}, true);
        if (row == "moving")
            node->movable = MOVE_DOWN_ITEM;
        if (row == "target")
            node->movable = MOVE_ITEM_TARGET;
        // These four names are rows of the information tree; every other name comes from the sign
        // tree.
        const bool infoRow = QStringList{"description", "name", "moving", "target"}.contains(row);
        // Not shown: only the model's data roles are read.
        TreeShown shown(infoRow ? info.root.get() : signs.root.get(), false);
        const QModelIndex index = shown.at(node, column);
        QCOMPARE(index.data(Qt::DisplayRole).toString(), text);
        QCOMPARE(shown.model->iconName(index), icon);
        QCOMPARE(index.data(Qt::DecorationRole).isValid(), !icon.isEmpty());
        // Icons are compared as pixels. The resource picture is scaled to the height of the icon's
        // first size and compared with the icon's own pixmap at that size.
        if (!icon.isEmpty()) {
            const QIcon shownIcon = index.data(Qt::DecorationRole).value<QIcon>();
            const QSize size = shownIcon.availableSizes().value(0);
            const QImage expected = QPixmap(icon).scaledToHeight(size.height(), Qt::SmoothTransformation).toImage();
            QCOMPARE(shownIcon.pixmap(size).toImage().convertToFormat(expected.format()), expected);
        }
        QCOMPARE(treeFontFlags(index.data(Qt::FontRole)), font);
        QCOMPARE(treeColourName(index.data(Qt::ForegroundRole)), colour);
        QCOMPARE(index.data(Qt::ToolTipRole).isValid() ? index.data(Qt::ToolTipRole).toString() : QString(), tip);
        // Every cell aligns left and top.
        QCOMPARE(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignTop);
        // Only a movable row's secondary cell has a background, the palette's highlight.
        if (node->movable && column == SECONDARY_COL)
            QCOMPARE(index.data(Qt::BackgroundRole).value<QBrush>().color(),
                     shown.view.palette().color(QPalette::Highlight));
        else
            QVERIFY(!index.data(Qt::BackgroundRole).isValid());
    }

    void equalPairsSettleToNone()
    {
        TreeSignRows signs;
        // Building the model already settles the equal pair to none. Set back to undecided, asking
        // for its decision icon settles it again.
        TreeShown shown(signs.root.get(), false);
        QCOMPARE(signs.equalGloss->merge_state, int(MERGE_NONE));
        signs.equalGloss->merge_state = MERGE_UNDECIDED;
        QCOMPARE(shown.model->iconName(shown.at(signs.equalGloss, DECISION_COL)), ":/equals.png");
        QCOMPARE(signs.equalGloss->merge_state, int(MERGE_NONE));
    }

    // Media equality is settled when the model is made: asking the cells
    // afterwards never looks at the files (here gone meanwhile).
    void mediaCellsNeverReadTheFiles()
    {
        TreeSignRows signs;
        DictionaryFolder media(TestRegistry::sandbox() + QStringLiteral("/tree-media"), QStringLiteral("m"));
        media.writeFile(QStringLiteral("b.mp4"), "same bytes");
        media.writeFile(QStringLiteral("a.mp4"), "same bytes");
        signs.video->s_data = Json::array({(media.dir() + "/b.mp4").toStdString(), ""});
        signs.video->p_data = Json::array({(media.dir() + "/a.mp4").toStdString(), ""});
        signs.video->merge_state = MERGE_UNDECIDED;
        TreeShown shown(signs.root.get(), false);
        QVERIFY(QFile::remove(media.dir() + "/b.mp4"));
        QVERIFY(!signs.video->equalData()); // the files themselves now differ
        signs.video->merge_state = MERGE_UNDECIDED;
        // The equals icon and state none come from the comparison made when the model was built,
        // not from the files now on disk.
        QCOMPARE(shown.model->iconName(shown.at(signs.video, DECISION_COL)), ":/equals.png");
        QCOMPARE(signs.video->merge_state, int(MERGE_NONE));
        // The cell shows only the file name of B's path.
        QCOMPARE(shown.at(signs.video, SECONDARY_COL).data().toString(), "b.mp4");
    }

    void sizeHints()
    {
        TreeInfoRows info;
        TreeShown shown(info.root.get(), false);
        const int line = QFontMetrics(shown.view.font()).height();
        // The decision column is 18 wide, so its hint is 18 − 32 = −14 wide and one line plus 6
        // high.
        QCOMPARE(shown.at(info.name, DECISION_COL).data(Qt::SizeHintRole).toSize(), QSize(18 - 32, line + 6));
        info.description->s_data = "the quick red fox jumps over the lazy dog and keeps running far away over the "
                                   "hills and through the woods until the evening comes";
        QFont bold = shown.view.font();
        bold.setBold(true);
        const QModelIndex description = shown.at(info.description, SECONDARY_COL);
        const QSize hint = description.data(Qt::SizeHintRole).toSize();
        // The hint equals getDocSize of the cell in the bold font at 440 − 32 = 408 pixels wide.
        QCOMPARE(hint, shown.model->getDocSize(description, bold, 440 - 32).toSize());
        QVERIFY2(hint.height() > 2 * line, "a long description takes several lines");
        // A heading has the plain height.
        QCOMPARE(shown.at(info.languages, SECONDARY_COL).data(Qt::SizeHintRole).toSize(), QSize(440 - 32, line + 6));
    }

    void wordDifference_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("shown");
        // Changed words are wrapped in &remove; … &/remove; and &add; … &/add;. A replaced word
        // gets two spaces on each side of the pair, as the expected text shows.
        QTest::newRow("a word replaced") << "the quick brown fox" << "the quick red fox"
                                         << "the quick  &remove;brown&/remove; &add;red&/add;  fox"
                                         << "the quick brown red fox";
        QTest::newRow("a word added") << "a b" << "a new b" << "a &add;new&/add; b" << "a new b";
        QTest::newRow("a word removed") << "a old b" << "a b" << "a &remove;old&/remove; b" << "a old b";
        // Added text keeps its tags and entities as text. After replaceTags and HTML parsing they
        // read as typed, with a line break before the added part.
        QTest::newRow("tags and entities shown as typed")
            << "a b" << "a <b>bold</b> &amp; b" << "a &add;<b>bold</b> &amp;&/add; b"
            << "a \n<b>bold</b> &amp; b";
    }
    void wordDifference()
    {
        QFETCH(QString, primary);
        QFETCH(QString, result);
        QFETCH(QString, marked);
        QFETCH(QString, shown);
        // inlineDiff(primary, result) marks what the result removes from and adds to primary.
        QCOMPARE(inlineDiff(primary, result), marked);
        QTextDocument document;
        // replaceTags turns the markers into HTML coloured for the primary side; the plain text
        // then shows old and new words side by side.
        document.setHtml(replaceTags(marked, PRIMARY_COLOUR));
        QCOMPARE(document.toPlainText(), shown);
    }

    void descriptionDifference()
    {
        TreeInfoRows info;
        info.description->merge_state = MERGE_ACCEPTED;
        TreeShown shown(info.root.get(), false);
        // Accepted, the primary cell compares A's text with B's on a light cyan background: brown
        // is struck through in grey, and red is bold and red.
        QCOMPARE(shown.model->getHtmlDisplay(shown.at(info.description, PRIMARY_COL)),
                 "<div style=\"background-color:#e0ffff;\">the quick  "
                 "<span style=\"color:gray; text-decoration:line-through;\">brown</span> "
                 "<strong style=\"color:red;\">red</strong>  fox</div>");
        // An edited description compares the edited text.
        info.description->merge_state = MERGE_EDITED;
        // The edited text's <i> and & must be shown as typed, not taken as markup.
        info.description->edited_data = QStringLiteral("the <i> fox & co");
        QTextDocument document;
        document.setHtml(shown.model->getHtmlDisplay(shown.at(info.description, PRIMARY_COL)));
        QVERIFY2(document.toPlainText().contains(QStringLiteral("\n<i> fox & co")),
                 qPrintable(document.toPlainText()));
        // Only the description has an HTML display; the name's is empty.
        QVERIFY(shown.model->getHtmlDisplay(shown.at(info.name, PRIMARY_COL)).isEmpty());
    }

    void sentenceCells_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        // B's file name is shown escaped.
        QTest::newRow("secondary") << int(MERGE_UNDECIDED) << 0 << "s&lt;1&gt;.mp4";
        QTest::newRow("primary") << int(MERGE_UNDECIDED) << 5 << "s2.mp4";
        // An accepted primary cell shows B's name in red; a rejected secondary cell shows it
        // struck through in grey.
        QTest::newRow("accepted primary") << int(MERGE_ACCEPTED) << 5 << "<span style='color:red;'>s&lt;1&gt;.mp4</span>";
        QTest::newRow("rejected secondary")
            << int(MERGE_REJECTED) << 0
            << "<span style='color:gray; text-decoration:line-through;'>s&lt;1&gt;.mp4</span>";
    }
    void sentenceCells()
    {
        QFETCH(int, state);
        QFETCH(int, column);
        QFETCH(QString, name);
        TreeSignRows signs;
        signs.sentence->merge_state = state;
        TreeShown shown(signs.root.get(), false);
        // Every sentence cell starts with eight non-breaking spaces and a bold "Example:" before
        // the name.
        QCOMPARE(shown.model->getHtmlDisplay(shown.at(signs.sentence, column)),
                 QStringLiteral("&nbsp;").repeated(8) + "<b>Example:</b>&nbsp;&nbsp;" + name);
    }

    void emptySlots()
    {
        TreeInfoRows info;
        MergeNode *below = treeRow(*info.languages, "writtenLanguages", treeListItem("langName", 0, "", true),
                                  treeListItem("langName", 4, "French"));
        MergeNode *moving = info.onlyB;
        // Two slots: one row below, one two rows below... and one above.
        std::swap(info.languages->_children[0], info.languages->_children[2]);
        // Each child's _row is set again to match its new place in the list.
        for (int row = 0; row < info.languages->childCount(); ++row)
            info.languages->child(row)->_row = row;
        // Rows now: onlyA (slot), onlyB, English, French's slot.
        QCOMPARE(ProjectItemModel::emptyItemAbove(moving), info.onlyA);
        QCOMPARE(ProjectItemModel::emptyItemBelow(moving), below);
        // Even English, which has both sides, finds French's slot below.
        QCOMPARE(ProjectItemModel::emptyItemBelow(info.english), below);
        // A slot finds nothing; a decided slot is no target.
        QCOMPARE(ProjectItemModel::emptyItemAbove(below), nullptr);
        below->merge_state = MERGE_ACCEPTED;
        QCOMPARE(ProjectItemModel::emptyItemBelow(moving), nullptr);
        QCOMPARE(ProjectItemModel::emptyItemAbove(info.onlyA), nullptr);
    }

    void dialectNames_data()
    {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("names");
        // Names come out in alphabetical order whatever the order of the ids, each with its
        // abbreviation in brackets.
        QTest::newRow("a list") << "[2, 1]" << "North (N), South (S)";
        // A single integer counts as one id, ids given as text are read as numbers, and a dialect
        // record is read by its id field.
        QTest::newRow("one integer") << "2" << "South (S)";
        QTest::newRow("ids as text") << "[\"1\"]" << "North (N)";
        QTest::newRow("a dialect record") << "{\"id\": 1, \"name\": \"x\"}" << "North (N)";
        // Unknown ids are left out, so no name remains.
        QTest::newRow("unknown") << "[9]" << "";
        QTest::newRow("none") << "null" << "";
    }
    void dialectNames()
    {
        QFETCH(QString, ids);
        QFETCH(QString, names);
        TreeDictionaries dictionaries;
        // Every row's JSON parses, so the optional is read directly; the names come from A, the
        // primary dictionary.
        QCOMPARE(ProjectTreeView::dialectStr(*JsonStore::parse(ids.toUtf8()), *dictionaries.primary), names);
    }

    void componentCells()
    {
        TreeSignRows signs;
        // B's side becomes a single code, which gives one component and no location.
        signs.codes->s_data = Json::array({"1000"});
        TreeShown shown(signs.root.get());
        signs.sign->expanded = true;
        shown.view.expandAll();
        // The cell widgets appear only after the opened rows are laid out, so the check waits for
        // them.
        QTRY_VERIFY(shown.view.indexWidget(shown.at(signs.codes, PRIMARY_COL)));
        auto *secondary = qobject_cast<ComponentLocationWidget *>(shown.view.indexWidget(shown.at(signs.codes, 0)));
        auto *primary = qobject_cast<ComponentLocationWidget *>(shown.view.indexWidget(shown.at(signs.codes, 5)));
        QVERIFY(secondary && primary);
        QCOMPARE(secondary->component_codes, QStringList{"1000"});
        QCOMPARE(secondary->comp_widget->count(), 1);
        QVERIFY(secondary->location_widget->isHidden()); // no location among the codes
        QCOMPARE(primary->comp_widget->count(), 2);
        QVERIFY(!primary->location_widget->isHidden());
        // The location diagram is 120 by 120.
        QCOMPARE(primary->location_widget->size(), QSize(120, 120));
        // The side the decision drops is disabled.
        signs.codes->merge_state = MERGE_ACCEPTED;
        // The widgets are read only after a repaint, which is where the view is expected to bring
        // their enabled state in line with the decision.
        shown.view.viewport()->repaint();
        QVERIFY(secondary->isEnabled());
        QVERIFY(!primary->isEnabled());
        signs.codes->merge_state = MERGE_REJECTED;
        shown.view.viewport()->repaint();
        QVERIFY(!secondary->isEnabled());
        QVERIFY(primary->isEnabled());
        // The primary cell's size hint is the widget's own.
        QCOMPARE(shown.at(signs.codes, PRIMARY_COL).data(Qt::SizeHintRole).toSize(), primary->sizeHint());
    }

    // ---------------------------------------------------------------- the view

    void signOpeningZones()
    {
        TreeSignRows signs;
        TreeShown shown(signs.root.get());
        // Starts closed, whatever expandAll did when the view was shown.
        shown.view.collapseAll();
        const QModelIndex sign = shown.at(signs.sign, SECONDARY_COL);
        const QRect cell = shown.view.visualRect(sign);
        // A press 20 pixels into B's sign cell lies in the opening zone: the sign and its sense
        // open, with no decision and no retest.
        QTest::mouseClick(shown.view.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 20, cell.center().y()));
        QVERIFY(signs.sign->expanded);
        QVERIFY(shown.view.isExpanded(sign));
        QVERIFY(shown.view.isExpanded(shown.at(signs.sense, 0)));
        QCOMPARE(signs.sign->merge_state, int(MERGE_UNDECIDED));
        QVERIFY(shown.host.retests.isEmpty());
        shown.settle();
        // The primary side's zone closes it again.
        const QRect primary = shown.view.visualRect(shown.at(signs.sign, PRIMARY_COL));
        // A point 5 pixels before the primary cell's left edge closes the sign from that side.
        QTest::mouseClick(shown.view.viewport(), Qt::LeftButton, {}, QPoint(primary.left() - 5, primary.center().y()));
        QVERIFY(!signs.sign->expanded);
        QVERIFY(!shown.view.isExpanded(sign));
        // Further right in the sign's cell nothing opens.
        QTest::mouseClick(shown.view.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 60, cell.center().y()));
        QVERIFY(!signs.sign->expanded);
        // The decision cell decides and opens nothing.
        shown.click(signs.sign, DECISION_COL);
        QVERIFY(!signs.sign->expanded);
        QVERIFY(!shown.view.isExpanded(sign));
        // Deciding the sign also decided its rows: the gloss is accepted too, and a single
        // sign-page retest followed.
        QCOMPARE(signs.sign->merge_state, int(MERGE_ACCEPTED));
        QCOMPARE(signs.gloss->merge_state, int(MERGE_ACCEPTED));
        QCOMPARE(shown.host.retests, QList<bool>{false});
    }

    void restoredOpenSignOpensLater()
    {
        TreeSignRows signs;
        signs.sign->expanded = true;
        TreeShown shown(signs.root.get(), false);
        const QModelIndex sign = shown.at(signs.sign, SECONDARY_COL);
        // An open sign's own cell shows no text; only a collapsed one joins its glosses.
        QCOMPARE(sign.data().toString(), QString());
        QVERIFY(!shown.view.isExpanded(sign)); // not while the model is asked
        // Waits for the deferred opening, which opens the sense as well.
        QTRY_VERIFY(shown.view.isExpanded(sign));
        QVERIFY(shown.view.isExpanded(shown.at(signs.sense, 0)));
    }

    void decisionClicksCycle_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QList<int>>("states");
        // From undecided, presses cycle through accepted, rejected and undecided. With an edited
        // text the edited state comes first, giving edited, accepted, rejected, undecided.
        QTest::newRow("no edited text") << ""
                                        << QList<int>{MERGE_ACCEPTED, MERGE_REJECTED, MERGE_UNDECIDED, MERGE_ACCEPTED};
        QTest::newRow("an edited text")
            << "Demo C" << QList<int>{MERGE_EDITED, MERGE_ACCEPTED, MERGE_REJECTED, MERGE_UNDECIDED};
    }
    void decisionClicksCycle()
    {
        QFETCH(QString, edited);
        QFETCH(QList<int>, states);
        TreeInfoRows info;
        // Set directly on the node; an empty string means no edited text.
        info.name->edited_data = edited;
        TreeShown shown(info.root.get());
        for (int state : states) {
            shown.click(info.name, DECISION_COL);
            QCOMPARE(info.name->merge_state, state);
        }
        // Each press retests the information page, and each one repaints it at least once.
        QCOMPARE(shown.host.retests, QList<bool>(states.size(), true));
        QVERIFY(shown.host.repaints >= states.size());
        // A row in state none does not change, but the page is tested again.
        shown.click(info.language, DECISION_COL);
        QCOMPARE(info.language->merge_state, int(MERGE_NONE));
        QCOMPARE(shown.host.retests.size(), states.size() + 1);
    }

    void signPageDecisionsTestTheSignPage()
    {
        TreeSignRows signs;
        TreeShown shown(signs.root.get());
        // A gloss is a sign-page row, so the retest names the sign page.
        shown.click(signs.gloss, DECISION_COL);
        QCOMPARE(signs.gloss->merge_state, int(MERGE_ACCEPTED));
        QCOMPARE(shown.host.retests, QList<bool>{false});
    }

    void editorClosedBySavingPressOrWithoutSaving()
    {
        TreeSignRows signs;
        TreeShown shown(signs.root.get());
        // The edit icon opens two editors: B's text read-only in the secondary cell and A's
        // editable text in the primary cell. The decision icon is hidden meanwhile.
        shown.click(signs.gloss, EDIT_COL);
        QVERIFY(shown.view.editorOpen());
        QVERIFY(signs.gloss->editing);
        auto *editor = qobject_cast<ItemTextEditor *>(shown.view.indexWidget(shown.at(signs.gloss, PRIMARY_COL)));
        auto *secondary = qobject_cast<ItemTextEditor *>(shown.view.indexWidget(shown.at(signs.gloss, SECONDARY_COL)));
        QVERIFY(editor && secondary);
        QCOMPARE(editor->toPlainText(), "hut");
        QCOMPARE(secondary->toPlainText(), "house");
        QVERIFY(secondary->isReadOnly());
        QVERIFY(shown.model->iconName(shown.at(signs.gloss, DECISION_COL)).isEmpty());
        editor->selectAll();
        // selectAll and then typing replaces hut with cottage.
        QTest::keyClicks(editor, "cottage");
        shown.settle();

        // A press on another row's decision only closes the editor, saving.
        shown.click(signs.otherGloss, DECISION_COL);
        QVERIFY(!shown.view.editorOpen());
        QVERIFY(!signs.gloss->editing);
        QCOMPARE(signs.gloss->merge_state, int(MERGE_EDITED));
        QCOMPARE(signs.gloss->edited_data, "cottage");
        QCOMPARE(signs.otherGloss->merge_state, int(MERGE_UNDECIDED));
        // The editor widgets are removed later, so the check waits for them to go.
        QTRY_VERIFY(!shown.view.indexWidget(shown.at(signs.gloss, PRIMARY_COL)));
        QVERIFY(!shown.view.indexWidget(shown.at(signs.gloss, SECONDARY_COL)));
        QCOMPARE(signs.sign->merge_state, int(MERGE_UNDECIDED)); // the other sign's parts still wait
        shown.settle();

        // Opened again it shows the edited text; closed without saving the
        // typing is dropped.
        shown.click(signs.gloss, EDIT_COL);
        editor = qobject_cast<ItemTextEditor *>(shown.view.indexWidget(shown.at(signs.gloss, PRIMARY_COL)));
        QVERIFY(editor);
        // The saved edit is loaded again, not A's original text.
        QCOMPARE(editor->toPlainText(), "cottage");
        QTest::keyClicks(editor, " lost");
        // false closes without saving, so " lost" never reaches edited_data.
        shown.view.closeEditor(false);
        QVERIFY(!shown.view.editorOpen());
        QCOMPARE(signs.gloss->edited_data, "cottage");
        QVERIFY(!signs.gloss->editing);

        // A second press on the edit icon closes it, saving; an unchanged
        // text changes nothing.
        signs.equalGloss->merge_state = MERGE_NONE;
        shown.settle();
        // A double click on the primary text also opens the editor.
        QTest::mouseDClick(shown.view.viewport(), Qt::LeftButton, {}, shown.centre(signs.equalGloss, PRIMARY_COL));
        QVERIFY(shown.view.editorOpen());
        shown.view.closeEditor();
        // Closing an unchanged editor leaves the pair in state none.
        QCOMPARE(signs.equalGloss->merge_state, int(MERGE_NONE));
        // A changed text makes even an equal row edited.
        shown.settle();
        QTest::mouseDClick(shown.view.viewport(), Qt::LeftButton, {}, shown.centre(signs.equalGloss, PRIMARY_COL));
        // Typing at the start of " Haus" gives "Das  Haus" with two spaces, which is stored
        // untrimmed.
        QTest::keyClicks(shown.view.indexWidget(shown.at(signs.equalGloss, PRIMARY_COL)), "Das ");
        shown.view.closeEditor();
        QCOMPARE(signs.equalGloss->merge_state, int(MERGE_EDITED));
        QCOMPARE(signs.equalGloss->edited_data, "Das  Haus");
    }

    // An emptied text is an edit too; the decision cycle then passes the
    // edited state by.
    void editorEmptiedByTheEditIcon()
    {
        TreeSignRows signs;
        TreeShown shown(signs.root.get());
        shown.click(signs.otherGloss, EDIT_COL);
        auto *editor = qobject_cast<ItemTextEditor *>(shown.view.indexWidget(shown.at(signs.otherGloss, PRIMARY_COL)));
        QVERIFY(editor);
        editor->selectAll();
        // Delete after selectAll leaves the editor empty.
        QTest::keyClick(editor, Qt::Key_Delete);
        shown.settle();
        shown.click(signs.otherGloss, EDIT_COL); // a second press closes it, saving
        QVERIFY(!shown.view.editorOpen());
        QCOMPARE(signs.otherGloss->merge_state, int(MERGE_EDITED));
        QCOMPARE(signs.otherGloss->edited_data, QString());
        QCOMPARE(signs.other->merge_state, int(MERGE_EDITED)); // the sign follows its only part
        // The edit counts as one sign-page decision.
        QCOMPARE(shown.host.retests, QList<bool>{false});
        shown.settle();
        for (int state : {MERGE_ACCEPTED, MERGE_REJECTED, MERGE_UNDECIDED, MERGE_ACCEPTED}) {
            shown.click(signs.otherGloss, DECISION_COL);
            QCOMPARE(signs.otherGloss->merge_state, state);
        }
    }

    void moveLeavesAnIgnoreRowAndMovesBack()
    {
        TreeInfoRows info;
        TreeShown shown(info.root.get());
        // Resting on the arrow marks the moving row and the slot.
        shown.hover(info.onlyB, MOVE_DOWN_COL);
        // Resting on onlyB's down arrow marks it as moving and marks onlyA, the nearest free slot,
        // as the target.
        QTRY_COMPARE(info.onlyB->movable, MOVE_DOWN_ITEM);
        QCOMPARE(info.onlyA->movable, MOVE_ITEM_TARGET);
        // The target's secondary cell shows the target icon.
        QCOMPARE(shown.model->iconName(shown.at(info.onlyA, SECONDARY_COL)), ":/target.png");

        // The press fills onlyA's B side with Deutsch and empties onlyB.
        shown.click(info.onlyB, MOVE_DOWN_COL);
        QCOMPARE(JsonStore::text(info.onlyA->s_data, "langName"), "Deutsch");
        // The moved item takes A's item's id 3 and order 3 in place of its own 2.
        QCOMPARE(info.onlyA->s_data["langId"], Json(3)); // A's item's id
        QCOMPARE(info.onlyA->s_data["order"], Json(3));
        QCOMPARE(info.onlyA->merge_state, int(MERGE_UNDECIDED));
        QVERIFY(info.onlyB->sDataEmpty() && info.onlyB->pDataEmpty());
        // The emptied row is ignored from now on and no longer movable.
        QCOMPARE(info.onlyB->merge_state, int(MERGE_IGNORE));
        QCOMPARE(info.onlyB->movable, 0);
        QCOMPARE(info.onlyA->movable, 0);
        // The empty row shows no arrow; the filled one points back to it.
        for (int column : {MOVE_DOWN_COL, MOVE_UP_COL})
            QVERIFY(!shown.model->hasIcon(shown.at(info.onlyB, column)));
        // The filled row offers only the up arrow, pointing back to the ignored row.
        QCOMPARE(shown.model->iconName(shown.at(info.onlyA, MOVE_UP_COL)), ":/up.png");
        QVERIFY(!shown.model->hasIcon(shown.at(info.onlyA, MOVE_DOWN_COL)));

        shown.settle();
        shown.click(info.onlyA, MOVE_UP_COL);
        QCOMPARE(JsonStore::text(info.onlyB->s_data, "langName"), "Deutsch");
        // Moving back restores order 2, the item's own.
        QCOMPARE(info.onlyB->s_data["order"], Json(2));
        QCOMPARE(info.onlyB->merge_state, int(MERGE_UNDECIDED));
        QVERIFY(info.onlyA->sDataEmpty());
        // Emptied again, onlyA is undecided rather than ignored.
        QCOMPARE(info.onlyA->merge_state, int(MERGE_UNDECIDED));
        QCOMPARE(shown.model->iconName(shown.at(info.onlyB, MOVE_DOWN_COL)), ":/down.png");

        // Leaving the view clears the marks.
        shown.hover(info.onlyB, MOVE_DOWN_COL);
        QTRY_COMPARE(info.onlyA->movable, MOVE_ITEM_TARGET);
        // A Leave event on the view clears both marks and the hovered row.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&shown.view, &leave);
        QCOMPARE(info.onlyB->movable, 0);
        QCOMPARE(info.onlyA->movable, 0);
        QCOMPARE(shown.view.mouse_over_item, nullptr);
    }

    // A press on either side of a media row opens the comparison modally;
    // its decision button tests the page again; the dialog's hiding closes
    // it.
    void mediaCellOpensTheComparison()
    {
        TreeSignRows signs;
        const QString folder = TestRegistry::sandbox() + QStringLiteral("/tree-pictures");
        // Two pictures of different sizes, so the two files differ.
        const QString secondary = MediaMaker::picture(folder + QStringLiteral("/b/pic_id3.png"), QSize(40, 30));
        const QString primary = MediaMaker::picture(folder + QStringLiteral("/a/pic_id3.png"), QSize(60, 20));
        MergeNode *labels = signs.sign->addChild(
            std::make_unique<MergeNode>("extraMediaLabel", "Extra media", "Extra media", MERGE_NONE));
        MergeNode *picture = treeRow(*labels, "extraMediaFile", Json{{"id", 1}, {"path", secondary.toStdString()}},
                                     Json{{"id", 1}, {"path", primary.toStdString()}});
        TreeShown shown(signs.root.get());
        // The view gives B's path first, then A's.
        QCOMPARE(shown.view.getMediaPaths(*picture), qMakePair(secondary, primary));

        QStringList opened;
        ProjectTreeView *view = &shown.view;
        // The callback runs while the comparison is open modally. It must be the only viewer
        // listed, its decision button accepts the row, and hostHidden must close it.
        DialogAnswerer::answerWith([&opened, view](QDialog &dialog) {
            auto *comparison = qobject_cast<PlayerDialog *>(&dialog);
            QVERIFY(comparison);
            opened << comparison->s_path << comparison->p_path;
            QCOMPARE(view->item_media_viewers, QList<PlayerDialog *>{comparison});
            comparison->merge_state_btn->click();
            emit view->hostHidden();
            QVERIFY(!dialog.isVisible());
        });
        // The press returns only after the modal comparison has closed.
        shown.click(picture, PRIMARY_COL);
        QCOMPARE(opened, (QStringList{secondary, primary}));
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        // The closed comparison is taken off the list.
        QVERIFY(shown.view.item_media_viewers.isEmpty());
        QCOMPARE(picture->merge_state, int(MERGE_ACCEPTED));
        QCOMPARE(shown.host.retests, QList<bool>{false});

        // An accepted row whose secondary file is missing opens nothing.
        QVERIFY(QFile::remove(secondary));
        // A missing file gives an empty path for that side.
        QCOMPARE(shown.view.getMediaPaths(*picture), qMakePair(QString(), primary));
        // An answer queued here stays unused if no dialog opens, so one pending answer afterwards
        // means nothing was opened.
        DialogAnswerer::answer(QStringLiteral("accept"));
        shown.click(picture, SECONDARY_COL);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 1);
        // Cleared so the unused answer cannot reach a later test.
        DialogAnswerer::clearAnswers();
    }

    void oneRelayoutAfterResizing()
    {
        TreeInfoRows info;
        // A text long enough to wrap once the column narrows.
        info.description->s_data = "the quick red fox jumps over the lazy dog and keeps running far away over the hills";
        TreeShown shown(info.root.get());
        shown.settle();
        const QModelIndex description = shown.at(info.description, SECONDARY_COL);
        const int before = shown.view.visualRect(description).height();
        // A narrower column: the rows keep their heights until the relayout.
        shown.view.setColumnWidth(SECONDARY_COL, 120);
        QElapsedTimer clock;
        // Three resizes 200 ms apart, each restarting the clock. As long as a wait took under 550
        // ms, the row keeps its old height.
        for (int step = 0; step < 3; ++step) {
            shown.view.resize(990 - 10 * step, 700);
            clock.start();
            QTest::qWait(200);
            if (clock.elapsed() < 550) // (a machine that stalls longer tells nothing)
                QCOMPARE(shown.view.visualRect(description).height(), before);
        }
        // The relayout comes in the end, and the row grows.
        QTRY_VERIFY_WITH_TIMEOUT(shown.view.visualRect(description).height() > before, 10000);
        // Measured from the last resize, the relayout came no sooner than 600 ms, so each resize
        // put it off again.
        QVERIFY2(clock.elapsed() >= 600, qPrintable(QString::number(clock.elapsed())));
        // No relayout is left pending.
        QVERIFY(!shown.view.resizeTimer->isActive());
    }

    // Under an X server with TALVO_SCREENSHOT_DIR set, the opened sign is
    // also saved as a picture for a look.
    void openedSignPicture()
    {
        TreeSignRows signs;
        // Accepted here so the picture includes accepted media and sentence rows.
        signs.video->merge_state = MERGE_ACCEPTED;
        signs.sentence->merge_state = MERGE_ACCEPTED;
        TreeShown shown(signs.root.get());
        shown.view.collapseAll();
        const QRect cell = shown.view.visualRect(shown.at(signs.sign, SECONDARY_COL));
        // Opened through its 20-pixel zone, as in signOpeningZones.
        QTest::mouseClick(shown.view.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 20, cell.center().y()));
        QTRY_VERIFY(shown.view.indexWidget(shown.at(signs.codes, PRIMARY_COL)));
        auto *primary = qobject_cast<ComponentLocationWidget *>(shown.view.indexWidget(shown.at(signs.codes, 5)));
        // The location diagram appears only after layout, so the check waits for it.
        QTRY_VERIFY(primary->location_widget->isVisible());
        shown.settle();
        shown.click(signs.gloss, EDIT_COL);
        QVERIFY(shown.view.editorOpen());
        QTest::keyClicks(shown.view.indexWidget(shown.at(signs.gloss, PRIMARY_COL)), "little ");
        // Waits longer than the 600 ms relayout delay before the picture is taken.
        QTest::qWait(700);
        const QImage picture = shown.view.grab().toImage();
        const QString folder = qEnvironmentVariable("TALVO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(picture.save(folder + QStringLiteral("/reconcile_tree.png")));
        // The diagram lies inside the primary component cell.
        const QRect diagram(primary->location_widget->mapTo(&shown.view, QPoint()), primary->location_widget->size());
        // The diagram's rectangle is built in view coordinates. visualRect is in viewport
        // coordinates, so shifting it by the viewport's position puts both in the same frame.
        QVERIFY(shown.view.visualRect(shown.at(signs.codes, PRIMARY_COL)).translated(shown.view.viewport()->pos())
                    .contains(diagram.center()));
    }
};

TALVO_APP_TEST(ReconcileTreeTest)
#include "tst_reconcile_tree.moc"
