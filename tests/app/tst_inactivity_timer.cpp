// The editing inactivity time-out: the countdown dialog and what follows it.
#include "shell/dialog_answerer.h"
#include "app/my_app.h"
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "manager/continue_editing_dlg.h"
#include "manager/panel_protocols.h"
#include "manager/project_manager.h"
#include "test_files.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// A window or dialog that edits and can be made to stop.
class GuardedEditor : public QWidget, public EditGuard
{
    Q_OBJECT

public:
    // The check_dirty value of each leaveEdit call; the tests expect a single false, meaning
    // editing ended once without checking for unsaved changes.
    QList<bool> leaveCalls;
    void leaveEdit(bool check_dirty) override { leaveCalls.append(check_dirty); }
};

// Stands in for the dialog that reconciles two versions of a dictionary.
class MergeDialog : public GuardedEditor
{
    Q_OBJECT
};

// The seconds the label shows, each time they change, until the dialog goes.
QList<int> watchCountdown(QDialog &dialog)
{
    // The dialog must be a ContinueEditingDlg; its count label shows the seconds left.
    auto *label = static_cast<ContinueEditingDlg &>(dialog).count_lbl;
    // Captures the number just before the closing bold tag, a minus sign allowed, whatever text
    // surrounds it.
    static const QRegularExpression number(QStringLiteral("(-?\\d+)</b>"));
    QList<int> seen;
    const auto look = [&seen, label] {
        const int shown = number.match(label->text()).captured(1).toInt();
        // Only changes are kept, so polling every 20 ms turns a label read as 2, 2, 1, 1, 0 into
        // 2, 1, 0.
        if (seen.isEmpty() || seen.last() != shown)
            seen.append(shown);
    };
    // At most 10 seconds of polling, so a dialog that never closes cannot hang the test.
    const QDeadlineTimer deadline(10000);
    while (dialog.isVisible() && !deadline.hasExpired()) {
        look();
        QTest::qWait(20);
    }
    look(); // the last second shown as the dialog closes
    return seen;
}

class InactivityTimerTest : public QObject
{
    Q_OBJECT

    ProjectManager *pm = nullptr;

    // The minutes are taken as any QVariant so that bad values can be tried; the countdown is in
    // seconds.
    static void setSettings(const QVariant &minutes, int countdown)
    {
        auto settings = getSettings();
        settings->setValue(QStringLiteral("inactivityTimeoutMinutes"), minutes);
        settings->setValue(QStringLiteral("inactivityCountdownSeconds"), countdown);
    }

private Q_SLOTS:
    void init()
    {
        pm = MyApp::instance()->pm;
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        // Each test starts from a 30-minute time-out and a 60-second countdown.
        setSettings(30, 60);
    }

    void cleanup()
    {
        // Stops the app's timer and drops its editor pointer, which points at a widget of the
        // finished test, before closing the project.
        pm->stopInactivityTimer();
        pm->edit_widget = nullptr;
        pm->closeProject(false);
    }

    void theIntervalIsReadAsWholeMinutes_data()
    {
        // Minutes become milliseconds: 2 gives 120000 and the text 3 gives 180000; a fraction,
        // other text, zero or a negative number all fall back to 30 minutes, 1800000.
        QTest::addColumn<QVariant>("minutes");
        QTest::addColumn<int>("interval");
        QTest::newRow("whole") << QVariant(2) << 120000;
        QTest::newRow("whole text") << QVariant(QStringLiteral("3")) << 180000;
        QTest::newRow("a fraction is the default") << QVariant(0.5) << 1800000;
        QTest::newRow("text is the default") << QVariant(QStringLiteral("soon")) << 1800000;
        QTest::newRow("zero is the default") << QVariant(0) << 1800000;
        QTest::newRow("negative is the default") << QVariant(-4) << 1800000;
    }

    void theIntervalIsReadAsWholeMinutes()
    {
        QFETCH(QVariant, minutes);
        QFETCH(int, interval);
        setSettings(minutes, 60);
        // A ProjectManager of its own, so the app's manager and timer are left alone.
        ProjectManager manager;
        GuardedEditor editor;
        manager.startInactivityTimer(&editor);
        QVERIFY(manager.inactivity_timer);
        QCOMPARE(manager.inactivity_timer->interval(), interval);
        QVERIFY(manager.inactivity_timer->isActive());
        // While the timer runs, edit_widget points at the editor it guards.
        QCOMPARE(manager.edit_widget.data(), &editor);
        manager.stopInactivityTimer();
        QVERIFY(!manager.inactivity_timer->isActive());
    }

    void theCountdownEndsEditingWithoutSaving()
    {
        // A one-minute interval and a 2-second countdown.
        setSettings(1, 2);
        ProjectManager manager;
        GuardedEditor editor;
        QList<int> counted;
        // The first answer watches the countdown until the dialog closes; the second, OK, answers
        // the message shown after editing ends.
        DialogAnswerer::answerWith([&counted](QDialog &dialog) { counted = watchCountdown(dialog); });
        DialogAnswerer::answer(QStringLiteral("OK"));
        manager.startInactivityTimer(&editor);
        manager.inactivity_timer->start(5); // no need to wait the whole minute
        // Polls for up to 15 seconds until the time-out has made the editor leave editing.
        QVERIFY(QTest::qWaitFor([&editor] { return !editor.leaveCalls.isEmpty(); }, 15000));
        // The label showed 2, 1 and then 0 before the dialog closed on its own.
        QCOMPARE(counted, (QList<int>{2, 1, 0}));
        QCOMPARE(editor.leaveCalls, QList<bool>{false});
        // Once editing has ended, the editor pointer is dropped and the timer stopped.
        QVERIFY(!manager.edit_widget);
        QVERIFY(!manager.inactivity_timer->isActive());
        QCOMPARE(DialogAnswerer::askedTexts(),
                 QStringList{QStringLiteral("Editing in Talvo has closed due to inactivity.\nUnsaved changes were discarded.")});
    }

