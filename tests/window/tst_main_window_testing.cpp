// The testing tools of the main window: the testing switch and the transcode
// settings dock, snapshots, importing another dictionary's signs, the
// comparison and reconciliation of two versions (through stand-in dialogs)
// and transcoding oversized videos again, also while another user holds a
// sign's lock.
#include "core/settings_store.h"
#include "core/talvo_clock.h"
#include "driver_process.h"
#include "model/media_object.h"
#include "model/project.h"
#include "model/video_wrapper.h"
#include "shell/dialog_answerer.h"
#include "signpage/transcode_settings_widget.h"
#include "test_files.h"
#include "window_fixture.h"

#include <QAction>
#include <QPointer>
#include <QSet>
#include <QDir>
#include <QDockWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

using namespace WindowFixture;

namespace {

// Builds the path of the full-project lock file in the dictionary folder. Each test checks that
// this file is gone afterwards, which shows the window gave up any full lock it took.
QString fullLockOf(const Dictionary &dictionary)
{
    return dictionary.folder.dir() + QStringLiteral("/full_project.lock");
}

// What the stand-in dialogs were asked, in order.
struct MergeScript
{
    // Read by StandInComparison::run; false plays a comparison dialog that the user cancelled, so
    // compareProjects is never reached.
    bool runAccepted = true;
    // When true, compareProjects creates mergeDir before it reports differences, so the window
    // finds staged differences exactly when this flag is set.
    bool differ = false;
    // When true, the reconciliation keeps mergeDir and reports itself abandoned; when false it
    // deletes mergeDir.
    bool abandon = false;
    // Each scripted call appends a label here, so a test can compare the whole sequence, e.g.
    // {"run", "compare"} for identical versions.
    QStringList calls;
    QString mergeDir;

    // The returned lambdas capture this, so the MergeScript must outlive every dialog they create
    // and the window that calls them.
    MergeDialogFactories factories();
};

// The comparison dialog as the user works it: accepted or cancelled, then
// its comparison finds differences (staging them in the merge folder) or not.
class StandInComparison : public VersionComparison
{
public:
    // Keeps a reference, not a copy, so the labels it logs and the flags it reads belong to the
    // test's own MergeScript.
    explicit StandInComparison(MergeScript &script) : script(script) {}

    bool run() override
    {
        script.calls << QStringLiteral("run");
        return script.runAccepted;
    }
    // mkpath runs only on the differing path. The return value and the folder's existence
    // therefore always agree, and the window reads both.
    bool compareProjects() override
    {
        script.calls << QStringLiteral("compare");
        if (script.differ)
            QDir().mkpath(script.mergeDir);
        return script.differ;
    }
    void whenClosed(std::function<void()> closed) override { onClose = std::move(closed); }

    MergeScript &script;
    std::function<void()> onClose;
};

// The reconciliation as the user works it: finished (the merge folder goes)
// or abandoned; either way it releases the lock with the window as holder.
class StandInReconciliation : public MergeReconciliation
{
public:
    // The bool goes through QString::arg as a number, so ignoreRemovalCheck false is logged as
    // "reconcile 0".
    StandInReconciliation(MergeScript &script, MainWindow &window, bool ignoreRemovalCheck)
        : script(script), window(window)
    {
        script.calls << QStringLiteral("reconcile %1").arg(ignoreRemovalCheck);
    }

    // Logs whether the window holds the full lock while reconciling (tests expect 1). It removes
    // the merge folder only when not abandoned, then releases the lock with the window as holder,
    // so the lock file is gone whichever way it ends.
    void run() override
    {
        script.calls << QStringLiteral("reconcile run, full lock %1").arg(window.acquired_full_project_lock);
        if (!script.abandon)
            QDir(script.mergeDir).removeRecursively();
        window.manager().releaseFullProjectLock(&window);
    }
    // The window reads this after run(); tests show that an abandoned reconciliation leaves
    // reconcileMergeAction enabled and gives no completion message.
    bool abandoned() const override { return script.abandon; }

