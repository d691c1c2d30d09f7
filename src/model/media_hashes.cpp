/*
 * Locates a dictionary's media folders and identifies media files by their MD5 content hash. A
 * file inside the dictionary folder takes the hash its record stores, which is found through the
 * MediaRecordIndex visitor. A file outside it is hashed from its bytes. JSON files are first
 * parsed and rewritten in one fixed text form before hashing. getFileByHash combines the two: it
 * hashes a file, then searches the records kind by kind for a matching hash.
 */
#include "model/media_hashes.h"

#include "core/json_store.h"
#include "model/media_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString normalised(const QString &path)
{
    return QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// `path` is `folder` or lies inside it (whole path components, not a text
// prefix: "/a/dict2" is not inside "/a/dict").
bool liesIn(const QString &path, const QString &folder)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString inner = normalised(path);
    const QString outer = normalised(folder);
    // cleanPath keeps a trailing slash only on a root such as "/", which is then used as the
    // prefix as it is, not as "//".
    return inner == outer || inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

// Escapes a string the fixed way: printable ASCII as is, the usual short
// escapes, every other UTF-16 unit as \uXXXX in lower-case hexadecimal.
void appendString(std::string &out, const std::string &utf8)
{
    static const char hexDigits[] = "0123456789abcdef";
    out += '"';
    const QString text = QString::fromStdString(utf8);
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        switch (c) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        default:
            if (c >= 0x20 && c <= 0x7e) {
                out += char(c);
            } else {
                out += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += hexDigits[(c >> shift) & 0xf];
            }
        }
    }
    out += '"';
}

// A decimal number in its shortest round-trip form: positional notation for
// decimal exponents from -4 up to 15 (always with a fraction, "1.0"),
// scientific notation with a signed exponent of at least two digits
// otherwise ("1e-05", "1.5e+16").
void appendDouble(std::string &out, double value)
{
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char buffer[64];
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double: 123.45 gives "1.2345e+02".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    // The digits are gathered without the point, so 123.45 yields digits "12345" and exponent 2,
    // hence point 3 and "123.45" below.
    const int exponent = std::stoi(scientific.substr(e + 1));
    if (!mantissa.empty() && mantissa.front() == '-') {
        out += '-';
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (const char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    const int count = int(digits.size());
    const int point = exponent + 1; // digits before the decimal point
    // 1e-5 has point -4 and is written "1e-05"; 1e16 has point 17 and is written "1e+16".
    if (point <= -4 || point > 16) {
        out += digits.front();
        if (count > 1)
            out += '.' + digits.substr(1);
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (point <= 0) {
        // Below one, zeros are put after "0.": 0.001 has point -2 and gives "0.001".
        out += "0." + std::string(std::size_t(-point), '0') + digits;
    } else if (point >= count) {
        // Whole numbers are padded with zeros and always end in ".0": 1e15 gives "1", fifteen
        // zeros and ".0", and zero gives "0.0".
        out += digits + std::string(std::size_t(point - count), '0') + ".0";
    } else {
        out += digits.substr(0, std::size_t(point)) + '.' + digits.substr(std::size_t(point));
    }
}

void appendIndent(std::string &out, int depth)
{
    out.append(std::size_t(depth) * 4, ' ');
}

void appendValue(std::string &out, const nlohmann::ordered_json &value, int depth)
{
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
    case Type::object:
    case Type::array: {
        const bool object = value.is_object();
        // Empty containers stay on one line, so {} and [] hash the same however they were spaced
        // in the file.
        if (value.empty()) {
            out += object ? "{}" : "[]";
            return;
        }
        out += object ? "{\n" : "[\n";
        bool first = true;
        // Members keep the order the ordered_json holds them in, one per line, indented four
        // spaces per level and separated by a comma and a newline.
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ",\n";
            first = false;
            appendIndent(out, depth + 1);
            if (object) {
                appendString(out, it.key());
                out += ": ";
            }
            appendValue(out, it.value(), depth + 1);
        }
        out += '\n';
        appendIndent(out, depth);
        out += object ? '}' : ']';
        return;
    }
    case Type::string:
        appendString(out, value.get_ref<const std::string &>());
        return;
    case Type::number_integer:
        // Integers have no fraction, so a parsed 1 and 1.0 give different texts and so different
        // hashes.
        out += std::to_string(value.get<std::int64_t>());
        return;
    case Type::number_unsigned:
        out += std::to_string(value.get<std::uint64_t>());
        return;
    case Type::number_float:
        appendDouble(out, value.get<double>());
        return;
    case Type::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case Type::null:
    // Binary and discarded values have no JSON text of their own, so they are written like null.
    case Type::binary:
    case Type::discarded:
        out += "null";
        return;
    }
}

} // namespace

// The folder is stored normalised for liesIn and get_root; an empty folder stays empty and means
// no dictionary is open.
MediaHashes::MediaHashes(const QString &dataDir, const MediaRecordIndex *records)
    : m_dataDir(dataDir.isEmpty() ? QString() : normalised(dataDir))
    , m_records(records)
{
}

std::optional<QString> MediaHashes::data_dir() const
{
    if (m_dataDir.isEmpty())
        return std::nullopt;
    return m_dataDir;
}

