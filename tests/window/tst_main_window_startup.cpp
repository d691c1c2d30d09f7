// The start-up choice, the no-dictionary pop-up, Alt alone, the sign count
// and a read-only dictionary, offscreen.
#include "driver_process.h"
#include "exchange/archive_support.h"
#include "finder/finder_list.h"
#include "finder/finder_table_view.h"
#include "signpage/info_page.h"
#include "signpage/sense_widget.h"
#include "window/my_mac_toolbar.h"
#include "window/no_dictionary_popup.h"
#include "window_fixture.h"
#include "zip_maker.h"

#include <QAction>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

using namespace WindowFixture;

namespace {

// Run as another user: opens the dictionary named on the command line in a
// window and prints what the status bar and the title show, as JSON.
int openInAWindow(int argc, char **argv)
{
    // argv[1] is read as the path of the project file to open.
    ManagerTestApp app(argc, argv);
    const QString projectFile = QString::fromLocal8Bit(argv[1]);
    QJsonObject report;
    {
        // The window lives in an inner block, so it is destroyed before the report is printed.
        Window fixture;
        fixture.open(projectFile);
        MainWindow &window = *fixture.window;
        report = {{"title", window.windowTitle()},
                  {"label", window.database_lbl->text()},
                  {"tip", window.database_lbl->toolTip()},
                  {"count", window.message_lbl->text()},
                  {"editVisible", window.editSignAction->isVisible()},
                  {"exportVisible", window.exportProjectAction->isVisible()}};
    }
    // The report is a single compact JSON line, so the parent can pick it out by its leading {"
    // among any other output.
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}

TALVO_CHILD_MODE(openInAWindow, openInAWindow)

NoDictionaryPopup *popupOf(MainWindow &window)
{
    // Looks up the popup by object name; the result is null once the popup has gone, and tests use
    // that to see it was dismissed.
    return window.findChild<NoDictionaryPopup *>(QStringLiteral("no_dictionary_popup"));
}

qint64 storedSignCount(const Dictionary &dictionary)
{
    // Reads signCount from demo.json on disk, giving -1 when the key is missing.
    return dictionary.folder.readJson(QStringLiteral("demo.json")).value("signCount", qint64(-1));
}

} // namespace

class MainWindowStartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearWindowSettings(); }

    void noDictionaryShowsThePopupAtTheTopRight()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        // A known window width makes the expected popup corner predictable.
        window.resize(1000, 700);
        window.initialProjectSelection(QStringLiteral("NO DICTIONARY"));
        // Choosing no dictionary finishes start-up with a single host call.
        QCOMPARE(fixture.host.calls, QStringList{QStringLiteral("completeStartup")});
        QVERIFY(window.isVisible());
        NoDictionaryPopup *popup = popupOf(window);
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        // The expected corner is the window's right edge just below the component info toolbar, in
        // global coordinates.
        const QPoint corner = window.mapToGlobal(QPoint(window.width(), window.componentInfoToolbar->height()));
        // QRect::right() is inclusive: a popup ending at global x 1000 has right() 999, hence the
        // + 1.
        QCOMPARE(popup->frameGeometry().right() + 1, corner.x());
        QCOMPARE(popup->frameGeometry().top(), corner.y());
        QCOMPARE(popup->menu()->activeAction(), window.openProjectAction);
        QVERIFY(!window.bulkSignVideoImportAction->isVisible());
        QVERIFY(popup->menu()->actions().contains(window.openProjectAction));
        const QString message = popup->findChild<QLabel *>(QStringLiteral("no_dictionary_message"))->text();
        QVERIFY(message.contains(QStringLiteral("There is no dictionary open.")));
        QVERIFY(message.contains(QStringLiteral("<I><B style='color:palette(highlight);'>Open</I></B>")));
        // Without a dictionary the dictionary's own commands are not offered.
        QVERIFY(!window.editLangsAction->isVisible());
        QVERIFY(!window.exportProjectAction->isVisible());

        // Getting started closes the popup, and QTRY waits until the child is really gone.
        popup->findChild<QPushButton *>(QStringLiteral("getting_started_btn"))->click();
        QTRY_VERIFY(!popupOf(window));
    }

    void altAloneOpensTheTools()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        // The window must be active so that the simulated keys reach it.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Alt together with another key must not open the popup; only Alt pressed and released
        // alone, below, does.
        QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyPress(&window, Qt::Key_Left, Qt::AltModifier);
        QTest::keyRelease(&window, Qt::Key_Left, Qt::AltModifier);
        QTest::keyRelease(&window, Qt::Key_Alt);
        QApplication::processEvents();
        QVERIFY(!popupOf(window));
        QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(&window, Qt::Key_Alt);
        QTRY_VERIFY(popupOf(window));
    }

    void aDictionaryThatDoesNotOpenLetsTheUserChooseAgain()
    {
        Window fixture;
        const QString broken = TestRegistry::sandbox() + QStringLiteral("/broken/Broken.json");
        QDir().mkpath(QFileInfo(broken).path());
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The project file is not valid JSON, so the open fails.
        file.write("{ not json");
        file.close();
        fixture.open(broken);
        QVERIFY(!fixture.window->isVisible());
        QVERIFY(fixture.host.calls.contains(QStringLiteral("showProjectControls again")));
        // An empty choice after the failed open still leaves the window hidden.
        fixture.window->initialProjectSelection(QString());
        QVERIFY(!fixture.window->isVisible());
    }

    // An archive chosen at start-up: No to its import lets the user choose
    // again in the start-up window's chooser; an import that opens nothing
    // (its destination cancelled) gives the controls back without it.
    void aStartUpArchiveThatOpensNothingGivesTheControlsBack_data()
    {
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("call");
        QTest::newRow("No to the import") << false << "showProjectControls choose";
        QTest::newRow("import cancelled") << true << "showProjectControls again";
    }

    void aStartUpArchiveThatOpensNothingGivesTheControlsBack()
    {
        QFETCH(bool, import);
        QFETCH(QString, call);
        const QString archive = TestRegistry::sandbox() + QStringLiteral("/startup-archive/fresh.pelda");
        QDir().mkpath(QFileInfo(archive).path());
        // The archive holds one project file, inside a folder named after the dictionary.
        QVERIFY(makeZip(archive, {{QStringLiteral("fresh/fresh.json"),
                                   JsonStore::serialise(DictionaryFolder::projectObject(QStringLiteral("Fresh")))}}));
        Window fixture;
        // Archive support is installed only for this open and removed right after it, so other
        // tests run without it.
        manager().setDictionaryArchives(std::make_shared<ArchiveSupport>(manager()));
        DialogAnswerer::clearAsked();
        // This queued answer replies to the import question.
        DialogAnswerer::answer(import ? QStringLiteral("Yes") : QStringLiteral("No"));
        QString destination;
        if (import) {
            // On import, the destination dialog records its object name and is cancelled, so
            // nothing is opened.
            DialogAnswerer::answerWith([&destination](QDialog &dialog) {
                destination = dialog.objectName();
                dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
            });
        }
        fixture.open(archive);
        manager().setDictionaryArchives(nullptr);
        QVERIFY(askedContains(QStringLiteral("This is a PELDA file and needs to be imported before opening.")));
        QCOMPARE(destination, import ? QStringLiteral("importProjectDlg") : QString());
        // Every queued answer was used, so no expected question went unasked.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QVERIFY(!manager().currentProject());
        QVERIFY(!fixture.window->isVisible());
        // Exactly one showProjectControls call is made, with the argument expected for this row.
        QCOMPARE(fixture.host.calls.filter(QStringLiteral("showProjectControls")), QStringList{call});
    }

    void theHighlightedSenseIsThatOfTheHighlightedGloss_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("first open") << false;
        QTest::newRow("opened after another dictionary") << true;
    }

    // The first gloss of the list, "aardvark", is the second sense of its
    // sign: that sense is the one highlighted on the sign page.
    void theHighlightedSenseIsThatOfTheHighlightedGloss()
    {
        QFETCH(bool, reopened);
        Dictionary other(QStringLiteral("Other"));
        Dictionary dictionary(QStringLiteral("Senses"));
        Json sign = DictionaryFolder::signObject(1, 101, QStringLiteral("zebra"));
        // The second sense copies the first, with id 102 and the gloss "aardvark", which sorts
        // first in the finder list.
        Json second = sign["senses"][0];
        second["id"] = 102;
        second["glossTexts"][0]["text"] = "aardvark";
        sign["senses"].push_back(second);
        dictionary.folder.writeSign(1, sign);
        Window fixture;
        MainWindow &window = *fixture.window;
        if (reopened) {
            fixture.open(other.projectFile());
            // The path is queued for the file chooser that openProject shows.
            DialogAnswerer::answerPath(dictionary.projectFile());
            window.openProject();
        } else {
            fixture.open(dictionary.projectFile());
        }
        // Returns the selected sense id, or a null Json when the selected widget is not a
        // SenseWidget.
        const auto selectedSense = [&window] {
            auto *row = qobject_cast<SenseWidget *>(window.infoPage->selected_widget.data());
            return row ? row->sense_id() : Json();
        };
        // QTRY waits, because the sense is selected only after the open has finished its events.
        QTRY_COMPARE(selectedSense(), Json(102));

        const QModelIndex current = window.finder_list->finder_list->currentIndex();
        QCOMPARE(current.data().toString(), QStringLiteral("aardvark"));
        // The finder list's row is mapped back to the sign text entry, whose sense must also be
        // 102.
        QCOMPARE(window.finder_list->sign_texts.at(current.row()).sense_id, Json(102));
        QVERIFY(qobject_cast<SenseWidget *>(window.infoPage->selected_widget.data())->isSelected());
        QCOMPARE(manager().sign->current_sense_id, Json(102));
    }

    void theSignCountIsWrittenUnderTheProjectLock()
    {
        Dictionary dictionary(QStringLiteral("Demo"), false, 7);
        Window fixture;
        fixture.open(dictionary.projectFile());
        // After the open, the stored count matches the three signs found.
        QCOMPARE(storedSignCount(dictionary), qint64(3));
        // The lock was given back: another session can take it now.
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/after"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QStringLiteral("ok")));
        // A second session taking the project lock shows that the window released it.
        QCOMPARE(other.send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        other.send(QStringLiteral("quit"));
    }

    void theSignCountKeepsTheSignsAnotherSessionAddedSinceTheOpen()
    {
        Dictionary dictionary;
        Window fixture;
        fixture.open(dictionary.projectFile());
        QCOMPARE(storedSignCount(dictionary), qint64(3));
        // Another session saved a fourth sign and counted it; this window has
        // not reloaded yet, so it holds three signs.
        dictionary.folder.writeSign(4, DictionaryFolder::signObject(4, 104, QStringLiteral("date")));
        Json project = dictionary.folder.readJson(QStringLiteral("demo.json"));
        project["signCount"] = 4;
        dictionary.folder.writeProject(project);
        // The window still returns its own count of 3 but must not lower the stored 4.
        QCOMPARE(fixture.window->updateSignCount(), 3);
        QCOMPARE(storedSignCount(dictionary), qint64(4));
    }

    void anotherSessionsProjectLockKeepsTheFileUnchanged()
    {
        Dictionary dictionary(QStringLiteral("Demo"), false, 7);
        // Another session takes the project lock before the window opens.
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QStringLiteral("ok")));
        QCOMPARE(other.send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        const QByteArray before = dictionary.folder.read(QStringLiteral("demo.json"));
        {
            Window fixture;
            fixture.open(dictionary.projectFile());
            // The label shows the counted signs while the project file keeps its bytes.
            QCOMPARE(fixture.window->message_lbl->text(), QStringLiteral("  3 Signs in dictionary    "));
            QCOMPARE(dictionary.folder.read(QStringLiteral("demo.json")), before);
        }
        other.send(QStringLiteral("release-project"));
        other.send(QStringLiteral("quit"));
    }

    void aReadOnlyDictionaryIsShownLockedAndLeftAlone()
    {
        // Running the window as a different user needs root.
        if (!DriverProcess::runningAsRoot())
            QSKIP("needs root to run the window as another user");
        const QString root = TestRegistry::sandbox() + QStringLiteral("/read-only");
        // The child gets its own home, config and temporary directories under root.
        for (const char *sub : {"home", "config", "tmp"})
            QVERIFY(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub)));
        DictionaryFolder folder(root, QStringLiteral("Demo"));
        Json project = DictionaryFolder::projectObject();
        project["signCount"] = 9;
        folder.writeProject(project);
        for (int id = 1; id <= 2; ++id)
            folder.writeSign(id, DictionaryFolder::signObject(id, 100 + id, QStringLiteral("g%1").arg(id)));
        // Owner-only access, plus execute for group and others, lets the other user pass through
        // the sandbox but not list or write it.
        QVERIFY(QFile::setPermissions(TestRegistry::sandbox(), QFile::ReadOwner | QFile::WriteOwner
                                                                   | QFile::ExeOwner | QFile::ExeGroup
                                                                   | QFile::ExeOther));
        QVERIFY(DriverProcess::giveToNobody(root));
        // The project file is made read-only for everyone.
        QVERIFY(QFile::setPermissions(folder.projectFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = folder.read(QStringLiteral("demo.json"));

        QProcess child;
        child.setProcessEnvironment(DriverProcess::isolatedEnvironment(root));
        // This test binary is run again in child mode, as another user, on the read-only project
        // file.
        DriverProcess::startAs(child, true, QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--child"), QStringLiteral("openInAWindow"), folder.projectFile()});
        // waitForFinished allows the child up to 60 seconds.
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        QJsonObject report;
        // Only lines that start like a JSON object count; the last one wins.
        for (const QByteArray &line : out.split('\n')) {
            if (line.startsWith("{\""))
                report = QJsonDocument::fromJson(line).object();
        }
        // If no report was found, the child's whole output is printed.
        QVERIFY2(!report.isEmpty(), out.constData());
        QCOMPARE(report["title"].toString(), QStringLiteral("Demo - Talvo™ 0.9.6 (260801)"));
        QCOMPARE(report["tip"].toString(), QStringLiteral("This dictionary cannot be edited."));
        QVERIFY(report["label"].toString().startsWith(QStringLiteral("<img src=':/lock16.png'>")));
        // The label counts the two sign files on disk, not the stored 9.
        QCOMPARE(report["count"].toString(), QStringLiteral("  2 Signs in dictionary    "));
        QVERIFY(!report["editVisible"].toBool());
        QVERIFY(!report["exportVisible"].toBool());
        // Opening the dictionary read-only must leave its project file byte-identical.
        QCOMPARE(folder.read(QStringLiteral("demo.json")), before);
    }
};

TALVO_APP_TEST(MainWindowStartupTest)

#include "tst_main_window_startup.moc"
