/*
 * Exercises the component palette (ComponentWidget) against a small picture tree and a six-sign
 * dictionary, checking what each page lists in count order and in group order. Each test builds a
 * fresh PaletteFixture, whose constructor points the palette at the tree, marks two codes
 * deprecated, adds a bare locations page and opens the project, so every page is already filled
 * when the test body starts. Tests then switch order with enterEditingMode and leaveEditingMode,
 * click tiles, filter by dialect or locate symbols, and read the results back through the small
 * list helpers. cleanup drops the two view settings some tests write, so later tests start from
 * the defaults again.
 */
#include "codes_dictionary.h"
#include "core/settings_store.h"
#include "finder/component_descriptions.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_item.h"
#include "formsearch/component_item_list.h"
#include "formsearch/component_item_widget.h"
#include "formsearch/component_page.h"
#include "formsearch/component_widget.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "picture_tree.h"
#include "test_registry.h"

#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

// Reads each row's code through ComponentItem::codeOf rather than its visible text, since in count
// order the text holds the sign count instead of the code.
QStringList codesOf(const ComponentItemList *list)
{
    QStringList codes;
    for (int row = 0; row < list->count(); ++row)
        codes.append(ComponentItem::codeOf(list->item(row)));
    return codes;
}

// Visible texts row by row; in count order with counts shown these are the counts, such as "4" and
// "1" for the sign types.
QStringList itemTexts(const ComponentItemList *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Only rows carrying a ComponentItemWidget are collected, so the result is empty for a plain list
// and its size is the number of tiles in group order.
QList<ComponentItemWidget *> tilesOf(const ComponentItemList *list)
{
    QList<ComponentItemWidget *> tiles;
    for (int row = 0; row < list->count(); ++row) {
        if (auto *tile = qobject_cast<ComponentItemWidget *>(list->itemWidget(list->item(row))))
            tiles.append(tile);
    }
    return tiles;
}

// Count label of each tile, for example "2 [4]"; rows without a tile add nothing.
QStringList labelsOf(const ComponentItemList *list)
{
    QStringList labels;
    for (const ComponentItemWidget *tile : tilesOf(list))
        labels.append(tile->countLabel->text());
    return labels;
}

// Returns the first row whose code equals the given one, or nullptr when no row has it; some
// callers dereference the result directly.
QListWidgetItem *itemWith(const ComponentItemList *list, const QString &code)
{
    for (int row = 0; row < list->count(); ++row) {
        if (ComponentItem::codeOf(list->item(row)) == code)
            return list->item(row);
    }
    return nullptr;
}

// Icons are compared as images rendered at one fixed size, so two icons match when their pictures
// at that size match, whatever QIcon objects hold them.
QImage normalIconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(12, 16)).toImage();
}

// A small picture tree and a dictionary of six signs:
//   1: 1001 145 1012 1021 32a 102a (dialect 1)   4: 1001 145 (dialect 2)
//   2: 1001 145 (dialect 1)                      5: 1001 145 14d (dialect 2)
//   3: 1003 145 14c (dialect 1)                  6: 14c 14d (dialect 3)
// and a palette on them, with "102a" and "102b" deprecated.
struct PaletteFixture
{
    PictureTree tree;
    CodesDictionary dictionary{{{1, {"1001", "145", "1012", "1021", "32a", "102a"}, {1}},
                                {2, {"1001", "145"}, {1}},
                                {3, {"1003", "145", "14c"}, {1}},
                                {4, {"1001", "145"}, {2}},
                                {5, {"1001", "145", "14d"}, {2}},
                                {6, {"14c", "14d"}, {3}}}};
    QAction back{QStringLiteral("back")};
    // Declared after the dictionary and the back action because it is built from the dictionary's
    // manager and that action list; moving it above them would hand it members not yet
    // constructed.
    ComponentWidget palette{*dictionary.manager, {&back}};
    QWidget locations;

