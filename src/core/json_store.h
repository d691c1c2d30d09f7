#pragma once

#include "core/checked_files.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Dictionary JSON as the program keeps it: objects keep the order of their
// keys, integers and decimals stay apart.
using Json = nlohmann::ordered_json;

// The fixed key order of one kind of record, first key first.
using KeyOrder = std::vector<std::string>;

// Reading and writing of every dictionary JSON file (project file, sign
// files, lock data, journal, inventories) in the one written form: UTF-8 with
// non-ASCII characters as they are, an indent of four spaces, ": " after each
// key, "[]" and "{}" for empty lists and objects.
namespace JsonStore {

// The deepest nesting of lists and objects read. No file of the program comes
// near it; a deeper file is refused before it is parsed, so that nothing that
// walks a value read (writing, hashing, copying) can run out of stack.
constexpr int kMaxDepth = 256;

// The value in `bytes`, or nothing when they are not JSON (anything but
// blanks after the value, a NUL byte included) or nest lists and objects
// deeper than kMaxDepth.
std::optional<Json> parse(const QByteArray &bytes);
// The JSON value of the file, or nothing when it is missing, unreadable,
// empty, not JSON or nested too deep.
std::optional<Json> readFile(const QString &path);

// The written form of `value`.
QByteArray serialise(const Json &value);
// Writes `value` in the written form, atomically (temporary file, then
// rename). False when the file cannot be written.
bool writeFile(const QString &path, const Json &value);
// The same for a file below the shared folder `root` (a dictionary folder),
// through the checked file operations: a planted link or a file that is not
// a regular one is refused, never followed.
std::optional<Json> readFileInside(const QString &root, const QString &path);
CheckedFiles::Result writeFileInside(const QString &root, const QString &path, const Json &value);

// The form over which a JSON file's content is hashed: like the written form,
// but every character outside printable ASCII escaped as \uXXXX.
QByteArray canonicalText(const Json &value);

// Re-orders the keys of `object` in place: keys in `order` by their position
// there, keys not in it before them in their own order.
void sortByKeyOrder(Json &object, const KeyOrder &order);
// True when the keys of `object` are exactly `order`, in that order.
bool hasKeyOrder(const Json &object, const KeyOrder &order);

// The value under `key` of `object`, or null when `object` is null, not an
// object or has no such key.
const Json *member(const Json *object, const char *key);
// The text under `key` of `object`, or `fallback` when it is absent or not a
// text.
QString text(const Json &object, const char *key, const QString &fallback = QString());
// The integer under `key` of `object` (texts of digits count), or `fallback`.
qint64 integer(const Json &object, const char *key, qint64 fallback = 0);
// The JSON text of a Qt text.
Json fromQString(const QString &value);
// A JSON text as a Qt text; any other value gives an empty text.
QString toQString(const Json &value);
// A JSON value (integer, whole decimal inside the range of qint64, or text of
// digits) as an integer, or nothing.
std::optional<qint64> toInteger(const Json &value);
// Applies `apply` to each item of the list under `key` of `object`; nothing
// happens when there is no such list.
void forEachItem(Json &object, const char *key, const std::function<void(Json &)> &apply);

} // namespace JsonStore
