#pragma once

#include "core/checked_files.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Part of the checked file operations (made in checked_files.cpp, with the
// steps they share); declared apart for its few users.
namespace CheckedFiles {

// Many new files of one folder below a root, made as `createExclusive`
// makes one: a file appears under its name only complete and on disk, and
// never replaces anything. Each is written under a hidden name of its own
// as it is staged; `commit` then brings them all to disk at once and links
// each into place. Flushing once instead of once per file is what makes
// thousands of files quick. Staged files not committed are removed.
class BatchCreation
{
public:
    // The folder is reached as the checked operations reach their folders,
    // then held open; nothing on the way is followed if it is a link.
    BatchCreation(const QString &root, const QString &folder);
    ~BatchCreation();
    BatchCreation(const BatchCreation &) = delete;
    BatchCreation &operator=(const BatchCreation &) = delete;

    // Writes `bytes` for the new file `name` (a plain name) under a hidden
    // name; false when it could not be written (nothing is left then).
    bool stage(const QString &name, const QByteArray &bytes);
    // Brings every staged file to disk and links each into place under its
    // name: one result per staged file, in staging order (refused for a link
    // or other non-file there, failed when the name is taken or the disk
    // could not be written).
    std::vector<Result> commit();

private:
    struct Staged
    {
        QByteArray name;
        QByteArray temporary;
        QString path;
    };
    // 0 when every staged file is on disk, else the error number.
    int flushStaged() const;
    Result linkStaged(const Staged &staged) const;
    void removeStaged();

    QString m_folderPath;
    int m_folder = -1;
    std::vector<Staged> m_staged;
};

} // namespace CheckedFiles
