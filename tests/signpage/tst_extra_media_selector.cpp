/*
 * Drives ExtraMediaSelector, the strip listing a sign's extra videos and pictures, against a real
 * ProjectManager and a fixture dictionary in which sign 7 holds four extra media. Before each
 * test, init opens a fresh fixture, deletes one stored video, gives the strip the scripted
 * `choice` object and loads the sign with onModelReset. Tests add media by queuing an answer on
 * `choice` and clicking the add button. They then check the listed order, icons, label styles, the
 * loadMediaFile and deletedOverlay signals, dirty() and the JSON from getSignData. Icons are
 * compared as rendered images.
 */
#include "manager_test_app.h"
#include "manager/project_manager.h"
#include "media_choice_stand_in.h"
#include "model/project.h"
#include "model/sign_data.h"
#include "sign_media_fixture.h"
#include "signpage/extra_media_selector.h"
#include "signpage/q_label_elided_text.h"
#include "test_registry.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// QSignalSpy stores signal arguments in QVariant, so the optional MediaObject carried by
// loadMediaFile must be declared here and registered in initTestCase before value<>() can read it
// back.
Q_DECLARE_METATYPE(std::optional<MediaObject>)

namespace {

// QIcon has no equality operator, so icons are compared by rendering both at 18×18 in the same
// mode and comparing the resulting QImages.
QImage iconImage(const QIcon &icon, QIcon::Mode mode)
{
    return icon.pixmap(QSize(18, 18), mode).toImage();
}

// Loads a resource file into an icon and renders it in Normal mode, so it can be compared with an
// item icon rendered the same way.
QImage resourceImage(const QString &name)
{
    QIcon icon;
    icon.addFile(name);
    return iconImage(icon, QIcon::Normal);
}

} // namespace

