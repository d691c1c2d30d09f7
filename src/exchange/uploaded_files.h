#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The files already put in an unfinished upload session: pairs of a full
// path in the dictionary folder and the MD5 digest the file had when it was
// put, kept in the dictionary folder as the id followed by ".uploads" (a
// JSON list of pairs) while the session may be resumed.
class UploadedFiles
{
public:
    UploadedFiles(QString projectDir, const QString &projectId);

    // Reads the list from the folder; an absent or unreadable file gives an
    // empty list.
    void read();
    // Writes the list (rememberAlreadyUploaded).
    bool save() const;
    // Empties the list and deletes its file (forgetAlreadyUploaded).
    void forget();

    void rememberFile(const QString &fullPath, const QString &md5);
    bool isRemembered(const QString &fullPath, const QString &freshMd5) const;
    const QList<QPair<QString, QString>> &files() const { return m_files; }
    // The list's file in the dictionary folder.
    QString path() const;

private:
    QString m_projectDir;
    QString m_fileName;
    QList<QPair<QString, QString>> m_files;
};
