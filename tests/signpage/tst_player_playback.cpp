/*
 * Plays a generated two-second red H.264 video through libvlc in a real window and checks the
 * player against libvlc's own state. initTestCase refuses any platform but xcb, points VlcPlayback
 * at the vlc_linux folder beside the test binary, and makes the video. Each test calls
 * startPlaying, which shows a fresh player and waits until libvlc reports playing. cleanup
 * destroys that player after every slot.
 */
#include "media_maker.h"
#include "player_screen.h"
#include "signpage/deleted_overlay.h"
#include "signpage/load_timer.h"
#include "signpage/rate_spin_box.h"
#include "signpage/video_widget_vlc.h"
#include "signpage/vlc_playback.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <vlc/vlc.h>

// Real playback through libvlc on an X server: a two-second red video.
class PlayerPlaybackTest : public QObject
{
    Q_OBJECT

    QString video;
    std::unique_ptr<Player> player;

    // The player's own libvlc media player, so the tests can ask libvlc directly.
    libvlc_media_player_t *vlc() const { return player->MediaPlayer(); }

    void startPlaying()
    {
        player = std::make_unique<Player>(nullptr, false);
        player->resize(400, 340);
        player->show();
        // Plays only once the window is exposed on the X server, then waits up to ten seconds for
        // libvlc to start.
        QVERIFY(QTest::qWaitForWindowExposed(player.get()));
        player->playFile(video);
        QTRY_VERIFY_WITH_TIMEOUT(libvlc_media_player_is_playing(vlc()), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Must run before the first player is made; the test then expects VLC_PLUGIN_PATH to point
        // into this folder.
        VlcPlayback::setShippedFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/vlc_linux"));
        video = MediaMaker::colourVideo(TestRegistry::sandbox() + QStringLiteral("/red.mp4"), QStringLiteral("red"));
        QVERIFY(!video.isEmpty());
        QCOMPARE(MediaMaker::facts(video).videoCodec, QStringLiteral("h264"));
    }

    void cleanup() { player.reset(); }

    void playsEndsPausedAndRestarts()
    {
        startPlaying();
        QVERIFY(qEnvironmentVariable("VLC_PLUGIN_PATH").endsWith(QStringLiteral("vlc_linux/plugins")));
        QTRY_VERIFY(PlayerScreen::showsIcon(player->playBtn, QStringLiteral(":/pause.png")));
        QTRY_VERIFY_WITH_TIMEOUT(player->seek_slider->value() >= 10, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(PlayerScreen::isRed(PlayerScreen::frameCentre(*player)), 5000);
        // --play-and-pause: the end leaves the video paused.
        QTRY_VERIFY_WITH_TIMEOUT(!libvlc_media_player_is_playing(vlc()), 10000);
        QTRY_VERIFY(PlayerScreen::showsIcon(player->playBtn, QStringLiteral(":/play.png")));
        // With play-and-pause, libvlc may stop just short of Ended, so a position past 0.85 also
        // counts as the end.
        QVERIFY(libvlc_media_player_get_state(vlc()) == libvlc_Ended || libvlc_media_player_get_position(vlc()) > 0.85f);
        player->playBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(libvlc_media_player_is_playing(vlc()), 10000);
        // Play after the end starts near the beginning, below the halfway point.
        QVERIFY(libvlc_media_player_get_position(vlc()) < 0.5f);
        QTRY_VERIFY(PlayerScreen::showsIcon(player->playBtn, QStringLiteral(":/pause.png")));
    }

    void playButtonPausesWithoutToggling()
    {
        startPlaying();
        player->playBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!libvlc_media_player_is_playing(vlc()), 5000);
        QTRY_VERIFY(PlayerScreen::showsIcon(player->playBtn, QStringLiteral(":/play.png")));
        // Pausing a paused player keeps it paused.
        player->pauseAtStart();
        QTest::qWait(200);
        QVERIFY(!libvlc_media_player_is_playing(vlc()));
    }

    void pauseAtStartLeavesTwoTenths()
    {
        startPlaying();
        QTRY_VERIFY_WITH_TIMEOUT(player->seek_slider->value() >= 30, 5000);
        // The slider goes back to 0 at once, while libvlc comes to rest about 0.2 into the video,
        // within 0.05.
        player->pauseAtStart();
        QCOMPARE(player->seek_slider->value(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!libvlc_media_player_is_playing(vlc()), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(libvlc_media_player_get_position(vlc()) - 0.2f) < 0.05f, 5000);
    }

    void rateBoxWrapsAndAppliesAtOnce()
    {
        startPlaying();
        QCOMPARE(libvlc_media_player_get_rate(vlc()), 1.0f);
        player->rate_spinner->stepBy(1);
        // From 1 x, one step up wraps to 0.25 x, and libvlc's rate changes with no further call.
        QCOMPARE(player->rate_spinner->text(), QStringLiteral("0.25 x"));
        QCOMPARE(libvlc_media_player_get_rate(vlc()), 0.25f);
        player->rate_spinner->stepBy(-1);
        QCOMPARE(libvlc_media_player_get_rate(vlc()), 1.0f);
    }

    void deletedOverlayCoversThePlayingVideo()
    {
        startPlaying();
        player->setDeletedOverlay(true);
        QTRY_VERIFY(player->deleted_overlay && player->deleted_overlay->isVisible());
        QTest::qWait(400);
        // Grabs the whole screen; setting TALVO_PLAYER_SHOT saves the grab for inspection.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QString shot = qEnvironmentVariable("TALVO_PLAYER_SHOT");
        if (!shot.isEmpty())
            screen.save(shot);
        const QPoint centre = player->mapToGlobal(player->rect().center());
        // The test expects the video's red still at the player's centre while the overlay is
        // shown.
        QVERIFY(PlayerScreen::isRed(screen.pixelColor(centre)));
        player->setDeletedOverlay(false);
        QVERIFY(!player->deleted_overlay);
    }
};

TALVO_XVFB_TEST(PlayerPlaybackTest)

#include "tst_player_playback.moc"
