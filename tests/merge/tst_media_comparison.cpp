/*
 * Drives the PlayerDialog media comparison through its own exec() on an X server with libVLC
 * playback, using two generated colour videos, red on B's secondary side and blue on A's primary
 * side. ComparisonHostStandIn plays the host: it counts decisions and moves the node's merge state
 * on, answers paths from the node's data, holds the list of open viewers each dialog registers in,
 * and offers a hostHidden signal one test wires to the dialog's close. Each test builds a
 * MergeNode from secondary then primary data, opens the dialog, and acts in a DialogAnswerer
 * callback, most of them once both players play. cleanup requires every dialog to have left the
 * host's viewers list.
 */
#include "manager_test_app.h"
#include "media_maker.h"
#include "merge/media_comparison_host.h"
#include "merge/merge_node.h"
#include "merge/player_dialog.h"
#include "player_screen.h"
#include "shell/dialog_answerer.h"
#include "signpage/video_widget_vlc.h"
#include "signpage/vlc_playback.h"
#include "test_registry.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>
#include <vlc/vlc.h>

// The view's side of a comparison: decisions are counted, the paths are the
// node's own, and the dialog closes when the test says the view's dialog was
// hidden.
class ComparisonHostStandIn : public QObject, public MediaComparisonHost
{
    Q_OBJECT

public:
    // Number of decide() calls; one host serves every test, so cleanup sets it back to 0.
    int decisions = 0;
    // A dialog adds itself here on construction and must be gone from it once closed.
    QList<PlayerDialog *> viewers;

    // One step per press: the tests see undecided go to accepted, accepted to rejected, and
    // rejected back to undecided.
    void decide(MergeNode &node) override
    {
        ++decisions;
        node.bumpMergeState();
    }
    // Secondary first, primary second, both taken from the node's own data.
    QPair<QString, QString> getMediaPaths(const MergeNode &node) const override
    {
        return {pathOf(node.s_data), pathOf(node.p_data)};
    }
    QList<PlayerDialog *> &mediaViewers() override { return viewers; }
    ProjectManager &manager() const override { return *ManagerTestApp::instance()->pm; }

    // An array gives its first entry (an empty array an empty path), an object its "path",
    // anything else its own text; comparedVideo(p) and comparedRecord(p) both give back p.
    static QString pathOf(const Json &value)
    {
        if (value.is_array())
            return value.empty() ? QString() : JsonStore::toQString(value.front());
        if (value.is_object())
            return JsonStore::text(value, "path");
        return JsonStore::toQString(value);
    }

Q_SIGNALS:
    // Emitted by the tests to stand for the host's own dialog being hidden.
    void hostHidden();
};

namespace {

// The form a signPath value takes here: the path then a hash text, the same "hash" on every side.
Json comparedVideo(const QString &path)
{
    return Json::array({JsonStore::fromQString(path), "hash"});
}

Json comparedRecord(const QString &path)
{
    return Json{{"id", 1}, {"path", JsonStore::fromQString(path)}, {"hash", "hash"}};
}

// A missing player or one without a libVLC media player counts as not playing.
bool comparisonPlays(const Player *player)
{
    return player && player->MediaPlayer() && libvlc_media_player_is_playing(player->MediaPlayer());
}

// Tags and entities are resolved first, so "&lt;b&gt;" in the label is searched as "<b>".
QString comparisonPlainText(const QLabel *label)
{
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// The button shows the picture at the dialog's line height (both empty
// while the picture is not in the resources).
bool comparisonShowsIcon(const QPushButton *button, const QString &resource)
{
    // The expected picture is scaled to the font's line height, at least 1 pixel, and compared
    // with the icon drawn at the same size.
    const int side = button->fontMetrics().height();
    const QPixmap expected = QPixmap(resource).scaledToHeight(qMax(side, 1), Qt::SmoothTransformation);
    const QImage shown = button->icon().pixmap(expected.isNull() ? QSize(side, side) : expected.size()).toImage();
    // With the resource missing the expected picture is null, and the button must then have no
    // icon at all.
    return expected.isNull() ? button->icon().isNull() : shown == expected.toImage();
}

// Whether the label, drawn, holds clearly red text.
bool comparisonDrawsRed(QLabel *label)
{
    const QImage drawn = label->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor colour = drawn.pixelColor(x, y);
            // A pixel counts as clearly red with red above 180 and green and blue both below 90;
            // the first one found ends the search.
            if (colour.red() > 180 && colour.green() < 90 && colour.blue() < 90)
                return true;
        }
    }
    return false;
}

} // namespace

