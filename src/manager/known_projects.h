#pragma once

#include "manager/project_identity.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the catalogue knows of one dictionary file.
struct KnownProjectRecord
{
    bool readWrite = false;
    QString name;
    QString id;
    QString version; // null for dictionaries of older releases
    int signCount = -1; // -1 while not counted
    QString modified; // stored date-time text of the last change, or ""

    bool operator==(const KnownProjectRecord &other) const = default;
};

// Values to change in a record; each one given replaces the stored one
// (texts only when non-empty).
struct KnownProjectUpdate
{
    std::optional<bool> readWrite = std::nullopt;
    std::optional<QString> name = std::nullopt;
    std::optional<QString> id = std::nullopt;
    std::optional<QString> version = std::nullopt;
    std::optional<int> signCount = std::nullopt;
    std::optional<QString> modified = std::nullopt;
};

// The catalogue of known dictionaries: for many dictionary files at once,
// their identity and read-write state without reading every file again.
// Filled by a worker thread at start-up and kept current by the operations
// that change a dictionary; every record access holds the catalogue's own
// lock, which is never held while files are read.
class KnownProjects
{
public:
    // Decides whether the user may change a dictionary file not yet known.
    using ReadWriteCheck = std::function<bool(const QString &path)>;
    // Reads a dictionary file's identity from the file.
    using IdentityRead = std::function<std::optional<ProjectIdentity>(const QString &path)>;

    explicit KnownProjects(ReadWriteCheck isReadWrite);

    // Files are read with `read` from now on (tests count the reads); set it
    // before the catalogue is used from another thread.
    void setIdentityRead(IdentityRead read);

    // The record of a file; nothing when there is none, or when the file is
    // missing or cannot be read.
    std::optional<KnownProjectRecord> getKnownProjectInfo(const QString &path) const;
    // The stored record, whether or not its file still exists.
    std::optional<KnownProjectRecord> find(const QString &path) const;

    // Enters or updates the record of a file, or of every dictionary and
    // archive file lying directly in a folder. An update that gives a file's
    // whole identity (read-write state, name, id and sign count) enters it
    // without reading the file again.
    void setKnownProjectInfo(const QString &path, const KnownProjectUpdate &update = {});
    void updateKnownProjectInfoName(const QString &path, const QString &name);
    void updateKnownProjectInfoPermission(const QString &path, bool readWrite);
    void updateKnownProjectInfoVersion(const QString &path, const QString &version);
    void updateKnownProjectInfoDatetime(const QString &path, const QString &modified);
    void updateKnownProjectInfoSize(const QString &path, int signCount);

    // Name, id, version, sign count and modification of a file: from its
    // record when that names it, else read from the file. Nothing when the
    // file cannot be read.
    std::optional<ProjectIdentity> getProjectNameIdVersionSizeDatetime(const QString &path, bool fresh = false);
    // The dictionary id, from the record when known; nothing when unreadable.
    std::optional<QString> getProjectId(const QString &path);

    // Start-up fill: when the catalogue is empty, every dictionary in the
    // given folders is entered; otherwise only records of vanished files are
    // dropped.
    void setup(const QStringList &folders);

    QStringList keys() const;

private:
    void enterFile(const QString &file, const KnownProjectUpdate &update);
    void store(const QString &file, const KnownProjectRecord &base, const KnownProjectUpdate &update);

    // A record and the file it was last entered for: keys have a lower-case
    // extension, which need not be the file's own.
    struct Entry
    {
        KnownProjectRecord record;
        QString file;
    };

    ReadWriteCheck m_isReadWrite;
    IdentityRead m_readIdentity;
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_records;
};
