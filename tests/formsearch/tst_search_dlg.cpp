/*
 * Exercises the sign-search panel end to end: clicks on the location diagram, picks from the
 * component palette, the clear button and the dialogs the panel raises. ShownPanel wires the panel
 * the way the main window does, so each emitted parameter list runs the manager's component search
 * and the result comes back through onSignsFound. Each test builds a fresh FormDictionary from
 * searchSigns() and a fresh panel, then checks which shapes show, their count labels, the palette
 * counts and the panel's lists. Dialogs are answered from the DialogAnswerer queue, which init
 * empties before every test.
 */
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_page.h"
#include "formsearch/component_item_list.h"
#include "formsearch/location_scene.h"
#include "formsearch/location_shape.h"
#include "formsearch/location_view.h"
#include "formsearch/search_component_widget.h"
#include "formsearch/search_dlg.h"
#include "location_fixture.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace LocationFixture;

namespace {

// The tests only check that the asked text contains this sentence, so the dialog may add more text
// around it.
const QString kNoMoreSigns = QStringLiteral("Your current search can find no more signs.");

// Sign 1 and 2 use the weak hand, sign 1 the lips too; sign 3 the wrist,
// sign 4 the back of the head, sign 5 the neck.
// The palette item of `code` in `list`, or none.
QListWidgetItem *itemOf(const QListWidget *list, const char *code)
{
    // Linear scan that returns the first row whose code matches, compared through
    // ComponentDropWidget::codeOf rather than the item's text, since the item text holds the
    // count.
    for (int row = 0; row < list->count(); ++row) {
        if (ComponentDropWidget::codeOf(list->item(row)) == QLatin1String(code))
            return list->item(row);
    }
    // A null result lets a test tell a code that was removed from a page apart from one that is
    // only hidden; callers that dereference the result expect the code to be present.
    return nullptr;
}

QList<FormDictionary::SignForm> searchSigns()
{
    // In this order the tests take these entries as signs 1 to 5: dictionary.sign(1) and sign(2)
    // are the two that hold 500, and sign(3) is the one that holds 520.
    return {{{"1000", "14c", "500", "600"}, 1}, {{"1000", "14c", "500"}, 2}, {{"1000", "14c", "520"}, 1},
            {{"1003", "18d", "680"}, 1},        {{"1003", "5c0"}, 1}};
}

// The search panel on screen, searching the way the main window has it
// search: each parameter list handed over runs the manager's search, whose
// result comes back to the panel.
struct ShownPanel
{
    SearchDlg panel;
    // The last list handed over, kept so a test can check exactly what was searched.
    QStringList searched_codes;
    // Counts every emitted list, including an empty one.
    int searches = 0;

