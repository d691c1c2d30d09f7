#pragma once

#include "model/interned_text.h"
#include "model/media_hash.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <nlohmann/json_fwd.hpp>
#include <functional>
#include <memory>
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
    QVariant crop() const { return m_adjustments ? m_adjustments->crop : QVariant(); }
    void setCrop(const QVariant &crop);
    std::optional<TranscodeCrop> transcode_crop() const
    {
        return m_adjustments ? m_adjustments->transcodeCrop : std::nullopt;
    }
    void setTranscodeCrop(const std::optional<TranscodeCrop> &crop);
    int rotation() const { return m_adjustments ? m_adjustments->rotation : 0; }
    void setRotation(int rotation);
    // An integer id, or a temporary text id ("n", "nn", ...).
    QVariant id() const { return m_id; }
    void setId(const QVariant &id) { m_id = id; }
    QString getHash() const { return m_hash; }
    // Stores the text form of the value.
    void setHash(const QVariant &hash) { m_hash = hash.toString(); }
    QString orig_filename() const { return m_origFilename; }
    void setOrigFilename(const QString &filename);
    // Takes the file chosen in the editor in place of this one, with its
    // hash; the original file name stays, so the record counts as replaced.
    void replaceFile(const MediaObject &chosen);

    // The file name's extension is ".gif", in any case.
    bool isGif() const;
    // The file to use differs from the file the record started with.
    bool isReplaced() const { return m_filename != m_origFilename; }

    friend bool operator==(const MediaObject &a, const MediaObject &b);

private:
    // What an import does to the picture. Most records have none and share
    // nothing; records of a whole dictionary stay small that way.
    struct Adjustments
    {
        QVariant crop;
        std::optional<TranscodeCrop> transcodeCrop;
        int rotation = 0;

        bool isNone() const { return !crop.isValid() && !transcodeCrop && rotation == 0; }
        friend bool operator==(const Adjustments &, const Adjustments &) = default;
    };
    // Changes the adjustments by `change`, never those another copy shares.
    void adjust(const std::function<void(Adjustments &)> &change);

    QString m_filename;
    std::shared_ptr<const Adjustments> m_adjustments; // null: none
    QVariant m_id = QVariant(qint64(0));
    MediaHash m_hash;
    QString m_origFilename;
    // Media types are a few texts ("sign", "sent", ...).
    struct MediaTypes
    {
        static InternedTexts &texts();
    };
    InternedText<MediaTypes> m_mediatype;
};

Q_DECLARE_METATYPE(MediaObject)
