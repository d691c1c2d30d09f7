#pragma once

#include "legacy/store_edits.h"
#include "legacy/store_reads.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class UpgradeUndo;

// How an upgrade of an old dictionary ended.
enum class UpgradeOutcome {
    Upgraded, // ran to the end
    Refused, // nothing changed: too old, needs a newer program, or a version unreadable
    Cancelled, // the progress indicator was cancelled; the running step was rolled back
};

// The one way into an old dictionary's SQLite file: opening, testing,
// compacting and closing it, its version records, its reads and edits, and
// its step-by-step upgrade. Every connection is registered under a name of
// its own, so one file can be open on several threads at once.
class TalvoDatabaseManager : public QObject
{
    Q_OBJECT

public:
    static inline const QString OLDEST_UPDATABLE = QStringLiteral("0.4.0");
    static inline const QString LAST_DB_UPDATE = QStringLiteral("0.8.4");

    explicit TalvoDatabaseManager(QObject *parent = nullptr);
    ~TalvoDatabaseManager() override;

    // Opens an existing old dictionary file (read-only unless `canedit`)
    // and makes it current; false when the file is missing, does not open
    // or is not an old dictionary. A failed test leaves the manager naming a
    // closed connection, on which every operation gives its default.
    bool openDb(const QString &path, bool canedit = false);
    // True when the current file records a non-empty version.
    bool canAccess() const;
    // Closes the named connection (default: the current one) and gives its
    // file path; empty when there is no such connection.
    QString close(const QString &name = QString());
    void compact();

    QString connection_name() const { return connectionName; }
    QString prev_connection_name() const { return previousConnectionName; }
    // The file of the current connection.
    QString databaseFile() const { return currentFile; }

    // Column names of a table (see `StoreSchema::getCols`).
    QStringList getCols(const QString &table) const;
    QString getVersion() const;
    QString getCompatibleVersion() const;
    void setVersion(const QString &version, const QString &compatibleVersion);

    static std::optional<bool> olderThan(const QString &version, const QString &current);
    std::optional<bool> projectOlderThan(const QString &version) const;
    // Compares the running program's version (setting `Version`).
    static std::optional<bool> talvoOlderThan(const QString &version);
    static QString runningVersion();

    // Progress steps the upgrade of this file takes (an estimate).
    int getUpdateSteps() const;
    // Upgrades the file in place; the read-write digest `passMessage` is
    // stored in files before 0.8.3. The indicator, shown above ten steps,
    // gets `indicatorParent` as its parent. Media files it renames are noted
    // in `changes`, when given, so that they can be put back.
    UpgradeOutcome updateDB(const QString &passMessage, QWidget *indicatorParent = nullptr,
                            UpgradeUndo *changes = nullptr);
    // The code conversion file the upgrade reads; a missing file skips the
    // conversion.
    void setCodesConvert(const QString &path) { codesConvert = path; }

    const StoreReads &reads() const { return storeReads; }
    StoreEdits &edits() { return storeEdits; }

private:
    void setCurrentDb(const QSqlDatabase &connection, const QString &name);

    QSqlDatabase db;
    QString connectionName;
    QString previousConnectionName;
    QString currentFile;
    QStringList openedNames;
    QString codesConvert;
    StoreReads storeReads;
    StoreEdits storeEdits;
};
