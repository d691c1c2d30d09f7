// Dragging components with the mouse on a real X server: from the palette
// onto the sign's list, and from the list onto its clear button.
#include "codes_dictionary.h"
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_item.h"
#include "formsearch/component_item_list.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "test_registry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QTimer>

namespace {

// Presses on `from` at `start`, moves far enough to start the drag and,
// once the drag runs, moves onto `to` at `end` and releases there.
void dragAndDrop(QWidget *from, const QPoint &start, QWidget *to, const QPoint &end)
{
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QTimer::singleShot(200, to, [to, end] {
        QTest::mouseMove(to, end - QPoint(5, 5));
        QTest::qWait(100);
        QTest::mouseMove(to, end);
        QTest::qWait(100);
        QTest::mouseRelease(to, Qt::LeftButton, {}, end);
    });
    const QPoint away = start + QPoint(QApplication::startDragDistance() + 5, 0);
    QTest::mouseMove(from, start + QPoint(2, 0));
    QTest::mouseMove(from, away);
    QTest::qWait(300);
}

} // namespace

class ComponentDragTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dragFromThePaletteAndOntoTheClearButton()
    {
        CodesDictionary dictionary({"14c", "500"});
        QWidget pane;
        auto *layout = new QHBoxLayout(&pane);
        auto *palette = new ComponentItemList;
        new ComponentItem(QStringLiteral("1001"), QString(), palette);
        auto *list = new ComponentDropWidget(*dictionary.manager);
        auto *clear = new ClearParametersButton(list);
        clear->setMinimumSize(60, 60);
        layout->addWidget(palette);
        layout->addWidget(list);
        layout->addWidget(clear);
        pane.resize(700, 200);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        dictionary.manager->findSignById(1);
        list->onModelReset(dictionary.manager->sign);
        const QPoint source = palette->visualItemRect(palette->item(0)).center();

        // Not editable: the drop is refused.
        dragAndDrop(palette->viewport(), source, list->viewport(), list->viewport()->rect().center());
        QCOMPARE(list->code_list, (QStringList{"14c", "500"}));

        list->setEditable(true);
        dragAndDrop(palette->viewport(), source, list->viewport(), list->viewport()->rect().center());
        QCOMPARE(list->code_list, (QStringList{"1001", "14c", "500"}));
        QCOMPARE(palette->count(), 1); // copied, not moved

        // The clear button takes only its own list's items.
        palette->setCurrentRow(0);
        dragAndDrop(palette->viewport(), source, clear, clear->rect().center());
        QCOMPARE(list->code_list, (QStringList{"1001", "14c", "500"}));
        QCOMPARE(palette->count(), 1);

        list->setCurrentRow(1);
        const QPoint item = list->visualItemRect(list->item(1)).center();
        dragAndDrop(list->viewport(), item, clear, clear->rect().center());
        QCOMPARE(list->code_list, (QStringList{"1001", "500"}));
    }
};

TALVO_XVFB_APP_TEST(ComponentDragTest)
#include "tst_component_drag.moc"
