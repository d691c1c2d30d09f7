#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>

// Reading what ffmpeg prints about a video into the probe table (keys
// "filename", "size", "duration", "fwidth", "fheight", "fps", "bitrate"; a key
// is absent when the output did not give it), and reading its progress.
namespace VideoProbe {

// Hours, minutes and seconds separated by colons, in seconds; 0 for any other
// text.
double toSecs(const QString &text);

// Reads the "Duration" and stream lines of ffmpeg's output; later lines
// overwrite earlier values.
void readVideoInfo(const QByteArray &output, QVariantMap &info);

// Adds the file name and size, and the duration and bit rate derived from
// them. A duration of "N/A" (an animation) is computed from the frame count
// and the frame rate.
void completeInfo(const QString &path, QVariantMap &info);

// Seconds done according to the last progress report ("time=...") in a chunk
// of ffmpeg's output; nothing when the chunk holds none.
std::optional<double> lastProgressTime(const QByteArray &chunk);

} // namespace VideoProbe
