/*
 * Checks that loading a Project turns stored extra pictures in formats such as BMP and PPM into
 * PNG files. Five signs each get one extra picture under _extra_pictures, and the extra-media id
 * is the sign id plus 50, matching the _idNN in each file name. After loading, a converted record
 * names the new PNG, is queued in sign_updates, and has its original listed in invalid_files while
 * that file stays on disk; an unreadable picture, a picture whose PNG name is already taken, and a
 * picture that is already PNG are left as stored.
 */
#include "dictionary_folder.h"
#include "media_maker.h"
#include "model/project.h"
#include "test_registry.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

// Loading a dictionary turns stored extra pictures that a web browser cannot
// show into PNG files.
class PictureRepairTest : public QObject
{
    Q_OBJECT

private:
    // A sign with one extra media entry whose id is id + 50, whose path is stored as given
    // (relative to the folder, with a leading slash), and whose hash is "h".
    static Json withPicture(qint64 id, const QString &stored)
    {
        Json sign = DictionaryFolder::signObject(id, id + 100);
        sign["extraMediaFiles"] = Json::array({Json{{"id", id + 50}, {"path", stored.toStdString()}, {"hash", "h"}}});
        return sign;
    }

    // True when the load queued a sign with this id in sign_updates.
    static bool queued(const Project &project, qint64 id)
    {
        for (const auto &sign : project.sign_updates) {
            if (sign->id == Json(id))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void picturesBecomePngFiles()
    {
        DictionaryFolder folder(TestRegistry::sandbox() + QStringLiteral("/dicts"), QStringLiteral("pictures"));
        folder.writeProject(DictionaryFolder::projectObject());
        const QString pictures = folder.dir() + QStringLiteral("/_extra_pictures");
        QVERIFY(!MediaMaker::picture(pictures + QStringLiteral("/old_id51.bmp"), QSize(40, 30)).isEmpty());
        QVERIFY(!MediaMaker::picture(pictures + QStringLiteral("/scan_id52.ppm"), QSize(20, 10)).isEmpty());
        // Text under a .bmp name, which cannot be decoded as a picture.
        folder.writeFile(QStringLiteral("_extra_pictures/noise_id53.bmp"), "not a picture");
        QVERIFY(!MediaMaker::picture(pictures + QStringLiteral("/twin_id54.bmp"), QSize(8, 8)).isEmpty());
        // The PNG name for twin_id54 is already taken by another file, which must survive.
        folder.writeFile(QStringLiteral("_extra_pictures/twin_id54.png"), "another record's picture");
        folder.writeFile(QStringLiteral("_extra_pictures/fine_id55.png"), "already a png");
        folder.writeSign(1, withPicture(1, QStringLiteral("/_extra_pictures/old_id51.bmp")));
        folder.writeSign(2, withPicture(2, QStringLiteral("/_extra_pictures/scan_id52.ppm")));
        folder.writeSign(3, withPicture(3, QStringLiteral("/_extra_pictures/noise_id53.bmp")));
        folder.writeSign(4, withPicture(4, QStringLiteral("/_extra_pictures/twin_id54.bmp")));
        folder.writeSign(5, withPicture(5, QStringLiteral("/_extra_pictures/fine_id55.png")));

        Project loaded(folder.projectFile());
        // The signs are kept in id order, so index i holds sign i + 1.
        QCOMPARE(loaded.signs.size(), 5);

        // Converted: the record names the PNG, the original is listed.
        for (const auto &[index, name] : {std::pair{0, QStringLiteral("old_id51")}, {1, QStringLiteral("scan_id52")}}) {
            const ExtraMediaFile &file = loaded.signs.at(index)->extra_media_files.at(0);
            const QString png = pictures + QLatin1Char('/') + name + QStringLiteral(".png");
            QCOMPARE(file.path, png);
            QCOMPARE(file.media_object.filename(), png);
            QCOMPARE(file.media_object.orig_filename(), png);
            QImageReader reader(png);
            // Deciding the format from the content proves the file holds real PNG data, not just a
            // .png name.
            reader.setDecideFormatFromContent(true);
            QCOMPARE(reader.format(), QByteArray("png"));
            QVERIFY(queued(loaded, index + 1));
        }
        QVERIFY(loaded.invalid_files);
        // The originals are listed in sign order.
        QCOMPARE(*loaded.invalid_files, QStringList({pictures + QStringLiteral("/old_id51.bmp"),
                                                     pictures + QStringLiteral("/scan_id52.ppm")}));
        QVERIFY(QFile::exists(pictures + QStringLiteral("/old_id51.bmp"))); // deleted later by the window

        // Not converted: unreadable, or the PNG name is taken; nothing is lost.
        QCOMPARE(loaded.signs.at(2)->extra_media_files.at(0).path, pictures + QStringLiteral("/noise_id53.bmp"));
        QVERIFY(!folder.exists(QStringLiteral("_extra_pictures/noise_id53.png")));
        QCOMPARE(loaded.signs.at(3)->extra_media_files.at(0).path, pictures + QStringLiteral("/twin_id54.bmp"));
        // The existing file under the twin's PNG name keeps its content, and the twin keeps its
        // BMP path.
        QCOMPARE(folder.read(QStringLiteral("_extra_pictures/twin_id54.png")), QByteArray("another record's picture"));
        QCOMPARE(loaded.signs.at(4)->extra_media_files.at(0).path, pictures + QStringLiteral("/fine_id55.png"));
        // A picture that is already PNG is neither changed nor queued.
        QVERIFY(!queued(loaded, 5));
    }
};

TALVO_APP_TEST(PictureRepairTest)
#include "tst_picture_repair.moc"
