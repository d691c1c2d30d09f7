/*
 * Drives a separately started program under an X server: window searches, keys and clicks go
 * through the xdotool command, and the screen is read back with Qt's screen grab. The waiting
 * helpers poll every 200 or 300 ms until a deadline. On timeout they return an empty id, false or
 * no place, so callers test the result rather than catch errors. Each shot is saved under the
 * build tree and then searched for a colour or for an icon rendered by QIcon at a given size. Run
 * gives each start of the program its own home, config and temporary folder below the test
 * sandbox; its settings must be written before start(), and its destructor kills a program still
 * running.
 */
#include "program_run.h"

#include "test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <limits>

namespace ProgramRun {

// Waits up to 10 s for xdotool. A run that hangs is killed and gives an empty string, the same as
// a search that found nothing. The output is trimmed, so a list of window ids has no empty last
// line.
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

// Polls every 200 ms until the deadline. The pattern goes to xdotool's --name search as it stands,
// so callers anchor it with ^ and $ themselves. Of several matches, the first id xdotool lists is
// taken.
QString waitForWindow(const QString &pattern, int timeoutMs)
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

// True as soon as one search finds no visible match, and false if a match is still seen when the
// time is up. A failed xdotool run also reads as no window.
bool waitForNoWindow(const QString &pattern, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                .isEmpty())
            return true;
        QThread::msleep(200);
    }
    return false;
}

// SkipEmptyParts makes a search that found nothing give an empty list, not a list holding one
// empty id.
QStringList visibleWindowsOf(qint64 pid)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid)})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Only ids are compared, so a window that was already in `before` does not count even if it was
// hidden and shown again.
QString waitForNewWindow(qint64 pid, const QStringList &before, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        for (const QString &id : visibleWindowsOf(pid)) {
            if (!before.contains(id))
                return id;
        }
        QThread::msleep(200);
    }
    return QString();
}

// Reads the KEY=VALUE lines of xdotool's --shell output. moveLeft and moveTop keep the size, so
// the rectangle comes out the same whatever order the lines arrive in. Other keys are ignored, and
// a missing key leaves that part of a default QRect.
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

// One xdotool call moves the pointer and then presses button 1 there, in screen coordinates.
void click(const QPoint &at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

void keys(const QStringList &names)
{
    // The 300 ms after each key lets the program react before the next one comes, for example a
    // menu opening before its entries are chosen.
    for (const QString &name : names) {
        xdotool({QStringLiteral("key"), name});
        QThread::msleep(300);
    }
}

// xdotool waits 40 ms between characters; the pause afterwards lets the last one land.
void type(const QString &text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    QThread::msleep(300);
}

// The helper's path is set by the build; only exit code 0 counts as success.
bool closeWindow(const QString &window)
{
    return QProcess::execute(QStringLiteral(TALVO_X_CLOSE_WINDOW), {window}) == 0;
}

// grabWindow(0) takes the whole primary screen. A file of the same name is overwritten on each
// call, so polling leaves the last shot behind. The returned copy is RGB32, so colour comparisons
// see no alpha.
QImage screen(const QString &keepAs)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString folder = QStringLiteral(TALVO_TEST_BINARY_DIR) + QStringLiteral("/window-shots");
    QDir().mkpath(folder);
    shot.save(folder + QLatin1Char('/') + keepAs);
    return shot.convertToFormat(QImage::Format_RGB32);
}

