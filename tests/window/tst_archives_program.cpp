// Archives in the whole program under an X server, as a user meets them:
// the real `talvo` binary driven with key presses (xdotool), the files on
// disk checked after.
#include "dictionary_folder.h"
#include "program_run.h"
#include "core/json_store.h"
#include "zip_maker.h"
#include "window_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

using namespace ProgramRun;

namespace {

// xdotool matches this as a regular expression against titles that start with the dictionary name
// and the program's.
const QString kMain = QStringLiteral("^Demo - Talvo");

} // namespace

// Each test drives its own Run of the program. `window` is the main window's id, and `out` is the
// folder the export settings point at.
class ArchivesProgramTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture::Dictionary> dictionary;
    std::unique_ptr<Run> run;
    QString window;
    QString out;
    // In the destination dialog: from the folder name past Change to Replace, tick it.
    const QStringList replaceKeys{QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")};

    // The settings are written in an inner block so they reach the INI file before the program
    // starts. The last opened dictionary is Demo, whose main window title kMain matches.
    void start(const QString &name)
    {
        dictionary = std::make_unique<WindowFixture::Dictionary>(QStringLiteral("Demo"), true);
        out = TestRegistry::sandbox() + QStringLiteral("/archives-") + name;
        // Emptied first so an archive left by an earlier run cannot pass for this one.
        QDir(out).removeRecursively();
        QVERIFY(QDir().mkpath(out));
        run = std::make_unique<Run>(name);
        {
            QSettings settings = run->settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), dictionary->projectFile());
            settings.setValue(QStringLiteral("FirstRun"), 0);
            // Both export settings point at `out`, the folder the archive is looked for in below.
            settings.setValue(QStringLiteral("lastImportExportDir"), out);
            settings.setValue(QStringLiteral("ExportDirectories"), QStringList{out});
        }
        run->start();
        window = run->pressStart(kMain);
        QVERIFY2(!window.isEmpty(), "the main window did not show");
    }

    // --sync waits for the focus, and the pause lets the window settle before keys arrive.
    void focus(const QString &which)
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), which});
        QThread::msleep(300);
    }

    // A start-up with the archive chosen: Start, Yes to the question; the
    // destination dialog's window.
    QString importAtStartUp(const QString &archive)
    {
        {
            QSettings settings = run->settings();
            // The archive becomes the last opened dictionary, which is the start-up window's
            // choice.
            settings.setValue(QStringLiteral("lastOpenedDatabase"), archive);
            settings.setValue(QStringLiteral("FirstRun"), 0);
        }
        run->start();
        const QString startup = waitForWindow(QStringLiteral("^Talvo$"));
        if (startup.isEmpty())
            return QString();
        const QRect at = geometryOf(startup);
        QThread::msleep(1000);
        click(QPoint(at.right() - 130, at.bottom() - 22));
        // The question's window title is a single space, which the anchored pattern matches
        // exactly.
        const QString question = waitForWindow(QStringLiteral("^ $"), 15000);
        if (question.isEmpty())
            return QString();
        QThread::msleep(500);
        screen(QStringLiteral("import-question.png"));
        focus(question);
        keys({QStringLiteral("shift+Tab"), QStringLiteral("space")}); // Yes
        // Empty if the destination dialog did not show within 15 s; the caller checks for that.
        const QString destination = waitForWindow(QStringLiteral("^Import Dictionary \\(step 2 of 2\\)"), 15000);
        QThread::msleep(500);
        return destination;
    }

