/*
 * Implements Player, the media viewer of the sign page: a stack of two labels, one a native window
 * libvlc draws video into and one for still pictures and GIF animations, with play, rate and seek
 * controls and an optional add-or-change button for editing mode. Loading goes in two steps:
 * callers set next_media and the load timer's timeout calls load, which skips unchanged media,
 * finds the file and routes it to showVideo, loadPicture or loadAnimatedGif. Two players can be
 * linked so that play, seek and rate follow each other. In editing mode the button's text and
 * colour show a missing, original or replaced medium.
 */
#include "signpage/video_widget_vlc.h"

#include "shell/dialog_answerer.h"
#include "manager/project_manager.h"
#include "model/media_path_finder.h"
#include "model/picture_wrapper.h"
#include "model/svg_picture.h"
#include "model/video_wrapper.h"
#include "signpage/deleted_overlay.h"
#include "signpage/load_timer.h"
#include "signpage/media_choice.h"
#include "signpage/media_kind.h"
#include "signpage/media_widget.h"
#include "signpage/q_push_button_elided_text.h"
#include "signpage/rate_spin_box.h"
#include "signpage/vlc_playback.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <vlc/vlc.h>

namespace {

// Page indexes in media_stack: the native video frame first, the picture and animation label
// second.
constexpr int kVideoPage = 0;
constexpr int kPicturePage = 1;
// Past 85 percent of its length a video is reloaded and restarted instead of resumed.
constexpr double kRestartPosition = 0.85;
// Position, as a fraction of the length, at which pauseAtStart leaves a playing video while its
// slider shows 0.
constexpr float kPausePosition = 0.2f;
const char kFrameStyle[] = "QLabel{background-color: palette(base);}";

bool isNewSign(const Sign &sign)
{
    const Json &id = sign.id;
    // A sign counts as new when it is flagged so or its id is null, numeric zero or an empty
    // string.
    const bool emptyId = id.is_null() || (id.is_number() && id.get<double>() == 0)
                         || (id.is_string() && id.get<std::string>().empty());
    return sign.isNew || emptyId;
}

QByteArray localPath(const QString &file)
{
    // Encodes the name the way the local file system expects, for libvlc_media_new_path.
    return QFile::encodeName(file);
}

} // namespace

Player::Player(ProjectManager *manager, bool folder_btn, QWidget *parent)
    : QWidget(parent)
    , pm(manager)
{
    setObjectName(QStringLiteral("Player"));
    // Video is only drawn on X11 (xcb), where the frame's window id is handed to libvlc; elsewhere
    // the play calls are skipped.
    drawsVideo = QGuiApplication::platformName() == QLatin1String("xcb");
    buildFrames();
    if (folder_btn)
        buildMediaButton();
    buildControls();
    buildLayout();
    // Playback is created after the widgets, since connectToWindow needs MediaFrame's native
    // window id.
    vlc = new VlcPlayback(this);
    // A playback object without a working library ends the program in reportVlcFailure.
    if (!vlc->isValid())
        reportVlcFailure();
    load_timer = new LoadTimer(this);
    // Every load runs through this timer, so several quick requests collapse into one load of the
    // last named medium.
    connect(load_timer, &QTimer::timeout, this, &Player::onLoadTimerTimeout);
    connectToWindow();
}

Player::~Player()
{
    // The animation is disconnected and deleted first, so no frame signal reaches a player being
    // destroyed.
    stopAnimation();
    delete deleted_overlay.data();
    // The media player stops drawing before its window goes.
    delete vlc;
    vlc = nullptr;
}

// ---- construction -----------------------------------------------------------

void Player::buildFrames()
{
    MediaFrame = new QLabel(this);
    MediaFrame->setObjectName(QStringLiteral("MediaFrame"));
    if (drawsVideo) {
        // A native window of its own, without making its parents native, gives libvlc a window to
        // draw into.
        MediaFrame->setAttribute(Qt::WA_DontCreateNativeAncestors);
        MediaFrame->setAttribute(Qt::WA_NativeWindow);
    }
    PictureFrame = new QLabel(this);
    PictureFrame->setObjectName(QStringLiteral("PictureFrame"));
    PictureFrame->setAlignment(Qt::AlignCenter);
    for (QLabel *frame : {MediaFrame, PictureFrame}) {
        frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        frame->setStyleSheet(QLatin1String(kFrameStyle));
    }
    media_stack = new QStackedWidget(this);
    media_stack->setObjectName(QStringLiteral("media_stack"));
    media_stack->addWidget(MediaFrame);
    media_stack->addWidget(PictureFrame);
    seek_slider = new QSlider(Qt::Horizontal, this);
    seek_slider->setObjectName(QStringLiteral("seek_slider"));
    // Video positions run from 0 to 100 percent; animations change the range to their frame count.
    seek_slider->setRange(0, 100);
    seek_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // valueChanged seeks, so code that only mirrors the position blocks the slider's signals
    // first.
    connect(seek_slider, &QSlider::valueChanged, this, &Player::onSeek);
    connect(seek_slider, &QSlider::sliderPressed, this, &Player::onSliderPressed);
}

