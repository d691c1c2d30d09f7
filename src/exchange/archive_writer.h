#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

class QuaZip;

// Writes a Pelda archive: a ZIP of deflated members with names flagged as
// UTF-8, no folder entries, ZIP64 where sizes or the member count need it.
// The archive is first written to a temporary file beside the target (its
// name never ends in ".pelda"), read back and checked, and only then renamed
// over the target; until then an archive already at the target keeps its
// bytes and mode.
class ArchiveWriter
{
public:
    // `sourceRoot` is the folder the members are read from (a dictionary
    // folder shared with other users: read under the checked-file rules).
    ArchiveWriter(QString sourceRoot, QString archivePath);
    ~ArchiveWriter();

    // The temporary file the archive is written to.
    QString temporaryPath() const { return temporary; }

    // Creates the temporary file; false when it cannot be made.
    bool open();

    enum class Added { Done, Skipped, Failed };
    // Adds the file `source` (below the source root) as `member`. A file
    // that is missing, a link or no regular file is skipped.
    Added add(const QString &member, const QString &source);

    // Closes the archive, reads it back and checks every member's name and
    // checksum; false when the archive is not whole.
    bool finish();

    // Gives the archive `mode` and renames it over the target.
    bool commit(QFile::Permissions mode);

    // Removes the temporary file (also done when the writer goes without a
    // commit).
    void discard();

private:
    bool verify() const;

    QString root;
    QString target;
    QString temporary;
    QFile file;
    std::unique_ptr<QuaZip> zip;
    QStringList written;
    bool committed = false;
};
