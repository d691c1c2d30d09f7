/*
 * Drives the sign player on the offscreen platform by calling its slots and clicking its controls,
 * then reading its widgets back: the picture frame, the media stack, the play button, the seek
 * slider and the rate box. Helpers write small one-colour pictures into a media folder under the
 * test sandbox. settle waits for the player's load timer, since a load counts as finished only
 * once that timer has stopped. Each slot builds a fresh shown player through shownPlayer, and
 * cleanup destroys it, so no test sees another's state. The letterbox margins and the load timer
 * are also checked on their own, without a player.
 */
#include "media_maker.h"
#include "signpage/load_timer.h"
#include "signpage/media_widget.h"
#include "signpage/rate_spin_box.h"
#include "signpage/video_widget_vlc.h"
#include "test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

namespace {

QString mediaDir()
{
    // The folder is made on every call, so each helper can write into it without checking first;
    // mkpath also succeeds when the folder already exists.
    const QString dir = TestRegistry::sandbox() + QStringLiteral("/media");
    QDir().mkpath(dir);
    return dir;
}

QString solidPicture(const QString &name, QColor colour)
{
    // Forty by thirty pixels in one colour throughout, so the centre pixel shows that colour
    // however the picture is scaled.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = mediaDir() + QLatin1Char('/') + name;
    // An empty path means the save failed; callers that check for an empty path then fail early
    // instead of loading nothing.
    return image.save(path) ? path : QString();
}

QString svgPicture(const QString &name)
{
    // The SVG fills its whole 40 by 30 canvas with one blue rectangle, the same look as the blue
    // raster pictures.
    return MediaMaker::file(mediaDir() + QLatin1Char('/') + name,
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                            "<rect width=\"40\" height=\"30\" fill=\"#0000ff\"/></svg>");
}

// Waits until the player's load timer has run out.
void settle(Player &player)
{
    // Waits up to two seconds; QTRY_VERIFY keeps processing events meanwhile, so the timer's
    // timeout and the load behind it can run.
    QTRY_VERIFY_WITH_TIMEOUT(!player.load_timer->isActive(), 2000);
}

QColor shownCentre(const Player &player)
{
    // An empty frame gives an invalid QColor, which rows that expect nothing shown compare against
    // QColor().
    const QImage image = player.PictureFrame->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// The player on the offscreen platform: pictures, animations, the letterbox,
// finding renamed files, linked controls and the rate box. No video is drawn
// here; real playback runs under an X server (tst_player_playback).
class PlayerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Player> player;

    Player &shownPlayer()
    {
        // Replaces any earlier player, so each call starts from a fresh one; the unique_ptr
        // destroys the previous player.
        player = std::make_unique<Player>(nullptr, false);
        player->resize(320, 260);
        player->show();
        return *player;
    }

private Q_SLOTS:
    // Runs after every slot, even a failed one, so no player window is left behind for the next
    // test.
    void cleanup() { player.reset(); }

    void letterboxMargins_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("hasMedia");
        QTest::addColumn<QMargins>("margins");
        // Without a medium the margins are half of each side, so the content area is zero: 200 by
        // 100 gives 100 and 50.
        QTest::newRow("no medium takes the whole area") << QSize(200, 100) << 1.8 << false << QMargins(100, 50, 100, 50);
        // A zero height gives the medium zero width, so the whole width of 200 is split into 100
        // and 100.
        QTest::newRow("no height") << QSize(200, 0) << 1.8 << true << QMargins(100, 0, 100, 0);
        // At ratio 2.0 a height of 100 needs a width of 200; the 100 spare pixels of 300 go 50 to
        // each side.
        QTest::newRow("wider area: side bands") << QSize(300, 100) << 2.0 << true << QMargins(50, 0, 50, 0);
        // A width of 200 at ratio 2.0 gives a height of 100; the 100 spare pixels of 200 go 50
        // above and 50 below.
        QTest::newRow("taller area: top and bottom") << QSize(200, 200) << 2.0 << true << QMargins(0, 50, 0, 50);
        QTest::newRow("same shape") << QSize(200, 100) << 2.0 << true << QMargins();
        // A width of 301 leaves 101 spare pixels, and each side gets 50: the odd pixel is dropped,
        // not rounded up.
        QTest::newRow("truncated to whole pixels") << QSize(301, 100) << 2.0 << true << QMargins(50, 0, 50, 0);
        // Ratio 0.5 at height 100 gives a width of 50, which leaves 150, so 75 on each side.
        QTest::newRow("portrait medium") << QSize(200, 100) << 0.5 << true << QMargins(75, 0, 75, 0);
    }