void Player::buildMediaButton()
{
    AddEditMediaBtn = new QPushButtonElidedText(this);
    AddEditMediaBtn->setObjectName(QStringLiteral("AddEditMediaBtn"));
    AddEditMediaBtn->setFocusPolicy(Qt::NoFocus);
    AddEditMediaBtn->setMinimumWidth(20);
    // At most two text lines tall, so long paths are elided rather than wrapping the layout
    // higher.
    AddEditMediaBtn->setMaximumHeight(2 * AddEditMediaBtn->fontMetrics().lineSpacing());
    AddEditMediaBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    AddEditMediaBtn->setIcon(QIcon(QStringLiteral(":/open_file.png")));
    AddEditMediaBtn->hide();
    // The default text colour is kept to tell an unchanged medium from an edited one, which is
    // shown in editColor.
    btnTextColor = AddEditMediaBtn->palette().color(QPalette::ButtonText);
    connect(AddEditMediaBtn, &QPushButton::clicked, this, &Player::changeCurrentMedia);
}

void Player::buildControls()
{
    playBtn = new QPushButton(this);
    playBtn->setObjectName(QStringLiteral("playBtn"));
    playBtn->setFlat(true);
    playBtn->setFocusPolicy(Qt::NoFocus);
    playBtn->setIconSize(QSize(16, 16));
    setPlayIcon(false);
    playBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(playBtn, &QPushButton::clicked, this, &Player::onPlayPauseBtn);
    rate_spinner = new RateSpinBox(this);
    rate_spinner->setObjectName(QStringLiteral("rate_spinner"));
    rate_spinner->setFocusPolicy(Qt::NoFocus);
    rate_spinner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    rate_spinner->setMaximumWidth(72);
    // The rate starts at spinner step 4; RateSpinBox::rateOf turns steps into playback rates.
    rate_spinner->setValue(4);
    rate_spinner->setToolTip(tr("Playback rate"));
    connect(rate_spinner, &QSpinBox::valueChanged, this, &Player::setRate);
    playerControls = new QWidget(this);
    playerControls->setObjectName(QStringLiteral("playerControls"));
    playerControls->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(playerControls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(playBtn);
    row->addWidget(rate_spinner);
    // The controls start disabled and hidden until a video or animation is shown.
    enablePlayControls(false);
    hidePlayerControls();
}

void Player::buildLayout()
{
    // MediaWidget holds the controls and the stack and shapes them to the current aspect ratio.
    media_widget = new MediaWidget(this, playerControls, media_stack);
    media_widget->setObjectName(QStringLiteral("media_widget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(media_widget);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(3);
    row->addWidget(playerControls);
    row->addWidget(seek_slider);
    layout->addLayout(row);
    if (AddEditMediaBtn)
        layout->addWidget(AddEditMediaBtn);
}

void Player::connectToWindow()
{
    connect(vlc, &VlcPlayback::paused, this, &Player::onPlayerPaused);
    connect(vlc, &VlcPlayback::playing, this, &Player::onPlayerPlaying);
    connect(vlc, &VlcPlayback::positionChanged, this, &Player::onPlayerPosChanged);
    connect(vlc, &VlcPlayback::opening, this, &Player::onPlayerOpening);
    // Until this is set, load only records the medium and shows nothing.
    load_flag = true;
    libvlc_media_player_t *player = MediaPlayer();
    if (!player)
        return;
    // The rate chosen so far is applied to the new media player.
    libvlc_media_player_set_rate(player, float(PlaybackRate));
    if (drawsVideo)
        libvlc_media_player_set_xwindow(player, uint32_t(MediaFrame->winId()));
}

// Without a video library the program cannot go on: the user is told, and
// the program ends with status 1.
void Player::reportVlcFailure()
{
    QMessageBox box(QMessageBox::Critical, tr("Video error"),
                    tr("The video library could not be started.") + QLatin1Char('\n')
                        + tr("Talvo cannot play videos and will close."),
                    QMessageBox::Ok);
    DialogAnswerer::ask(box);
    // The program ends with status 1 right after the message is answered.
    std::exit(1);
}

libvlc_media_player_t *Player::MediaPlayer() const
{
    return vlc ? vlc->player() : nullptr;
}

void Player::releaseMediaPlayer()
{
    if (vlc)
        vlc->releaseMediaPlayer();
}

// ---- naming and loading media ------------------------------------------------

int Player::rotation() const
{
    // No medium means no rotation.
    return current_media ? current_media->rotation() : 0;
}

std::optional<bool> Player::isVideo(const QString &path)
{
    return MediaKind::isVideo(path);
}

std::optional<bool> Player::isPicture(const QString &path)
{
    return MediaKind::isPicture(path);
}

void Player::onLoadMediaFile(const std::optional<MediaObject> &media)
{
    // Through a panel's signal the load follows at once; a direct call only
    // names the medium.
    next_media = media;
    if (sender())
        load_timer->start();
}

void Player::playFile(const QString &path)
{
    // current_media is cleared so the timer always reloads, even when the same file is already
    // shown.
    next_media = MediaObject(path);
    current_media.reset();
    load_timer->start();
}

void Player::onModelReset(const SignPtr &sign)
{
    // Makes the next setScale schedule one more layout pass for the new sign.
    first_load = true;
    // A replacement shown so far is now saved or dropped with the sign
    // given: it is no change of this player any more.
    if (dirty())
        current_media.reset();
    if (sign && !sign->path.isEmpty()) {
        // The sign's selected video wins over its own media object.
        next_media = sign->selected_video.value_or(sign->media_object);
    } else {
        next_media.reset();
        // With no sign or no path the player stops and empties its view.
        Stop();
    }
    setNormalView();
}

void Player::onLoadTimerTimeout()
{
    // Only a different medium is loaded, always with autoplay; the shape is refreshed each time,
    // since libvlc pause and opening events also end up here.
    if (next_media != current_media)
        load(next_media, true);
    media_widget->setMediaShape(current_media.has_value(), current_aspect_ratio);
    media_widget->setWhiteBorders();
}

bool Player::mediaChanged(const std::optional<MediaObject> &media, bool reload) const
{
    // A forced reload or a missing new or current medium counts as a change; the same file name
    // counts only once replaced.
    if (reload || !media || !current_media)
        return true;
    if (media->filename() != current_media->filename())
        return true;
    return media->isReplaced();
}

QString Player::findFile(const QString &filename)
{
    if (filename.isEmpty())
        return QString();
    // An existing path is used as it is; otherwise the name is looked up as an id through
    // MediaPathFinder, which may give an empty string.
    if (QFileInfo::exists(filename))
        return filename;
    return MediaPathFinder(QString()).findPathById(filename);
}

void Player::load(const std::optional<MediaObject> &media, bool start, bool reload)
{
    const bool changed = mediaChanged(media, reload);
    // An empty medium leaves current_media alone here; the empty lookup below then reaches
    // showNothing, which clears it.
    if (media)
        current_media = media;
    if (!changed)
        return;
    stopAnimation();
    const QString file = media ? findFile(media->filename()) : QString();
    // Before connectToWindow only current_media is updated.
    if (!load_flag)
        return;
    if (file.isEmpty())
        showNothing();
    else
        showFile(file, start);
    // The button is only refreshed while visible; a file not found shows the stored name as
    // missing, and no medium shows Add video.
    if (AddEditMediaBtn && AddEditMediaBtn->isVisible()) {
        if (!file.isEmpty())
            setBtnDisplay(file);
        else
            setBtnDisplay(media ? std::optional<QString>(media->filename()) : std::nullopt);
    }
    media_stack->show();
}

void Player::showFile(const QString &file, bool start)
{
    // The found path goes into a copy, so current_media keeps its stored name.
    MediaObject shown = *current_media;
    shown.setFilename(file);
    setCurrentAspectRatio(shown);
    // Still pictures need no playback controls, so they are disabled and hidden.
    if (isPicture(file).value_or(false)) {
        media_stack->setCurrentIndex(kPicturePage);
        PictureFrame->setAttribute(Qt::WA_NoSystemBackground, false);
        enablePlayControls(false);
        hidePlayerControls();
        loadPicture(file);
        return;
    }
    enablePlayControls(true);
    showPlayerControls();
    // Pending events are handled so the controls are shown before the medium starts.
    QCoreApplication::processEvents();
    // GIFs play through QMovie on the picture page; the libvlc medium is cleared so nothing plays
    // behind them.
    if (shown.isGif()) {
        if (MediaPlayer())
            libvlc_media_player_set_media(MediaPlayer(), nullptr);
        media_stack->setCurrentIndex(kPicturePage);
        PictureFrame->setAttribute(Qt::WA_NoSystemBackground, true);
        loadAnimatedGif(file);
        return;
    }
    showVideo(file);
    if (start)
        startVideo(file);
}

void Player::showVideo(const QString &file)
{
    if (libvlc_media_player_t *player = MediaPlayer()) {
        // The player keeps its own reference to the new medium, so ours is released; the medium
        // read back is parsed from local data and released in turn.
        libvlc_media_t *media = libvlc_media_new_path(vlc->instance(), localPath(file).constData());
        libvlc_media_player_set_media(player, media);
        if (media)
            libvlc_media_release(media);
        if (libvlc_media_t *set = libvlc_media_player_get_media(player)) {
            libvlc_media_parse_with_options(set, libvlc_media_parse_local, 0);
            libvlc_media_release(set);
        }
    }
    media_widget->setMediaShape(true, current_aspect_ratio);
    media_widget->setWhiteBorders();
    // The slider goes back to the percent range an animation may have changed.
    seek_slider->setRange(0, 100);
    media_stack->setCurrentIndex(kVideoPage);
}

void Player::startVideo(const QString &file)
{
    // A path that is not a regular file stops the player instead of starting it.
    if (!QFileInfo(file).isFile()) {
        Stop();
        return;
    }
    // Playback only starts on X11, where the frame has been handed to libvlc.
    if (drawsVideo && MediaPlayer())
        libvlc_media_player_play(MediaPlayer());
}

void Player::showNothing()
{
    PictureFrame->clear();
    current_media.reset();
    enablePlayControls(false);
}

void Player::setCurrentAspectRatio(const MediaObject &media)
{
    const QString file = media.filename();
    QSize size;
    if (isPicture(file).value_or(false) || media.isGif())
        size = PictureWrapper(media, QString(), std::nullopt, nullptr, false).fsize();
    else if (isVideo(file).value_or(false))
        size = VideoWrapper(media).fsize();
    // Width over height, with 1.8 when the size is unknown; 1920×1080 gives about 1.78.
    const double ratio = size.height() > 0 ? double(size.width()) / size.height() : 1.8;
    // An unchanged ratio skips reshaping the media widget.
    if (ratio == current_aspect_ratio)
        return;
    current_aspect_ratio = ratio;
    media_widget->setMediaShape(true, ratio);
    media_widget->adjustSize();
}

// ---- pictures and animations ----------------------------------------------------

void Player::loadPicture(const QString &path)
{
    PictureFrame->resize(size());
    // Pictures are read at least 480 pixels high, or at the player's height when larger, and then
    // fitted by setPxm.
    const QImage image = SvgPicture::readPicture(path, qMax(480, height()));
    setPxm(QPixmap::fromImage(image));
}

void Player::setPxm(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    QPixmap shown = pixmap;
    // rotation() counts quarter turns of 90 degrees each.
    if (rotation() != 0)
        shown = shown.transformed(QTransform().rotate(90.0 * rotation()), Qt::SmoothTransformation);
    // Sizes of at least 1 keep the scaling valid before layout; the picture fits the height, then
    // the width if too wide, so 800×600 in a 400×200 frame becomes about 267×200.
    const int frameHeight = qMax(1, PictureFrame->height());
    const int frameWidth = qMax(1, PictureFrame->width());
    shown = shown.scaledToHeight(frameHeight, Qt::SmoothTransformation);
    if (shown.width() > frameWidth)
        shown = shown.scaledToWidth(frameWidth, Qt::SmoothTransformation);
    PictureFrame->setPixmap(shown);
}

QSize Player::scaledMovieSize(const QString &path) const
{
    const QSize first = QImageReader(path, "gif").size();
    // A frame not laid out yet keeps the animation's own size.
    if (first.isEmpty() || PictureFrame->size().isEmpty())
        return first;
    // Fits the first frame to the frame's height, then to its width if wider: 320×240 in a 600×300
    // frame has shape 1.33 and becomes 400×300.
    const double shape = double(first.width()) / first.height();
    double height = PictureFrame->height();
    double width = height * shape;
    if (width > PictureFrame->width()) {
        width = PictureFrame->width();
        height = width / shape;
    }
    return QSize(int(width), int(height));
}

void Player::loadAnimatedGif(const QString &path)
{
    // The movie belongs to the player and is deleted by stopAnimation; every frame is cached so
    // seeking backwards works.
    movie = new QMovie(path, "gif", this);
    movie->setCacheMode(QMovie::CacheAll);
    // The slider counts frames from 0 to frameCount − 1, or stays at 0 when the count is unknown.
    seek_slider->setRange(0, qMax(0, movie->frameCount() - 1));
    seek_slider->setEnabled(true);
    playBtn->setEnabled(true);
    showPlayerControls();
    movie->setScaledSize(scaledMovieSize(path));
    connect(movie, &QMovie::frameChanged, this, &Player::onMovieFrame);
    movie->start();
}

void Player::onMovieFrame(int frame)
{
    setPxm(movie->currentPixmap());
    // The slider is moved without firing onSeek, which would jump back to this same frame.
    const QSignalBlocker blocker(seek_slider);
    seek_slider->setValue(frame);
    // At the last frame the animation stops instead of looping, and the button shows play again.
    if (frame >= movie->frameCount() - 1) {
        movie->stop();
        setPlayIcon(false);
    }
}

void Player::stopAnimation()
{
    if (!movie)
        return;
    // Disconnecting first keeps a pending frame signal from reaching onMovieFrame while the movie
    // is deleted.
    movie->disconnect(this);
    movie->stop();
    delete movie.data();
}

void Player::toggleAnimation()
{
    // Expects a movie; playPause checks for one before calling this.
    switch (movie->state()) {
    case QMovie::Running:
        movie->setPaused(true);
        break;
    case QMovie::Paused:
        movie->setPaused(false);
        break;
    case QMovie::NotRunning:
        movie->start();
        break;
    }
}

// ---- controls --------------------------------------------------------------------

void Player::enablePlayControls(bool on)
{
    for (QWidget *control : {static_cast<QWidget *>(playBtn), static_cast<QWidget *>(rate_spinner),
                             static_cast<QWidget *>(seek_slider)})
        control->setEnabled(on);
}

void Player::hidePlayerControls()
{
    playBtn->hide();
    rate_spinner->hide();
    seek_slider->hide();
}

void Player::showPlayerControls()
{
    playBtn->show();
    rate_spinner->show();
    seek_slider->show();
}

void Player::setPlayIcon(bool playing)
{
    playBtn->setIcon(QIcon(playing ? QStringLiteral(":/pause.png") : QStringLiteral(":/play.png")));
}

void Player::onPlayPauseBtn()
{
    playPause();
    // The linked player's onPlayPauseBtn is also connected to this button; here both are moved to
    // the same position afterwards.
    if (linked_player)
        syncLinkedPosition();
}

void Player::playPause()
{
    if (!current_media)
        return;
    if (movie) {
        toggleAnimation();
        return;
    }
    // GIFs and media that are not video have nothing for libvlc to toggle.
    if (!isVideo(current_media->filename()).value_or(false) || current_media->isGif())
        return;
    QCoreApplication::processEvents();
    libvlc_media_player_t *player = MediaPlayer();
    if (!player)
        return;
    // An ended video or one past 85 percent is reloaded and started from the beginning; a playing
    // one pauses; otherwise the rate is reapplied and play resumes.
    if (libvlc_media_player_get_state(player) == libvlc_Ended
        || libvlc_media_player_get_position(player) > kRestartPosition) {
        load(current_media, true, true);
    } else if (libvlc_media_player_is_playing(player)) {
        libvlc_media_player_set_pause(player, 1);
    } else {
        libvlc_media_player_set_rate(player, float(PlaybackRate));
        if (drawsVideo)
            libvlc_media_player_play(player);
    }
}

void Player::syncLinkedPosition()
{
    libvlc_media_player_t *mine = MediaPlayer();
    libvlc_media_player_t *theirs = linked_player->MediaPlayer();
    if (!mine || !theirs)
        return;
    const float a = libvlc_media_player_get_position(mine);
    const float b = libvlc_media_player_get_position(theirs);
    // Both players move to the earlier position: 0.4 and 0.6 both become 0.4.
    if (a == b)
        return;
    const float lower = qMin(a, b);
    libvlc_media_player_set_position(mine, lower);
    libvlc_media_player_set_position(theirs, lower);
}

void Player::onSeek(int value)
{
    // For animations the value is a frame number, not a percentage.
    if (movie) {
        movie->jumpToFrame(value);
        QCoreApplication::processEvents();
        // The movie is checked again because the handled events may have deleted it.
        if (movie)
            setPxm(movie->currentPixmap());
        return;
    }
    if (libvlc_media_player_t *player = MediaPlayer())
        libvlc_media_player_set_position(player, value / 100.0f);
}

void Player::onSliderPressed()
{
    if (libvlc_media_player_t *player = MediaPlayer()) {
        if (libvlc_media_player_is_playing(player))
            libvlc_media_player_set_pause(player, 1);
    }
    // Pressing the slider pauses whichever kind of medium is playing, so dragging does not fight
    // playback.
    if (movie && movie->state() == QMovie::Running)
        movie->setPaused(true);
}

void Player::onPlayerPosChanged()
{
    libvlc_media_player_t *player = MediaPlayer();
    // While an animation shows, the slider belongs to it and libvlc positions are ignored.
    if (!player || movie)
        return;
    const QSignalBlocker blocker(seek_slider);
    seek_slider->setValue(qRound(libvlc_media_player_get_position(player) * 100));
}

void Player::pauseAtStart()
{
    libvlc_media_player_t *player = MediaPlayer();
    if (!player || !libvlc_media_player_is_playing(player))
        return;
    // A medium whose file cannot be found is left as it is.
    if (current_media && !QFileInfo::exists(findFile(current_media->filename())))
        return;
    // Slider updates here do not seek: libvlc sits at 20 percent while the slider shows 0.
    const QSignalBlocker blocker(seek_slider);
    libvlc_media_player_set_pause(player, 1);
    libvlc_media_player_set_position(player, kPausePosition);
    seek_slider->setValue(0);
}

void Player::setRate(int value)
{
    // Stored first, so a player created later in connectToWindow or a resume in playPause uses the
    // same rate.
    PlaybackRate = RateSpinBox::rateOf(value);
    if (libvlc_media_player_t *player = MediaPlayer())
        libvlc_media_player_set_rate(player, float(PlaybackRate));
}

void Player::Stop()
{
    // Stops libvlc and any animation, then hides and resets every view and control.
    if (libvlc_media_player_t *player = MediaPlayer())
        libvlc_media_player_stop(player);
    stopAnimation();
    media_stack->hide();
    PictureFrame->clear();
    current_media.reset();
    seek_slider->setValue(0);
    seek_slider->setEnabled(false);
    setPlayIcon(false);
    playBtn->setEnabled(false);
}

void Player::setScale()
{
    // The first call after a model reset, or the first ever, schedules one more pass on the next
    // event-loop turn; clearing the flags makes that pass run only once.
    if (first_load || !resizedOnce) {
        // The layout settles once more after the first resize. Events are not
        // processed here: this runs inside resize events, while Qt walks
        // lists of widgets that an event processed now could delete.
        first_load = false;
        resizedOnce = true;
        QTimer::singleShot(0, this, &Player::setScale);
    }
    if (libvlc_media_player_t *player = MediaPlayer())
        libvlc_video_set_scale(player, 0);
    media_widget->setMediaShape(current_media.has_value(), current_aspect_ratio);
    media_widget->setWhiteBorders();
}

void Player::linkControls(Player *other, bool on)
{
    // Unlinking removes just the connections the linking branch made.
    if (!on) {
        if (linked_player) {
            disconnect(playBtn, nullptr, linked_player, nullptr);
            disconnect(seek_slider, nullptr, linked_player->seek_slider, nullptr);
            disconnect(seek_slider, &QSlider::sliderPressed, linked_player, nullptr);
            disconnect(rate_spinner, nullptr, linked_player->rate_spinner, nullptr);
        }
        linked_player = nullptr;
        return;
    }
    linked_player = other;
    // Links one way, from this player's controls to the other's; linking both ways takes a call on
    // each player.
    connect(playBtn, &QPushButton::clicked, other, &Player::onPlayPauseBtn);
    connect(seek_slider, &QSlider::valueChanged, other->seek_slider, &QSlider::setValue);
    connect(seek_slider, &QSlider::sliderPressed, other, &Player::onSliderPressed);
    connect(rate_spinner, &QSpinBox::valueChanged, other->rate_spinner, &QSpinBox::setValue);
}

void Player::onProjectClosed()
{
    editing = false;
    current_media.reset();
    next_media.reset();
    // The aspect ratio goes back to its default of 1.8.
    current_aspect_ratio = 1.8;
    enablePlayControls(false);
    hidePlayerControls();
    Stop();
}

// ---- libvlc events (on the interface thread) -------------------------------------

void Player::onPlayerPaused()
{
    setPlayIcon(false);
    // A pause from libvlc also runs the deferred load, picking up any medium named meanwhile.
    onLoadTimerTimeout();
}

void Player::onPlayerPlaying()
{
    setPlayIcon(true);
}

void Player::onPlayerOpening()
{
    onLoadTimerTimeout();
}

// ---- events ------------------------------------------------------------------------

void Player::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        rate_spinner->setToolTip(tr("Playback rate"));
        // The button text is rebuilt so its "Add video" or "Missing video" words follow the new
        // language.
        setBtnDisplay(current_media ? std::optional<QString>(current_media->filename()) : std::nullopt);
    }
    QWidget::changeEvent(event);
}

void Player::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A still picture is read again at the new size; animations keep their scaled size.
    if (media_stack->currentIndex() == kPicturePage && current_media && !movie)
        loadPicture(findFile(current_media->filename()));
    setScale();
}

