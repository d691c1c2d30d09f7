/*
 * VideoWrapper probes its video when built, from ProbeCache when the file has a key or else by
 * running ffmpeg and parsing the output with VideoProbe, and answers size, rate, duration and bit
 * rate from info_dict. save2dir either copies the file or prepares temporary files and starts an
 * ffmpeg run with startRun. The overrides onOutput and onRunEnded turn ffmpeg's output into
 * progress signals and move the finished output into place. transcodeAgain is a separate, blocking
 * path on its own FFmpegThread that leaves its temporary files to the caller.
 */
#include "model/video_wrapper.h"

#include "core/checked_files.h"
#include "model/ffmpeg_arguments.h"
#include "model/ffmpeg_runner.h"
#include "model/media_files.h"
#include "model/media_names.h"
#include "model/probe_cache.h"
#include "model/video_probe.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int probeTimeoutMs = 60 * 1000;
// How often a re-transcode asks its caller whether to go on.
constexpr int reTranscodePollMs = 100;

const QString keyDuration = QStringLiteral("duration");
const QString keyWidth = QStringLiteral("fwidth");
const QString keyHeight = QStringLiteral("fheight");
const QString keyFps = QStringLiteral("fps");
const QString keyBitrate = QStringLiteral("bitrate");

} // namespace

VideoWrapper::VideoWrapper(const MediaObject &media, const QString &destination, std::optional<qint64> ownerId,
                           QObject *parent, const MediaImportContext &context)
    : MediaWrapper(media, destination, ownerId, context, parent)
{
    set_info();
    // Pending events are handled after the blocking probe, before the constructor returns.
    QCoreApplication::processEvents();
}

void VideoWrapper::set_info()
{
    // Without a key the file is always probed and the result is never cached.
    const std::optional<ProbeCache::Key> key = ProbeCache::keyOf(context.ffmpeg, path());
    if (key) {
        if (std::optional<QVariantMap> known = ProbeCache::find(*key)) {
            info_dict = std::move(*known);
            return;
        }
    }
    FFmpegThread probe(context.ffmpeg, FFmpegArguments::probe(path()), probeTimeoutMs);
    probe.runToEnd();
    // The order matters: completeInfo reads the "duration" and "fps" that readVideoInfo stored.
    VideoProbe::readVideoInfo(probe.output(), info_dict);
    VideoProbe::completeInfo(path(), info_dict);
    // Kept only when the probe ran to its end and the file did not change
    // while it ran.
    if (key && probe.success() && ProbeCache::keyOf(context.ffmpeg, path()) == key)
        ProbeCache::store(*key, info_dict);
}

int VideoWrapper::fwidth() const
{
    // A missing key reads as 0, which isCorrupt treats as having no picture.
    return info_dict.value(keyWidth).toInt();
}

int VideoWrapper::fheight() const
{
    return info_dict.value(keyHeight).toInt();
}

std::optional<QString> VideoWrapper::fps() const
{
    if (!info_dict.contains(keyFps))
        return std::nullopt;
    return info_dict.value(keyFps).toString();
}

std::optional<qint64> VideoWrapper::bitrate() const
{
    if (!info_dict.contains(keyBitrate))
        return std::nullopt;
    return info_dict.value(keyBitrate).toLongLong();
}

// The duration is a double when completeInfo derived it from frames, else "h:m:s" text; "N/A" or a
// missing key has no colon and gives nothing.
std::optional<double> VideoWrapper::duration() const
{
    const QVariant value = info_dict.value(keyDuration);
    if (value.typeId() == QMetaType::Double)
        return value.toDouble();
    const QString text = value.toString();
    if (!text.contains(QLatin1Char(':')))
        return std::nullopt;
    return VideoProbe::toSecs(text);
}

bool VideoWrapper::isCorrupt() const
{
    const auto seconds = duration();
    return !seconds || *seconds == 0 || fwidth() == 0 || fheight() == 0;
}

// Without a destination the source path is returned as is. Otherwise the owner's id is joined to
// the name, and the extension becomes ".mp4" unless the size setting is "super", which copies the
// file unchanged.
QString VideoWrapper::newPath() const
{
    if (destination.isEmpty())
        return path();
    QString name = QFileInfo(path()).fileName();
    if (ownerId)
        name = MediaNames::joinFilenameId(name, *ownerId);
    if (get_settings({QStringLiteral("size")}).toString() != QLatin1String("super"))
        name = MediaNames::splitExtension(name).stem + QStringLiteral(".mp4");
    return MediaNames::checkFilepathLength(MediaNames::sanitizePath(destination + QLatin1Char('/') + name));
}

QString VideoWrapper::filterChain(const TranscodeSettings &settings) const
{
    return FFmpegArguments::chain({FFmpegArguments::crop(media_object.transcode_crop(), fwidth(), fheight()),
                                   FFmpegArguments::videoScale(fheight(), settings.max_height),
                                   FFmpegArguments::rotation(media_object.rotation()),
                                   FFmpegArguments::frameRate(fps(), settings.max_fps)});
}

int VideoWrapper::transcodeTimeoutMs() const
{
    // A minute, and a minute per second of video.
    return int(qMin(60.0 + 60.0 * duration().value_or(0), 24.0 * 3600) * 1000);
}