    // The order matters: the picture folder and the deprecated list are set before
    // onProjectOpen(true), which is what fills the pages from the tree and the dictionary.
    PaletteFixture()
    {
        for (const QString &code : QStringList{"1000", "1001"})
            tree.addCode("signtype", "1000", code, {"{}00.png", "{}00.jpg"});
        tree.addCode("signtype", "1000", "1003", {"{}00.png"});
        // The ternary files 14d under group 14c and 101 under 100, while 100 and 144 head their
        // own groups; with 145 and 14c added just below, the handshapes form three groups: 100,
        // 144 and 14c.
        for (const QString &code : QStringList{"100", "101", "144", "14d"})
            tree.addCode("handshape", code == QLatin1String("14d") ? "14c" : code == QLatin1String("101") ? "100" : code,
                         code);
        tree.addCode("handshape", "144", "145", {"{}00.png", "{}00_photo_help.jpg"});
        tree.addCode("handshape", "14c", "14c", {"{}00.png", "{}00.jpg", "{}00_folder.png"});
        tree.addCode("changenature", "1010", "1010", {"{}00.png"});
        tree.addCode("changenature", "1010", "1012");
        tree.addCode("changelocation", "1020", "1021");
        tree.addCode("changelocation", "1020", "1022");
        for (const QString &code : QStringList{"1028", "102a", "102b"})
            tree.addCode("changemanner", "1028", code);
        tree.addCode("contact", "1030", "1030");
        tree.addCode("facehead", "2ff", "2ff");
        tree.addCode("facehead", "2ff", "32a");
        palette.compDir = tree.dir();
        palette.deprecatedCodesAll = QStringList{"102a", "102b"};
        palette.addLocationsPage(&locations);
        palette.onProjectOpen(true);
    }

    // Indexes 0 to 3 follow the motion boxes in order: nature of change, change of location
    // details, manner of change, contact.
    ComponentItemList *motion(int index) const { return palette.motionPage->lists().at(index); }
};

} // namespace

