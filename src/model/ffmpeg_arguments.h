#pragma once

#include "model/media_object.h"

#include <QString>
#include <QStringList>
#include <optional>

struct MediaImportContext;

// The transcoding parameters, read afresh for every use.
struct TranscodeSettings
{
    QString size = QStringLiteral("medium"); // "super": copy without converting
    QString crf = QStringLiteral("23");
    QString preset = QStringLiteral("medium");
    int max_height = 576;
    int max_bitrate = 50000; // kbit/s
    QString max_fps = QStringLiteral("0"); // beginning with "0": keep the source's rate

    static TranscodeSettings read(const MediaImportContext &context);
};

// Argument lists and filter texts of the ffmpeg runs.
namespace FFmpegArguments {

// Decodes ten frames and throws them away; ffmpeg prints what it found.
QStringList probe(const QString &file);

// "crop=" with the transcode crop, else the whole frame.
QString crop(const std::optional<TranscodeCrop> &transcodeCrop, int width, int height);
// Limits the height to `maxHeight` (when the height is known and greater),
// keeping the aspect ratio with an even width and height.
QString videoScale(int height, int maxHeight);
QString pictureScale(int height, int maxHeight);
// Clockwise quarter turns; empty for none.
QString rotation(int quarterTurns);
// The frame-rate filter: 25 when the source's rate is not a number, none when
// `maxFps` begins with "0", else `maxFps`.
QString frameRate(const std::optional<QString> &sourceFps, const QString &maxFps);
// The filters joined with ",", leaving out empty ones.
QString chain(const QStringList &filters);

QStringList videoTranscode(const QString &source, const QString &output, const QString &filterChain,
                           const TranscodeSettings &settings);
QStringList pictureConversion(const QString &source, const QString &target, const QString &filterChain);

} // namespace FFmpegArguments
