#pragma once

#include <QString>
#include <optional>

// A media file of the merged dictionary. A path read from either version
// counts only as a base name in its own media folder: where it pointed
// before (the staging folder, A's folder, anywhere else) is never used.
struct MergeMediaFile
{
    QString folder; // "_signs", "_sentences", "_extra_videos" or "_extra_pictures"
    QString name;   // a plain file name
    bool secondary = false; // taken from B's side of its row

    // The stored path, "/folder/name".
    QString stored() const;
    QString relative() const { return folder + QLatin1Char('/') + name; }

    // The file that `path` names in `folder`; nothing when its base name is
    // not a plain file name (an empty path, "..").
    static std::optional<MergeMediaFile> named(const QString &path, const QString &folder, bool secondary);
    // The same for an extra media file, whose folder is the extra folder its
    // path names, else the one of its kind.
    static std::optional<MergeMediaFile> extraMedia(const QString &path, bool secondary);
};

// Where the media of a merge are read from, the one rule for comparing,
// showing and copying them: the primary version's folder (A) and the staging
// folder, which holds B's media that differ from A's. A file of B that is
// not staged is A's file of the same folder and name, which B shares
// unchanged.
class MergeMediaSources
{
public:
    MergeMediaSources(QString primaryDir, QString stagingDir);

    const QString &primaryDir() const { return m_primaryDir; }
    const QString &stagingDir() const { return m_stagingDir; }

    // Whether B's copy of the file lies in the staging folder (a regular
    // file; a link is never one).
    bool staged(const MergeMediaFile &file) const;
    // The file that stands for `file`: B's staged copy when it comes from B
    // and is staged, else A's file of that folder and name.
    QString source(const MergeMediaFile &file) const;
    // The folder `source` lies in (A's or the staging folder).
    const QString &sourceRoot(const MergeMediaFile &file) const;
    // Whether that file is a regular file of more than 0 bytes.
    bool hasContent(const MergeMediaFile &file) const;
    // The file a media path of B's records in `folder` stands for (see
    // source); the path unchanged when its base name is not a plain file
    // name (an empty path).
    QString standIn(const QString &path, const QString &folder) const;

private:
    QString m_primaryDir;
    QString m_stagingDir;
};