void Player::closeEvent(QCloseEvent *event)
{
    // The medium is taken off the player before the window closes.
    if (libvlc_media_player_t *player = MediaPlayer())
        libvlc_media_player_set_media(player, nullptr);
    setDeletedOverlay(false);
    QWidget::closeEvent(event);
}

// ---- editing mode ----------------------------------------------------------------------

bool Player::dirty() const
{
    // A medium counts as dirty only once it has been replaced.
    return current_media && current_media->isReplaced();
}

SignPtr Player::currentSign() const
{
    // Without a project manager there is no current sign.
    return pm ? pm->sign : SignPtr();
}

bool Player::sentenceSaved(const QString &path) const
{
    const SignPtr sign = currentSign();
    if (!sign)
        return false;
    for (const Sense &sense : sign->senses) {
        for (const Sentence &sentence : sense.sentences) {
            // A sentence video counts as saved when any sentence of any sense has this exact path.
            if (sentence.path == path)
                return true;
        }
    }
    return false;
}

QColor Player::buttonColour(const QString &path) const
{
    if (!current_media)
        return QColor();
    const SignPtr sign = currentSign();
    const bool newSign = !sign || isNewSign(*sign);
    const QString type = current_media->mediatype();
    if (type == QLatin1String("sign")) {
        const QString original = sign ? sign->media_object.orig_filename() : QString();
        // A sign video is shown in editColor when its path differs from the sign's original file
        // or the sign is new, else in the normal text colour.
        return (path != original || newSign) ? editColor : btnTextColor;
    }
    if (type == QLatin1String("sent"))
        return (current_media->isReplaced() || newSign || !sentenceSaved(path)) ? editColor : btnTextColor;
    // Other media types give an invalid colour, which leaves the button's style as it was.
    return QColor();
}