// The extra-media strip on a dictionary opened with the real manager, with a
// stand-in for the window's media choice.
class ExtraMediaSelectorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SignMediaFixture> fixture;
    ProjectManager *pm = nullptr;
    std::unique_ptr<ExtraMediaSelector> strip;
    MediaChoiceStandIn choice;

    QString extraPath(const char *relative) const { return fixture->path(QString::fromLatin1(relative)); }

    // Reads the ExtraMediaRecord each row carries under Qt::UserRole, so the result follows the
    // on-screen order rather than the strip's internal lists.
    QStringList listedPaths() const
    {
        QStringList paths;
        for (int row = 0; row < strip->media_list->count(); ++row)
            paths << strip->media_list->item(row)->data(Qt::UserRole).value<ExtraMediaRecord>().path;
        return paths;
    }

    // The answer is queued before the click because the click is what asks `choice` for a file.
    // The tests expect responses 3 and 4 to add the file, and 0, 1 and 2 to add nothing.
    void choose(const QString &file, int response = 4)
    {
        choice.answers << MediaChoiceAnswer{file, Json::object(), response};
        strip->addVideoBtn->click();
    }

    void clickPath(const QString &path)
    {
        const int row = listedPaths().indexOf(path);
        QVERIFY(row >= 0);
        // Calls the click slot directly with the row's item instead of sending a mouse click, so
        // the result does not depend on item geometry.
        strip->onMediaItemClicked(strip->media_list->item(row));
    }

    // Collects the path of each extraMediaFiles entry in the order getSignData writes them, which
    // can differ from the listed order.
    QStringList signDataPaths() const
    {
        QStringList paths;
        const Json data = strip->getSignData();
        for (const Json &entry : data["extraMediaFiles"])
            paths << QString::fromStdString(entry["path"].get<std::string>());
        return paths;
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<std::optional<MediaObject>>(); }

    // Each test gets its own fixture folder and project. Sign 7 must carry four extra media, one
    // of which is deleted from disk before the strip loads the sign.
    void init()
    {
        pm = ManagerTestApp::instance()->pm;
        fixture = std::make_unique<SignMediaFixture>(QStringLiteral("strip"));
        QVERIFY(pm->openProject(fixture->folder->projectFile()));
        pm->sign = pm->currentProject()->getSign(7);
        QVERIFY(pm->sign);
        QCOMPARE(pm->sign->extra_media_files.size(), 4);
        // Gone while the dictionary is open (another user removed it).
        QVERIFY(QFile::remove(fixture->path(QStringLiteral("_extra_videos/gone_id4.mp4"))));
        // A fresh `choice` drops answers, pause counts and questions left over from the previous
        // test.
        choice = MediaChoiceStandIn();
        strip = std::make_unique<ExtraMediaSelector>(pm);
        // The media choice is set before onModelReset, so the strip is fully wired before the sign
        // is loaded.
        strip->setMediaChoice(&choice);
        strip->resize(304, 60);
        strip->show();
        strip->onModelReset(pm->sign);
    }

    void cleanup()
    {
        // The strip is destroyed before the project is closed, so closeProject runs with no strip
        // attached, and the sign pointer is cleared last.
        strip.reset();
        pm->closeProject(false);
        pm->sign.reset();
    }

    // The deleted fourth medium is not listed, leaving v1, v2, p1. A new video goes after the
    // existing videos but before the pictures: v3 lands between v2 and p1, while p2 goes to the
    // end at row 4. Each add pauses `choice` once, hence two pauses.
    void videosComeFirstAndAdditionsKeepTheOrder()
    {
        const QString v1 = extraPath("_extra_videos/ex1_id1.mp4");
        const QString v2 = extraPath("_extra_videos/ex2_id2.mp4");
        const QString p1 = extraPath("_extra_pictures/pic_id3.png");
        QCOMPARE(listedPaths(), (QStringList{v1, v2, p1}));
        QVERIFY(iconImage(strip->media_list->item(0)->icon(), QIcon::Normal) == resourceImage(QStringLiteral(":/video24.png")));
        QVERIFY(iconImage(strip->media_list->item(0)->icon(), QIcon::Selected)
                == resourceImage(QStringLiteral(":/video24_selected.png")));
        QVERIFY(iconImage(strip->media_list->item(2)->icon(), QIcon::Normal) == resourceImage(QStringLiteral(":/picture24.png")));
        strip->enterEditingMode();
        const QString v3 = SignMediaFixture::makeVideo(SignMediaFixture::outside(QStringLiteral("v3.mp4")));
        const QString p2 = SignMediaFixture::makePicture(SignMediaFixture::outside(QStringLiteral("p2.png")));
        QSignalSpy loads(strip.get(), &ExtraMediaSelector::loadMediaFile);
        choose(v3);
        QCOMPARE(listedPaths(), (QStringList{v1, v2, v3, p1}));
        choose(p2, 3);
        QCOMPARE(listedPaths(), (QStringList{v1, v2, v3, p1, p2}));
        QCOMPARE(choice.pauses, 2);
        QCOMPARE(choice.asked.first(), QStringLiteral("getMediaFile ex_media 0"));
        // The new medium becomes current and plays.
        QCOMPARE(loads.count(), 2);
        QCOMPARE(loads.last().first().value<std::optional<MediaObject>>()->filename(), p2);
        QCOMPARE(strip->media_list->currentRow(), 4);
        QCOMPARE(strip->file_label->text(), p2);
        // A medium added in this session is shown in red, unlike stored ones.
        QCOMPARE(strip->file_label->styleSheet(), QStringLiteral("color: red"));
        QVERIFY(strip->trashBtn->isEnabled());
    }

    void newMediaGetTemporaryIdsAndTheirKind()
    {
        strip->enterEditingMode();
        const QString v3 = SignMediaFixture::makeVideo(SignMediaFixture::outside(QStringLiteral("tv.mp4")));
        const QString p2 = SignMediaFixture::makePicture(SignMediaFixture::outside(QStringLiteral("tp.png")));
        choose(v3);
        choose(p2);
        // Temporary ids from the manager, one "n" longer each time.
        const Json videoId = strip->new_extra_videos.last().id;
        QVERIFY(videoId.is_string());
        QVERIFY(QRegularExpression(QStringLiteral("^n+$")).match(QString::fromStdString(videoId.get<std::string>())).hasMatch());
        QCOMPARE(strip->new_extra_pictures.last().id, Json(videoId.get<std::string>() + "n"));
        QCOMPARE(strip->new_extra_videos.last().media_object.mediatype(), QStringLiteral("ex_video"));
        QCOMPARE(strip->new_extra_pictures.last().media_object.mediatype(), QStringLiteral("ex_picture"));
        // The stored hash is the one ProjectManager::getFreshHash computes for the picture's path.
        // new_media records both added paths in the order they were added.
        QCOMPARE(strip->new_extra_pictures.last().hash, ProjectManager::getFreshHash(p2));
        QCOMPARE(strip->new_media, (QStringList{v3, p2}));
        QVERIFY(strip->dirty());
    }

    void unansweredOrOtherCasesAddNothing_data()
    {
        QTest::addColumn<int>("response");
        QTest::addColumn<bool>("answered");
        // The "cancelled" row queues no answer and just clicks, so `choice` returns its default.
        // The other rows queue a real file with the given response.
        QTest::newRow("cancelled") << 0 << false;
        QTest::newRow("case 1") << 1 << true;
        QTest::newRow("case 2") << 2 << true;
    }

    void unansweredOrOtherCasesAddNothing()
    {
        QFETCH(int, response);
        QFETCH(bool, answered);
        strip->enterEditingMode();
        const QStringList before = listedPaths();
        if (answered)
            choose(SignMediaFixture::makeVideo(SignMediaFixture::outside(QStringLiteral("no.mp4"))), response);
        else
            strip->addVideoBtn->click();
        QCOMPARE(listedPaths(), before);
        QVERIFY(!strip->dirty());
    }

    void duplicateIsRefusedWithAWarning_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::newRow("listed") << false;
        QTest::newRow("listed and marked for deletion") << true;
    }

    // After the first add, the new medium is current, so clicking trash marks it. Adding the same
    // file again must then raise exactly one "Duplicate file" warning and leave the list as it
    // was.
    void duplicateIsRefusedWithAWarning()
    {
        QFETCH(bool, marked);
        strip->enterEditingMode();
        const QString chosen = SignMediaFixture::makeVideo(SignMediaFixture::outside(QStringLiteral("a&b <i>.mp4")));
        choose(chosen);
        if (marked)
            strip->trashBtn->click();
        QSignalSpy warnings(pm, &ProjectManager::show_warning);
        const QStringList before = listedPaths();
        choose(chosen);
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Duplicate file"));
        // The path inside the warning is HTML-escaped: "a&b <i>.mp4" appears as "a&amp;b
        // &lt;i&gt;.mp4" under the sandbox's chosen folder. A medium marked for deletion adds one
        // more line to the message.
        QString expected = QStringLiteral("<strong>%1</strong><br><br>Media file already added to this sign")
                               .arg(QStringLiteral("%1/chosen/a&amp;b &lt;i&gt;.mp4").arg(TestRegistry::sandbox()));
        if (marked)
            expected += QStringLiteral("<br>Media file marked for deletion");
        QCOMPARE(warnings.first().at(1).toString(), expected);
        QCOMPARE(listedPaths(), before);
    }

    void dictionaryCopyOfOwnMediumIsADuplicate()
    {
        strip->enterEditingMode();
        QSignalSpy warnings(pm, &ProjectManager::show_warning);
        // Choosing the dictionary's own stored copy of ex2 with response 3 counts as a duplicate
        // too.
        choose(extraPath("_extra_videos/ex2_id2.mp4"), 3);
        QCOMPARE(warnings.count(), 1);
    }

    void markingShowsTheDeletedLook()
    {
        strip->enterEditingMode();
        // Trash stays disabled until a medium is current.
        QVERIFY(!strip->trashBtn->isEnabled());
        const QString v1 = extraPath("_extra_videos/ex1_id1.mp4");
        QSignalSpy overlay(strip.get(), &ExtraMediaSelector::deletedOverlay);
        clickPath(v1);
        QVERIFY(strip->trashBtn->isEnabled());
        strip->trashBtn->click();
        QVERIFY(strip->trashBtn->isChecked());
        QCOMPARE(strip->trashBtn->toolTip(), QStringLiteral("Keep media"));
        QCOMPARE(strip->trashBtn->styleSheet(), QStringLiteral("background-color: red"));
        QCOMPARE(strip->file_label->styleSheet(), QStringLiteral("color: red; text-decoration: line-through;"));
        QVERIFY(strip->file_label->font().strikeOut());
        QCOMPARE(overlay.last().first().toBool(), true);
        QVERIFY(iconImage(strip->media_list->item(0)->icon(), QIcon::Normal)
                == resourceImage(QStringLiteral(":/video24_deleted.png")));
        // Marking puts v1 in deleted_media, makes the strip dirty and drops v1 from getSignData.
        // The second click undoes each of these, and dirty() returns to false.
        QCOMPARE(strip->deleted_media, QStringList{v1});
        QVERIFY(strip->dirty());
        QVERIFY(!signDataPaths().contains(v1));
        strip->trashBtn->click();
        QVERIFY(!strip->trashBtn->isChecked());
        QCOMPARE(strip->trashBtn->toolTip(), QStringLiteral("Delete media"));
        QCOMPARE(overlay.last().first().toBool(), false);
        QVERIFY(iconImage(strip->media_list->item(0)->icon(), QIcon::Normal) == resourceImage(QStringLiteral(":/video24.png")));
        QVERIFY(!strip->dirty());
        QVERIFY(signDataPaths().contains(v1));
    }

    void addedThenMarkedStaysListedButLeavesTheData()
    {
        strip->enterEditingMode();
        const QString chosen = SignMediaFixture::makePicture(SignMediaFixture::outside(QStringLiteral("marked.png")));
        choose(chosen);
        strip->trashBtn->click();
        QVERIFY(listedPaths().contains(chosen));
        // Worked example: listed before the add are v1, v2 and p1, so the new picture sits at row
        // 3. Once marked, it keeps its row but shows the deleted picture icon.
        QVERIFY(iconImage(strip->media_list->item(3)->icon(), QIcon::Normal)
                == resourceImage(QStringLiteral(":/picture24_deleted.png")));
        QVERIFY(!signDataPaths().contains(chosen));
        QVERIFY(strip->dirty());
    }

    // The missing gone_id4 video is not listed, yet getSignData still writes it, after the new
    // video. The marked p1 is left out, giving v1, v2, kept.mp4, gone_id4.
    void signDataKeepsAMissingStoredMedium()
    {
        strip->enterEditingMode();
        QVERIFY(!listedPaths().contains(extraPath("_extra_videos/gone_id4.mp4")));
        const QString chosen = SignMediaFixture::makeVideo(SignMediaFixture::outside(QStringLiteral("kept.mp4")));
        choose(chosen);
        clickPath(extraPath("_extra_pictures/pic_id3.png"));
        strip->trashBtn->click();
        const Json files = strip->getSignData()["extraMediaFiles"];
        QCOMPARE(signDataPaths(), (QStringList{extraPath("_extra_videos/ex1_id1.mp4"), extraPath("_extra_videos/ex2_id2.mp4"),
                                               chosen, extraPath("_extra_videos/gone_id4.mp4")}));
        QCOMPARE(files[0]["id"], Json(1));
        QCOMPARE(files[0]["hash"], Json("hash1"));
        QCOMPARE(MediaObject::fromJson(files[0]["media_object"]).mediatype(), QStringLiteral("ex_video"));
        // A new entry has exactly these four keys, and its id counts as temporary for SignData.
        // Stored entries keep their numeric ids and stored hashes.
        QCOMPARE(keysOf(files[2]), (QStringList{"id", "path", "hash", "media_object"}));
        QVERIFY(SignData::hasTemporaryId(files[2]));
        QCOMPARE(files[3]["id"], Json(4));
        QCOMPARE(files[3]["hash"], Json("hash4"));
    }

    void unchangedStripIsNotDirty()
    {
        QVERIFY(!strip->dirty());
        strip->enterEditingMode();
        QVERIFY(!strip->dirty());
        const Json files = strip->getSignData()["extraMediaFiles"];
        // The count of 4 includes the stored video whose file is missing, though only 3 entries
        // are listed.
        QCOMPARE(files.size(), size_t(4));
    }

    // Outside editing mode, a click only emits loadMediaFile. The label, trash and add buttons
    // stay hidden, and no deleted overlay is shown.
    void viewModeClickOnlyPlays()
    {
        QSignalSpy loads(strip.get(), &ExtraMediaSelector::loadMediaFile);
        QSignalSpy overlay(strip.get(), &ExtraMediaSelector::deletedOverlay);
        clickPath(extraPath("_extra_pictures/pic_id3.png"));
        QCOMPARE(loads.count(), 1);
        QCOMPARE(loads.first().first().value<std::optional<MediaObject>>()->mediatype(), QStringLiteral("ex_picture"));
        QVERIFY(!strip->file_label->isVisible());
        QVERIFY(!strip->trashBtn->isVisible());
        QVERIFY(!strip->addVideoBtn->isVisible());
        QCOMPARE(overlay.last().first().toBool(), false);
    }

    void leavingEditingDropsTheSessionAndEmptiesThePlayer()
    {
        strip->enterEditingMode();
        choose(SignMediaFixture::makeVideo(SignMediaFixture::outside(QStringLiteral("dropped.mp4"))));
        strip->trashBtn->click();
        QSignalSpy loads(strip.get(), &ExtraMediaSelector::loadMediaFile);
        // Leaving editing removes media added in the session (the list goes back to 3), clears
        // marks and the current medium, and emits one loadMediaFile with an empty optional to
        // empty the player.
        strip->leaveEditingMode();
        QCOMPARE(listedPaths().size(), 3);
        QVERIFY(strip->deleted_media.isEmpty());
        QVERIFY(!strip->current_media);
        QVERIFY(!strip->trashBtn->isChecked());
        QVERIFY(!strip->trashBtn->isEnabled());
        QVERIFY(!strip->file_label->isVisible());
        QCOMPARE(loads.count(), 1);
        QVERIFY(!loads.first().first().value<std::optional<MediaObject>>());
    }

    void deletingTheSignMarksTheCurrentMedium()
    {
        strip->enterEditingMode();
        clickPath(extraPath("_extra_videos/ex2_id2.mp4"));
        QSignalSpy overlay(strip.get(), &ExtraMediaSelector::deletedOverlay);
        // Deleting the sign disables the whole strip and shows the current medium as deleted.
        // Undoing it re-enables the strip, hides the overlay and leaves deleted_media empty.
        strip->onDeleteSign(true);
        QVERIFY(!strip->isEnabled());
        QCOMPARE(overlay.last().first().toBool(), true);
        strip->onDeleteSign(false);
        QVERIFY(strip->isEnabled());
        QVERIFY(strip->deleted_media.isEmpty());
        QCOMPARE(overlay.last().first().toBool(), false);
    }

    void listHeightFollowsTheEntries_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("height");
        // With the list 100 pixels wide, the expected heights assume four entries per 20-pixel
        // row. For example, 5 entries need 2 rows (40), 10 need 3 rows (60), and 0 still keeps one
        // row (20).
        QTest::newRow("empty keeps one row") << 0 << 20;
        QTest::newRow("4 entries") << 4 << 20;
        QTest::newRow("5 entries: a full row adds one") << 5 << 40;
        QTest::newRow("6 entries") << 6 << 40;
        QTest::newRow("10 entries") << 10 << 60;
    }

    void listHeightFollowsTheEntries()
    {
        QFETCH(int, entries);
        QFETCH(int, height);
        // Loading a null sign empties the strip. QTRY_COMPARE waits until the layout has given the
        // list its 100-pixel width before the records are set.
        strip->onModelReset(SignPtr());
        strip->resize(104, 60);
        QTRY_COMPARE(strip->media_list->width(), 100);
        QList<ExtraMediaRecord> videos;
        for (int index = 0; index < entries; ++index)
            videos << ExtraMediaRecord{Json(index), QStringLiteral("/v%1.mp4").arg(index), QString(), MediaObject()};
        strip->setupMediaList(videos, {});
        QCOMPARE(strip->media_list->height(), height);
    }

    void closingTheDictionaryEmptiesTheStrip()
    {
        strip->enterEditingMode();
        clickPath(extraPath("_extra_videos/ex1_id1.mp4"));
        // Closing the project through the manager should empty the list, leave editing mode and
        // clear the current medium.
        pm->closeProject();
        QCOMPARE(strip->media_list->count(), 0);
        QVERIFY(!strip->editing);
        QVERIFY(!strip->current_media);
    }
};

TALVO_APP_TEST(ExtraMediaSelectorTest)

#include "tst_extra_media_selector.moc"
