/*
 * Converts a MediaObject between its eight-slot list form and a JSON array, and keeps its import
 * adjustments in one shared, read-only block that each setter replaces instead of editing. The
 * list and JSON forms use the same slot order. fromJson turns the array into variants and then
 * goes through fromList, so both readers apply the same defaults. Crop, transcode crop and
 * rotation are gathered by the constructor and by adjust. When all three are empty the block is
 * dropped, so a record without adjustments holds a null pointer, and equality compares it as an
 * empty Adjustments.
 */
#include "model/media_object.h"

#include <QVariantList>
#include <QVariantMap>
#include <nlohmann/json.hpp>

namespace {

// A null path stays null instead of becoming an empty text, so "none" survives the conversion.
QString forwardSlashes(const QString &path)
{
    if (path.isNull())
        return path;
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Only a null text becomes JSON null; any other text, an empty one included, becomes a JSON
// string.
nlohmann::ordered_json textToJson(const QString &text)
{
    if (text.isNull())
        return nullptr;
    return text.toStdString();
}

// The crop slot may hold any plain value.
nlohmann::ordered_json variantToJson(const QVariant &value)
{
    // Every integer kind is written through toLongLong. Lists and maps recurse, with map keys
    // coming out in QVariantMap's sorted order. Any other type falls back to its text form.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QVariantList: {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const QVariant &item : value.toList())
            array.push_back(variantToJson(item));
        return array;
    }
    case QMetaType::QVariantMap: {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object[it.key().toStdString()] = variantToJson(it.value());
        return object;
    }
    default:
        return value.toString().toStdString();
    }
}

// Integers come back as qint64 whatever their size, so an int crop written earlier reads back as a
// LongLong. JSON null, or anything not matched here, gives an invalid QVariant.
QVariant jsonToVariant(const nlohmann::ordered_json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return QVariant(value.get<qint64>());
    if (value.is_number_float())
        return value.get<double>();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_array()) {
        QVariantList list;
        for (const auto &item : value)
            list.append(jsonToVariant(item));
        return list;
    }
    if (value.is_object()) {
        QVariantMap map;
        for (const auto &[key, item] : value.items())
            map.insert(QString::fromStdString(key), jsonToVariant(item));
        return map;
    }
    return QVariant();
}

// The four values are read as width, height, x, y, matching toList. Any other count gives no
// transcode crop; a null slot, for example, arrives here as an empty list. An item that is not a
// number becomes 0.
std::optional<TranscodeCrop> cropFromList(const QVariantList &values)
{
    if (values.size() != 4)
        return std::nullopt;
    return TranscodeCrop{values.at(0).toInt(), values.at(1).toInt(), values.at(2).toInt(), values.at(3).toInt()};
}

} // namespace

// This relies on m_filename being declared before m_origFilename. An empty original name takes the
// already converted file name, so a fresh record does not count as replaced.
MediaObject::MediaObject(const QString &filename, const QString &mediatype, const QVariant &crop,
                         const std::optional<TranscodeCrop> &transcode_crop, int rotation, const QVariant &id,
                         const QString &hash, const QString &orig_filename)
    : m_filename(forwardSlashes(filename))
    , m_id(id)
    , m_hash(hash)
    , m_origFilename(orig_filename.isEmpty() ? m_filename : forwardSlashes(orig_filename))
    , m_mediatype(mediatype)
{
    // A block is allocated only when something is set.
    const Adjustments adjustments{crop, transcode_crop, rotation};
    if (!adjustments.isNone())
        m_adjustments = std::make_shared<const Adjustments>(adjustments);
}

