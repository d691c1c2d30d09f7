#pragma once

#include <QString>
#include <memory>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Unpacks a Pelda archive into a new folder, taking the archive for hostile:
// - a member name is read with "\" as "/"; a link, or a name that is
//   absolute or holds a drive letter, ":", a ".." or "." part or a control
//   character, is skipped, and so is a member outside a top folder;
// - nothing is written when the sizes the archive declares do not fit the
//   free space with room to spare;
// - files are created new, never through a link;
// - a member that fails its checksum, outgrows its declared size or is not
//   written whole fails the unpacking.
// The top folder's name is dropped; the main member (the first ".json" file
// directly in the top folder) takes the name given for the project file.
class QuaZip;

class ArchiveUnpacker
{
public:
    enum class Outcome { Done, Cancelled, Unreadable, NoSpace, Damaged, FolderTaken };

    // `folder` is the folder to make and fill; `projectFileName` the name
    // the main member takes in it.
    ArchiveUnpacker(QString archive, QString folder, QString projectFileName);
    ~ArchiveUnpacker();

    // Reads the archive's list of members; false when it is no ZIP archive.
    bool open();
    // The members to unpack, in the order they are unpacked.
    int memberCount() const { return int(members.size()); }

    // Unpacks; `progress` is told the number of members done before each
    // member and answers false to cancel. A folder left by a failure or a
    // cancel is the caller's to remove.
    Outcome unpack(const std::function<bool(int done)> &progress);

    // Whether a member name (with "/" separators) may be unpacked at all.
    static bool isSafeMemberName(const QString &name);

private:
    struct Member
    {
        QString name;     // as stored in the archive
        QString relative; // below the top folder, "/" separators
        quint64 size = 0; // declared
        bool folder = false;
        quint64 directoryOffset = 0; // where its entry is, to go back to it
        quint64 entryNumber = 0;
    };

    bool fitsFreeSpace() const;
    bool makeParents(const QString &relative) const;
    Outcome unpackMember(const Member &member);

    QString archive;
    QString target;
    QString projectFileName;
    std::unique_ptr<QuaZip> zip;
    std::vector<Member> members;
};
