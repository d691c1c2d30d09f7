/*
 * Checks the static helpers that clean, shorten, tag and classify media file names, and also
 * ReleaseVersions' version comparison. Most cases are data-driven: each _data slot fills a table,
 * and the matching slot compares one call's result per row. One temporary directory, checked in
 * initTestCase, holds every real file the tests create through touch or MediaMaker. So the
 * renaming, frame-count and unreadable-file cases work on disk, while the pure string cases never
 * touch it.
 */
#include "media_maker.h"
#include "core/release_versions.h"
#include "model/media_names.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class MediaNamesTest : public QObject
{
    Q_OBJECT

private:
    // Shared by every test in the object and removed with it. Files from one test stay visible to
    // later ones, so each test writes under its own names.
    QTemporaryDir dir;

    // Writes bytes to name inside the temporary directory and returns MediaMaker's result, which
    // callers treat as empty when writing failed.
    QString touch(const QString &name, const QByteArray &bytes = QByteArrayLiteral("x"))
    {
        return MediaMaker::file(dir.filePath(name), bytes);
    }

private Q_SLOTS:
    // Every later test writes into dir, and a failure in initTestCase stops the whole test object
    // before any test runs.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void sanitizePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("cleaned");
        // Blanks and underscores in the name become hyphens, while the trailing _id part keeps its
        // underscore; the folder is not changed, even one starting with an underscore.
        QTest::newRow("words and id") << "/d/_signs/My clip_2_id77.mp4" << "/d/_signs/My-clip-2_id77.mp4";
        // The blanks around & each turn into a hyphen first, and only then is & dropped, which
        // leaves two hyphens side by side.
        QTest::newRow("unsafe removed after joining") << "/d/a & b_id5.png" << "/d/a--b_id5.png";
        QTest::newRow("blank") << "/d/hello world.jpg" << "/d/hello-world.jpg";
        // An _id with nothing after it is not treated as an id part, so its underscore becomes a
        // hyphen like any other.
        QTest::newRow("empty id part") << "/d/video_id.mp4" << "/d/video-id.mp4";
        // Leading and trailing blanks vanish, a run of three blanks gives one hyphen, and the
        // extension keeps its upper case.
        QTest::newRow("separators and runs of blanks") << "/d/ a_b-c.d,e   f .MOV" << "/d/a-b-c-d-e-f.MOV";
        QTest::newRow("all unsafe characters")
            << "/d/x\\'\"`<>|{}[]*?~^+=;:#$%&@y.gif" << "/d/xy.gif";
        // Both copies of _id77 are taken out of the stem and a single one ends the cleaned name.
        QTest::newRow("every copy of the id removed") << "/d/clip_id77 take_id77.mp4" << "/d/clip-take_id77.mp4";
        // With _idAB c the name comes back exactly as given, blank and underscores included.
        QTest::newRow("id part kept as it is") << "/d/clip_idAB c.png" << "/d/clip_idAB c.png";
        QTest::newRow("non-ASCII kept") << "/d/café ñ.png" << "/d/café-ñ.png";
        // The path is normalised as well: the double slash collapses and y/.. is removed, next to
        // the cleaned name.
        QTest::newRow("path normalised") << "/d/x//y/../_signs/a b.mp4" << "/d/x/_signs/a-b.mp4";
        // A bare name without a folder, and an empty string, go through the same rules.
        QTest::newRow("no folder") << "a b.mp4" << "a-b.mp4";
        QTest::newRow("empty") << "" << "";
    }
    void sanitizePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, cleaned);
        QCOMPARE(MediaNames::sanitizePath(path), cleaned);
    }

    void checkFilepathLength_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shortened");
        const QString a100(100, QLatin1Char('a'));
        // A stem of 100 characters is left alone; at 101 the stem is cut to 82 characters and the
        // extension put back.
        QTest::newRow("100 kept") << "/d/" + a100 + ".mp4" << "/d/" + a100 + ".mp4";
        QTest::newRow("101 cut") << "/d/" + a100 + "b.mp4" << "/d/" + QString(82, QLatin1Char('a')) + ".mp4";
        // With one id part, the stem before it is cut to 82 characters and the id is appended
        // again.
        QTest::newRow("120 with one id keeps it")
            << "/d/" + QString(110, QLatin1Char('c')) + "_id12345.png"
            << "/d/" + QString(82, QLatin1Char('c')) + "_id12345.png";
        // With two id parts neither is kept: the stem is cut to 82 characters as if it had no id.
        QTest::newRow("two ids cut blindly")
            << "/d/" + QString(90, QLatin1Char('c')) + "_id1_id2345678.png"
            << "/d/" + QString(82, QLatin1Char('c')) + ".png";
        // The limits count characters: 101 é take 202 bytes in UTF-8, yet are cut to 82 just like
        // plain letters.
        QTest::newRow("characters, not bytes")
            << "/d/" + QString(101, QChar(0x00e9)) + ".mp4" << "/d/" + QString(82, QChar(0x00e9)) + ".mp4";
        // Each emoji is one code point outside the Basic Multilingual Plane, so it takes two
        // QChars and four UTF-8 bytes.
        QString emoji;
        for (int i = 0; i < 101; ++i)
            emoji += QStringLiteral("\U0001F600");
        // The expected 62 emoji are 248 bytes in UTF-8, 252 with .mp4.
        QString emoji62;
        for (int i = 0; i < 62; ++i)
            emoji62 += QStringLiteral("\U0001F600");
        // 82 characters of four bytes each would not fit in 255 bytes.
        QTest::newRow("characters beyond the BMP") << "/d/" + emoji + ".mp4" << "/d/" + emoji62 + ".mp4";
        // The id is 19 characters; 77 CJK characters of three bytes each give 231 bytes, 254 with
        // the id and .mp4.
        const QString id = QStringLiteral("_id1234567890123456");
        QTest::newRow("83 CJK characters and the id fit in 255 bytes")
            << "/d/" + QString(83, QChar(0x6f22)) + id + ".mp4" << "/d/" + QString(77, QChar(0x6f22)) + id + ".mp4";
        // 90 CJK characters are under the character limit but make 270 bytes, so the byte limit
        // alone shortens the stem, here to 83 characters or 249 bytes.
        QTest::newRow("a short name of many bytes")
            << "/d/" + QString(90, QChar(0x6f22)) + ".mp4" << "/d/" + QString(83, QChar(0x6f22)) + ".mp4";
        // Again under 100 characters; the stem drops to 82 CJK characters, 246 bytes, so with _id7
        // and .webm the name is exactly 255 bytes.
        QTest::newRow("bytes alone, the id kept") << "/d/" + QString(90, QChar(0x6f22)) + "_id7.webm"
                                                  << "/d/" + QString(82, QChar(0x6f22)) + "_id7.webm";
        // Only .gz is kept as the extension: .tar counts as part of the 104-character stem and is
        // cut away with it.
        QTest::newRow("only the last extension counts")
            << "/d/" + a100 + ".tar.gz" << "/d/" + QString(82, QLatin1Char('a')) + ".gz";
    }
    void checkFilepathLength()
    {
        QFETCH(QString, path);
        QFETCH(QString, shortened);
        QCOMPARE(MediaNames::checkFilepathLength(path), shortened);
    }

    // With the second argument true, the file on disk is renamed to the shortened path, the old
    // path disappears and the bytes move with it.
    void checkFilepathLengthMovesTheFile()
    {
        const QString longName = QString(120, QLatin1Char('m')) + QStringLiteral("_id9.mp4");
        const QString path = touch(longName, "video");
        QVERIFY(!path.isEmpty());
        const QString expected = dir.filePath(QString(82, QLatin1Char('m')) + QStringLiteral("_id9.mp4"));
        QCOMPARE(MediaNames::checkFilepathLength(path, true), expected);
        QVERIFY(!QFile::exists(path));
        QFile moved(expected);
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArrayLiteral("video"));
    }

    // When the shortened name already names a file, the call returns the input path and leaves
    // both files untouched, so nothing is overwritten.
    void checkFilepathLengthKeepsThePathWhenTheMoveFails()
    {
        const QString path = touch(QString(120, QLatin1Char('k')) + QStringLiteral(".png"), "mine");
        const QString occupied = touch(QString(82, QLatin1Char('k')) + QStringLiteral(".png"), "other");
        QVERIFY(!path.isEmpty() && !occupied.isEmpty());
        QCOMPARE(MediaNames::checkFilepathLength(path, true), path);
        QFile kept(path), other(occupied);
        QVERIFY(kept.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArrayLiteral("mine"));
        QCOMPARE(other.readAll(), QByteArrayLiteral("other"));
        // A missing file cannot be moved either.
        const QString missing = dir.filePath(QString(120, QLatin1Char('z')) + QStringLiteral(".png"));
        QCOMPARE(MediaNames::checkFilepathLength(missing, true), missing);
    }

    void joinFilenameId_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("joined");
        // Only the last _id part of the file name is replaced, and a name without one gets _id and
        // the value just before its extension.
        QTest::newRow("id replaced") << "clip_id5.mov" << "9" << "clip_id9.mov";
        QTest::newRow("id added") << "clip.mov" << "9" << "clip_id9.mov";
        QTest::newRow("last id replaced") << "a_id1_id2.png" << "7" << "a_id1_id7.png";
        QTest::newRow("no extension") << "clip" << "3" << "clip_id3";
        QTest::newRow("path") << "/x/y/clip.mp4" << "123" << "/x/y/clip_id123.mp4";
        // The folder's _id4 is ignored because only the file name is examined.
        QTest::newRow("folder with id untouched") << "/x_id4/clip.mp4" << "8" << "/x_id4/clip_id8.mp4";
        // The id is joined as text, so an id that is not digits is accepted.
        QTest::newRow("text id") << "clip.mp4" << "nn" << "clip_idnn.mp4";
    }
    void joinFilenameId()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, joined);
        QCOMPARE(MediaNames::joinFilenameId(name, id), joined);
    }

    void joinFilenameIdWithAnInteger()
    {
        // The integer overload gives the same form and, unlike sanitizePath, leaves the blanks in
        // the name.
        QCOMPARE(MediaNames::joinFilenameId(QStringLiteral("My clip 2.MOV"), qint64(123)),
                 QStringLiteral("My clip 2_id123.MOV"));
    }

    void kindByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("picture");
        QTest::newRow("mp4 upper case") << "/d/a.MP4" << true << false;
        QTest::newRow("mov") << "/d/a.mov" << true << false;
        QTest::newRow("webm") << "a.webm" << true << false;
        // An extension containing a hyphen still matches as one piece.
        QTest::newRow("dv-avi") << "a.dv-avi" << true << false;
        QTest::newRow("heic upper case") << "/d/a.HEIC" << false << true;
        QTest::newRow("png") << "a.png" << false << true;
        QTest::newRow("jpg") << "a.jpg" << false << true;
        QTest::newRow("svg") << "a.svg" << false << true;
        // An extension listed as both kinds makes both checks true.
        QTest::newRow("in both lists: ivr") << "a.ivr" << true << true;
        QTest::newRow("in both lists: yuv") << "a.YUV" << true << true;
        QTest::newRow("unknown") << "a.txt" << false << false;
        // A file name that equals an extension has no extension at all.
        QTest::newRow("no extension") << "/d/mp4" << false << false;
        // A dotted folder does not lend its extension to the file inside it.
        QTest::newRow("extension of the folder ignored") << "/d.mp4/readme" << false << false;
        // A .gif is classified by reading its frames, so a file that does not exist is neither
        // kind.
        QTest::newRow("missing gif") << "/nowhere/a.gif" << false << false;
    }
    void kindByExtension()
    {
        QFETCH(QString, path);
        QFETCH(bool, video);
        QFETCH(bool, picture);
        QCOMPARE(MediaNames::isVideo(path), video);
        QCOMPARE(MediaNames::isPicture(path), picture);
    }

    void kindOfGifByFrameCount_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("picture");
        // One frame counts as a picture; two or thirty count as a video.
        QTest::newRow("one frame") << 1 << false << true;
        QTest::newRow("two frames") << 2 << true << false;
        QTest::newRow("thirty frames") << 30 << true << false;
    }
    void kindOfGifByFrameCount()
    {
        QFETCH(int, frames);
        QFETCH(bool, video);
        QFETCH(bool, picture);
        // The upper-case .GIF name checks that the frame-count path is reached whatever the
        // extension's case.
        const QString path = MediaMaker::gif(dir.filePath(QStringLiteral("anim%1.GIF").arg(frames)), frames);
        QVERIFY(!path.isEmpty());
        QCOMPARE(MediaNames::gifFrameCount(path), frames);
        QCOMPARE(MediaNames::isVideo(path), video);
        QCOMPARE(MediaNames::isPicture(path), picture);
    }

    void unreadableGifIsNeither()
    {
        // Bytes that are not an image, under a .gif name, give a frame count of 0, which makes the
        // file neither video nor picture.
        const QString path = touch(QStringLiteral("broken.gif"), QByteArray("not a picture at all"));
        QCOMPARE(MediaNames::gifFrameCount(path), 0);
        QVERIFY(!MediaNames::isVideo(path));
        QVERIFY(!MediaNames::isPicture(path));
    }

    void extensionLists()
    {
        const QStringList &videos = MediaNames::video_extensions();
        const QStringList &pictures = MediaNames::picture_extensions();
        // Counting through a QSet ignores duplicate entries, so these pin the number of distinct
        // extensions.
        QCOMPARE(QSet<QString>(videos.cbegin(), videos.cend()).size(), 282);
        QCOMPARE(QSet<QString>(pictures.cbegin(), pictures.cend()).size(), 332);
        QCOMPARE(videos.first(), QStringLiteral(".mp4"));
        QCOMPARE(videos.last(), QStringLiteral(".zmv"));
        QCOMPARE(pictures.first(), QStringLiteral(".png"));
        QCOMPARE(pictures.last(), QStringLiteral(".zif"));
        // The combined list is the video list followed by the picture list, in that order.
        QCOMPARE(MediaNames::media_extensions(), videos + pictures);
        for (const QString &extension : MediaNames::media_extensions())
            QVERIFY2(extension.startsWith(QLatin1Char('.')) && extension == extension.toLower(), qPrintable(extension));
        // .gif sits only in the picture list; whether it is a video comes from its frame count
        // instead.
        QVERIFY(!videos.contains(QStringLiteral(".gif")));
        QVERIFY(pictures.contains(QStringLiteral(".gif")));
    }

    void olderThan_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("older");
        // A version without a build part is older than the same version with one.
        QTest::newRow("missing build is older") << "0.9.6" << "0.9.6_260801" << true;
        QTest::newRow("equal texts") << "0.9.6_260801" << "0.9.6_260801" << false;
        // Parts compare as numbers, not text, so 10 beats 9 even though "1" sorts before "9".
        QTest::newRow("minor compared as number") << "0.10.0" << "0.9.9" << false;
        QTest::newRow("major first") << "1.0.0" << "0.99.99" << false;
        QTest::newRow("minor as number, older") << "0.9.9" << "0.10.0" << true;
        QTest::newRow("micro") << "0.9.5" << "0.9.6" << true;
        QTest::newRow("build") << "0.9.6_260800" << "0.9.6_260801" << true;
        QTest::newRow("newer build") << "0.9.6_260802" << "0.9.6_260801" << false;
        // Text after the micro digits, such as rc1, makes the build 0, so 0.9.6rc1 equals 0.9.6
        // and is older than 0.9.6_1.
        QTest::newRow("rc piece gives build 0") << "0.9.6rc1" << "0.9.6_1" << true;
        QTest::newRow("rc equals plain") << "0.9.6rc1" << "0.9.6" << false;
        QTest::newRow("other separator") << "0.9.6-5" << "0.9.6_4" << false;
        // Text that fails to parse compares as 0.0.0: older than 0.0.1 but not older than 0.0.0.
        // Two parts, four parts or a non-numeric part count as malformed too.
        QTest::newRow("malformed counts as 0.0.0") << "abc" << "0.0.1" << true;
        QTest::newRow("malformed not older than 0.0.0") << "abc" << "0.0.0" << false;
        QTest::newRow("empty counts as 0.0.0") << "" << "0.9.4" << true;
        QTest::newRow("two parts") << "1.2" << "0.0.1" << true;
        QTest::newRow("four parts") << "1.2.3.4" << "0.0.1" << true;
        QTest::newRow("micro without digits") << "1.2.x" << "0.0.1" << true;
        // A malformed current version makes 0.9.4 not older here.
        QTest::newRow("current malformed") << "0.9.4" << "garbage" << false;
    }
    void olderThan()
    {
        QFETCH(QString, version);
        QFETCH(QString, current);
        QFETCH(bool, older);
        QCOMPARE(ReleaseVersions::olderThan(version, current), older);
    }

    void parseVersion()
    {
        // The result is empty when a part is missing or not a number; otherwise it holds major,
        // minor, micro and build.
        const auto version = ReleaseVersions::parseVersion(QStringLiteral("0.9.6_260801"));
        QVERIFY(version);
        QCOMPARE(*version, (ReleaseVersions::Version{0, 9, 6, 260801}));
        QCOMPARE(*ReleaseVersions::parseVersion(QStringLiteral("12.3.6rc1")), (ReleaseVersions::Version{12, 3, 6, 0}));
        QVERIFY(!ReleaseVersions::parseVersion(QStringLiteral("1.x.3")));
        QVERIFY(!ReleaseVersions::parseVersion(QStringLiteral("1.2.")));
    }
};

TALVO_TEST(MediaNamesTest)
#include "tst_media_names.moc"