void Player::setBtnDisplay(const std::optional<QString> &path)
{
    // No path offers to add a video; a path that is not a file is shown as missing with its file
    // name, and its full path in the tooltip.
    if (!path || !QFileInfo(*path).isFile()) {
        if (!path) {
            setButtonLook(QStringLiteral("<< %1 >>").arg(tr("Add video")), tr("Click to add video"), editColor);
        } else {
            const QString missing = tr("Missing video:");
            setButtonLook(QStringLiteral("<< %1 %2 >>").arg(missing, QFileInfo(*path).fileName()),
                          QStringLiteral("%1 %2<br><br>%3")
                              .arg(missing, path->toHtmlEscaped(), tr("Click to find and add video")),
                          editColor);
        }
        return;
    }
    const QColor colour = buttonColour(*path);
    setButtonLook(*path, tr("Click to change video"), colour.isValid() ? std::optional<QColor>(colour) : std::nullopt);
}

void Player::setButtonLook(const QString &text, const QString &toolTip, const std::optional<QColor> &colour)
{
    // Text and tooltip are remembered even when this player has no button.
    buttonText = text;
    buttonToolTip = toolTip;
    if (!AddEditMediaBtn)
        return;
    AddEditMediaBtn->setText(text);
    AddEditMediaBtn->setToolTip(toolTip);
    if (colour)
        AddEditMediaBtn->setStyleSheet(QStringLiteral("color: %1").arg(colour->name()));
}

