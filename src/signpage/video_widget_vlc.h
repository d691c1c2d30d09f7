#pragma once

#include "core/json_store.h"
#include "model/media_object.h"
#include "model/sign_records.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>

class DeletedOverlay;
class LoadTimer;
class MediaChoice;
class MediaWidget;
class ProjectManager;
class QLabel;
class QMovie;
class QPushButton;
class QPushButtonElidedText;
class QSlider;
class QStackedWidget;
class RateSpinBox;
class VlcPlayback;
struct libvlc_media_player_t;

// The media player: a video that libvlc draws into a native child window, a
// still picture or an animated picture, with a play/pause button, a rate box
// and a seek slider under it. Callers never load a medium directly: they name
// the next medium and the load timer loads it a moment later.
//
// In editing mode a player built with the media button shows, under its
// controls, the file of the video shown, marks new, replaced and missing
// files in red and lets the user replace the video. A medium marked for
// deletion is covered by a translucent red layer.
//
// Video is drawn only on the X11 platform (xcb); elsewhere (the offscreen
// tests) the player shows pictures and animations, binds no video output and
// starts no video.
class Player : public QWidget
{
    Q_OBJECT

public:
    explicit Player(ProjectManager *manager, bool folder_btn = true, QWidget *parent = nullptr);
    ~Player() override;

    // The window's media choice, used by the media button.
    void setMediaChoice(MediaChoice *choice) { mediaChoice = choice; }

    int rotation() const;
    void linkControls(Player *other, bool on);
    void hidePlayerControls();
    void showPlayerControls();
    void setScale();
    void disable() { load_flag = false; }
    void enable() { load_flag = true; }
    // The manager's tests; nothing for an empty path.
    static std::optional<bool> isVideo(const QString &path);
    static std::optional<bool> isPicture(const QString &path);
    QSize scaledMovieSize(const QString &path) const;
    void setPxm(const QPixmap &pixmap);
    void loadPicture(const QString &path);
    void loadAnimatedGif(const QString &path);
    void playFile(const QString &path);
    void load(const std::optional<MediaObject> &media, bool start = false, bool reload = false);
    void setCurrentAspectRatio(const MediaObject &media);
    void enablePlayControls(bool on);
    void playPause();

    // The libvlc media player; null once released.
    libvlc_media_player_t *MediaPlayer() const;
    // Stops, detaches and releases the media player before the player ends
    // (the comparison dialog does so for its two players); later calls and
    // the player's own end release nothing twice.
    void releaseMediaPlayer();

    // ---- editing mode ------------------------------------------------------
    bool dirty() const;
    void setBtnDisplay(const std::optional<QString> &path);
    void enterEditingMode();
    void leaveEditingMode();
    void setDeletedView();
    void setNormalView();
    // The media button's text and tool tip for `path` (computed also without
    // the button).
    QString btnText() const { return buttonText; }
    QString btnToolTip() const { return buttonToolTip; }

    // ---- state (names as the callers use them) -----------------------------
    QPointer<Player> linked_player;
    bool editing = false;
    bool load_flag = true;
    std::optional<MediaObject> current_media;
    std::optional<MediaObject> next_media;
    double current_aspect_ratio = 1.8;
    double PlaybackRate = 1;
    bool first_load = true;

    QLabel *MediaFrame = nullptr;
    QLabel *PictureFrame = nullptr;
    QStackedWidget *media_stack = nullptr;
    QSlider *seek_slider = nullptr;
    QWidget *playerControls = nullptr;
    QPushButton *playBtn = nullptr;
    RateSpinBox *rate_spinner = nullptr;
    MediaWidget *media_widget = nullptr;
    LoadTimer *load_timer = nullptr;
    QPointer<QMovie> movie;
    QPushButtonElidedText *AddEditMediaBtn = nullptr;
    QColor btnTextColor;
    const QColor editColor = QColor(Qt::red);
    QPointer<DeletedOverlay> deleted_overlay;

public Q_SLOTS:
    void onProjectClosed();
    void pauseAtStart();
    void onModelReset(const SignPtr &sign);
    void onLoadTimerTimeout();
    void onSliderPressed();
    void onPlayerPosChanged();
    void onSeek(int value);
    void onPlayPauseBtn();
    void Stop();
    void onLoadMediaFile(const std::optional<MediaObject> &media);
    void setRate(int value);
    void onPlayerPaused();
    void onPlayerPlaying();
    void onPlayerOpening();
    void onDeleteSign(bool on);
    void onVideoDelete(bool on);
    void setDeletedOverlay(bool on);
    void changeCurrentMedia();

Q_SIGNALS:
    // The user replaced the shown video: the replacement, the window's answer
    // code and the sentence texts that came with it (an empty list when none).
    void amendCurrentVideo(const MediaObject &media, int response, const Json &texts);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildFrames();
    void buildMediaButton();
    void buildControls();
    void buildLayout();
    void connectToWindow();
    bool videoOutput() const { return drawsVideo; }
    // The file of a medium: its file name, or a file of the same id in its
    // folder when that is gone; empty when there is none.
    static QString findFile(const QString &filename);
    bool mediaChanged(const std::optional<MediaObject> &media, bool reload) const;
    void stopAnimation();
    void showFile(const QString &file, bool start);
    void showVideo(const QString &file);
    void startVideo(const QString &file);
    void showNothing();
    void setPlayIcon(bool playing);
    void toggleAnimation();
    void syncLinkedPosition();
    void onMovieFrame(int frame);
    QColor buttonColour(const QString &path) const;
    bool sentenceSaved(const QString &path) const;
    SignPtr currentSign() const;
    void setButtonLook(const QString &text, const QString &toolTip, const std::optional<QColor> &colour);
    void resetButton();
    void reportVlcFailure();

    ProjectManager *pm;
    MediaChoice *mediaChoice = nullptr;
    VlcPlayback *vlc = nullptr;
    bool drawsVideo = false;
    bool resizedOnce = false;
    QString buttonText;
    QString buttonToolTip;
};
