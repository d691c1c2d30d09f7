/*
 * Checks how senses are reordered on the sign page: Ctrl+Up and Ctrl+Down in a sense's first
 * editor, the drop zones built when a sense's drag handle is pressed, and a real drag under an X
 * server. Each test builds a fresh Dictionary fixture named after the test function. Results are
 * read through the fixture's senseOrder, its list of layout widgets, the order labels' styles and
 * the page's dirty state. A move must also carry along the rows that belong to a sense and must
 * never act outside editing or from a sentence row.
 */
#include "json_meta_type.h"
#include "sign_page_fixture.h"
#include "signpage/sense_drag_handle.h"

#include <QSignalSpy>
#include <QStackedWidget>

using namespace SignPageFixture;

namespace {

// Focuses the field and processes events first, so the keys reach a focused editor. Control is
// pressed and released around the arrow click, as when a user holds it.
void pressControlArrow(MyMultilineEdit *field, Qt::Key key)
{
    field->setFocus();
    QApplication::processEvents();
    QTest::keyPress(field, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(field, key, Qt::ControlModifier);
    QTest::keyRelease(field, Qt::Key_Control);
}

// For each sense row in layout order, gives its order number trimmed of padding (" 1 " becomes
// "1"), plus "*" when the label has any style sheet.
QStringList orderStyles(const Dictionary &dict)
{
    QStringList styles;
    for (SenseWidget *row : dict.rows<SenseWidget>())
        styles.append(row->sense_order_label->text().trimmed() + (row->sense_order_label->styleSheet().isEmpty() ? "" : "*"));
    return styles;
}

} // namespace

// Moving senses with Ctrl+Up and Ctrl+Down.
class SenseOrderTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dictionary> dict;

private Q_SLOTS:
    void init() { dict = std::make_unique<Dictionary>(QString::fromLatin1(QTest::currentTestFunction())); }
    void cleanup() { dict.reset(); }

    void keysMoveTheSense_data()
    {
        QTest::addColumn<qint64>("sense");
        QTest::addColumn<QString>("keys"); // u: Ctrl+Up, d: Ctrl+Down
        QTest::addColumn<QList<Json>>("order");
        QTest::addColumn<QStringList>("labels"); // numbers shown, "*" for red bold
        QTest::addColumn<bool>("dirty");
        // The shown numbers stay each sense's first number, and "*" marks a sense whose place
        // changed. Down then up restores the order, so nothing is marked and the page is not
        // dirty.
        QTest::newRow("down") << qint64(101) << "d" << QList<Json>({102, 101, 103}) << QStringList({"2*", "1*", "3"}) << true;
        QTest::newRow("down and up") << qint64(101) << "du" << QList<Json>({101, 102, 103}) << QStringList({"1", "2", "3"}) << false;
        // Moving 103 up twice puts it first, and all three senses change place, so all three are
        // marked.
        QTest::newRow("up the last twice") << qint64(103) << "uu" << QList<Json>({103, 101, 102}) << QStringList({"3*", "1*", "2*"}) << true;
        // Moving the first sense up or the last one down does nothing.
        QTest::newRow("up the first") << qint64(101) << "u" << QList<Json>({101, 102, 103}) << QStringList({"1", "2", "3"}) << false;
        QTest::newRow("down the last") << qint64(103) << "d" << QList<Json>({101, 102, 103}) << QStringList({"1", "2", "3"}) << false;
    }

