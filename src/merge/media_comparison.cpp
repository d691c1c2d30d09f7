/*
 * Answers whether two files hold the same bytes, caching each answer in a process-wide table keyed
 * by the ordered pair of paths. A cached answer is reused only while both files still show the
 * size and modification time recorded with it; any change to either file makes the next call read
 * both again. Empty paths, non-files and different sizes are settled without reading and without
 * caching.
 */
#include "merge/media_comparison.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

struct Stamp
{
    // -1 can never equal a real file size.
    qint64 size = -1;
    qint64 modified = 0;
    bool operator==(const Stamp &other) const = default;
};

Stamp stampOf(const QFileInfo &info)
{
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

struct Outcome
{
    Stamp first;
    Stamp second;
    bool same = false;
};

bool sameContents(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 16;
    // The files already have equal sizes, so the chunks line up; read() at the end gives an empty
    // array on both sides.
    while (!a.atEnd() || !b.atEnd()) {
        if (a.read(chunk) != b.read(chunk))
            return false;
    }
    return a.error() == QFile::NoError && b.error() == QFile::NoError;
}

QHash<QString, Outcome> &outcomes()
{
    static QHash<QString, Outcome> known;
    return known;
}

} // namespace

bool MediaComparison::sameFiles(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() && second.isEmpty();
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (!a.isFile() || !b.isFile())
        return false;
    if (a.size() != b.size())
        return false;
    // The NUL separator keeps ("a", "bc") and ("ab", "c") apart. (x, y) and (y, x) are cached
    // separately.
    const QString key = first + QChar(0) + second;
    const Stamp stampA = stampOf(a);
    const Stamp stampB = stampOf(b);
    const auto known = outcomes().constFind(key);
    if (known != outcomes().constEnd() && known->first == stampA && known->second == stampB)
        return known->same;
    const bool same = sameContents(first, second);
    outcomes().insert(key, {stampA, stampB, same});
    return same;
}
