#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What an upgrade moved in a dictionary folder, kept so that it can be put
// back until the converted dictionary has opened: renamed files and folders,
// files set aside, folders and files it made. Files are set aside in a
// hidden folder of the dictionary folder and deleted only by `finish`.
// Links are never followed: only regular files and real folders move.
class UpgradeUndo
{
public:
    static inline const QString kAsideFolder = QStringLiteral(".talvo-upgrade-aside");

    explicit UpgradeUndo(const QString &dictionaryFolder);

    QString dictionaryFolder() const { return folder; }

    // Renames a regular file without replacing anything; false when refused.
    bool renameFile(const QString &from, const QString &to);
    // Renames a real folder (not a link) without replacing anything.
    bool renameFolder(const QString &from, const QString &to);
    // Renames the dictionary folder itself; the later paths lie in `to`.
    bool renameDictionaryFolder(const QString &to);
    // Makes a folder (with missing parents inside the dictionary folder).
    bool makeFolder(const QString &path);
    // Moves a regular file into the hidden folder.
    bool setAside(const QString &file);
    // Notes a file made by the upgrade, removed again by `undo`.
    void madeFile(const QString &file);

    // Puts everything back, newest step first.
    void undo();
    // Deletes what was set aside; nothing can be put back afterwards.
    void finish();

private:
    enum class Kind { File, Folder, Dictionary, MadeFolder, MadeFile };
    struct Step
    {
        Kind kind;
        QString from;
        QString to;
    };

    QString asideFolder() const { return folder + QLatin1Char('/') + kAsideFolder; }
    QString relative(const QString &path) const;
    QString absolute(const QString &relativePath) const;

    QString folder;
    QList<Step> steps;
};

// Renames a real folder (never a link) without replacing anything at `to`.
bool renameFolderNoReplace(const QString &from, const QString &to);
