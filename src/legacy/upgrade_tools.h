#pragma once

#include <QString>

class QSqlDatabase;
class StoreEdits;
class StoreReads;
class UpgradeProgress;

// What every stage of an old dictionary's upgrade works with: the open
// connection, its reads and edits, the upgrade's progress and the folder of
// the database file.
struct UpgradeTools
{
    const QSqlDatabase &db;
    const StoreReads &reads;
    StoreEdits &edits;
    UpgradeProgress &progress;
    QString folder;
};