namespace {

// Each channel must differ by less than `tolerance`; alpha is ignored.
bool near(QColor seen, QColor colour, int tolerance)
{
    return qAbs(seen.red() - colour.red()) < tolerance && qAbs(seen.green() - colour.green()) < tolerance
           && qAbs(seen.blue() - colour.blue()) < tolerance;
}

// Whether the icon's opaque pixels stand at `origin` of the shot, drawn over
// the colour the shot shows just left of the place. A thin mark drawn at
// 16 pixels (a button's check mark, a row's triangle) keeps a dozen or so
// opaque pixels; fewer could match by chance.
bool iconAt(const QImage &shot, const QImage &icon, const QPoint &origin)
{
    // Only its validity is used below. At the shot's left edge, x - 1 lies outside, the colour is
    // invalid and the place is refused.
    const QColor background = shot.pixelColor(origin.x() - 1, origin.y());
    int compared = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            // Pixels under 250 alpha blend with whatever is behind them on screen, so only
            // near-opaque ones are compared.
            if (pixel.alpha() < 250)
                continue;
            // A single opaque pixel off by 24 or more in any channel rejects the place at once.
            if (!near(shot.pixelColor(origin.x() + x, origin.y() + y), pixel, 24))
                return false;
            ++compared;
        }
    }
    // Example: an icon whose 10 opaque pixels all match still gives false, because fewer than 12
    // were compared.
    return compared >= 12 && background.isValid();
}

} // namespace

// Samples every second column and every second row, so the count is about a quarter of the
// matching pixels. For example, a 100 by 100 area entirely in the colour gives 50 × 50 = 2500. The
// tolerance is 40 per channel, and an area outside the shot gives 0.
int pixelsOf(const QImage &shot, const QRect &area, QColor colour)
{
    int count = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2) {
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            if (near(shot.pixelColor(x, y), colour, 40))
                ++count;
        }
    }
    return count;
}

// The body runs at least once, each time after 300 ms. processEvents lets this process repaint its
// own windows before the grab. The loop ends when the count passes `least` or the time is up;
// either way the last shot is returned, so the caller checks the count itself.
QImage waitForColour(const QRect &area, QColor colour, const QString &keepAs, int least, int timeoutMs)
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

// The sleep comes before every grab, so even a screen that already shows the place costs one
// pause. After the timeout, std::nullopt comes back.
std::optional<QPoint> findOnScreen(const QString &keepAs,
                                   const std::function<std::optional<QPoint>(const QImage &)> &find, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    std::optional<QPoint> found;
    while (!found && clock.elapsed() < timeoutMs) {
        QThread::msleep(300);
        found = find(screen(keepAs));
    }
    return found;
}

namespace {

// The centres of the places in `area` that show `icon` drawn at `size`, top
// to bottom, at most `most` of them; a place overlapping one found before
// is passed over.
QList<QPoint> iconPlaces(const QImage &shot, const QRect &area, const QString &icon, int size, qsizetype most)
{
    // The icon is rendered at the requested size with an alpha channel, so iconAt can tell its
    // transparent pixels apart.
    const QImage drawn = QIcon(icon).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    // The left edge moves in by 1 so iconAt can read the pixel left of each place. The right and
    // bottom edges pull in by the icon's size so every place fits inside the area.
    const QRect inside = area.intersected(shot.rect()).adjusted(1, 0, -drawn.width(), -drawn.height());
    QList<QRect> found;
    // Rows are the outer loop, so places are found top to bottom, then left to right. The scan
    // stops once `most` have been found.
    for (int y = inside.top(); y <= inside.bottom() && found.size() < most; ++y) {
        for (int x = inside.left(); x <= inside.right() && found.size() < most; ++x) {
            const QRect place(QPoint(x, y), drawn.size());
            // A place shifted by a pixel or two can still match within the tolerance. Skipping
            // places that overlap one already found keeps a single hit for each drawn icon.
            const bool overlaps =
                std::any_of(found.cbegin(), found.cend(), [&](const QRect &seen) { return seen.intersects(place); });
            if (!overlaps && iconAt(shot, drawn, place.topLeft()))
                found.append(place);
        }
    }
    QList<QPoint> centres;
    for (const QRect &place : found)
        centres.append(QPoint(place.x() + drawn.width() / 2, place.y() + drawn.height() / 2));
    return centres;
}

} // namespace

// With `most` set to 1 the scan stops at the first match, which is the topmost and then the
// leftmost.
std::optional<QPoint> findIcon(const QImage &shot, const QRect &area, const QString &icon, int size)
{
    const QList<QPoint> places = iconPlaces(shot, area, icon, size, 1);
    if (places.isEmpty())
        return std::nullopt;
    return places.first();
}