    MergeScript &script;
    MainWindow &window;
};

MergeDialogFactories MergeScript::factories()
{
    MergeDialogFactories made;
    // The MainWindow argument is ignored; the comparison dialog needs only the script.
    made.comparison = [this](MainWindow &) { return std::make_unique<StandInComparison>(*this); };
    made.reconciliation = [this](MainWindow &window, bool ignore) {
        return std::make_unique<StandInReconciliation>(*this, window, ignore);
    };
    return made;
}

// Reads the height of the video stored at path, so the test can tell whether it was scaled down.
int videoHeight(const QString &path)
{
    return MediaMaker::facts(path).height;
}

} // namespace

class MainWindowTestingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Keeps DialogAnswerer unattended for every test in this class and switches it back once all
    // have run.
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }

    // Starts each test from known settings. Dropping the Transcoding group restores the default
    // transcode choices, and sync writes the deletion password before the window reads it.
    // Clearing the answers and asked texts means askedContains sees only this test's dialogs.
    void init()
    {
        clearWindowSettings();
        auto settings = getSettings();
        settings->remove(QStringLiteral("Transcoding"));
        settings->setValue(QStringLiteral("deletionPassword"), QStringLiteral("70968"));
        settings->sync();
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    // Drops the fixed clock that the snapshot tests install, along with any unused answers.
    void cleanup()
    {
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        TalvoClock::setClock({});
    }

    // ---- the testing switch ------------------------------------------------

    void switchingTestingOffAndOnKeepsTheTranscodeSettings()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        // The mixed-case password turns testing on. This sets Testing to "1" and builds the
        // transcode dock, but it grants no deletion rights.
        typePassword(QStringLiteral("CabbageOn"));
        QVERIFY(!window.deletionAllowed());
        QCOMPARE(getSettings()->value(QStringLiteral("Testing")).toString(), QStringLiteral("1"));
        QVERIFY(window.testing_tools_btn->isVisibleTo(&window));
        // A QPointer becomes null if the tool is deleted, so later checks can tell that the widget
        // survives the dock.
        QPointer<TranscodeSettingsWidget> tool = window.transcodeSettingsDlg;
        QVERIFY(tool);
        QVERIFY(window.transcode_settings_dock);
        QCOMPARE(window.transcode_settings_dock->objectName(), QStringLiteral("transcode_settings_dock"));
        QCOMPARE(window.transcode_settings_dock->widget(), tool.data());
        QCOMPARE(window.transcode_settings_dock->windowTitle(), QStringLiteral("Transcode Settings"));
        // The dock is created floating and hidden; it appears only when the action asks for it.
        QVERIFY(window.transcode_settings_dock->isFloating());
        QVERIFY(!window.transcode_settings_dock->isVisible());

        // Showing the dock also saves its visibility under
        // MainWindow/TranscodeSettingsDock/Visible.
        window.transcodeSettingsAction->trigger();
        QVERIFY(window.transcode_settings_dock->isVisible());
        QCOMPARE(getSettings()->value(QStringLiteral("MainWindow/TranscodeSettingsDock/Visible")).toInt(), 1);

        // The lower-case password turns testing off, which hides the tools button and destroys the
        // dock.
        typePassword(QStringLiteral("cabbageoff"));
        QVERIFY(!window.deletionAllowed());
        QCOMPARE(getSettings()->value(QStringLiteral("Testing")).toString(), QStringLiteral("0"));
        QVERIFY(!window.testing_tools_btn->isVisibleTo(&window));
        QVERIFY(!window.transcode_settings_dock);
        // Delivering pending deferred deletions makes any deleteLater on the tool take effect now,
        // so the next check proves the tool itself is kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tool);

        // Turning testing back on wraps the same tool in a new dock instead of building another
        // one.
        window.setUpTesting(true);
        QVERIFY(window.transcode_settings_dock);
        QCOMPARE(window.transcodeSettingsDlg.data(), tool.data());
        QCOMPARE(window.transcode_settings_dock->widget(), tool.data());
        window.transcodeSettingsAction->trigger();
        QVERIFY(window.transcode_settings_dock->isVisible());
        QVERIFY(tool->isVisible());
        // Each choice is stored at once. transcodeSettings returns the values in the order of the
        // keys asked for, here size then crf.
        tool->sizeButton(QStringLiteral("small"))->click();
        tool->crfBox()->setValue(31);
        QCOMPARE(SettingsStore::transcodeSettings({QStringLiteral("size"), QStringLiteral("crf")}),
                 QVariant(QVariantList{QStringLiteral("small"), 31}));

        // A transcode of the program still reaches the tool's log.
        const QString video = MediaMaker::video(TestRegistry::sandbox() + QStringLiteral("/stats/clip.mp4"));
        QVERIFY(!video.isEmpty());
        // The wrapper uses the program's import context, so its transcode writes to the tool's log
        // even though no dictionary is open.
        VideoWrapper wrapper(MediaObject(video), QString(), std::nullopt, nullptr, manager().programImportContext());
        const auto [copy, output] = wrapper.transcodeAgain();
        QVERIFY(!output.isEmpty());
        const QString log = tool->log()->toPlainText();
        QVERIFY2(log.startsWith(copy), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Small (crf=31,")));
        QCOMPARE(log.count(QStringLiteral("File size:")), 1);
        QVERIFY(!log.contains(QStringLiteral("???")));
        // transcodeAgain leaves the copy and the output in the sandbox, so both are removed here.
        QFile::remove(copy);
        QFile::remove(output);
    }

    // ---- snapshots -----------------------------------------------------------

    void snapshotMirrorsTheInventory()
    {
        Dictionary dictionary(QStringLiteral("Snap"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        QVERIFY(manager().currentProject());
        // The clock counts microseconds, and the snapshot folder is named by whole seconds.
        // 1760000000 s plus 250000 µs gives the suffix 1760000000, with the quarter second
        // dropped.
        const qint64 seconds = 1760000000;
        TalvoClock::setClock([] { return qint64(1760000000) * 1000000 + 250000; });
        // The dictionary's file list before the snapshot, compared at the end to show the snapshot
        // added nothing to it.
        const QString before = dictionary.folder.tree().join(QLatin1Char(','));

        fixture.window->snapShotAction->trigger();

        const QString base = QFileInfo(dictionary.projectFile()).completeBaseName();
        // Snapshots are laid out as snapshotsDir/<base>-<seconds>/<base>, a copy of the dictionary
        // folder named after the project file.
        const QString copy = MainWindow::snapshotsDir() + QStringLiteral("/%1-%2/%1").arg(base).arg(seconds);
        QVERIFY2(QFileInfo(copy).isDir(), qPrintable(copy));
        // The inventory's files, read from an inventory made afresh.
        const std::optional<QString> inventoryFile = manager().createInventory();
        QVERIFY(inventoryFile);
        const std::optional<Json> inventory = JsonStore::readFile(*inventoryFile);
        QVERIFY(QFile::remove(*inventoryFile));
        QVERIFY(inventory);
        QStringList expected;
        for (const Json &entry : inventory->at("files")) {
            // desktop_path is preferred over path when an entry has one. Paths start with a slash,
            // so mid(1) turns them into folder-relative names, and each copied file must match the
            // original byte for byte.
            const QString path = JsonStore::text(entry, entry.contains("desktop_path") ? "desktop_path" : "path");
            expected << path.mid(1);
            QCOMPARE(TestFiles::read(copy + path), dictionary.folder.read(path.mid(1)));
        }
        QStringList copied;
        // Only files are collected; folders in the copy are skipped so the two lists compare like
        // for like.
        for (const QString &entry : TestFiles::tree(copy)) {
            if (QFileInfo(copy + QLatin1Char('/') + entry).isFile())
                copied << entry;
        }
        expected.sort();
        copied.sort();
        // The sorted lists must be equal, so the snapshot holds every inventory file and nothing
        // more.
        QCOMPARE(copied, expected);
        QVERIFY(expected.contains(QStringLiteral("_signs/banana_id2.mp4")));
        QVERIFY(expected.contains(QStringLiteral("_signs/2.json")));
        // No inventory is left in the dictionary.
        QCOMPARE(dictionary.folder.tree().join(QLatin1Char(',')), before);
        QVERIFY(DialogAnswerer::askedTexts().isEmpty());
    }

    // A planted link is never copied: the second failure ends the snapshot
    // with a message naming the file.
    void snapshotStopsAtAFileItCannotCopy()
    {
        Dictionary dictionary(QStringLiteral("Planted"));
        // A file outside the dictionary that the link will point to; its text marks any leak into
        // the snapshot.
        const QString secret = TestRegistry::sandbox() + QStringLiteral("/secret.txt");
        TestFiles::write(secret, "not for the snapshot");
        const QString planted = dictionary.folder.dir() + QStringLiteral("/_signs/banana_id2.mp4");
        QVERIFY(QFile::remove(planted));
        // The sign video is replaced by a symbolic link to the outside file.
        QVERIFY(QFile::link(secret, planted));
        Window fixture;
        fixture.open(dictionary.projectFile());
        // No fractional part, so the snapshot folder suffix is exactly 1760000100.
        TalvoClock::setClock([] { return qint64(1760000100) * 1000000; });

        fixture.window->takeSnapShot();

        QVERIFY(askedContains(QStringLiteral("could not be copied")));
        QVERIFY(askedContains(QStringLiteral("banana_id2.mp4")));
        const QString base = QFileInfo(dictionary.projectFile()).completeBaseName();
        const QString copy = MainWindow::snapshotsDir() + QStringLiteral("/%1-1760000100/%1").arg(base);
        // The files before it were copied; neither the link nor what it
        // points to is in the snapshot.
        QVERIFY(QFileInfo(copy + QStringLiteral("/_signs")).isDir());
        QVERIFY(!QFileInfo::exists(copy + QStringLiteral("/_signs/banana_id2.mp4")));
        // No file in the snapshot carries the outside file's text under any name.
        for (const QString &entry : TestFiles::tree(copy))
            QVERIFY(TestFiles::read(copy + QLatin1Char('/') + entry) != "not for the snapshot");
        // The snapshot still removes its inventory when it stops early.
        QVERIFY(dictionary.folder.tree().filter(QStringLiteral(".inventory")).isEmpty());
    }

    // ---- importing signs -----------------------------------------------------

    void importedSignsGetFreshIds()
    {
        Dictionary target(QStringLiteral("Target"));
        Dictionary source(QStringLiteral("Source"));
        Window fixture;
        fixture.open(target.projectFile());
        // Queues the source project file as the answer to the file chooser that the import opens.
        DialogAnswerer::answerPath(source.projectFile());

        fixture.window->importSignsAction->trigger();

        QList<qint64> ids;
        for (const SignPtr &sign : manager().currentProject()->signs)
            ids << sign->id.get<qint64>();
        // The target's own three signs plus three imported ones. Six distinct ids, with each of 1,
        // 2 and 3 appearing once, show that the imported signs did not reuse the target's ids.
        QCOMPARE(ids.size(), 6);
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), 6);
        for (qint64 old : {1, 2, 3})
            QCOMPARE(ids.count(old), 1);
        QCOMPARE(fixture.window->updateSignCount(), 6);
        // The other dictionary is only read.
        QCOMPARE(source.folder.tree().filter(QStringLiteral(".json")).size(), 4);
    }

    // ---- comparing and reconciling ---------------------------------------------

    void withoutMergeDialogsTheUserIsTold()
    {
        Dictionary dictionary(QStringLiteral("NoMerge"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        // With merge_dialogs unset, both actions only show a message; no comparison runs and no
        // full lock is taken.
        fixture.window->compareDictionariesAction->trigger();
        QVERIFY(askedContains(QStringLiteral("not available in this version")));
        QVERIFY(!QFileInfo::exists(fullLockOf(dictionary)));
        DialogAnswerer::clearAsked();
        // The action is enabled by hand because nothing has been staged for it in this test.
        fixture.window->reconcileMergeAction->setEnabled(true);
        fixture.window->reconcileMergeAction->trigger();
        QVERIFY(askedContains(QStringLiteral("not available in this version")));
    }

    void comparison_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("differ");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        // Identical versions reach compare, and no reconciliation follows. A cancelled dialog
        // never reaches compare. With differences and the answer "No", the staged folder is left
        // for later.
        QTest::newRow("identical versions") << true << false << QString() << QStringList{"run", "compare"};
        QTest::newRow("cancelled") << false << false << QString() << QStringList{"run"};
        QTest::newRow("differences left") << true << true << QStringLiteral("No") << QStringList{"run", "compare"};
    }

    // Every comparison that ends without a reconciliation leaves no full lock.
    void comparison()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, differ);
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        Dictionary dictionary(QStringLiteral("Compare"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        MergeScript script;
        script.runAccepted = accepted;
        script.differ = differ;
        // The merge folder is taken from the project, so the scripted comparison stages its
        // differences where the window looks for them.
        script.mergeDir = manager().currentProject()->merge_dir();
        fixture.window->merge_dialogs = script.factories();
        // Only the differing row asks whether to reconcile now, so only that row queues an answer.
        if (!answer.isEmpty())
            DialogAnswerer::answer(answer);

        fixture.window->compareDictionariesAction->trigger();

        QCOMPARE(script.calls, calls);
        QVERIFY(!QFileInfo::exists(fullLockOf(dictionary)));
        QVERIFY(!manager().isProjectFullyLocked());
        QVERIFY(!fixture.window->acquired_full_project_lock);
        // The differences message appears exactly in the row that has differences.
        QCOMPARE(askedContains(QStringLiteral("There are differences.")), differ);
        // Staged differences wait for their reconciliation, whatever the answer.
        QCOMPARE(fixture.window->reconcileMergeAction->isEnabled(), differ);
        // Removes anything staged so the next data row starts without a merge folder.
        QDir(script.mergeDir).removeRecursively();
    }

    void differencesReconciledNow()
    {
        Dictionary dictionary(QStringLiteral("Reconcile"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        MergeScript script;
        script.differ = true;
        script.mergeDir = manager().currentProject()->merge_dir();
        fixture.window->merge_dialogs = script.factories();
        // Answers the question about reconciling now, so the comparison goes straight into a
        // reconciliation.
        DialogAnswerer::answer(QStringLiteral("Yes"));

        fixture.window->compareDictionariesAction->trigger();

        // ignoreRemovalCheck is false ("reconcile 0"), and the window holds the full lock while
        // the reconciliation runs ("full lock 1").
        QCOMPARE(script.calls, (QStringList{"run", "compare", "reconcile 0", "reconcile run, full lock 1"}));
        QVERIFY(askedContains(QStringLiteral("Merge and reconciliation completed.")));
        // After a completed reconciliation the action is disabled, and the lock that the
        // reconciliation released is gone both from the window and from disk.
        QVERIFY(!fixture.window->reconcileMergeAction->isEnabled());
        QVERIFY(!fixture.window->acquired_full_project_lock);
        QVERIFY(!QFileInfo::exists(fullLockOf(dictionary)));
    }

    void abandonedReconciliationKeepsTheEntry()
    {
        Dictionary dictionary(QStringLiteral("Abandon"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        MergeScript script;
        script.abandon = true;
        script.mergeDir = manager().currentProject()->merge_dir();
        // The merge folder is staged by hand, because this test goes straight to reconciliation
        // without a comparison.
        QVERIFY(QDir().mkpath(script.mergeDir));
        fixture.window->merge_dialogs = script.factories();
        fixture.window->reconcileMergeAction->setEnabled(true);

        fixture.window->reconcileMergeAction->trigger();

        // Triggering the action directly makes the reconciliation without any run or compare
        // calls.
        QCOMPARE(script.calls, (QStringList{"reconcile 0", "reconcile run, full lock 1"}));
        QVERIFY(!askedContains(QStringLiteral("Merge and reconciliation completed.")));
        QVERIFY(fixture.window->reconcileMergeAction->isEnabled());
        QVERIFY(!QFileInfo::exists(fullLockOf(dictionary)));
        QDir(script.mergeDir).removeRecursively();
    }

    void comparisonRefusedWhileAnotherUserEdits()
    {
        Dictionary dictionary(QStringLiteral("Busy"));
        // A second user runs in a separate process with its own sandbox folder. It opens the same
        // dictionary and holds the lock on sign 2.
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other-user"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok")));
        QCOMPARE(other.send(QStringLiteral("lock-sign 2")), QStringLiteral("ok"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        MergeScript script;
        script.mergeDir = manager().currentProject()->merge_dir();
        fixture.window->merge_dialogs = script.factories();

        fixture.window->compareDictionariesAction->trigger();

        // No comparison dialog is created at all; the window refuses before asking the factories.
        QVERIFY(script.calls.isEmpty());
        QVERIFY(askedContains(QStringLiteral("Signs are being edited by another user.")));
        QVERIFY(!QFileInfo::exists(fullLockOf(dictionary)));
        // The other process is told to quit, so its lock does not outlast the test.
        QCOMPARE(other.send(QStringLiteral("quit")), QStringLiteral("ok"));
    }

    // ---- transcoding again -------------------------------------------------------

    void oversizedVideosAreTranscodedAgain()
    {
        Dictionary dictionary(QStringLiteral("Videos"));
        const QString tall = dictionary.folder.dir() + QStringLiteral("/_signs/apple_id1.mp4");
        const QString small = dictionary.folder.dir() + QStringLiteral("/_signs/banana_id2.mp4");
        // One video larger than 720 rows and one small 320x240 video. Only the first should be
        // transcoded again.
        QVERIFY(!MediaMaker::video(tall, QSize(1280, 720), 1).isEmpty());
        QVERIFY(!MediaMaker::video(small, QSize(320, 240), 1).isEmpty());
        const QByteArray smallBytes = TestFiles::read(small);
        Window fixture;
        fixture.open(dictionary.projectFile());

        fixture.window->transcodeAgainAction->trigger();

        // The tall video comes back 576 rows high, while the small one stays byte-identical.
        QCOMPARE(videoHeight(tall), 576);
        QCOMPARE(TestFiles::read(small), smallBytes);
        QVERIFY(askedContains(QStringLiteral("Transcode complete!")));
        QVERIFY(!QFileInfo::exists(fullLockOf(dictionary)));
        QVERIFY(!fixture.window->acquired_full_project_lock);
        // No temporary file with a "Talvo_" name is left in the dictionary.
        QVERIFY(dictionary.folder.tree().filter(QStringLiteral("Talvo_")).isEmpty());
    }

    void transcodingAgainIsRefusedWhileAnotherUserHoldsASign()
    {
        Dictionary dictionary(QStringLiteral("Held"));
        const QString tall = dictionary.folder.dir() + QStringLiteral("/_signs/apple_id1.mp4");
        QVERIFY(!MediaMaker::video(tall, QSize(1280, 720), 1).isEmpty());
        const QByteArray tallBytes = TestFiles::read(tall);
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/holder"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok")));
        // The other user's lock on sign 1 should make the window refuse the whole transcode.
        QCOMPARE(other.send(QStringLiteral("lock-sign 1")), QStringLiteral("ok"));
        Window fixture;
        fixture.open(dictionary.projectFile());

        fixture.window->transcodeAgainAction->trigger();

        // The tall video is untouched; the refusal happens before any file is rewritten.
        QCOMPARE(TestFiles::read(tall), tallBytes);
        QVERIFY(askedContains(QStringLiteral("Signs are being edited by another user.")));
        QVERIFY(!askedContains(QStringLiteral("Transcode complete!")));
        QVERIFY(!QFileInfo::exists(fullLockOf(dictionary)));
        QCOMPARE(other.send(QStringLiteral("quit")), QStringLiteral("ok"));
    }
};

TALVO_APP_TEST(MainWindowTestingTest)
#include "tst_main_window_testing.moc"
