/*
 * Checks the sign pane's component parts together, the drop list, the location diagrams and the
 * clear button, then the palette's tabs, back action and dialect filters, and the search panel.
 * SignComponents connects the parts as the window does: picks and unpicks on the location scene
 * reach the list, removals and clicks in the list reach the diagrams, and the clear button clears
 * both. Tests load sign 1 from a CodesDictionary built from the given codes, hand it to both parts
 * with show, and then read back codes, dirty flags and spied signals. Editing is entered on the
 * manager first, then on each part; the last test only saves pictures of the panels.
 */
#include "codes_dictionary.h"
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_widget.h"
#include "formsearch/location_scene.h"
#include "formsearch/location_view.h"
#include "formsearch/search_component_widget.h"
#include "formsearch/search_dlg.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The sign pane's component list, clear button and location diagrams, wired
// to each other as the main window wires them.
struct SignComponents
{
    ComponentDropWidget list;
    LocationView locations;
    // The button is built from list, which is declared earlier and so already constructed.
    ClearParametersButton clear{&list};

    explicit SignComponents(ProjectManager &manager)
        : list(manager)
        , locations(manager)
    {
        // A pick (true) or unpick (false) on a diagram adds the location to the list or removes
        // it.
        QObject::connect(locations.scene(), &LocationScene::item_selected, &list, &ComponentDropWidget::onAddLocationItem);
        // A location removed from the list is unpicked on the diagrams, keeping both in step.
        QObject::connect(&list, &ComponentDropWidget::location_removed, &locations, &LocationView::onLocationRemoved);
        QObject::connect(&list, &ComponentDropWidget::locationItemClicked, &locations,
                         &LocationView::onLocationItemClicked);
        // Both slots run on one click, in the order they are connected: diagrams first, then the
        // list.
        QObject::connect(&clear, &QPushButton::clicked, &locations, &LocationView::clearLocations);
        QObject::connect(&clear, &QPushButton::clicked, &list, &ComponentDropWidget::clearComponents);
    }

    // What the window does for a found sign.
    void show(const SignPtr &sign)
    {
        // Both parts receive the same sign; nullptr shows no sign at all, as noSignHasNoCodes
        // checks.
        locations.scene()->onModelReset(sign);
        list.onModelReset(sign);
    }

    void enterEditing(ProjectManager &manager)
    {
        manager.enterEditingMode();
        list.enterEditingMode();
        locations.enterEditingMode();
    }

    // listCodes is what the list would store for the sign and locationCodes what the diagrams
    // would; together they make up the sign's codes.
    QStringList listCodes() const { return textsOf(list.getSignData()["componentCodes"]); }
    QStringList locationCodes() const { return textsOf(locations.getSignData()["componentCodes"]); }
};

} // namespace

class FormSearchPanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row splits the stored codes between the list and the diagrams. The rows put 500, 520,
    // 6a0 and fff with the diagrams and 4ff, 1000, 14c, 1003 and the non-hex zz with the list, so
    // the split falls between 4ff and 500 and between fff and 1000.
    void handBackTheStoredCodes_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QStringList>("locations");
        QTest::newRow("locations among the others")
            << QStringList{"500", "14c", "1000", "6a0"} << QStringList{"14c", "1000"} << QStringList{"500", "6a0"};
        QTest::newRow("not a hexadecimal code")
            << QStringList{"zz", "520", "1003"} << QStringList{"zz", "1003"} << QStringList{"520"};
        QTest::newRow("edges of the location range")
            << QStringList{"4ff", "500", "fff", "1000"} << QStringList{"4ff", "1000"} << QStringList{"500", "fff"};
        QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{};
    }

    void handBackTheStoredCodes()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, others);
        QFETCH(QStringList, locations);
        CodesDictionary dictionary(stored);
        SignComponents panels(*dictionary.manager);
        dictionary.manager->findSignById(1);
        QCOMPARE(dictionary.manager->sign->component_codes, stored);

        panels.show(dictionary.manager->sign);
        QCOMPARE(panels.listCodes(), others);
        QCOMPARE(panels.locationCodes(), locations);
        // code_list holds the list's own codes first, then the locations, each in stored order:
        // {"500","14c","1000","6a0"} becomes {"14c","1000","500","6a0"}.
        QCOMPARE(panels.list.code_list, others + locations);
        // Showing the sign, and later entering editing, must not mark either part dirty, as the
        // codes they hand back still equal the stored ones.
        QVERIFY(!panels.list.dirty());
        QVERIFY(!panels.locations.dirty());

        panels.enterEditing(*dictionary.manager);
        QCOMPARE(panels.listCodes(), others);
        QCOMPARE(panels.locationCodes(), locations);
        QVERIFY(!panels.list.dirty());
        QVERIFY(!panels.locations.dirty());

        // Leaving editing hands back the same codes again.
        panels.list.leaveEditingMode();
        panels.locations.leaveEditingMode();
        QCOMPARE(panels.listCodes(), others);
        QCOMPARE(panels.locationCodes(), locations);
    }

    void noSignHasNoCodes()
    {
        CodesDictionary dictionary({"500", "1000"});
        SignComponents panels(*dictionary.manager);
        dictionary.manager->findSignById(1);
        panels.show(dictionary.manager->sign);
        // Showing nullptr after a sign empties the list and the diagrams.
        panels.show(nullptr);
        QCOMPARE(panels.list.count(), 0);
        QVERIFY(panels.listCodes().isEmpty());
        QVERIFY(panels.locationCodes().isEmpty());
        // With the manager's sign gone too, neither part reports a change.
        dictionary.manager->sign.reset();
        QVERIFY(!panels.list.dirty());
        QVERIFY(!panels.locations.dirty());
    }

    void clearingWhileEditingEmptiesListAndDiagrams()
    {
        CodesDictionary dictionary({"500", "14c", "6a0"});
        SignComponents panels(*dictionary.manager);
        dictionary.manager->findSignById(1);
        panels.show(dictionary.manager->sign);
        panels.enterEditing(*dictionary.manager);
        QSignalSpy unpicked(panels.locations.scene(), &LocationScene::item_selected);
        QSignalSpy removed(&panels.list, &ComponentDropWidget::location_removed);
        QSignalSpy changed(&panels.list, &ComponentDropWidget::list_changed);

        // The click runs both connected slots; the list reports two location removals, 500 first,
        // and the diagrams unpick 500 with false.
        QTest::mouseClick(&panels.clear, Qt::LeftButton);
        QVERIFY(panels.listCodes().isEmpty());
        QVERIFY(panels.locationCodes().isEmpty());
        QCOMPARE(panels.list.count(), 0);
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("500"));
        QCOMPARE(unpicked.at(0), (QVariantList{QStringLiteral("500"), false}));
        QVERIFY(changed.count() >= 1);
        // The sign now differs from its stored form, and says so.
        QVERIFY(panels.list.dirty());
        QVERIFY(panels.locations.dirty());
    }

    void clearingOutsideEditingLeavesTheLocations()
    {
        CodesDictionary dictionary({"500", "14c"});
        SignComponents panels(*dictionary.manager);
        dictionary.manager->findSignById(1);
        panels.show(dictionary.manager->sign);
        QSignalSpy unpicked(panels.locations.scene(), &LocationScene::item_selected);
        // Outside editing clearLocations unpicks nothing and 500 stays on the diagrams.
        panels.locations.clearLocations();
        QCOMPARE(unpicked.count(), 0);
        QCOMPARE(panels.locationCodes(), QStringList{"500"});
    }

    void closingUnpicksEveryLocation()
    {
        CodesDictionary dictionary({"500", "14c", "520"});
        SignComponents panels(*dictionary.manager);
        dictionary.manager->findSignById(1);
        panels.show(dictionary.manager->sign);
        QSignalSpy unpicked(panels.locations.scene(), &LocationScene::item_selected);
        panels.locations.onProjectClosed();
        QVERIFY(panels.locationCodes().isEmpty());
        // Each unpick also comes back once from the list's removal.
        QStringList codes;
        // Reports repeat, so each code is kept once in order of first appearance, and every report
        // must be an unpick.
        for (const QVariantList &report : std::as_const(unpicked)) {
            QCOMPARE(report.at(1).toBool(), false);
            if (!codes.contains(report.at(0).toString()))
                codes.append(report.at(0).toString());
        }
        QCOMPARE(codes, (QStringList{"500", "520"}));
        // 14c is not a location and stays in the list.
        QCOMPARE(panels.list.code_list, QStringList{"14c"});
    }

    void rightClickRemovesOnlyWhileEditable()
    {
        CodesDictionary dictionary({"14c", "1000"});
        SignComponents panels(*dictionary.manager);
        dictionary.manager->findSignById(1);
        panels.show(dictionary.manager->sign);
        panels.list.resize(400, 80);
        panels.list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panels.list));
        // The centre of row 0 is taken once and reused after editing starts; outside editing the
        // right click leaves code_list unchanged.
        const QPoint first = panels.list.visualItemRect(panels.list.item(0)).center();
        panels.list.setCurrentRow(0);
        QTest::mouseClick(panels.list.viewport(), Qt::RightButton, {}, first);
        QCOMPARE(panels.list.code_list, (QStringList{"14c", "1000"}));

        panels.enterEditing(*dictionary.manager);
        panels.list.setCurrentRow(0);
        QTest::mouseClick(panels.list.viewport(), Qt::RightButton, {}, first);
        // The items show in display order: the sign type comes first.
        QCOMPARE(panels.list.code_list, QStringList{"14c"});
        QVERIFY(panels.list.dirty());
    }

    void clickedItemNamesOnlyLocations()
    {
        CodesDictionary dictionary({"14c", "500"});
        SignComponents panels(*dictionary.manager);
        dictionary.manager->findSignById(1);
        panels.show(dictionary.manager->sign);
        QSignalSpy clicked(&panels.list, &ComponentDropWidget::locationItemClicked);
        // item(1) is 500 and item(0) is 14c: the location click emits its code, the other an empty
        // QString.
        emit panels.list.itemClicked(panels.list.item(1));
        emit panels.list.itemClicked(panels.list.item(0));
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("500"));
        QCOMPARE(clicked.at(1).at(0).toString(), QString());
        // After both clicks no diagram item is left highlighted.
        QCOMPARE(panels.locations.scene()->highlited_item, nullptr);
    }

    void locationsPickedAndUnpickedReachTheList()
    {
        CodesDictionary dictionary({"14c"});
        SignComponents panels(*dictionary.manager);
        dictionary.manager->findSignById(1);
        panels.show(dictionary.manager->sign);
        panels.enterEditing(*dictionary.manager);
        QSignalSpy removed(&panels.list, &ComponentDropWidget::location_removed);
        // A pick of 6a0 on the diagrams appends it after 14c.
        emit panels.locations.scene()->item_selected(QStringLiteral("6a0"), true);
        QCOMPARE(panels.list.code_list, (QStringList{"14c", "6a0"}));
        // A location already listed is refused with a message.
        DialogAnswerer::answer(QStringLiteral("OK"));
        emit panels.locations.scene()->item_selected(QStringLiteral("6a0"), true);
        // No answer left pending shows the message box was raised and answered, and the list stays
        // unchanged.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QCOMPARE(panels.list.code_list, (QStringList{"14c", "6a0"}));
        // The unpick removes 6a0 and emits location_removed exactly once.
        emit panels.locations.scene()->item_selected(QStringLiteral("6a0"), false);
        QCOMPARE(panels.list.code_list, QStringList{"14c"});
        QCOMPARE(removed.count(), 1);
    }

    void changeOfLocationDetailsFollowTheSign_data()
    {
        // Viewing always shows the details box; while editing it is shown only when the sign holds
        // 1012.
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("viewing, without") << false << QStringList{"14c"} << true;
        QTest::newRow("editing, without") << true << QStringList{"14c"} << false;
        QTest::newRow("editing, with") << true << QStringList{"14c", "1012"} << true;
    }

    void changeOfLocationDetailsFollowTheSign()
    {
        QFETCH(bool, editing);
        QFETCH(QStringList, codes);
        QFETCH(bool, shown);
        CodesDictionary dictionary(codes);
        ComponentDropWidget list(*dictionary.manager);
        ComponentWidget palette(*dictionary.manager);
        QObject::connect(&list, &ComponentDropWidget::show_change_location_details, &palette,
                         &ComponentWidget::onShowChangeLocationDetails);
        // The palette starts in the opposite state, so the comparison only passes if the list
        // really emitted show_change_location_details with the expected value.
        palette.onShowChangeLocationDetails(!shown);
        dictionary.manager->findSignById(1);
        // editing is set on the list directly, without the manager entering editing.
        list.editing = editing;
        list.onModelReset(dictionary.manager->sign);
        QCOMPARE(palette.show_change_location_details, shown);
    }

    void paletteTabsAndBackAction()
    {
        CodesDictionary dictionary({"14c"});
        QAction back(QStringLiteral("back"));
        ComponentWidget palette(*dictionary.manager, {&back});
        LocationView locations(*dictionary.manager);
        palette.addLocationsPage(&locations);
        QStringList texts;
        for (int i = 0; i < palette.count(); ++i)
            texts.append(palette.tabText(i));
        QCOMPARE(texts, (QStringList{"Sign types", "Handshapes", "Locations", "Motion", "Face/head/body"}));
        // Index 2 of the palette is the LocationView given to addLocationsPage.
        QCOMPARE(palette.widget(2), &locations);
        auto *bar = palette.handshapePage->findChild<QToolBar *>();
        QVERIFY(bar);
        QCOMPARE(bar->actions(), QList<QAction *>{&back});

        // A bare QListWidgetItem with 500 in Qt::UserRole is enough for locateSymbol; starting
        // from tab 0 shows that it switched to the locations page.
        QListWidgetItem location(QStringLiteral("500"));
        location.setData(Qt::UserRole, QStringLiteral("500"));
        palette.setCurrentIndex(0);
        palette.locateSymbol(&location);
        QCOMPARE(palette.currentWidget(), &locations);
    }

    void paletteWithdrawsTheBackActionOnlyWhileEditing()
    {
        CodesDictionary dictionary({"14c"});
        ComponentWidget palette(*dictionary.manager);
        QSignalSpy back(&palette, &ComponentWidget::enableBack);
        // Outside editing resetPages emits nothing; while editing, resetPages(true) emits only
        // false and leaves enable_back at 0.
        palette.resetPages();
        QCOMPARE(back.count(), 0);
        palette.enterEditingMode();
        palette.resetPages(true);
        QVERIFY(back.count() > 0);
        for (const QVariantList &arguments : std::as_const(back))
            QCOMPARE(arguments.at(0).toBool(), false);
        QCOMPARE(palette.enable_back, 0);
    }

    void dialectFiltersAreKeptUnlessComplete_data()
    {
        QTest::addColumn<QList<qint64>>("given");
        QTest::addColumn<QList<qint64>>("kept");
        // An empty list stays empty, all three dialects collapse to the empty list, and a partial
        // choice is kept as given.
        QTest::newRow("none") << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("all three") << QList<qint64>{1, 2, 3} << QList<qint64>{};
        QTest::newRow("two") << QList<qint64>{1, 3} << QList<qint64>{1, 3};
    }

    void dialectFiltersAreKeptUnlessComplete()
    {
        QFETCH(QList<qint64>, given);
        QFETCH(QList<qint64>, kept);
        CodesDictionary dictionary({"14c"});
        ComponentWidget palette(*dictionary.manager);
        ComponentDropWidget list(*dictionary.manager);
        LocationView locations(*dictionary.manager);
        // Palette, list and location scene apply the same rule to the same input.
        palette.filterByDialects(given);
        list.filterByDialects(given);
        locations.filterByDialects(given);
        QCOMPARE(palette.dialect_filter, kept);
        QCOMPARE(list.dialect_filter, kept);
        QCOMPARE(locations.scene()->dialect_filter, kept);
    }

    void markedSignDisablesListAndDiagrams()
    {
        CodesDictionary dictionary({"14c"});
        SignComponents panels(*dictionary.manager);
        // onDeleteSign disables and re-enables the list and the diagrams together.
        panels.list.onDeleteSign(true);
        panels.locations.onDeleteSign(true);
        QVERIFY(!panels.list.isEnabled());
        QVERIFY(!panels.locations.isEnabled());
        panels.list.onDeleteSign(false);
        panels.locations.onDeleteSign(false);
        QVERIFY(panels.list.isEnabled());
        QVERIFY(panels.locations.isEnabled());
    }

    void searchPanelHoldsItsParts()
    {
        CodesDictionary dictionary({"14c"});
        SearchDlg panel(*dictionary.manager);
        // The search panel's parts are found by object name and match its members; the list is
        // editable, the scene is both searching and editable from the start, the palette's
        // locations page is the panel's own location view, and clear starts disabled.
        QCOMPARE(panel.findChild<ComponentDropWidget *>(QStringLiteral("comp_search_list")), panel.comp_search_list);
        QCOMPARE(panel.findChild<SearchComponentWidget *>(QStringLiteral("comp_widget")), panel.comp_widget);
        QCOMPARE(panel.findChild<LocationView *>(QStringLiteral("location_widget")), panel.location_widget);
        QVERIFY(panel.comp_search_list->editable);
        QVERIFY(panel.location_widget->scene()->searching);
        QVERIFY(panel.location_widget->scene()->editable);
        QCOMPARE(panel.comp_widget->locations_page, panel.location_widget);
        QVERIFY(!panel.clear_btn->isEnabled());

        QSignalSpy opened(&panel, &SearchDlg::project_open);
        // onProjectOpen passes the opening on through project_open exactly once.
        panel.onProjectOpen(true);
        QCOMPARE(opened.count(), 1);

        dictionary.manager->findSignById(1);
        // The found signs are kept in last_signs.
        panel.onSignsFound({dictionary.manager->sign});
        QCOMPARE(panel.last_signs, QList<SignPtr>{dictionary.manager->sign});
    }

    void searchPanelClearsItsParameters()
    {
        CodesDictionary dictionary({"14c"});
        SearchDlg panel(*dictionary.manager);
        // 500 is picked on the diagrams before 14c is selected, yet code_list puts 14c first: the
        // list's own codes come before the locations.
        emit panel.location_widget->scene()->item_selected(QStringLiteral("500"), true);
        panel.comp_search_list->onItemSelected(QStringLiteral("14c"));
        QCOMPARE(panel.comp_search_list->code_list, (QStringList{"14c", "500"}));
        // The button is enabled by hand; its click empties the list and disables it again.
        panel.clear_btn->setEnabled(true);
        QTest::mouseClick(panel.clear_btn, Qt::LeftButton);
        QVERIFY(panel.comp_search_list->code_list.isEmpty());
        QVERIFY(!panel.clear_btn->isEnabled());
    }

    void lookAtThePanels()
    {
        CodesDictionary dictionary({"500", "14c", "1000"});
        dictionary.manager->findSignById(1);
        QWidget pane;
        // The widgets made with new are placed in layouts on pane, which takes ownership of them
        // and deletes them with it; both pictures go into the sandbox.
        auto *column = new QVBoxLayout(&pane);
        auto *row = new QHBoxLayout;
        auto *list = new ComponentDropWidget(*dictionary.manager);
        auto *clear = new ClearParametersButton(list);
        list->setFixedHeight(70); // as the window has it
        row->addWidget(list);
        row->addWidget(clear);
        column->addLayout(row);
        auto *palette = new ComponentWidget(*dictionary.manager);
        auto *locations = new LocationView(*dictionary.manager);
        palette->addLocationsPage(locations);
        palette->setCurrentWidget(locations);
        column->addWidget(palette);
        list->onModelReset(dictionary.manager->sign);
        pane.resize(420, 420);
        pane.show();
        const QString panePicture = TestRegistry::sandbox() + QStringLiteral("/sign_components.png");
        QVERIFY(pane.grab().save(panePicture));
        SearchDlg search(*dictionary.manager);
        search.resize(600, 400);
        search.show();
        const QString searchPicture = TestRegistry::sandbox() + QStringLiteral("/search_panel.png");
        QVERIFY(search.grab().save(searchPicture));
        qInfo("pictures: %s %s", qPrintable(panePicture), qPrintable(searchPicture));
    }
};

TALVO_APP_TEST(FormSearchPanelsTest)
#include "tst_form_search_panels.moc"