void Player::enterEditingMode()
{
    editing = true;
    // Entering editing mode pauses a playing video near its start.
    pauseAtStart();
    if (AddEditMediaBtn)
        AddEditMediaBtn->show();
    // The button shows the found path if any, else the stored name (so marked missing), else the
    // sign's file, else Add video.
    if (current_media) {
        const QString found = findFile(current_media->filename());
        setBtnDisplay(found.isEmpty() ? current_media->filename() : found);
    } else if (const SignPtr sign = currentSign()) {
        setBtnDisplay(sign->media_object.filename());
    } else {
        setBtnDisplay(std::nullopt);
    }
}

void Player::resetButton()
{
    if (!AddEditMediaBtn)
        return;
    AddEditMediaBtn->hide();
    // The button is hidden and restored to its Add video look with its default colour.
    AddEditMediaBtn->setText(QStringLiteral("<< %1 >>").arg(tr("Add video")));
    AddEditMediaBtn->setStyleSheet(QString());
    AddEditMediaBtn->update();
}

void Player::leaveEditingMode()
{
    editing = false;
    pauseAtStart();
    setEnabled(true);
    resetButton();
    // Both frames are emptied on leaving editing mode.
    MediaFrame->clear();
    PictureFrame->clear();
    setDeletedOverlay(false);
}

