/*
 * Turns ffmpeg's printed text into a QVariantMap of probe values and reads progress times out of
 * its output. readVideoInfo takes the duration, frame size and rate from the "Duration" and
 * "Stream" lines. completeInfo then adds the file name, the size and a bit rate, and replaces an
 * "N/A" duration with one worked out from frames and rate. It reads "duration" and "fps" from the
 * map, so it must run after readVideoInfo. toSecs is the shared converter from "h:m:s" text to
 * seconds.
 */
#include "model/video_probe.h"

#include "model/media_names.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace VideoProbe {

namespace {

// Splits on '\n' only; simplified() trims and collapses all whitespace, including '\r', so a
// trailing carriage return vanishes and inner ones become single blanks.
QStringList simplifiedLines(const QByteArray &chunk)
{
    QStringList lines;
    for (const QByteArray &line : chunk.split('\n'))
        lines.append(QString::fromUtf8(line).simplified());
    return lines;
}

// Goes through the text form, so a string "29.97" and a stored number both parse; an absent key
// gives an empty string and so nothing.
std::optional<double> number(const QVariant &value)
{
    bool ok = false;
    const double result = value.toString().toDouble(&ok);
    return ok ? std::optional<double>(result) : std::nullopt;
}

} // namespace

// Each part multiplies the running total by 60: "01:02:03.5" gives (1*60+2)*60+3.5 = 3723.5.
// Exactly three parts are required, so "02:03", "N/A" or a part that does not parse give 0.
double toSecs(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    double seconds = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        if (!ok)
            return 0;
        seconds = seconds * 60 + value;
    }
    return seconds;
}

void readVideoInfo(const QByteArray &output, QVariantMap &info)
{
    // The capture is one character of any kind and then everything up to the next comma, so
    // "Duration: 00:01:02.50, start: 0.0" yields "00:01:02.50".
    static const QRegularExpression durationPattern(QStringLiteral("Duration: (.[^,]+)"));
    static const QRegularExpression sizePattern(QStringLiteral(", (\\d+)x(\\d+)"));
    // The first token followed by " fps" or " tbc" on the line: in "25 fps, 25 tbr" this gives
    // "25".
    static const QRegularExpression ratePattern(QStringLiteral(", (\\S+) (?:fps|tbc)"));
    for (const QString &line : simplifiedLines(output)) {
        if (line.startsWith(QLatin1String("Duration"))) {
            const auto match = durationPattern.match(line);
            // A "Duration" line that does not match stores "0:0:0", which toSecs turns into 0, so
            // completeInfo adds no bit rate.
            info[QStringLiteral("duration")] = match.hasMatch() ? match.captured(1) : QStringLiteral("0:0:0");
        } else if (line.startsWith(QLatin1String("Stream")) && line.contains(QLatin1String("fps"))) {
            if (const auto size = sizePattern.match(line); size.hasMatch()) {
                info[QStringLiteral("fwidth")] = size.captured(1);
                info[QStringLiteral("fheight")] = size.captured(2);
            }
            if (const auto rate = ratePattern.match(line); rate.hasMatch()) {
                const QString fps = rate.captured(1);
                info[QStringLiteral("fps")] = number(fps) ? fps : QStringLiteral("???");
            }
        }
    }
}

void completeInfo(const QString &path, QVariantMap &info)
{
    const QFileInfo file(path);
    info[QStringLiteral("filename")] = path;
    // The name and size are set before the duration check, so even output without a "Duration"
    // line gives both.
    info[QStringLiteral("size")] = file.size();
    if (!info.contains(QStringLiteral("duration")))
        return;
    double milliseconds = 0;
    const QString duration = info.value(QStringLiteral("duration")).toString();
    // Here the duration is stored as a double, not as text; VideoWrapper::duration accepts both
    // forms.
    if (duration == QLatin1String("N/A")) {
        const auto fps = number(info.value(QStringLiteral("fps")));
        // Without a usable, non-zero rate the "N/A" stays and no bit rate is added.
        if (!fps || *fps == 0)
            return;
        const double seconds = MediaNames::gifFrameCount(path) / *fps;
        info[QStringLiteral("duration")] = seconds;
        milliseconds = seconds * 1000;
    } else {
        milliseconds = toSecs(duration) * 1000;
    }
    // Bytes times 8 over milliseconds is bits per millisecond, that is kilobits per second:
    // 1,000,000 bytes over 10,000 ms gives 800.
    if (milliseconds > 0)
        info[QStringLiteral("bitrate")] = qint64(std::nearbyint(double(file.size()) * 8 / milliseconds));
}

std::optional<double> lastProgressTime(const QByteArray &chunk)
{
    // The value must be followed by a blank; the last match over all lines wins, and "time=N/A "
    // counts as a report of 0 seconds.
    static const QRegularExpression timePattern(QStringLiteral("time=(\\S+) "));
    std::optional<double> seconds;
    for (const QString &line : simplifiedLines(chunk)) {
        // ffmpeg ends each report with a carriage return, which simplifying
        // turns into a blank: one line may hold several reports.
        auto matches = timePattern.globalMatch(line);
        while (matches.hasNext())
            seconds = toSecs(matches.next().captured(1));
    }
    return seconds;
}

} // namespace VideoProbe
