// The sign editor from the window: opening and closing it, saving with and
// without the question, new signs, deleting, locks of other users and a save
// cancelled while its video is transcoded.
#include "core/json_store.h"
#include "driver_process.h"
#include "manager/my_path_watcher.h"
#include "manager/session_locks.h"
#include "signpage/info_page.h"
#include "signpage/my_multiline_edit.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>

using namespace WindowFixture;

namespace {

// The gloss field of the shown sign that holds `text`.
MyMultilineEdit *glossField(MainWindow &window, const QString &text)
{
    // Walks every MyMultilineEdit under the info page and returns the first whose whole plain text
    // equals `text`, so a partial match is never taken and, of two fields with the same text, the
    // one listed first by findChildren wins.
    for (MyMultilineEdit *field : window.infoPage->findChildren<MyMultilineEdit *>())
        if (field->toPlainText() == text)
            return field;
    // No field holds the text; every caller checks the result with QVERIFY before using it.
    return nullptr;
}

// Names of the plain files directly in the dictionary's _signs folder, sorted by name, so two
// listings taken at different times can be compared as lists; lock files and videos are counted
// along with sign files.
QStringList signFiles(const DictionaryFolder &folder)
{
    return QDir(folder.dir() + QStringLiteral("/_signs")).entryList(QDir::Files, QDir::Name);
}

// Presses the dialog's button that reads `text`, or its rejecting button
// for "reject", as a user would.
void pressButton(QDialog &dialog, const QString &text)
{
    // Escape makes a QDialog reject, so this row stands for closing the question without choosing
    // any button.
    if (text == QLatin1String("reject")) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
    }
    // Needs an exact match of the button's text; the first matching button found is clicked and
    // the search stops.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // Fails the running test, naming the text that no button carried.
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

} // namespace

// Each test gets a fresh dictionary folder called Editing and a window opened on its project in
// init; cleanup tears both down again.
class MainWindowEditingTest : public QObject
{
    Q_OBJECT

private:
    // Owns the on-disk dictionary the window edits; tests read its files directly to check what a
    // save wrote.
    std::unique_ptr<Dictionary> dictionary;
    std::unique_ptr<Window> fixture;

    // Valid only between init and cleanup, while the fixture holds a window.
    MainWindow &window() { return *fixture->window; }

    void showSign(qint64 id)
    {
        // The sign is looked up by id, then pending events are processed so that it is shown
        // before manager().sign is checked.
        manager().findSignById(id);
        QApplication::processEvents();
        QVERIFY(manager().sign);
    }

    void edit(qint64 id)
    {
        // The sign must be shown before the edit action can open the editor on it.
        showSign(id);
        window().editSignAction->trigger();
        QVERIFY(window().editing);
    }

    // Opens the editor on a new sign made of a generated video.
    void newSignOf(const QString &name, QSize size = QSize(160, 120), double seconds = 0.5)
    {
        // The generated video lands under the sandbox's source folder; an empty path means it
        // could not be made.
        const QString video =
            MediaMaker::video(TestRegistry::sandbox() + QStringLiteral("/source/") + name, size, seconds);
        QVERIFY(!video.isEmpty());
        // The answer is queued before the action fires, so the file question raised by the
        // new-sign action takes this video.
        DialogAnswerer::answerPath(video);
        window().newSignAction->trigger();
        QVERIFY(window().editing);
        QVERIFY(manager().sign && manager().sign->isNew);
    }

    // Opens the editor on sign 1 and types `text` over the gloss `gloss`.
    void typeGloss(const QString &gloss, const QString &text)
    {
        edit(1);
        MyMultilineEdit *field = glossField(window(), gloss);
        QVERIFY(field);
        // Selecting everything first makes the insert replace the old gloss rather than add to it.
        field->selectAll();
        field->insertPlainText(text);
        // Retried, because the window may mark itself dirty only after the edit's signals have
        // been handled.
        QTRY_VERIFY(window().dirty());
    }

private Q_SLOTS:
    void init()
    {
        // Every test starts from cleared window settings, with no queued dialog answers and no
        // recorded questions, so nothing carries over from the test before.
        clearWindowSettings();
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        // The idle countdown is stopped before the window is built, so it cannot fire in the
        // middle of a test.
        manager().stopInactivityTimer();
        dictionary = std::make_unique<Dictionary>(QStringLiteral("Editing"), true);
        fixture = std::make_unique<Window>();
        // Opening must leave a current project; the tests below assume the project is open.
        fixture->open(dictionary->projectFile());
        QVERIFY(manager().currentProject());
    }

