/*
 * Puts a LocationView on screen and checks it the way a user meets it: clicks and hovers on
 * shapes, the count labels drawn on them, fitting the diagrams on resize, the codes the view hands
 * back for a sign, and its reactions to removal, deletion marks, language changes and closing.
 * ShownView shows the view at a fixed size and turns scene points or shape codes into mouse events
 * through viewPoint and centreOf from LocationFixture; whitePixels reads the drawn viewport back
 * to see whether a count label was painted. Most tests make sign 1 current before building the
 * view, since enterEditingMode loads the manager's current sign.
 */
#include "formsearch/location_scene.h"
#include "formsearch/location_shape.h"
#include "formsearch/location_svg.h"
#include "formsearch/location_view.h"
#include "location_fixture.h"
#include "manager/project_manager.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace LocationFixture;

namespace {

// A view on screen, scaled as the user sees it.
struct ShownView
{
    // The view under test, built on the dictionary's manager.
    LocationView view;

    explicit ShownView(ProjectManager &manager, bool searching = false)
        : view(manager, searching)
    {
        view.resize(660, 580);
        view.show();
        // Mouse events and viewport grabs need the window to be actually shown.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    void click(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton)
    {
        // Maps the scene point into viewport coordinates and clicks there with no modifier keys.
        QTest::mouseClick(view.viewport(), button, {}, viewPoint(view, scenePoint));
    }

    void click(const char *code, Qt::MouseButton button = Qt::LeftButton)
    {
        click(centreOf(*view.scene(), code), button);
    }

    // The "componentCodes" entry of the sign data the view would store.
    QStringList handedBack() const { return textsOf(view.getSignData()["componentCodes"]); }
};

// The light pixels in the middle of the shape of `code` as the view shows
// it: on a red shape, only a count label draws them.
int whitePixels(LocationView &view, const char *code)
{
    const QRectF bounds = shape(*view.scene(), code)->shapeItem().sceneBoundingRect();
    // Keeps the central half of the shape's box in each direction; a 40 by 20 box gives a 20 by 10
    // middle.
    const QRectF middle = bounds.adjusted(bounds.width() / 4, bounds.height() / 4, -bounds.width() / 4,
                                          -bounds.height() / 4);
    const QRect area(viewPoint(view, middle.topLeft()), viewPoint(view, middle.bottomRight()));
    const QImage image = view.viewport()->grab().toImage();
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Counts only near-white pixels, with every channel above 200.
            if (colour.red() > 200 && colour.green() > 200 && colour.blue() > 200)
                ++found;
        }
    }
    return found;
}

} // namespace

class LocationViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leftClickPicksRightClickUnpicks()
    {
        FormDictionary dictionary({{{"14c"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.enterEditingMode();
        QSignalSpy picked(shown.view.scene(), &LocationScene::item_selected);
        QSignalSpy amended(dictionary.manager, &ProjectManager::dirty);

        // A left click on an unselected shape selects it, reports it and marks the project dirty
        // once.
        shown.click("500");
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0), (QVariantList{QStringLiteral("500"), true}));
        QCOMPARE(shape(*shown.view.scene(), "500")->fill().color(), QColor(255, 0, 0));
        QCOMPARE(shown.view.getSelectedCodes(), QStringList{"500"});
        QCOMPARE(amended.count(), 1);

        // A left click on a selected shape and a right click on an
        // unselected one change nothing.
        shown.click("500");
        shown.click("520", Qt::RightButton);
        QCOMPARE(picked.count(), 1);

        // A right click on a selected shape deselects it and reports that.
        shown.click("500", Qt::RightButton);
        QCOMPARE(picked.count(), 2);
        QCOMPARE(picked.at(1), (QVariantList{QStringLiteral("500"), false}));
        // The pointer is still over the shape.
        QCOMPARE(shape(*shown.view.scene(), "500")->fill().color(), QColor(255, 192, 203));
        QVERIFY(shown.view.getSelectedCodes().isEmpty());
    }

    void spatialShapesTurnBlue()
    {
        FormDictionary dictionary({{{"14c"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.enterEditingMode();
        shown.click("5e8");
        QCOMPARE(shape(*shown.view.scene(), "5e8")->fill().color(), QColor(0, 0, 255));
    }

    void theMouthBlankSwallowsAClick()
    {
        FormDictionary dictionary({{{"14c"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.enterEditingMode();
        QSignalSpy picked(shown.view.scene(), &LocationScene::item_selected);
        // Scene points: the first falls on the mouth blank, which catches the click; the second
        // lies on the lips' rim.
        shown.click(QPointF(248, 126));
        QCOMPARE(picked.count(), 0);
        QVERIFY(shown.view.getSelectedCodes().isEmpty());
        // The lips are picked on their rim.
        shown.click(QPointF(264, 112.5));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0), (QVariantList{QStringLiteral("600"), true}));
    }

    void theOuterElbowIsPickedThroughThePicture()
    {
        FormDictionary dictionary({{{"14c"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.enterEditingMode();
        const QPointF elbow = centreOf(*shown.view.scene(), "540");
        // The elbow's centre lies over the body picture, yet the click still reaches the shape
        // beneath it.
        QVERIFY(shown.view.scene()->body_svg->sceneBoundingRect().contains(elbow));
        shown.click(elbow);
        QCOMPARE(shown.view.getSelectedCodes(), QStringList{"540"});
    }

    void hoverRecoloursUnselectedShapes()
    {
        FormDictionary dictionary({{{"500", "5e8", "520"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.scene()->onModelReset(dictionary.manager->sign);
        LocationScene &scene = *shown.view.scene();
        // Outside editing too; selected shapes keep their fill.
        shape(scene, "520")->setSelected(false);
        QTest::mouseMove(shown.view.viewport(), viewPoint(shown.view, centreOf(scene, "520")));
        QTRY_COMPARE(shape(scene, "520")->fill().color(), QColor(255, 192, 203));
        QTest::mouseMove(shown.view.viewport(), viewPoint(shown.view, centreOf(scene, "500")));
        QTRY_COMPARE(shape(scene, "520")->fill().color(), QColor(211, 211, 211));
        QCOMPARE(shape(scene, "500")->fill().color(), QColor(255, 0, 0));
        shape(scene, "5e8")->setSelected(false);
        QTest::mouseMove(shown.view.viewport(), viewPoint(shown.view, centreOf(scene, "5e8")));
        // A spatial shape hovers cyan rather than pink.
        QTRY_COMPARE(shape(scene, "5e8")->fill().color(), QColor(0, 255, 255));
    }

    void clicksAreIgnoredOutsideEditing()
    {
        FormDictionary dictionary({{{"14c"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.scene()->onModelReset(dictionary.manager->sign);
        // The view shows the sign but is not editing, so a click must change nothing.
        shown.view.scene()->setupScene();
        QSignalSpy picked(shown.view.scene(), &LocationScene::item_selected);
        shown.click("500");
        QCOMPARE(picked.count(), 0);
        QVERIFY(shown.view.getSelectedCodes().isEmpty());
    }

    void theSearchingViewPicksWithoutAmending()
    {
        FormDictionary dictionary({{{"14c"}}});
        dictionary.manager->findSignById(1);
        // A searching view picks on click without editing and without marking the project dirty.
        ShownView shown(*dictionary.manager, true);
        shown.view.scene()->setupScene();
        QSignalSpy amended(dictionary.manager, &ProjectManager::dirty);
        shown.click("520");
        QCOMPARE(shown.view.getSelectedCodes(), QStringList{"520"});
        QCOMPARE(amended.count(), 0);
    }

    void countLabels_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255);
        const QColor white(255, 255, 255);
        // Sign 1 uses 500, 540, 650, 658 and 5f4, sign 2 uses 500 and sign 3 uses 520 and 5a0, so
        // "500" counts 2, "520" counts 1 and "5c0" has no label; labels are white on selected
        // shapes except on the elbow and the eyebrows, and blue elsewhere.
        QTest::newRow("viewing shows no count") << "view" << "500" << "" << white;
        QTest::newRow("selected red") << "edit" << "500" << "2" << white;
        QTest::newRow("selected blue") << "edit" << "5f4" << "1" << white;
        QTest::newRow("selected outer elbow") << "edit" << "540" << "1" << blue;
        QTest::newRow("selected eyebrow") << "edit" << "650" << "1" << blue;
        QTest::newRow("selected other eyebrow") << "edit" << "658" << "1" << blue;
        QTest::newRow("not selected") << "edit" << "520" << "1" << blue;
        QTest::newRow("used by no sign") << "edit" << "5c0" << "" << blue;
        QTest::newRow("searching") << "search" << "520" << "1" << blue;
    }

    void countLabels()
    {
        QFETCH(QString, mode);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        FormDictionary dictionary({{{"500", "540", "650", "658", "5f4"}}, {{"500"}}, {{"520", "5a0"}}});
        dictionary.manager->findSignById(1);
        LocationView view(*dictionary.manager, mode == QLatin1String("search"));
        if (mode == QLatin1String("edit"))
            view.enterEditingMode();
        else
            view.scene()->onModelReset(dictionary.manager->sign);
        const LocationView::CountLabel label = view.countLabel(*shape(*view.scene(), code));
        QCOMPARE(label.text, text);
        // With no text, the colour does not matter.
        if (!text.isEmpty())
            QCOMPARE(label.colour, colour);
    }

    void countLabelsArePlacedOnTheVisiblePart()
    {
        FormDictionary dictionary({{{"14c"}}});
        LocationView view(*dictionary.manager);
        LocationShape *elbow = shape(*view.scene(), "540");
        // Each box is the shape's box shifted or trimmed onto its visible part: the elbow's moves
        // 10 down, the back of the head loses 83 at the bottom, the chin widens 5 on each side.
        QCOMPARE(view.countLabel(*elbow).box, elbow->shapeItem().boundingRect().adjusted(-6, 10, 4, 10));
        LocationShape *back = shape(*view.scene(), "680");
        QCOMPARE(view.countLabel(*back).box, back->shapeItem().boundingRect().adjusted(-5, 0, 5, -83));
        LocationShape *chin = shape(*view.scene(), "5f8");
        QCOMPARE(view.countLabel(*chin).box, chin->shapeItem().boundingRect().adjusted(-5, 0, 5, 0));
    }

    void countsAreDrawnOnlyWhileEditing()
    {
        // The lower torso is selected (red) and used by two signs.
        FormDictionary dictionary({{{"5a0"}}, {{"5a0"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.scene()->onModelReset(dictionary.manager->sign);
        // Outside editing no count is drawn, so the red shape's middle holds no white.
        QCOMPARE(whitePixels(shown.view, "5a0"), 0);
        shown.view.enterEditingMode();
        QVERIFY(whitePixels(shown.view, "5a0") > 0);
    }

    void fitsTheDiagramsOnResize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("square") << QSize(300, 300);
        QTest::newRow("wide") << QSize(900, 250);
        QTest::newRow("tall") << QSize(220, 800);
    }

    void fitsTheDiagramsOnResize()
    {
        QFETCH(QSize, size);
        FormDictionary dictionary({{{"14c"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.enterEditingMode();
        shown.view.resize(size);
        // Lets the view handle the resize before measuring.
        QCoreApplication::processEvents();
        const QRectF items = shown.view.scene()->itemsBoundingRect();
        const QRect mapped = shown.view.mapFromScene(items).boundingRect();
        const QRect viewport = shown.view.viewport()->rect();
        QVERIFY(viewport.adjusted(-1, -1, 1, 1).contains(mapped));
        // The diagrams touch the viewport within 8 pixels along at least one side and spill over
        // by at most one pixel.
        QVERIFY(mapped.width() >= viewport.width() - 8 || mapped.height() >= viewport.height() - 8);
        // The aspect ratio is kept.
        QVERIFY(qAbs(mapped.width() / double(mapped.height()) - items.width() / items.height()) < 0.05);
    }

    void codesWithoutShapesAreHandedBack()
    {
        // "zz" and "14c" are not location codes and are not handed back; "5F8", "0500" and "6ff"
        // are kept as written next to the selected "500".
        FormDictionary dictionary({{{"500", "5F8", "zz", "0500", "14c", "6ff"}}});
        dictionary.manager->findSignById(1);
        ShownView shown(*dictionary.manager);
        shown.view.scene()->onModelReset(dictionary.manager->sign);
        QCOMPARE(shown.handedBack(), (QStringList{"500", "5F8", "0500", "6ff"}));
        QVERIFY(!shown.view.dirty());

        shown.view.enterEditingMode();
        QVERIFY(!shown.view.dirty());
        QCOMPARE(shown.handedBack(), (QStringList{"500", "5F8", "0500", "6ff"}));
        shown.click("520");
        QVERIFY(shown.view.dirty());
        // A newly picked shape joins in diagram order, before the codes without shapes.
        QCOMPARE(shown.handedBack(), (QStringList{"500", "520", "5F8", "0500", "6ff"}));
        shown.click("520", Qt::RightButton);
        // Undoing the pick brings the codes back to what the sign holds, so the view is no longer
        // dirty.
        QVERIFY(!shown.view.dirty());

        // The component list lost one of them.
        QSignalSpy reported(shown.view.scene(), &LocationScene::item_selected);
        // Removing an unshaped code still reports it once and marks the view dirty.
        shown.view.onLocationRemoved("0500");
        QCOMPARE(reported.count(), 1);
        QCOMPARE(shown.handedBack(), (QStringList{"500", "5F8", "6ff"}));
        QVERIFY(shown.view.dirty());

        shown.view.clearLocations();
        QVERIFY(shown.handedBack().isEmpty());
    }

    void removedLocationIsDeselectedAndReported()
    {
        FormDictionary dictionary({{{"500", "520"}}});
        dictionary.manager->findSignById(1);
        LocationView view(*dictionary.manager);
        view.enterEditingMode();
        // Highlights "520" (yellow), as the click on "500" below shows.
        view.onLocationItemClicked("520");
        QSignalSpy reported(view.scene(), &LocationScene::item_selected);
        view.onLocationRemoved("520");
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0), (QVariantList{QStringLiteral("520"), false}));
        QCOMPARE(view.getSelectedCodes(), QStringList{"500"});
        // Removing the highlighted shape deselects it and drops the highlight.
        QCOMPARE(view.scene()->highlited_item, nullptr);
        view.onLocationItemClicked("500");
        QCOMPARE(shape(*view.scene(), "500")->fill().color(), QColor(255, 255, 0));
        view.onLocationItemClicked(QString());
        // An empty code drops the highlight and the shape goes back to its selected red.
        QCOMPARE(shape(*view.scene(), "500")->fill().color(), QColor(255, 0, 0));
    }

    void markedSignDisablesTheView()
    {
        FormDictionary dictionary({{{"500"}}});
        dictionary.manager->findSignById(1);
        LocationView view(*dictionary.manager);
        const QBrush normal = view.backgroundBrush();
        QCOMPARE(normal.style(), Qt::NoBrush);
        view.enterEditingMode();
        // Marking the sign for deletion disables the view and paints it white; unmarking restores
        // both.
        view.onDeleteSign(true);
        QVERIFY(!view.isEnabled());
        QCOMPARE(view.backgroundBrush().color(), QColor(Qt::white));
        view.onDeleteSign(false);
        QVERIFY(view.isEnabled());
        QCOMPARE(view.backgroundBrush(), normal);
        view.onDeleteSign(true);
        // Leaving editing also enables the view and restores the brush even while the sign is
        // marked.
        view.leaveEditingMode();
        QVERIFY(view.isEnabled());
        QCOMPARE(view.backgroundBrush(), normal);
    }

    void tooltipsFollowTheDisplayLanguage()
    {
        FormDictionary dictionary({{{"600"}}});
        dictionary.manager->findSignById(1);
        LocationView view(*dictionary.manager);
        view.scene()->onModelReset(dictionary.manager->sign);
        QTranslator german;
        // The German translation is loaded from the translations folder beside the test program.
        QVERIFY(german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/de.qm")));
        QCoreApplication::installTranslator(&german);
        QEvent change(QEvent::LanguageChange);
        // Sends the language change straight to the view, as an installed translator would cause.
        QCoreApplication::sendEvent(&view, &change);
        const QString lips = shape(*view.scene(), "600")->shapeItem().toolTip();
        const QString wrist = shape(*view.scene(), "520")->shapeItem().toolTip();
        view.enterEditingMode();
        const QString wristWhileEditing = shape(*view.scene(), "520")->shapeItem().toolTip();
        // The translator is removed before any comparison, so a failing check cannot leave German
        // in place for later tests.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(lips, QStringLiteral("Lippen"));
        // Shapes not shown keep their text until editing starts.
        QCOMPARE(wrist, QStringLiteral("Wrist"));
        QCOMPARE(wristWhileEditing, QStringLiteral("Handgelenk"));
        QCOMPARE(shape(*view.scene(), "L_Blank")->shapeItem().toolTip(), QString());
    }

    void closingTheDictionaryDeselects()
    {
        FormDictionary dictionary({{{"500", "600"}}});
        dictionary.manager->findSignById(1);
        LocationView view(*dictionary.manager);
        view.scene()->onModelReset(dictionary.manager->sign);
        QSignalSpy reported(view.scene(), &LocationScene::item_selected);
        // Closing the project deselects both shapes and reports each.
        view.onProjectClosed();
        QCOMPARE(reported.count(), 2);
        QVERIFY(view.getSelectedCodes().isEmpty());
    }
};

TALVO_APP_TEST(LocationViewTest)
#include "tst_location_view.moc"
