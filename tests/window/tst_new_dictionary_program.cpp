// New dictionary in the whole program under an X server (a stand-in ibus on
// PATH): the real `talvo` started without a dictionary, the tools menu's New
// dictionary chosen with the keyboard, the wizard's three tabs filled with
// key presses and clicks, and the dictionary made on disk and opened.
#include "core/json_store.h"
#include "dictionary_folder.h"
#include "ibus_stand_in.h"
#include "program_run.h"
#include "test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QThread>

using namespace ProgramRun;

namespace {

const QString kWizard = QStringLiteral("^Create New Dictionary$");
const QString kNoDictionaryPopup = QStringLiteral("^ $");

// The wizard's Next buttons sit at its bottom right, above the tabs.
QPoint nextButton(const QRect &wizard) { return {wizard.right() - 57, wizard.bottom() - 93}; }

} // namespace

class NewDictionaryProgramTest : public QObject
{
    Q_OBJECT

    IbusStandIn ibus;

private Q_SLOTS:
    void initTestCase()
    {
        ibus.reset();
        ibus.install();
    }
    void cleanupTestCase() { ibus.reset(); }

    void newDictionaryFromTheToolsMenu()
    {
        Run run(QStringLiteral("new-dictionary"));
        run.settings().setValue(QStringLiteral("FirstRun"), 0);
        run.start();
        // Without a dictionary the window opens with its tools menu, "Open
        // dictionary" chosen; "New dictionary" is the next entry.
        QVERIFY2(!run.pressStart(QStringLiteral("^Talvo.+[(]")).isEmpty(), "the main window did not show");
        // The tools menu sits in the "no dictionary" popup, which takes the
        // keyboard once it shows.
        QVERIFY2(!waitForWindow(kNoDictionaryPopup, 20000).isEmpty(), "the tools popup did not show");
        QThread::msleep(300);
        keys({QStringLiteral("Down"), QStringLiteral("Return")});
        const QString wizard = waitForWindow(kWizard, 10000);
        QVERIFY2(!wizard.isEmpty(), "the wizard did not open");
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), wizard});
        // The sign language field has the focus; the title is above it.
        type(QStringLiteral("Ngala Sign Language"));
        keys({QStringLiteral("shift+Tab")});
        type(QStringLiteral("Ngala: Signs & Words"));
        QThread::msleep(500);
        screen(QStringLiteral("new-dictionary-details.png"));
        click(nextButton(geometryOf(wizard)));
        QThread::msleep(800);
        type(QStringLiteral("Plains"));
        keys({QStringLiteral("Tab")});
        type(QStringLiteral("P"));
        screen(QStringLiteral("new-dictionary-dialects.png"));
        click(nextButton(geometryOf(wizard)));
        QThread::msleep(800);
        type(QStringLiteral("English"));
        QThread::msleep(800);
        screen(QStringLiteral("new-dictionary-languages.png"));
        // Ok is the dialog's default button once all three tabs are complete.
        keys({QStringLiteral("Return")});
        QVERIFY2(waitForNoWindow(kWizard), "the wizard stayed open");

        const QString folder = run.root + QStringLiteral("/home/Talvo/projects/ngala-signs-words");
        const QString file = folder + QStringLiteral("/ngala-signs-words.json");
        QVERIFY2(!waitForWindow(QStringLiteral("^Ngala: Signs & Words - Talvo"), 15000).isEmpty(),
                 "the new dictionary did not open");
        const std::optional<Json> project = JsonStore::readFile(file);
        QVERIFY2(project, qPrintable(file));
        QCOMPARE((*project)["writtenLanguages"],
                 Json::parse(R"([{"langId":1,"langName":"English","order":1}])"));
        QCOMPARE((*project)["dialects"], Json::parse(R"([{"id":1,"name":"Plains","abbr":"P","focal":true}])"));
        for (const char *media : {"_signs", "_sentences", "_extra_videos", "_extra_pictures"})
            QVERIFY(QFileInfo(folder + QLatin1Char('/') + QLatin1String(media)).isDir());
        if (run.program.waitForFinished(1000)) {
            QStringList crashes;
            for (const QFileInfo &log : QDir(run.root + QStringLiteral("/home/Talvo"))
                                            .entryInfoList({QStringLiteral("crash-*.log")}, QDir::Files)) {
                QFile text(log.filePath());
                if (text.open(QIODevice::ReadOnly))
                    crashes << QString::fromUtf8(text.read(3000));
            }
            QFAIL(qPrintable(QStringLiteral("the program ended: status %1, code %2\n%3")
                                 .arg(run.program.exitStatus())
                                 .arg(run.program.exitCode())
                                 .arg(crashes.join(QLatin1Char('\n')))));
        }
    }
};

TALVO_XVFB_TEST(NewDictionaryProgramTest)
#include "tst_new_dictionary_program.moc"
