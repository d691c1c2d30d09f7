// The keyboard chooser and the languages grid's keyboards over a stand-in
// ibus on PATH (and a stand-in ibus-daemon that notes its starts).
#include "editors/keyboard_combo.h"
#include "editors/written_languages_widget.h"
#include "editors_fixture.h"
#include "ibus_stand_in.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace EditorsFixture;

namespace {

// Collects the column-0 text of each model row, in model order, indented engine rows included.
QStringList listed(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

// Presses the item `text` of the open list, the pointer on it.
void pressItem(KeyboardComboBox &chooser, const QString &text)
{
    // Opens the popup when needed so the item has an on-screen rect. The real cursor is put on the
    // item as well as sending the click there.
    if (!chooser.view()->isVisible())
        chooser.showPopup();
    QAbstractItemView *list = chooser.view();
    for (int row = 0; row < chooser.model()->rowCount(); ++row) {
        const QModelIndex index = chooser.model()->index(row, 0);
        if (index.data().toString() == text) {
            const QPoint point = list->visualRect(index).center();
            QCursor::setPos(list->viewport()->mapToGlobal(point));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
            return;
        }
    }
    // Fails when no row has exactly that text; engine rows must be given with their four-space
    // indent.
    QFAIL(qPrintable(QStringLiteral("no item ") + text));
}

int countOf(const QStringList &calls, const QString &call) { return int(calls.count(call)); }

} // namespace

class KeyboardComboTest : public QObject
{
    Q_OBJECT

    IbusStandIn ibus;

    QString daemonLog() const { return ibus.bin + QStringLiteral("/../daemon-starts.txt"); }

    // An ibus-daemon that notes each start and lists nothing.
    void installDaemon() const
    {
        QFile script(ibus.bin + QStringLiteral("/ibus-daemon"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script appends its arguments as one line per run, so counting newlines counts the
        // daemon's starts.
        script.write("#!/bin/sh\necho \"$*\" >> '" + daemonLog().toUtf8() + "'\n");
        script.close();
        // Owner execute permission lets the script run as a command found through PATH.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private Q_SLOTS:
    void init()
    {
        ibus.reset();
        ibus.install();
        QFile::remove(daemonLog());
        installDaemon();
        getSettings()->remove(QStringLiteral("Keyboards"));
        getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Checked));
    }
    void cleanupTestCase() { ibus.reset(); }

    void theListUnfoldsOneLanguageAndAnnouncesOnePick()
    {
        QWidget window;
        // The chooser starts with no entry and lists only language headings, English and Greek.
        auto *chooser = new KeyboardComboBox(Keyboard::parseEngineList(QString::fromUtf8(IbusStandIn::kEngineList)), &window);
        window.show();
        QSignalSpy picked(chooser, &KeyboardComboBox::current_keyboard_changed);
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(listed(*chooser->model()), (QStringList{"English", "Greek"}));

        // Pressing a heading unfolds its engines, indented by four spaces, and keeps the popup
        // open. Pressing another heading folds the first one away.
        pressItem(*chooser, QStringLiteral("English"));
        QVERIFY(chooser->view()->isVisible());
        QCOMPARE(listed(*chooser->model()),
                 (QStringList{"English", "    English (UK, extended WinKeys)", "    English (US)", "Greek"}));
        pressItem(*chooser, QStringLiteral("Greek"));
        QCOMPARE(listed(*chooser->model()), (QStringList{"English", "Greek", "    Greek"}));
        // Picking an engine closes the popup and announces it once as "Language[Name]". Picking
        // the same engine again announces nothing.
        pressItem(*chooser, QStringLiteral("    Greek"));
        QVERIFY(!chooser->view()->isVisible());
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toString(), QStringLiteral("Greek[Greek]"));

        pressItem(*chooser, QStringLiteral("    Greek")); // the same again
        QCOMPARE(picked.size(), 1);
    }

