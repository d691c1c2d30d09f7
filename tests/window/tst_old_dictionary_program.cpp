// An old dictionary opened in the whole program under an X server: the
// start-up window offers it, Start asks its sign language in front of the
// start-up window, and the main window then shows its glosses. Driven by
// clicks and key presses (xdotool); the files on disk checked after.
#include "core/json_store.h"
#include "legacy/csaw.h"
#include "media_maker.h"
#include "old_store_builder.h"
#include "program_run.h"
#include "test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QThread>

using namespace ProgramRun;

class OldDictionaryProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startConvertsAndShowsAnOldDictionary()
    {
        const QString base = TestRegistry::sandbox() + QStringLiteral("/dictionaries");
        const QString folder = base + QStringLiteral("/Kenya");
        // The old single-file store in its own folder; the converted dictionary appears beside it
        // under base.
        const QString store = folder + QStringLiteral("/Kenya.sqlite");
        QVERIFY(QDir().mkpath(folder));
        {
            // The string gives the store its old format version.
            OldStoreBuilder b(store, QStringLiteral("0.8.7"));
            b.row("writtenLanguage", {"id", "name", "focal", "order"}, {1, "English", "TRUE", 1});
            b.row("dialect", {"id", "name", "abbrv", "focal"}, {1, "Nairobi", "N", "TRUE"});
            // Each sign gets a video under signs/, a citation, a gloss with id 10 + id, the
            // English text and a link. For example, id 2 gives sign_id2.mp4 and gloss 12, "fire".
            for (const auto &[id, gloss] : {std::pair{1, "water"}, std::pair{2, "fire"}}) {
                const QString video = QStringLiteral("sign_id%1.mp4").arg(id);
                QVERIFY(!MediaMaker::video(folder + QStringLiteral("/signs/") + video).isEmpty());
                b.row("citation", {"id", "path"}, {id, video})
                    .row("glossID", {"id"}, {10 + id})
                    .row("glossText", {"gloss_id", "lang_id", "text"}, {10 + id, 1, gloss})
                    .row("gloss_citation", {"gloss_id", "citation_id"}, {10 + id, id});
            }
            b.row("project", {"pass_message", "author_message"}, {Csaw::getPermission(), "Signs of Kenya"});
            b.close();
            // The result is checked only after close, once all rows are written.
            QVERIFY2(b.ok(), qPrintable(b.error()));
        }
        Run run(QStringLiteral("old-dictionary"));
        {
            // The inner block ends this QSettings object before start, which writes the values out
            // for the program to read.
            QSettings settings = run.settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), store);
            settings.setValue(QStringLiteral("projectDirectories"), base);
            settings.setValue(QStringLiteral("FirstRun"), 0);
        }
        run.start();
        const QString startup = waitForWindow(QStringLiteral("^Talvo$"));
        QVERIFY2(!startup.isEmpty(), "no start-up window");
        QThread::msleep(1500);
        screen(QStringLiteral("old-dictionary-startup.png"));
        const QRect startupAt = geometryOf(startup);
        // Start sits 130 pixels left of the right edge and 22 pixels above the bottom of the
        // start-up window.
        click(QPoint(startupAt.right() - 130, startupAt.bottom() - 22));
        // The question window takes the folder's name as its title.
        const QString question = waitForWindow(QStringLiteral("^Kenya$"), 20000);
        QVERIFY2(!question.isEmpty(), "no sign-language question");
        QThread::msleep(500);
        screen(QStringLiteral("old-dictionary-question.png"));
        const QRect questionAt = geometryOf(question);
        // Only the centre of the question is checked, so a question larger than the start-up
        // window still passes.
        QVERIFY2(startupAt.contains(questionAt.center()), "the question is not in front of the start-up window");
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question});
        type(QStringLiteral("KSL"));
        keys({QStringLiteral("Return")});
        const QString main = waitForWindow(QStringLiteral("^Kenya - Talvo"), 30000);
        QVERIFY2(!main.isEmpty(), "the main window did not show");
        QThread::msleep(2000);
        screen(QStringLiteral("old-dictionary-main.png"));
        // The converted dictionary lives in a lower-case folder. value_or turns a missing file
        // into an empty Json, so the comparison fails instead of stopping the test.
        const Json project = JsonStore::readFile(base + QStringLiteral("/kenya/kenya.json")).value_or(Json());
        QCOMPARE(JsonStore::text(project, "signLanguage"), QStringLiteral("KSL"));
        // Sign records are named by their id, while the videos keep their old names.
        QVERIFY(QFileInfo::exists(base + QStringLiteral("/kenya/_signs/1.json")));
        QVERIFY(QFileInfo::exists(base + QStringLiteral("/kenya/_signs/sign_id2.mp4")));
        // No backup of the old store is left after the conversion.
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/kenya/Kenya.sqlite-backup")));
        QVERIFY(closeWindow(main));
        // The window is closed first, so the program can end by itself.
        QVERIFY(run.endsCleanly());
    }
};

TALVO_XVFB_TEST(OldDictionaryProgramTest)

#include "tst_old_dictionary_program.moc"
