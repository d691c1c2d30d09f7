/*
 * Qt Test cases for the custom toolbar, the tools menu and two dialogs. For the toolbar they cover
 * its fixed geometry, how a resize hides the items that no longer fit, how a paint brings buttons
 * back to match their actions, and its group boxes. For the menu they check that an entry fires
 * exactly once, whether chosen by mouse press or by Space, Return or Enter, and that the menu is
 * already closed when the entry's handler runs. For the dialogs they check the window flags and
 * whether pending events are processed when the dialog hides. Each test builds a fresh fixture, so
 * no widget state carries from one test to the next. The two picture tests save grabs into the
 * registry's sandbox folder and print the path so a person can look at them.
 */
#include "test_registry.h"
#include "window/my_input_dialog.h"
#include "window/my_mac_toolbar.h"
#include "window/my_message_box.h"
#include "window/tools_menu.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>

namespace {

// A toolbar inside a plain host (a top-level widget would keep its layout's
// minimum width): buttons one to three with a separator after the second and
// one at the end.
struct ToolbarFixture
{
    // Declared before `bar` so it exists when the toolbar is created as its child. Destroying the
    // host is what deletes the toolbar, since the raw pointer is never deleted.
    QWidget host;
    MyMacToolBar *bar = new MyMacToolBar(&host);
    // The actions are fixture members rather than owned by the toolbar, so tests can toggle their
    // visibility and compare them with a button's defaultAction().
    QAction one{QApplication::style()->standardIcon(QStyle::SP_MediaPlay), QStringLiteral("one")};
    QAction two{QApplication::style()->standardIcon(QStyle::SP_MediaStop), QStringLiteral("two")};
    QAction three{QApplication::style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("three")};

    // Items are added in the order button, button, separator, button, separator, so widget_list
    // indexes 0 to 4 match the five marks that shown() returns.
    ToolbarFixture()
    {
        bar->addAction(&one);
        bar->addAction(&two);
        bar->addSeparator();
        bar->addAction(&three);
        bar->addSeparator();
        host.resize(400, 40);
        host.show();
    }

    // Returns one mark per widget_list entry in order: '+' if the widget is visible relative to
    // the toolbar and '-' if not. For example, "++-+-" means all three buttons are shown and both
    // separators are hidden.
    QString shown() const
    {
        QString marks;
        for (QWidget *widget : bar->widget_list)
            marks += widget->isVisibleTo(bar) ? QLatin1Char('+') : QLatin1Char('-');
        return marks;
    }
};

// A tools menu of two entries, each with a spy on its `triggered`.
struct MenuFixture
{
    ToolsMenu menu;
    QAction *first = menu.addAction(QStringLiteral("First tool"));
    QAction *second = menu.addAction(QStringLiteral("Second tool"));
    // Each spy counts `triggered` emissions, so a test can tell one activation apart from a double
    // fire or from a fire on the wrong entry.
    QSignalSpy firstFired{first, &QAction::triggered};
    QSignalSpy secondFired{second, &QAction::triggered};