    void cleanup()
    {
        // The window goes first, so it releases its project and locks while the dictionary folder
        // still exists.
        fixture.reset();
        dictionary.reset();
        // Clears any answer a failed test left unused, so the next test does not consume it.
        DialogAnswerer::clearAnswers();
    }

    void editTakesTheLockAndMarksTheWindow()
    {
        // Taken before editing, because the editing title is this one with a prefix and leaving
        // must restore it exactly.
        const QString title = window().windowTitle();
        edit(1);
        // The lock file is the sign file's name with .lock appended.
        QVERIFY(dictionary->folder.exists(QStringLiteral("_signs/1.json.lock")));
        QCOMPARE(window().windowTitle(), QStringLiteral("EDITING: ") + title);
        QVERIFY(window().database_lbl->text().startsWith(QStringLiteral("  EDITING: ")));
        QVERIFY(window().saveSignAction->isVisible());
        // The save action is shown at once, but it stays disabled until something changes.
        QVERIFY(!window().saveSignAction->isEnabled());
        QVERIFY(!window().editSignAction->isVisible());
        QVERIFY(!window().searchSignsAction->isEnabled());
        // White text on a red status bar; kept for a look at the editor
        // (TALVO_SHOT_DIR, else the sandbox).
        const QImage shot = window().grab().toImage();
        shot.save(qEnvironmentVariable("TALVO_SHOT_DIR", TestRegistry::sandbox()) + QStringLiteral("/editing_mode.png"));
        QCOMPARE(window().database_lbl->palette().color(QPalette::WindowText), QColor(Qt::white));
        // Maps a point just inside the status bar's corner into window coordinates, so the grabbed
        // image can be sampled for the bar's background colour.
        const QPoint barCorner = window().statusBar()->mapTo(&window(), QPoint(2, 2));
        QCOMPARE(shot.pixelColor(barCorner), QColor(Qt::red));

        // With no change made, leaving the editor needs no answered question.
        window().leaveEditAction->trigger();
        QVERIFY(!window().editing);
        QVERIFY(!dictionary->folder.exists(QStringLiteral("_signs/1.json.lock")));
        QCOMPARE(window().windowTitle(), title);
        QVERIFY(!window().database_lbl->text().contains(QStringLiteral("EDITING:")));
        QVERIFY(window().editSignAction->isVisible());
        QVERIFY(window().searchSignsAction->isEnabled());
        QVERIFY(window().database_lbl->palette().color(QPalette::WindowText) != QColor(Qt::white));
    }

