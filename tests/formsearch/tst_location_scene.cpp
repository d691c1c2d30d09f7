/*
 * Drives a LocationScene over a small dictionary from LocationFixture and checks which shapes it
 * shows, their fills, their stacking, the selection and the signals it sends. Each test builds a
 * FormDictionary of signs given as component code lists, optionally with a dialect, makes a scene
 * on its manager, and then puts it in view, edit or search form through onModelReset,
 * enterEditingMode or setupScene. The code lists below are in diagram order, which the expected
 * item lists and selected codes follow.
 */
#include "formsearch/location_scene.h"
#include "formsearch/location_shape.h"
#include "formsearch/location_svg.h"
#include "formsearch/location_view.h"
#include "location_fixture.h"
#include "manager/project_manager.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace LocationFixture;

namespace {

// Body codes in the order the scene lists them; the outer elbow "540" comes first because it lies
// beneath the body picture.
const QStringList kBodyCodes{"540", "500", "520", "530", "538", "548", "550", "558", "560", "568",
                             "570", "578", "580", "588", "590", "598", "5a0", "5a8", "5b0", "5b8",
                             "5c0", "5c2", "5c4", "5c8", "5d0", "5d8", "5e0", "5e8", "5f0", "5f4"};
// Head codes in scene order; the back of the head and its blank come before the head picture, the
// rest after it.
const QStringList kHeadCodes{"680", "BOH_Blank", "5f8", "600", "L_Blank", "608", "610", "618", "620", "628",
                             "630", "638", "640", "648", "650", "658", "660", "668", "670", "678",
                             "688", "690", "698", "6a0"};

QStringList everyItem()
{
    // Every item in editing or search form: the outer elbow, the body picture, the other body
    // shapes, the back of the head and its blank, the head picture, then the remaining head
    // shapes; for example "680" and "BOH_Blank" sit between the two "SVG" entries.
    return QStringList{"540", "SVG"} + kBodyCodes.mid(1) + kHeadCodes.mid(0, 2) + QStringList{"SVG"}
        + kHeadCodes.mid(2);
}

QColor fillOf(const LocationScene &scene, const QString &code)
{
    return shape(scene, code)->fill().color();
}

} // namespace

class LocationSceneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsShownInEachMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("present");
        // In view form only the sign's own location shapes appear, with the mouth blank always and
        // the back-of-head blank only alongside "680"; a non-location code such as "14c" or a code
        // with no shape such as "6ff" adds no item.
        QTest::newRow("viewing lips and back of head")
            << "view" << QStringList{"600", "680", "14c"}
            << QStringList{"SVG", "680", "BOH_Blank", "SVG", "600", "L_Blank"};
        QTest::newRow("viewing without head locations")
            << "view" << QStringList{"500", "5f4"} << QStringList{"SVG", "500", "5f4", "SVG", "L_Blank"};
        QTest::newRow("viewing a code without shape")
            << "view" << QStringList{"6ff", "520"} << QStringList{"SVG", "520", "SVG", "L_Blank"};
        QTest::newRow("editing shows every shape") << "edit" << QStringList{"500"} << everyItem();
        QTest::newRow("searching shows every shape") << "search" << QStringList{} << everyItem();
    }

    void itemsShownInEachMode()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, present);
        // One sign holding `codes`; the search flag is passed to the scene only for the search
        // row.
        FormDictionary dictionary({{codes}});
        LocationScene scene(*dictionary.manager, mode == QLatin1String("search"));
        dictionary.manager->findSignById(1);
        if (mode == QLatin1String("edit"))
            scene.enterEditingMode();
        else if (mode == QLatin1String("search"))
            scene.setupScene();
        else
            scene.onModelReset(dictionary.manager->sign);
        QCOMPARE(presentItems(scene), present);
    }

    void fillsFollowTheKindOfLocation()
    {
        FormDictionary dictionary({{{"600", "680", "5f4", "1000"}}});
        LocationScene scene(*dictionary.manager);
        dictionary.manager->findSignById(1);
        scene.onModelReset(dictionary.sign(1));
        // Selected head locations are red, the selected "in front of head" shape is blue, the
        // blanks are mid grey and unselected shapes light grey.
        QCOMPARE(fillOf(scene, "600"), QColor(255, 0, 0));
        QCOMPARE(fillOf(scene, "680"), QColor(255, 0, 0));
        QCOMPARE(fillOf(scene, "5f4"), QColor(0, 0, 255));
        QCOMPARE(fillOf(scene, "L_Blank"), QColor(128, 128, 128));
        QCOMPARE(fillOf(scene, "BOH_Blank"), QColor(128, 128, 128));
        QCOMPARE(fillOf(scene, "500"), QColor(211, 211, 211));
        QCOMPARE(fillOf(scene, "5e8"), QColor(211, 211, 211));
        // The mouth blank lies over the lips, the teeth and tongue over it;
        // the back-of-head blank over the back of the head, both behind the face.
        const auto z = [&scene](const char *code) {
            // A shape's place in ascending stacking order; a higher index lies above.
            return scene.items(Qt::AscendingOrder).indexOf(&shape(scene, code)->shapeItem());
        };
        // Editing shows every shape, so each code below is present when its index is looked up.
        scene.enterEditingMode();
        QVERIFY(z("600") < z("L_Blank"));
        QVERIFY(z("L_Blank") < z("608"));
        QVERIFY(z("L_Blank") < z("610"));
        QVERIFY(z("680") < z("BOH_Blank"));
        QVERIFY(z("BOH_Blank") < scene.items(Qt::AscendingOrder).indexOf(static_cast<QGraphicsItem *>(scene.head_svg)));
        QVERIFY(scene.items(Qt::AscendingOrder).indexOf(static_cast<QGraphicsItem *>(scene.head_svg)) < z("5f8"));
        // The outer elbow lies beneath the body picture.
        QVERIFY(z("540") < scene.items(Qt::AscendingOrder).indexOf(static_cast<QGraphicsItem *>(scene.body_svg)));
    }

    void noSignLeavesTheSceneEmpty()
    {
        FormDictionary dictionary({{{"500"}}});
        LocationScene scene(*dictionary.manager);
        // Before any sign is given, the scene holds a single picture item.
        QCOMPARE(presentItems(scene), QStringList{"SVG"});
        scene.onModelReset(dictionary.sign(1));
        // Resetting to no sign removes every item and every selection.
        scene.onModelReset(nullptr);
        QVERIFY(scene.items().isEmpty());
        QVERIFY(scene.getSelectedCodes().isEmpty());
    }

    void theSceneShowsTheSignItIsGiven()
    {
        FormDictionary dictionary({{{"500"}}, {{"520"}}});
        LocationScene scene(*dictionary.manager);
        dictionary.manager->findSignById(1);
        // The scene shows the sign it is handed, here sign 2, not the manager's current sign 1.
        scene.onModelReset(dictionary.sign(2));
        QCOMPARE(presentItems(scene), (QStringList{"SVG", "520", "SVG", "L_Blank"}));
        QCOMPARE(scene.getSelectedCodes(), QStringList{"520"});
    }

    void dialectFilterHidesLocationsUnusedWithinIt()
    {
        // Sign 1 (North) uses the lips and the back of the head; sign 2
        // (South) uses the lips and the weak hand.
        FormDictionary dictionary({{{"600", "680", "500"}, 1}, {{"600", "500"}, 2}});
        LocationScene scene(*dictionary.manager);
        scene.onModelReset(dictionary.sign(1));
        QCOMPARE(presentItems(scene), (QStringList{"SVG", "500", "680", "BOH_Blank", "SVG", "600", "L_Blank"}));
        // With dialect 2 only, "680", used only by the North sign, is hidden, and counts cover
        // only South signs: "500" drops from two signs to one.
        scene.filterByDialects({2});
        QCOMPARE(scene.dialect_filter, QList<qint64>{2});
        QCOMPARE(presentItems(scene), (QStringList{"SVG", "500", "SVG", "600", "L_Blank"}));
        QCOMPARE(scene.signCount("500"), 1);
        QCOMPARE(scene.signCount("680"), 0);
        // Every dialect is no filter.
        scene.filterByDialects({1, 2, 3});
        QVERIFY(scene.dialect_filter.isEmpty());
        QCOMPARE(presentItems(scene), (QStringList{"SVG", "500", "680", "BOH_Blank", "SVG", "600", "L_Blank"}));
        // With the filter cleared, both signs count again; a code no sign uses counts 0.
        QCOMPARE(scene.signCount("600"), 2);
        QCOMPARE(scene.signCount("0"), 0);
    }

    void selectedCodesInDiagramOrder()
    {
        FormDictionary dictionary({{{"6a0", "5f8", "680", "500", "14c", "540", "5f4"}}});
        LocationScene scene(*dictionary.manager);
        scene.onModelReset(dictionary.sign(1));
        // The sign lists its codes out of order and includes the non-location "14c"; the selection
        // comes back in diagram order without it.
        QCOMPARE(scene.getSelectedCodes(), (QStringList{"540", "500", "5f4", "680", "5f8", "6a0"}));
    }

    void highlightRemembersTheFillBeforeIt()
    {
        FormDictionary dictionary({{{"600", "500"}}});
        LocationScene scene(*dictionary.manager);
        scene.onModelReset(dictionary.sign(1));
        const QColor yellow(255, 255, 0);
        scene.highLiteItem("600");
        // Highlighting the same code twice keeps red, not yellow, as the remembered brush.
        scene.highLiteItem("600");
        QCOMPARE(fillOf(scene, "600"), yellow);
        QCOMPARE(scene.highlited_item_old_brush.color(), QColor(255, 0, 0));
        // Moving the highlight puts the remembered fill back on the old shape, so "600" is red
        // again.
        scene.highLiteItem("520");
        QCOMPARE(fillOf(scene, "600"), QColor(255, 0, 0));
        QCOMPARE(fillOf(scene, "520"), yellow);
        // A code without a shape, or a blank's, changes nothing.
        scene.highLiteItem("7ff");
        scene.highLiteItem("0");
        QCOMPARE(fillOf(scene, "520"), yellow);
        scene.highLiteItem(QString());
        // An empty code drops the highlight and puts the shape's own fill back.
        QCOMPARE(fillOf(scene, "520"), QColor(211, 211, 211));
        QCOMPARE(scene.highlited_item, nullptr);

        scene.highLiteItem("500");
        // Deselecting the highlighted shape also drops the highlight.
        scene.deselectItem("500");
        QCOMPARE(scene.highlited_item, nullptr);
        QCOMPARE(fillOf(scene, "500"), QColor(211, 211, 211));
        QCOMPARE(scene.getSelectedCodes(), QStringList{"600"});
    }

    void clearingReportsEverySelectedLocation()
    {
        FormDictionary dictionary({{{"600", "680", "540", "7ff"}}});
        LocationScene scene(*dictionary.manager);
        scene.onModelReset(dictionary.sign(1));
        QSignalSpy reported(&scene, &LocationScene::item_selected);
        scene.clear();
        // While the scene is not editable, clear sends nothing and keeps the selection.
        QCOMPARE(reported.count(), 0);
        QCOMPARE(scene.getSelectedCodes(), (QStringList{"540", "680", "600"}));

        scene.setEditable(true);
        scene.highLiteItem("600");
        scene.clear();
        // Once editable, clear reports each selected shape as deselected, in diagram order; "7ff"
        // has no shape and is not reported, though it leaves the unshaped codes too.
        QCOMPARE(reported.count(), 3);
        QCOMPARE(reported.at(0), (QVariantList{QStringLiteral("540"), false}));
        QCOMPARE(reported.at(1), (QVariantList{QStringLiteral("680"), false}));
        QCOMPARE(reported.at(2), (QVariantList{QStringLiteral("600"), false}));
        QVERIFY(scene.getSelectedCodes().isEmpty());
        QVERIFY(scene.unshapedCodes().isEmpty());
        QCOMPARE(scene.highlited_item, nullptr);
        for (LocationShape *each : scene.shapes())
            QCOMPARE(each->fill(), each->normal_brush);
    }

    void closingDeselectsWhetherEditableOrNot()
    {
        FormDictionary dictionary({{{"5c0", "618"}}});
        LocationScene scene(*dictionary.manager);
        scene.onModelReset(dictionary.sign(1));
        QSignalSpy reported(&scene, &LocationScene::item_selected);
        // clearOnClose reports both selected shapes even though the scene was never made editable.
        scene.clearOnClose();
        QCOMPARE(reported.count(), 2);
        QVERIFY(scene.getSelectedCodes().isEmpty());
    }

    void editingModeShowsTheCurrentSign()
    {
        FormDictionary dictionary({{{"500"}}, {{"520"}}});
        LocationScene scene(*dictionary.manager);
        dictionary.manager->findSignById(2);
        // Editing loads the manager's current sign, here sign 2.
        scene.enterEditingMode();
        QVERIFY(scene.editing);
        QVERIFY(scene.editable);
        QCOMPARE(scene.getSelectedCodes(), QStringList{"520"});
        scene.leaveEditingMode();
        QVERIFY(!scene.editing);
        QVERIFY(!scene.editable);
        // Leaving editing keeps sign 2 but shows it in view form again.
        QCOMPARE(presentItems(scene), (QStringList{"SVG", "520", "SVG", "L_Blank"}));
    }

    void tooltipsAreTheTranslatedNames()
    {
        // Unknown or unshaped codes have no tooltip.
        QCOMPARE(LocationScene::getTooltip("600"), QStringLiteral("Lips"));
        QCOMPARE(LocationScene::getTooltip("5f4"), QStringLiteral("In front of head"));
        QCOMPARE(LocationScene::getTooltip("0"), QString());
        QCOMPARE(LocationScene::getTooltip("7ff"), QString());
        FormDictionary dictionary({{{"500"}}});
        LocationScene scene(*dictionary.manager);
        // Tooltips are set when the scene is built, before any sign is given; the blanks get none
        // but keep their name as description.
        QCOMPARE(shape(scene, "540")->shapeItem().toolTip(), QStringLiteral("Outer elbow"));
        QCOMPARE(shape(scene, "L_Blank")->shapeItem().toolTip(), QString());
        QCOMPARE(shape(scene, "BOH_Blank")->shapeItem().toolTip(), QString());
        QCOMPARE(shape(scene, "L_Blank")->descript, QStringLiteral("L_Blank"));
    }
};

TALVO_APP_TEST(LocationSceneTest)
#include "tst_location_scene.moc"
