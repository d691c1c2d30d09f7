#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

struct libvlc_event_t;
struct libvlc_instance_t;
struct libvlc_media_player_t;

// One libvlc instance with one media player, as a player owns them for its
// whole life. libvlc reports its events on a thread of its own; the handler
// only posts the kind of event to this object's thread, where the signals
// are emitted in the order the events came. Events are detached before the
// media player is released, and every libvlc object is released exactly
// once, also when the media player was released early
// (`releaseMediaPlayer`).
class VlcPlayback : public QObject
{
    Q_OBJECT

public:
    // The options every instance is made with, in order.
    static QStringList options();
    // The folder shipped beside the program that holds libvlc's plug-in
    // folder "plugins"; VLC_PLUGIN_PATH points there unless it is already set.
    static void setShippedFolder(const QString &folder);

    // Makes the instance and the media player; `isValid` tells whether both
    // exist.
    explicit VlcPlayback(QObject *parent = nullptr);
    ~VlcPlayback() override;

    bool isValid() const { return vlcInstance && mediaPlayer; }
    // Null when it could not be made or after `releaseMediaPlayer`.
    libvlc_media_player_t *player() const { return mediaPlayer; }
    libvlc_instance_t *instance() const { return vlcInstance; }

    // Stops the media player, detaches its events and releases it. Later
    // calls do nothing.
    void releaseMediaPlayer();

Q_SIGNALS:
    void paused();
    void playing();
    void positionChanged();
    void opening();

private:
    static void onVlcEvent(const libvlc_event_t *event, void *self);
    void attachEvents();
    void detachEvents();

    libvlc_instance_t *vlcInstance = nullptr;
    libvlc_media_player_t *mediaPlayer = nullptr;
};
