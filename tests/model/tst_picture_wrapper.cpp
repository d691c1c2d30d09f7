/*
 * Drives PictureWrapper and SvgPicture through imports into a dictionary's extra-pictures folder
 * and checks the files they leave behind. Each test builds a source picture with MediaMaker and
 * wraps it with a target folder, an owner id and an import context from MediaImportFixture. It
 * then either calls save2dir and checks complete, or runs the fixture's import, and reads the
 * result back with pictureFacts. Tests that care about the ffmpeg command pass context a program
 * made by standIn, whose runs the StandIn object records. The target folder is set once and
 * shared, so tests that write there use target names that differ by source name or owner id.
 */
#include "core/settings_store.h"
#include "media_import_fixture.h"
#include "model/ffmpeg_arguments.h"
#include "model/ffmpeg_runner.h"
#include "model/picture_wrapper.h"
#include "model/svg_picture.h"
#include "planted_files.h"
#include "test_files.h"
#include "test_registry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Format and size of a picture as Qt reads its content.
struct PictureFacts
{
    // Lower-case format name as QImageReader reports it, compared below against values such as
    // "png" and "jpeg".
    QByteArray format;
    QSize size;
};

// Deciding the format from content means a file whose extension does not match its bytes, such as
// a PNG written under a .bmp name, still reports its real format and size.
PictureFacts pictureFacts(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return {reader.format(), reader.size()};
}

// A 40 by 30 SVG holding one rectangle; svgIsDrawnIntoARealPng expects exactly that size back, and
// svgContentUnderAnotherNameIsTreatedAsSvg stores it under a .bmp name.
const QByteArray svgText = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                           "<rect width=\"40\" height=\"30\" fill=\"red\"/></svg>";

} // namespace

