#pragma once

#include "core/checked_files.h"

// Part of the checked file operations (made in checked_files.cpp, with the
// steps they share); declared apart for its few users.
namespace CheckedFiles {

// A folder below a root, reached as the operations of checked_files.h reach their folders
// and then held open: each file read in it costs one open of its own, and a
// link planted on the way meanwhile changes nothing. Files may be read from
// several threads at once.
class FolderReader
{
public:
    FolderReader(const QString &root, const QString &folder);
    ~FolderReader();
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    // Why the folder could not be reached; ok() when it was.
    const Result &opened() const { return m_opened; }

    // What reading one file of the folder gave.
    struct File
    {
        // Nothing when the file is refused, unreadable or too large.
        std::optional<QByteArray> content;
        // Its size when it could be opened, else -1.
        qint64 size = -1;
        bool tooLarge = false;
    };
    // The content of the regular file `name` (a plain name) of the folder,
    // when it holds at most `maxSize` bytes; a link is refused.
    File read(const QString &name, qint64 maxSize) const;

private:
    int m_folder = -1;
    Result m_opened;
};

} // namespace CheckedFiles