// The component palette: its pages in the count and the group order.
class ComponentWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test; hiddenCountsClearTextsAndLabels and resetIconsReloadsHandshapesOnly
    // write these keys, and without removing them later fixtures would start with counts hidden or
    // another image type.
    void cleanup()
    {
        getSettings()->remove(QStringLiteral("componentView/showCount"));
        getSettings()->remove(QStringLiteral("componentView/imageType"));
    }

    // Every tab's tooltip repeats its text and every tab has an icon; the page given to
    // addLocationsPage sits at index 2, between the handshapes and the motion page.
    void pagesTabsAndNames()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        QStringList texts;
        for (int i = 0; i < palette.count(); ++i) {
            texts.append(palette.tabText(i));
            QCOMPARE(palette.tabToolTip(i), palette.tabText(i));
            QVERIFY(!palette.tabIcon(i).isNull());
        }
        QCOMPARE(texts, (QStringList{"Sign types", "Handshapes", "Locations", "Motion", "Face/head/body"}));
        QCOMPARE(normalIconImage(palette.tabIcon(2)), normalIconImage(QIcon(QStringLiteral(":/body24.png"))));
        QCOMPARE(palette.findChild<ComponentPage *>(QStringLiteral("signtypePage")), palette.signtypePage);
        QCOMPARE(palette.findChild<ComponentPage *>(QStringLiteral("handshapePage")), palette.handshapePage);
        QCOMPARE(palette.signtypePage->cat, QStringLiteral("signtype"));
        QCOMPARE(palette.motionPage->cat, QStringLiteral("changenature_changelocation_changemanner_contact"));
        // The handshape page's toolbar holds exactly the back action handed to the palette's
        // constructor.
        QCOMPARE(palette.handshapePage->findChild<QToolBar *>()->actions(), QList<QAction *>{&fixture.back});
        QStringList titles;
        for (const QGroupBox *box : palette.motionPage->boxes)
            titles.append(box->title());
        QCOMPARE(titles, (QStringList{"Nature of change", "Change of location details", "Manner of change", "Contact"}));
        QCOMPARE(palette.motionPage->itemList2->objectName(), QStringLiteral("itemList2"));
        QCOMPARE(palette.faceheadPage->itemList->objectName(), QStringLiteral("itemList"));
    }

    // Counts traced from the fixture: 1001 is in signs 1, 2, 4 and 5, giving 4, and 1003 only in
    // sign 3, giving 1; 145 is in signs 1 to 5 (5), 14c in signs 3 and 6 (2), 14d in signs 5 and 6
    // (2). Codes no sign uses, such as 1000, 1010 or 1030, are left out, so the contact list ends
    // up empty.
    void countOrderShowsUsedCodesWithCounts()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        QCOMPARE(palette.display_order(), QStringLiteral("count"));
        QVERIFY(palette.show_count());
        QCOMPARE(codesOf(palette.signtypePage->itemList), (QStringList{"1001", "1003"}));
        QCOMPARE(itemTexts(palette.signtypePage->itemList), (QStringList{"4", "1"}));
        // Count order shows the handshapes at level 2, the single codes, not the group tiles.
        QCOMPARE(palette.handshapePage->level, 2);
        QCOMPARE(codesOf(palette.handshapePage->itemList), (QStringList{"145", "14c", "14d"}));
        QCOMPARE(itemTexts(palette.handshapePage->itemList), (QStringList{"5", "2", "2"}));
        QCOMPARE(codesOf(fixture.motion(0)), QStringList{"1012"});
        QCOMPARE(codesOf(fixture.motion(1)), QStringList{"1021"});
        // A deprecated code the dictionary uses is offered; one it does not is not.
        QCOMPARE(codesOf(fixture.motion(2)), QStringList{"102a"});
        QCOMPARE(codesOf(fixture.motion(3)), QStringList{});
        QCOMPARE(codesOf(palette.faceheadPage->itemList), QStringList{"32a"});
        // 102a is recorded because sign 1 uses it; 102b, deprecated as well, is used by no sign
        // and is not.
        QCOMPARE(palette.deprecatedCodesInProject, QStringList{"102a"});
    }

    void dialectFilterNarrowsTheCounts()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        // Only signs 4 and 5 are in dialect 2: 1001 and 145 each appear twice, 14d once (sign 5),
        // and 14c, 32a and 102a, used only in other dialects, drop out.
        palette.filterByDialects({2});
        QCOMPARE(palette.dialect_filter, QList<qint64>{2});
        QCOMPARE(codesOf(palette.signtypePage->itemList), QStringList{"1001"});
        QCOMPARE(itemTexts(palette.signtypePage->itemList), QStringList{"2"});
        QCOMPARE(codesOf(palette.handshapePage->itemList), (QStringList{"145", "14d"}));
        QCOMPARE(itemTexts(palette.handshapePage->itemList), (QStringList{"2", "1"}));
        QVERIFY(codesOf(palette.faceheadPage->itemList).isEmpty());
        QVERIFY(codesOf(fixture.motion(2)).isEmpty());

        // Choosing every dialect the dictionary has is stored as no filter at all, an empty list,
        // and 32a from sign 1 is listed again.
        palette.filterByDialects({1, 2, 3});
        QVERIFY(palette.dialect_filter.isEmpty());
        QCOMPARE(codesOf(palette.faceheadPage->itemList), QStringList{"32a"});
    }

    // In group order unused codes such as 1000, 1010, 1022, 1028 and 1030 appear too, yet the
    // deprecated 102b, which no sign uses, stays out while 102a stays in.
    void groupOrderOffersEveryCodeAndTiles()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        QSignalSpy back(&palette, &ComponentWidget::enableBack);
        palette.enterEditingMode();
        QCOMPARE(palette.display_order(), QStringLiteral("group"));
        QCOMPARE(codesOf(palette.signtypePage->itemList), (QStringList{"1000", "1001", "1003"}));
        QCOMPARE(palette.handshapePage->level, 1);
        QCOMPARE(tilesOf(palette.handshapePage->itemList).size(), 3);
        // Tiles follow the groups 100, 144 and 14c. Each label shows the tile code's own count,
        // then in brackets the sum over its group: 144 has 0 and 145 adds 5, giving "0 [5]"; 14c
        // has 2 and 14d adds 2, giving "2 [4]". It is a sum, not a count of distinct signs: signs
        // 3, 5 and 6 use the 14c group, yet the bracket reads 4.
        QCOMPARE(labelsOf(palette.handshapePage->itemList), (QStringList{"0 [0]", "0 [5]", "2 [4]"}));
        QCOMPARE(palette.handshapePage->itemList->item(1)->toolTip(), QStringLiteral("Four Fingers (Group)"));
        QCOMPARE(palette.handshapePage->itemList->item(1)->sizeHint(), QSize(60, 80));
        QCOMPARE(codesOf(fixture.motion(0)), (QStringList{"1010", "1012"}));
        QCOMPARE(codesOf(fixture.motion(1)), (QStringList{"1021", "1022"}));
        QCOMPARE(codesOf(fixture.motion(2)), (QStringList{"1028", "102a"}));
        QCOMPARE(codesOf(fixture.motion(3)), QStringList{"1030"});
        QCOMPARE(codesOf(palette.faceheadPage->itemList), (QStringList{"2ff", "32a"}));
        // Entering group order puts the pages at their top level, so enable_back is 0 and every
        // enableBack emitted on the way carries false.
        QCOMPARE(palette.enable_back, 0);
        QVERIFY(back.count() > 0);
        for (const QVariantList &arguments : std::as_const(back))
            QCOMPARE(arguments.first().toBool(), false);

        // Leaving editing brings back count order: only used sign types, and handshapes at level
        // 2.
        palette.leaveEditingMode();
        QCOMPARE(codesOf(palette.signtypePage->itemList), (QStringList{"1001", "1003"}));
        QCOMPARE(palette.handshapePage->level, 2);
    }

    void tileOpensItsGroupAndBackReturns()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        palette.enterEditingMode();
        palette.show();
        palette.setCurrentWidget(palette.handshapePage);
        // The spy is created after the page switch, so it records only what the click and
        // resetPages emit.
        QSignalSpy back(&palette, &ComponentWidget::enableBack);
        ComponentItemList *list = palette.handshapePage->itemList;
        // The second tile is group 144; clicking it opens the group at level 2 with its two codes
        // and turns the back action on.
        emit list->itemClicked(list->item(1));
        QCOMPARE(palette.handshapePage->level, 2);
        QCOMPARE(codesOf(list), (QStringList{"144", "145"}));
        QCOMPARE(palette.enable_back, 1);
        QCOMPARE(back.last().first().toBool(), true);

        // The window's back action refills the visible page.
        palette.resetPages();
        QCOMPARE(palette.handshapePage->level, 1);
        QCOMPARE(tilesOf(list).size(), 3);
        QCOMPARE(palette.enable_back, 0);
        QCOMPARE(back.last().first().toBool(), false);
    }

    void pageChangesWhileEditing()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        QSignalSpy back(&palette, &ComponentWidget::enableBack);
        palette.setCurrentWidget(&fixture.locations);
        QCOMPARE(back.count(), 0); // not editing: not followed
        palette.setCurrentWidget(palette.signtypePage);
        palette.enterEditingMode();
        back.clear();
        // While editing, switching to the locations page sets enable_back to 1 but reports false
        // through enableBack.
        palette.setCurrentWidget(&fixture.locations);
        QCOMPARE(palette.enable_back, 1);
        QCOMPARE(back.last().first().toBool(), false);
        // The tile of group 14c is opened while the locations page is current; the true on
        // enableBack only arrives once the handshape page becomes current.
        emit palette.handshapePage->itemList->itemClicked(palette.handshapePage->itemList->item(2));
        palette.setCurrentWidget(palette.handshapePage);
        QCOMPARE(back.last().first().toBool(), true);
        // Switching on to the motion page sets enable_back back to 0 and reports false.
        palette.setCurrentWidget(palette.motionPage);
        QCOMPARE(palette.enable_back, 0);
        QCOMPARE(back.last().first().toBool(), false);
    }

    // locateSymbol switches to the page holding the code; for a handshape in group order it opens
    // that code's group (144, showing 144 and 145) and makes 145 the current row.
    void locateSymbolOpensTheHandshapesGroup()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        palette.enterEditingMode();
        ComponentItem item(QStringLiteral("145"), fixture.tree.dir());
        palette.locateSymbol(&item);
        QCOMPARE(palette.currentWidget(), palette.handshapePage);
        QCOMPARE(codesOf(palette.handshapePage->itemList), (QStringList{"144", "145"}));
        QCOMPARE(ComponentItem::codeOf(palette.handshapePage->itemList->currentItem()), QStringLiteral("145"));

        // Code 500 has no entry in the picture tree; the expected result is the locations page.
        ComponentItem location(QStringLiteral("500"), fixture.tree.dir());
        palette.locateSymbol(&location);
        QCOMPARE(palette.currentWidget(), &fixture.locations);
        ComponentItem signType(QStringLiteral("1003"), fixture.tree.dir());
        palette.locateSymbol(&signType);
        QCOMPARE(palette.currentWidget(), palette.signtypePage);
        QCOMPARE(ComponentItem::codeOf(palette.signtypePage->itemList->currentItem()), QStringLiteral("1003"));
    }

    // Rows set beforehand in motion lists 0 and 3 must lose their selection when 1022 is located,
    // leaving a single selected item in motion list 1.
    void locateSymbolSelectsOneMotionList()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        palette.enterEditingMode();
        fixture.motion(0)->setCurrentRow(1);
        fixture.motion(3)->setCurrentRow(0);
        ComponentItem item(QStringLiteral("1022"), fixture.tree.dir());
        palette.locateSymbol(&item);
        QCOMPARE(palette.currentWidget(), palette.motionPage);
        QCOMPARE(fixture.motion(1)->selectedItems(), QList<QListWidgetItem *>{itemWith(fixture.motion(1), "1022")});
        QVERIFY(fixture.motion(0)->selectedItems().isEmpty());
        QVERIFY(fixture.motion(3)->selectedItems().isEmpty());

        // Pressing an item of one motion list clears the other lists.
        fixture.motion(0)->setCurrentRow(0);
        // setCurrentRow does not emit itemPressed, so the press is emitted by hand to reach the
        // palette's handler.
        emit fixture.motion(0)->itemPressed(fixture.motion(0)->item(0));
        QVERIFY(fixture.motion(1)->selectedItems().isEmpty());
    }

    void hiddenCountsClearTextsAndLabels()
    {
        // The setting is written before the fixture is built, so the palette starts with counts
        // hidden; the same three codes are still listed, only their texts and, in group order, the
        // tile labels are empty.
        getSettings()->setValue(QStringLiteral("componentView/showCount"), false);
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        QVERIFY(!palette.show_count());
        QCOMPARE(codesOf(palette.handshapePage->itemList), (QStringList{"145", "14c", "14d"}));
        QCOMPARE(itemTexts(palette.handshapePage->itemList), (QStringList{"", "", ""}));
        palette.enterEditingMode();
        QCOMPARE(labelsOf(palette.handshapePage->itemList), (QStringList{"", "", ""}));
    }

    void doubleClickSelectsCodesOnly()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        palette.enterEditingMode();
        QSignalSpy selected(&palette, &ComponentWidget::item_selected);
        // In group order row 0 of the handshape page is the tile of group 100, and double clicking
        // it emits no item_selected; a code in a motion list emits its code once.
        emit palette.handshapePage->itemList->itemDoubleClicked(palette.handshapePage->itemList->item(0));
        QCOMPARE(selected.count(), 0);
        emit fixture.motion(1)->itemDoubleClicked(itemWith(fixture.motion(1), "1021"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toString(), QStringLiteral("1021"));
    }

    void changeOfLocationDetailsBox()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        palette.onShowChangeLocationDetails(false);
        // boxes.at(1) is the change of location details box; the slot hides and shows it.
        QVERIFY(palette.motionPage->boxes.at(1)->isHidden());
        palette.onShowChangeLocationDetails(true);
        QVERIFY(!palette.motionPage->boxes.at(1)->isHidden());
    }

    void photoHelpToolTips()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        // The description must exist, or the tooltip checks below would compare against an empty
        // string.
        const QString description = ComponentDescriptions().symbol_dict().value(QStringLiteral("145"));
        QVERIFY(!description.isEmpty());
        QListWidgetItem *item = itemWith(palette.handshapePage->itemList, "145");
        // Among the fixture's addCode calls only 145 gets a _photo_help.jpg file; with photos on,
        // its tooltip becomes an img tag followed by the description, while 14c keeps its plain
        // description.
        palette.resetHandshapeToolTips(true);
        QVERIFY(item->toolTip().startsWith(QLatin1String("<img src='")));
        QVERIFY(item->toolTip().endsWith(QStringLiteral("<descript>%1</descript>").arg(description)));
        QCOMPARE(itemWith(palette.handshapePage->itemList, "14c")->toolTip(), QStringLiteral("Five Fingers Spread"));
        palette.resetHandshapeToolTips(false);
        QCOMPARE(item->toolTip(), description);
    }

    void resetIconsReloadsHandshapesOnly()
    {
        PaletteFixture fixture;
        ComponentWidget &palette = fixture.palette;
        QListWidgetItem *hand = itemWith(palette.handshapePage->itemList, "14c");
        QListWidgetItem *signType = itemWith(palette.signtypePage->itemList, "1001");
        // Icons are captured before the setting changes; after resetIcons the handshape icon must
        // differ, the sign type icon must not, and tab 0 must show the png of 1003.
        const QImage handBefore = normalIconImage(hand->icon());
        const QImage signTypeBefore = normalIconImage(signType->icon());
        getSettings()->setValue(QStringLiteral("componentView/imageType"), QStringLiteral("signwriting"));
        palette.resetIcons();
        QVERIFY(normalIconImage(hand->icon()) != handBefore);
        QCOMPARE(normalIconImage(signType->icon()), signTypeBefore);
        QCOMPARE(normalIconImage(palette.tabIcon(0)), normalIconImage(QIcon(fixture.tree.dir() + "/signtype/1000/1003/100300.png")));
    }

    void lookAtThePaletteAndTheList()
    {
        // The program's own pictures, on every page, in both orders.
        CodesDictionary dictionary({{1, {"1003", "14c", "186", "1012", "1023", "1029", "1030", "32a", "500"}, {1}},
                                    {2, {"1001", "14c", "100", "1011", "2ff"}, {1}},
                                    {3, {"1002", "203", "1f5", "1021", "1028", "1031"}, {2}}});
        ComponentWidget palette(*dictionary.manager);
        QWidget locations;
        palette.addLocationsPage(&locations);
        QVERIFY(!palette.compDir.isEmpty());
        palette.onProjectOpen(true);
        palette.resize(520, 640);
        palette.show();
        // TALVO_SCREENSHOT_DIR picks the folder; when it is unset or empty the test sandbox is
        // used.
        QByteArray folder = qgetenv("TALVO_SCREENSHOT_DIR");
        const QString shots = folder.isEmpty() ? TestRegistry::sandbox() : QString::fromLocal8Bit(folder);
        QStringList saved;
        // Each grab appends its path to saved, so all file names are printed together at the end.
        const auto grab = [&](const QString &name) {
            const QImage picture = palette.grab().toImage();
            QVERIFY(!picture.isNull());
            saved << shots + QStringLiteral("/palette_") + name + QStringLiteral(".png");
            QVERIFY(picture.save(saved.last()));
        };
        for (ComponentPage *page : palette.pages()) {
            palette.setCurrentWidget(page);
            grab(page->objectName() + QStringLiteral("_count"));
        }
        palette.enterEditingMode();
        for (ComponentPage *page : palette.pages()) {
            palette.setCurrentWidget(page);
            grab(page->objectName() + QStringLiteral("_group"));
        }
        // Opens the fifth handshape tile before its page is shown, for the open-group picture.
        emit palette.handshapePage->itemList->itemClicked(palette.handshapePage->itemList->item(4));
        palette.setCurrentWidget(palette.handshapePage);
        grab(QStringLiteral("handshape_group_open"));

        // findSignById fills manager->sign, which the drop list then shows.
        dictionary.manager->findSignById(1);
        ComponentDropWidget list(*dictionary.manager);
        list.resize(420, 70);
        list.onModelReset(dictionary.manager->sign);
        list.show();
        saved << shots + QStringLiteral("/component_list.png");
        QVERIFY(list.grab().save(saved.last()));
        qInfo("pictures: %s", qPrintable(saved.join(QLatin1Char(' '))));
    }

    void withoutDictionaryNothingIsCounted()
    {
        PictureTree tree;
        // Built on the shared test app's project manager rather than a CodesDictionary: counts are
        // not shown, the handshape page stays at level 0 after opening, and signCount reports 0.
        ComponentWidget palette(*ManagerTestApp::instance()->pm);
        palette.compDir = tree.dir();
        QCOMPARE(palette.display_order(), QStringLiteral("count"));
        QVERIFY(!palette.show_count());
        palette.onProjectOpen(true);
        QCOMPARE(palette.handshapePage->level, 0);
        QCOMPARE(palette.signCount(QStringLiteral("145")), 0);
    }
};

TALVO_APP_TEST(ComponentWidgetTest)
#include "tst_component_widget.moc"
