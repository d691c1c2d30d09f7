/*
 * Wraps one libvlc instance and its media player and turns the player's events into Qt signals.
 * The constructor points libvlc at the shipped plugin folder, builds the instance from options(),
 * creates the player and attaches four events. onVlcEvent receives those events on libvlc's thread
 * and queues the matching signal onto this object's thread. releaseMediaPlayer and the destructor
 * tear down in reverse order. setShippedFolder only affects players built after it is called.
 */
#include "signpage/vlc_playback.h"

#include <QByteArray>
#include <QDir>
#include <QMetaObject>
#include <vector>
#include <vlc/vlc.h>

namespace {

const libvlc_event_type_t kEvents[] = {libvlc_MediaPlayerPaused, libvlc_MediaPlayerPlaying,
                                       libvlc_MediaPlayerPositionChanged, libvlc_MediaPlayerOpening};

QString &shippedFolder()
{
    static QString folder;
    return folder;
}

// A VLC_PLUGIN_PATH already in the environment wins, and a shipped folder without a plugins
// subfolder leaves the variable unset.
void pointAtPlugins()
{
    if (shippedFolder().isEmpty() || qEnvironmentVariableIsSet("VLC_PLUGIN_PATH"))
        return;
    const QString plugins = shippedFolder() + QStringLiteral("/plugins");
    if (QDir(plugins).exists())
        qputenv("VLC_PLUGIN_PATH", QFile::encodeName(plugins));
}

} // namespace

QStringList VlcPlayback::options()
{
    QStringList list{QStringLiteral("--verbose=-1"), QStringLiteral("--ignore-config"),
                     QStringLiteral("--play-and-pause"), QStringLiteral("--no-video-title-show"),
                     QStringLiteral("--quiet")};
#if defined(Q_OS_LINUX)
    // On Linux this gives six options, with the output choice at index 3, ahead of
    // --no-video-title-show.
    list.insert(3, QStringLiteral("--vout=xcb_x11"));
#endif
    return list;
}

void VlcPlayback::setShippedFolder(const QString &folder)
{
    shippedFolder() = folder;
}

VlcPlayback::VlcPlayback(QObject *parent)
    : QObject(parent)
{
    pointAtPlugins();
    const QStringList list = options();
    // texts owns the UTF-8 bytes and argv points into them. argv is filled in a second loop so
    // that texts no longer grows while pointers are taken, and both vectors outlive the libvlc_new
    // call.
    std::vector<QByteArray> texts;
    std::vector<const char *> argv;
    for (const QString &option : list)
        texts.push_back(option.toUtf8());
    for (const QByteArray &text : texts)
        argv.push_back(text.constData());
    vlcInstance = libvlc_new(int(argv.size()), argv.data());
    // With no instance there is no player, so mediaPlayer stays null and releaseMediaPlayer does
    // nothing.
    if (!vlcInstance)
        return;
    mediaPlayer = libvlc_media_player_new(vlcInstance);
    if (mediaPlayer)
        attachEvents();
}

VlcPlayback::~VlcPlayback()
{
    // The player is released before the instance it was created from.
    releaseMediaPlayer();
    if (vlcInstance)
        libvlc_release(vlcInstance);
}

void VlcPlayback::releaseMediaPlayer()
{
    if (!mediaPlayer)
        return;
    libvlc_media_player_stop(mediaPlayer);
    detachEvents();
    libvlc_media_player_release(mediaPlayer);
    // Clearing the pointer makes later calls, including the destructor's, return at once.
    mediaPlayer = nullptr;
}

void VlcPlayback::attachEvents()
{
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(mediaPlayer);
    for (libvlc_event_type_t type : kEvents)
        libvlc_event_attach(events, type, &VlcPlayback::onVlcEvent, this);
}

void VlcPlayback::detachEvents()
{
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(mediaPlayer);
    for (libvlc_event_type_t type : kEvents)
        libvlc_event_detach(events, type, &VlcPlayback::onVlcEvent, this);
}

// Runs on libvlc's thread: posts the kind of event and nothing else. A post
// that arrives after this object is gone is dropped by Qt.
void VlcPlayback::onVlcEvent(const libvlc_event_t *event, void *self)
{
    auto *playback = static_cast<VlcPlayback *>(self);
    void (VlcPlayback::*signal)() = nullptr;
    switch (event->type) {
    case libvlc_MediaPlayerPaused:
        signal = &VlcPlayback::paused;
        break;
    case libvlc_MediaPlayerPlaying:
        signal = &VlcPlayback::playing;
        break;
    case libvlc_MediaPlayerPositionChanged:
        signal = &VlcPlayback::positionChanged;
        break;
    case libvlc_MediaPlayerOpening:
        signal = &VlcPlayback::opening;
        break;
    default:
        return;
    }
    QMetaObject::invokeMethod(playback, [playback, signal] { Q_EMIT(playback->*signal)(); }, Qt::QueuedConnection);
}

#include "moc_vlc_playback.cpp"