    void letterboxMargins()
    {
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        QFETCH(bool, hasMedia);
        QFETCH(QMargins, margins);
        QCOMPARE(MediaWidget::letterboxMargins(size, ratio, hasMedia), margins);
    }

    void picturesShowWithoutControls_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("PNG") << solidPicture(QStringLiteral("blue.png"), Qt::blue);
        QTest::newRow("JPEG") << solidPicture(QStringLiteral("blue.jpg"), Qt::blue);
        QTest::newRow("SVG") << svgPicture(QStringLiteral("blue.svg"));
        QTest::newRow("GIF of one frame") << MediaMaker::gif(mediaDir() + QStringLiteral("/one.gif"), 1);
    }

    void picturesShowWithoutControls()
    {
        QFETCH(QString, path);
        // An empty path means the picture could not be written, which would otherwise look like a
        // failed load.
        QVERIFY(!path.isEmpty());
        Player &p = shownPlayer();
        p.playFile(path);
        settle(p);
        QVERIFY(p.current_media);
        QCOMPARE(p.current_media->filename(), path);
        QCOMPARE(p.media_stack->currentWidget(), p.PictureFrame);
        QVERIFY(!p.PictureFrame->pixmap().isNull());
        // A picture needs no movie; the test expects the play button, rate box and slider hidden,
        // with play disabled, while the control bar itself stays visible.
        QVERIFY(!p.movie);
        QVERIFY(!p.playBtn->isVisible());
        QVERIFY(!p.rate_spinner->isVisible());
        QVERIFY(!p.seek_slider->isVisible());
        QVERIFY(p.playerControls->isVisible());
        QVERIFY(!p.playBtn->isEnabled());
    }

    void pictureIsScaledIntoTheFrame()
    {
        Player &p = shownPlayer();
        p.playFile(solidPicture(QStringLiteral("wide.png"), Qt::blue));
        settle(p);
        const QSize shown = p.PictureFrame->pixmap().size();
        QVERIFY(shown.width() <= p.PictureFrame->width());
        QVERIFY(shown.height() <= p.PictureFrame->height());
        // Scaling keeps the shape: one side fills the frame and the other is no longer than the
        // frame.
        QVERIFY(shown.width() == p.PictureFrame->width() || shown.height() == p.PictureFrame->height());
        QCOMPARE(shownCentre(p), QColor(Qt::blue));
    }

    void animationPlaysOnceWithTheSliderStepping()
    {
        const QString gif = MediaMaker::gif(mediaDir() + QStringLiteral("/twelve.gif"), 12);
        QVERIFY(!gif.isEmpty());
        Player &p = shownPlayer();
        p.playFile(gif);
        settle(p);
        QVERIFY(p.movie);
        // Twelve frames give a slider range that ends at 11, one step per frame.
        QCOMPARE(p.seek_slider->maximum(), 11);
        QVERIFY(p.playBtn->isVisible());
        QVERIFY(p.seek_slider->isEnabled());
        QList<int> seen;
        QElapsedTimer clock;
        clock.start();
        // Samples the slider every 10 ms while the movie runs, for at most five seconds, and
        // records a value only when it changes.
        while (p.movie && p.movie->state() == QMovie::Running && clock.elapsed() < 5000) {
            if (seen.isEmpty() || seen.last() != p.seek_slider->value())
                seen << p.seek_slider->value();
            QTest::qWait(10);
        }
        QCOMPARE(p.movie->state(), QMovie::NotRunning);
        QCOMPARE(p.seek_slider->value(), 11);
        // At least six distinct values in rising order show that the slider followed the frames
        // instead of jumping to the end.
        QVERIFY2(seen.size() >= 6, qPrintable(QStringLiteral("slider values seen: %1").arg(seen.size())));
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        // It played once: it stays at the last frame.
        QTest::qWait(300);
        QCOMPARE(p.movie->state(), QMovie::NotRunning);
        QCOMPARE(p.seek_slider->value(), 11);
        // Play after the end starts it again from its first frames.
        p.playBtn->click();
        QCOMPARE(p.movie->state(), QMovie::Running);
        // The slider falls back below the last frame once the restarted movie moves.
        QTRY_VERIFY(p.seek_slider->value() < 11);
    }

    void playPausesAndResumesAnAnimation()
    {
        Player &p = shownPlayer();
        p.playFile(MediaMaker::gif(mediaDir() + QStringLiteral("/pause.gif"), 12));
        settle(p);
        QVERIFY(p.movie);
        p.playBtn->click();
        QCOMPARE(p.movie->state(), QMovie::Paused);
        // Waits 250 ms and expects the same frame, so the paused movie did not advance.
        const int frame = p.seek_slider->value();
        QTest::qWait(250);
        QCOMPARE(p.seek_slider->value(), frame);
        p.playBtn->click();
        QCOMPARE(p.movie->state(), QMovie::Running);
    }

    void sliderJumpsToAFrame()
    {
        Player &p = shownPlayer();
        p.playFile(MediaMaker::gif(mediaDir() + QStringLiteral("/seek.gif"), 12));
        settle(p);
        // The click pauses the running movie, so the frame set through the slider is still current
        // when it is read back.
        p.playBtn->click();
        p.seek_slider->setValue(7);
        QCOMPARE(p.movie->currentFrameNumber(), 7);
    }

    void stopDropsTheAnimation()
    {
        Player &p = shownPlayer();
        p.playFile(MediaMaker::gif(mediaDir() + QStringLiteral("/stop.gif"), 12));
        settle(p);
        QVERIFY(p.movie);
        // Stop is expected to drop the movie and the medium at once, clear the frame, disable the
        // controls and hide the media stack; the second check after 300 ms catches a frame the old
        // movie draws late.
        p.Stop();
        QVERIFY(!p.movie);
        QVERIFY(!p.current_media);
        QVERIFY(p.PictureFrame->pixmap().isNull());
        QTest::qWait(300);
        QVERIFY(p.PictureFrame->pixmap().isNull());
        QVERIFY(!p.playBtn->isEnabled());
        QVERIFY(!p.seek_slider->isEnabled());
        QVERIFY(!p.media_stack->isVisible());
    }

    void renamedFileIsFoundByItsId_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("shown");
        const QString dir = mediaDir() + QStringLiteral("/renamed");
        QDir().mkpath(dir);
        // Red is written before green, but b sorts after a, so the row that expects green shows
        // that the match follows name order, not the order of writing.
        solidPicture(QStringLiteral("renamed/b_id42.png"), Qt::red);
        solidPicture(QStringLiteral("renamed/a_id42.png"), Qt::green);
        solidPicture(QStringLiteral("renamed/c_id4.png"), Qt::yellow);
        // A file whose id is letters; the row with id.* expects nothing shown, so that text is not
        // matched as a pattern against files such as this one.
        solidPicture(QStringLiteral("renamed/dot_idXY.png"), Qt::magenta);
        QTest::newRow("first of the same id in name order") << dir + QStringLiteral("/gone_id42.png") << QColor(Qt::green);
        QTest::newRow("another extension") << dir + QStringLiteral("/gone_id42.jpg") << QColor(Qt::green);
        // id4 must not match the id42 files, only c_id4.
        QTest::newRow("ids compared whole") << dir + QStringLiteral("/gone_id4.png") << QColor(Qt::yellow);
        QTest::newRow("no pattern made of the name") << dir + QStringLiteral("/gone_id.*.png") << QColor();
        QTest::newRow("no id") << dir + QStringLiteral("/gone.png") << QColor();
    }

    void renamedFileIsFoundByItsId()
    {
        QFETCH(QString, stored);
        QFETCH(QColor, shown);
        Player &p = shownPlayer();
        p.playFile(stored);
        settle(p);
        QCOMPARE(shownCentre(p), shown);
        // A medium is kept only when a file was found, so current_media exists exactly when a
        // colour is expected.
        QCOMPARE(p.current_media.has_value(), shown.isValid());
        QVERIFY(!p.playBtn->isEnabled());
    }

    void sameMediumLoadsNothingAndAReplacementAlways()
    {
        Player &p = shownPlayer();
        const QString first = solidPicture(QStringLiteral("first.png"), Qt::blue);
        const QString second = solidPicture(QStringLiteral("second.png"), Qt::green);
        const MediaObject medium(first, QStringLiteral("sign"));
        p.load(medium, true);
        // load is called directly, and the pixmap's cacheKey shows whether a new picture was set.
        const qint64 shownKey = p.PictureFrame->pixmap().cacheKey();
        p.load(medium, true);
        // Loading the same medium again keeps the same pixmap, so nothing was reloaded.
        QCOMPARE(p.PictureFrame->pixmap().cacheKey(), shownKey);
        MediaObject replaced = medium;
        replaced.setFilename(second);
        QVERIFY(replaced.isReplaced());
        p.load(replaced, true);
        QCOMPARE(shownCentre(p), QColor(Qt::green));
        const qint64 replacedKey = p.PictureFrame->pixmap().cacheKey();
        p.load(replaced, true);
        // A replaced medium is loaded anew every time, even when it equals the one already shown.
        QVERIFY(p.PictureFrame->pixmap().cacheKey() != replacedKey);
        // A direct naming waits for the load timer.
        p.onLoadMediaFile(medium);
        // onLoadMediaFile changes nothing until the load timer runs, so the replacement is still
        // current here.
        QCOMPARE(p.current_media, std::optional<MediaObject>(replaced));
        p.load_timer->start();
        settle(p);
        QCOMPARE(shownCentre(p), QColor(Qt::blue));
    }

    void closedLoadGateShowsNothingNew()
    {
        Player &p = shownPlayer();
        p.playFile(solidPicture(QStringLiteral("gate1.png"), Qt::blue));
        settle(p);
        // While the player is disabled, playFile leaves the blue picture up, even after the timer
        // has run.
        p.disable();
        p.playFile(solidPicture(QStringLiteral("gate2.png"), Qt::green));
        settle(p);
        QCOMPARE(shownCentre(p), QColor(Qt::blue));
        p.enable();
        // Once enabled, the same green file loads, so the earlier refusal left nothing behind that
        // blocks it.
        p.playFile(solidPicture(QStringLiteral("gate2.png"), Qt::green));
        settle(p);
        QCOMPARE(shownCentre(p), QColor(Qt::green));
    }

    void linkedPlayersActTogether()
    {
        const QString gif = MediaMaker::gif(mediaDir() + QStringLiteral("/linked.gif"), 12);
        Player a(nullptr, false);
        Player b(nullptr, false);
        for (Player *p : {&a, &b}) {
            p->resize(200, 200);
            p->show();
            p->playFile(gif);
            settle(*p);
            QVERIFY(p->movie);
        }
        // Linked in both directions, so a click on either player reaches the other.
        a.linkControls(&b, true);
        b.linkControls(&a, true);
        a.playBtn->click();
        QCOMPARE(a.movie->state(), QMovie::Paused);
        QCOMPARE(b.movie->state(), QMovie::Paused);
        b.playBtn->click();
        QCOMPARE(a.movie->state(), QMovie::Running);
        QCOMPARE(b.movie->state(), QMovie::Running);
        // Pressing the slider pauses both players before any seek.
        Q_EMIT a.seek_slider->sliderPressed();
        QCOMPARE(a.movie->state(), QMovie::Paused);
        QCOMPARE(b.movie->state(), QMovie::Paused);
        // A frame the first player is not on yet (both ran on their own
        // until paused), so that moving its slider is a change.
        const int target = a.seek_slider->value() == 5 ? 6 : 5;
        a.seek_slider->setValue(target);
        // Moving a's slider moves b's slider and b's movie to the same frame.
        QCOMPARE(b.seek_slider->value(), target);
        QCOMPARE(b.movie->currentFrameNumber(), target);
        // From the default 4, which is 1 x, one step down gives 3; both boxes show it, and it sets
        // a's rate to 0.75.
        b.rate_spinner->stepBy(-1);
        QCOMPARE(a.rate_spinner->value(), 3);
        QCOMPARE(a.PlaybackRate, 0.75);
        // Only a is unlinked: a click on a then runs only a, while b stays paused.
        a.linkControls(&b, false);
        QVERIFY(!a.linked_player);
        a.playBtn->click();
        QCOMPARE(a.movie->state(), QMovie::Running);
        QCOMPARE(b.movie->state(), QMovie::Paused);
    }

    void rateBoxWraps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("rate");
        // Values 1 to 4 stand for 0.25 x to 1 x, and a step past either end wraps to the other
        // end.
        QTest::newRow("up from 1 x wraps") << 4 << 1 << QStringLiteral("0.25 x") << 0.25;
        QTest::newRow("down from 0.25 x wraps") << 1 << -1 << QStringLiteral("1 x") << 1.0;
        QTest::newRow("0.5 x") << 1 << 1 << QStringLiteral("0.5 x") << 0.5;
        QTest::newRow("0.75 x") << 4 << -1 << QStringLiteral("0.75 x") << 0.75;
    }

    void rateBoxWraps()
    {
        QFETCH(int, start);
        QFETCH(int, steps);
        QFETCH(QString, text);
        QFETCH(double, rate);
        Player &p = shownPlayer();
        // A new player starts at 4, that is 1 x.
        QCOMPARE(p.rate_spinner->value(), 4);
        QCOMPARE(p.rate_spinner->toolTip(), QStringLiteral("Playback rate"));
        p.rate_spinner->setValue(start);
        p.rate_spinner->stepBy(steps);
        QCOMPARE(p.rate_spinner->text(), text);
        QCOMPARE(p.PlaybackRate, rate);
    }

    void secondStartKeepsTheFirstStop()
    {
        LoadTimer timer;
        int ticks = 0;
        // Counts timeouts, because the load timer fires again and again while it runs.
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        QElapsedTimer clock;
        clock.start();
        timer.start();
        QTest::qWait(150);
        // A second start 150 ms in must not push back the stop: the timer still ends within 330 ms
        // of the first start.
        timer.start();
        while (timer.isActive() && clock.elapsed() < 2000)
            QTest::qWait(5);
        QVERIFY2(clock.elapsed() < 330, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(clock.elapsed() >= LoadTimer::RUN_MS);
        // More than ten timeouts show that it ticks often during its run, not only once at the
        // end.
        QVERIFY(ticks > 10);
    }

    void emptyPlayerShowsOnlyTheBackground()
    {
        Player &p = shownPlayer();
        // A null sign empties the player, and the media widget then asks for no room.
        p.onModelReset(SignPtr());
        settle(p);
        QVERIFY(!p.current_media);
        QCOMPARE(p.media_widget->sizeHint(), QSize(0, 0));
        QVERIFY(!p.playBtn->isEnabled());
    }
};

TALVO_TEST(PlayerTest)

#include "tst_player.moc"
