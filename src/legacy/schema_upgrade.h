#pragma once

#include "legacy/step_indexes.h"
#include "legacy/talvo_database_manager.h"

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;
class UpgradeProgress;
class UpgradeUndo;
struct UpgradeTools;

// The step-by-step upgrade of an old dictionary file to the last layout of
// the old store: the steps of the releases newer than the file, the common
// clean-up, the code conversion and the recorded version. Each step runs in
// a transaction of its own; a cancel rolls back the running one.
class SchemaUpgrade
{
    Q_DECLARE_TR_FUNCTIONS(TalvoDatabaseManager)

public:
    SchemaUpgrade(TalvoDatabaseManager &store, QSqlDatabase &db, const QString &passMessage,
                  const QString &codesConvert);

    UpgradeOutcome run(QWidget *indicatorParent, UpgradeUndo *changes);

private:
    using Step = bool (SchemaUpgrade::*)(UpgradeTools &);

    bool refused() const;
    bool fileOlderThan(const QString &version) const;
    // Runs the step in a transaction, after its labelled progress advance,
    // with the indexes its lookups need; false when the user cancelled.
    bool runStep(UpgradeTools &tools, const QString &label, Step step, StepIndexes::Sets indexes = {});
    bool runVersionedSteps(UpgradeTools &tools);

    bool resetOldTables(UpgradeTools &tools);
    bool replaceOldLocationCodes(UpgradeTools &tools);
    bool createProjectTable(UpgradeTools &tools);
    bool removeLongCodes(UpgradeTools &tools);
    bool replaceCodes(UpgradeTools &tools);
    bool storePassMessage(UpgradeTools &tools);
    bool replacePlaceholderSenses(UpgradeTools &tools);
    bool cleanUp(UpgradeTools &tools);
    bool tidyRowsAndMedia(UpgradeTools &tools);
    bool linkDialectsAndHashes(UpgradeTools &tools);
    bool convertCodes(UpgradeTools &tools);

    TalvoDatabaseManager &store;
    QSqlDatabase &db;
    QString passMessage;
    QString codesConvert;
    QString fileVersion;
};