MediaObject MediaObject::fromList(const QVariantList &values)
{
    // A missing slot and a null slot both give a null QString, so "none" is kept, not turned into
    // an empty text.
    const auto text = [&values](int slot) {
        const QVariant value = values.value(slot);
        return value.isNull() ? QString() : value.toString();
    };
    // A null id falls back to the default id 0. For example, a list holding only "a.mp4" gives a
    // null media type, no adjustments, id 0, an empty hash and "a.mp4" as its original name.
    const QVariant id = values.value(5);
    return MediaObject(text(0), text(1), values.value(2), cropFromList(values.value(3).toList()),
                       values.value(4).toInt(), id.isNull() ? QVariant(qint64(0)) : id,
                       values.size() > 6 ? values.at(6).toString() : QString(), text(7));
}

QVariantList MediaObject::toList() const
{
    // The transcode crop is written as a four-item list in cropFromList's order; without one the
    // slot holds an invalid QVariant.
    QVariant crop;
    if (const std::optional<TranscodeCrop> transcode = transcode_crop())
        crop = QVariantList{transcode->width, transcode->height, transcode->x, transcode->y};
    return {m_filename, mediatype(), this->crop(), crop, rotation(), m_id, m_hash.toString(), m_origFilename};
}

MediaObject MediaObject::fromJson(const nlohmann::ordered_json &values)
{
    QVariantList list;
    // Input that is not an array gives an empty list, and so a default record with a null file
    // name.
    if (values.is_array()) {
        for (const auto &value : values)
            list.append(jsonToVariant(value));
    }
    return fromList(list);
}

nlohmann::ordered_json MediaObject::toJson() const
{
    nlohmann::ordered_json crop = nullptr;
    if (const std::optional<TranscodeCrop> transcode = transcode_crop())
        crop = {transcode->width, transcode->height, transcode->x, transcode->y};
    return nlohmann::ordered_json::array({textToJson(m_filename), textToJson(mediatype()), variantToJson(this->crop()),
                                          crop, rotation(), variantToJson(m_id), m_hash.toString().toStdString(),
                                          textToJson(m_origFilename)});
}

InternedTexts &MediaObject::MediaTypes::texts()
{
    // A function-local static: one table shared by every record, built on first use, with
    // initialization made thread-safe by the language.
    static InternedTexts types;
    return types;
}

void MediaObject::adjust(const std::function<void(Adjustments &)> &change)
{
    // This is copy-on-write. The current block is copied, changed and replaced, so other records
    // that share the old block keep it unchanged. A result with nothing set drops the pointer.
    Adjustments adjustments = m_adjustments ? *m_adjustments : Adjustments();
    change(adjustments);
    if (adjustments.isNone())
        m_adjustments.reset();
    else
        m_adjustments = std::make_shared<const Adjustments>(std::move(adjustments));
}

void MediaObject::setCrop(const QVariant &crop)
{
    adjust([&crop](Adjustments &adjustments) { adjustments.crop = crop; });
}

void MediaObject::setTranscodeCrop(const std::optional<TranscodeCrop> &crop)
{
    adjust([&crop](Adjustments &adjustments) { adjustments.transcodeCrop = crop; });
}

void MediaObject::setRotation(int rotation)
{
    adjust([rotation](Adjustments &adjustments) { adjustments.rotation = rotation; });
}

void MediaObject::setFilename(const QString &filename)
{
    m_filename = forwardSlashes(filename);
}

void MediaObject::setOrigFilename(const QString &filename)
{
    m_origFilename = forwardSlashes(filename);
}

void MediaObject::replaceFile(const MediaObject &chosen)
{
    m_filename = chosen.m_filename;
    m_hash = chosen.m_hash;
}

bool MediaObject::isGif() const
{
    return m_filename.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
}

bool operator==(const MediaObject &a, const MediaObject &b)
{
    // Adjustments are compared by value, so a null block equals an empty one, and two records with
    // equal values but separate blocks compare equal.
    const auto adjustments = [](const MediaObject &media) {
        return media.m_adjustments ? *media.m_adjustments : MediaObject::Adjustments();
    };
    return a.m_filename == b.m_filename && a.m_mediatype == b.m_mediatype && adjustments(a) == adjustments(b)
        && a.m_id == b.m_id && a.m_hash == b.m_hash && a.m_origFilename == b.m_origFilename;
}