    void aChangedGlossIsSaved()
    {
        edit(1);
        MyMultilineEdit *field = glossField(window(), QStringLiteral("apple"));
        QVERIFY(field);
        field->selectAll();
        field->insertPlainText(QStringLiteral("pear"));
        QTRY_VERIFY(window().dirty());
        // Saving is possible only once the save action has caught up with the dirty state.
        QTRY_VERIFY(window().saveSignAction->isEnabled());
        window().saveSignAction->trigger();
        // The message is checked right after the trigger, so the save of a gloss change has
        // finished by the time trigger returns.
        QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("Sign saved"));
        QVERIFY(window().editing);
        QVERIFY(window().isEnabled());
        QVERIFY(window().save_complete);
        const QString stored = QString::fromUtf8(dictionary->folder.read(QStringLiteral("_signs/1.json")));
        // The quotes make the check match a JSON string value and not some longer word that
        // happens to contain pear.
        QVERIFY2(stored.contains(QStringLiteral("\"pear\"")), qPrintable(stored));
        QVERIFY(!stored.contains(QStringLiteral("\"apple\"")));
    }

    // Closing the editor with a change asks the save question, shown by its
    // own exec(): Yes writes the sign, No leaves its file as it was; either
    // way the editor closes and its lock goes.
    void closingTheEditorAsksAboutTheChange_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << "Yes" << true;
        QTest::newRow("no") << "No" << false;
        // "reject" makes pressButton send Escape instead of clicking a button.
        QTest::newRow("escape") << "reject" << false;
    }

    void closingTheEditorAsksAboutTheChange()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        // Bytes are taken before any typing, so the No and Escape rows can demand an identical
        // file.
        const QByteArray before = dictionary->folder.read(QStringLiteral("_signs/1.json"));
        typeGloss(QStringLiteral("apple"), QStringLiteral("pear"));
        QString shown;
        // The callback receives the live dialog; its object name is recorded so the test can check
        // which question was asked.
        DialogAnswerer::answerWith([&shown, answer](QDialog &question) {
            shown = question.objectName();
            QVERIFY(question.isVisible());
            pressButton(question, answer);
        });
        window().leaveEditAction->trigger();
        QCOMPARE(shown, QStringLiteral("SaveChangesDlg"));
        QVERIFY(!window().editing);
        QVERIFY(window().isEnabled());
        // In every row the lock is released, whatever the answer.
        QVERIFY(!dictionary->folder.exists(QStringLiteral("_signs/1.json.lock")));
        const QByteArray after = dictionary->folder.read(QStringLiteral("_signs/1.json"));
        if (saved)
            QVERIFY2(after.contains("\"pear\""), after.constData());
        else
            QCOMPARE(after, before);
    }

    // A save that does not end well from the Close-editor question keeps the
    // editor open, with its changes and its lock.
    void aCancelledSaveFromTheCloseQuestionKeepsTheEditorAndItsLock()
    {
        // A 640x480, two-second video makes transcoding long enough for save_progress to fire
        // while the save is still running.
        newSignOf(QStringLiteral("slow.mp4"), QSize(640, 480), 2);
        const QString lock = QStringLiteral("_signs/%1.json.lock").arg(manager().sign->id.get<qint64>());
        QVERIFY(dictionary->folder.exists(lock));
        // Single-shot, so only the first progress report aborts the save; the window is the
        // connection's context object.
        connect(&manager(), &ProjectManager::save_progress, &window(), [this] { window().abortSave(); },
                Qt::SingleShotConnection);
        // Yes starts the save from the close question, and that save is then aborted by the
        // connection above.
        DialogAnswerer::answer(QStringLiteral("Yes"));
        window().leaveEditAction->trigger();
        // No answer is left over, which proves the question was really asked.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QVERIFY(window().editing);
        QVERIFY(window().isEnabled());
        QVERIFY(window().dirty());
        QVERIFY(dictionary->folder.exists(lock));
        // Exactly one sign lock remains, that of the new sign still being edited.
        QVERIFY(manager().locks.sign_locks.size() == 1);
    }

    // Closing the window with an unsaved change asks the question; the
    // answer decides what is on disk, and nothing of the session is left.
    void closingTheWindowWithAChangeAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << "Yes" << true;
        QTest::newRow("no") << "No" << false;
    }

    void closingTheWindowWithAChangeAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        const QByteArray before = dictionary->folder.read(QStringLiteral("_signs/1.json"));
        typeGloss(QStringLiteral("apple"), QStringLiteral("pear"));
        // The answer is queued for the save question that the close raises.
        DialogAnswerer::answer(answer);
        // A true result means the close was accepted after the question.
        QVERIFY(window().close());
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QVERIFY(!manager().currentProject());
        const QByteArray after = dictionary->folder.read(QStringLiteral("_signs/1.json"));
        if (saved)
            QVERIFY2(after.contains("\"pear\""), after.constData());
        else
            QCOMPARE(after, before);
        // Neither .user nor .lock files may remain, first in the dictionary folder and then in
        // _signs.
        QVERIFY(QDir(dictionary->folder.dir()).entryList({QStringLiteral("*.user"), QStringLiteral("*.lock")}).isEmpty());
        QVERIFY(QDir(dictionary->folder.dir() + QStringLiteral("/_signs")).entryList({QStringLiteral("*.lock")}).isEmpty());
    }

    // A close that comes while a save runs (the save processes events while
    // its video is transcoded) waits for the save's end, keeping the window
    // disabled, and is then carried out: nothing hangs, the sign is saved.
    void closingTheWindowDuringASaveClosesItAfterTheSave()
    {
        newSignOf(QStringLiteral("long.mp4"), QSize(640, 480), 2);
        // Records the new sign's file path now, because the project is closed before it is read.
        const QString signFile = QStringLiteral("_signs/%1.json").arg(manager().sign->id.get<qint64>());
        // Both start true so that, if the progress handler never ran, the checks below fail.
        bool closedAtOnce = true;
        bool enabledMeanwhile = true;
        connect(
            &manager(), &ProjectManager::save_progress, &window(),
            [this, &closedAtOnce, &enabledMeanwhile] {
                // A close issued in the middle of the save returns false and is deferred; whether
                // the window is enabled is captured at that same moment.
                closedAtOnce = window().close();
                enabledMeanwhile = window().isEnabled();
            },
            Qt::SingleShotConnection);
        QTRY_VERIFY(window().saveSignAction->isEnabled());
        // The handler runs inside this call, while the save processes events during transcoding.
        window().saveSignAction->trigger();
        QVERIFY(!closedAtOnce);
        QVERIFY(!enabledMeanwhile);
        // Retried, because the deferred close is carried out only once the save has ended.
        QTRY_VERIFY(!window().isVisible());
        QVERIFY(!manager().currentProject());
        QVERIFY(!window().isEnabled());
        const Json stored = dictionary->folder.readJson(signFile);
        // A path key in the stored record shows that the save completed before the close.
        QVERIFY2(stored.is_object() && stored.contains("path"), stored.dump().c_str());
        QVERIFY(QDir(dictionary->folder.dir()).entryList({QStringLiteral("*.user"), QStringLiteral("*.lock")}).isEmpty());
    }

    // Outside the editor a save does nothing at all, not even restart the
    // idle countdown.
    void savingOutsideTheEditorDoesNothing()
    {
        showSign(1);
        const QByteArray before = dictionary->folder.read(QStringLiteral("_signs/1.json"));
        // Called directly rather than through the action, since no editor is open.
        window().saveSign(true);
        // The countdown may never have been created, so either a null timer or an inactive one
        // passes.
        QVERIFY(!manager().inactivity_timer || !manager().inactivity_timer->isActive());
        QVERIFY(window().save_complete);
        QVERIFY(window().statusBar()->currentMessage().isEmpty());
        QCOMPARE(dictionary->folder.read(QStringLiteral("_signs/1.json")), before);
    }

    void aNewSignIsSavedWithItsVideo()
    {
        const QStringList before = signFiles(dictionary->folder);
        newSignOf(QStringLiteral("plum.mp4"));
        QTRY_VERIFY(window().saveSignAction->isEnabled());
        QVERIFY(window().dirty());
        window().saveSignAction->trigger();
        QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("Sign saved"));
        // Removing each earlier name once leaves only the files this save added.
        QStringList added = signFiles(dictionary->folder);
        for (const QString &name : before)
            added.removeOne(name);
        // The sign file, its lock (the editor is still open) and its video.
        QCOMPARE(added.size(), 3);
        QString signFile, videoFile;
        for (const QString &name : added) {
            // A lock file ends in .json.lock, so the .json test picks the sign file alone.
            if (name.endsWith(QLatin1String(".json")))
                signFile = name;
            else if (name.endsWith(QLatin1String(".mp4")))
                videoFile = name;
        }
        QVERIFY2(!signFile.isEmpty() && !videoFile.isEmpty(), qPrintable(added.join(QLatin1Char(' '))));
        const Json stored = dictionary->folder.readJson(QStringLiteral("_signs/") + signFile);
        // The record points at the video with a path relative to the dictionary, starting with
        // /_signs/.
        QCOMPARE(QString::fromStdString(stored.value("path", std::string())), QStringLiteral("/_signs/") + videoFile);
        // The copied video must be on disk and non-empty.
        QVERIFY(QFileInfo(dictionary->folder.dir() + QStringLiteral("/_signs/") + videoFile).size() > 0);
        // The hash is that of the chosen file, which a later choice of it is
        // compared with.
        QCOMPARE(JsonStore::text(stored, "hash"),
                 ProjectManager::getFreshHash(TestRegistry::sandbox() + QStringLiteral("/source/plum.mp4")));
    }

    void refusingTheQuestionLeavesNothingOfANewSign()
    {
        const QStringList before = signFiles(dictionary->folder);
        newSignOf(QStringLiteral("fig.mp4"));
        // Even before any save, the new sign already has a stub file and a lock on disk.
        QCOMPARE(signFiles(dictionary->folder).size(), before.size() + 2); // stub and lock
        // Escape on the save question counts as a refusal, so the new sign is dropped entirely.
        DialogAnswerer::answer(QStringLiteral("reject"));
        window().leaveEditAction->trigger();
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QVERIFY(!window().editing);
        // Comparing against the sorted listing from before proves that both the stub and the lock
        // were removed.
        QCOMPARE(signFiles(dictionary->folder), before);
        // Whatever sign is shown afterwards is not the discarded new one.
        QVERIFY(!manager().sign || !manager().sign->isNew);
    }

    void deletingWithYesRemovesTheSignAtClose()
    {
        edit(2);
        // Accepts the deletion question raised when the delete action is triggered.
        DialogAnswerer::answer(QStringLiteral("accept"));
        window().deleteSignAction->trigger();
        // Retried, because the editor closes only some time after the deletion is confirmed.
        QTRY_VERIFY(!window().editing);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        // The deletion is reported with the same message as a save.
        QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("Sign saved"));
        QVERIFY(!window().deleteSignAction->isChecked());
        // The files go at close: sign 2's record and its video are gone afterwards, while sign 1
        // is left untouched.
        manager().closeProject(false);
        QVERIFY(!dictionary->folder.exists(QStringLiteral("_signs/2.json")));
        QVERIFY(!dictionary->folder.exists(QStringLiteral("_signs/banana_id2.mp4")));
        QVERIFY(dictionary->folder.exists(QStringLiteral("_signs/1.json")));
    }

    // Refusing the question drops the mark and closes the editor; the
    // unmarking runs no save and no idle countdown.
    void aRefusedDeletionStartsNoCountdown()
    {
        edit(2);
        DialogAnswerer::answer(QStringLiteral("reject"));
        window().deleteSignAction->trigger();
        QTRY_VERIFY(!window().editing);
        // The wait lets the unmarking's delayed save run, so the checks below see the state after
        // it.
        QTest::qWait(400); // past the unmarking's own delayed save
        QVERIFY(!window().deleteSignAction->isChecked());
        QVERIFY(!manager().delete_flag);
        QVERIFY(!manager().inactivity_timer || !manager().inactivity_timer->isActive());
        QVERIFY(window().save_complete);
        QVERIFY(dictionary->folder.exists(QStringLiteral("_signs/2.json")));
    }

    void anotherUsersLockRefusesTheEditor()
    {
        // A separate driver process, in its own sandbox folder, acts as the other user on the same
        // dictionary.
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QStringLiteral("ok")));
        QCOMPARE(other.send(QStringLiteral("lock-sign 1")), QStringLiteral("ok"));
        // Their lock's bytes are kept so the test can prove that our refused attempt left the lock
        // untouched.
        const QByteArray theirLock = dictionary->folder.read(QStringLiteral("_signs/1.json.lock"));
        showSign(1);
        // Unattended mode brackets only the edit attempt, and the refusal message is recorded in
        // askedTexts.
        DialogAnswerer::setUnattended(true);
        window().editSignAction->trigger();
        DialogAnswerer::setUnattended(false);
        QVERIFY(!window().editing);
        QVERIFY2(DialogAnswerer::askedTexts().join(QLatin1Char('\n'))
                     .contains(QStringLiteral("This sign is locked for editing by another user.")),
                 qPrintable(DialogAnswerer::askedTexts().join(QLatin1Char('\n'))));
        // Our side holds no sign lock after the refusal.
        QVERIFY(manager().locks.sign_locks.isEmpty());
        QCOMPARE(dictionary->folder.read(QStringLiteral("_signs/1.json.lock")), theirLock);
        other.send(QStringLiteral("quit"));
    }

    // Another user's save or deletion of the shown sign: the poll shows the
    // Reload action, and the reload says what became of the sign.
    void anotherUsersChangeOfTheShownSign_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << "save-sign" << "The current sign has been edited by another user.";
        QTest::newRow("deleted") << "delete-sign 1" << "The current sign has been deleted by another user.";
        // Deleting a different sign still makes Reload appear, but the reload reports nothing
        // about the shown sign.
        QTest::newRow("another sign deleted") << "delete-sign 3" << "";
    }

    void anotherUsersChangeOfTheShownSign()
    {
        QFETCH(QString, command);
        QFETCH(QString, message);
        // A 300 ms poll keeps the wait short; the interval is set back to the default at the end
        // of the test.
        const int pollMs = 300;
        manager().fileSystemWatcher.setInterval(pollMs);
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QStringLiteral("ok")));
        showSign(1);
        QVERIFY(!window().reloadProjectAction->isVisible());

        QString line = command;
        if (command == QLatin1String("save-sign")) {
            const std::string video = (dictionary->folder.dir() + QStringLiteral("/_signs/apple_id1.mp4")).toStdString();
            // For the save-sign row, a record of sign 1 with the new gloss is written to a file,
            // and that file's path is appended to the command.
            Json record = DictionaryFolder::signObject(1, 101, QStringLiteral("green apple"));
            record["path"] = video;
            record["media_object"] = Json::array({video, "sign", nullptr, nullptr, 0, 1, "", video});
            const QString file = TestRegistry::sandbox() + QStringLiteral("/record.json");
            TestFiles::write(file, JsonStore::serialise(record));
            line += QLatin1Char(' ') + file;
        }
        // Allows up to 60000 ms for the other process to answer.
        const QString reply = other.send(line, 60000);
        QVERIFY2(reply.startsWith(QLatin1String("ok ")), qPrintable(reply));
        // Gives the watcher two polls plus one second to notice the change: 2 × 300 + 1000 = 1600
        // ms.
        QTRY_VERIFY_WITH_TIMEOUT(window().reloadProjectAction->isVisible(), 2 * pollMs + 1000);

        DialogAnswerer::setUnattended(true);
        window().reloadProjectAction->trigger();
        DialogAnswerer::setUnattended(false);
        // Exactly the expected message is asked, or none at all when the row's message is empty.
        QCOMPARE(DialogAnswerer::askedTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!window().reloadProjectAction->isVisible());
        QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("Dictionary reloaded"));
        if (command == QLatin1String("save-sign")) {
            // After the reload, the shown sign carries the other user's gloss.
            QVERIFY(manager().sign && !manager().sign->senses.isEmpty());
            QVERIFY(!manager().sign->senses.first().gloss_texts.isEmpty());
            QCOMPARE(manager().sign->senses.first().gloss_texts.first().text, QStringLiteral("green apple"));
        }
        other.send(QStringLiteral("quit"));
        // manager() is already in use in init before any window exists, so the short interval
        // would otherwise carry over into later tests.
        manager().fileSystemWatcher.setInterval(MyPathWatcher::kPollMs);
    }

    // Cancelling while the video is transcoded: the editor stays open with
    // the new sign, nothing says it was saved, and no second save starts.
    void aCancelledSaveKeepsTheEditorOpen()
    {
        newSignOf(QStringLiteral("long.mp4"), QSize(640, 480), 2);
        QTRY_VERIFY(window().saveSignAction->isEnabled());
        // Counts save_finished, to prove that the aborted save ends once and that no second save
        // follows.
        QSignalSpy finished(&manager(), &ProjectManager::save_finished);
        bool enabledAtAbort = true;
        connect(
            &manager(), &ProjectManager::save_progress, &window(),
            [this, &enabledAtAbort] {
                window().abortSave();
                // True if either the window or the save action was still enabled during the abort.
                enabledAtAbort = window().isEnabled() || window().saveSignAction->isEnabled();
                // A save asked for now must not start inside the first.
                window().saveSign();
            },
            Qt::SingleShotConnection);
        window().saveSignAction->trigger();
        // One finish only: the save asked for inside the handler did not run as a second save.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!enabledAtAbort);
        QVERIFY(window().editing);
        QVERIFY(window().isEnabled());
        QVERIFY(window().save_complete);
        QVERIFY(window().statusBar()->currentMessage() != QStringLiteral("Sign saved"));
        // The failure message replaces the saved message on the status bar.
        QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("The sign was not saved."));
        QVERIFY(manager().sign && manager().sign->isNew);
        // The save action is enabled again, so the user can retry the save.
        QVERIFY(window().saveSignAction->isEnabled());
    }
};

TALVO_APP_TEST(MainWindowEditingTest)

#include "tst_main_window_editing.moc"
