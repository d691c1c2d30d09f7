#pragma once

#include <QFlags>
#include <QStringList>

class QSqlDatabase;

// Indexes an upgrade step (or the conversion) builds for its own lookups,
// since old files have none. They are made inside the step's transaction
// (or while the conversion reads) and dropped before it ends, so the file
// never keeps them.
class StepIndexes
{
public:
    enum class Set {
        Components = 0x1, // components by code, their links by component
        Senses = 0x2, // texts and links of senses by sign and sense
        Conversion = 0x4, // codes and texts by sign
        MediaPaths = 0x8, // media rows by file name
    };
    Q_DECLARE_FLAGS(Sets, Set)

    StepIndexes(const QSqlDatabase &db, Sets sets);
    ~StepIndexes();
    StepIndexes(const StepIndexes &) = delete;
    StepIndexes &operator=(const StepIndexes &) = delete;

private:
    const QSqlDatabase &db;
    QStringList names;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(StepIndexes::Sets)
