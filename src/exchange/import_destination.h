#pragma once

#include <QString>
#include <functional>
#include <optional>

// Where an import may put a dictionary: the folder `location`/`name`, which
// must be new, an empty folder, or a dictionary of the archive's id (then
// only replaced on the user's word). An import always unpacks into the work
// folder (the folder's path followed by "-import") and, when it replaces,
// sets the old folder aside as the displaced folder (followed by "-orig"):
// names of that form, and folders whose work or displaced folder is still
// there from an earlier run, are refused.
namespace ImportDestination {

inline const QString IMPORT_SUFFIX = QStringLiteral("-import");
inline const QString ORIG_SUFFIX = QStringLiteral("-orig");

enum class Kind {
    NoName,          // nothing typed
    ReservedName,    // the name ends in "-import" or "-orig"
    Leftover,        // its work or displaced folder exists
    NotEmpty,        // a file, a link, or a folder holding no dictionary of this name
    New,             // nothing there yet
    EmptyFolder,     // an empty folder
    SameDictionary,  // a dictionary of the archive's id: may be replaced
    OtherDictionary, // a dictionary of another id
};

// The dictionary id of a project file, or none.
using IdReader = std::function<std::optional<QString>(const QString &projectFile)>;

QString folder(const QString &location, const QString &name);
QString projectFile(const QString &location, const QString &name);

Kind check(const QString &location, const QString &name, const QString &archiveId, const IdReader &idOf);

// Whether the import may go on into a destination of this kind.
inline bool allowsImport(Kind kind, bool replace)
{
    return kind == Kind::New || kind == Kind::EmptyFolder || (kind == Kind::SameDictionary && replace);
}

} // namespace ImportDestination
