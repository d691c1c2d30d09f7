#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Ids of new records: integers made from the time elapsed since the time
// origin, and the temporary text ids of records not saved yet.
class RecordIds
{
public:
    // The elapsed seconds written as the shortest decimal text that reads
    // back to the same double, with at least one fraction digit, and the
    // point removed (7.25 s gives 725, 7 s gives 70).
    static qint64 idFromElapsed(double elapsedSeconds);

    // A new id, never the same as the one given just before (the first id of
    // a run also waits for the clock to move).
    qint64 getNewId();

    // The shortest run of "n" not given out since the last finished save.
    QString getTempId();
    void clearTempIds() { tempIds.clear(); }
    const QStringList &temporaryIds() const { return tempIds; }

private:
    static qint64 idNow();

    std::optional<qint64> old_id;
    QStringList tempIds;
};
