#include "core/settings_store.h"
#include "media_import_fixture.h"
#include "model/video_wrapper.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lists the Talvo_ temporaries in the system temp folder; a run must leave this list as it found
// it.
QStringList temporaryWrapperLeftovers()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("Talvo_*")}, QDir::Files);
}

} // namespace

class VideoWrapperTest : public QObject, protected MediaImportFixture
{
    Q_OBJECT

private:
    QString clip; // 320 × 240, one second, 25 frames per second, with sound

private Q_SLOTS:
    // Makes the real clip once; its single audio stream is checked so that the transcode test can
    // show the sound is dropped.
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(makeDictionary());
        clip = MediaMaker::video(work.filePath(QStringLiteral("source/My clip.mp4")), QSize(320, 240), 1, 25, true);
        QVERIFY(!clip.isEmpty());
        QCOMPARE(MediaMaker::facts(clip).audioStreams, 1);
    }

    void init()
    {
        // Clears the removals and stats the fixture gathers and resets the size to medium, so each
        // test sees only its own effects.
        removals.clear();
        stats.clear();
        setSize(QStringLiteral("medium"));
    }

    void probeGivesTheFileFacts()
    {
        // An empty folder and no id give a wrapper that only probes.
        const VideoWrapper video(MediaObject(clip), QString(), std::nullopt, nullptr, context());
        QCOMPARE(video.fwidth(), 320);
        QCOMPARE(video.fheight(), 240);
        QCOMPARE(video.fsize(), QSize(320, 240));
        QCOMPARE(video.fps(), std::optional<QString>(QStringLiteral("25")));
        QCOMPARE(video.duration(), std::optional<double>(1.0));
        // The duration is read back as hh:mm:ss.cc text.
        QCOMPARE(video.get_info(QStringLiteral("duration")).toString(), QStringLiteral("00:00:01.00"));
        QCOMPARE(video.get_info(QStringLiteral("filename")).toString(), clip);
        const qint64 size = QFileInfo(clip).size();
        QCOMPARE(video.get_info(QStringLiteral("size")).toLongLong(), size);
        // The expected bitrate is size × 8 / 1000, rounded; for example, 50000 bytes give 400.
        QCOMPARE(video.bitrate(), std::optional<qint64>(qRound64(size * 8 / 1000.0)));
        QVERIFY(!video.isCorrupt());
        QCOMPARE(video.path(), clip);
        QCOMPARE(video.newPath(), clip); // no destination
    }

    void corruptInputIsReportedNotImported()
    {
        QByteArray noise;
        // Fills 20000 bytes from a fixed arithmetic pattern that is not a media file, so the probe
        // must mark it corrupt.
        for (int i = 0; i < 20000; ++i)
            noise.append(char((i * 7919 + 13) % 251));
        const QString bad = MediaMaker::file(work.filePath(QStringLiteral("source/noise.mp4")), noise);
        VideoWrapper video(MediaObject(bad), dictionary + QStringLiteral("/_signs"), 3, nullptr, context());
        QVERIFY(video.isCorrupt());
        QCOMPARE(video.duration(), std::nullopt);
        // A corrupt file has no duration, and progressDuration gives 0.0.
        QCOMPARE(video.progressDuration(), 0.0);
        import(video);
        QVERIFY(!video.success());
        // Nothing is written, neither at newPath nor at the name the id and file name would give.
        QVERIFY(!QFile::exists(video.newPath()));
        QVERIFY(!QFile::exists(dictionary + QStringLiteral("/_signs/noise_id3.mp4")));
        QCOMPARE(TestFiles::read(bad), noise); // the source is untouched
    }

    void targetNames_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("target");
        // Target names turn the space into a hyphen and add _id and the id; medium ends in .mp4,
        // while super keeps the source's .MOV.
        QTest::newRow("transcoded") << "medium" << "/_signs/My-clip-2_id123.mp4";
        QTest::newRow("super keeps the extension") << "super" << "/_signs/My-clip-2_id123.MOV";
    }
    void targetNames()
    {
        QFETCH(QString, size);
        QFETCH(QString, target);
        setSize(size);
        const VideoWrapper video(MediaObject(work.filePath(QStringLiteral("source/My clip 2.MOV"))),
                                 dictionary + QStringLiteral("/_signs"), 123, nullptr, context());
        QCOMPARE(video.newPath(), dictionary + target);
    }

    void transcodeToH264WithoutSound()
    {
        const QString folder = dictionary + QStringLiteral("/_signs");
        VideoWrapper video(MediaObject(clip, QStringLiteral("sign")), folder, 5, nullptr, context());
        // Each progress emission carries (percent, value, source path, done flag), as the last one
        // checked below shows.
        QSignalSpy progress(&video, &MediaWrapper::progress);
        const QStringList leftoversBefore = temporaryWrapperLeftovers();
        import(video);
        const QString target = folder + QStringLiteral("/My-clip_id5.mp4");
        QVERIFY(video.success());
        QCOMPARE(video.new_file_path(), target);
        const MediaMaker::Facts facts = MediaMaker::facts(target);
        QCOMPARE(facts.videoCodec, QStringLiteral("h264"));
        QCOMPARE(QSize(facts.width, facts.height), QSize(320, 240));
        QCOMPARE(facts.audioStreams, 0);
        QCOMPARE(temporaryWrapperLeftovers(), leftoversBefore);
        QVERIFY(!progress.isEmpty());
        const QList<QVariant> last = progress.last();
        QCOMPARE(last, (QList<QVariant>{100, 100.0, clip, true}));
        // Between the first and the last emission the percent never goes down.
        for (qsizetype i = 1; i + 1 < progress.size(); ++i)
            QVERIFY(progress.at(i).at(0).toInt() >= progress.at(i - 1).at(0).toInt());
        // One stats entry pairs the source with its target, and nothing was replaced, so there are
        // no removals.
        QCOMPARE(stats, (QList<QPair<QString, QString>>{{clip, target}}));
        QVERIFY(removals.isEmpty());
        QVERIFY(TestFiles::read(clip).size() > 0);
    }

    void tallVideoIsLimitedTo576Lines()
    {
        // A 0.2-second clip keeps the test quick; 720 lines are above the medium limit.
        const QString tall = MediaMaker::video(work.filePath(QStringLiteral("source/tall.mp4")), QSize(1024, 720), 0.2);
        QVERIFY(!tall.isEmpty());
        VideoWrapper video(MediaObject(tall), dictionary + QStringLiteral("/_signs"), 6, nullptr, context());
        import(video);
        QVERIFY(video.success());
        const MediaMaker::Facts facts = MediaMaker::facts(video.new_file_path());
        QCOMPARE(facts.height, 576);
        // The width scales by 576 / 720, so 1024 × 0.8 = 819.2; it must be even, so 818 or 820
        // pass within the tolerance of 2.
        QVERIFY(facts.width % 2 == 0 && qAbs(facts.width - 819) <= 2);
    }

    void rotationTurnsTheScaledVideo()
    {
        MediaObject media(clip, QStringLiteral("sign"));
        // With rotation 1 the output swaps width and height, so 320 × 240 becomes 240 × 320.
        media.setRotation(1);
        VideoWrapper video(media, dictionary + QStringLiteral("/_signs"), 7, nullptr, context());
        import(video);
        QVERIFY(video.success());
        const MediaMaker::Facts facts = MediaMaker::facts(video.new_file_path());
        QCOMPARE(QSize(facts.width, facts.height), QSize(240, 320));
    }

    void existingTargetKeepsItsOldCopy()
    {
        const QString folder = dictionary + QStringLiteral("/_signs");
        // A file already at the target name is moved aside to .old, reported by oldCopy and handed
        // to removals, while the new transcode takes its place.
        const QString target = MediaMaker::file(folder + QStringLiteral("/My-clip_id8.mp4"), "earlier content");
        VideoWrapper video(MediaObject(clip), folder, 8, nullptr, context());
        import(video);
        QVERIFY(video.success());
        QCOMPARE(TestFiles::read(target + QStringLiteral(".old")), QByteArray("earlier content"));
        QCOMPARE(video.oldCopy(), target + QStringLiteral(".old"));
        QCOMPARE(removals, QStringList{target + QStringLiteral(".old")});
        QCOMPARE(MediaMaker::facts(target).videoCodec, QStringLiteral("h264"));
    }

    void videoInTheDictionaryIsCopied()
    {
        const QString inside = dictionary + QStringLiteral("/_signs/hello_id1.mp4");
        QVERIFY(QFile::copy(clip, inside));
        const QString folder = dictionary + QStringLiteral("/_sentences");
        // A source already inside the dictionary is copied, not transcoded: save2dir completes at
        // once, emits one progress of (1, 1.0, source, true) and records no stats.
        VideoWrapper video(MediaObject(inside, QStringLiteral("sent")), folder, 9, nullptr, context());
        QSignalSpy progress(&video, &MediaWrapper::progress);
        video.save2dir();
        QVERIFY(video.complete()); // a copy ends at once
        QVERIFY(video.success());
        const QString target = folder + QStringLiteral("/hello_id9.mp4");
        QCOMPARE(video.new_file_path(), target);
        QCOMPARE(TestFiles::read(target), TestFiles::read(clip));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first(), (QList<QVariant>{1, 1.0, inside, true}));
        QVERIFY(stats.isEmpty());
    }

    void superSizeCopiesTheSource()
    {
        // At the super size the source is copied with its own extension, and unlike the
        // in-dictionary copy it is recorded in stats.
        setSize(QStringLiteral("super"));
        const QString mov = work.filePath(QStringLiteral("source/take.mov"));
        QVERIFY(QFile::copy(clip, mov));
        VideoWrapper video(MediaObject(mov), dictionary + QStringLiteral("/_signs"), 10, nullptr, context());
        video.save2dir();
        QVERIFY(video.complete());
        const QString target = dictionary + QStringLiteral("/_signs/take_id10.mov");
        QVERIFY(video.success());
        QCOMPARE(TestFiles::read(target), TestFiles::read(clip));
        QCOMPARE(stats, (QList<QPair<QString, QString>>{{mov, target}}));
    }

    void exactArgumentLists()
    {
        MediaMaker::StandIn fake;
        const QString ffmpeg = standIn(fake, QStringLiteral("args"));
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/wide.mov")), "source bytes");
        MediaObject media(source);
        media.setRotation(2);
        VideoWrapper video(media, dictionary + QStringLiteral("/_signs"), 11, nullptr, context(ffmpeg));
        const QStringList leftoversBefore = temporaryWrapperLeftovers();
        import(video);
        const QList<QStringList> runs = fake.runs();
        // Two runs: the probe, which decodes ten frames to /dev/null, and then the transcode.
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(0), QStringList({"-stdin", "-loglevel", "verbose", "-i", source, "-vframes", "10", "-f",
                                           "rawvideo", "-y", "/dev/null"}));
        const QStringList transcode = runs.at(1);
        // The transcode reads a Talvo_ copy of the source that keeps its .mov extension and writes
        // a Talvo_ .mp4, both in the temp folder; their random names are swapped for fixed words
        // before comparing.
        QCOMPARE(transcode.size(), 20);
        const QString temp = QDir::tempPath();
        QVERIFY(QRegularExpression(QStringLiteral("^%1/Talvo_\\w+\\.mov$").arg(QRegularExpression::escape(temp)))
                    .match(transcode.at(3)).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^%1/Talvo_\\w+\\.mp4$").arg(QRegularExpression::escape(temp)))
                    .match(transcode.last()).hasMatch());
        QStringList fixed = transcode;
        fixed[3] = QStringLiteral("COPY");
        fixed.last() = QStringLiteral("OUTPUT");
        // Filter chain: crop to the probed size, scale to 576 lines with an even width, then two
        // transposes for rotation 2; -an drops the sound.
        QCOMPARE(fixed, QStringList({"-stdin", "-y", "-i", "COPY", "-c:v", "libx264", "-crf", "23", "-preset",
                                     "medium", "-pix_fmt", "yuv420p", "-bufsize", "100000k", "-maxrate", "50000k",
                                     "-an", "-vf",
                                     "crop=1920:1080:0:0,scale=-2:trunc(576/2)*2,transpose=1,transpose=1", "OUTPUT"}));
        // The output was moved into place; the temporary files are gone.
        QVERIFY(video.success());
        QCOMPARE(TestFiles::read(dictionary + QStringLiteral("/_signs/wide_id11.mp4")), QByteArray("x"));
        QCOMPARE(temporaryWrapperLeftovers(), leftoversBefore);
    }

    void frameRateSettingAndUnknownRate_data()
    {
        QTest::addColumn<QString>("streamRate");
        QTest::addColumn<QString>("maxFps");
        QTest::addColumn<QString>("chain");
        QTest::newRow("max_fps 30") << "25 fps" << "30" << "crop=1920:1080:0:0,scale=-2:trunc(576/2)*2,fps=fps=30";
        QTest::newRow("rate not a number") << "2k fps" << "0" << "crop=1920:1080:0:0,scale=-2:trunc(576/2)*2,fps=fps=25";
    }
    void frameRateSettingAndUnknownRate()
    {
        QFETCH(QString, streamRate);
        QFETCH(QString, maxFps);
        QFETCH(QString, chain);
        MediaMaker::StandIn fake;
        fake.probeOutput.replace(QStringLiteral("25 fps"), streamRate);
        const QString ffmpeg = standIn(fake, QStringLiteral("rate-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        auto settings = getSettings();
        settings->setValue(QStringLiteral("Transcoding/medium/max_fps"), maxFps);
        settings->sync();
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/rate.mp4")), "bytes");
        VideoWrapper video(MediaObject(source), dictionary + QStringLiteral("/_signs"), 12, nullptr, context(ffmpeg));
        import(video);
        // The setting is removed before the check, so a failing row leaves no max_fps for later
        // tests.
        settings->remove(QStringLiteral("Transcoding/medium/max_fps"));
        // Argument 18 of the transcode is the -vf chain. With max_fps 30, fps=30 is added; with a
        // rate that does not parse and max_fps 0, the chain ends in fps=25.
        QCOMPARE(fake.runs().value(1).value(18), chain);
    }

    void failedTranscodeKeepsACopyOfTheSource_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("error exit") << "exit";
        QTest::newRow("empty output") << "empty";
    }
    void failedTranscodeKeepsACopyOfTheSource()
    {
        QFETCH(QString, failure);
        MediaMaker::StandIn fake;
        // The rows cover both failures: a nonzero exit, and a run that writes no output.
        if (failure == QLatin1String("exit"))
            fake.exitCode = 1;
        else
            fake.writeOutput = false;
        const QString ffmpeg = standIn(fake, QStringLiteral("fail-") + failure);
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/broken.mov")), "original bytes");
        const QString folder = dictionary + QStringLiteral("/_signs");
        VideoWrapper video(MediaObject(source), folder, 13, nullptr, context(ffmpeg));
        QSignalSpy progress(&video, &MediaWrapper::progress);
        import(video);
        QVERIFY(!video.success());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/broken_id13.mp4")));
        // On failure the source is copied under the target name with its own .mov extension, and
        // the progress still ends at 100 with done true.
        QCOMPARE(video.new_file_path(), folder + QStringLiteral("/broken_id13.mov"));
        QCOMPARE(TestFiles::read(video.new_file_path()), QByteArray("original bytes"));
        QCOMPARE(progress.last(), (QList<QVariant>{100, 100.0, source, true}));
        // Removes the copy so that the next row starts with no file at that name.
        QFile::remove(video.new_file_path());
    }

    void abortEndsTheRunAndLeavesNothing()
    {
        MediaMaker::StandIn fake;
        fake.sleepSeconds = 30;
        const QString ffmpeg = standIn(fake, QStringLiteral("abort"));
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/long.mov")), "long");
        VideoWrapper video(MediaObject(source), dictionary + QStringLiteral("/_signs"), 14, nullptr, context(ffmpeg));
        QSignalSpy progress(&video, &MediaWrapper::progress);
        QSignalSpy completed(&video, &MediaWrapper::completed);
        const QStringList leftoversBefore = temporaryWrapperLeftovers();
        video.save2dir();
        QVERIFY(progress.wait(10000)); // running
        video.abort();
        QVERIFY(video.complete());
        QVERIFY(!video.success());
        // completed fires exactly once even though the run was cut short.
        QCOMPARE(completed.size(), 1);
        QVERIFY(!QFile::exists(video.newPath()));
        QCOMPARE(temporaryWrapperLeftovers(), leftoversBefore);
        QCOMPARE(TestFiles::read(source), QByteArray("long"));
    }

    void aFileProbedBeforeIsNotProbedAgain()
    {
        MediaMaker::StandIn fake;
        const QString ffmpeg = standIn(fake, QStringLiteral("probed-once"));
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/chosen.mov")), "chosen bytes");
        // The editor looks at the chosen file, then the save imports it.
        const VideoWrapper looked(MediaObject(source), QString(), std::nullopt, nullptr, context(ffmpeg));
        QVERIFY(!looked.isCorrupt());
        VideoWrapper video(MediaObject(source), dictionary + QStringLiteral("/_signs"), 15, nullptr, context(ffmpeg));
        QCOMPARE(video.info_dict, looked.info_dict);
        QCOMPARE(video.fsize(), QSize(1920, 1080));
        import(video);
        QVERIFY(video.success());
        const QList<QStringList> runs = fake.runs();
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(0).last(), QStringLiteral("/dev/null"));
        QCOMPARE(runs.at(1).mid(0, 3), QStringList({"-stdin", "-y", "-i"}));
    }

    void aChangedFileIsProbedAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rewritten") << "rewritten";
        QTest::newRow("replaced by another file") << "replaced";
        QTest::newRow("another ffmpeg") << "ffmpeg";
    }
    void aChangedFileIsProbedAgain()
    {
        QFETCH(QString, change);
        MediaMaker::StandIn fake;
        const QString name = QStringLiteral("reprobe-") + change;
        const QString ffmpeg = standIn(fake, name);
        const QString source = MediaMaker::file(work.filePath(name + QStringLiteral("/clip.mov")), "first bytes");
        const VideoWrapper first(MediaObject(source), QString(), std::nullopt, nullptr, context(ffmpeg));
        QVERIFY(!first.isCorrupt());
        QString secondFFmpeg = ffmpeg;
        MediaMaker::StandIn other;
        // Three ways to make the earlier probe stale: new content of another size, another file of
        // the same size put in place by rename, or another ffmpeg path.
        if (change == QLatin1String("rewritten")) {
            QVERIFY(!MediaMaker::file(source, "other, longer bytes").isEmpty());
        } else if (change == QLatin1String("replaced")) {
            // Same size, another file.
            const QString replacement = MediaMaker::file(source + QStringLiteral(".new"), "other bytes");
            QVERIFY(QFile::remove(source));
            QVERIFY(QFile::rename(replacement, source));
        } else {
            secondFFmpeg = standIn(other, name + QStringLiteral("-other"));
        }
        const VideoWrapper second(MediaObject(source), QString(), std::nullopt, nullptr, context(secondFFmpeg));
        QCOMPARE(fake.runs().size() + other.runs().size(), 2);
        // The reported size is the file's current size.
        QCOMPARE(second.get_info(QStringLiteral("size")).toLongLong(), QFileInfo(source).size());
    }

    void aSourceOutsideTheDictionaryIsReadInPlace()
    {
        MediaMaker::StandIn fake;
        fake.inputLog = work.filePath(QStringLiteral("in-place/inputs"));
        const QString ffmpeg = standIn(fake, QStringLiteral("in-place"));
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/outside.mov")), "outside bytes");
        const QStringList leftoversBefore = temporaryWrapperLeftovers();
        VideoWrapper video(MediaObject(source), dictionary + QStringLiteral("/_signs"), 16, nullptr, context(ffmpeg));
        import(video);
        QVERIFY(video.success());
        // A source outside the dictionary reaches ffmpeg through a temporary link to it, and the
        // log names that link's target.
        QCOMPARE(TestFiles::read(fake.inputLog), QStringLiteral("link %1\n").arg(source).toUtf8());
        QCOMPARE(TestFiles::read(dictionary + QStringLiteral("/_signs/outside_id16.mp4")), QByteArray("x"));
        // The link is gone; the source is untouched.
        QCOMPARE(temporaryWrapperLeftovers(), leftoversBefore);
        QCOMPARE(TestFiles::read(source), QByteArray("outside bytes"));
    }

    void aSourceInTheDictionaryIsTranscodedFromACheckedCopy_data()
    {
        QTest::addColumn<bool>("plantedLink");
        QTest::newRow("plain file") << false;
        QTest::newRow("link planted to a file outside") << true;
    }
    void aSourceInTheDictionaryIsTranscodedFromACheckedCopy()
    {
        QFETCH(bool, plantedLink);
        MediaMaker::StandIn fake;
        const QString folder = QStringLiteral("checked-") + (plantedLink ? QStringLiteral("link") : QStringLiteral("file"));
        fake.inputLog = work.filePath(folder + QStringLiteral("/inputs"));
        const QString ffmpeg = standIn(fake, folder);
        // Ids 17 and 18 keep the two rows' targets apart.
        const QString inside = dictionary + QStringLiteral("/_signs/turned_id%1.mov").arg(plantedLink ? 17 : 18);
        if (plantedLink) {
            const QString secret = MediaMaker::file(work.filePath(QStringLiteral("private/secret.mov")), "private");
            // Plants a link inside the dictionary that points to a private file elsewhere.
            QVERIFY(QFile::link(secret, inside));
        } else {
            QVERIFY(!MediaMaker::file(inside, "inside bytes").isEmpty());
        }
        MediaObject media(inside, QStringLiteral("sign"));
        media.setRotation(1);
        const QStringList leftoversBefore = temporaryWrapperLeftovers();
        VideoWrapper video(media, dictionary + QStringLiteral("/_signs"), plantedLink ? 17 : 18, nullptr,
                           context(ffmpeg));
        import(video);
        QCOMPARE(temporaryWrapperLeftovers(), leftoversBefore);
        if (plantedLink) {
            // ffmpeg never ran on what the link leads to.
            QVERIFY(!video.success());
            // No input log means the transcode never started.
            QVERIFY(!QFile::exists(fake.inputLog));
            QCOMPARE(fake.runs().size(), 1); // the probe
        } else {
            QVERIFY(video.success());
            // A plain source inside the dictionary reaches ffmpeg as a plain file, not through a
            // link.
            QCOMPARE(TestFiles::read(fake.inputLog), QByteArray("file\n"));
        }
    }

    void transcodeAgainWorksInTemporaryFiles()
    {
        VideoWrapper video(MediaObject(clip), QString(), std::nullopt, nullptr, context());
        // transcodeAgain returns a temporary copy of the source and a Talvo_ .mp4 output; the
        // caller deletes both, as done below.
        const auto [copy, output] = video.transcodeAgain();
        QCOMPARE(TestFiles::read(copy), TestFiles::read(clip));
        QVERIFY(QFileInfo(output).fileName().startsWith(QLatin1String("Talvo_")));
        QVERIFY(output.endsWith(QLatin1String(".mp4")));
        QCOMPARE(MediaMaker::facts(output).videoCodec, QStringLiteral("h264"));
        // The stats entry pairs the copy with the output, not the original clip.
        QCOMPARE(stats, (QList<QPair<QString, QString>>{{copy, output}}));
        QFile::remove(copy);
        QFile::remove(output);
    }

};

TALVO_TEST(VideoWrapperTest)
#include "tst_video_wrapper.moc"