    explicit ShownPanel(ProjectManager &manager)
        : panel(manager)
    {
        // An empty list still counts as a search but never reaches the manager;
        // aShapeClickSearchesOnce expects two searches after unpicking, with the second list
        // empty.
        QObject::connect(&panel, &SearchDlg::search_signs, &panel, [this, &manager](const QStringList &codes) {
            ++searches;
            searched_codes = codes;
            if (!codes.isEmpty())
                manager.findSignsByComponents(codes);
        });
        // Every signs_found result reaches the panel this way, including searches the panel did
        // not start, such as findSignById in otherSearchesDoNotNarrow.
        QObject::connect(&manager, &ProjectManager::signs_found, &panel, &SearchDlg::onSignsFound);
        // After this call used_location_comps holds the used codes, which
        // closingForgetsTheUsedLocations checks.
        panel.onProjectOpen(true);
        // The empty dialect list is the same call paletteListsNarrowToTheFoundSigns uses to undo a
        // filter of {1}.
        panel.location_widget->filterByDialects({});
        // The location page is made current so that mouse clicks land on shapes on screen.
        panel.comp_widget->setCurrentWidget(panel.location_widget);
        panel.resize(640, 560);
        panel.show();
        // A QVERIFY failure here returns only from the constructor: it is recorded, and the test
        // that built the panel keeps running.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }

    LocationScene &scene() const { return *panel.location_widget->scene(); }

    void click(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton)
    {
        LocationView *view = panel.location_widget;
        // QTest clicks take viewport coordinates, so the scene point is mapped through viewPoint
        // first.
        QTest::mouseClick(view->viewport(), button, {}, viewPoint(*view, scenePoint));
    }

    void click(const char *code, Qt::MouseButton button = Qt::LeftButton) { click(centreOf(scene(), code), button); }

    // The text the diagram shows for a shape; for example, 500 reads "2" because signs 1 and 2 use
    // it.
    QString label(const char *code) const { return panel.location_widget->countLabel(*shape(scene(), code)).text; }
};

} // namespace

class SearchDlgTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Both are static, so answers queued or questions recorded by one test would otherwise
        // leak into the next.
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    void withoutSearchOnlyUsedLocationsShow()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        for (const char *used : {"500", "600", "520", "680", "5c0"})
            QVERIFY2(isShown(shown.scene(), used), used);
        // None of the five signs uses these codes.
        for (const char *unused : {"5a0", "540", "618"})
            QVERIFY2(!isShown(shown.scene(), unused), unused);
        // The back-of-head blank goes with the back of the head, the
        // pictures and the mouth blank stay.
        QVERIFY(isShown(shown.scene(), "BOH_Blank"));
        QVERIFY(isShown(shown.scene(), "L_Blank"));
        QCOMPARE(shown.label("500"), QStringLiteral("2"));
    }

    void aShapeClickSearchesOnce()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        shown.click("500");
        QCOMPARE(shown.panel.comp_search_list->code_list, QStringList{"500"});
        QCOMPARE(shown.searches, 1);
        QCOMPARE(shown.searched_codes, QStringList{"500"});
        QVERIFY(shown.panel.clear_btn->isEnabled());
        // Signs 1 and 2 are exactly the ones that hold 500.
        QCOMPARE(shown.panel.signs_found, (QList<SignPtr>{dictionary.sign(1), dictionary.sign(2)}));

        // The diagram narrows to the found signs' locations, counted among them.
        QVERIFY(isShown(shown.scene(), "500"));
        QVERIFY(isShown(shown.scene(), "600"));
        QVERIFY(!isShown(shown.scene(), "520"));
        QVERIFY(!isShown(shown.scene(), "680"));
        QVERIFY(!isShown(shown.scene(), "BOH_Blank"));
        QCOMPARE(shown.label("500"), QStringLiteral("2"));
        QCOMPARE(shown.label("600"), QStringLiteral("1"));
        // comps keeps a code once for each found sign that has it: both signs 1 and 2 hold 1000.
        QCOMPARE(shown.panel.comps.count(QStringLiteral("1000")), 2);

        // Picking it again only says so; unpicking it searches once more.
        DialogAnswerer::answer(QStringLiteral("OK"));
        shown.panel.comp_search_list->onAddLocationItem(QStringLiteral("500"), true);
        // The queued OK is used up, so re-picking 500 raised a dialog, while the search count
        // stays at 1.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QCOMPARE(shown.searches, 1);
        QSignalSpy cleared(&shown.panel, &SearchDlg::clear_search);
        shown.click("500", Qt::RightButton);
        QCOMPARE(shown.searches, 2);
        QVERIFY(shown.searched_codes.isEmpty());
        QVERIFY(shown.panel.comp_search_list->code_list.isEmpty());
        // The check is at least one because the removal may emit clear_search more than once.
        QVERIFY(cleared.count() >= 1);
    }

    void aSecondParameterNarrowsFurther()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        // 1000 is in signs 1, 2 and 3, so 500 counts two, 520 counts one, and 680, which only sign
        // 4 has, goes.
        shown.panel.comp_search_list->onItemSelected(QStringLiteral("1000"));
        QCOMPARE(shown.searches, 1);
        QCOMPARE(shown.label("500"), QStringLiteral("2"));
        QCOMPARE(shown.label("520"), QStringLiteral("1"));
        QVERIFY(!isShown(shown.scene(), "680"));
        // The lips, on their rim.
        shown.click(QPointF(264, 112.5));
        QCOMPARE(shown.searches, 2);
        // The list keeps picking order, and only sign 1 holds both 1000 and 600.
        QCOMPARE(shown.searched_codes, (QStringList{"1000", "600"}));
        QCOMPARE(shown.panel.signs_found, QList<SignPtr>{dictionary.sign(1)});
        QCOMPARE(shown.label("500"), QStringLiteral("1"));
        QVERIFY(!isShown(shown.scene(), "520"));
        // A picked shape turns red; clearingRestoresEverything checks that unpicked shapes go back
        // to grey.
        QCOMPARE(shape(shown.scene(), "600")->fill().color(), QColor(255, 0, 0));
    }

    void paletteListsNarrowToTheFoundSigns()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        ComponentItemList *types = shown.panel.comp_widget->signtypePage->itemList;
        ComponentItemList *hands = shown.panel.comp_widget->handshapePage->itemList;
        // Before a search the palette shows every used code with its count.
        QCOMPARE(itemOf(types, "1000")->text(), QStringLiteral("3"));
        QCOMPARE(itemOf(hands, "18d")->text(), QStringLiteral("1"));

        shown.click("500");
        QCOMPARE(itemOf(types, "1000")->text(), QStringLiteral("2"));
        QVERIFY(!itemOf(types, "1000")->isHidden());
        // 1003 is only in signs 4 and 5, neither of which holds 500, so its item is hidden but
        // still in the list.
        QVERIFY(itemOf(types, "1003")->isHidden());
        QCOMPARE(itemOf(hands, "14c")->text(), QStringLiteral("2"));
        QVERIFY(itemOf(hands, "18d")->isHidden());
        shown.click(QPointF(264, 112.5));
        // Adding the lips leaves only sign 1, so 1000's count drops to 1.
        QCOMPARE(itemOf(types, "1000")->text(), QStringLiteral("1"));

        // A dialect filter refills the pages with the narrowed codes only.
        shown.panel.comp_widget->filterByDialects({1});
        // After the refill 1003 has no item at all, not merely a hidden one.
        QVERIFY(itemOf(types, "1003") == nullptr);
        QVERIFY(itemOf(types, "1000") != nullptr);
        shown.panel.comp_widget->filterByDialects({});

        shown.panel.onClear();
        // onClear shows the hidden items again and restores the full counts.
        QVERIFY(!itemOf(types, "1003")->isHidden());
        QVERIFY(!itemOf(hands, "18d")->isHidden());
        QCOMPARE(itemOf(types, "1000")->text(), QStringLiteral("3"));
    }

    void noMoreSignsIsToldOnce()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        DialogAnswerer::answer(QStringLiteral("OK"));
        // Two answers are queued; the end of the test checks that only one of them was used.
        DialogAnswerer::answer(QStringLiteral("OK"));
        shown.click("500");
        // Locations no found sign uses cannot be clicked any more.
        shown.click("520");
        QCOMPARE(shown.panel.comp_search_list->code_list, QStringList{"500"});
        shown.panel.comp_search_list->onItemSelected(QStringLiteral("1003"));
        // No sign holds both 1003 and 500, so the search finds nothing.
        QVERIFY(shown.panel.signs_found.isEmpty());
        // The diagram stays narrowed to the list's own codes.
        QCOMPARE(shown.panel.comps, (QStringList{"1003", "500"}));  // the list's display order
        QVERIFY(isShown(shown.scene(), "500"));
        QVERIFY(!isShown(shown.scene(), "600"));
        shown.panel.comp_search_list->onItemSelected(QStringLiteral("18d"));
        // The third search still runs after an empty result, but no second dialog appears, leaving
        // one answer queued.
        QCOMPARE(shown.searches, 3);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 1);
        const QStringList asked = DialogAnswerer::askedTexts();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().contains(kNoMoreSigns));
        QVERIFY(asked.first().contains(QStringLiteral("Clear the search field to continue.")));
        // Removes the unused answer so it cannot answer a dialog in the next test.
        DialogAnswerer::clearAnswers();
    }

    void clearingRestoresEverything()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        shown.click("500");
        shown.panel.comp_search_list->onItemSelected(QStringLiteral("14c"));
        // 500 and 14c leave signs 1 and 2, so 680 and the back of the head are hidden.
        QVERIFY(!isShown(shown.scene(), "680"));
        QSignalSpy cleared(&shown.panel, &SearchDlg::clear_search);
        QTest::mouseClick(shown.panel.clear_btn, Qt::LeftButton);
        QVERIFY(cleared.count() >= 1);
        QVERIFY(!shown.panel.clear_btn->isEnabled());
        QVERIFY(shown.panel.comp_search_list->code_list.isEmpty());
        QVERIFY(shown.panel.comps.isEmpty());
        QVERIFY(shown.panel.signs_found.isEmpty());
        QVERIFY(shown.scene().getSelectedCodes().isEmpty());
        QCOMPARE(shape(shown.scene(), "500")->fill().color(), QColor(211, 211, 211));
        // With the search gone, every used location shows again, including the back-of-head blank
        // that goes with 680.
        for (const char *used : {"500", "600", "520", "680", "5c0", "BOH_Blank"})
            QVERIFY2(isShown(shown.scene(), used), used);
        QVERIFY(!isShown(shown.scene(), "5a0"));
        QCOMPARE(shown.label("500"), QStringLiteral("2"));
    }

    void clearButtonFollowsTheList()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        QSignalSpy cleared(&shown.panel, &SearchDlg::clear_search);
        QVERIFY(shown.panel.already_cleared);
        shown.panel.comp_search_list->onItemSelected(QStringLiteral("1000"));
        QEvent poke(QEvent::User);
        // The test expects the panel to re-check the list whenever the list receives an event; any
        // event type, here a user event, is enough.
        QCoreApplication::sendEvent(shown.panel.comp_search_list, &poke);
        QVERIFY(!shown.panel.already_cleared);
        QVERIFY(shown.panel.clear_btn->isEnabled());
        // The list is emptied directly, past the panel's own clearing, so only the event check can
        // notice.
        shown.panel.comp_search_list->clear();
        shown.panel.comp_search_list->code_list.clear();
        const int before = cleared.count();
        QCoreApplication::sendEvent(shown.panel.comp_search_list, &poke);
        QCOMPARE(cleared.count(), before + 1);
        QVERIFY(shown.panel.already_cleared);
        QVERIFY(!shown.panel.clear_btn->isEnabled());
        QCoreApplication::sendEvent(shown.panel.comp_search_list, &poke);
        // A further event on the list while it is still empty emits nothing, because
        // already_cleared is set.
        QCOMPARE(cleared.count(), before + 1);
    }

    void noSearchWhileEditingOrClosing_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("closing");
        QTest::newRow("editing") << true << false;
        QTest::newRow("closing") << false << true;
    }

    void noSearchWhileEditingOrClosing()
    {
        QFETCH(bool, editing);
        QFETCH(bool, closing);
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        // The editing flag lives on this test's manager, which is destroyed with it.
        dictionary.manager->editing = editing;
        ManagerTestApp::instance()->closing = closing;
        shown.panel.comp_search_list->onItemSelected(QStringLiteral("1000"));
        // The application object outlives the test, so the flag is reset at once, before any
        // comparison could end the test early.
        ManagerTestApp::instance()->closing = false;
        QCOMPARE(shown.searches, 0);
        // The parameter is still recorded even though no search ran.
        QCOMPARE(shown.panel.comp_search_list->code_list, QStringList{"1000"});
    }

    void foundSignsWhileHiddenAreOnlyRemembered()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        shown.panel.hide();
        // The manager is called directly here; 520 is in sign 3 only.
        dictionary.manager->findSignsByComponents({QStringLiteral("520")});
        // While the panel is hidden, the result is only kept in last_signs, and the diagram and
        // lists are left as they were.
        QCOMPARE(shown.panel.last_signs, QList<SignPtr>{dictionary.sign(3)});
        QVERIFY(shown.panel.signs_found.isEmpty());
        QVERIFY(shown.panel.comps.isEmpty());
        QVERIFY(isShown(shown.scene(), "500"));
    }

    void otherSearchesDoNotNarrow()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        dictionary.manager->findSignById(4);
        // A search by id also reaches onSignsFound, but it does not narrow the panel.
        QCOMPARE(shown.panel.last_signs.size(), 1);
        QVERIFY(shown.panel.signs_found.isEmpty());
        QVERIFY(isShown(shown.scene(), "500"));
    }

    void closingForgetsTheUsedLocations()
    {
        FormDictionary dictionary(searchSigns());
        ShownPanel shown(*dictionary.manager);
        QVERIFY(shown.panel.used_location_comps.contains(QStringLiteral("5c0")));
        QSignalSpy closed(&shown.panel, &SearchDlg::project_closed);
        shown.panel.onProjectClosed();
        QVERIFY(shown.panel.used_location_comps.isEmpty());
        QCOMPARE(closed.count(), 1);
    }

    void clearButtonTooltips()
    {
        FormDictionary dictionary(searchSigns());
        // A bare panel with no ShownPanel wiring, which is enough to read the tooltip.
        SearchDlg panel(*dictionary.manager);
        QCOMPARE(panel.clear_btn->toolTip(),
                 QStringLiteral("Click to remove all search parameters, or%1<br>Drag and drop a single parameter onto "
                                "this icon to remove it.%2<br>Right-click on a parameter also removes it.")
                     .arg(QString(13, QLatin1Char(' ')), QString(12, QLatin1Char(' '))));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&panel, &change);
        // The test pins the text exactly as built and again after a LanguageChange, where
        // "Right-click" is quoted and the padding grows from 13 and 12 spaces to 17 and 16.
        QCOMPARE(panel.clear_btn->toolTip(),
                 QStringLiteral("Click to remove all search parameters, or%1<br>Drag and drop a single parameter onto "
                                "this icon to remove it.%2<br>\"Right-click\" on a parameter also removes it.")
                     .arg(QString(17, QLatin1Char(' ')), QString(16, QLatin1Char(' '))));
    }
};

TALVO_APP_TEST(SearchDlgTest)
#include "tst_search_dlg.moc"
