/*
 * Makes media files for tests, mostly by running the build's ffmpeg on lavfi generated sources.
 * Each ffmpeg result is cached under a key built from its arguments and the ffmpeg binary, so a
 * repeated request copies a file instead of encoding. It also writes plain pictures and byte
 * files, and reads stream facts back with ffprobe. StandIn writes a shell script that logs its
 * arguments and plays ffmpeg's part with a chosen output and exit code. Each maker returns the
 * path it wrote, or an empty string on failure.
 */
#include "media_maker.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>

namespace MediaMaker {

namespace {

// Fails on a sixty-second timeout, a crash or a nonzero exit. Output is read only after success.
bool runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

QString quoted(const QString &text)
{
    // Wraps text in single quotes for the shell, writing each inner quote as close, escaped quote,
    // reopen: it's becomes 'it'\''s'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

} // namespace

QString ffmpeg()
{
    // cleanPath resolves the "..": an application folder /b/tests gives
    // /b/src/ffmpeg_linux/talvo_ffmpeg.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/ffmpeg_linux/talvo_ffmpeg"));
}

namespace {

// Where made media are kept, by the arguments that made them: many tests
// make the same few files, and ffmpeg's start and encoding cost far more
// than a copy. The folder lies beside the test programs and is shared by
// every test process; a file enters it whole (written aside, then renamed).
QString keptFile(const QStringList &arguments, const QString &path)
{
    const QFileInfo tool(ffmpeg());
    QCryptographicHash key(QCryptographicHash::Sha1);
    // The output path is not part of the key, so the same media asked for under another name
    // reuses the kept file.
    key.addData(arguments.join(QLatin1Char('\n')).toUtf8());
    // The tool's real path, size and modification time enter the key, so a rebuilt or replaced
    // ffmpeg makes new entries instead of reusing old ones.
    key.addData(QStringLiteral("\n%1 %2 %3")
                    .arg(tool.canonicalFilePath())
                    .arg(tool.size())
                    .arg(tool.lastModified().toMSecsSinceEpoch())
                    .toUtf8());
    // Equal arguments for x.mp4 and x.gif give the same hash; the suffix keeps their kept files
    // apart.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/made-media/")
        + QString::fromLatin1(key.result().toHex()) + QLatin1Char('.') + QFileInfo(path).suffix();
}

// Writes `bytes` to `path` as ffmpeg -y does (an existing file is replaced).
bool writeOver(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    // Fails unless every byte was written.
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

void keep(const QString &path, const QString &kept)
{
    QFile made(path);
    QDir().mkpath(QFileInfo(kept).path());
    // QSaveFile writes aside and renames on commit, so another process never opens a half-written
    // kept file. Without the commit, no kept file appears.
    QSaveFile copy(kept);
    if (made.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly) && copy.write(made.readAll()) >= 0)
        copy.commit();
}

// Runs ffmpeg with `arguments` and the output `path` last, or copies what
// the same arguments made before.
QString madeByFfmpeg(const QStringList &arguments, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QString kept = keptFile(arguments, path);
    QFile before(kept);
    // A cache hit skips ffmpeg entirely. A failed copy returns empty and does not fall back to
    // encoding.
    if (before.open(QIODevice::ReadOnly))
        return writeOver(path, before.readAll()) ? path : QString();
    // The output path is appended after all options.
    if (!runTool(ffmpeg(), arguments + QStringList{path}))
        return QString();
    // A failure to keep the file is ignored, and the made file is still returned.
    keep(path, kept);
    return path;
}

// A video of an ffmpeg generated `source`, H.264 in yuv420p.
QString generatedVideo(const QString &path, const QString &source, double seconds, bool sound)
{
    // -y lets ffmpeg overwrite an existing output; -v error keeps it silent unless something
    // fails.
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                          QStringLiteral("lavfi"), QStringLiteral("-i"), source};
    if (sound)
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=440");
    // -t cuts the endless generated sources to the asked length.
    arguments << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-pix_fmt")
              << QStringLiteral("yuv420p") << QStringLiteral("-preset") << QStringLiteral("ultrafast");
    return madeByFfmpeg(arguments, path);
}

} // namespace

QString video(const QString &path, QSize size, double seconds, int rate, bool sound)
{
    return generatedVideo(
        path, QStringLiteral("testsrc=size=%1x%2:rate=%3").arg(size.width()).arg(size.height()).arg(rate), seconds, sound);
}

QString colourVideo(const QString &path, const QString &colour, QSize size, double seconds)
{
    return generatedVideo(path,
                          QStringLiteral("color=c=%1:size=%2x%3:rate=25").arg(colour).arg(size.width()).arg(size.height()),
                          seconds, false);
}

QString gif(const QString &path, int frames, QSize size)
{
    // -frames:v bounds the endless source, and the rate of 10 sets the frame timing.
    const QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("testsrc=size=%1x%2:rate=10").arg(size.width()).arg(size.height()),
                                QStringLiteral("-frames:v"), QString::number(frames)};
    return madeByFfmpeg(arguments, path);
}

