#pragma once

#include <QString>

// Whether this program may open a dictionary whose project file names the
// oldest program version allowed (`minTalvoVersion`).
namespace MinVersionCheck {

struct Outcome
{
    bool passes = true;
    QString minimumVersion; // set when a newer program is needed
};

// Only project files are read: any other non-empty path passes; a file that
// cannot be opened fails. A minimum version that cannot be compared passes.
Outcome check(const QString &path, const QString &programVersion);

} // namespace MinVersionCheck
