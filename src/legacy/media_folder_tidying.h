#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class UpgradeUndo;

// The media folders beside an old dictionary file, tidied by the upgrade
// before the conversion: files an interrupted save left as ".old" are put
// back, the folders of the oldest layouts take their current names, and media
// files that no row uses are set aside. Everything stays inside the four
// media folders (and their old names), only regular files are touched, no
// link is followed, and every step goes through `undo`.
class MediaFolderTidying
{
public:
    // The current names, in the order they are swept.
    static const QStringList &folders();
    // Old and current names of the folders the oldest layouts named otherwise.
    static const QList<std::pair<QString, QString>> &renamedFolders();

    explicit MediaFolderTidying(UpgradeUndo &undo);

    // The first media folder, by either name, that is a link, no folder,
    // or cannot be read and searched; nothing when each is fine or missing.
    std::optional<QString> refusedFolder() const;
    // Puts back every "x.old" as "x" (an existing "x" is set aside); one that
    // cannot be renamed is left.
    void repairAfterCrash();
    // Gives the old folders their current names (their files join a current
    // folder that exists already) and makes the missing folders; the name of
    // a folder that could not be made or moved, or nothing.
    std::optional<QString> renameOldFolders();
    // Sets aside each file the store answered no row uses. `orphaned` is
    // asked with the file's path and its folder's name.
    using OrphanTest = std::function<std::optional<bool>(const QString &path, const QString &folder)>;
    void sweep(const OrphanTest &orphaned);

private:
    QString path(const QString &name) const;
    // Regular files directly inside a real folder; hidden ones with `hidden`.
    QStringList regularFiles(const QString &folder, bool hidden) const;
    bool joinFolder(const QString &from, const QString &to);

    UpgradeUndo &undo;
};