    void keysMoveTheSense()
    {
        QFETCH(qint64, sense);
        QFETCH(QString, keys);
        QFETCH(QList<Json>, order);
        QFETCH(QStringList, labels);
        QFETCH(bool, dirty);
        dict->show(1);
        dict->enterEditing();
        SenseWidget *row = dict->senseRow(sense);
        // Each character of keys is one Ctrl+arrow press on the sense's first editor: 'u' for Up,
        // anything else for Down.
        for (QChar key : keys)
            pressControlArrow(row->editors.first(), key == QLatin1Char('u') ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(dict->senseOrder(), order);
        QCOMPARE(orderStyles(*dict), labels);
        QCOMPARE(dict->page->dirty(), dirty);
    }

    void aSenseMovesWithItsSentencesButtonAndLine()
    {
        dict->show(1);
        dict->enterEditing();
        SenseWidget *first = dict->senseRow(101);
        const QList<QWidget *> before = dict->items().mid(1, 5);
        pressControlArrow(first->editors.first(), Qt::Key_Down);
        const QList<QWidget *> after = dict->items();
        QCOMPARE(after.mid(4, 5), before);
        QCOMPARE(qobject_cast<QLabel *>(after.at(3))->property("gloss_id").toString(), QStringLiteral("102"));
    }

    void nothingMovesOutsideEditingOrFromASentence()
    {
        dict->show(1);
        // Outside editing the keys leave the order unchanged.
        pressControlArrow(dict->senseRow(101)->editors.first(), Qt::Key_Down);
        QCOMPARE(dict->senseOrder(), QList<Json>({101, 102, 103}));
        dict->enterEditing();
        SentenceWidget *sentence = dict->rows<SentenceWidget>().first();
        // From a sentence editor the keys move nothing, and the sentence stays selected.
        pressControlArrow(sentence->editors.first(), Qt::Key_Down);
        QCOMPARE(dict->senseOrder(), QList<Json>({101, 102, 103}));
        QCOMPARE(dict->page->selected_widget.data(), sentence);
        // Calling the slot directly while a sentence is selected does not move a sense either.
        dict->page->onMoveSenseDown();
        QCOMPARE(dict->senseOrder(), QList<Json>({101, 102, 103}));
    }

    void aSignWithOneSenseHasNoDrag()
    {
        dict->show(2);
        dict->enterEditing();
        SenseWidget *row = dict->senseRow(104);
        // With a single sense, Ctrl+Up changes nothing and pressing the handle starts no drag, so
        // no drop_stack is created.
        pressControlArrow(row->editors.first(), Qt::Key_Up);
        QTest::mousePress(row->sense_drag_handle, Qt::LeftButton);
        QVERIFY(!dict->page->drop_stack);
        QTest::mouseRelease(row->sense_drag_handle, Qt::LeftButton);
        QCOMPARE(dict->senseOrder(), QList<Json>({104}));
    }

    void theDropTargetsLeaveOutTheSensesOwnLines()
    {
        dict->show(1);
        dict->enterEditing();
        SenseWidget *middle = dict->senseRow(102);
        const QList<QLabel *> zones = dict->page->setupDropZones(dict->page->pageLayout()->indexOf(middle), middle->senseId);
        QStringList ids;
        for (QLabel *line : zones)
            ids.append(line->property("gloss_id").toString());
        QCOMPARE(ids, QStringList({"", "103"}));
    }

    void aReleaseOverNoLineMovesNothing()
    {
        dict->show(1);
        dict->enterEditing();
        SenseWidget *row = dict->senseRow(103);
        QSignalSpy amended(dict->page, &InfoPage::amended);
        dict->page->setDragWidget(row);
        QVERIFY(dict->page->drop_stack);
        // The stack is moved far below every line, so checkDropZones finds no zone and stack page
        // 0 stays current.
        dict->page->drop_stack->move(2, 5000);
        dict->page->checkDropZones(5000);
        QCOMPARE(dict->page->drop_stack->currentIndex(), 0);
        // Ending the drag with no zone moves nothing, emits no amended and deletes drop_stack.
        dict->page->setDragWidget(nullptr);
        QCOMPARE(dict->senseOrder(), QList<Json>({101, 102, 103}));
        QCOMPARE(amended.count(), 0);
        QVERIFY(!dict->page->drop_stack);
        dict->page->setDragWidget(nullptr); // a late release does nothing
        QCOMPARE(dict->senseOrder(), QList<Json>({101, 102, 103}));
    }

    void aRebuildThenAReplacementThenAMoveUseNoDeletedRow()
    {
        dict->show(1);
        dict->enterEditing();
        // The QPointer shows whether the rebuild deletes the old row; QTRY_VERIFY waits because
        // the deletion may be deferred.
        emit dict->senseRow(102)->_selected();
        QPointer<PageRow> old = dict->page->selected_widget;
        dict->page->onModelReset(dict->manager->sign, true);
        QTRY_VERIFY(!old); // the rebuild deleted the selected row
        QVERIFY(dict->page->selected_widget);
        // After the rebuild the selection is the new row for sense 102, not a deleted one.
        QCOMPARE(dict->page->selected_widget.data(), dict->senseRow(102));
        MediaObject replacement = dict->senseRow(102)->video();
        replacement.setFilename(QStringLiteral("/elsewhere/replaced.mp4"));
        dict->page->onCurrentVideoAmended(replacement, 2, {});
        // The replaced video is read back from every sense row, so all of them hold the
        // replacement.
        for (SenseWidget *row : dict->rows<SenseWidget>())
            QCOMPARE(row->video().filename(), QStringLiteral("/elsewhere/replaced.mp4"));
        pressControlArrow(dict->senseRow(102)->editors.first(), Qt::Key_Down);
        QCOMPARE(dict->senseOrder(), QList<Json>({101, 103, 102}));
        // Pending timers and events run before leaving editing, which then restores both the order
        // and the sign video.
        QTest::qWait(250);
        dict->page->leaveEditingMode();
        QCOMPARE(dict->senseOrder(), QList<Json>({101, 102, 103}));
        QVERIFY(dict->senseRow(101)->video().filename().endsWith(QLatin1String("sign_id1.mp4")));
    }
};

// A drag by the handle under a real X server.
class SenseDragTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dictionary> dict;

private Q_SLOTS:
    void init() { dict = std::make_unique<Dictionary>(QString::fromLatin1(QTest::currentTestFunction())); }
    void cleanup() { dict.reset(); }

