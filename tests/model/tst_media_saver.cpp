#include "media_maker.h"
#include "model/media_saver.h"
#include "model/picture_wrapper.h"
#include "model/saved_media_log.h"
#include "model/video_wrapper.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QStringList logLines(const QString &log)
{
    // Splits the log into its non-empty lines, used to capture the log's state while an import is
    // still running.
    return QString::fromUtf8(TestFiles::read(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class MediaSaverTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    // The dictionary folder with its four media folders, made once in initTestCase.
    QString dictionary;
    // Path of the saved-media log; constructing a MediaSaver with it empties the file.
    QString log;
    // A short real video used as a source by several tests; the first abort test checks it still
    // exists afterwards.
    QString clip;

    // Every import gets the same project folder; only the ffmpeg program varies.
    MediaImportContext context(const QString &ffmpeg = MediaMaker::ffmpeg())
    {
        MediaImportContext made;
        made.ffmpeg = ffmpeg;
        made.projectDir = dictionary;
        return made;
    }

    QString slowStandIn()
    {
        MediaMaker::StandIn fake;
        fake.sleepSeconds = 60;
        return fake.install(work.filePath(QStringLiteral("slow")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        dictionary = work.filePath(QStringLiteral("dict"));
        // A dictionary has its media folders; an import never makes them.
        for (const char *folder : {"_signs", "_sentences", "_extra_videos", "_extra_pictures"})
            QVERIFY(QDir().mkpath(dictionary + QLatin1Char('/') + QLatin1String(folder)));
        log = work.filePath(QStringLiteral("Talvo/saved-media-dict.json"));
        QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("Talvo"))));
        // A 160 by 120 clip half a second long.
        clip = MediaMaker::video(work.filePath(QStringLiteral("source/clip.mp4")), QSize(160, 120), 0.5);
        QVERIFY(!clip.isEmpty());
    }

    void saveWithoutImportsFinishesAtOnce()
    {
        // A stale line is written first to show that the constructor empties the log.
        MediaMaker::file(log, "stale/target.mp4\n");
        MediaSaver saver({}, true, log);
        QVERIFY(QFile::exists(log));
        QVERIFY(TestFiles::read(log).isEmpty()); // the earlier log is replaced
        QSignalSpy finished(&saver, &MediaSaver::finished);
        saver.save();
        // finished is counted right after save() returns, so with nothing to import it is emitted
        // before save() returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), QList<QVariant>{true});
        QVERIFY(TestFiles::read(log).isEmpty());
    }

    void twoImportsRunInTurn()
    {
        const QString picture = MediaMaker::picture(work.filePath(QStringLiteral("source/pic.bmp")), QSize(40, 30));
        // Ids 1 and 2 give the targets clip_id1.mp4 and pic_id2.png; the bmp source ends up as a
        // png.
        VideoWrapper video(MediaObject(clip, QStringLiteral("sign")), dictionary + QStringLiteral("/_signs"), 1,
                           nullptr, context());
        PictureWrapper still(MediaObject(picture, QStringLiteral("ex_picture")),
                             dictionary + QStringLiteral("/_extra_pictures"), 2, nullptr, true, context());
        const QStringList targets{dictionary + QStringLiteral("/_signs/clip_id1.mp4"),
                                  dictionary + QStringLiteral("/_extra_pictures/pic_id2.png")};
        MediaSaver saver({&video, &still}, true, log);
        QSignalSpy finished(&saver, &MediaSaver::finished);
        QSignalSpy kept(&saver, &MediaSaver::dont_remove_file);
        QSignalSpy progress(&saver, &MediaSaver::save_progress);
        QStringList logAtFirstProgress;
        // Captures the log the first time the video reports progress, before either import has
        // finished.
        connect(&video, &MediaWrapper::progress, this, [&] {
            if (logAtFirstProgress.isEmpty())
                logAtFirstProgress = logLines(log);
        });
        bool bothCompleteAtFinish = false;
        // Records, at the moment finished fires, whether both wrappers already count as complete.
        connect(&saver, &MediaSaver::finished, this, [&] { bothCompleteAtFinish = video.complete() && still.complete(); });
        saver.save();
        QCOMPARE(logAtFirstProgress, targets); // both logged before the first import ran
        const SavedMediaLog::Content logged = SavedMediaLog::parse(TestFiles::read(log));
        QCOMPARE(logged.targets, targets);
        // Then each file the imports wrote, with its facts just after.
        QCOMPARE(logged.written.size(), 2);
        for (const QString &target : targets)
            QVERIFY(SavedMediaLog::unchanged(logged.written, target));
        // dont_remove_file names each written target, in import order.
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0).at(0).toString(), targets.at(0));
        QCOMPARE(kept.at(1).at(0).toString(), targets.at(1));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), QList<QVariant>{true});
        QVERIFY(bothCompleteAtFinish);
        // The saver empties its media_objects list once the save ends.
        QVERIFY(saver.media_objects.isEmpty());
        QVERIFY(saver.failures().isEmpty());
        QVERIFY(QFile::exists(targets.at(0)) && QFile::exists(targets.at(1)));
        // Progress is forwarded file first, in import order, each import ending complete.
        QVERIFY(progress.size() >= 2);
        // Each progress row holds the file, two numbers and whether it is complete; the last row
        // belongs to the picture, complete at 100.
        QCOMPARE(progress.last(), (QList<QVariant>{picture, 100, 100.0, true}));
        qsizetype firstPicture = 0;
        // Finds the first picture row; the loop must end because the last row is the picture's.
        // The row just before it has to be the clip at completion.
        while (progress.at(firstPicture).at(0).toString() == clip)
            ++firstPicture;
        QVERIFY(firstPicture >= 1);
        QCOMPARE(progress.at(firstPicture - 1), (QList<QVariant>{clip, 100, 100.0, true}));
        for (qsizetype i = firstPicture; i < progress.size(); ++i)
            QCOMPARE(progress.at(i).at(0).toString(), picture);
    }

    void progressWithoutDurationIsNotForwarded()
    {
        MediaSaver saver({}, false, log);
        QSignalSpy progress(&saver, &MediaSaver::save_progress);
        // onProgress takes the numbers before the file. A second number of 0 is dropped, and a
        // positive one is forwarded with the file moved to the front.
        saver.onProgress(3, 0, QStringLiteral("/a.mp4"), false);
        QVERIFY(progress.isEmpty());
        saver.onProgress(3, 4.5, QStringLiteral("/a.mp4"), false);
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first(), (QList<QVariant>{QStringLiteral("/a.mp4"), 3, 4.5, false}));
    }

    void failedImportIsReported()
    {
        MediaMaker::StandIn fake;
        fake.exitCode = 1;
        const QString ffmpeg = fake.install(work.filePath(QStringLiteral("failing")));
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/fails.mov")), "bytes");
        VideoWrapper video(MediaObject(source), dictionary + QStringLiteral("/_signs"), 3, nullptr,
                           context(ffmpeg));
        MediaSaver saver({&video}, true, log);
        QSignalSpy finished(&saver, &MediaSaver::finished);
        saver.save();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(saver.failures(), QStringList{source});
    }

    void abortDuringTheFirstOfTwoImports()
    {
        const QString signs = dictionary + QStringLiteral("/_signs");
        // A file already at the first import's target, slow_id4.mp4, stands for the user's earlier
        // version.
        const QString earlier = MediaMaker::file(signs + QStringLiteral("/slow_id4.mp4"), "the user's earlier video");
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/slow.mov")), "source bytes");
        VideoWrapper first(MediaObject(source), signs, 4, nullptr, context(slowStandIn()));
        VideoWrapper second(MediaObject(clip), signs, 5, nullptr, context());
        MediaSaver saver({&first, &second}, true, log);
        QSignalSpy finished(&saver, &MediaSaver::finished);
        QSignalSpy removed(&saver, &MediaSaver::remove_file);
        QSignalSpy kept(&saver, &MediaSaver::dont_remove_file);
        connect(&saver, &MediaSaver::save_progress, &saver, &MediaSaver::abort);
        saver.save();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), QList<QVariant>{false});
        QVERIFY(saver.abort_flag);
        // The first import ends complete but unsuccessful, and the second never starts, so its
        // target never appears.
        QVERIFY(first.complete() && !first.success());
        QVERIFY(!second.started());
        QVERIFY(!QFile::exists(signs + QStringLiteral("/clip_id5.mp4")));
        // No file of the user is lost.
        QCOMPARE(TestFiles::read(earlier), QByteArray("the user's earlier video"));
        QVERIFY(!QFile::exists(earlier + QStringLiteral(".old")));
        // The earlier file keeps its bytes and no .old copy remains on disk. The copy's path is
        // still sent through dont_remove_file, and remove_file is never emitted.
        QVERIFY(kept.contains(QList<QVariant>{earlier + QStringLiteral(".old")}));
        QVERIFY(removed.isEmpty());
        // The abort leaves both sources untouched.
        QCOMPARE(TestFiles::read(source), QByteArray("source bytes"));
        QVERIFY(QFile::exists(clip));
        // The log still names the targets for the manager's clean-up, and the
        // ".old" copy made before the import started.
        const SavedMediaLog::Content logged = SavedMediaLog::parse(TestFiles::read(log));
        QCOMPARE(logged.targets, QStringList({earlier, signs + QStringLiteral("/clip_id5.mp4")}));
        QCOMPARE(logged.oldCopies.keys(), QStringList{earlier + QStringLiteral(".old")});
        // Nothing was recorded as written.
        QVERIFY(logged.written.isEmpty());
    }

    void abortDuringTheSecondImportUndoesTheFirst()
    {
        const QString signs = dictionary + QStringLiteral("/_sentences");
        const QString earlier = MediaMaker::file(signs + QStringLiteral("/clip_id7.mp4"), "earlier sentence");
        VideoWrapper first(MediaObject(clip), signs, 6, nullptr, context());
        VideoWrapper replacing(MediaObject(clip), signs, 7, nullptr, context());
        const QString source = MediaMaker::file(work.filePath(QStringLiteral("source/third.mov")), "third");
        VideoWrapper slow(MediaObject(source), signs, 8, nullptr, context(slowStandIn()));
        MediaSaver saver({&first, &replacing, &slow}, true, log);
        QSignalSpy finished(&saver, &MediaSaver::finished);
        QSignalSpy removed(&saver, &MediaSaver::remove_file);
        // Aborts only on progress from the third import's source, so the first two run to the end.
        connect(&saver, &MediaSaver::save_progress, &saver,
                [&](const QString &file) {
                    if (file == source)
                        saver.abort();
                });
        saver.save();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), QList<QVariant>{false});
        const QString written = signs + QStringLiteral("/clip_id6.mp4");
        // The file written by the first import stays on disk after the save; the saver only names
        // it, once, through remove_file.
        QVERIFY(QFile::exists(written));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first(), QList<QVariant>{written}); // written by this save
        QCOMPARE(TestFiles::read(earlier), QByteArray("earlier sentence")); // put back
    }
};

TALVO_TEST(MediaSaverTest)
#include "tst_media_saver.moc"
