/*
 * Tests the gloss list pane over small dictionaries built by FinderFixture: which rows appear and
 * in what order under text, dialect and component filters, plus header sorting, the current row,
 * editing mode, closing and fonts. init makes a fresh fixture for every slot and cleanup drops it.
 * The pane's search state is wired through lambdas to two test fields, so a test can set the
 * search type or the searching flag and see whether the pane clears it. fixture->rows() reads rows
 * as "sign/sense/piece:text" and fixture->texts() reads the texts alone.
 */
#include "finder/finder_list.h"
#include "finder/finder_search_box.h"
#include "finder/finder_table_view.h"
#include "finder_fixture.h"
#include "model/project.h"
#include "model/project_queries.h"
#include "test_registry.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using SenseSpec = FinderFixture::SenseSpec;

// Reads the first argument of the spy's last emission as a list of signs and returns their ids as
// text; the spy must already hold at least one emission.
QStringList foundIds(const QSignalSpy &spy)
{
    QStringList ids;
    for (const SignPtr &sign : spy.last().first().value<QList<SignPtr>>())
        ids.append(ProjectQueries::idText(sign->id));
    return ids;
}

} // namespace

// The gloss list's rows, filters and order over fixture dictionaries opened
// with the real manager.
class FinderListTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FinderFixture> fixture;
    // Read by the pane through the search state lambdas at every call; init resets both so a
    // "comp" search or a set flag cannot leak into the next slot.
    QString searchType = QStringLiteral("gloss");
    bool searching = false;

    FinderList &pane() { return *fixture->pane; }
    ProjectManager &pm() { return *fixture->pm; }

    // A dictionary of seven signs over the three dialects, with numbers,
    // punctuation and a gloss of pieces.
    bool openMixed()
    {
        // Each sense is {sense id, dialect ids, {language: gloss}}. In language 1 the nine rows
        // are the seven glosses plus the two pieces of sense 31; sign 1 also has a language-3
        // gloss and sign 5 a language-2 gloss.
        fixture->addSign(1, {{11, {1}, {{1, QStringLiteral("hands")}, {3, QStringLiteral("χέρια")}}}});
        fixture->addSign(2, {{21, {2}, {{1, QStringLiteral("2 hands")}}}, {22, {3}, {{1, QStringLiteral("(12) apples")}}}});
        fixture->addSign(3, {{31, {1, 2}, {{1, QStringLiteral("10 hands; hand 2")}}}});
        fixture->addSign(4, {{41, {3}, {{1, QStringLiteral("5x abc")}}}});
        fixture->addSign(5, {{51, {1}, {{1, QStringLiteral("Abc")}, {2, QStringLiteral("Abc auf Deutsch")}}}});
        fixture->addSign(6, {{61, {2}, {{1, QStringLiteral("3 hands")}}}});
        fixture->addSign(7, {{71, {1}, {{1, QStringLiteral("!?")}}}});
        return fixture->open();
    }

