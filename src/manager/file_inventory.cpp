/*
 * Builds a dictionary's inventory and compares two inventories. createInventory feeds the project
 * file, the logo and each sign's file and media into an EntryList, which makes each path relative,
 * hashes the file and drops duplicate entries. It then writes one JSON object with the
 * dictionary's name, id, version, save time, inventory time and the entries. compareInventories
 * indexes both inventories by path and sorts entries into new, changed (md5 differs) and deleted,
 * and hasChanges and touchesPath read that result.
 */
#include "manager/file_inventory.h"

#include "core/date_times.h"
#include "model/media_hashes.h"
#include "model/project.h"
#include "model/project_queries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProgressDialog>
#include <QRegularExpression>
#include <cstdio>
#include <unordered_set>

namespace {

// The entries of an inventory, each listed once.
class EntryList
{
public:
    explicit EntryList(const QString &projectDir)
        : m_dir(projectDir)
    {
    }

    // Records the path relative to the dictionary folder together with a hash computed from the
    // file now.
    void addFile(const QString &path)
    {
        Json entry = Json::object();
        entry["path"] = JsonStore::fromQString(relative(path));
        entry["md5"] = JsonStore::fromQString(MediaHashes::getFreshHash(path));
        add(std::move(entry));
    }

    void addSignFile(const Sign &sign, const QString &file)
    {
        Json entry = Json::object();
        // The inventory path is built from the sign id, whatever the file is called on disk. The
        // real location is kept in desktop_path.
        entry["path"] = JsonStore::fromQString(QStringLiteral("/_signs/") + ProjectQueries::idText(sign.id) + QStringLiteral(".json"));
        entry["desktop_path"] = JsonStore::fromQString(relative(file));
        entry["md5"] = JsonStore::fromQString(MediaHashes::getFreshHash(file));
        add(std::move(entry));
    }

    void addMedia(const QString &path)
    {
        // Media with an empty path, or failing doesPathExist, is skipped without a message.
        if (!path.isEmpty() && FileInventory::doesPathExist(path))
            addFile(path);
    }

    // Moves the array out, so a second take would not give the entries again. It is called once,
    // after all entries are added.
    Json take() { return std::move(m_files); }

private:
    QString relative(const QString &path) const
    {
        const QString clean = QDir::fromNativeSeparators(path);
        // For example, with the folder "/d/dict", the path "/d/dict/v/a.mp4" gives "/v/a.mp4" with
        // its leading slash kept. The trailing "/" in the test keeps "/d/dictX/a.mp4" from
        // matching, and a path outside the folder stays as given.
        return clean.startsWith(m_dir + QLatin1Char('/')) ? clean.mid(m_dir.size()) : clean;
    }

    void add(Json entry)
    {
        // Deduplicates by the whole serialized entry. A media file used by two signs is stored
        // once, but the same path with a different md5 or desktop_path gives a second entry.
        if (m_seen.insert(entry.dump()).second)
            m_files.push_back(std::move(entry));
    }

    QString m_dir;
    Json m_files = Json::array();
    std::unordered_set<std::string> m_seen;
};

// The first entry of each path.
QHash<QString, const Json *> byPath(const Json &inventory)
{
    QHash<QString, const Json *> entries;
    // A missing or non-array "files" gives an empty index, so every entry of the other inventory
    // counts as new or deleted.
    const auto files = inventory.find("files");
    if (files == inventory.end() || !files->is_array())
        return entries;
    for (const Json &entry : *files) {
        const QString path = JsonStore::text(entry, "path");
        // For a path listed twice, the first entry wins, and only it is compared by md5.
        if (!entries.contains(path))
            entries.insert(path, &entry);
    }
    return entries;
}

// The entries of `from` whose path `pick` selects, in `from`'s order.
template <typename Pick>
Json entriesWhere(const Json &from, Pick pick)
{
    Json picked = Json::array();
    const auto files = from.find("files");
    if (files == from.end() || !files->is_array())
        return picked;
    for (const Json &entry : *files) {
        if (pick(entry))
            picked.push_back(entry);
    }
    return picked;
}

// `key` once when both inventories agree on it, else `oldKey` and `newKey`.
void putPair(Json &out, const Json &older, const Json &newer, const char *key, const char *oldKey, const char *newKey)
{
    // A missing key reads as null. Both missing gives a single key holding null.
    const Json oldValue = older.value(key, Json());
    const Json newValue = newer.value(key, Json());
    if (oldValue == newValue) {
        out[key] = newValue;
        return;
    }
    out[oldKey] = oldValue;
    out[newKey] = newValue;
}

} // namespace

QString FileInventory::inventoryPath(const Project &project)
{
    // The dictionary id is used unchanged as the file's base name.
    return project.project_dir() + QLatin1Char('/') + project.id + QStringLiteral(".inventory");
}

QString FileInventory::changeFilePath(const QString &newerInventory, const Json &newer)
{
    return QFileInfo(newerInventory).path() + QLatin1Char('/') + JsonStore::text(newer, "projectId")
        + QStringLiteral("-changes.json");
}

