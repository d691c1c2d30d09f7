// The whole program under an X server: the real `talvo` binary with a home
// of its own, keys and clicks sent with xdotool, the screen read back.
#include "driver_process.h"
#include "program_run.h"
#include "window_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QThread>

using namespace ProgramRun;

namespace {

// Window names are compared to this exactly, and it is regex-escaped wherever it is used as a
// window pattern.
const QString kProgramTitle = QStringLiteral("Talvo™ 0.9.6 (260801)");

} // namespace

class TalvoProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startOpensTheLastDictionaryAndClosesInOrder()
    {
        WindowFixture::Dictionary dictionary(QStringLiteral("Demo"), true);
        const QString folder = dictionary.folder.dir();
        Run run(QStringLiteral("last-dictionary"));
        {
            // Scoped so the settings object is destroyed, writing its values, before the program
            // starts and reads them.
            QSettings settings = run.settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), dictionary.projectFile());
            settings.setValue(QStringLiteral("FirstRun"), 0);
            settings.setValue(QStringLiteral("MainWindow/SearchDock/Visible"), 1); // open at the last exit
        }
        // A second process opens the same dictionary under another home, leaving exactly one
        // session file in the folder. After the program quits, only that file may remain and the
        // other process must still get the full lock, showing the program released its own.
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other-user"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QStringLiteral("ok")));
        const QStringList othersSession = QDir(folder).entryList({QStringLiteral("*.user")});
        QCOMPARE(othersSession.size(), 1);

        run.start();
        const QString window = run.pressStart(QStringLiteral("^Demo - Talvo"));
        QVERIFY2(!window.isEmpty(), "the main window did not show");
        QCOMPARE(xdotool({QStringLiteral("getwindowname"), window}), QStringLiteral("Demo - ") + kProgramTitle);
        // The program's own session file ends in an underscore, its process id and ".user".
        const QString ours = QStringLiteral("_%1.user").arg(run.program.processId());
        QStringList sessions = QDir(folder).entryList({QStringLiteral("*.user")});
        QVERIFY2(std::any_of(sessions.cbegin(), sessions.cend(), [&](const QString &file) { return file.endsWith(ours); }),
                 qPrintable(sessions.join(QLatin1Char(' '))));
        QVERIFY2(!waitForWindow(QStringLiteral("^Search for Signs$"), 10000).isEmpty(),
                 "the search dock open at the last exit did not come back");

        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        const QRect area = geometryOf(window);
        // The first sign's video paints red and the next sign's paints blue, so counts of each
        // colour tell which sign is playing.
        QImage shot = waitForColour(area, Qt::red, QStringLiteral("dictionary-open.png"));
        QVERIFY2(pixelsOf(shot, area, Qt::red) > 1000, "the first sign's video does not play");
        QCOMPARE(pixelsOf(shot, area, Qt::blue), 0);

        keys({QStringLiteral("Down"), QStringLiteral("Return")});
        shot = waitForColour(area, Qt::blue, QStringLiteral("dictionary-next-sign.png"));
        QVERIFY2(pixelsOf(shot, area, Qt::blue) > 1000, "the next sign's video does not play");
        QVERIFY(pixelsOf(shot, area, Qt::red) < 100);

        // Alt alone opens the tools; the last entry closes the program.
        keys({QStringLiteral("alt"), QStringLiteral("Up"), QStringLiteral("Return")});
        QVERIFY2(run.program.waitForFinished(20000), "the program did not close");
        sessions = QDir(folder).entryList({QStringLiteral("*.user")});
        QCOMPARE(sessions, othersSession);
        QCOMPARE(other.send(QStringLiteral("lock-full")), QStringLiteral("ok"));
        other.send(QStringLiteral("quit"));
        QCOMPARE(run.settings().value(QStringLiteral("MainWindow/SearchDock/Visible")).toInt(), 1);
    }

    void noDictionaryShowsThePopupAtTheTopRight()
    {
        Run run(QStringLiteral("no-dictionary"));
        run.settings().setValue(QStringLiteral("FirstRun"), 0);
        run.start();
        const QString window = run.pressStart(QStringLiteral("^") + QRegularExpression::escape(kProgramTitle));
        QVERIFY2(!window.isEmpty(), "the main window did not show");
        // Gives the pop-up time to appear, since it is found by position rather than waited for by
        // name.
        QThread::msleep(1500);
        const QRect main = geometryOf(window);
        const QStringList ours = visibleWindowsOf(run.program.processId());
        bool popupAtTheCorner = false;
        for (const QString &candidate : ours) {
            const QRect at = geometryOf(candidate);
            // A window counts as the pop-up if its right edge is within 2 pixels of the main
            // window's right edge and its top is within 4 pixels of 36 below the main window's
            // top. With the main window's top at 100, a pop-up top from 132 to 140 matches.
            if (candidate != window && qAbs(at.right() - main.right()) <= 2 && qAbs(at.top() - (main.top() + 36)) <= 4)
                popupAtTheCorner = true;
        }
        screen(QStringLiteral("no-dictionary.png"));
        QVERIFY2(popupAtTheCorner, "no pop-up at the window's top right corner");
        // The embedded menu has the keyboard: Up wraps to "Close Talvo".
        keys({QStringLiteral("Up"), QStringLiteral("Return")});
        QVERIFY2(run.program.waitForFinished(20000), "the program did not close from the pop-up's menu");
    }
};

TALVO_XVFB_TEST(TalvoProgramTest)

#include "tst_talvo_program.moc"