private Q_SLOTS:
    void init()
    {
        // The pane is built by the fixture, so the search state must be set after the fixture
        // exists.
        fixture = std::make_unique<FinderFixture>();
        searchType = QStringLiteral("gloss");
        searching = false;
        FinderSearchState state;
        // The lambdas capture this and read the fields live rather than copying them.
        state.searchType = [this] { return searchType; };
        state.searching = [this] { return searching; };
        state.setSearching = [this](bool on) { searching = on; };
        pane().setSearchState(state);
    }

    void cleanup() { fixture.reset(); }

    void glossesSplitAtSemicolons_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QStringList>("rows");
        // Pieces are split at ';' and trimmed, and each row keeps the piece's index. A repeated
        // piece gets two rows, as in "a;b;a", whose pieces 0 and 2 both read "a". An empty piece
        // gives an empty row that sorts first.
        QTest::newRow("spaces around pieces") << "a; b ;c" << QStringList{"1/10/0:a", "1/10/1:b", "1/10/2:c"};
        QTest::newRow("repeated piece") << "a;b;a" << QStringList{"1/10/0:a", "1/10/2:a", "1/10/1:b"};
        QTest::newRow("empty piece inside") << "a;;b" << QStringList{"1/10/1:", "1/10/0:a", "1/10/2:b"};
        QTest::newRow("empty piece at the end") << "a;" << QStringList{"1/10/1:", "1/10/0:a"};
        QTest::newRow("one piece stripped") << "  cat  " << QStringList{"1/10/0:cat"};
    }

    void glossesSplitAtSemicolons()
    {
        QFETCH(QString, gloss);
        QFETCH(QStringList, rows);
        fixture->addSign(1, gloss);
        QVERIFY(fixture->open());
        QCOMPARE(fixture->rows(), rows);
        // getSignTextList gives one map per row, and its sign_id is read as text.
        QVariantList variants = pane().getSignTextList();
        QCOMPARE(variants.size(), rows.size());
        QCOMPARE(variants.first().toMap().value(QStringLiteral("sign_id")).toString(), QStringLiteral("1"));
    }

    void defaultOrderHandlesNumbersAndPunctuation()
    {
        QVERIFY(openMixed());
        // The expected order sets leading numbers and punctuation aside, ignores case and then
        // compares the number by value. So "Abc" comes before "5x abc", bare "hands" before "2
        // hands", and 2 < 3 < 10; "!?" has no word left and comes first.
        QCOMPARE(fixture->texts(), (QStringList{"!?", "Abc", "5x abc", "(12) apples", "hand 2", "hands", "2 hands",
                                                "3 hands", "10 hands"}));
    }

    void otherScriptsSortByCollation()
    {
        // Language 3 holds these glosses. The Arabic-Indic numbers are expected to order by value,
        // like the Latin ones, and the accented capital alpha comes first.
        fixture->addSign(1, {{11, {1}, {{3, QString::fromUtf8("χέρια")}}}});
        fixture->addSign(2, {{21, {1}, {{3, QString::fromUtf8("Άλφα")}}}});
        fixture->addSign(3, {{31, {1}, {{3, QString::fromUtf8("٢ βιβλία")}}}});
        fixture->addSign(4, {{41, {1}, {{3, QString::fromUtf8("βιβλία")}}}});
        fixture->addSign(5, {{51, {1}, {{3, QString::fromUtf8("١٠ βιβλία")}}}});
        fixture->addSign(6, {{61, {1}, {{3, QString::fromUtf8("ωμέγα")}}}});
        QVERIFY(fixture->open());
        // The search language is changed on the manager before the pane is told, so the rebuild
        // uses language 3.
        pm().setSearchLangId(3);
        pane().onSearchLangChange();
        QCOMPARE(fixture->texts(),
                 (QStringList{QString::fromUtf8("Άλφα"), QString::fromUtf8("βιβλία"), QString::fromUtf8("٢ βιβλία"),
                              QString::fromUtf8("١٠ βιβλία"), QString::fromUtf8("χέρια"), QString::fromUtf8("ωμέγα")}));
    }

    // Senses without any gloss are listed first, past every filter; a sense
    // glossed only in another language is an empty row of the normal list.
    void unglossedSensesPassEveryFilter_data()
    {
        // Sense 21 has no gloss at all, and sense 31 is glossed only in language 2. Sense 21's row
        // is expected in every case: under a text filter that matches nothing, under dialect 3
        // even though it has only dialect 2, and under the kNothingFound component result. Sense
        // 31's empty row is a normal row, so it shows only with no filter.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("dialects");
        QTest::addColumn<QList<qint64>>("signs");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("no filter") << QString() << QList<qint64>{} << QList<qint64>{}
                                   << QStringList{"3/31/0:", "2/21/0:", "1/11/0:zebra"};
        QTest::newRow("text filter") << "ze" << QList<qint64>{} << QList<qint64>{} << QStringList{"2/21/0:", "1/11/0:zebra"};
        QTest::newRow("text filter of nothing") << "qq" << QList<qint64>{} << QList<qint64>{} << QStringList{"2/21/0:"};
        QTest::newRow("dialect filter") << QString() << QList<qint64>{3} << QList<qint64>{} << QStringList{"2/21/0:"};
        QTest::newRow("component search") << QString() << QList<qint64>{} << QList<qint64>{1}
                                          << QStringList{"2/21/0:", "1/11/0:zebra"};
        QTest::newRow("nothing found") << QString() << QList<qint64>{} << QList<qint64>{FinderList::kNothingFound}
                                       << QStringList{"2/21/0:"};
    }

    void unglossedSensesPassEveryFilter()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, dialects);
        QFETCH(QList<qint64>, signs);
        QFETCH(QStringList, rows);
        fixture->addSign(1, {{11, {1}, {{1, QStringLiteral("zebra")}}}});
        fixture->addSign(2, {{21, {2}, {}}});
        fixture->addSign(3, {{31, {1}, {{2, QStringLiteral("nur deutsch")}}}});
        QVERIFY(fixture->open());
        // The spy is made before the filters are applied; the last has_unglossed_signs emission
        // must say true.
        QSignalSpy unglossed(&pane(), &FinderList::has_unglossed_signs);
        pm().setSelectedDialectIds(dialects);
        pane().text_filter = text;
        pane().filterByDialects(dialects);
        pane().setSearchFilter(signs);
        QCOMPARE(fixture->rows(), rows);
        QVERIFY(!unglossed.isEmpty());
        QCOMPARE(unglossed.last().first().toBool(), true);
    }

    void noUnglossedSensesIsReported()
    {
        fixture->addSign(1, QStringLiteral("cat"));
        QVERIFY(fixture->open());
        QSignalSpy unglossed(&pane(), &FinderList::has_unglossed_signs);
        pane().setupList();
        // With one glossed sign, a single rebuild emits has_unglossed_signs exactly once, with
        // false.
        QCOMPARE(unglossed.count(), 1);
        QCOMPARE(unglossed.first().first().toBool(), false);
    }

    void senseWithoutDialectsIsNeverListed()
    {
        // Sense 11 has no dialects and is expected to be left out when the dictionary is opened in
        // the default way.
        fixture->addSign(1, {{11, {}, {{1, QStringLiteral("nowhere")}}}, {12, {1}, {{1, QStringLiteral("north")}}}});
        QVERIFY(fixture->open());
        QCOMPARE(fixture->texts(), QStringList{"north"});
    }

    // An old dictionary converted without dialects: its senses have none,
    // and every gloss is listed.
    void dictionaryWithoutDialectsListsEveryGloss()
    {
        fixture->addSign(1, {{11, {}, {{1, QStringLiteral("cat")}}}, {12, {}, {}}});
        fixture->addSign(2, {{21, {}, {{1, QStringLiteral("dog")}}}});
        // open(false) opens without dialects; every gloss is listed, and the unglossed sense 12
        // comes first.
        QVERIFY(fixture->open(false));
        QCOMPARE(fixture->rows(), (QStringList{"1/12/0:", "1/11/0:cat", "2/21/0:dog"}));
    }

    void emptyDialectSelectionListsNoGlossedRow()
    {
        fixture->addSign(1, QStringLiteral("cat"));
        fixture->addSign(2, {{21, {1}, {}}});
        QVERIFY(fixture->open());
        // The selection is emptied on the project directly, with no notification, so the rebuild
        // must be called by hand; only the unglossed row is then expected.
        pm().currentProject()->selected_dialect_ids.clear();
        pane().setupList();
        QCOMPARE(fixture->rows(), QStringList{"2/21/0:"});
    }

    void dialectFilterKeepsSensesSharingADialect()
    {
        QVERIFY(openMixed());
        // Both the manager's selection and the pane's filter are set. Dialect 2 keeps senses 21
        // and 61, and both pieces of sense 31, which has dialects {1, 2}.
        pm().setSelectedDialectIds({2});
        pane().filterByDialects({2});
        QCOMPARE(pane().dialect_filter, (QList<qint64>{2}));
        QCOMPARE(fixture->texts(), (QStringList{"hand 2", "2 hands", "3 hands", "10 hands"}));
    }

    void textFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("texts");
        // "12" is numeric and searches the whole text. In "x a", the word "5x" is expected to be
        // skipped as numeric, so nothing matches. "hand 2" matches only that piece, not "2 hands".
        // "deutsch" is glossed only in language 2.
        QTest::newRow("word after number and punctuation") << "app" << QStringList{"(12) apples"};
        QTest::newRow("number searches the whole text") << "12" << QStringList{"(12) apples"};
        QTest::newRow("numeric word skipped") << "x a" << QStringList{};
        QTest::newRow("case ignored") << "ABC" << QStringList{"Abc", "5x abc"};
        QTest::newRow("piece of a gloss") << "hand 2" << QStringList{"hand 2"};
        QTest::newRow("other language not searched") << "deutsch" << QStringList{};
    }

    void textFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, texts);
        QVERIFY(openMixed());
        // setText sets text_filter at once, but the rows change only after a delay, which is why
        // the check retries for up to 2000 ms.
        pane().search_box->setText(filter);
        QCOMPARE(pane().text_filter, filter);
        QTRY_COMPARE_WITH_TIMEOUT(fixture->texts(), texts, 2000);
    }

    // The rebuild at the end of typing reuses the last walk of the
    // dictionary; it lists what a full rebuild lists.
    void typedFilterListsWhatAFullRebuildLists()
    {
        fixture->addSign(1, {{11, {1}, {{1, QStringLiteral("zebra; (2) apples")}}}, {12, {2}, {}}});
        fixture->addSign(2, {{21, {1}, {{2, QStringLiteral("nur deutsch")}}}});
        fixture->addSign(3, {{31, {3}, {{1, QStringLiteral("Zoo 3")}}}});
        QVERIFY(fixture->open());
        // Each filter, "" included, is applied through applyTextFilter and then through a full
        // setupList; both must give the same rows.
        for (const QString &filter : QStringList{"z", "ze", "", "2", "app", "zoo 3", "q"}) {
            pane().text_filter = filter;
            pane().applyTextFilter();
            const QStringList typed = fixture->rows();
            pane().setupList();
            QCOMPARE(typed, fixture->rows());
        }
        pane().text_filter = QStringLiteral("z");
        pane().applyTextFilter();
        // Sense 12 is unglossed and passes; "(2) apples" is a piece of sense 11 that does not
        // match "z".
        QCOMPARE(fixture->rows(), (QStringList{"1/12/0:", "1/11/0:zebra", "3/31/0:Zoo 3"}));
        pm().setSelectedDialectIds({3});
        pane().filterByDialects({3});
        pane().text_filter = QStringLiteral("ze");
        pane().applyTextFilter();
        // Under dialect 3 and "ze", zebra (dialect 1) drops out and "Zoo 3" does not contain "ze",
        // so only the unglossed row is left.
        QCOMPARE(fixture->rows(), QStringList{"1/12/0:"});
    }

    void textFilterWaitsForTheTypingToStop()
    {
        QVERIFY(openMixed());
        const QStringList all = fixture->texts();
        QTest::keyClicks(pane().search_box, QStringLiteral("ap"));
        // A key 150 ms after the last one, then a 200 ms wait: the list must still be unfiltered,
        // so each key restarts the delay, and the delay is longer than 200 ms after the last key.
        QTest::qWait(150);
        QTest::keyClicks(pane().search_box, QStringLiteral("p"));
        QTest::qWait(200);
        QCOMPARE(fixture->texts(), all);
        QTRY_COMPARE_WITH_TIMEOUT(fixture->texts(), QStringList{"(12) apples"}, 2000);
    }

    void anotherRebuildUsesThePendingFilterAndStopsTheDelay()
    {
        QVERIFY(openMixed());
        pane().search_box->setText(QStringLiteral("abc"));
        // The timer is checked for null first because it is only inspected after typing.
        QVERIFY(pane().textFilterTimer && pane().textFilterTimer->isActive());
        // A rebuild during the delay must stop the timer and apply the pending "abc" at once.
        pane().amendList();
        QVERIFY(!pane().textFilterTimer->isActive());
        QCOMPARE(fixture->texts(), (QStringList{"Abc", "5x abc"}));
    }

    void componentSearchRestrictsTheRows()
    {
        QVERIFY(openMixed());
        QSignalSpy info(&pm(), &ProjectManager::show_info);
        // searchType is read through the lambda, so the next onSignsFound is treated as a
        // component search.
        searchType = QStringLiteral("comp");
        // Found signs become parameter_filter, and alternating row colours mark the restricted
        // list.
        pane().onSignsFound({pm().currentProject()->getSign(2), pm().currentProject()->getSign(6)});
        QCOMPARE(pane().parameter_filter, (QList<qint64>{2, 6}));
        QCOMPARE(fixture->texts(), (QStringList{"(12) apples", "2 hands", "3 hands"}));
        QVERIFY(pane().finder_list->alternatingRowColors());
        // An empty result is stored as kNothingFound, lists nothing, and gives no message because
        // the text box is empty.
        pane().onSignsFound({});
        QCOMPARE(pane().parameter_filter, QList<qint64>{FinderList::kNothingFound});
        QVERIFY(fixture->texts().isEmpty());
        QCOMPARE(info.count(), 0);
        // onClearSearch drops the restriction and the alternating colours and brings back all nine
        // rows.
        pane().onClearSearch();
        QVERIFY(pane().parameter_filter.isEmpty());
        QVERIFY(!pane().finder_list->alternatingRowColors());
        QCOMPARE(fixture->texts().size(), 9);
    }

    void otherSearchTypesLeaveTheRestriction()
    {
        QVERIFY(openMixed());
        // A "file" search sets no restriction and does not enter editing.
        searchType = QStringLiteral("file");
        pane().onSignsFound({pm().currentProject()->getSign(2)});
        QVERIFY(pane().parameter_filter.isEmpty());
        QVERIFY(!pane().editing);
    }

    void clearTextBoxIsToldOncePerRestriction()
    {
        QVERIFY(openMixed());
        QSignalSpy info(&pm(), &ProjectManager::show_info);
        // "zzz" hides every row allowed by the restriction, so the user is told once, with this
        // title and message.
        pane().text_filter = QStringLiteral("zzz");
        pane().setSearchFilter({2});
        QCOMPARE(info.count(), 1);
        QCOMPARE(info.first().at(0).toString(), QStringLiteral("Clear Text Box"));
        QCOMPARE(info.first().at(1).toString(),
                 QStringLiteral("Clear text box above finder list to view glosses for this search."));
        // A rebuild under the same restriction does not repeat the message; a new setSearchFilter
        // call does.
        pane().setupList();
        QCOMPARE(info.count(), 1);
        pane().setSearchFilter({2});
        QCOMPARE(info.count(), 2);
    }

    void clearTextBoxIsNotToldWhileUnglossedRowsShow()
    {
        fixture->addSign(1, QStringLiteral("cat"));
        fixture->addSign(2, {{21, {1}, {}}});
        QVERIFY(fixture->open());
        QSignalSpy info(&pm(), &ProjectManager::show_info);
        // The unglossed row of sense 21 still shows under the filter, so no message is expected.
        pane().text_filter = QStringLiteral("zzz");
        pane().setSearchFilter({1});
        QCOMPARE(info.count(), 0);
    }

    // The manager orders a component search by these rows; rows that still
    // carry an earlier restriction may hold none of the signs found.
    void rowsForTheManagerCarryTheRestriction()
    {
        QVERIFY(openMixed());
        // The restriction {6} is set before the component search, so the rows handed to the
        // manager are still those of sign 6.
        pane().setSearchFilter({6});
        pm().sign = pm().currentProject()->getSign(1);
        pm().findSignsByComponents({QStringLiteral("500")});
        QVERIFY(!pm().signs.isEmpty());
        QCOMPARE(ProjectQueries::idText(pm().sign->id), QStringLiteral("1"));
        const QVariantList rows = pane().getSignTextList();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value(QStringLiteral("sign_id")).toString(), QStringLiteral("6"));
        QCOMPARE(rows.first().toMap().value(QStringLiteral("text")).toString(), QStringLiteral("3 hands"));
        // The row map also carries the sense's dialect ids, here [2] for sense 61.
        QCOMPARE(rows.first().toMap().value(QStringLiteral("dialect_ids")).toList(), QVariantList{2});
        // The table view's own list must equal the pane's.
        QCOMPARE(pane().finder_list->getSignTextList(), rows);
    }

    void headerSorts()
    {
        QVERIFY(openMixed());
        const QStringList byDefault = fixture->texts();
        QStringList reversed = byDefault;
        std::reverse(reversed.begin(), reversed.end());
        QVERIFY(pane().finder_list->horizontalHeader()->isEnabled());
        // Pressing column 0 from the default order reverses it, and a second press restores it.
        pane().onHeaderPressed(0);
        QCOMPARE(fixture->texts(), reversed);
        pane().onHeaderPressed(0);
        QCOMPARE(fixture->texts(), byDefault);
        // Column 1 sorts by dialect text and sets dialect_sort to 1; a second press reverses that
        // order.
        pane().onHeaderPressed(1);
        QCOMPARE(pane().dialect_sort, 1);
        // Dialect texts: "" (focal alone), "C", "N, S", "S".
        QCOMPARE(fixture->texts(), (QStringList{"!?", "Abc", "hands", "5x abc", "(12) apples", "hand 2", "10 hands",
                                                "2 hands", "3 hands"}));
        pane().onHeaderPressed(1);
        QCOMPARE(fixture->texts(), (QStringList{"3 hands", "2 hands", "10 hands", "hand 2", "(12) apples", "5x abc",
                                                "hands", "Abc", "!?"}));
        // Going back to column 0 from the dialect sort gives a text order that is not the default
        // number-aware one.
        pane().onHeaderPressed(0);
        QCOMPARE(pane().dialect_sort, 0);
        // By text alone, without the number handling.
        QCOMPARE(fixture->texts(), (QStringList{"!?", "10 hands", "(12) apples", "2 hands", "3 hands", "5x abc",
                                                "Abc", "hand 2", "hands"}));
    }

    void headerSortIsRememberedAcrossRebuildsAndDictionaries()
    {
        QVERIFY(openMixed());
        // The dialect sort must survive both a rebuild and onProjectOpen.
        pane().onHeaderPressed(1);
        pane().setupList();
        QCOMPARE(pane().dialect_sort, 1);
        pane().onProjectOpen(true);
        QCOMPARE(pane().dialect_sort, 1);
        // After the switch to column 0, a rebuild is expected to keep the order captured before
        // the switch, and a further press reverses it.
        const QStringList byDefault = fixture->texts();
        pane().onHeaderPressed(0);
        QCOMPARE(pane().dialect_sort, 0);
        pane().setupList();
        QCOMPARE(fixture->texts(), byDefault);
        QStringList reversed = byDefault;
        std::reverse(reversed.begin(), reversed.end());
        pane().onHeaderPressed(0);
        QCOMPARE(fixture->texts(), reversed);
    }

    void headerIsDisabledForOneRow()
    {
        fixture->addSign(1, QStringLiteral("cat"));
        QVERIFY(fixture->open());
        // With a single row the header is disabled, and a press leaves the list as it is.
        QVERIFY(!pane().finder_list->horizontalHeader()->isEnabled());
        pane().onHeaderPressed(0);
        QCOMPARE(fixture->texts(), QStringList{"cat"});
    }

    void headerSortKeepsTheOpenedRowSelected()
    {
        QVERIFY(openMixed());
        // Piece 1 of sense 31 is "hand 2"; the header sort must keep that row current and
        // selected.
        pm().findSignById(3, 31, 1);
        pane().setupList();
        QCOMPARE(pane().finder_list->currentIndex().data().toString(), QStringLiteral("hand 2"));
        pane().onHeaderPressed(0);
        QCOMPARE(pane().finder_list->currentIndex().data().toString(), QStringLiteral("hand 2"));
        QVERIFY(pane().finder_list->selectionModel()->isRowSelected(pane().finder_list->currentIndex().row()));
    }

    void rebuildSelectsTheCurrentGloss()
    {
        QVERIFY(openMixed());
        pm().findSignById(3, 31, 0);
        QSignalSpy found(&pm(), &ProjectManager::signs_found);
        // The rebuild makes the manager's current gloss the current row and emits signs_found
        // once, with sign 3. selected_sign_id and selected_field record the choice, so a second
        // rebuild on the same row emits nothing.
        pane().setupList();
        QCOMPARE(pane().finder_list->currentIndex().data().toString(), QStringLiteral("10 hands"));
        QCOMPARE(found.count(), 1);
        QCOMPARE(foundIds(found), QStringList{"3"});
        QCOMPARE(pane().selected_sign_id, Json(3));
        QCOMPARE(pane().selected_field, 0);
        pane().setupList();
        QCOMPARE(found.count(), 1); // the same row: nothing to find again
    }

    void rebuildWithoutTheCurrentGlossOpensTheFirstRow()
    {
        QVERIFY(openMixed());
        // Sign 4 has only dialect 3, so filtering to dialect 1 drops it. Row 0, "!?" of sign 7,
        // then becomes current and is opened in the manager.
        pm().findSignById(4, 41, 0);
        pm().setSelectedDialectIds({1});
        pane().filterByDialects({1});
        QCOMPARE(pane().finder_list->currentIndex().row(), 0);
        QCOMPARE(ProjectQueries::idText(pm().sign->id), QStringLiteral("7"));
    }

    void searchingReopensTheSameRowAndEnds()
    {
        QVERIFY(openMixed());
        pm().findSignById(3, 31, 0);
        pane().setupList();
        QSignalSpy found(&pm(), &ProjectManager::signs_found);
        // While searching, picking the current row again emits signs_found once more and clears
        // the searching flag.
        searching = true;
        pane().selectGlossAtIndex(pane().finder_list->currentIndex());
        QCOMPARE(found.count(), 1);
        QVERIFY(!searching);
        // In a component search, picking a row leaves the searching flag set.
        searchType = QStringLiteral("comp");
        searching = true;
        pane().selectGlossAtIndex(pane().model()->index(0, 0));
        QVERIFY(searching);
        // An invalid index and a row beyond the model emit nothing, so the count stays at the one
        // added by row 0.
        pane().selectGlossAtIndex(QModelIndex());
        pane().selectGlossAtIndex(pane().model()->index(99, 0));
        QCOMPARE(found.count(), 2);
    }

    void followingTheSignPageUsesTheListsFilterRule_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("current");
        // "A" matches "hand 2" with case ignored, and "2" matches it as a number. Under "hands"
        // that piece is not listed, and the current row is expected to read "hands". Under "zzz"
        // nothing is listed, so the current index is invalid and reads as empty.
        QTest::newRow("no filter") << QString() << "hand 2";
        QTest::newRow("other case") << "A" << "hand 2";
        QTest::newRow("numeric filter") << "2" << "hand 2";
        QTest::newRow("piece not listed") << "hands" << "hands";
        QTest::newRow("nothing listed") << "zzz" << QString();
    }

    // The sign page chose the second piece of "10 hands; hand 2".
    void followingTheSignPageUsesTheListsFilterRule()
    {
        QFETCH(QString, filter);
        QFETCH(QString, current);
        QVERIFY(openMixed());
        pane().text_filter = filter;
        pane().setupList();
        pm().findSignById(3, 31, 1);
        pane().onSenseChanged();
        QCOMPARE(pane().finder_list->currentIndex().data().toString(), current);
    }

    void followingAMissingPieceDoesNothing()
    {
        QVERIFY(openMixed());
        pm().findSignById(1, 11, 0);
        pane().setupList();
        QSignalSpy found(&pm(), &ProjectManager::signs_found);
        // Sign 1 has no piece 4 and no sense 999; following either must emit nothing.
        pm().sign->current_sense_field = 4;
        pane().onSenseChanged();
        pm().sign->current_sense_id = 999;
        pm().sign->current_sense_field = 0;
        pane().onSenseChanged();
        QCOMPARE(found.count(), 0);
    }

    void editingListsTheCurrentSignOnly()
    {
        fixture->addSign(1, {{11, {1}, {{1, QStringLiteral("zeta; alpha")}}}, {12, {2}, {}}, {13, {3}, {{1, QStringLiteral("beta")}}}});
        fixture->addSign(2, QStringLiteral("other"));
        QVERIFY(fixture->open());
        pm().findSignById(1, 11, 0);
        // Editing lists only the current sign's glossed pieces, in piece order rather than sorted;
        // the unglossed sense 12 is left out. Nothing is selected, the pane is disabled, and the
        // search box and header are hidden.
        pane().enterEditingMode();
        QVERIFY(pane().editing);
        QCOMPARE(fixture->rows(), (QStringList{"1/11/0:zeta", "1/11/1:alpha", "1/13/0:beta"}));
        QVERIFY(!pane().finder_list->selectionModel()->hasSelection());
        QVERIFY(!pane().isEnabled());
        QVERIFY(pane().search_box->isHidden());
        QVERIFY(pane().finder_list->horizontalHeader()->isHidden());
        // Leaving editing restores the sorted list of the whole dictionary, with sense 12's empty
        // row first.
        pane().leaveEditingMode();
        QVERIFY(pane().isEnabled());
        QVERIFY(!pane().search_box->isHidden());
        QCOMPARE(fixture->texts(), (QStringList{"", "alpha", "beta", "other", "zeta"}));
    }

    void aNewSignFoundByGlossStartsEditing()
    {
        fixture->addSign(1, QStringLiteral("cat"));
        QVERIFY(fixture->open());
        SignPtr fresh = pm().currentProject()->getSign(1);
        // isNew is set on the project's own sign, and a gloss search that finds it must start
        // editing.
        fresh->isNew = true;
        pane().onSignsFound({fresh});
        QVERIFY(pane().editing);
    }

    void hidingUnglossedRows()
    {
        fixture->addSign(1, QStringLiteral("cat"));
        fixture->addSign(2, {{21, {1}, {}}});
        QVERIFY(fixture->open());
        QCOMPARE(fixture->texts(), (QStringList{"", "cat"}));
        // Row 0 is the unglossed sense. Hiding it while it is selected clears the selection and
        // emits signs_found once, with an empty list.
        pane().finder_list->selectRow(0);
        QSignalSpy found(&pm(), &ProjectManager::signs_found);
        pane().showEmptyGlosses(false);
        QVERIFY(pane().finder_list->isRowHidden(0));
        QVERIFY(!pane().finder_list->isRowHidden(1));
        QCOMPARE(found.count(), 1);
        QVERIFY(found.first().first().value<QList<SignPtr>>().isEmpty());
        QVERIFY(!pane().finder_list->selectionModel()->hasSelection());
        pane().showEmptyGlosses(true);
        QVERIFY(!pane().finder_list->isRowHidden(0));
        // Hiding is not kept across a rebuild: after setupList the unglossed row shows again.
        pane().showEmptyGlosses(false);
        pane().setupList();
        QVERIFY(!pane().finder_list->isRowHidden(0));
    }

    void closingEmptiesTheList()
    {
        QVERIFY(openMixed());
        QVERIFY(pane().search_box->isEnabled());
        // The manager closes the project first; the pane is then told and must empty the model,
        // disable the search box and header, and give no rows.
        pm().closeProject(false);
        pane().onProjectClosed();
        QCOMPARE(pane().model()->rowCount(), 0);
        QVERIFY(!pane().search_box->isEnabled());
        QVERIFY(!pane().finder_list->horizontalHeader()->isEnabled());
        QVERIFY(pane().getSignTextList().isEmpty());
    }

    void searchLanguageChangeClearsTheBoxAndRebuilds()
    {
        QVERIFY(openMixed());
        // The text typed here starts the delay; the language change must clear the box, stop the
        // timer and rebuild in language 3.
        pane().search_box->setText(QStringLiteral("hand"));
        pm().setSearchLangId(3);
        pane().onSearchLangChange();
        QVERIFY(pane().search_box->text().isEmpty());
        QVERIFY(!pane().textFilterTimer->isActive());
        QCOMPARE(fixture->texts().filter(QString::fromUtf8("χέρια")).size(), 1);
        // Eight senses: seven with no Greek gloss give empty rows, and sense 11 gives "χέρια".
        QCOMPARE(fixture->texts().size(), 8); // seven senses without Greek, one with
    }

    void fontChangesOfTheSearchLanguage()
    {
        QVERIFY(openMixed());
        // A size change for language 2 is ignored while language 1 is searched, so the size stays
        // at 12; a change for language 1 applies.
        pane().onFontSizeChange(2, 30);
        QCOMPARE(pane().current_font_size, 12);
        pane().onFontSizeChange(1, 20);
        QCOMPARE(pane().current_font_size, 20);
        pane().onFontFamilyChange(1, QStringLiteral("Serif"));
        QCOMPARE(pane().current_font_family, QStringLiteral("Serif"));
        // A family change for the search language also reaches the search box's font.
        QCOMPARE(pane().search_box->font().family(), QStringLiteral("Serif"));
    }
};

TALVO_APP_TEST(FinderListTest)
#include "tst_finder_list.moc"