// Takes work, dictionary, removals, context, import, setSize and standIn from MediaImportFixture;
// removals collects the paths the wrapper reports, which samePictureForTheSameOwnerKeepsAnOldCopy
// checks.
class PictureWrapperTest : public QObject, protected MediaImportFixture
{
    Q_OBJECT

private:
    QString pictures; // the dictionary's extra-pictures folder

private Q_SLOTS:
    // Runs once before all tests, so the dictionary and the files that one test writes into its
    // pictures folder are still there for the next test.
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(makeDictionary());
        pictures = dictionary + QStringLiteral("/_extra_pictures");
    }

    // Runs before every test and data row: removals starts empty so a test sees only its own
    // entries, and the size goes back to medium after superSize switches it to super; the tests
    // that expect scaling to a 576-pixel height rely on medium.
    void init()
    {
        removals.clear();
        setSize(QStringLiteral("medium"));
    }

    // A BMP is converted to a PNG at its full 200 by 150 size and named from "My pic" as "My-pic"
    // with the owner id appended. The source stays where it was, and newPath, known before the
    // import, matches the final new_file_path.
    void bitmapBecomesAPngNamedForItsOwner()
    {
        const QString bmp = MediaMaker::picture(work.filePath(QStringLiteral("source/My pic.bmp")), QSize(200, 150));
        QVERIFY(!bmp.isEmpty());
        PictureWrapper picture(MediaObject(bmp, QStringLiteral("ex_picture")), pictures, 55, nullptr, true, context());
        // isCorrupt and fsize are answered by the constructor alone, before any import has run.
        QVERIFY(!picture.isCorrupt());
        QCOMPARE(picture.fsize(), QSize(200, 150));
        QCOMPARE(picture.newPath(), pictures + QStringLiteral("/My-pic_id55.png"));
        import(picture);
        QVERIFY(picture.success());
        QCOMPARE(picture.new_file_path(), pictures + QStringLiteral("/My-pic_id55.png"));
        const PictureFacts facts = pictureFacts(picture.new_file_path());
        QCOMPARE(facts.format, QByteArray("png"));
        QCOMPARE(facts.size, QSize(200, 150));
        QVERIFY(QFile::exists(bmp));
    }

    // With rotation 1, a 100 by 1000 PNG gives exactly one ffmpeg run. Its input is a temporary
    // copy and its output a temporary PNG, both gone after the import. Their random names are
    // replaced before the whole argument list is compared.
    void conversionArguments()
    {
        MediaMaker::StandIn fake;
        const QString ffmpeg = standIn(fake, QStringLiteral("args"));
        const QString png = MediaMaker::picture(work.filePath(QStringLiteral("source/tall.png")), QSize(100, 1000));
        MediaObject media(png);
        media.setRotation(1);
        PictureWrapper picture(media, pictures, 56, nullptr, true, context(ffmpeg));
        import(picture);
        const QList<QStringList> runs = fake.runs();
        QCOMPARE(runs.size(), 1); // no probe for pictures
        QStringList arguments = runs.first();
        // Argument 3 follows -i: ffmpeg reads a copy under the system temporary folder with a
        // Talvo_ prefix, not the source path itself.
        QVERIFY(QRegularExpression(QStringLiteral("^%1/Talvo_\\w+$").arg(QRegularExpression::escape(QDir::tempPath())))
                    .match(arguments.value(3)).hasMatch());
        QVERIFY(!QFile::exists(arguments.value(3))); // the temporary copy is gone
        // ffmpeg writes into a temporary file of the program's own, never
        // into the dictionary.
        QVERIFY(QRegularExpression(QStringLiteral("^%1/Talvo_\\w+\\.png$").arg(QRegularExpression::escape(QDir::tempPath())))
                    .match(arguments.last()).hasMatch());
        QVERIFY(!QFile::exists(arguments.last()));
        // The random parts are overwritten so the list can be compared literally. The scale filter
        // sets the height to 576 rounded down to even and lets ffmpeg choose an even width that
        // keeps the aspect ratio; transpose=1 comes from the rotation of 1.
        arguments[3] = QStringLiteral("COPY");
        arguments.last() = QStringLiteral("OUTPUT");
        QCOMPARE(arguments, QStringList({"-stdin", "-y", "-i", "COPY", "-vf",
                                         "scale=-2:trunc(576/2)*2:flags=lanczos,transpose=1", "-frames:v", "1",
                                         "-update", "1", "OUTPUT"}));
    }

    // The height is capped and made even. 300 by 1200 becomes 576 high and 300 × 576 / 1200 = 144
    // wide, while 300 by 401 only loses one row to reach the even height 400 and keeps its width.
    void jpegHeightLimit_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("result");
        QTest::newRow("tall picture scaled to 576") << QSize(300, 1200) << QSize(144, 576);
        QTest::newRow("short picture keeps its height (even)") << QSize(300, 401) << QSize(300, 400);
    }
    // The source name carries the height, so the two rows write different targets; a JPEG stays a
    // JPEG in both content and extension.
    void jpegHeightLimit()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, result);
        const QString jpeg = MediaMaker::picture(
            work.filePath(QStringLiteral("source/photo%1.jpg").arg(source.height())), source);
        PictureWrapper picture(MediaObject(jpeg), pictures, 57, nullptr, true, context());
        import(picture);
        QVERIFY(picture.success());
        QVERIFY(picture.new_file_path().endsWith(QLatin1String(".jpg")));
        const PictureFacts facts = pictureFacts(picture.new_file_path());
        QCOMPARE(facts.format, QByteArray("jpeg"));
        QCOMPARE(facts.size, result);
    }

    // Rotation 3 swaps the sides of a 60 by 40 picture, giving 40 by 60; only the swap is checked,
    // not the direction of the turn.
    void rotatedPicture()
    {
        const QString png = MediaMaker::picture(work.filePath(QStringLiteral("source/turn.png")), QSize(60, 40));
        MediaObject media(png);
        media.setRotation(3);
        PictureWrapper picture(media, pictures, 58, nullptr, true, context());
        import(picture);
        QVERIFY(picture.success());
        QCOMPARE(pictureFacts(picture.new_file_path()).size, QSize(40, 60));
    }

    // An SVG is recognised despite its upper-case extension, and unsupportedFormat returns true
    // for it. The program itself renders it into a real PNG of its declared 40 by 30 size.
    // save2dir finishes synchronously, leaves the StandIn with no runs and emits progress exactly
    // once, with 100, 100.0, the source path and true.
    void svgIsDrawnIntoARealPng()
    {
        MediaMaker::StandIn fake;
        const QString ffmpeg = standIn(fake, QStringLiteral("svg"));
        const QString svg = MediaMaker::file(work.filePath(QStringLiteral("source/shape.SVG")), svgText);
        PictureWrapper picture(MediaObject(svg), pictures, 59, nullptr, true, context(ffmpeg));
        QVERIFY(!picture.isCorrupt());
        QVERIFY(PictureWrapper::unsupportedFormat(svg));
        QSignalSpy progress(&picture, &MediaWrapper::progress);
        picture.save2dir();
        QVERIFY(picture.complete());
        QVERIFY(picture.success());
        QCOMPARE(picture.new_file_path(), pictures + QStringLiteral("/shape_id59.png"));
        const PictureFacts facts = pictureFacts(picture.new_file_path());
        QCOMPARE(facts.format, QByteArray("png"));
        QCOMPARE(facts.size, QSize(40, 30));
        QVERIFY(fake.runs().isEmpty()); // never converted by ffmpeg
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first(), (QList<QVariant>{100, 100.0, svg, true}));
    }

    // A file named .svg is not judged corrupt even when its bytes are not SVG, while bytes that no
    // reader accepts under a .png name are judged corrupt.
    void isCorrupt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("corrupt");
        QTest::newRow("svg, whatever it holds") << "broken.svg" << QByteArray("not svg") << false;
        QTest::newRow("noise named png") << "noise.png" << QByteArray("definitely not a picture") << true;
    }
    void isCorrupt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, corrupt);
        const QString path = MediaMaker::file(work.filePath(QStringLiteral("source/") + name), bytes);
        // Judging corruption needs neither a target folder nor an owner id, so they are passed
        // empty and unset.
        QCOMPARE(PictureWrapper(MediaObject(path), QString(), std::nullopt, nullptr, true, context()).isCorrupt(),
                 corrupt);
    }

    // A picture already stored for owner 5 is copied byte for byte under the name for owner 77.
    // The original is untouched, nothing is added to removals, and no asynchronous step is needed
    // before complete.
    void pictureOfTheDictionaryIsCopiedForANewOwner()
    {
        const QString own = MediaMaker::picture(pictures + QStringLiteral("/sun_id5.png"), QSize(30, 20));
        const QByteArray before = TestFiles::read(own);
        PictureWrapper picture(MediaObject(own, QStringLiteral("ex_picture")), pictures, 77, nullptr, true, context());
        QCOMPARE(picture.newPath(), pictures + QStringLiteral("/sun_id77.png"));
        picture.save2dir();
        QVERIFY(picture.complete()); // at once
        QVERIFY(picture.success());
        QCOMPARE(picture.new_file_path(), pictures + QStringLiteral("/sun_id77.png"));
        QCOMPARE(TestFiles::read(picture.new_file_path()), before);
        QCOMPARE(TestFiles::read(own), before);
        QVERIFY(removals.isEmpty());
    }

    // When source and target are the same file, save2dir keeps the stored bytes, writes an
    // identical .old copy beside it and lists that copy in removals.
    void samePictureForTheSameOwnerKeepsAnOldCopy()
    {
        const QString own = MediaMaker::picture(pictures + QStringLiteral("/moon_id6.png"), QSize(30, 20));
        const QByteArray before = TestFiles::read(own);
        PictureWrapper picture(MediaObject(own, QStringLiteral("ex_picture")), pictures, 6, nullptr, true, context());
        QCOMPARE(picture.newPath(), own);
        picture.save2dir();
        QVERIFY(picture.complete());
        QVERIFY(picture.success());
        QCOMPARE(TestFiles::read(own), before);
        QCOMPARE(TestFiles::read(own + QStringLiteral(".old")), before);
        QCOMPARE(removals, QStringList{own + QStringLiteral(".old")});
    }

    // Only the file's own name feeds the target name: the _id99 of its parent folder is ignored,
    // giving leaf_id3.
    void folderWithIdDoesNotNameThePicture()
    {
        const QString png = MediaMaker::picture(work.filePath(QStringLiteral("folder_id99/leaf.png")), QSize(20, 20));
        const PictureWrapper picture(MediaObject(png), pictures, 3, nullptr, true, context());
        QCOMPARE(picture.newPath(), pictures + QStringLiteral("/leaf_id3.png"));
    }

    // ffmpeg exits with 1 and writes no output. The import still succeeds because Qt does the
    // scaling, which brings a 100 by 700 PNG to the same 576-pixel height after exactly one ffmpeg
    // attempt.
    void qtScalesWhenFFmpegWritesNothing()
    {
        MediaMaker::StandIn fake;
        fake.exitCode = 1;
        fake.writeOutput = false;
        const QString ffmpeg = standIn(fake, QStringLiteral("qt"));
        const QString png = MediaMaker::picture(work.filePath(QStringLiteral("source/qt.png")), QSize(100, 700));
        PictureWrapper picture(MediaObject(png), pictures, 60, nullptr, true, context(ffmpeg));
        import(picture);
        QCOMPARE(fake.runs().size(), 1);
        QVERIFY(picture.success());
        const PictureFacts facts = pictureFacts(pictures + QStringLiteral("/qt_id60.png"));
        QCOMPARE(facts.format, QByteArray("png"));
        QCOMPARE(facts.size.height(), 576);
    }

    // The source bytes can be read by neither ffmpeg nor Qt, and ffmpeg fails after leaving a
    // partial PNG. The import reports failure, leaves no PNG behind and stores the source bytes
    // unchanged under the target name, keeping the .bmp extension.
    void unwritablePictureIsKeptAsItIs()
    {
        MediaMaker::StandIn fake;
        fake.exitCode = 1;
        fake.writeOutput = true; // a broken, partial output
        const QString ffmpeg = standIn(fake, QStringLiteral("neither"));
        const QString bmp = MediaMaker::file(work.filePath(QStringLiteral("source/odd.bmp")), "odd bytes");
        PictureWrapper picture(MediaObject(bmp), pictures, 61, nullptr, true, context(ffmpeg));
        import(picture);
        QVERIFY(!picture.success());
        QVERIFY(!QFile::exists(pictures + QStringLiteral("/odd_id61.png")));
        QCOMPARE(picture.new_file_path(), pictures + QStringLiteral("/odd_id61.bmp"));
        QCOMPARE(TestFiles::read(picture.new_file_path()), QByteArray("odd bytes"));
    }

    void progressReporting_data()
    {
        QTest::addColumn<bool>("reporting");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    // progressDuration is 2.0 in both rows. Only the constructor's reporting flag decides whether
    // the single progress signal is sent. Each row gets its own owner id, so its target name
    // differs from the other row's.
    void progressReporting()
    {
        QFETCH(bool, reporting);
        const QString png = MediaMaker::picture(work.filePath(QStringLiteral("source/p.png")), QSize(20, 20));
        PictureWrapper picture(MediaObject(png), pictures, reporting ? 62 : 63, nullptr, reporting, context());
        QCOMPARE(picture.progressDuration(), 2.0);
        QSignalSpy progress(&picture, &MediaWrapper::progress);
        import(picture);
        QVERIFY(picture.success());
        QCOMPARE(progress.size(), reporting ? 1 : 0);
    }

    // Under the super size nothing is scaled: a JPEG is copied byte for byte, while a BMP is
    // rewritten as a real PNG of the same 100 by 900 size.
    void superSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("sameBytes");
        QTest::newRow("jpeg copied") << "big.jpg" << "big_id64.jpg" << true;
        QTest::newRow("bitmap becomes a real png") << "big.bmp" << "big_id64.png" << false;
    }
    void superSize()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(bool, sameBytes);
        // init restores medium before the next row, so this setting does not carry into later
        // tests.
        setSize(QStringLiteral("super"));
        const QString source = MediaMaker::picture(work.filePath(QStringLiteral("source/") + name), QSize(100, 900));
        PictureWrapper picture(MediaObject(source), pictures, 64, nullptr, true, context());
        picture.save2dir();
        QVERIFY(picture.complete());
        QVERIFY(picture.success());
        QCOMPARE(picture.new_file_path(), pictures + QLatin1Char('/') + target);
        QCOMPARE(TestFiles::read(picture.new_file_path()) == TestFiles::read(source), sameBytes);
        QCOMPARE(pictureFacts(picture.new_file_path()).size, QSize(100, 900)); // not scaled
        if (!sameBytes)
            QCOMPARE(pictureFacts(picture.new_file_path()).format, QByteArray("png"));
    }

    // convertToPng works on a file already inside the dictionary and returns the sibling path with
    // only the extension changed.
    void storedPictureIsConvertedToPng()
    {
        const QString bmp = MediaMaker::picture(pictures + QStringLiteral("/old_id70.bmp"), QSize(80, 60));
        const QString png = PictureWrapper::convertToPng(bmp, context());
        QCOMPARE(png, pictures + QStringLiteral("/old_id70.png"));
        QCOMPARE(pictureFacts(png).format, QByteArray("png"));
        QCOMPARE(pictureFacts(png).size, QSize(80, 60));
        QVERIFY(QFile::exists(bmp)); // the caller decides about the original
    }

    // Each failure returns an empty string and leaves existing files as they were. The three cases
    // are a PNG that already has the target name, an unreadable source, and a run cut off by the
    // limit given as the third argument.
    void storedPictureConversionFailures()
    {
        // A PNG of that name exists already: nothing is touched.
        const QString bmp = MediaMaker::picture(pictures + QStringLiteral("/twin_id71.bmp"), QSize(8, 8));
        const QString existing = MediaMaker::file(pictures + QStringLiteral("/twin_id71.png"), "someone else's");
        QCOMPARE(PictureWrapper::convertToPng(bmp, context()), QString());
        QCOMPARE(TestFiles::read(existing), QByteArray("someone else's"));
        QVERIFY(!QFile::exists(existing + QStringLiteral(".old")));
        // Neither ffmpeg nor Qt can read it: no PNG is left.
        const QString noise = MediaMaker::file(pictures + QStringLiteral("/noise_id72.tif"), "noise");
        QCOMPARE(PictureWrapper::convertToPng(noise, context()), QString());
        QVERIFY(!QFile::exists(pictures + QStringLiteral("/noise_id72.png")));
        QCOMPARE(TestFiles::read(noise), QByteArray("noise"));
        // A conversion that does not end in time is abandoned.
        MediaMaker::StandIn fake;
        // The StandIn sleeps 30 seconds while convertToPng gets a limit of 300, so the run is
        // abandoned and no PNG is left behind.
        fake.sleepSeconds = 30;
        const QString slow = standIn(fake, QStringLiteral("slow"));
        const QString late = MediaMaker::picture(pictures + QStringLiteral("/late_id73.bmp"), QSize(8, 8));
        QCOMPARE(PictureWrapper::convertToPng(late, context(slow), 300), QString());
        QVERIFY(!QFile::exists(pictures + QStringLiteral("/late_id73.png")));
        QVERIFY(QFile::exists(late));
    }

    // Three ways an SVG image element can name a file outside the dictionary; in the first two
    // rows the test replaces OUTSIDE with that file's path.
    void svgRendersNothingFromOutside_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::newRow("absolute file name") << QStringLiteral("OUTSIDE");
        QTest::newRow("file address") << QStringLiteral("file://OUTSIDE");
        QTest::newRow("embedded SVG naming the file")
            << QStringLiteral("data:image/svg+xml;base64,")
                   + QString::fromLatin1(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" "
                                                    "height=\"30\"><image width=\"40\" height=\"30\" "
                                                    "xlink:href=\"OUTSIDE\"/></svg>")
                                             .toBase64());
    }

    // The outside picture is solid green, and the document also names it in a stylesheet
    // instruction. A 40 by 30 render whose center pixel is fully transparent shows that none of
    // these references was drawn.
    void svgRendersNothingFromOutside()
    {
        QFETCH(QString, reference);
        // A green picture outside the dictionary, named by an SVG over a
        // transparent background.
        const QString outside = MediaMaker::picture(work.filePath(QStringLiteral("outside/green.png")), QSize(40, 30));
        // The picture MediaMaker made is overwritten with an opaque green fill, so any pixel drawn
        // from it would have a non-zero alpha.
        QImage green(40, 30, QImage::Format_RGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(outside));
        reference.replace(QStringLiteral("OUTSIDE"), outside);
        const QByteArray document = "<?xml-stylesheet type=\"text/css\" href=\"" + outside.toUtf8()
            + "\"?><svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
              "width=\"40\" height=\"30\"><image width=\"40\" height=\"30\" xlink:href=\""
            + reference.toUtf8() + "\"/></svg>";
        const QString svg = MediaMaker::file(work.filePath(QStringLiteral("source/outside.svg")), document);
        const QImage rendered = SvgPicture::render(svg, 576);
        QCOMPARE(rendered.size(), QSize(40, 30));
        QCOMPARE(rendered.pixelColor(20, 15).alpha(), 0);
    }

    // A PNG carried inside the SVG as a base64 data address is still drawn: its red fill shows at
    // the center of the render.
    void svgKeepsAnEmbeddedRasterPicture()
    {
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(red.save(&buffer, "PNG"));
        const QByteArray document = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                    "width=\"40\" height=\"30\"><image width=\"40\" height=\"30\" "
                                    "xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/></svg>";
        const QString svg = MediaMaker::file(work.filePath(QStringLiteral("source/embedded.svg")), document);
        QCOMPARE(SvgPicture::render(svg, 576).pixelColor(20, 15), QColor(Qt::red));
    }

    // render keeps the declared size when it fits; otherwise it scales down to a height of 576 and
    // a width of at most four times that. 3000 by 60000 becomes 576 high and 3000 × 576 / 60000 =
    // 28.8, so 29 wide. 2000000 by 1000 is limited by width to 2304, so the height is 1000 × 2304
    // / 2000000 = 1.15, giving 1.
    void svgIsNeverLargerThanAsked_data()
    {
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<QSize>("rendered");
        QTest::newRow("small stays") << QSize(40, 30) << QSize(40, 30);
        QTest::newRow("tall to the height") << QSize(3000, 60000) << QSize(29, 576);
        QTest::newRow("huge to the height") << QSize(100000, 100000) << QSize(576, 576);
        QTest::newRow("wide to four times the height") << QSize(2000000, 1000) << QSize(2304, 1);
    }

    void svgIsNeverLargerThanAsked()
    {
        QFETCH(QSize, declared);
        QFETCH(QSize, rendered);
        const QByteArray document = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                                   "<rect width=\"%1\" height=\"%2\" fill=\"red\"/></svg>")
                                        .arg(declared.width())
                                        .arg(declared.height())
                                        .toUtf8();
        const QString svg = MediaMaker::file(work.filePath(QStringLiteral("source/big.svg")), document);
        QCOMPARE(SvgPicture::render(svg, 576).size(), rendered);
        // The wrapper's fsize for an SVG obeys the same height limit, before any import.
        PictureWrapper picture(MediaObject(svg), pictures, 61, nullptr, true, context());
        QVERIFY(picture.fsize().height() <= 576);
    }

    // Detection goes by content: SVG text stored under a .bmp name is recognised by
    // SvgPicture::isSvg, and the wrapper reads its 40 by 30 size instead of judging it corrupt.
    void svgContentUnderAnotherNameIsTreatedAsSvg()
    {
        const QString disguised = MediaMaker::file(work.filePath(QStringLiteral("source/shape.bmp")), svgText);
        QVERIFY(SvgPicture::isSvg(disguised));
        PictureWrapper picture(MediaObject(disguised), pictures, 62, nullptr, true, context());
        QVERIFY(!picture.isCorrupt());
        QCOMPARE(picture.fsize(), QSize(40, 30));
    }

    void aDictionaryFolderWithPercentSigns()
    {
        // ffmpeg must write exactly the file named, in a folder and a
        // temporary folder whose names look like frame-number patterns.
        const QByteArray temp = qgetenv("TMPDIR");
        // QDir::tempPath follows TMPDIR on Unix, so the wrapper's temporary files land in a folder
        // named like an ffmpeg frame pattern.
        const QString percentTemp = work.filePath(QStringLiteral("tmp%03d"));
        QVERIFY(QDir().mkpath(percentTemp));
        qputenv("TMPDIR", QFile::encodeName(percentTemp));
        // The dictionary path holds both %d and a lone % sign.
        const QString folder = work.filePath(QStringLiteral("dict%d 100%/_extra_pictures"));
        QVERIFY(QDir().mkpath(folder));
        const QString bmp = MediaMaker::picture(work.filePath(QStringLiteral("source/percent.bmp")), QSize(80, 60));
        MediaImportContext made = context();
        made.projectDir = QFileInfo(folder).path();
        PictureWrapper picture(MediaObject(bmp), folder, 63, nullptr, true, made);
        import(picture);
        // TMPDIR is restored before the checks because a failing QVERIFY returns at once and would
        // leave it changed for later tests.
        qputenv("TMPDIR", temp);
        QVERIFY(picture.success());
        QCOMPARE(picture.new_file_path(), folder + QStringLiteral("/percent_id63.png"));
        QCOMPARE(pictureFacts(picture.new_file_path()).size, QSize(80, 60));
        // The tree holds only the folder and the one PNG, so no file with the pattern expanded was
        // written next to it.
        QCOMPARE(TestFiles::tree(QFileInfo(folder).path()), QStringList({"_extra_pictures", "_extra_pictures/percent_id63.png"}));
        // ffmpeg itself, not Qt's fallback, writes such a path.
        const QString direct = folder + QStringLiteral("/direct%03d.png");
        // FFmpegThread is given the pattern-like target directly, with 60000 as its limit;
        // scale=40:-2 takes the 80 by 60 BMP to 40 by 30.
        FFmpegThread run(MediaMaker::ffmpeg(), FFmpegArguments::pictureConversion(bmp, direct, QStringLiteral("scale=40:-2")),
                         60000, direct);
        QVERIFY(run.runToEnd());
        QCOMPARE(pictureFacts(direct).size, QSize(40, 30));
    }

    // One row for each pair of a planted file, either the target or its .old copy, and each kind
    // that PlantedFiles::kinds lists.
    void aPlantedTargetOrOldCopyIsNotWrittenThrough_data()
    {
        QTest::addColumn<QString>("planted");
        PlantedFiles::addColumn();
        for (const char *file : {"target", "old copy"}) {
            for (const auto &[kind, name] : PlantedFiles::kinds())
                QTest::addRow("%s, %s", file, qPrintable(name)) << QString::fromLatin1(file) << kind;
        }
    }

    // Whatever is planted in place of the target or its .old copy, the import must leave
    // everything under the outside folder exactly as before; a planted target also makes the
    // import fail.
    void aPlantedTargetOrOldCopyIsNotWrittenThrough()
    {
        QFETCH(QString, planted);
        QFETCH(PlantedFiles::Kind, kind);
        const QString root = work.filePath(QStringLiteral("planted"));
        // Each row starts from an empty tree, so files planted by an earlier row cannot affect it.
        QDir(root).removeRecursively();
        const QString folder = root + QStringLiteral("/dict/_extra_pictures");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/plant_id64.png");
        const QString bmp = MediaMaker::picture(work.filePath(QStringLiteral("source/plant.bmp")), QSize(80, 60));
        PlantedFiles plants(root + QStringLiteral("/outside"));
        // An earlier picture at the target brings the .old name into play, which is where this
        // row's plant sits.
        if (planted == QLatin1String("old copy"))
            TestFiles::write(target, "earlier picture");
        plants.plant(kind, root + QStringLiteral("/dict"), planted == QLatin1String("target") ? target : target + QStringLiteral(".old"));
        const auto before = plants.outsideState();
        MediaImportContext made = context();
        made.projectDir = root + QStringLiteral("/dict");
        PictureWrapper picture(MediaObject(bmp), folder, 64, nullptr, true, made);
        import(picture);
        QCOMPARE(plants.outsideState(), before);
        if (planted == QLatin1String("target"))
            QVERIFY(!picture.success());
    }
};

TALVO_TEST(PictureWrapperTest)
#include "tst_picture_wrapper.moc"
