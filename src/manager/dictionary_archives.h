#pragma once

#include <QString>

// What the dictionary manager needs of the dictionary archives (".pelda"):
// importing one as a dictionary and exporting the open dictionary as one.
// The program's start-up installs the implementation.
class DictionaryArchives
{
public:
    virtual ~DictionaryArchives() = default;

    // Imports the archive `archivePath` (empty: the user chooses one) as a
    // dictionary and opens it.
    virtual void importArchive(const QString &archivePath) = 0;
    // Writes the open dictionary into an archive the user chooses.
    virtual void exportArchive() = 0;
};