void VideoWrapper::finishCopy(const QString &target, bool copied)
{
    const double seconds = duration().value_or(0);
    // A failed copy over an existing target leaves the earlier file there.
    finish(copied && MediaFiles::hasContent(target));
    // Reports the copy as complete, with the full duration as both the time done and the total.
    Q_EMIT progress(int(seconds), seconds, path(), true);
}

void VideoWrapper::save2dir()
{
    if (isCorrupt()) {
        mediaDiagnostic(QStringLiteral("Not imported, not a readable video: %1").arg(path()));
        finish(false);
        return;
    }
    const QString target = prepareTarget();
    const TranscodeSettings settings = TranscodeSettings::read(context);
    const QString crop = FFmpegArguments::crop(media_object.transcode_crop(), fwidth(), fheight());
    // A video already inside the project, with no rotation and a crop whose text ends in ":0:0",
    // is copied instead of transcoded.
    if (!destination.isEmpty() && media_object.rotation() == 0 && crop.endsWith(QLatin1String(":0:0"))
        && sourceInProject()) {
        finishCopy(target, copy2dir(target));
        return;
    }
    if (settings.size == QLatin1String("super")) {
        const bool copied = copy2dir(target);
        if (context.transcodeStats)
            context.transcodeStats(path(), target);
        finishCopy(target, copied);
        return;
    }
    const QString extension = MediaNames::splitExtension(QFileInfo(path()).fileName()).extension;
    const QString source = MediaFiles::transcodeInput(sourceRoot(), path(), extension);
    const QString output = MediaFiles::newTemporaryFile(QStringLiteral(".mp4"));
    addTemporaryFile(source);
    addTemporaryFile(output);
    if (source.isEmpty() || output.isEmpty()) {
        mediaDiagnostic(QStringLiteral("No temporary copy of %1 could be made").arg(path()));
        // Ends as a failed run: onRunEnded takes its not-transcoded branch unless currentRun()
        // reports a successful run.
        onRunEnded();
        return;
    }
    // Recorded before the run starts, because onRunEnded finds the output through new_file_path().
    setNewFilePath(output);
    startRun(FFmpegArguments::videoTranscode(source, output, filterChain(settings), settings), output,
             transcodeTimeoutMs());
}

void VideoWrapper::onOutput(const QByteArray &chunk)
{
    const auto seconds = VideoProbe::lastProgressTime(chunk);
    // Reports of zero seconds send no signal.
    if (seconds && *seconds != 0)
        Q_EMIT progress(int(*seconds), duration().value_or(0), path(), complete());
}

void VideoWrapper::onRunEnded()
{
    const bool transcoded = currentRun() && currentRun()->success();
    const QString output = new_file_path();
    if (!transcoded) {
        QFile::remove(output);
        setNewFilePath(QString());
        if (ownerId)
            copySourceBesideTarget(target());
    } else if (ownerId) {
        const QString finalPath = newPath();
        // The result is true on success; on failure reason() explains it.
        if (const CheckedFiles::Result moved = CheckedFiles::moveIn(output, root(), finalPath)) {
            wrote(finalPath);
            setNewFilePath(finalPath);
        } else {
            mediaDiagnostic(QStringLiteral("Could not move %1 to %2: %3").arg(output, finalPath, moved.reason()));
            QFile::remove(output);
            setNewFilePath(QString());
            copySourceBesideTarget(target());
        }
    }
    // A failed move has already cleared the new path, so this is false in that case as well.
    const bool produced = transcoded && MediaFiles::hasContent(new_file_path());
    finish(produced);
    Q_EMIT progress(100, 100, path(), true);
    if (context.transcodeStats)
        context.transcodeStats(path(), new_file_path());
}

QPair<QString, QString> VideoWrapper::transcodeAgain(const std::function<bool()> &keepGoing)
{
    const TranscodeSettings settings = TranscodeSettings::read(context);
    const QString extension = MediaNames::splitExtension(QFileInfo(path()).fileName()).extension;
    // Unlike save2dir, the output keeps the source's extension rather than ".mp4", so a file moved
    // over the original keeps its name.
    const QString source = MediaFiles::temporaryCopy(sourceRoot(), path(), extension);
    const QString output = MediaFiles::newTemporaryFile(extension);
    if (source.isEmpty() || output.isEmpty()) {
        QFile::remove(source);
        QFile::remove(output);
        return {};
    }
    FFmpegThread run(context.ffmpeg, FFmpegArguments::videoTranscode(source, output, filterChain(settings), settings),
                     transcodeTimeoutMs(), output);
    run.start();
    // keepGoing is asked every 100 ms; after abort() the loop keeps waiting until the thread ends
    // and may call abort() again.
    while (!run.wait(reTranscodePollMs)) {
        if (keepGoing && !keepGoing())
            run.abort();
    }
    const QString result = run.success() ? output : QString();
    if (result.isEmpty())
        QFile::remove(output);
    // The statistics name the source copy and the result, which is empty after a failure.
    if (context.transcodeStats)
        context.transcodeStats(source, result);
    return {source, result};
}

#include "moc_video_wrapper.cpp"
