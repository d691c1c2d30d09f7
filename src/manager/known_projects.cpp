/*
 * Keeps a catalogue of dictionary files keyed by DictionaryFiles::catalogueKey. Each record holds
 * a read-write flag, name, id, version, sign count and modification time, plus the path it was
 * entered under. setKnownProjectInfo takes one file or every catalogue file of a folder. It starts
 * from the stored record, or from nothing when the update carries a whole identity, or else from a
 * fresh read of the file, and then merges the given fields. m_records is guarded by m_mutex, while
 * file reads happen outside it.
 */
#include "manager/known_projects.h"

#include "manager/dictionary_files.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <cstdio>

namespace {

bool readableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

void replaceText(QString &stored, const std::optional<QString> &given)
{
    // An empty or absent text never clears a stored field; for example, stored "A" given "" stays
    // "A".
    if (given && !given->isEmpty())
        stored = *given;
}

// The caller has just read the file, or opened it.
bool givesWholeIdentity(const KnownProjectUpdate &update)
{
    // Read-write flag, sign count, and a non-empty name and id are all required; version and
    // modification time may be missing.
    return update.readWrite && update.signCount && update.name && !update.name->isEmpty() && update.id
           && !update.id->isEmpty();
}

} // namespace

KnownProjects::KnownProjects(ReadWriteCheck isReadWrite)
    : m_isReadWrite(std::move(isReadWrite))
    , m_readIdentity(&ProjectIdentityReader::read)
{
}

void KnownProjects::setIdentityRead(IdentityRead read)
{
    m_readIdentity = std::move(read);
}

std::optional<KnownProjectRecord> KnownProjects::find(const QString &path) const
{
    // The key is computed outside the lock, and only the lookup holds it.
    const QString key = DictionaryFiles::catalogueKey(path);
    QMutexLocker locker(&m_mutex);
    const auto it = m_records.constFind(key);
    if (it == m_records.cend())
        return std::nullopt;
    return it->record;
}

std::optional<KnownProjectRecord> KnownProjects::getKnownProjectInfo(const QString &path) const
{
    // A record whose file no longer reads as a readable regular file is hidden, but it stays
    // stored.
    if (!readableFile(DictionaryFiles::cleanPath(path)))
        return std::nullopt;
    return find(path);
}

void KnownProjects::setKnownProjectInfo(const QString &path, const KnownProjectUpdate &update)
{
    const QString clean = DictionaryFiles::cleanPath(path);
    // A non-directory path is entered only when it is a catalogue file; anything else is ignored.
    if (!QFileInfo(clean).isDir()) {
        if (DictionaryFiles::isCatalogueFile(clean))
            enterFile(clean, update);
        return;
    }
    // Only the folder's own files are looked at, not subfolders, and each one gets the same
    // update.
    const QFileInfoList files = QDir(clean).entryInfoList(QDir::Files);
    for (const QFileInfo &file : files) {
        if (DictionaryFiles::isCatalogueFile(file.fileName()))
            enterFile(DictionaryFiles::cleanPath(file.absoluteFilePath()), update);
    }
}

void KnownProjects::enterFile(const QString &file, const KnownProjectUpdate &update)
{
    // A stored record wins over the update's identity, and a file read comes last.
    if (const std::optional<KnownProjectRecord> known = getKnownProjectInfo(file)) {
        store(file, *known, update);
        return;
    }
    if (givesWholeIdentity(update)) {
        store(file, KnownProjectRecord(), update);
        return;
    }
    const std::optional<ProjectIdentity> identity = getProjectNameIdVersionSizeDatetime(file);
    // A file whose identity cannot be read gets no record at all.
    if (!identity)
        return;
    KnownProjectRecord record;
    // Without a read-write check, the flag starts false.
    record.readWrite = m_isReadWrite ? m_isReadWrite(file) : false;
    record.name = identity->name;
    record.id = identity->id;
    record.version = identity->version;
    record.signCount = identity->signCount;
    record.modified = identity->modified;
    store(file, record, update);
}