QString picture(const QString &path, QSize size)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QPainter painter(&image);
    // Yellow covers the top-left quarter: for 320x240 that is the 160x120 rectangle at the origin.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::yellow);
    painter.end();
    // QImage picks the format from the path's suffix; an unknown suffix fails and gives an empty
    // string.
    return image.save(path) ? path : QString();
}

QString file(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString noise(const QString &path)
{
    QByteArray bytes(4096, '\0');
    // Byte i is (7919 i + 13) mod 251, so bytes 0, 1 and 2 are 13, 151 and 38, and no byte reaches
    // 251.
    for (int index = 0; index < bytes.size(); ++index)
        bytes[index] = char((index * 7919 + 13) % 251);
    return file(path, bytes);
}

Facts facts(const QString &path)
{
    QByteArray output;
    Facts result;
    // Each output line is read as codec name, kind, width, height, for example h264,video,320,240.
    if (!runTool(QStringLiteral("ffprobe"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                  QStringLiteral("stream=codec_type,codec_name,width,height"), QStringLiteral("-of"),
                  QStringLiteral("csv=p=0"), path},
                 &output))
        return result;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        // An audio line is counted by its kind appearing anywhere in the line. Only a line of at
        // least four fields with "video" second sets the video facts, and the last such line wins.
        if (fields.contains("audio"))
            ++result.audioStreams;
        if (fields.size() >= 4 && fields.at(1) == "video") {
            result.videoCodec = QString::fromLatin1(fields.at(0));
            result.width = fields.at(2).toInt();
            result.height = fields.at(3).toInt();
        }
    }
    return result;
}

QString StandIn::install(const QString &folder)
{
    QDir().mkpath(folder);
    // The log lies beside the script in the same folder.
    log = folder + QStringLiteral("/log");
    return write(folder);
}

QString StandIn::write(const QString &folder) const
{
    const QString path = folder + QStringLiteral("/ffmpeg-stand-in");
    QString script = QStringLiteral("#!/bin/sh\n");
    // Each argument goes on its own line, and a line "--" closes the run: the format runs reads
    // back.
    script += QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\" >> %1; done\n").arg(quoted(log));
    script += QStringLiteral("echo -- >> %1\n").arg(quoted(log));
    // After the loop, last holds the final argument, which the script treats as the output path.
    script += QStringLiteral("for last in \"$@\"; do :; done\n");
    // A run whose last argument is /dev/null counts as a probe. It prints probeOutput and exits 0
    // before anything below runs, so probes are never input-logged, delayed, failed or given an
    // output file.
    script += QStringLiteral("if [ \"$last\" = /dev/null ]; then printf '%s' %1; exit 0; fi\n").arg(quoted(probeOutput));
    if (!inputLog.isEmpty()) {
        // in ends as the argument after the last -i.
        script += QStringLiteral("in=; previous=; for a in \"$@\"; do [ \"$previous\" = -i ] && in=$a; previous=$a; done\n");
        script += QStringLiteral("if [ -L \"$in\" ]; then printf 'link %s\\n' \"$(readlink \"$in\")\" >> %1; "
                                 "else echo file >> %1; fi\n")
                      .arg(quoted(inputLog));
    }
    script += QStringLiteral("printf '%s' %1\n").arg(quoted(runOutput));
    if (sleepSeconds > 0)
        script += QStringLiteral("exec sleep %1\n").arg(sleepSeconds);
    if (writeOutput)
        script += QStringLiteral("printf x > \"$last\"\n");
    script += QStringLiteral("exit %1\n").arg(exitCode);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(script.toUtf8()) < 0)
        return QString();
    out.close();
    // Adds execute bits to whatever permissions the file was created with.
    out.setPermissions(out.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}

QList<QStringList> StandIn::runs() const
{
    QFile in(log);
    QList<QStringList> result;
    if (!in.open(QIODevice::ReadOnly))
        return result;
    QStringList current;
    // A run counts only once its "--" line is seen, so lines from a run still going are not
    // returned. An empty argument writes an empty line and is dropped.
    for (const QString &line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        if (line == QLatin1String("--")) {
            result.append(current);
            current.clear();
        } else if (!line.isEmpty()) {
            current.append(line);
        }
    }
    return result;
}

} // namespace MediaMaker
