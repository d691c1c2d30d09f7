// The search-by-form panel in the main window's dock: a location picked on
// its diagram restricts the gloss list to the signs found, and clearing the
// parameters lifts the restriction.
#include "finder/finder_list.h"
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/location_scene.h"
#include "formsearch/location_shape.h"
#include "formsearch/location_view.h"
#include "formsearch/search_dlg.h"
#include "window_fixture.h"

#include <QDockWidget>

using namespace WindowFixture;

namespace {

LocationShape *shapeOf(LocationScene &scene, const QString &code)
{
    for (LocationShape *shape : scene.shapes()) {
        if (shape->code == code)
            return shape;
    }
    return nullptr;
}

} // namespace

class SearchPanelInWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearWindowSettings(); }

    void aPickedLocationRestrictsTheGlossListUntilCleared()
    {
        Dictionary dictionary;
        // "cherry" alone is made at the wrist; all three use the weak hand.
        Json cherry = DictionaryFolder::signObject(3, 103, QStringLiteral("cherry"));
        cherry["componentCodes"] = Json::array({"500", "520", "1003"});
        dictionary.folder.writeSign(3, cherry);
        Window window;
        window.open(dictionary.projectFile());
        window.window->showSearchDlg();
        QApplication::processEvents();
        SearchDlg *panel = window.window->search_dlg;
        QVERIFY(panel->isVisible());
        LocationView *view = panel->location_widget;
        view->resize(500, 420);
        QApplication::processEvents();
        LocationShape *wrist = shapeOf(*view->scene(), QStringLiteral("520"));
        QVERIFY(wrist->shapeItem().isVisible());
        QVERIFY(!shapeOf(*view->scene(), QStringLiteral("5a0"))->shapeItem().isVisible());

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(wrist->shapeItem().sceneBoundingRect().center()));
        QCOMPARE(panel->comp_search_list->code_list, QStringList{"520"});
        QCOMPARE(window.window->finder_list->parameter_filter, QList<qint64>{3});
        QCOMPARE(view->countLabel(*shapeOf(*view->scene(), QStringLiteral("500"))).text, QStringLiteral("1"));

        QTest::mouseClick(panel->clear_btn, Qt::LeftButton);
        QVERIFY(panel->comp_search_list->code_list.isEmpty());
        QVERIFY(window.window->finder_list->parameter_filter.isEmpty());
        QCOMPARE(view->countLabel(*shapeOf(*view->scene(), QStringLiteral("500"))).text, QStringLiteral("3"));
        QVERIFY(!wrist->selected);
    }

    // A location code without a shape on the diagrams, and a code that is
    // no number, are handed back with the sign and make no change.
    void codesWithoutShapesAreKeptWhileEditing()
    {
        Dictionary dictionary(QStringLiteral("Kept"), true);
        Json apple = DictionaryFolder::signObject(1, 101, QStringLiteral("apple"));
        apple["componentCodes"] = Json::array({"1000", "500", "5F8", "zz", "6ff"});
        dictionary.folder.writeSign(1, apple);
        Window window;
        window.open(dictionary.projectFile());
        manager().findSignById(1);
        QApplication::processEvents();
        window.window->editSignAction->trigger();
        QVERIFY(window.window->editing);
        QVERIFY(!window.window->dirty());
        // What the window joins into the sign's codes.
        QStringList codes;
        const Json others = window.window->componentsList->getSignData();
        const Json locations = window.window->locationWidget->getSignData();
        for (const Json *part : {&others, &locations}) {
            for (const Json &code : (*part)["componentCodes"])
                codes.append(JsonStore::toQString(code));
        }
        QCOMPARE(codes, (QStringList{"1000", "zz", "500", "5F8", "6ff"}));
        window.window->leaveEditAction->trigger();
        QVERIFY(!window.window->editing);
    }
};

TALVO_APP_TEST(SearchPanelInWindowTest)
#include "tst_search_panel_in_window.moc"