QString MediaHashes::get_root(const QString &mediaType) const
{
    // Without an open dictionary callers get an empty path, never a relative "/_signs".
    if (m_dataDir.isEmpty())
        return QString();
    QString folder = QStringLiteral("_signs");
    if (mediaType == QLatin1String("sent"))
        folder = QStringLiteral("_sentences");
    else if (mediaType == QLatin1String("ex_video"))
        folder = QStringLiteral("_extra_videos");
    else if (mediaType == QLatin1String("ex_picture"))
        folder = QStringLiteral("_extra_pictures");
    return m_dataDir + QLatin1Char('/') + folder;
}

QString MediaHashes::getTypeDir(const QString &mediaType, const QString &path) const
{
    // "ex_media" is split by file kind: a still picture, a one-frame GIF included, goes to
    // _extra_pictures and anything else to _extra_videos.
    if (mediaType == QLatin1String("ex_media"))
        return get_root(MediaNames::isPicture(path) ? QStringLiteral("ex_picture") : QStringLiteral("ex_video"));
    return get_root(mediaType);
}

bool MediaHashes::isInProject(const QString &path) const
{
    return liesIn(path, m_dataDir);
}

QString MediaHashes::getHash(const QString &path) const
{
    // The test is on the file's folder. A file there that no record uses gets an empty text, not a
    // computed hash.
    if (isInProject(QFileInfo(normalised(path)).path()))
        return getOriginalHash(path).value_or(QString());
    return getFreshHash(path);
}

std::optional<QString> MediaHashes::getOriginalHash(const QString &path) const
{
    const QFileInfo info(normalised(path));
    const QString folder = info.path();
    const QString name = info.fileName();
    MediaRecordIndex::Kind kind;
    QString suffix;
    // The kind is chosen by how the folder name ends, and a sign record matches only when its
    // stored path ends in "/_signs/" followed by the file name.
    if (folder.endsWith(QLatin1String("signs"))) {
        kind = MediaRecordIndex::Kind::Sign;
        suffix = QStringLiteral("/_signs/") + name;
    } else if (folder.endsWith(QLatin1String("sentences"))) {
        kind = MediaRecordIndex::Kind::Sentence;
        suffix = QStringLiteral("/_sentences/") + name;
    } else if (folder.endsWith(QLatin1String("extra_videos")) || folder.endsWith(QLatin1String("extra_pictures"))) {
        kind = MediaRecordIndex::Kind::Extra;
        // Extra records hold videos and pictures together, so only the file name after a slash has
        // to match.
        suffix = QLatin1Char('/') + name;
    } else {
        return std::nullopt;
    }
    QString found;
    // The first record whose stored path matches stops the walk, and its hash is returned as text.
    // With no index or no file name the result is an empty text, not nothing.
    if (m_records && !name.isEmpty()) {
        m_records->visitMedia(kind, [&](const QString &recordPath, const MediaHash &hash) {
            const QString stored = normalised(recordPath);
            if (!stored.endsWith(suffix))
                return false;
            found = hash;
            return true;
        });
    }
    return found;
}

QString MediaHashes::getFreshHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Two JSON files with the same content but other spacing share a hash; unparsable JSON gives
    // an empty text.
    if (path.endsWith(QLatin1String(".json"))) {
        const std::optional<Json> content = JsonStore::parse(file.readAll());
        if (!content)
            return QString();
        return jsonContentHash(*content);
    }
    // An empty file gets no hash, so getFileByHash finds nothing for it.
    if (file.size() == 0)
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<QString> MediaHashes::fileInProject(const QString &path, const QString &mediaType) const
{
    // A folder or a missing path gives nothing; a file already inside the dictionary is returned
    // without hashing.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    if (isInProject(path))
        return path;
    return getFileByHash(path, mediaType);
}

QString MediaHashes::getFileByHash(const QString &path, const QString &mediaType) const
{
    const QString hash = getHash(path);
    if (hash.isEmpty() || !m_records)
        return QString();
    QString first = mediaType;
    if (first == QLatin1String("ex_media"))
        first = MediaNames::isPicture(path) ? QStringLiteral("ex_picture") : QStringLiteral("ex_video");
    // The requested kind is moved to the front: for "sent" the order is sent, sign, ex_video,
    // ex_picture. An unknown type is not in the list and gives an empty text.
    QStringList order{QStringLiteral("sign"), QStringLiteral("sent"), QStringLiteral("ex_video"),
                      QStringLiteral("ex_picture")};
    if (!order.removeOne(first))
        return QString();
    order.prepend(first);
    for (const QString &kind : std::as_const(order)) {
        const auto recordKind = kind == QLatin1String("sign") ? MediaRecordIndex::Kind::Sign
            : kind == QLatin1String("sent")                   ? MediaRecordIndex::Kind::Sentence
                                                              : MediaRecordIndex::Kind::Extra;
        QString found;
        // The first record of this kind whose stored hash equals the file's hash ends the visit,
        // and its stored path is returned as recorded.
        m_records->visitMedia(recordKind, [&](const QString &recordPath, const MediaHash &recordHash) {
            if (recordHash != hash)
                return false;
            found = recordPath;
            return true;
        });
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QByteArray MediaHashes::canonicalJson(const nlohmann::ordered_json &content)
{
    std::string text;
    // Starting at depth zero leaves the top level unindented and adds no trailing newline.
    appendValue(text, content, 0);
    return QByteArray::fromStdString(text);
}

QString MediaHashes::jsonContentHash(const nlohmann::ordered_json &content)
{
    return md5Hex(canonicalJson(content));
}
