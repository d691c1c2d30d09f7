// The palette and the sign's component list in the window: a sign edited on
// the parameters page, codes added from the palette, and what it looks like.
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_item.h"
#include "formsearch/component_item_list.h"
#include "formsearch/component_widget.h"
#include "window_fixture.h"

#include <QAction>
#include <QTabBar>

using namespace WindowFixture;

// One test drives the main window on a dictionary: it puts sign 1 into editing, adds two codes
// from the palette and saves a picture of the result.
class ComponentPanesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearWindowSettings(); }

    void paletteFeedsTheSignsList()
    {
        Dictionary dictionary;
        Window fixture;
        MainWindow &window = *fixture.window;
        fixture.open(dictionary.projectFile());
        window.resize(1280, 800);
        // Sign 1 is selected and the queued events are processed before the edit action fires, so
        // editing acts on that sign.
        manager().findSignById(1);
        QApplication::processEvents();
        window.editSignAction->trigger();
        QVERIFY(window.editing);
        window.switchCompInfo(window.componentWidget);
        ComponentWidget *palette = window.componentWidget;
        QVERIFY(!palette->tabBar()->isHidden());
        QCOMPARE(palette->display_order(), QStringLiteral("group"));
        // The program's own tree: the ten handshape groups as tiles.
        QCOMPARE(palette->handshapePage->itemList->count(), 10);

        palette->setCurrentWidget(palette->signtypePage);
        ComponentItemList *signTypes = palette->signtypePage->itemList;
        // Double-clicking the selected sign type adds code 1003 to the sign's component list.
        QVERIFY(signTypes->selectByCode(QStringLiteral("1003")));
        emit signTypes->itemDoubleClicked(signTypes->currentItem());
        ComponentItemList *handshapes = palette->handshapePage->itemList;
        // Clicking the fifth group tile opens that group, so code 14c can then be selected and
        // double-clicked from it.
        emit handshapes->itemClicked(handshapes->item(4));
        QVERIFY(handshapes->selectByCode(QStringLiteral("14c")));
        emit handshapes->itemDoubleClicked(handshapes->currentItem());
        palette->setCurrentWidget(palette->handshapePage);
        QApplication::processEvents();

        // 1003 and 14c are the two codes added above; the list holds them together with the sign's
        // other codes, in this order, and both the list and the window count as changed.
        QCOMPARE(window.componentsList->code_list, (QStringList{"1000", "1003", "14c", "500"}));
        QVERIFY(window.componentsList->dirty());
        QVERIFY(window.dirty());
        // The handshape page shows a group: the back action is offered.
        QVERIFY(window.compViewOrderChangeAction->isVisible());
        // The back action returns the handshape page to level 1 and hides itself; the group is
        // then opened again so the picture shows its codes.
        window.compViewOrderChangeAction->trigger();
        QCOMPARE(palette->handshapePage->level, 1);
        QVERIFY(!window.compViewOrderChangeAction->isVisible());
        emit handshapes->itemClicked(handshapes->item(4));

        // The picture goes to the folder named by TALVO_SCREENSHOT_DIR when that is set, otherwise
        // into the test sandbox.
        const QByteArray folder = qgetenv("TALVO_SCREENSHOT_DIR");
        const QString picture = (folder.isEmpty() ? TestRegistry::sandbox() : QString::fromLocal8Bit(folder))
            + QStringLiteral("/window_parameters.png");
        QVERIFY(window.grab().save(picture));
        qInfo("picture: %s", qPrintable(picture));
    }
};

TALVO_APP_TEST(ComponentPanesTest)
#include "tst_component_panes.moc"
