/*
 * Tests the text handling around ffmpeg. VideoProbe turns log text into seconds, video facts and
 * progress times. FFmpegArguments builds filter strings and whole argument lists.
 * TranscodeSettings reads its values by name through a MediaImportContext. Parsing rows feed
 * literal log excerpts and compare the exact map or number read back, while the completeInfo cases
 * write files of known size or frame count through MediaMaker and check the values derived from
 * them.
 */
#include "media_maker.h"
#include "model/ffmpeg_arguments.h"
#include "model/media_import_context.h"
#include "model/video_probe.h"
#include "test_registry.h"

#include <QTemporaryDir>
#include <QTest>

// Reading ffmpeg's output and building its argument lists and filters.
class FFmpegTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A text counts only as exactly three colon-separated numbers, otherwise it gives 0; e.g.
    // 01:02:03.5 = 3600 + 120 + 3.5 = 3723.5, while "02:03" gives 0 rather than 123.
    void toSecs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("seconds");
        QTest::newRow("one hour") << "01:00:00.00" << 3600.0;
        QTest::newRow("fraction") << "00:00:05.03" << 5.03;
        QTest::newRow("all parts") << "01:02:03.5" << 3723.5;
        QTest::newRow("zero") << "0:0:0" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("two parts") << "02:03" << 0.0;
        QTest::newRow("not numbers") << "aa:bb:cc" << 0.0;
        QTest::newRow("N/A") << "N/A" << 0.0;
    }
    void toSecs()
    {
        QFETCH(QString, text);
        QFETCH(double, seconds);
        QCOMPARE(VideoProbe::toSecs(text), seconds);
    }

    // Values are stored as the text found, under duration, fwidth, fheight and fps; a key is added
    // only when its pattern is found, so an empty map means nothing matched.
    void readVideoInfo_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QVariantMap>("info");
        const QByteArray duration = "  Duration: 00:00:05.03, start: 0.000000, bitrate: 1205 kb/s\n";
        // The input stream is 1920x1080 at 29.97 fps, but the output stream listed after "Stream
        // mapping" comes later and overwrites it with 1280x720 at 30.
        QTest::newRow("input and output streams, the last wins")
            << duration + "  Stream #0:0(und): Video: h264 (High), yuv420p(tv, bt709), 1920x1080 [SAR 1:1 DAR 16:9], "
                          "1100 kb/s, 29.97 fps, 29.97 tbr, 30k tbn (default)\n"
                          "Stream mapping:\n  Stream #0:0 -> #0:0 (h264 (native) -> rawvideo (native))\n"
                          "  Stream #0:0(und): Video: rawvideo (I420 / 0x30323449), yuv420p, 1280x720, q=2-31, "
                          "23040 kb/s, 30 fps, 30 tbn (default)\n"
            << QVariantMap{{"duration", "00:00:05.03"}, {"fwidth", "1280"}, {"fheight", "720"}, {"fps", "30"}};
        QTest::newRow("fractional rate")
            << duration + "    Stream #0:0: Video: h264, yuv420p, 640x480, 29.97 fps, 29.97 tbr\n"
            << QVariantMap{{"duration", "00:00:05.03"}, {"fwidth", "640"}, {"fheight", "480"}, {"fps", "29.97"}};
        QTest::newRow("rate that is not a number")
            << duration + "Stream #0:0: Video: h264, yuv420p, 640x480, 25k fps, 25 tbr\n"
            << QVariantMap{{"duration", "00:00:05.03"}, {"fwidth", "640"}, {"fheight", "480"}, {"fps", "???"}};
        // Here "fps" has no number, so the rate comes from the "50 tbc" field; with no Duration
        // line, no duration key is added.
        QTest::newRow("rate given as tbc")
            << QByteArray("Stream #0:0: Video: mpeg2video, yuv420p, 720x576, 50 tbc, fps\n")
            << QVariantMap{{"fwidth", "720"}, {"fheight", "576"}, {"fps", "50"}};
        // A Duration label with no time after it still yields the key, with the value "0:0:0".
        QTest::newRow("duration pattern missing") << QByteArray("Duration:\n") << QVariantMap{{"duration", "0:0:0"}};
        // N/A is kept as text; toSecs later reads it as 0.
        QTest::newRow("N/A") << QByteArray("  Duration: N/A, bitrate: N/A\n") << QVariantMap{{"duration", "N/A"}};
        // An audio-only stream adds no frame size or rate.
        QTest::newRow("no stream with a rate")
            << duration + "Stream #0:0: Audio: aac, 44100 Hz, stereo\n"
            << QVariantMap{{"duration", "00:00:05.03"}};
        QTest::newRow("nothing") << QByteArray("Invalid data found when processing input\n") << QVariantMap();
    }
    void readVideoInfo()
    {
        QFETCH(QByteArray, output);
        QFETCH(QVariantMap, info);
        QVariantMap read;
        VideoProbe::readVideoInfo(output, read);
        QCOMPARE(read, info);
    }

    // completeInfo adds the file path and byte size, keeps the given duration, and derives bitrate
    // in kbit/s from the size and duration.
    void completeInfoOfAVideo()
    {
        QTemporaryDir dir;
        // MediaMaker::file writes the given bytes and returns the path; here 12345 bytes of 'v'.
        const QString path = MediaMaker::file(dir.filePath(QStringLiteral("v.mp4")), QByteArray(12345, 'v'));
        QVariantMap info{{QStringLiteral("duration"), QStringLiteral("00:00:02.00")}};
        VideoProbe::completeInfo(path, info);
        QCOMPARE(info.value(QStringLiteral("filename")).toString(), path);
        QCOMPARE(info.value(QStringLiteral("size")).toLongLong(), 12345);
        QCOMPARE(info.value(QStringLiteral("duration")).toString(), QStringLiteral("00:00:02.00"));
        // 12345 bytes × 8 / 2000 ms = 49.38 kbit/s
        QCOMPARE(info.value(QStringLiteral("bitrate")).toLongLong(), 49);
    }

    void bitrateRoundsHalvesToEven()
    {
        QTemporaryDir dir;
        // 5 bytes = 40 bits over 16 ms is 2.5 kbit/s, over 80 ms 0.5.
        const QString path = MediaMaker::file(dir.filePath(QStringLiteral("v.mp4")), "12345");
        QVariantMap info{{QStringLiteral("duration"), QStringLiteral("00:00:00.016")}};
        VideoProbe::completeInfo(path, info);
        // 2.5 rounds to the even neighbour 2, not to 3.
        QCOMPARE(info.value(QStringLiteral("bitrate")).toLongLong(), 2);
        QVariantMap zero{{QStringLiteral("duration"), QStringLiteral("0:0:0")}};
        VideoProbe::completeInfo(path, zero);
        // A zero duration leaves the bitrate key out completely instead of storing a value.
        QVERIFY(!zero.contains(QStringLiteral("bitrate")));
    }

    void durationOfAnAnimationFromItsFrames()
    {
        QTemporaryDir dir;
        // An empty path means the 12-frame GIF could not be made.
        const QString path = MediaMaker::gif(dir.filePath(QStringLiteral("a.gif")), 12);
        QVERIFY(!path.isEmpty());
        QVariantMap info{{QStringLiteral("duration"), QStringLiteral("N/A")}, {QStringLiteral("fps"), QStringLiteral("10")}};
        VideoProbe::completeInfo(path, info);
        // With no duration but a rate of 10 fps, the duration is frames / rate = 12 / 10 = 1.2 s,
        // stored as a number.
        QCOMPARE(info.value(QStringLiteral("duration")).toDouble(), 1.2);
        QVariantMap unknownRate{{QStringLiteral("duration"), QStringLiteral("N/A")}, {QStringLiteral("fps"), QStringLiteral("???")}};
        VideoProbe::completeInfo(path, unknownRate);
        // An unreadable rate leaves the N/A duration as it was.
        QCOMPARE(unknownRate.value(QStringLiteral("duration")).toString(), QStringLiteral("N/A"));
    }

    // Reports may be split by \r or \n, and the last complete time= value wins. A trailing report
    // with no end is skipped, so 4.0 rather than a partial time. "time=N/A" still counts as found,
    // with 0 seconds. The result is empty only when no report exists.
    void lastProgressTime_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("found");
        QTest::newRow("several reports in one line")
            << QByteArray("frame=1 time=00:00:01.00 bitrate=1\rframe=2 time=00:00:02.50 bitrate=1\r") << 2.5 << true;
        QTest::newRow("several lines") << QByteArray("time=00:00:01.00 x\ntime=00:00:03.00 x\nfoo\n") << 3.0 << true;
        QTest::newRow("cut report ignored") << QByteArray("time=00:00:04.00 x\rframe=5 time=00:00:0") << 4.0 << true;
        QTest::newRow("not available") << QByteArray("frame=1 time=N/A bitrate=N/A\r") << 0.0 << true;
        QTest::newRow("none") << QByteArray("Press [q] to stop\n") << 0.0 << false;
    }
    void lastProgressTime()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(double, seconds);
        QFETCH(bool, found);
        const auto time = VideoProbe::lastProgressTime(chunk);
        // An empty optional converts to false, so found compares with whether any time was read.
        QCOMPARE(bool(time), found);
        if (found)
            QCOMPARE(*time, seconds);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        using namespace FFmpegArguments;
        // With no crop set, the crop covers the whole frame from 0:0.
        QTest::newRow("crop of the whole frame") << crop(std::nullopt, 1920, 1080) << "crop=1920:1080:0:0";
        QTest::newRow("transcode crop") << crop(TranscodeCrop{640, 480, 10, 20}, 1920, 1080) << "crop=640:480:10:20";
        // A height above the limit is scaled to it (1080 to 576); one at or below it, or the
        // unknown height 0, keeps ih. -2 lets the width follow the aspect ratio, and trunc(x/2)*2
        // rounds the height down to an even number, e.g. 577 to 576.
        QTest::newRow("1080 scaled to 576") << videoScale(1080, 576) << "scale=-2:trunc(576/2)*2";
        QTest::newRow("480 keeps its height") << videoScale(480, 576) << "scale=-2:trunc(ih/2)*2";
        QTest::newRow("576 keeps its height") << videoScale(576, 576) << "scale=-2:trunc(ih/2)*2";
        QTest::newRow("unknown height kept") << videoScale(0, 576) << "scale=-2:trunc(ih/2)*2";
        // Pictures follow the same height rule and add lanczos scaling.
        QTest::newRow("picture 4000 high")
            << pictureScale(4000, 576) << "scale=-2:trunc(576/2)*2:flags=lanczos";
        QTest::newRow("picture 400 high") << pictureScale(400, 576) << "scale=-2:trunc(ih/2)*2:flags=lanczos";
        // n quarter turns become n chained transpose=1 filters; 0 and anything outside 1 to 3 give
        // no filter.
        QTest::newRow("no rotation") << rotation(0) << "";
        QTest::newRow("rotation 1") << rotation(1) << "transpose=1";
        QTest::newRow("rotation 2") << rotation(2) << "transpose=1,transpose=1";
        QTest::newRow("rotation 3") << rotation(3) << "transpose=1,transpose=1,transpose=1";
        QTest::newRow("rotation out of range") << rotation(4) << "";
        // A max_fps of 0, written as 0 or 0.0, adds no rate filter when the source rate is known.
        QTest::newRow("max_fps 0") << frameRate(QStringLiteral("25"), QStringLiteral("0")) << "";
        QTest::newRow("max_fps 0.0") << frameRate(QStringLiteral("25"), QStringLiteral("0.0")) << "";
        // With a known rate of 25 and a limit of 30, the filter uses the limit, 30.
        QTest::newRow("max_fps 30") << frameRate(QStringLiteral("25"), QStringLiteral("30")) << "fps=fps=30";
        // An unreadable or missing source rate gives fps=25 whatever max_fps is, even 0.
        QTest::newRow("rate not a number") << frameRate(QStringLiteral("???"), QStringLiteral("0")) << "fps=fps=25";
        QTest::newRow("rate missing") << frameRate(std::nullopt, QStringLiteral("30")) << "fps=fps=25";
        // chain joins the filters with commas and skips empty strings, so a step that gives ""
        // leaves no stray comma.
        QTest::newRow("chain leaves out empty filters")
            << chain({QStringLiteral("crop=1:2:0:0"), QStringLiteral("scale=-2:trunc(ih/2)*2"), QString(),
                      QStringLiteral("transpose=1")})
            << "crop=1:2:0:0,scale=-2:trunc(ih/2)*2,transpose=1";
    }
    void filters()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void argumentLists()
    {
        const TranscodeSettings defaults;
        // Default settings give crf 23, preset medium, yuv420p and the fixed buffer and rate caps;
        // -an drops the audio, the whole filter chain is a single -vf argument, and the output
        // path comes last.
        QCOMPARE(FFmpegArguments::videoTranscode(QStringLiteral("/t/in.mov"), QStringLiteral("/t/out.mp4"),
                                                 QStringLiteral("crop=1920:1080:0:0,scale=-2:trunc(576/2)*2"), defaults),
                 QStringList({"-stdin", "-y", "-i", "/t/in.mov", "-c:v", "libx264", "-crf", "23", "-preset", "medium",
                              "-pix_fmt", "yuv420p", "-bufsize", "100000k", "-maxrate", "50000k", "-an", "-vf",
                              "crop=1920:1080:0:0,scale=-2:trunc(576/2)*2", "/t/out.mp4"}));
        // A picture is written as one frame, with -update 1, to a single image file.
        QCOMPARE(FFmpegArguments::pictureConversion(QStringLiteral("/t/copy"), QStringLiteral("/d/p_id5.png"),
                                                    QStringLiteral("scale=-2:trunc(ih/2)*2:flags=lanczos,transpose=1")),
                 QStringList({"-stdin", "-y", "-i", "/t/copy", "-vf",
                              "scale=-2:trunc(ih/2)*2:flags=lanczos,transpose=1", "-frames:v", "1", "-update", "1",
                              "/d/p_id5.png"}));
        // The probe logs verbosely, decodes ten frames and sends them to /dev/null; the path
        // containing a space stays one argument.
        QCOMPARE(FFmpegArguments::probe(QStringLiteral("/t/a b.mp4")),
                 QStringList({"-stdin", "-loglevel", "verbose", "-i", "/t/a b.mp4", "-vframes", "10", "-f", "rawvideo",
                              "-y", "/dev/null"}));
    }

    void settingsAreReadByName()
    {
        MediaImportContext context;
        QStringList asked;
        // The callback records which names are asked for and returns a list of values in the same
        // order; crf comes back as the number 28.
        context.transcodeSettings = [&asked](const QStringList &names) {
            asked = names;
            return QVariant(QVariantList{QStringLiteral("small"), 28, QStringLiteral("fast"), 480, 2000,
                                         QStringLiteral("30")});
        };
        const TranscodeSettings settings = TranscodeSettings::read(context);
        // Names are asked for in one call, in this fixed order, and the values are matched by
        // position.
        QCOMPARE(asked, QStringList({"size", "crf", "preset", "max_height", "max_bitrate", "max_fps"}));
        QCOMPARE(settings.size, QStringLiteral("small"));
        // Text fields take numbers too: 28 is read as "28".
        QCOMPARE(settings.crf, QStringLiteral("28"));
        QCOMPARE(settings.preset, QStringLiteral("fast"));
        QCOMPARE(settings.max_height, 480);
        QCOMPARE(settings.max_bitrate, 2000);
        QCOMPARE(settings.max_fps, QStringLiteral("30"));
        // The program's own store, outside testing mode: the defaults.
        const TranscodeSettings stored = TranscodeSettings::read(MediaImportContext());
        // The defaults are size medium, crf "23", height limit 576 and max_fps "0", which adds no
        // rate filter.
        QCOMPARE(stored.size, QStringLiteral("medium"));
        QCOMPARE(stored.crf, QStringLiteral("23"));
        QCOMPARE(stored.max_height, 576);
        QCOMPARE(stored.max_fps, QStringLiteral("0"));
    }
};

TALVO_TEST(FFmpegTextsTest)
#include "tst_ffmpeg_texts.moc"
