#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// Short media files made for tests with ffmpeg's generated sources, and
// stand-ins for the ffmpeg executable.
namespace MediaMaker {

// The ffmpeg link of the build tree (beside the program in build/src).
QString ffmpeg();

// A test-pattern video; with `sound` a sine tone is added. Empty on failure.
QString video(const QString &path, QSize size = QSize(320, 240), double seconds = 1, int rate = 25,
              bool sound = false);
// An H.264 video of one plain colour (an ffmpeg colour name such as "red").
QString colourVideo(const QString &path, const QString &colour, QSize size = QSize(320, 240), double seconds = 2);
// A GIF of `frames` frames at 10 frames per second.
QString gif(const QString &path, int frames, QSize size = QSize(32, 32));
// A picture in the format the extension names (written by Qt).
QString picture(const QString &path, QSize size);
// A file holding the given bytes.
QString file(const QString &path, const QByteArray &bytes);
// A file of 4096 fixed bytes that no decoder reads as media, whatever its
// name says.
QString noise(const QString &path);

// Codec name, width, height and stream kinds of a media file, as ffprobe
// reads them.
struct Facts
{
    QString videoCodec;
    int width = 0;
    int height = 0;
    int audioStreams = 0;
};
Facts facts(const QString &path);

// An executable stand-in for ffmpeg: appends each argument list to `log`
// (the arguments joined by a line feed, runs separated by a line "--"),
// answers a probe with the given stream facts, and for any other run prints
// `runOutput`, then exits with `exitCode` after writing "x" to its last
// argument when `writeOutput` is set. With `sleepSeconds` the run instead
// becomes a process that only sleeps that long (to be aborted). With
// `inputLog` set, every run that is no probe also appends a line telling what
// its input (the argument after "-i") is: "link " and the path a link names,
// or "file".
struct StandIn
{
    QString log;
    QString inputLog;
    QString probeOutput = QStringLiteral(
        "  Duration: 00:00:02.00, start: 0.000000, bitrate: 100 kb/s\n"
        "    Stream #0:0(und): Video: h264 (High), yuv420p(progressive), 1920x1080 [SAR 1:1 DAR 16:9], "
        "90 kb/s, 25 fps, 25 tbr, 12800 tbn (default)\n");
    QString runOutput = QStringLiteral("frame=   10 fps=0.0 q=28.0 size=       0kB time=00:00:01.00 bitrate= 0.0kbits/s\r");
    int exitCode = 0;
    bool writeOutput = true;
    int sleepSeconds = 0;

    // Writes the script into `folder`; returns its path.
    QString write(const QString &folder) const;
    // Makes `folder`, logs the runs into its file "log" and writes the
    // script there; returns its path.
    QString install(const QString &folder);
    // The argument lists logged so far, one per run.
    QList<QStringList> runs() const;
};

} // namespace MediaMaker