bool FileInventory::doesPathExist(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    const QFileInfo file(path);
    // The marker is the whole match, for example "_id12." in "clip_id12.mp4". The check then
    // passes when "clip_id12.mov" exists in the same folder.
    static const QRegularExpression marker(QStringLiteral("_id\\d+\\."));
    const QRegularExpressionMatch match = marker.match(file.fileName());
    if (!match.hasMatch())
        return false;
    // Only the file's own folder is searched. An unreadable or missing folder lists nothing, so
    // the result is false.
    const QStringList names = file.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    return std::any_of(names.cbegin(), names.cend(),
                       [&match](const QString &name) { return name.contains(match.captured()); });
}

std::optional<QString> FileInventory::createInventory(const Project &project, QProgressDialog *progress,
                                                      const bool &abort)
{
    const QString dir = project.project_dir();
    EntryList files(dir);
    files.addFile(project.filename());
    const QString logo = dir + QStringLiteral("/project_logo.png");
    if (QFileInfo::exists(logo))
        files.addFile(logo);
    if (progress)
        progress->setMaximum(int(project.signs.size()) + 1);
    for (const SignPtr &sign : project.signs) {
        // Events are processed before each sign, so a cancel pressed
        // meanwhile (the dialog's or the caller's `abort`) acts at once.
        QCoreApplication::processEvents();
        // Both cancel checks return before anything is written, so a cancelled run leaves no
        // partial inventory.
        if (abort)
            return std::nullopt;
        if (progress) {
            if (progress->wasCanceled())
                return std::nullopt;
            progress->setValue(progress->value() + 1);
        }
        const QString signFile = sign->json_file();
        // A sign without its file is reported and skipped together with all its media.
        if (!QFileInfo::exists(signFile)) {
            std::printf("Talvo: inventory skips sign %s, its file is missing\n", qPrintable(ProjectQueries::idText(sign->id)));
            continue;
        }
        files.addSignFile(*sign, signFile);
        files.addMedia(sign->path);
        for (const Sense &sense : sign->senses) {
            for (const Sentence &sentence : sense.sentences)
                files.addMedia(sentence.path);
        }
        for (const ExtraMediaFile &media : sign->extra_media_files) {
            // Extra media counts only when it is a regular file as given. The marker fallback of
            // doesPathExist does not apply to it.
            if (QFileInfo(media.path).isFile())
                files.addMedia(media.path);
        }
    }
    Json inventory = Json::object();
    inventory["projectName"] = JsonStore::fromQString(project.name);
    inventory["projectId"] = JsonStore::fromQString(project.id);
    inventory["versionId"] = JsonStore::fromQString(project.version_id);
    inventory["projectModifiedDateTime"] = JsonStore::fromQString(project.last_save_datetime);
    inventory["inventoryDateTime"] = JsonStore::fromQString(DateTimes::storedText(Moment::now()));
    inventory["files"] = files.take();
    const QString path = inventoryPath(project);
    // A write failure gives the same empty result as a cancel.
    if (!JsonStore::writeFile(path, inventory))
        return std::nullopt;
    return path;
}

Json FileInventory::compareInventories(const Json &older, const Json &newer)
{
    const QHash<QString, const Json *> oldFiles = byPath(older);
    const QHash<QString, const Json *> newFiles = byPath(newer);
    const auto pathOf = [](const Json &entry) { return JsonStore::text(entry, "path"); };

    Json changes = Json::object();
    putPair(changes, older, newer, "projectName", "oldProjectName", "newProjectName");
    // The id is always taken from the newer inventory and never split into old and new.
    changes["projectId"] = newer.value("projectId", Json());
    putPair(changes, older, newer, "versionId", "oldVersionId", "newVersionId");
    putPair(changes, older, newer, "projectModifiedDateTime", "oldProjectModifiedDateTime", "newProjectModifiedDateTime");
    changes["oldInventoryDateTime"] = older.value("inventoryDateTime", Json());
    changes["newInventoryDateTime"] = newer.value("inventoryDateTime", Json());
    // Entries keep the order of the inventory they come from. New ones are newer paths absent from
    // the older inventory, and changed ones are paths present in both whose md5 differs from the
    // older inventory's first entry for that path.
    changes["newFiles"] = entriesWhere(newer, [&](const Json &entry) { return !oldFiles.contains(pathOf(entry)); });
    changes["changedFiles"] = entriesWhere(newer, [&](const Json &entry) {
        const Json *old = oldFiles.value(pathOf(entry));
        return old && old->value("md5", Json()) != entry.value("md5", Json());
    });
    // Deleted entries come from the older inventory, so they carry its md5.
    changes["deletedFiles"] = entriesWhere(older, [&](const Json &entry) { return !newFiles.contains(pathOf(entry)); });
    return changes;
}

bool FileInventory::hasChanges(const Json &changes)
{
    for (const char *key : {"newFiles", "changedFiles", "deletedFiles"}) {
        // A missing list counts as empty.
        if (!changes.value(key, Json::array()).empty())
            return true;
    }
    return false;
}

bool FileInventory::touchesPath(const Json &changes, const QString &path)
{
    for (const char *key : {"newFiles", "changedFiles", "deletedFiles"}) {
        for (const Json &entry : changes.value(key, Json::array())) {
            // Paths are compared exactly as stored, leading slash included.
            if (JsonStore::text(entry, "path") == path)
                return true;
        }
    }
    return false;
}