    // Returns false if the menu is not exposed in time, so every test QVERIFYs this before sending
    // any input to the menu.
    bool open()
    {
        menu.popup(QPoint(10, 10));
        return QTest::qWaitForWindowExposed(&menu);
    }
};

// The queued lambda can only run if something processes events between invokeMethod() and the
// return. Because the dialog is shown before the call and hidden after it, a true result means
// hide() itself ran the event loop.
bool processesPendingEventsWhenHidden(QDialog &dialog)
{
    dialog.show();
    bool ran = false;
    QMetaObject::invokeMethod(&dialog, [&ran] { ran = true; }, Qt::QueuedConnection);
    dialog.hide();
    return ran;
}

class SmallWindowWidgetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toolbarHasItsFixedShape()
    {
        ToolbarFixture fixture;
        QCOMPARE(fixture.bar->height(), 36);
        QCOMPARE(fixture.bar->minimumHeight(), 36);
        QCOMPARE(fixture.bar->maximumHeight(), 36);
        // Five entries: the three tool buttons and the two separator labels.
        QCOMPARE(fixture.bar->widget_list.size(), 5);
        auto *button = qobject_cast<QToolButton *>(fixture.bar->widget_list.at(0));
        QVERIFY(button);
        QCOMPARE(button->defaultAction(), &fixture.one);
        QCOMPARE(button->size(), QSize(28, 28));
        QCOMPARE(button->iconSize(), QSize(28, 28));
        auto *separator = qobject_cast<QLabel *>(fixture.bar->widget_list.at(2));
        QVERIFY(separator);
        QCOMPARE(separator->size(), QSize(2, 32));
        const QPalette palette = QApplication::palette();
        // The stylesheet must embed the application's tooltip text and tooltip base colours by
        // their name() form. Only a substring match is checked.
        QVERIFY(fixture.bar->styleSheet().contains(palette.color(QPalette::ToolTipText).name()));
        QVERIFY(fixture.bar->styleSheet().contains(palette.color(QPalette::ToolTipBase).name()));
    }

    // Running width: 2, then 2 plus each width: 32, 62, 66, 96, 100.
    void narrowToolbarHidesTrailingItems_data()
    {
        // Each button adds 30 (its 28 plus 2 of spacing) and each separator adds 4 (its 2 plus 2).
        // At width 100 the last separator ends exactly at 100 and is still hidden, so an item must
        // end below the width to stay visible.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("afterResize");
        QTest::addColumn<QString>("afterPaint");
        QTest::newRow("wide") << 200 << "+++++"
                              << "+++++";
        QTest::newRow("last separator does not fit") << 100 << "++++-"
                                                     << "++++-";
        // After the resize, the third button ends at 96, which is past 70, so it is hidden. The
        // paint shows it again because its action is visible, while the separator after it keeps
        // its hidden state.
        QTest::newRow("third button does not fit") << 70 << "+++--"
                                                   << "++++-";
        // After the resize only the first button, ending at 32, fits. The paint brings back both
        // hidden buttons but neither separator.
        QTest::newRow("only the first fits") << 40 << "+----"
                                             << "++-+-";
    }

    void narrowToolbarHidesTrailingItems()
    {
        QFETCH(int, width);
        QFETCH(QString, afterResize);
        QFETCH(QString, afterPaint);
        ToolbarFixture fixture;
        fixture.bar->resize(width, 36);
        QCOMPARE(fixture.shown(), afterResize);
        // grab() renders the toolbar and runs its paint synchronously, so the second comparison
        // captures only what painting changes.
        fixture.bar->grab();
        QCOMPARE(fixture.shown(), afterPaint);
    }

    // Hiding an action does not hide its button right away. The button follows the action's
    // visibility on the next paint, both when the action is hidden and when it is shown again.
    void buttonsFollowTheirActionsOnTheNextPaint()
    {
        ToolbarFixture fixture;
        fixture.bar->resize(200, 36);
        fixture.two.setVisible(false);
        fixture.bar->grab();
        QCOMPARE(fixture.shown(), QStringLiteral("+-+++"));
        fixture.two.setVisible(true);
        fixture.three.setVisible(false);
        fixture.bar->grab();
        QCOMPARE(fixture.shown(), QStringLiteral("+++-+"));
    }

    void groupBoxHoldsActionsAndReadyButtons()
    {
        ToolbarFixture fixture;
        QAction extra(QStringLiteral("extra"));
        auto *ready = new QPushButton(QStringLiteral("ready"));
        ready->setFixedWidth(50);
        // The list mixes an action, which gets a new tool button, with an existing widget. The box
        // reparents the widget, while the action's button is the only one added to widget_list,
        // making six entries.
        QGroupBox *box = fixture.bar->addActionGroupBox({&extra, ready});
        QCOMPARE(box->parentWidget(), fixture.bar);
        QCOMPARE(box->title(), QString());
        // The minimum width is the sum of the 28-wide tool button and the ready button's fixed 50.
        QCOMPARE(box->minimumWidth(), 28 + 50);
        QCOMPARE(ready->parentWidget(), box);
        QCOMPARE(ready->cursor().shape(), Qt::PointingHandCursor);
        // The action's button is in the list, the ready button is not.
        QCOMPARE(fixture.bar->widget_list.size(), 6);
        // last() is the button for `extra`, because the group box's button is appended after the
        // fixture's five items.
        auto *button = qobject_cast<QToolButton *>(fixture.bar->widget_list.last());
        QCOMPARE(button->defaultAction(), &extra);
        QCOMPARE(button->parentWidget(), box);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }

    // With the second argument set to true, the button is created and listed but left out of the
    // layout, for a group box to place. With the default, the button is inserted into the layout.
    // The same action added twice gets two separate buttons.
    void buttonForGroupIsNotPlaced()
    {
        MyMacToolBar bar;
        QAction action(QStringLiteral("a"));
        QToolButton *button = bar.addAction(&action, true);
        QCOMPARE(bar.widget_list, QList<QWidget *>{button});
        QCOMPARE(bar.layout()->indexOf(button), -1);
        QToolButton *placed = bar.addAction(&action);
        QVERIFY(bar.layout()->indexOf(placed) >= 0);
    }

    // Makes no layout assertions: it builds a toolbar with a separator, a group box and a stretch,
    // then saves a picture for manual inspection. Both the bar and the host are resized to 300 by
    // 36.
    void lookAtTheToolbar()
    {
        QWidget host;
        auto *bar = new MyMacToolBar(&host);
        QAction play(QApplication::style()->standardIcon(QStyle::SP_MediaPlay), QStringLiteral("play"));
        QAction stop(QApplication::style()->standardIcon(QStyle::SP_MediaStop), QStringLiteral("stop"));
        QAction save(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("save"));
        QAction trash(QApplication::style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("trash"));
        bar->addAction(&play);
        bar->addSeparator();
        bar->addActionGroupBox({&stop, &save});
        bar->addStretch();
        bar->addAction(&trash);
        bar->resize(300, 36);
        host.resize(300, 36);
        host.show();
        const QString shot = TestRegistry::sandbox() + QStringLiteral("/toolbar.png");
        QVERIFY(host.grab().save(shot));
        qInfo("toolbar picture: %s", qPrintable(shot));
    }

    void menuEntryFiresOnceByClick()
    {
        MenuFixture fixture;
        QVERIFY(fixture.open());
        // The mouse is moved first and QTRY_COMPARE polls until hovering makes the second entry
        // active, so the press lands on an active entry.
        const QPoint on = fixture.menu.actionGeometry(fixture.second).center();
        QTest::mouseMove(&fixture.menu, on);
        QTRY_COMPARE(fixture.menu.activeAction(), fixture.second);
        // The press alone fires and closes; the release fires nothing more.
        QTest::mousePress(&fixture.menu, Qt::LeftButton, {}, on);
        // Checked right after the press with no event processing, so the emission must happen
        // synchronously inside the press.
        QCOMPARE(fixture.secondFired.count(), 1);
        QVERIFY(!fixture.menu.isVisible());
        QTest::mouseRelease(&fixture.menu, Qt::LeftButton, {}, on);
        // Flushes any queued activation from the release, so a late second emission would show up
        // in the count below.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.secondFired.count(), 1);
        QCOMPARE(fixture.firstFired.count(), 0);
    }

    void menuClosesWithoutFiringOnAPressBesideTheEntry()
    {
        MenuFixture fixture;
        QVERIFY(fixture.open());
        fixture.menu.setActiveAction(fixture.second);
        // The click lands 20 pixels beyond the menu's bottom-right corner. It closes the menu but
        // must not fire the active entry.
        QTest::mouseClick(&fixture.menu, Qt::LeftButton, {},
                          QPoint(fixture.menu.width() + 20, fixture.menu.height() + 20));
        QCOMPARE(fixture.secondFired.count(), 0);
        QVERIFY(!fixture.menu.isVisible());
    }

    void menuEntryFiresOnceByKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void menuEntryFiresOnceByKey()
    {
        QFETCH(int, key);
        MenuFixture fixture;
        QVERIFY(fixture.open());
        fixture.menu.setActiveAction(fixture.second);
        // keyClick sends both press and release, and the count is checked before and after
        // processEvents() so that neither key event may add a second emission.
        QTest::keyClick(&fixture.menu, Qt::Key(key));
        QCOMPARE(fixture.secondFired.count(), 1);
        QCOMPARE(fixture.firstFired.count(), 0);
        QVERIFY(!fixture.menu.isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(fixture.secondFired.count(), 1);
    }

    // An entry's command may run a dialog of its own, during which a menu
    // that deletes itself on close goes away: the menu is closed before the
    // command runs, by key as by click.
    void menuClosesBeforeItsEntryRuns_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Return") << true;
        QTest::newRow("click") << false;
    }

    void menuClosesBeforeItsEntryRuns()
    {
        QFETCH(bool, byKey);
        MenuFixture fixture;
        QVERIFY(fixture.open());
        // Starts true so the check below can only pass if the handler actually ran and saw the
        // menu hidden.
        bool openWhileRunning = true;
        connect(fixture.second, &QAction::triggered, this,
                [&fixture, &openWhileRunning] { openWhileRunning = fixture.menu.isVisible(); });
        fixture.menu.setActiveAction(fixture.second);
        if (byKey) {
            QTest::keyClick(&fixture.menu, Qt::Key_Return);
        } else {
            const QPoint on = fixture.menu.actionGeometry(fixture.second).center();
            QTest::mouseMove(&fixture.menu, on);
            QTest::mousePress(&fixture.menu, Qt::LeftButton, {}, on);
        }
        QCOMPARE(fixture.secondFired.count(), 1);
        QVERIFY(!openWhileRunning);
    }

    // Down, which is not an activation key, must keep the default navigation: the highlight moves
    // to the next entry, the menu stays open and nothing fires.
    void otherKeysStillMoveInTheMenu()
    {
        MenuFixture fixture;
        QVERIFY(fixture.open());
        fixture.menu.setActiveAction(fixture.first);
        QTest::keyClick(&fixture.menu, Qt::Key_Down);
        QCOMPARE(fixture.menu.activeAction(), fixture.second);
        QVERIFY(fixture.menu.isVisible());
        QCOMPARE(fixture.firstFired.count(), 0);
    }

    void lookAtTheMenu()
    {
        MenuFixture fixture;
        QVERIFY(fixture.open());
        fixture.menu.setActiveAction(fixture.second);
        const QString shot = TestRegistry::sandbox() + QStringLiteral("/tools_menu.png");
        QVERIFY(fixture.menu.grab().save(shot));
        qInfo("menu picture: %s", qPrintable(shot));
        // The saved picture shows the second entry highlighted, and the menu must paint an opaque
        // background.
        QVERIFY(!fixture.menu.testAttribute(Qt::WA_TranslucentBackground));
    }

    void inputDialogStaysOnTop()
    {
        MyInputDialog dialog;
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags.testFlag(Qt::Dialog));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    }

    void messageBoxTakesIconTitleAndText()
    {
        MyMessageBox box(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Text"));
        QCOMPARE(box.icon(), QMessageBox::Warning);
        QCOMPARE(box.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(box.text(), QStringLiteral("Text"));
    }

    // Both custom dialogs must run the queued call during hide(). A plain QDialog must not, which
    // shows the helper really tells the two behaviours apart.
    void dialogsProcessPendingEventsWhenHidden()
    {
        MyInputDialog input;
        QVERIFY(processesPendingEventsWhenHidden(input));
        MyMessageBox box(QMessageBox::Information, QStringLiteral(" "), QStringLiteral("Text"));
        QVERIFY(processesPendingEventsWhenHidden(box));
        QDialog plain;
        QVERIFY(!processesPendingEventsWhenHidden(plain));
    }
};

} // namespace

TALVO_TEST(SmallWindowWidgetsTest)

#include "tst_small_widgets.moc"