QList<QPoint> findIcons(const QImage &shot, const QRect &area, const QString &icon, int size)
{
    // There is no limit, so the whole area is scanned.
    return iconPlaces(shot, area, icon, size, std::numeric_limits<qsizetype>::max());
}

// These are the folders that start() points HOME, XDG_CONFIG_HOME and TMPDIR at. mkpath leaves
// existing folders and their files in place.
Run::Run(const QString &name)
    : root(TestRegistry::sandbox() + QLatin1Char('/') + name)
{
    for (const char *sub : {"home", "config/Orvane", "tmp"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
}

// A test that failed before the program ended still has it stopped here, so no program outlives
// its Run.
Run::~Run()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

// The INI file lies below the folder that start() hands the program as XDG_CONFIG_HOME. QSettings
// writes on destruction, so callers let the object go out of scope before start().
QSettings Run::settings() const
{
    return QSettings(root + QStringLiteral("/config/Orvane/Talvo.ini"), QSettings::IniFormat);
}

void Run::start()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    // Points the program's website at the local machine.
    env.insert(QStringLiteral("TALVO_WEBSITE"), QStringLiteral("http://127.0.0.1:9"));
    // Removed so a platform the test itself runs under, such as offscreen, is not passed on to the
    // program.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Inserted last so the test's own variables win over the ones set above.
    env.insert(environment);
    program.setProcessEnvironment(env);
    // Without keepOutput, standard error goes to the test's own, while standard output stays in
    // the QProcess's read buffer.
    if (keepOutput) {
        program.setStandardOutputFile(outputFile());
        program.setStandardErrorFile(errorFile());
    } else {
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    program.start(QStringLiteral(TALVO_PROGRAM), {});
}

// The start-up window's Start is the button box's first button, at the
// bottom right; the main window's controls show only once it is built.
QString Run::pressStart(const QString &mainPattern)
{
    const QString startup = waitForWindow(QStringLiteral("^Talvo$"));
    if (startup.isEmpty())
        return QString();
    const QRect at = geometryOf(startup);
    // Up to four clicks, each after 1 s and followed by a 10 s wait for the main window, in case a
    // click lands before the button is ready. The whole loop takes at most about 44 s after the
    // start-up window is found.
    for (int attempt = 0; attempt < 4; ++attempt) {
        QThread::msleep(1000);
        click(QPoint(at.right() - 130, at.bottom() - 22));
        const QString window = waitForWindow(mainPattern, 10000);
        if (!window.isEmpty())
            return window;
    }
    return QString();
}

bool Run::endsCleanly(int timeoutMs)
{
    // waitForFinished returns false for a process that is not running, so an already ended program
    // is caught by the state check first.
    const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(timeoutMs);
    // A crash gives CrashExit, and a non-zero exit code also counts as not clean.
    return ended && program.exitStatus() == QProcess::NormalExit
           && program.exitCode() == 0;
}

// Alt alone opens the tools menu; its last entry closes the program. On a
// busy machine the menu may not have opened when the keys after Alt
// arrive: then Escape and again.
bool Run::closeFromTheMenu(const QString &window)
{
    // The loop stops early once the program has ended.
    for (int attempt = 0; attempt < 3 && program.state() != QProcess::NotRunning; ++attempt) {
        // --sync waits until the window has the focus, so the keys reach it.
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        QThread::msleep(200);
        keys({QStringLiteral("alt")});
        QThread::msleep(500);
        // Up from the menu's first entry wraps round to the last one.
        keys({QStringLiteral("Up"), QStringLiteral("Return")});
        // Escape closes a menu left open before the next attempt.
        if (!program.waitForFinished(10000))
            keys({QStringLiteral("Escape")});
    }
    // Waits up to 20 s more, and is false if the program is still running then.
    return endsCleanly();
}

} // namespace ProgramRun
