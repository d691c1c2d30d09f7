#pragma once

#include "model/media_import_context.h"

#include <QString>
#include <QStringList>
#include <functional>

// Brings the videos of a dictionary folder down to the transcode settings in
// force: every ".mp4" file below the folder whose frames are higher than
// `max_height` is transcoded again, and the dictionary's file is replaced
// (through a temporary file beside it, renamed over it) only by a successful,
// non-empty result. Videos no higher are left as they are, byte for byte.
// Links, hidden files and files in linked folders are not looked at. The
// caller holds the dictionary's full lock.
class VideoRetranscoder
{
public:
    // Asked before each video (`done` of `total` finished, the video's path)
    // and every tenth of a second while one is transcoded (`path` is then the
    // video in work); answering false stops the work.
    using KeepGoing = std::function<bool(int done, int total, const QString &path)>;

    struct Outcome
    {
        QStringList replaced; // the videos transcoded again
        QStringList failed;   // oversized videos left as they were
        bool stopped = false; // the caller stopped the work
    };

    VideoRetranscoder(const QString &dictionaryDir, const MediaImportContext &context);

    // The ".mp4" files below the folder, with "/" separators, in the order of
    // the folder walk.
    QStringList videos() const;
    Outcome run(const KeepGoing &keepGoing = {});

private:
    // Transcodes one video again; false when its file was not replaced.
    bool retranscode(const QString &video, const std::function<bool()> &keepGoing);

    QString dictionaryDir;
    MediaImportContext context;
};