    void aDismissedListReturnsToItsGivenEntry()
    {
        QWidget window;
        auto *chooser = new KeyboardComboBox(Keyboard::parseEngineList(QString::fromUtf8(IbusStandIn::kEngineList)), &window);
        window.show();
        QSignalSpy picked(chooser, &KeyboardComboBox::current_keyboard_changed);
        // setCurrentText accepts the "Language[Name]" form, selects the indented engine and
        // announces it.
        chooser->setCurrentText(QStringLiteral("English[English (US)]"));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(chooser->currentText(), QStringLiteral("    English (US)"));
        pressItem(*chooser, QStringLiteral("Greek"));
        QVERIFY(chooser->view()->isVisible());
        // With the cursor outside the window, hiding the popup after unfolding Greek returns to
        // English (US) with no new announcement. Unknown text clears the index to -1.
        QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
        chooser->hidePopup();
        QVERIFY(!chooser->view()->isVisible());
        QCOMPARE(chooser->currentText(), QStringLiteral("    English (US)"));
        QCOMPARE(picked.size(), 1);
        chooser->setCurrentText(QStringLiteral("not a keyboard"));
        QCOMPARE(chooser->currentIndex(), -1);
    }

    void theGridListsOnceAndHandsBackEngineIds()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        // Deutsch's stored keyboard preselects its chooser, while English has none and stays at
        // -1.
        getSettings()->setValue(QStringLiteral("Keyboards/Deutsch"), QStringLiteral("English[xkb:gb:extd:eng]"));
        QWidget window;
        auto *grid = new LanguagesWidget(manager(), &window,
                                         {{1, {}}, {2, {}}, {3, {}}, {4, QStringLiteral("Four")}, {5, QStringLiteral("Five")}});
        window.show();
        // The engine list is asked for once for all five choosers, and not again after picks.
        QCOMPARE(countOf(ibus.calls(), QStringLiteral("list-engine")), 1);
        auto *english = grid->findChild<KeyboardComboBox *>(QStringLiteral("languageKeyboard1"));
        auto *deutsch = grid->findChild<KeyboardComboBox *>(QStringLiteral("languageKeyboard2"));
        QCOMPARE(english->currentIndex(), -1);
        QCOMPARE(deutsch->currentText(), QStringLiteral("    English (UK, extended WinKeys)"));
        pressItem(*english, QStringLiteral("English"));
        pressItem(*english, QStringLiteral("    English (US)"));
        const KeyboardLayouts layouts = grid->getKeyboardLayouts();
        // getKeyboardLayouts pairs each language id with the engine id, not the shown name:
        // English (US) becomes xkb:us::eng.
        QVERIFY(layouts.contains({QVariant(1), QStringLiteral("English[xkb:us::eng]")}));
        QVERIFY(layouts.contains({QVariant(2), QStringLiteral("English[xkb:gb:extd:eng]")}));
        QVERIFY(grid->isDirty());
        QCOMPARE(countOf(ibus.calls(), QStringLiteral("list-engine")), 1);
    }

    void focusInAKeyboardCellSwitchesTheEngine()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        getSettings()->setValue(QStringLiteral("Keyboards/Deutsch"), QStringLiteral("Greek[xkb:gr::ell]"));
        QWidget window;
        auto *grid = new LanguagesWidget(manager(), &window, {{1, {}}, {2, {}}});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus goes to Deutsch's name cell and then to its keyboard chooser. The engine switch
        // may arrive later, so the check retries.
        grid->findChild<QLineEdit *>(QStringLiteral("languageName2"))->setFocus();
        grid->findChild<KeyboardComboBox *>(QStringLiteral("languageKeyboard2"))->setFocus();
        QTRY_VERIFY(ibus.calls().contains(QStringLiteral("engine xkb:gr::ell")));
    }

    void anEmptyListingStartsTheDaemonOnceThenSwitchesOff()
    {
        // An empty engine list makes the grid start the daemon exactly once. It then stores the
        // switch as unchecked, unchecks its box and leaves the choosers empty.
        ibus.install(QByteArray());
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        LanguagesWidget grid(manager(), nullptr, {{1, {}}});
        QFile starts(daemonLog());
        QVERIFY(starts.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(starts.readAll()).count(QLatin1Char('\n')), 1);
        QCOMPARE(getSettings()->value(QStringLiteral("autoKeyboardSwitchState")).toInt(), int(Qt::Unchecked));
        QVERIFY(!grid.keyboardSwitchBox->isChecked());
        QCOMPARE(grid.findChild<KeyboardComboBox *>()->count(), 0);
    }
};

TALVO_APP_TEST(KeyboardComboTest)
#include "tst_keyboard_combo.moc"
