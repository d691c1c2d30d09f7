#pragma once

// The whole program under an X server: the real `talvo` binary with a home
// of its own, driven by keys and clicks sent with xdotool, the screen read
// back.

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ProgramRun {

QString xdotool(const QStringList &arguments);
// The first visible window whose name matches `pattern`, waiting for it.
QString waitForWindow(const QString &pattern, int timeoutMs = 30000);
// Whether no visible window matches `pattern` within `timeoutMs`.
bool waitForNoWindow(const QString &pattern, int timeoutMs = 10000);
// The visible windows of the process `pid`.
QStringList visibleWindowsOf(qint64 pid);
// A visible window of the process `pid` that is not among `before` (a menu
// is a window of its own), waiting for it; empty when none came.
QString waitForNewWindow(qint64 pid, const QStringList &before, int timeoutMs = 30000);
QRect geometryOf(const QString &window);
void click(const QPoint &at);
// Each key (xdotool's names) pressed in turn, with a pause after each.
void keys(const QStringList &names);
// Types the text into the window that has the keyboard.
void type(const QString &text);
// Closes the window as a window manager's close button does.
bool closeWindow(const QString &window);

// The whole screen, kept as `keepAs` in the build tree's window-shots folder.
QImage screen(const QString &keepAs);
// How many pixels of `area` show the plain colour `colour`.
int pixelsOf(const QImage &shot, const QRect &area, QColor colour);
// Reads the screen until `area` shows more than `least` pixels of `colour`
// (a video plays there), at most `timeoutMs`; the last screen is kept.
QImage waitForColour(const QRect &area, QColor colour, const QString &keepAs, int least = 1000,
                     int timeoutMs = 20000);
// Reads the screen until `find` finds its place on it (a window repaints
// a little after its title changed), at most `timeoutMs`; the last screen
// is kept as `keepAs`.
std::optional<QPoint> findOnScreen(const QString &keepAs,
                                   const std::function<std::optional<QPoint>(const QImage &)> &find,
                                   int timeoutMs = 10000);
// The centre of the place in `area` of the shot that shows the picture
// `icon` drawn at `size` (a tool button's icon), if any.
std::optional<QPoint> findIcon(const QImage &shot, const QRect &area, const QString &icon, int size);
// The centres of every place in `area` that shows `icon` drawn at `size`,
// top to bottom.
QList<QPoint> findIcons(const QImage &shot, const QRect &area, const QString &icon, int size);

// One run of the program with a home, settings and temporary folder of its
// own below the test's sandbox.
struct Run
{
    explicit Run(const QString &name);
    ~Run();

    QSettings settings() const;
    void start();
    // Presses Start in the start-up window until the main window named by
    // `mainPattern` shows; its id.
    QString pressStart(const QString &mainPattern);
    // Waits for the program's end; whether it ended by itself, without a
    // crash, within `timeoutMs`.
    bool endsCleanly(int timeoutMs = 20000);
    // Closes the program with the last entry of the tools menu of its main
    // window `window`; whether it ended cleanly.
    bool closeFromTheMenu(const QString &window);

    QString root;
    QProcess program;
    // Variables added to the program's environment at start.
    QProcessEnvironment environment;
    // When set, the program's standard output and error go into
    // `outputFile()` and `errorFile()` below the root instead of the test's own.
    bool keepOutput = false;

    QString outputFile() const { return root + QStringLiteral("/stdout.txt"); }
    QString errorFile() const { return root + QStringLiteral("/stderr.txt"); }
};

} // namespace ProgramRun