    void aCountdownThatIsNoWholeNumberCountsTheDefault()
    {
        // A countdown of 0, given as text, is not taken, so the dialog counts from the default 60.
        getSettings()->setValue(QStringLiteral("inactivityCountdownSeconds"), QStringLiteral("0"));
        ContinueEditingDlg dialog(nullptr);
        QCOMPARE(dialog.count, 60);
    }

    void continuingStartsAFullInterval()
    {
        // One second left when the button is pressed.
        setSettings(30, 1);
        GuardedEditor editor;
        pm->startInactivityTimer(&editor);
        DialogAnswerer::answerWith([](QDialog &dialog) {
            // OK is the button that keeps editing going.
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        pm->onEditTimeout();
        QVERIFY(editor.leaveCalls.isEmpty());
        QCOMPARE(pm->edit_widget.data(), &editor);
        QVERIFY(pm->inactivity_timer->isActive());
        // More than 30 minutes less a second remain, so the timer restarted with the full
        // interval.
        QVERIFY(pm->inactivity_timer->remainingTime() > 30 * 60000 - 1000);
    }

    void closingTheDialogEndsEditing()
    {
        GuardedEditor editor;
        pm->startInactivityTimer(&editor);
        // Closing the countdown dialog ends editing just as running out does.
        DialogAnswerer::answerWith([](QDialog &dialog) { dialog.close(); });
        DialogAnswerer::answer(QStringLiteral("OK"));
        pm->onEditTimeout();
        QCOMPARE(editor.leaveCalls, QList<bool>{false});
        QVERIFY(!pm->edit_widget);
    }

    void reconcilingSpeaksOfProgress()
    {
        // Only the editor's type differs from the other tests; it turns the texts to reconciling
        // versions and saved progress.
        MergeDialog merge;
        pm->startInactivityTimer(&merge);
        QString message;
        DialogAnswerer::answerWith([&message](QDialog &dialog) {
            message = dialog.findChild<QLabel *>(QStringLiteral("message"))->text();
            dialog.reject();
        });
        DialogAnswerer::answer(QStringLiteral("OK"));
        pm->onEditTimeout();
        QVERIFY(message.contains(QLatin1String("Reconciling of versions will stop due to inactivity.")));
        QVERIFY(message.contains(QLatin1String("Current progress will be saved.")));
        QCOMPARE(DialogAnswerer::askedTexts(),
                 QStringList{QStringLiteral("Reconciling of versions has stopped due to inactivity.\nCurrent progress has been saved.")});
        QCOMPARE(merge.leaveCalls, QList<bool>{false});
    }

    void aListEditorTakesTheWindowOutOfEditingToo()
    {
        setSettings(30, 1);
        MainWindow window(*MyApp::instance()->pm, MyApp::instance());
        // The window and the manager are both put into editing; the timer guards only the separate
        // list editor.
        window.editing = true;
        pm->enterEditingMode();
        GuardedEditor listEditor;
        pm->startInactivityTimer(&listEditor);
        // Lets the one-second countdown run out.
        DialogAnswerer::answerWith([](QDialog &dialog) { watchCountdown(dialog); });
        DialogAnswerer::answer(QStringLiteral("OK"));
        pm->onEditTimeout();
        QCOMPARE(listEditor.leaveCalls, QList<bool>{false});
        // Ending the list editor's edit also takes the window and the manager out of editing, with
        // leave_edit_flag set.
        QVERIFY(!window.editing);
        QVERIFY(window.leave_edit_flag);
        QVERIFY(!pm->editing);
    }

    void expiredLocksOfOthersAreSweptAfterwards()
    {
        // A dictionary with one sign, opened through the app's manager.
        DictionaryFolder dictionary(TestRegistry::sandbox(), QStringLiteral("sweep/demo"));
        dictionary.writeProject(DictionaryFolder::projectObject());
        dictionary.writeSign(1, DictionaryFolder::signObject(1, 101));
        QVERIFY(pm->openProject(dictionary.projectFile()));
        const QString stale = dictionary.dir() + QStringLiteral("/_signs/1.json.lock");
        // A lock file for sign 1 dated two hours back, as left by someone else.
        TestFiles::write(stale, "{}", QDateTime::currentDateTime().addSecs(-7200));
        GuardedEditor editor;
        pm->startInactivityTimer(&editor);
        // The countdown dialog is rejected; OK answers the message that follows.
        DialogAnswerer::answer(QStringLiteral("reject"));
        DialogAnswerer::answer(QStringLiteral("OK"));
        pm->onEditTimeout();
        // Once editing has ended, the expired lock has been removed.
        QVERIFY(!QFileInfo::exists(stale));
    }
};

} // namespace

TALVO_APP_TEST(InactivityTimerTest)
#include "tst_inactivity_timer.moc"