void Player::changeCurrentMedia()
{
    // Without a media chooser the button does nothing.
    if (!mediaChoice)
        return;
    if (!current_media) {
        const SignPtr sign = currentSign();
        if (!sign)
            return;
        // With no medium loaded, the sign's own file and type are taken as the ones to replace.
        current_media = MediaObject(sign->media_object.filename(), sign->media_object.mediatype());
    }
    const std::optional<MediaChoiceAnswer> answer =
        mediaChoice->changeCurrentMedia(current_media->orig_filename(), current_media->mediatype());
    // A cancelled choice or an empty file name changes nothing.
    if (!answer || answer->filename.isEmpty())
        return;
    MediaObject replacement = *current_media;
    // The replacement keeps the current medium's other fields, with the new file and its hash,
    // which is empty without a project manager.
    replacement.setFilename(answer->filename);
    replacement.setHash(pm ? pm->getHash(answer->filename) : QString());
    next_media = replacement;
    load_timer->start();
    // The replacement is loaded through the timer, and the texts sent along are an empty object
    // when the chooser gave none.
    const Json texts = answer->texts.is_null() ? Json::object() : answer->texts;
    Q_EMIT amendCurrentVideo(replacement, answer->response, texts);
}

void Player::onDeleteSign(bool on)
{
    onVideoDelete(on);
    if (AddEditMediaBtn) {
        AddEditMediaBtn->setStyleSheet(
            on ? QStringLiteral("color: %1; text-decoration: line-through;").arg(editColor.name()) : QString());
    }
    update();
    QCoreApplication::processEvents();
}

void Player::onVideoDelete(bool on)
{
    // Without a medium there is nothing to mark as deleted.
    if (!current_media)
        return;
    setDeletedOverlay(on);
    if (on)
        setDeletedView();
    else
        setNormalView();
}

void Player::setDeletedView()
{
    // The deleted view only pauses a playing video near its start.
    pauseAtStart();
}

void Player::setNormalView()
{
    if (AddEditMediaBtn)
        AddEditMediaBtn->setStyleSheet(QStringLiteral("color: %1").arg(btnTextColor.name()));
}

void Player::setDeletedOverlay(bool on)
{
    // Turning the overlay off closes and deletes it, so the next deletion builds a new one.
    if (!on) {
        if (deleted_overlay) {
            deleted_overlay->close();
            delete deleted_overlay.data();
        }
        return;
    }
    if (!deleted_overlay)
        deleted_overlay = new DeletedOverlay(this);
    deleted_overlay->showOver();
}

#include "moc_video_widget_vlc.cpp"
