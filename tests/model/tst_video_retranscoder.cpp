// Transcoding a dictionary's oversized videos again: only videos higher than
// the setting are replaced, and only by a successful result; links are not
// followed; stopping leaves the video as it was.
#include "media_import_fixture.h"
#include "model/video_retranscoder.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTest>

namespace {

// Lists the Talvo_ files in the system temp folder; tests take this before and after a run to show
// that no temporaries remain.
QStringList temporaryLeftovers()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("Talvo_*")}, QDir::Files);
}

} // namespace

class VideoRetranscoderTest : public QObject, protected MediaImportFixture
{
    Q_OBJECT

private:
    QString tall;  // 720 lines
    QString small; // 240 lines
    // A copy of the tall video kept outside the dictionary, the target of the planted links.
    QString outside;

private Q_SLOTS:
    // Makes the source videos once for all tests; the outside folder is made first because
    // QFile::copy does not create folders.
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(makeDictionary());
        tall = MediaMaker::video(work.filePath(QStringLiteral("tall.mp4")), QSize(1280, 720), 1);
        small = MediaMaker::video(work.filePath(QStringLiteral("small.mp4")), QSize(320, 240), 1);
        QVERIFY(!tall.isEmpty() && !small.isEmpty());
        outside = work.filePath(QStringLiteral("outside/tall.mp4"));
        QVERIFY(QDir().mkpath(QFileInfo(outside).path()));
        QVERIFY(QFile::copy(tall, outside));
    }

    void init()
    {
        // Each test starts at the medium size, with no recorded stats and with empty _signs and
        // _sentences folders, so files from one test do not count in the next.
        setSize(QStringLiteral("medium"));
        stats.clear();
        QDir(dictionary + QStringLiteral("/_signs")).removeRecursively();
        QDir(dictionary + QStringLiteral("/_sentences")).removeRecursively();
        QVERIFY(QDir().mkpath(dictionary + QStringLiteral("/_signs")));
        QVERIFY(QDir().mkpath(dictionary + QStringLiteral("/_sentences/older")));
    }

    void onlyOversizedVideosAreReplaced()
    {
        const QString bigSign = dictionary + QStringLiteral("/_signs/big_id1.mp4");
        const QString smallSign = dictionary + QStringLiteral("/_signs/small_id2.mp4");
        const QString nested = dictionary + QStringLiteral("/_sentences/older/big_id3.mp4");
        QVERIFY(QFile::copy(tall, bigSign));
        QVERIFY(QFile::copy(small, smallSign));
        QVERIFY(QFile::copy(tall, nested));
        const QByteArray smallBytes = TestFiles::read(smallSign);
        const QStringList leftovers = temporaryLeftovers();

        VideoRetranscoder retranscoder(dictionary, context());
        // Three videos are found, including the one in the nested folder under _sentences.
        QCOMPARE(retranscoder.videos().size(), 3);
        QList<int> done;
        // The callback gets (finished, total, name). Repeated counts are folded, so done holds
        // each distinct count once. Answering total == 3 lets the run go on only while the total
        // is right.
        const VideoRetranscoder::Outcome outcome = retranscoder.run([&](int finished, int total, const QString &) {
            if (done.isEmpty() || done.last() != finished)
                done << finished;
            return total == 3;
        });
        QVERIFY(!outcome.stopped);
        QVERIFY(outcome.failed.isEmpty());
        QCOMPARE(QSet<QString>(outcome.replaced.cbegin(), outcome.replaced.cend()), (QSet<QString>{bigSign, nested}));
        QCOMPARE(done, (QList<int>{0, 1, 2, 3}));
        // At 720 lines each tall video is above the medium limit, so it becomes 576 lines; the
        // width scales by the same ratio, 1280 × 576 / 720 = 1024.
        QCOMPARE(MediaMaker::facts(bigSign).height, 576);
        QCOMPARE(MediaMaker::facts(nested).height, 576);
        QCOMPARE(MediaMaker::facts(bigSign).width, 1024);
        QCOMPARE(TestFiles::read(smallSign), smallBytes);
        QCOMPARE(temporaryLeftovers(), leftovers);
        // One stats entry is recorded per replaced video, two here.
        QCOMPARE(stats.size(), 2);
    }

    void theHeightInForceComesFromTheSettings()
    {
        const QString sign = dictionary + QStringLiteral("/_signs/small_id2.mp4");
        QVERIFY(QFile::copy(small, sign));
        auto settings = getSettings();
        // With max_height at 192 even the 240-line video is too tall, so it is replaced at 192
        // lines. The Transcoding group is removed afterwards so that later tests see the defaults.
        settings->setValue(QStringLiteral("Transcoding/medium/max_height"), QStringLiteral("192"));
        settings->sync();
        const VideoRetranscoder::Outcome outcome = VideoRetranscoder(dictionary, context()).run();
        QCOMPARE(outcome.replaced, QStringList{sign});
        QCOMPARE(MediaMaker::facts(sign).height, 192);
        settings->remove(QStringLiteral("Transcoding"));
    }

    // A link planted in the dictionary, to a file or a folder elsewhere,
    // is not transcoded and the file it points to is not touched.
    void linksAreNotFollowed()
    {
        // One link points to a file and one to a folder; neither counts as a video, so the list is
        // empty.
        QVERIFY(QFile::link(outside, dictionary + QStringLiteral("/_signs/planted_id4.mp4")));
        QVERIFY(QFile::link(QFileInfo(outside).path(), dictionary + QStringLiteral("/_sentences/elsewhere")));
        const QByteArray before = TestFiles::read(outside);
        VideoRetranscoder retranscoder(dictionary, context());
        QVERIFY(retranscoder.videos().isEmpty());
        const VideoRetranscoder::Outcome outcome = retranscoder.run();
        QVERIFY(outcome.replaced.isEmpty());
        QCOMPARE(TestFiles::read(outside), before);
    }

    void aFailedTranscodeLeavesTheVideo()
    {
        MediaMaker::StandIn fake; // probes say 1920 × 1080
        fake.exitCode = 1;
        const QString ffmpeg = standIn(fake, QStringLiteral("failing"));
        const QString sign = dictionary + QStringLiteral("/_signs/big_id1.mp4");
        TestFiles::write(sign, "the video as it was");
        const QStringList leftovers = temporaryLeftovers();
        const VideoRetranscoder::Outcome outcome = VideoRetranscoder(dictionary, context(ffmpeg)).run();
        QCOMPARE(outcome.failed, QStringList{sign});
        QVERIFY(outcome.replaced.isEmpty());
        QCOMPARE(TestFiles::read(sign), QByteArray("the video as it was"));
        QCOMPARE(temporaryLeftovers(), leftovers);
    }

    void stoppingEndsTheRunningTranscode()
    {
        MediaMaker::StandIn fake;
        fake.sleepSeconds = 30;
        const QString ffmpeg = standIn(fake, QStringLiteral("sleeping"));
        const QString first = dictionary + QStringLiteral("/_signs/big_id1.mp4");
        const QString second = dictionary + QStringLiteral("/_sentences/big_id3.mp4");
        TestFiles::write(first, "first");
        TestFiles::write(second, "second");
        const QStringList leftovers = temporaryLeftovers();
        int asked = 0;
        QElapsedTimer clock;
        clock.start();
        const VideoRetranscoder::Outcome outcome =
            VideoRetranscoder(dictionary, context(ffmpeg)).run([&](int, int, const QString &) { return ++asked < 3; });
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY(outcome.stopped);
        QVERIFY(outcome.replaced.isEmpty());
        QCOMPARE(TestFiles::read(first), QByteArray("first"));
        QCOMPARE(TestFiles::read(second), QByteArray("second"));
        QCOMPARE(temporaryLeftovers(), leftovers);
    }
};

TALVO_TEST(VideoRetranscoderTest)
#include "tst_video_retranscoder.moc"
