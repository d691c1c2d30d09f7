// Archives in the whole program under an X server, as a user meets them:
// the real `talvo` binary driven with key presses (xdotool), the files on
// disk checked after.
#include "dictionary_folder.h"
#include "program_run.h"
#include "window_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

using namespace ProgramRun;

namespace {

const QString kMain = QStringLiteral("^Demo - Talvo");

} // namespace

class ArchivesProgramTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture::Dictionary> dictionary;
    std::unique_ptr<Run> run;
    QString window;
    QString out;

    void start(const QString &name)
    {
        dictionary = std::make_unique<WindowFixture::Dictionary>(QStringLiteral("Demo"), true);
        out = TestRegistry::sandbox() + QStringLiteral("/archives-") + name;
        QDir(out).removeRecursively();
        QVERIFY(QDir().mkpath(out));
        run = std::make_unique<Run>(name);
        {
            QSettings settings = run->settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), dictionary->projectFile());
            settings.setValue(QStringLiteral("FirstRun"), 0);
            settings.setValue(QStringLiteral("lastImportExportDir"), out);
            settings.setValue(QStringLiteral("ExportDirectories"), QStringList{out});
        }
        run->start();
        window = run->pressStart(kMain);
        QVERIFY2(!window.isEmpty(), "the main window did not show");
    }

    void focus(const QString &which)
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), which});
        QThread::msleep(300);
    }

private Q_SLOTS:
    void cleanup()
    {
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
        keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        type(QStringLiteral("my?"));
        QThread::msleep(500);
        screen(QStringLiteral("export-refused-character.png"));
        keys({QStringLiteral("minus")});
        type(QStringLiteral("archive"));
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
        QCOMPARE(int(QFileInfo(archive).permissions()) & 0x7077, 0x4044);
        QVERIFY(!run->program.waitForFinished(500));
    }
};

TALVO_XVFB_TEST(ArchivesProgramTest)
#include "tst_archives_program.moc"