// The media comparison of the reconciliation, run by its real exec() on an
// X server with real playback: two-second videos of one colour each.
class MediaComparisonTest : public QObject
{
    Q_OBJECT

    QString redVideo;
    QString blueVideo;
    // Shared by every test in the class, so its state is reset in cleanup.
    ComparisonHostStandIn host;

    // The folder lies under the test sandbox and is made when missing; the same name gives the
    // same folder in every test, e.g. "b" holds both cat_id7.mp4 and pic_id3.png.
    QString folder(const QString &name) const
    {
        const QString path = TestRegistry::sandbox() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }

    static QString copied(const QString &source, const QString &target)
    {
        // QFile::copy does not overwrite, so an earlier copy is removed first; an empty path means
        // the copy failed.
        QFile::remove(target);
        return QFile::copy(source, target) ? target : QString();
    }

    // Runs the comparison by its exec(); `check` acts once both players
    // play. Answers the dialog's result.
    int runPlaying(PlayerDialog &dialog, const std::function<void(PlayerDialog &)> &check)
    {
        // The check waits until both players play, confirms it once more inside the callback, then
        // hands the dialog to `check`.
        DialogAnswerer::answerWhen(
            [](QDialog &shown) {
                auto &comparison = static_cast<PlayerDialog &>(shown);
                return comparisonPlays(comparison.s_player) && comparisonPlays(comparison.p_player);
            },
            [check](QDialog &shown) {
                auto &comparison = static_cast<PlayerDialog &>(shown);
                QVERIFY(comparisonPlays(comparison.s_player) && comparisonPlays(comparison.p_player));
                check(comparison);
            });
        return DialogAnswerer::run(dialog);
    }

