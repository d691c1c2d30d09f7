#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How media files are named inside a dictionary and how their kind is told,
// and how two program versions compare.
//
// Every media file of a dictionary's media folders is named with a clean name,
// "_id", the id of the record that owns it and the extension, so that a file
// can be found again by its record's id.
namespace MediaNames {

// The file name split at its last point ("clip.mp4" gives "clip" and ".mp4");
// a name made only of leading points has no extension.
struct SplitName
{
    QString stem;
    QString extension;
};
SplitName splitExtension(const QString &fileName);

// Lower-cased extension of the last path component, with its point; empty
// when there is none.
QString lowerExtension(const QString &path);

// Cleans a media path: the file name keeps only characters that are safe on
// every platform, its "_id" part and its extension are kept as they are, and
// the whole path is normalised. An empty path gives an empty text.
QString sanitizePath(const QString &path);

// Shortens a file stem longer than 100 characters to 82 characters, and a
// file name longer than 255 bytes of UTF-8 (with its id and extension) until
// it fits; a single "_id" part stays whole. With `update` the file is moved
// to the shorter name; when that move fails the old path is returned.
QString checkFilepathLength(const QString &path, bool update = false);

// Puts "_id" and the id before the extension, replacing an id already there.
QString joinFilenameId(const QString &fileName, const QString &id);
QString joinFilenameId(const QString &fileName, qint64 id);

// The four media folders of a dictionary, by name.
const QStringList &mediaFolders();

// The folder of an extra media file stored as `storedPath`: the extra folder
// the path names (also under its older name without "_"), else
// "_extra_pictures" for a picture and "_extra_videos" for anything else.
QString extraMediaFolder(const QString &storedPath);

// Number of frames of a file read as an animation; 0 when it cannot be read.
int gifFrameCount(const QString &path);

// A video by extension, or a GIF of more than one frame.
bool isVideo(const QString &path);
// A picture by extension (not GIF), or a GIF of exactly one frame.
bool isPicture(const QString &path);

// Whether a file name can name a media file of a dictionary: a video or
// picture extension, never a file of the dictionary's own (".json", ".lock",
// ".user").
bool isMediaFileName(const QString &fileName);
// The same, or the ".old" copy an import keeps of such a file.
bool isMediaFileOrOldCopy(const QString &fileName);

const QStringList &video_extensions();
const QStringList &picture_extensions();
// The video list followed by the picture list.
const QStringList &media_extensions();

} // namespace MediaNames
