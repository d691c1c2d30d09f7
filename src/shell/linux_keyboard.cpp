/*
 * Drives the ibus command-line tool to list, query and set input engines. Every command runs
 * synchronously with bounded waits, and a failure yields empty output. build lists the engines,
 * starting the ibus daemon and polling briefly when the listing is too short. It parses the
 * listing into a map from language to (engine id, engine name) pairs. The lookups and set_engine
 * use only that map, so engines not listed are never set.
 */
#include "shell/linux_keyboard.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {

// The bound for each separate wait: start, finish, and the wait after a kill.
constexpr int kIbusTimeoutMs = 5000;
// How long a freshly started daemon is given to list its engines.
constexpr int kDaemonStartMs = 2000;
constexpr int kRelistPauseMs = 100;

int lineCount(const QString &output)
{
    return static_cast<int>(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

} // namespace

Keyboard::Keyboard(EngineMap engines)
    : m_engines(std::move(engines))
{
}

QString Keyboard::runIbus(const QStringList &arguments)
{
    QProcess ibus;
    ibus.start(QStringLiteral("ibus"), arguments);
    if (!ibus.waitForStarted(kIbusTimeoutMs))
        return {};
    // A command that does not finish is killed and waited for again before its output is dropped.
    if (!ibus.waitForFinished(kIbusTimeoutMs)) {
        ibus.kill();
        ibus.waitForFinished(kIbusTimeoutMs);
        return {};
    }
    return QString::fromUtf8(ibus.readAllStandardOutput());
}

std::optional<Keyboard> Keyboard::build(const std::function<void()> &switchOff)
{
    QString listing = runIbus({QStringLiteral("list-engine")});
    // Fewer than two non-empty lines counts as no engines, since a listing needs a language line
    // and at least one engine line.
    if (lineCount(listing) < 2) {
        const bool daemonStarted =
            QProcess::startDetached(QStringLiteral("ibus-daemon"), {QStringLiteral("--daemonize")});
        QElapsedTimer started;
        started.start();
        listing = runIbus({QStringLiteral("list-engine")});
        // Polling happens only when the daemon launched, every 100 ms until 2 s after the launch;
        // each ibus run can still wait up to its own 5-second bounds.
        while (daemonStarted && lineCount(listing) < 2 && started.elapsed() < kDaemonStartMs) {
            QThread::msleep(kRelistPauseMs);
            listing = runIbus({QStringLiteral("list-engine")});
        }
    }
    // When there is still no listing, the switch-off callback runs and no keyboard is returned.
    if (lineCount(listing) < 2) {
        if (switchOff)
            switchOff();
        return std::nullopt;
    }
    return Keyboard(parseEngineList(listing));
}

Keyboard::EngineMap Keyboard::parseEngineList(const QString &output)
{
    EngineMap engines;
    QString language;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // An unindented line names a language, the text after its first ": ", so "language:
        // English" gives "English"; a line without ": " clears the language and its engines are
        // skipped.
        if (!line.front().isSpace()) {
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            language = colon < 0 ? QString() : line.mid(colon + 2).trimmed();
            continue;
        }
        const qsizetype separator = line.indexOf(QStringLiteral(" - "));
        if (language.isEmpty() || separator < 0)
            continue;
        // An indented "xkb:us::eng - English (US)" adds id "xkb:us::eng" with name "English (US)";
        // lines without " - " are skipped.
        engines[language].append({line.left(separator).trimmed(), line.mid(separator + 3).trimmed()});
    }
    return engines;
}

QString Keyboard::current_keyboard() const
{
    return runIbus({QStringLiteral("engine")}).trimmed();
}

std::optional<QString> Keyboard::engine_name(const QString &engine) const
{
    // All languages are searched, and the first matching id gives the name.
    for (const auto &pairs : m_engines) {
        for (const auto &[id, name] : pairs) {
            if (id == engine)
                return name;
        }
    }
    return std::nullopt;
}

std::optional<QString> Keyboard::engine_by_name(const QString &language, const QString &name) const
{
    // value() gives an empty list for an unknown language, so no id is found.
    for (const auto &[id, engineName] : m_engines.value(language)) {
        if (engineName == name)
            return id;
    }
    return std::nullopt;
}

void Keyboard::set_engine(const QString &engine) const
{
    // Only engines present in the listing are set; any other value runs no command.
    if (engine.isEmpty() || !engine_name(engine))
        return;
    runIbus({QStringLiteral("engine"), engine});
}
