#pragma once

#include "model/media_hash.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// What the hash look-ups need from the records of the open dictionary.
class MediaRecordIndex
{
public:
    enum class Kind {
        Sign,     // sign videos, in dictionary order
        Sentence, // sentence videos: signs, their senses and sentences in order
        Extra,    // extra videos and pictures of every sign, in order
    };
    // Gets the stored path and hash of one record; returns true to stop.
    using Visitor = std::function<bool(const QString &path, const MediaHash &hash)>;

    virtual ~MediaRecordIndex() = default;
    virtual void visitMedia(Kind kind, const Visitor &visit) const = 0;
};

// Where the media of a dictionary live and how media files are recognised by
// their content: MD5 digests in 32 lower-case hexadecimal digits, an empty
// text for none. JSON files are hashed over a fixed re-serialised form, so
// the hash does not depend on how the file was written.
class MediaHashes
{
public:
    // `dataDir` is the folder of the open dictionary file (empty when none is
    // open); `records` gives the stored hashes of its media (may be null).
    explicit MediaHashes(const QString &dataDir = QString(), const MediaRecordIndex *records = nullptr);

    // Media folders.
    std::optional<QString> data_dir() const;
    // "sent" gives _sentences, "ex_video" _extra_videos, "ex_picture"
    // _extra_pictures, any other word _signs.
    QString get_root(const QString &mediaType = QStringLiteral("sign")) const;
    // As get_root, with "ex_media" resolved by the kind of the file.
    QString getTypeDir(const QString &mediaType, const QString &path) const;
    // The path lies inside the dictionary folder.
    bool isInProject(const QString &path) const;

    // The stored hash for a file inside the dictionary, else the computed one.
    QString getHash(const QString &path) const;
    // The stored hash of the record that uses a file of the dictionary's media
    // folders; an empty text when no record uses it; nothing for any other
    // folder.
    std::optional<QString> getOriginalHash(const QString &path) const;
    // MD5 computed from the file; an empty text on any failure.
    static QString getFreshHash(const QString &path);

    // Where the file, or one with the same content, lies in the dictionary:
    // the path itself when it is inside; nothing for a missing file.
    std::optional<QString> fileInProject(const QString &path, const QString &mediaType) const;
    // A dictionary file with the same MD5, searching the given kind first
    // ("sign", "sent", "ex_video", "ex_picture" or "ex_media"); else empty.
    QString getFileByHash(const QString &path, const QString &mediaType) const;

    // The fixed text form of JSON content that hashes are taken over.
    static QByteArray canonicalJson(const nlohmann::ordered_json &content);
    static QString jsonContentHash(const nlohmann::ordered_json &content);

private:
    QString m_dataDir;
    const MediaRecordIndex *m_records = nullptr;
};
