#pragma once

#include <QSet>
#include <QString>

struct UpgradeTools;

// The media names that came with release 0.8.5: every media row's id is
// written into its file's name ("clip.mp4" of row 12 becomes
// "clip_id12.mp4"), and rows whose file is gone are removed.
//
// A stored name is used only as a plain file name inside its media folder
// (`CheckedFiles::isPlainName`): any other is never joined to the folder. A
// row is deleted only when its file is really absent: a name that is no plain
// name, a link, or a file that cannot be looked at keeps its row and name. Files are looked at and renamed only through
// the checked file operations, inside the dictionary folder.
class MediaFileNames
{
public:
    explicit MediaFileNames(UpgradeTools &tools)
        : tools(tools)
    {
    }

    // False when the user cancelled.
    bool run();

private:
    struct Table
    {
        const char *name;
        const char *olderFolder;
        const char *folder;
    };

    bool nameFiles(const Table &table);
    // Handles a row whose file is absent: adopts the file an interrupted
    // upgrade already renamed, keeps a row whose id still tags a file of
    // the folder, and deletes any other.
    void settleMissingFile(const QString &table, const QString &folder, const QVariant &rowid, qint64 id,
                           const QString &path, const QSet<QString> &taggedIds);
    static QSet<QString> idsTaggedIn(const QString &folder);

    UpgradeTools &tools;
};
