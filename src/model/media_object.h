#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// Crop applied when a video is transcoded.
struct TranscodeCrop
{
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const TranscodeCrop &, const TranscodeCrop &) = default;
};

// One media file as it travels between the sign records, the editor, the save
// road and the import wrappers: which file to use, its kind, how to crop and
// turn it on import, the id of its owner, its MD5 hash and the file the record
// started with. A record whose file name differs from its original file name
// stands for media replaced in the editor and not yet saved.
//
// The record is an ordered list of eight values (file name, media type, crop,
// transcode crop, rotation, id, hash, original file name); it is stored and
// read back in that form. A null QString stands for "none". Paths always use
// forward slashes.
class MediaObject
{
public:
    MediaObject() = default;
    explicit MediaObject(const QString &filename, const QString &mediatype = QString(),
                         const QVariant &crop = QVariant(),
                         const std::optional<TranscodeCrop> &transcode_crop = std::nullopt, int rotation = 0,
                         const QVariant &id = QVariant(qint64(0)), const QString &hash = QString(),
                         const QString &orig_filename = QString());

    // The eight values in slot order; missing values take their defaults.
    static MediaObject fromList(const QVariantList &values);
    QVariantList toList() const;
    static MediaObject fromJson(const nlohmann::ordered_json &values);
    nlohmann::ordered_json toJson() const;

    QString filename() const { return m_filename; }
    void setFilename(const QString &filename);
    QString mediatype() const { return m_mediatype; }
    void setMediatype(const QString &mediatype) { m_mediatype = mediatype; }
    QVariant crop() const { return m_crop; }
    void setCrop(const QVariant &crop) { m_crop = crop; }
    std::optional<TranscodeCrop> transcode_crop() const { return m_transcodeCrop; }
    void setTranscodeCrop(const std::optional<TranscodeCrop> &crop) { m_transcodeCrop = crop; }
    int rotation() const { return m_rotation; }
    void setRotation(int rotation) { m_rotation = rotation; }
    // An integer id, or a temporary text id ("n", "nn", ...).
    QVariant id() const { return m_id; }
    void setId(const QVariant &id) { m_id = id; }
    QString getHash() const { return m_hash; }
    // Stores the text form of the value.
    void setHash(const QVariant &hash) { m_hash = hash.toString(); }
    QString orig_filename() const { return m_origFilename; }
    void setOrigFilename(const QString &filename);

    // The file name's extension is ".gif", in any case.
    bool isGif() const;
    // The file to use differs from the file the record started with.
    bool isReplaced() const { return m_filename != m_origFilename; }

    friend bool operator==(const MediaObject &a, const MediaObject &b);

private:
    QString m_filename;
    QString m_mediatype;
    QVariant m_crop;
    std::optional<TranscodeCrop> m_transcodeCrop;
    int m_rotation = 0;
    QVariant m_id = QVariant(qint64(0));
    QString m_hash;
    QString m_origFilename;
};

Q_DECLARE_METATYPE(MediaObject)
