#pragma once

#include <QString>
#include <optional>

class KnownProjects;

// Gives a dictionary file, or every non-hidden file lying directly in a
// folder, the read-write state `write`: only the write bits of the mode
// change (owner write on and group and others' write off, or every write bit
// off); read access stays as it was. A file's catalogue record takes the
// state too. Returns `write`, or nothing for a path that is neither file nor
// folder.
std::optional<bool> setWritePermission(KnownProjects &catalogue, const QString &path, bool write);