    void aDropOnTheTopLineMakesTheSenseTheFirst()
    {
        dict->show(1);
        dict->enterEditing();
        // A real cursor is used, so the window must be exposed and the cursor position confirmed
        // before the press.
        QVERIFY(QTest::qWaitForWindowExposed(dict->scroll.get()));
        SenseWidget *last = dict->senseRow(103);
        SenseDragHandle *handle = last->sense_drag_handle;
        const QPoint grip = handle->rect().center();
        QCursor::setPos(handle->mapToGlobal(grip));
        QTRY_COMPARE(QCursor::pos(), handle->mapToGlobal(grip));
        // Pressing the handle of the last sense starts a drag: drop_stack exists and drag_widget
        // is that row.
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QVERIFY(dict->page->drop_stack);
        QCOMPARE(dict->page->drag_widget.data(), last);
        QLabel *top = qobject_cast<QLabel *>(dict->items().first());
        // Up in steps until the image is above the first sense.
        QPoint at = handle->mapTo(dict->page, grip);
        // The loop moves up 10 pixels per step until the top line becomes the drop zone. The -400
        // bound ends it if no zone is ever reached, and the comparison that follows then fails.
        while (dict->page->drop_zone != top && at.y() > -400) {
            at.ry() -= 10;
            const QPoint global = dict->page->mapToGlobal(at);
            QCursor::setPos(global);
            // To the handle, which holds the grab; the page gets it from there.
            QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(handle, &move);
        }
        QCOMPARE(dict->page->drop_zone.data(), top);
        QVERIFY(top->isVisible());
        // Over the top line, the stack shows page 1.
        QCOMPARE(dict->page->drop_stack->currentIndex(), 1);
        // Releasing on the top line makes 103 the first sense, marks the page dirty and styles its
        // order label red and bold.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip);
        QCOMPARE(dict->senseOrder(), QList<Json>({103, 101, 102}));
        QVERIFY(dict->page->dirty());
        QCOMPARE(dict->senseRow(103)->sense_order_label->styleSheet(), QStringLiteral("color:red; font-weight:bold;"));
    }
};

TALVO_APP_TEST(SenseOrderTest)
TALVO_XVFB_APP_TEST(SenseDragTest)
#include "tst_sense_order.moc"
