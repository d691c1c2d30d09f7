// The whole program under an X server: the real `talvo` binary with a home
// of its own, keys and clicks sent with xdotool, the screen read back.
#include "driver_process.h"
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

namespace {

const QString kTitle = QStringLiteral("Talvo™ 0.9.6 (260801)");

QString xdotool(const QStringList &arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    if (!run.waitForFinished(10000)) {
        run.kill();
        run.waitForFinished(2000);
        return QString();
    }
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

// The first visible window whose name matches `pattern`, waiting for it.
QString waitForWindow(const QString &pattern, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), pattern});
        if (!found.isEmpty())
            return found.split(QLatin1Char('\n')).first();
        QThread::msleep(200);
    }
    return QString();
}

QRect geometryOf(const QString &window)
{
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    QRect rect;
    for (const QString &line : shell.split(QLatin1Char('\n'))) {
        const QStringList pair = line.split(QLatin1Char('='));
        if (pair.size() != 2)
            continue;
        const int value = pair.at(1).toInt();
        if (pair.at(0) == QLatin1String("X"))
            rect.moveLeft(value);
        else if (pair.at(0) == QLatin1String("Y"))
            rect.moveTop(value);
        else if (pair.at(0) == QLatin1String("WIDTH"))
            rect.setWidth(value);
        else if (pair.at(0) == QLatin1String("HEIGHT"))
            rect.setHeight(value);
    }
    return rect;
}

void click(const QPoint &at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

void keys(const QStringList &names)
{
    for (const QString &name : names) {
        xdotool({QStringLiteral("key"), name});
        QThread::msleep(300);
    }
}

QImage screen(const QString &keepAs)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString folder = QStringLiteral(TALVO_TEST_BINARY_DIR) + QStringLiteral("/window-shots");
    QDir().mkpath(folder);
    shot.save(folder + QLatin1Char('/') + keepAs);
    return shot.convertToFormat(QImage::Format_RGB32);
}

// How many pixels of `area` show a video of the plain colour `colour`.
int pixelsOf(const QImage &shot, const QRect &area, QColor colour)
{
    int count = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2) {
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            const QColor seen = shot.pixelColor(x, y);
            if (qAbs(seen.red() - colour.red()) < 40 && qAbs(seen.green() - colour.green()) < 40
                && qAbs(seen.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

// Reads the screen until `area` shows more than `least` pixels of `colour`
// (a video plays there), at most `timeoutMs`; the last screen is kept.
QImage waitForColour(const QRect &area, QColor colour, const QString &keepAs, int least = 1000,
                     int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    QImage shot;
    do {
        QThread::msleep(300);
        QCoreApplication::processEvents();
        shot = screen(keepAs);
    } while (pixelsOf(shot, area, colour) <= least && clock.elapsed() < timeoutMs);
    return shot;
}

struct ProgramRun
{
    explicit ProgramRun(const QString &name)
        : root(TestRegistry::sandbox() + QLatin1Char('/') + name)
    {
        for (const char *sub : {"home", "config/Orvane", "tmp"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    }

    ~ProgramRun()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    QSettings settings() const
    {
        return QSettings(root + QStringLiteral("/config/Orvane/Talvo.ini"), QSettings::IniFormat);
    }

    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("TALVO_WEBSITE"), QStringLiteral("http://127.0.0.1:9"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TALVO_PROGRAM), {});
    }

    // Presses Start in the start-up window (the button box's first button,
    // at the bottom right) until the main window named by `mainPattern`
    // shows (the controls show only once the main window is built); its id.
    QString pressStart(const QString &mainPattern)
    {
        const QString startup = waitForWindow(QStringLiteral("^Talvo$"));
        if (startup.isEmpty())
            return QString();
        const QRect at = geometryOf(startup);
        for (int attempt = 0; attempt < 4; ++attempt) {
            QThread::msleep(1000);
            click(QPoint(at.right() - 130, at.bottom() - 22));
            const QString window = waitForWindow(mainPattern, 10000);
            if (!window.isEmpty())
                return window;
        }
        return QString();
    }

    QString root;
    QProcess program;
};

} // namespace

class TalvoProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startOpensTheLastDictionaryAndClosesInOrder()
    {
        WindowFixture::Dictionary dictionary(QStringLiteral("Demo"), true);
        const QString folder = dictionary.folder.dir();
        ProgramRun run(QStringLiteral("last-dictionary"));
        {
            QSettings settings = run.settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), dictionary.projectFile());
            settings.setValue(QStringLiteral("FirstRun"), 0);
            settings.setValue(QStringLiteral("MainWindow/SearchDock/Visible"), 1); // open at the last exit
        }
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other-user"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QStringLiteral("ok")));
        const QStringList othersSession = QDir(folder).entryList({QStringLiteral("*.user")});
        QCOMPARE(othersSession.size(), 1);

        run.start();
        const QString window = run.pressStart(QStringLiteral("^Demo - Talvo"));
        QVERIFY2(!window.isEmpty(), "the main window did not show");
        QCOMPARE(xdotool({QStringLiteral("getwindowname"), window}), QStringLiteral("Demo - ") + kTitle);
        const QString ours = QStringLiteral("_%1.user").arg(run.program.processId());
        QStringList sessions = QDir(folder).entryList({QStringLiteral("*.user")});
        QVERIFY2(std::any_of(sessions.cbegin(), sessions.cend(), [&](const QString &file) { return file.endsWith(ours); }),
                 qPrintable(sessions.join(QLatin1Char(' '))));
        QVERIFY2(!waitForWindow(QStringLiteral("^Search for Signs$"), 10000).isEmpty(),
                 "the search dock open at the last exit did not come back");

        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        const QRect area = geometryOf(window);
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
        ProgramRun run(QStringLiteral("no-dictionary"));
        run.settings().setValue(QStringLiteral("FirstRun"), 0);
        run.start();
        const QString window = run.pressStart(QStringLiteral("^") + QRegularExpression::escape(kTitle));
        QVERIFY2(!window.isEmpty(), "the main window did not show");
        QThread::msleep(1500);
        const QRect main = geometryOf(window);
        const QStringList ours = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), QString::number(run.program.processId())})
                                     .split(QLatin1Char('\n'));
        bool popupAtTheCorner = false;
        for (const QString &candidate : ours) {
            const QRect at = geometryOf(candidate);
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