private Q_SLOTS:
    void cleanup()
    {
        // The run goes first: its destructor kills a program still open on the dictionary before
        // the dictionary fixture is released.
        run.reset();
        dictionary.reset();
    }

    // Export from the tools menu: a refused character is not typed and says
    // why; the view-only choice gives an archive nobody may write.
    void viewOnlyExportUnderATypedName()
    {
        start(QStringLiteral("export"));
        focus(window);
        // The tools menu opens on its first entry: open, about, new, import, export.
        keys({QStringLiteral("alt"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
              QStringLiteral("Down")});
        screen(QStringLiteral("export-tools-menu.png"));
        keys({QStringLiteral("Return")});
        const QString chooser = waitForWindow(QStringLiteral("^Export Current Dictionary"), 15000);
        QVERIFY2(!chooser.isEmpty(), "the export chooser did not show");
        focus(chooser);
        // Clears the name the chooser proposes before typing.
        keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        // The ? is refused. The minus and "archive" typed next make the name my-archive, which is
        // checked below.
        type(QStringLiteral("my?"));
        QThread::msleep(500);
        screen(QStringLiteral("export-refused-character.png"));
        keys({QStringLiteral("minus")});
        type(QStringLiteral("archive"));
        // Tab moves to the next control and Down picks its next choice, the view-only one that the
        // permission check below depends on.
        keys({QStringLiteral("Tab"), QStringLiteral("Down")});
        QThread::msleep(300);
        screen(QStringLiteral("export-view-only.png"));
        keys({QStringLiteral("Return")});
        const QString done = waitForWindow(QStringLiteral("^Dictionary exported$"), 30000);
        QVERIFY2(!done.isEmpty(), "no word of the export");
        screen(QStringLiteral("export-done.png"));
        focus(done);
        keys({QStringLiteral("Return")});
        const QString archive = out + QStringLiteral("/my-archive.pelda");
        QVERIFY2(QFileInfo::exists(archive), qPrintable(QDir(out).entryList().join(QLatin1Char(' '))));
        // These are QFile permission flags. The mask keeps the owner, group and other bits, and
        // 0x4044 is ReadOwner, ReadGroup and ReadOther with no write or execute bit.
        QCOMPARE(int(QFileInfo(archive).permissions()) & 0x7077, 0x4044);
        // Still running after 500 ms, so the export did not end the program.
        QVERIFY(!run->program.waitForFinished(500));
    }

    // An archive chosen in the start-up window is imported after a question;
    // the destination holds the same dictionary, which Replace replaces.
    void startUpArchiveReplacesWithReplace()
    {
        run = std::make_unique<Run>(QStringLiteral("import-replace"));
        // The projects folder lies under the home that start() gives this run's program.
        const QString projects = run->root + QStringLiteral("/home/Talvo/projects");
        DictionaryFolder old(projects, QStringLiteral("asl"));
        Json project = DictionaryFolder::projectObject(QStringLiteral("ASL"));
        // The same projectId in the folder and in the archive makes both hold the same dictionary.
        project["projectId"] = "asl-id";
        old.writeFile(QStringLiteral("asl.json"), JsonStore::serialise(project));
        // A file that exists only in the old copy; its absence afterwards shows the folder was
        // replaced, not merged.
        old.writeFile(QStringLiteral("old-only.txt"), "from before");
        // Changed after the folder's copy was written, so only the archive carries the new name
        // that the title check below looks for.
        project["projectName"] = "ASL new";
        const QString archive = run->root + QStringLiteral("/asl.pelda");
        QVERIFY(makeZip(archive, {{QStringLiteral("asl/asl.json"), JsonStore::serialise(project)},
                                  {QStringLiteral("asl/_signs/1.json"),
                                   JsonStore::serialise(DictionaryFolder::signObject(1, 11, QStringLiteral("new")))}}));
        const QString destination = importAtStartUp(archive);
        QVERIFY2(!destination.isEmpty(), "no destination dialog");
        screen(QStringLiteral("import-destination.png"));
        focus(destination);
        keys(replaceKeys);
        QThread::msleep(300);
        screen(QStringLiteral("import-replace-ticked.png"));
        keys({QStringLiteral("Return")});
        const QString done = waitForWindow(QStringLiteral("^Import complete$"), 30000);
        QVERIFY2(!done.isEmpty(), "no word of the import");
        screen(QStringLiteral("import-done.png"));
        focus(done);
        keys({QStringLiteral("Return")});
        QVERIFY2(!waitForWindow(QStringLiteral("^ASL new - Talvo"), 15000).isEmpty(), "the imported dictionary is not open");
        QVERIFY(!QFileInfo::exists(projects + QStringLiteral("/asl/old-only.txt")));
        QVERIFY(QFileInfo::exists(projects + QStringLiteral("/asl/_signs/1.json")));
        // Only asl is left, with no second folder beside the replaced one.
        QCOMPARE(QDir(projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"asl"});
    }

    // Cancelling the import of a start-up archive writes nothing and gives
    // the start-up window its controls back, without its chooser.
    void startUpArchiveImportCancelled()
    {
        run = std::make_unique<Run>(QStringLiteral("import-cancel"));
        const QString archive = run->root + QStringLiteral("/fresh.pelda");
        Json project = DictionaryFolder::projectObject(QStringLiteral("Fresh"));
        QVERIFY(makeZip(archive, {{QStringLiteral("fresh/fresh.json"), JsonStore::serialise(project)}}));
        const QString destination = importAtStartUp(archive);
        QVERIFY2(!destination.isEmpty(), "no destination dialog");
        focus(destination);
        keys({QStringLiteral("Escape")});
        QVERIFY2(waitForNoWindow(QStringLiteral("^Import Dictionary")), "the destination dialog stayed");
        // The start-up window is back.
        QVERIFY(!waitForWindow(QStringLiteral("^Talvo$"), 5000).isEmpty());
        QVERIFY2(waitForWindow(QStringLiteral("^Open Dictionary"), 5000).isEmpty(), "the chooser opened");
        screen(QStringLiteral("import-cancelled-startup.png"));
        // Still running, so cancelling did not end the program.
        QVERIFY(!run->program.waitForFinished(500));
        // entryList of a folder that does not exist is also empty, so this holds whether or not
        // the import created the projects folder.
        QCOMPARE(QDir(run->root + QStringLiteral("/home/Talvo/projects")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

TALVO_XVFB_TEST(ArchivesProgramTest)
#include "tst_archives_program.moc"