    static void saveShot(const QString &name)
    {
        // Screenshots are saved only when TALVO_SCREENSHOT_DIR is set; window id 0 grabs the whole
        // screen.
        const QString folder = qEnvironmentVariable("TALVO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Real playback needs the xcb platform, so any other platform fails the whole class.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // libVLC is taken from a vlc_linux folder beside the test binary.
        VlcPlayback::setShippedFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/vlc_linux"));
        // B's red video lies in folder b as cat_id7.mp4, A's blue one in folder a as dog_id7.mp4.
        redVideo = MediaMaker::colourVideo(folder(QStringLiteral("b")) + QStringLiteral("/cat_id7.mp4"),
                                           QStringLiteral("red"));
        blueVideo = MediaMaker::colourVideo(folder(QStringLiteral("a")) + QStringLiteral("/dog_id7.mp4"),
                                            QStringLiteral("blue"));
        QVERIFY(!redVideo.isEmpty());
        QVERIFY(!blueVideo.isEmpty());
    }

    void cleanup()
    {
        host.decisions = 0;
        QVERIFY(host.viewers.isEmpty());
    }

    void sameFilesShowEqualsAndIgnorePresses()
    {
        // A byte copy of the red video in a folder of its own, so the two paths differ but the
        // files do not.
        const QString copy = copied(redVideo, folder(QStringLiteral("same")) + QStringLiteral("/cat_id7.mp4"));
        MergeNode node(QStringLiteral("signPath"), comparedVideo(redVideo), comparedVideo(copy));
        QCOMPARE(node.merge_state, int(MERGE_NONE));
        PlayerDialog dialog(redVideo, copy, &node, host, nullptr);
        // Constructing the dialog is enough to register it with the host.
        QCOMPARE(host.viewers, QList<PlayerDialog *>{&dialog});
        runPlaying(dialog, [&](PlayerDialog &shown) {
            QCOMPARE(shown.merge_state_btn->toolTip(), QStringLiteral("same; no differences"));
            QVERIFY(comparisonShowsIcon(shown.merge_state_btn, QStringLiteral(":/equals.png")));
            // With nothing to decide a press reaches no decide() call and leaves state and tool
            // tip as they were.
            QTest::mouseClick(shown.merge_state_btn, Qt::LeftButton);
            QCOMPARE(host.decisions, 0);
            QCOMPARE(node.merge_state, int(MERGE_NONE));
            QCOMPARE(shown.merge_state_btn->toolTip(), QStringLiteral("same; no differences"));
            shown.btnBox->button(QDialogButtonBox::Ok)->click();
        });
    }

    void pressAcceptsAndPlaysTheSecondaryFileOnBothSides()
    {
        // Red against blue: the node starts undecided.
        MergeNode node(QStringLiteral("signPath"), comparedVideo(redVideo), comparedVideo(blueVideo));
        QCOMPARE(node.merge_state, int(MERGE_UNDECIDED));
        PlayerDialog dialog(redVideo, blueVideo, &node, host, nullptr);
        const int result = runPlaying(dialog, [&](PlayerDialog &shown) {
            QVERIFY(shown.merge_state_btn->toolTip().isEmpty());
            QVERIFY(comparisonShowsIcon(shown.merge_state_btn, QStringLiteral(":/merge_question.png")));
            QVERIFY(comparisonPlainText(shown.p_file_info_lbl).contains(QStringLiteral("dog_id7.mp4")));
            // Before any press the primary side names A's file, not in red, and shows blue.
            QVERIFY(!comparisonDrawsRed(shown.p_file_info_lbl));
            QTRY_VERIFY_WITH_TIMEOUT(PlayerScreen::isBlue(PlayerScreen::frameCentre(*shown.p_player)), 10000);

            // Accepting shows B's file on A's side: its name in a red span on the primary label,
            // and the primary player switches to the red video, so both players show red.
            QTest::mouseClick(shown.merge_state_btn, Qt::LeftButton);
            QCOMPARE(host.decisions, 1);
            QCOMPARE(node.merge_state, int(MERGE_ACCEPTED));
            QVERIFY(comparisonShowsIcon(shown.merge_state_btn, QStringLiteral(":/merge_accept.png")));
            QVERIFY(shown.p_file_info_lbl->text().contains(QStringLiteral("<span style=\"color:red;\">")));
            QVERIFY(comparisonPlainText(shown.p_file_info_lbl).contains(QStringLiteral("cat_id7.mp4")));
            QVERIFY(!comparisonPlainText(shown.p_file_info_lbl).contains(QStringLiteral("dog_id7.mp4")));
            QVERIFY(comparisonDrawsRed(shown.p_file_info_lbl));
            QVERIFY(!comparisonDrawsRed(shown.s_file_info_lbl));
            QTRY_VERIFY_WITH_TIMEOUT(shown.p_player->current_media
                                         && shown.p_player->current_media->filename() == redVideo,
                                     10000);
            QTRY_VERIFY_WITH_TIMEOUT(comparisonPlays(shown.p_player), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(PlayerScreen::isRed(PlayerScreen::frameCentre(*shown.p_player)), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(PlayerScreen::isRed(PlayerScreen::frameCentre(*shown.s_player)), 10000);
            saveShot(QStringLiteral("media_comparison_accepted.png"));

            // The next press rejects: the primary file plays again.
            QTest::mouseClick(shown.merge_state_btn, Qt::LeftButton);
            QCOMPARE(node.merge_state, int(MERGE_REJECTED));
            QVERIFY(comparisonPlainText(shown.p_file_info_lbl).contains(QStringLiteral("dog_id7.mp4")));
            QTRY_VERIFY_WITH_TIMEOUT(shown.p_player->current_media
                                         && shown.p_player->current_media->filename() == blueVideo,
                                     10000);
            shown.btnBox->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void videoFactsAndLinkedPlayers()
    {
        MergeNode node(QStringLiteral("signPath"), comparedVideo(redVideo), comparedVideo(blueVideo));
        PlayerDialog dialog(redVideo, blueVideo, &node, host, nullptr);
        runPlaying(dialog, [&](PlayerDialog &shown) {
            QTRY_VERIFY_WITH_TIMEOUT(PlayerScreen::isRed(PlayerScreen::frameCentre(*shown.s_player)), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(PlayerScreen::isBlue(PlayerScreen::frameCentre(*shown.p_player)), 10000);
            saveShot(QStringLiteral("media_comparison_playing.png"));
            const QString facts = shown.s_file_info_lbl->text();
            // Each fact is a row whose label is followed by four non-breaking spaces before the
            // value's cell.
            const QString nbsp = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
            for (const QString &row :
                 {QStringLiteral("Filename:") + nbsp + QStringLiteral("</td><td><b>cat_id7.mp4</b>"),
                  QStringLiteral("Folder:") + nbsp + QStringLiteral("</td><td>(") + QFileInfo(redVideo).path() + ')',
                  QStringLiteral("Duration:") + nbsp + QStringLiteral("</td><td>2 seconds"),
                  QStringLiteral("Size:") + nbsp + QStringLiteral("</td><td>")
                      + QString::number(qRound(QFileInfo(redVideo).size() / 1024.0)) + QStringLiteral(" KB"),
                  QStringLiteral("Dimensions:") + nbsp + QStringLiteral("</td><td>320x240"),
                  QStringLiteral("Modified:") + nbsp + QStringLiteral("</td><td>")
                      + QFileInfo(redVideo).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                  QStringLiteral("Framerate:") + nbsp + QStringLiteral("</td><td>25 frames/second"),
                  QStringLiteral("Bitrate:") + nbsp + QStringLiteral("</td><td>")})
                QVERIFY2(facts.contains(row), qPrintable(row + QStringLiteral(" in ") + facts));
            // The bitrate value itself is only checked to be a number of kbps.
            QVERIFY(facts.contains(QRegularExpression(QStringLiteral("Bitrate:.*<td>\\d+ kbps"))));

            // Both paths set: the players start linked.
            QVERIFY(shown.link_btn->isVisible());
            QVERIFY(shown.players_linked);
            QCOMPARE(shown.s_player->linked_player, shown.p_player);
            QCOMPARE(shown.p_player->linked_player, shown.s_player);
            QVERIFY(PlayerScreen::showsIcon(shown.link_btn, QStringLiteral(":/connect.png")));
            // Unlinked (both paused at their start), one play button drives
            // its own player only.
            QTest::mouseClick(shown.link_btn, Qt::LeftButton);
            QVERIFY(!shown.players_linked);
            QVERIFY(!shown.s_player->linked_player);
            QVERIFY(!shown.p_player->linked_player);
            QVERIFY(PlayerScreen::showsIcon(shown.link_btn, QStringLiteral(":/disconnect.png")));
            QTRY_VERIFY_WITH_TIMEOUT(!comparisonPlays(shown.s_player) && !comparisonPlays(shown.p_player), 10000);
            shown.s_player->playBtn->click();
            QTRY_VERIFY_WITH_TIMEOUT(comparisonPlays(shown.s_player), 10000);
            // 300 ms gives the other player time to start, had the press reached it.
            QTest::qWait(300);
            QVERIFY(!comparisonPlays(shown.p_player));

            QTest::mouseClick(shown.link_btn, Qt::LeftButton);
            QVERIFY(shown.players_linked);
            QCOMPARE(shown.s_player->linked_player, shown.p_player);
            QVERIFY(PlayerScreen::showsIcon(shown.link_btn, QStringLiteral(":/connect.png")));
            // Linked again (both paused at their start), one play button
            // drives both.
            QTRY_VERIFY_WITH_TIMEOUT(!comparisonPlays(shown.s_player) && !comparisonPlays(shown.p_player), 10000);
            shown.s_player->playBtn->click();
            QTRY_VERIFY_WITH_TIMEOUT(comparisonPlays(shown.s_player) && comparisonPlays(shown.p_player), 10000);
            shown.btnBox->button(QDialogButtonBox::Ok)->click();
        });
    }

    void rejectedExtraVideoGreysTheSecondarySide()
    {
        // The record form of an extra media file; starting rejected greys B's label and disables
        // B's player while A's stays enabled.
        MergeNode node(QStringLiteral("extraMediaFile"), comparedRecord(redVideo), comparedRecord(blueVideo));
        node.merge_state = MERGE_REJECTED;
        PlayerDialog dialog(redVideo, blueVideo, &node, host, nullptr);
        runPlaying(dialog, [&](PlayerDialog &shown) {
            QCOMPARE(shown.s_file_info_lbl->styleSheet(), QStringLiteral("color: gray;"));
            QVERIFY(!shown.s_player->isEnabled());
            QVERIFY(shown.p_player->isEnabled());
            QVERIFY(comparisonPlainText(shown.p_file_info_lbl).contains(QStringLiteral("dog_id7.mp4")));
            // One press from rejected gives undecided, and B's side is shown and enabled again.
            QTest::mouseClick(shown.merge_state_btn, Qt::LeftButton);
            QCOMPARE(node.merge_state, int(MERGE_UNDECIDED));
            QVERIFY(shown.s_file_info_lbl->styleSheet().isEmpty());
            QVERIFY(shown.s_player->isEnabled());
            shown.btnBox->button(QDialogButtonBox::Ok)->click();
        });
    }

    void pictureHidesTheLinkButton()
    {
        // Pictures of different sizes and formats: a PNG for B and a JPG for A.
        const QString secondary = MediaMaker::picture(folder(QStringLiteral("b")) + QStringLiteral("/pic_id3.png"),
                                                      QSize(40, 30));
        const QString primary = MediaMaker::picture(folder(QStringLiteral("a")) + QStringLiteral("/pic_id3.jpg"),
                                                    QSize(60, 20));
        MergeNode node(QStringLiteral("extraMediaFile"), comparedRecord(secondary), comparedRecord(primary));
        PlayerDialog dialog(secondary, primary, &node, host, nullptr);
        // Acts as soon as the dialog shows, with no wait for playback.
        DialogAnswerer::answerWith([&](QDialog &) {
            // The link button is hidden, though the players count as linked.
            QVERIFY(!dialog.link_btn->isVisible());
            QVERIFY(dialog.players_linked);
            const QString facts = comparisonPlainText(dialog.s_file_info_lbl);
            QVERIFY2(facts.contains(QStringLiteral("40x30")), qPrintable(facts));
            QVERIFY(facts.contains(QStringLiteral("pic_id3.png")));
            QVERIFY(!facts.contains(QStringLiteral("Duration:")));
            QVERIFY(!facts.contains(QStringLiteral("Framerate:")));
            QVERIFY(comparisonPlainText(dialog.p_file_info_lbl).contains(QStringLiteral("60x20")));
            // A taller dialog lets the players and the decision button grow
            // by as much.
            QCOMPARE(dialog.s_player->maximumHeight(), QWIDGETSIZE_MAX);
            const int height = dialog.height();
            const int playerHeight = dialog.s_player->height();
            dialog.resize(dialog.width(), height + 100);
            QTRY_COMPARE(dialog.height(), height + 100);
            QVERIFY(dialog.s_player->maximumHeight() >= playerHeight + 100);
            QVERIFY(dialog.s_player->maximumHeight() < QWIDGETSIZE_MAX);
            QCOMPARE(dialog.p_player->maximumHeight(), dialog.s_player->maximumHeight());
            QCOMPARE(dialog.merge_state_btn->maximumHeight(), dialog.s_player->maximumHeight() - 24);
            dialog.btnBox->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Accepted));
    }

    void oneSideOnlyStartsUnlinkedWithEmptyFacts()
    {
        // A's side is empty, so the node starts accepted and only B's player is waited on.
        MergeNode node(QStringLiteral("signPath"), comparedVideo(redVideo), comparedVideo(QString()));
        QCOMPARE(node.merge_state, int(MERGE_ACCEPTED));
        PlayerDialog dialog(redVideo, QString(), &node, host, nullptr);
        DialogAnswerer::answerWhen([&](QDialog &) { return comparisonPlays(dialog.s_player); }, [&](QDialog &) {
            QVERIFY(comparisonPlays(dialog.s_player));
            QVERIFY(!dialog.players_linked);
            QVERIFY(!dialog.s_player->linked_player);
            // The primary label names B's file, as an accepted node shows B's file on A's side.
            QVERIFY(dialog.p_file_info_lbl->text().contains(QStringLiteral("cat_id7.mp4")));
            dialog.btnBox->button(QDialogButtonBox::Ok)->click();
        });
        DialogAnswerer::run(dialog);
    }

    void markupInFileNamesIsShownAsTyped()
    {
        // Both the folder and the file name hold markup and an entity, e.g. the file
        // "<b>&amp;_id9.mp4".
        const QString odd = folder(QStringLiteral("b/<i>x</i>")) + QStringLiteral("/<b>&amp;_id9.mp4");
        QVERIFY(!copied(redVideo, odd).isEmpty());
        MergeNode node(QStringLiteral("signPath"), comparedVideo(odd), comparedVideo(blueVideo));
        PlayerDialog dialog(odd, blueVideo, &node, host, nullptr);
        runPlaying(dialog, [&](PlayerDialog &shown) {
            const QString facts = comparisonPlainText(shown.s_file_info_lbl);
            // The plain text shows the names as typed, and the label's own text holds them
            // escaped.
            QVERIFY2(facts.contains(QStringLiteral("<b>&amp;_id9.mp4")), qPrintable(facts));
            QVERIFY(facts.contains(QStringLiteral("(") + QFileInfo(odd).path() + QStringLiteral(")")));
            QVERIFY(shown.s_file_info_lbl->text().contains(QStringLiteral("&lt;b&gt;&amp;amp;_id9.mp4")));
            QVERIFY(facts.contains(QStringLiteral("320x240")));
            shown.btnBox->button(QDialogButtonBox::Ok)->click();
        });
    }

    void closingReleasesBothPlayersOnce_data()
    {
        // How the dialog is closed and exec()'s expected result; only the Close button accepts.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Close button") << "button" << int(QDialog::Accepted);
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
        QTest::newRow("window closed") << "close" << int(QDialog::Rejected);
        QTest::newRow("reconciliation dialog hidden") << "host" << int(QDialog::Rejected);
        QTest::newRow("hidden with the reconciliation dialog") << "hidden host" << int(QDialog::Rejected);
    }

    void closingReleasesBothPlayersOnce()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        MergeNode node(QStringLiteral("signPath"), comparedVideo(redVideo), comparedVideo(blueVideo));
        PlayerDialog dialog(redVideo, blueVideo, &node, host, nullptr);
        // Lets hostHidden close the dialog, as hiding the host's dialog would.
        connect(&host, &ComparisonHostStandIn::hostHidden, &dialog, &QWidget::close);
        // QPointers read null once the players are deleted, so the test can see the deletion
        // happen.
        QPointer<Player> secondary = dialog.s_player;
        QPointer<Player> primary = dialog.p_player;
        const int answered = runPlaying(dialog, [&](PlayerDialog &shown) {
            if (how == QLatin1String("button"))
                shown.btnBox->button(QDialogButtonBox::Ok)->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(&shown, Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                shown.close();
            else if (how == QLatin1String("host"))
                Q_EMIT host.hostHidden();
            else {
                // The dialog is already hidden when the signal comes, so close then acts on a
                // hidden dialog.
                shown.hide();
                Q_EMIT host.hostHidden();
            }
            // Before control goes back to the event loop the dialog is hidden, out of the host's
            // list, and both players have released their media player and their current and next
            // media.
            QVERIFY(!shown.isVisible());
            QVERIFY(host.viewers.isEmpty());
            QVERIFY(secondary && !secondary->MediaPlayer());
            QVERIFY(primary && !primary->MediaPlayer());
            QVERIFY(!secondary->current_media && !secondary->next_media);
            QVERIFY(!primary->current_media && !primary->next_media);
        });
        QCOMPARE(answered, result);
        // Deleted once control returns to the event loop; closing again
        // finds nothing to release.
        QTRY_VERIFY(!secondary && !primary);
        // The dialog's own pointers to its players read null as well.
        QVERIFY(!dialog.s_player && !dialog.p_player);
        // Closing again and another hostHidden after the players are gone must leave the host's
        // list empty.
        dialog.close();
        Q_EMIT host.hostHidden();
        QVERIFY(host.viewers.isEmpty());
    }
};

TALVO_XVFB_APP_TEST(MediaComparisonTest)

#include "tst_media_comparison.moc"
