// Overhead of the video import (probe, temporary input, ffmpeg run on its
// worker thread, the saver's waiting, moving the result into place) over
// running the same ffmpeg command by hand, on a 1080p video of 10 seconds.
// Run it on an otherwise idle machine: the transcode uses every core. The
// imports print the by-hand time measured beside them as floor_s, and ratio;
// ffmpeg_cpu_s is the processor time of the ffmpeg runs that are timed.
// BM_VideoImport imports a file no one probed before, so its time holds one
// probe; BM_VideoImportAfterProbe imports, as a save does, a file the editor
// probed when it was chosen: the save builds its wrapper and imports, and
// the probe the editor made is reused.
#include "model/ffmpeg_arguments.h"
#include "model/media_saver.h"
#include "model/video_wrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QString ffmpeg()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/ffmpeg_linux/talvo_ffmpeg"));
}

bool runFFmpeg(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ffmpeg(), arguments);
    return process.waitForFinished(30 * 60 * 1000) && process.exitCode() == 0;
}

// Processor seconds used so far by ended child processes (ffmpeg): a measure
// that other load on the machine does not disturb.
double childSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void countChildSeconds(benchmark::State &state, double seconds)
{
    state.counters["ffmpeg_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
}

// The source video, made once.
const QString &source()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString made = folder.path() + QStringLiteral("/source 1080p.mp4");
        if (!runFFmpeg({QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc2=size=1920x1080:rate=25"), QStringLiteral("-t"), QStringLiteral("10"),
                        QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                        QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), made})) {
            std::fprintf(stderr, "could not make the source video\n");
            std::exit(1);
        }
        return made;
    }();
    return path;
}

double secondsSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// The import's ffmpeg command run by hand, writing into `folder`.
bool transcodeByHand(const QString &folder)
{
    const TranscodeSettings settings;
    const QString chain = QStringLiteral("crop=1920:1080:0:0,scale=-2:trunc(576/2)*2");
    return runFFmpeg(
        FFmpegArguments::videoTranscode(source(), folder + QStringLiteral("/out.mp4"), chain, settings));
}

void BM_FFmpegByHand(benchmark::State &state)
{
    QTemporaryDir out;
    const double before = childSeconds();
    for (auto _ : state) {
        if (!transcodeByHand(out.path()))
            state.SkipWithError("ffmpeg failed");
    }
    countChildSeconds(state, childSeconds() - before);
}

// A new version of the source (a new modification time): no probe of it is
// known any more.
void touchSource()
{
    ::utimensat(AT_FDCWD, QFile::encodeName(source()).constData(), nullptr, 0);
}

// The whole import of a file no one probed before; with `probed` set, the
// editor's look at the chosen file comes first, outside the timing. Each
// import is paired with a run by hand just before it, outside the timing:
// their mean is the floor, so a machine whose load changes during the run
// moves both alike.
void importVideo(benchmark::State &state, bool probed)
{
    QTemporaryDir out;
    QTemporaryDir dictionary;
    const QString signs = dictionary.path() + QStringLiteral("/_signs");
    QDir().mkpath(signs);
    const QString log = dictionary.path() + QStringLiteral("/saved-media.log");
    MediaImportContext context;
    context.ffmpeg = ffmpeg();
    qint64 id = 1;
    double seconds = 0;
    double cpuSeconds = 0;
    double byHandSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QElapsedTimer byHand;
        byHand.start();
        if (!transcodeByHand(out.path()))
            state.SkipWithError("ffmpeg failed");
        byHandSeconds += secondsSince(byHand);
        touchSource();
        if (probed && VideoWrapper(MediaObject(source()), QString(), std::nullopt, nullptr, context).isCorrupt())
            state.SkipWithError("the source reads as corrupt");
        state.ResumeTiming();
        const double cpuBefore = childSeconds();
        QElapsedTimer timer;
        timer.start();
        VideoWrapper video(MediaObject(source(), QStringLiteral("sign")), signs, id++, nullptr, context);
        MediaSaver saver({&video}, true, log);
        saver.save();
        seconds += secondsSince(timer);
        cpuSeconds += childSeconds() - cpuBefore;
        if (!video.success())
            state.SkipWithError("import failed");
        state.PauseTiming();
        QFile::remove(video.new_file_path());
        state.ResumeTiming();
    }
    countChildSeconds(state, cpuSeconds);
    state.counters["floor_s"] = byHandSeconds / double(state.iterations());
    if (byHandSeconds > 0)
        state.counters["ratio"] = seconds / byHandSeconds;
}

void BM_VideoImport(benchmark::State &state)
{
    importVideo(state, false);
}

void BM_VideoImportAfterProbe(benchmark::State &state)
{
    importVideo(state, true);
}

} // namespace

BENCHMARK(BM_FFmpegByHand)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_VideoImport)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_VideoImportAfterProbe)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    source();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
