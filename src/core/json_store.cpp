/*
 * Reads and writes the program's JSON in one fixed text form, and offers small accessors that
 * tolerate missing or mistyped members. Every read goes through parse, which refuses NUL bytes and
 * over-deep nesting before nlohmann's non-throwing parser sees the bytes. Writes go through
 * serialise and then AtomicFile or CheckedFiles. serialise and canonicalText share dump and differ
 * only in whether non-ASCII characters are escaped, so the hashed text and the written text keep
 * the same layout.
 */
#include "core/json_store.h"

#include "core/atomic_file.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace JsonStore {

namespace {

constexpr int kIndent = 4;

QByteArray dump(const Json &value, bool ensureAscii)
{
    // The replace handler turns invalid UTF-8 inside a string into U+FFFD instead of throwing, so
    // dumping does not fail on bad text.
    const std::string text = value.dump(kIndent, ' ', ensureAscii, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// True when lists and objects in `bytes` nest deeper than kMaxDepth. One
// pass over the text; brackets inside strings do not count.
bool nestsTooDeep(const QByteArray &bytes)
{
    // Rises on each opening bracket outside a string and falls on each closing one; the scan stops
    // at the first opening past kMaxDepth, so 257 unclosed '[' are already refused.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            // A backslash escapes exactly the next character, so in "a\"]" the quote and the
            // bracket both stay inside the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::optional<Json> parse(const QByteArray &bytes)
{
    // A NUL byte is never part of JSON text, but the parser takes one for the
    // end of its input and would silently drop whatever follows it.
    if (bytes.contains('\0') || nestsTooDeep(bytes))
        return std::nullopt;
    // With no callback and exceptions off, malformed input, including non-blank text after the
    // value, yields a discarded value instead of a throw.
    Json value = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<Json> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // An empty file gives nothing, the same as a missing one.
    if (bytes.isEmpty())
        return std::nullopt;
    return parse(bytes);
}

std::optional<Json> readFileInside(const QString &root, const QString &path)
{
    const std::optional<QByteArray> bytes = CheckedFiles::read(root, path);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    return parse(*bytes);
}

QByteArray serialise(const Json &value)
{
    return dump(value, false);
}

bool writeFile(const QString &path, const Json &value)
{
    return AtomicFile::write(path, serialise(value));
}

CheckedFiles::Result writeFileInside(const QString &root, const QString &path, const Json &value)
{
    return CheckedFiles::write(root, path, serialise(value));
}

QByteArray canonicalText(const Json &value)
{
    return dump(value, true);
}

void sortByKeyOrder(Json &object, const KeyOrder &order)
{
    if (!object.is_object())
        return;
    // Listed keys rank from 1 by their position in `order`, and unlisted keys rank 0, so they sort
    // to the front and the stable sort keeps their own order. For order {id, name} and keys name,
    // extra, id, the ranks 2, 0, 1 give extra, id, name.
    auto rank = [&order](const std::string &key) {
        const auto found = std::find(order.begin(), order.end(), key);
        return found == order.end() ? 0 : int(found - order.begin()) + 1;
    };
    std::vector<std::pair<int, std::string>> keys;
    keys.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.emplace_back(rank(it.key()), it.key());
    // Keys already in rank order leave the object untouched, with no rebuild.
    if (std::is_sorted(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; }))
        return;
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // ordered_json keeps insertion order, so inserting in ranked order is what reorders the keys;
    // each value is moved out of the old object before that object is replaced.
    Json sorted = Json::object();
    for (const auto &entry : keys)
        sorted[entry.second] = std::move(object[entry.second]);
    object = std::move(sorted);
}

bool hasKeyOrder(const Json &object, const KeyOrder &order)
{
    // Comparing the sizes first keeps the walk below from running past the end of `order`.
    if (!object.is_object() || object.size() != order.size())
        return false;
    auto expected = order.begin();
    for (auto it = object.begin(); it != object.end(); ++it, ++expected) {
        if (it.key() != *expected)
            return false;
    }
    return true;
}

const Json *member(const Json *object, const char *key)
{
    if (!object || !object->is_object())
        return nullptr;
    const auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
}

QString text(const Json &object, const char *key, const QString &fallback)
{
    if (!object.is_object())
        return fallback;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return fallback;
    return toQString(*found);
}

qint64 integer(const Json &object, const char *key, qint64 fallback)
{
    if (!object.is_object())
        return fallback;
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    return toInteger(*found).value_or(fallback);
}

Json fromQString(const QString &value)
{
    return value.toStdString();
}

QString toQString(const Json &value)
{
    if (!value.is_string())
        return QString();
    const auto &text = value.get_ref<const std::string &>();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::optional<qint64> toInteger(const Json &value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        // Only a whole number inside the range of qint64 converts: the
        // conversion of any other (or of NaN) is undefined.
        constexpr double kBound = 9223372036854775808.0; // 2^63
        // 2^63 is exact as a double, so -2^63 passes and 2^63 does not. 3.0 gives 3, while 3.5 and
        // 1e19 give nothing.
        const double number = value.get<double>();
        if (number >= -kBound && number < kBound && std::trunc(number) == number)
            return qint64(number);
        return std::nullopt;
    }
    if (value.is_string()) {
        bool ok = false;
        // Surrounding blanks are dropped, so " 42 " gives 42; toLongLong fails on other characters
        // and on overflow.
        const qint64 number = toQString(value).trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

void forEachItem(Json &object, const char *key, const std::function<void(Json &)> &apply)
{
    if (!object.is_object())
        return;
    const auto found = object.find(key);
    // A key holding anything but a list is skipped silently, like a missing key.
    if (found == object.end() || !found->is_array())
        return;
    for (Json &item : *found)
        apply(item);
}

} // namespace JsonStore
