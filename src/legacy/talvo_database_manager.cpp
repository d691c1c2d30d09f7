/*
 * Keeps one current SQLite connection to an old dictionary, with the reads and edits objects
 * constructed with the member `db`. Each `openDb` adds a connection under a fresh name, records
 * that name and makes the connection current. Connections opened earlier stay registered until
 * closed by name or by the destructor. Version records come from the `meta` table and are compared
 * through `StoreVersion`. The upgrade itself is handed to `SchemaUpgrade` together with this
 * manager.
 */
#include "legacy/talvo_database_manager.h"

#include "core/settings_store.h"
#include "legacy/schema_upgrade.h"
#include "legacy/store_version.h"
#include "legacy/talvo_query.h"

#include <QFileInfo>
#include <atomic>

namespace {

// A connection name of its own for every opening.
QString newConnectionName(const QString &path)
{
    // The atomic counter keeps names distinct across threads; for example, the third opening of
    // /x/a.db is named "/x/a.db#3".
    static std::atomic<quint64> serial{0};
    return QStringLiteral("%1#%2").arg(path).arg(++serial);
}

void closeConnection(QSqlDatabase &connection)
{
    // The name is read before the handle is reset, which leaves it invalid. The handle is dropped
    // before `removeDatabase`, which Qt warns about while a handle still uses the connection.
    const QString name = connection.connectionName();
    connection.close();
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

} // namespace

TalvoDatabaseManager::TalvoDatabaseManager(QObject *parent)
    : QObject(parent)
    , storeReads(db)
    , storeEdits(db, storeReads)
{
}

TalvoDatabaseManager::~TalvoDatabaseManager()
{
    // Closes every recorded name still registered; the current name reaches the branch that closes
    // `db`.
    for (const QString &name : std::as_const(openedNames)) {
        if (QSqlDatabase::contains(name))
            close(name);
    }
}

bool TalvoDatabaseManager::openDb(const QString &path, bool canedit)
{
    // An old dictionary is never created: only an existing file is opened.
    if (!QFileInfo(path).isFile())
        return false;
    const QString name = newConnectionName(path);
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    connection.setDatabaseName(path);
    if (!canedit)
        connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!connection.open()) {
        closeConnection(connection);
        return false;
    }
    openedNames.append(name);
    setCurrentDb(connection, name);
    // Releases the local handle so only `db` refers to the connection.
    connection = QSqlDatabase();
    if (!canAccess()) {
        closeConnection(db);
        return false;
    }
    // Exclusive locking is set only after the file has passed the version test.
    TalvoQuery(db).run(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    return true;
}

void TalvoDatabaseManager::setCurrentDb(const QSqlDatabase &connection, const QString &name)
{
    previousConnectionName = connectionName;
    connectionName = name;
    currentFile = connection.databaseName();
    db = connection;
}

bool TalvoDatabaseManager::canAccess() const
{
    // Read under `boundedValue`'s limits; a missing, failed or empty version counts as no access.
    const std::optional<QVariant> version = TalvoQuery(db).boundedValue(QStringLiteral("SELECT version FROM meta"));
    return version && !version->toString().isEmpty();
}

QString TalvoDatabaseManager::close(const QString &name)
{
    // Another live connection is closed and its path returned; the current connection and its
    // names stay as they are.
    if (!name.isEmpty() && name != connectionName && QSqlDatabase::contains(name)) {
        QSqlDatabase other = QSqlDatabase::database(name, false);
        const QString path = other.databaseName();
        if (other.isOpen())
            closeConnection(other);
        return path;
    }
    if (db.isOpen())
        closeConnection(db);
    return currentFile;
}

void TalvoDatabaseManager::compact()
{
    TalvoQuery(db).run(QStringLiteral("VACUUM"));
}

QStringList TalvoDatabaseManager::getCols(const QString &table) const
{
    return StoreSchema::getCols(db, table);
}

QString TalvoDatabaseManager::getVersion() const
{
    const std::optional<QVariant> version = TalvoQuery(db).boundedValue(QStringLiteral("SELECT version FROM meta"));
    // "0.0.0" when `meta` gives no row or the read fails.
    return version ? version->toString() : QStringLiteral("0.0.0");
}

QString TalvoDatabaseManager::getCompatibleVersion() const
{
    const std::optional<QVariant> version =
        TalvoQuery(db).boundedValue(QStringLiteral("SELECT compatible_version FROM meta"));
    // `LAST_DB_UPDATE` when no compatible version can be read.
    return version ? version->toString() : LAST_DB_UPDATE;
}

void TalvoDatabaseManager::setVersion(const QString &version, const QString &compatibleVersion)
{
    TalvoQuery query(db);
    // `COUNT(version)` counts only non-null versions. A `meta` table whose rows all hold a null
    // version therefore gets a new row, not an update.
    if (query.count(QStringLiteral("SELECT COUNT(version) FROM meta")).value_or(0) > 0)
        query.run(QStringLiteral("UPDATE meta SET version = ?, compatible_version = ?"), {version, compatibleVersion});
    else
        query.run(QStringLiteral("INSERT INTO meta (version, compatible_version) VALUES (?, ?)"),
                  {version, compatibleVersion});
}

std::optional<bool> TalvoDatabaseManager::olderThan(const QString &version, const QString &current)
{
    return StoreVersion::olderThan(version, current);
}

std::optional<bool> TalvoDatabaseManager::projectOlderThan(const QString &version) const
{
    return olderThan(getVersion(), version);
}

QString TalvoDatabaseManager::runningVersion()
{
    return getSettings()->value(QStringLiteral("Version"), QStringLiteral("0.0.0")).toString();
}

std::optional<bool> TalvoDatabaseManager::talvoOlderThan(const QString &version)
{
    return olderThan(runningVersion(), version);
}

int TalvoDatabaseManager::getUpdateSteps() const
{
    // An unreadable version counts as not older and adds no steps.
    const auto older = [this](const char *version) { return projectOlderThan(QLatin1String(version)).value_or(false); };
    const auto rows = [this](const QString &statement) { return int(TalvoQuery(db).count(statement).value_or(0)); };
    // Five base steps, plus one for each listed release the file is older than. Example: a file at
    // 0.8.2 is older only than 0.8.3 and 0.8.4 in this list, so it starts at 7 before the 0.8.6
    // and 0.8.7 counts.
    int steps = 5;
    for (const char *version : {"0.6.0", "0.6.2", "0.6.7", "0.7.4", "0.8.0", "0.8.3", "0.8.4"})
        steps += older(version) ? 1 : 0;
    if (older("0.8.6")) {
        for (const char *table : {"citation", "sentenceVideo", "exVideo", "exPicture"})
            steps += rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        if (!getCols(QStringLiteral("writtenLanguage")).contains(QLatin1String("order")))
            steps += 2 * rows(QStringLiteral("SELECT COUNT(*) FROM writtenLanguage"));
    }
    if (older("0.8.7")) {
        steps += rows(QStringLiteral("SELECT COUNT(*) ") + StoreSchema::sensesWithoutDialect);
        steps += rows(QStringLiteral("SELECT COUNT(*) FROM component"));
    }
    return steps;
}

UpgradeOutcome TalvoDatabaseManager::updateDB(const QString &passMessage, QWidget *indicatorParent,
                                              UpgradeUndo *changes)
{
    // Hands over the code conversion path set by `setCodesConvert`.
    return SchemaUpgrade(*this, db, passMessage, codesConvert).run(indicatorParent, changes);
}

#include "moc_talvo_database_manager.cpp"
