/*
 * Sorts, queries and serialises the three change lists of MergeChanges. group ranks an entry by
 * its leading media folder, and sort orders each list by that rank and then by code points. toJson
 * and fromJson map the lists to arrays under fixed keys, in one shared order.
 */
#include "merge/merge_changes.h"

#include <algorithm>
#include <set>

namespace {

// The order must match the list arrays in toJson and fromJson, which pair keys and lists by index.
const char *const kLists[] = {"primary_only", "secondary_only", "changed"};

} // namespace

int MergeChanges::group(const QString &entry)
{
    static const QStringList folders = {QStringLiteral("/_signs/"), QStringLiteral("/_sentences/"),
                                        QStringLiteral("/_extra_videos/"), QStringLiteral("/_extra_pictures/")};
    for (int i = 0; i < folders.size(); ++i) {
        // The leading slash is required: "/_signs/a.mp4" gives 1, "/_extra_pictures/p.png" gives
        // 4, and "/notes.txt" or "_signs/a.mp4" give 0.
        if (entry.startsWith(folders[i]))
            return i + 1;
    }
    return 0;
}

bool MergeChanges::isExcluded(const QString &entry)
{
    return entry.endsWith(QLatin1String(".lock")) || entry.endsWith(QLatin1String(".user"))
        || entry.endsWith(QLatin1String(".inventory"));
}

void MergeChanges::sort()
{
    const auto before = [](const QString &a, const QString &b) {
        const int groupA = group(a);
        const int groupB = group(b);
        if (groupA != groupB)
            return groupA < groupB;
        // UCS-4 vectors compare by code point, not by locale, so "/Z" sorts before "/a".
        return a.toUcs4() < b.toUcs4(); // code-point order
    };
    for (QStringList *list : {&primary_only, &secondary_only, &changed})
        std::sort(list->begin(), list->end(), before);
}

QList<qint64> MergeChanges::signIds() const
{
    std::set<qint64> ids;
    for (const QStringList *list : {&changed, &primary_only, &secondary_only}) {
        for (const QString &entry : *list) {
            // For example, "/_signs/1712345.json" has "1712345.json" as its last section, and
            // chopped(5) drops ".json" to leave 1712345. Names that are not numbers are skipped.
            if (!entry.startsWith(QLatin1String("/_signs")) || !entry.endsWith(QLatin1String(".json")))
                continue;
            bool number = false;
            const qint64 id = entry.section(QLatin1Char('/'), -1).chopped(5).toLongLong(&number);
            if (number)
                ids.insert(id);
        }
    }
    // std::set removes duplicates across the three lists and yields the ids in ascending order.
    return QList<qint64>(ids.begin(), ids.end());
}

Json MergeChanges::toJson() const
{
    Json object = Json::object();
    const QStringList *lists[] = {&primary_only, &secondary_only, &changed};
    for (int i = 0; i < 3; ++i) {
        Json entries = Json::array();
        for (const QString &entry : *lists[i])
            entries.push_back(JsonStore::fromQString(entry));
        object[kLists[i]] = entries;
    }
    return object;
}

std::optional<MergeChanges> MergeChanges::fromJson(const Json &object)
{
    if (!object.is_object())
        return std::nullopt;
    MergeChanges changes;
    QStringList *lists[] = {&changes.primary_only, &changes.secondary_only, &changes.changed};
    for (int i = 0; i < 3; ++i) {
        const auto found = object.find(kLists[i]);
        // One missing or non-array list rejects the whole object; keys other than the three are
        // ignored.
        if (found == object.end() || !found->is_array())
            return std::nullopt;
        for (const Json &entry : *found) {
            if (!entry.is_string())
                return std::nullopt;
            lists[i]->append(JsonStore::toQString(entry));
        }
    }
    return changes;
}
