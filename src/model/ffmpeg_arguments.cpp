/*
 * Builds argument lists and filter texts for ffmpeg without running it. TranscodeSettings::read
 * fetches the current transcoding values from the import context. Each filter helper gives one
 * filter text or an empty one, and chain joins them. videoTranscode and pictureConversion wrap a
 * joined chain into a full command line.
 */
#include "model/ffmpeg_arguments.h"

#include "model/media_import_context.h"

TranscodeSettings TranscodeSettings::read(const MediaImportContext &context)
{
    TranscodeSettings settings;
    // Without a settings callback the struct's defaults stand.
    if (!context.transcodeSettings)
        return settings;
    const QVariantList values = context
                                    .transcodeSettings({QStringLiteral("size"), QStringLiteral("crf"),
                                                        QStringLiteral("preset"), QStringLiteral("max_height"),
                                                        QStringLiteral("max_bitrate"), QStringLiteral("max_fps")})
                                    .toList();
    // The answer must hold six values in the order the keys were asked; anything else keeps all
    // the defaults rather than a mix.
    if (values.size() != 6)
        return settings;
    settings.size = values.at(0).toString();
    settings.crf = values.at(1).toString();
    settings.preset = values.at(2).toString();
    settings.max_height = values.at(3).toInt();
    settings.max_bitrate = values.at(4).toInt();
    settings.max_fps = values.at(5).toString();
    return settings;
}

namespace FFmpegArguments {

QStringList probe(const QString &file)
{
#ifdef Q_OS_WIN
    // On Windows the frames go to the null muxer under a placeholder name; elsewhere they are
    // written as raw video to /dev/null, with -y to allow the overwrite.
    return {QStringLiteral("-i"), file, QStringLiteral("-loglevel"), QStringLiteral("verbose"),
            QStringLiteral("-frames"), QStringLiteral("10"), QStringLiteral("-f"), QStringLiteral("null"),
            QStringLiteral("out.null")};
#else
    return {QStringLiteral("-stdin"), QStringLiteral("-loglevel"), QStringLiteral("verbose"), QStringLiteral("-i"),
            file, QStringLiteral("-vframes"), QStringLiteral("10"), QStringLiteral("-f"),
            QStringLiteral("rawvideo"), QStringLiteral("-y"), QStringLiteral("/dev/null")};
#endif
}

QString crop(const std::optional<TranscodeCrop> &transcodeCrop, int width, int height)
{
    if (transcodeCrop) {
        return QStringLiteral("crop=%1:%2:%3:%4")
            .arg(transcodeCrop->width)
            .arg(transcodeCrop->height)
            .arg(transcodeCrop->x)
            .arg(transcodeCrop->y);
    }
    // No crop set: the whole frame from the top left corner, e.g. crop=1920:1080:0:0.
    return QStringLiteral("crop=%1:%2:0:0").arg(width).arg(height);
}

QString videoScale(int height, int maxHeight)
{
    // A height of 0 or less counts as unknown. Height 1080 with a maximum of 576 gives
    // scale=-2:trunc(576/2)*2, where -2 keeps the aspect ratio with an even width.
    if (height > 0 && height > maxHeight)
        return QStringLiteral("scale=-2:trunc(%1/2)*2").arg(maxHeight);
    // Otherwise the input height is only rounded down to even, e.g. 481 becomes 480.
    return QStringLiteral("scale=-2:trunc(ih/2)*2");
}

QString pictureScale(int height, int maxHeight)
{
    return videoScale(height, maxHeight) + QStringLiteral(":flags=lanczos");
}

QString rotation(int quarterTurns)
{
    // Only 1 to 3 give a filter; 2 gives transpose=1,transpose=1.
    if (quarterTurns < 1 || quarterTurns > 3)
        return QString();
    QStringList turns;
    for (int i = 0; i < quarterTurns; ++i)
        turns.append(QStringLiteral("transpose=1"));
    return turns.join(QLatin1Char(','));
}

QString frameRate(const std::optional<QString> &sourceFps, const QString &maxFps)
{
    bool number = false;
    if (sourceFps)
        sourceFps->toDouble(&number);
    // An absent or non-numeric source rate is forced to 25, whatever maxFps says.
    if (!number)
        return QStringLiteral("fps=fps=25");
    if (maxFps.startsWith(QLatin1Char('0')))
        return QString();
    // maxFps "30", for example, gives fps=fps=30.
    return QStringLiteral("fps=fps=") + maxFps;
}

QString chain(const QStringList &filters)
{
    QStringList used;
    for (const QString &filter : filters) {
        // Dropping empty filters keeps the chain free of empty items such as a double comma
        // between crop and scale.
        if (!filter.isEmpty())
            used.append(filter);
    }
    return used.join(QLatin1Char(','));
}

QStringList videoTranscode(const QString &source, const QString &output, const QString &filterChain,
                           const TranscodeSettings &settings)
{
    // -an drops the audio. The buffer is twice the rate cap, computed in qint64: the default of
    // 50000 gives -bufsize 100000k and -maxrate 50000k.
    return {QStringLiteral("-stdin"), QStringLiteral("-y"), QStringLiteral("-i"), source,
            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"), settings.crf,
            QStringLiteral("-preset"), settings.preset, QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
            QStringLiteral("-bufsize"), QString::number(2 * qint64(settings.max_bitrate)) + QLatin1Char('k'),
            QStringLiteral("-maxrate"), QString::number(settings.max_bitrate) + QLatin1Char('k'),
            QStringLiteral("-an"), QStringLiteral("-vf"), filterChain, output};
}

QStringList pictureConversion(const QString &source, const QString &target, const QString &filterChain)
{
    // One picture, written to exactly the file named: a "%" in its path is
    // no frame-number pattern.
    return {QStringLiteral("-stdin"), QStringLiteral("-y"), QStringLiteral("-i"), source,
            QStringLiteral("-vf"), filterChain, QStringLiteral("-frames:v"), QStringLiteral("1"),
            QStringLiteral("-update"), QStringLiteral("1"), target};
}

} // namespace FFmpegArguments
