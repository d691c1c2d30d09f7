#pragma once

#include "core/json_store.h"

#include <QString>
#include <optional>

// What the user chose in the window's media choice: the file, the texts that
// came with a file already in the dictionary (a mapping from written-language
// id, as text, to the text; empty when none), and the answer code (2: a
// replaced video; 3: the dictionary's own copy; 4: the chosen file).
struct MediaChoiceAnswer
{
    QString filename;
    Json texts = Json::object();
    int response = 0;
};

// The media choice the main window offers the players and the extra-media
// strip. The window implements it; the panels get it through a setter, so
// they never know the window.
class MediaChoice
{
public:
    virtual ~MediaChoice() = default;
    // Lets the user choose a file of `mediaType` ("ex_media", "logo", ...);
    // nothing when the choice was cancelled or refused.
    virtual std::optional<MediaChoiceAnswer> getMediaFile(const QString &mediaType, bool change = false) = 0;
    // Lets the user choose a video that replaces `origFilename` of
    // `mediaType` ("sign" or "sent"); nothing when cancelled.
    virtual std::optional<MediaChoiceAnswer> changeCurrentMedia(const QString &origFilename,
                                                                const QString &mediaType) = 0;
    // Pauses both players before a file is chosen.
    virtual void pauseVideo() = 0;
};