void KnownProjects::store(const QString &file, const KnownProjectRecord &base, const KnownProjectUpdate &update)
{
    KnownProjectRecord record = base;
    // Given flags and counts are taken even when false or zero, unlike texts.
    if (update.readWrite)
        record.readWrite = *update.readWrite;
    if (update.signCount)
        record.signCount = *update.signCount;
    replaceText(record.name, update.name);
    replaceText(record.id, update.id);
    replaceText(record.version, update.version);
    replaceText(record.modified, update.modified);
    const QString key = DictionaryFiles::catalogueKey(file);
    QMutexLocker locker(&m_mutex);
    // Replaces any record under the same key, and the latest path is kept as its file.
    m_records.insert(key, Entry{record, file});
}

void KnownProjects::updateKnownProjectInfoName(const QString &path, const QString &name)
{
    // Each of these updates carries only its own field, so the other fields are left as stored or
    // read.
    setKnownProjectInfo(path, {.name = name});
}

void KnownProjects::updateKnownProjectInfoPermission(const QString &path, bool readWrite)
{
    setKnownProjectInfo(path, {.readWrite = readWrite});
}

void KnownProjects::updateKnownProjectInfoVersion(const QString &path, const QString &version)
{
    setKnownProjectInfo(path, {.version = version});
}

void KnownProjects::updateKnownProjectInfoDatetime(const QString &path, const QString &modified)
{
    setKnownProjectInfo(path, {.modified = modified});
}

void KnownProjects::updateKnownProjectInfoSize(const QString &path, int signCount)
{
    setKnownProjectInfo(path, {.signCount = signCount});
}

std::optional<ProjectIdentity> KnownProjects::getProjectNameIdVersionSizeDatetime(const QString &path, bool fresh)
{
    const QString file = DictionaryFiles::cleanPath(path);
    if (!fresh) {
        if (std::optional<KnownProjectRecord> record = getKnownProjectInfo(file)) {
            // A count of -1 marks an unknown size. It is counted from disk once and stored, so
            // later calls reuse it.
            if (record->signCount == -1) {
                record->signCount = ProjectIdentityReader::countSigns(file);
                updateKnownProjectInfoSize(file, record->signCount);
            }
            // A record without a name or id falls through to a full read of the file.
            if (!record->name.isEmpty() && !record->id.isEmpty())
                return ProjectIdentity{record->name, record->id, record->version, record->signCount, record->modified};
        }
    }
    return m_readIdentity(file);
}

std::optional<QString> KnownProjects::getProjectId(const QString &path)
{
    // Unlike getKnownProjectInfo, this lookup does not check that the file is still readable.
    if (const std::optional<KnownProjectRecord> record = find(path); record && !record->id.isEmpty())
        return record->id;
    const std::optional<ProjectIdentity> identity = getProjectNameIdVersionSizeDatetime(path);
    if (!identity)
        return std::nullopt;
    return identity->id;
}

void KnownProjects::setup(const QStringList &folders)
{
    // Keys and files are copied under the lock, so the existence checks below run without holding
    // it.
    QList<std::pair<QString, QString>> known; // key, file
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
            known.append({it.key(), it->file});
    }
    // A non-empty catalogue is only pruned of files that no longer exist; folders are scanned only
    // when it is empty.
    if (!known.isEmpty()) {
        for (const auto &[key, file] : known) {
            if (!QFileInfo::exists(file)) {
                QMutexLocker locker(&m_mutex);
                m_records.remove(key);
            }
        }
        return;
    }
    for (const QString &folder : folders) {
        const QFileInfo info(folder);
        if (!info.isDir() || !info.isReadable()) {
            std::printf("Dictionary location cannot be read: %s\n", qPrintable(folder));
            continue;
        }
        for (const QString &file : DictionaryFiles::listDictionaries(folder))
            setKnownProjectInfo(file);
    }
}

QStringList KnownProjects::keys() const
{
    QMutexLocker locker(&m_mutex);
    // Returns a copy, so later changes to the catalogue do not affect it.
    return m_records.keys();
}
