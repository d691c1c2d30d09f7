#include "signpage/video_widget_vlc.h"
#include "signpage/vlc_playback.h"
#include "test_registry.h"

#include <QTest>
#include <vlc/vlc.h>

// Making and ending players: every libvlc object is released once, also when
// the media player was released from outside first. Run it under
// AddressSanitizer to see leaks and double releases.
class PlayerLifetimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsInOrder()
    {
        QCOMPARE(VlcPlayback::options(),
                 (QStringList{"--verbose=-1", "--ignore-config", "--play-and-pause", "--vout=xcb_x11",
                              "--no-video-title-show", "--quiet"}));
    }

    void fiftyPlayersComeAndGo()
    {
        for (int index = 0; index < 50; ++index) {
            auto player = std::make_unique<Player>(nullptr, index % 2 == 0);
            QVERIFY(player->MediaPlayer());
            if (index % 3 == 0) {
                libvlc_media_player_stop(player->MediaPlayer());
                player->releaseMediaPlayer();
                QVERIFY(!player->MediaPlayer());
                player->releaseMediaPlayer();
                // A player without its media player ignores what needs it.
                player->pauseAtStart();
                player->Stop();
                player->playPause();
                player->setRate(2);
                player->onPlayerPosChanged();
            }
            if (index % 5 == 0)
                player->close();
        }
    }
};

TALVO_TEST(PlayerLifetimeTest)

#include "tst_player_lifetime.moc"
