#pragma once

#include <QString>

class QSqlDatabase;
class StoreEdits;
class StoreReads;
class UpgradeProgress;
class UpgradeUndo;

// What every stage of an old dictionary's upgrade works with: the open
// connection, its reads and edits, the upgrade's progress, the folder of
// the database file and, when the upgrade can be undone, the record of the
// files it renames there.
struct UpgradeTools
{
    const QSqlDatabase &db;
    const StoreReads &reads;
    StoreEdits &edits;
    UpgradeProgress &progress;
    QString folder;
    UpgradeUndo *changes = nullptr;
};
