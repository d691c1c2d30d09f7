#pragma once

#include <QString>
#include <QStringList>

// Moves every folder that does not belong in a dictionary folder (anything
// but the four media folders and their older names, at any depth) out
// beside it; the dictionary manager tells the user where they went. The write probe of another
// session opening the dictionary at the same moment is its own.
class ExtraFolderCheck
{
public:
    // How the folder a session makes for a moment to test that it can write
    // in the dictionary folder begins (see WritePermission).
    static QString writeProbePrefix() { return QStringLiteral(".talvo-write-probe-"); }

    explicit ExtraFolderCheck(const QString &projectDir);

    // Moves the extra folders; when there were some and every move
    // succeeded, gives where they went, else nothing.
    QStringList run();

    // The extra folders found, outer folders before the folders inside them.
    QStringList findExtraFolders() const;
    // Moves `folders` out; returns the destinations of the moves that
    // succeeded and sets `failed` when any move failed.
    QStringList moveOut(const QStringList &folders, bool &failed) const;

private:
    QString m_projectDir;
};
