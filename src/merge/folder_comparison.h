#pragma once

#include "merge/merge_changes.h"

#include <QString>

// Compares the folder of the secondary version (B) with the primary one (A):
// the folders themselves and, one level deep, every subfolder both have.
// Two files are equal when their size and modification time agree, or else
// when their bytes are equal. Names that are a file on one side and a folder
// on the other are in no list; links are never looked through.
class FolderComparison
{
public:
    struct Outcome
    {
        MergeChanges changes;
        // The first file that could not be read; the comparison stopped there.
        QString unreadable;
    };

    static Outcome compare(const QString &secondary, const QString &primary);

private:
    FolderComparison(QString secondary, QString primary);
    // Compares the folder at `relative` ("" or "/name") on both sides; false
    // when a file could not be read.
    bool compareFolder(const QString &relative, bool descend);
    // Nothing when a file could not be read.
    std::optional<bool> sameFile(const QString &relative) const;

    QString secondary;
    QString primary;
    Outcome outcome;
};
