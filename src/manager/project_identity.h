#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Identity of a dictionary file as the catalogue reads it.
struct ProjectIdentity
{
    QString name;
    QString id;
    QString version;
    int signCount = -1;
    QString modified;
};

// Quick reading of a dictionary file's identity from the file itself: a
// project file, a Pelda archive (its project file read inside the archive)
// or a dictionary of an older release (named after its file). Nothing here
// throws; no shared state.
namespace ProjectIdentityReader {

// The identity read from the file. A missing file, an unknown extension, or
// an archive without dictionary file gives the empty identity (empty texts,
// count -1); a project file that cannot be read or parsed gives nothing.
// An older-release dictionary has no version (a null text).
std::optional<ProjectIdentity> read(const QString &path);

// Signs counted from the dictionary's own files: for an archive, its entries
// naming "signs" sign files (or, when there are none, sign videos); else half
// the entries of the `_signs` folder beside the file, -1 without that folder.
int countSigns(const QString &path);

// The archive's top folder: the first path part of its first entry; empty
// for an archive without entries or one that cannot be opened.
QString archiveTopFolder(const QString &archive);

} // namespace ProjectIdentityReader
