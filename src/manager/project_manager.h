#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QFile;

// Identity of a dictionary file as the catalogue reads it.
struct ProjectIdentity
{
    QString name;
    QString id;
    QString version;
    int signCount = -1;
    QString modified;
};

// The one dictionary manager of the program.
class ProjectManager : public QObject
{
    Q_OBJECT

public:
    explicit ProjectManager(QObject *parent = nullptr);

    // Start-up work (run by the application object).
    void updateConfiguration();
    void cleanTempDir();
    void cleanExportDir(QFile *crashLog);
    void cleanImport(QFile *crashLog);
    void setupKnownProjectInfoDict();

    // Catalogue queries.
    ProjectIdentity getProjectNameIdVersionSizeDatetime(const QString &path, bool fresh = false) const;
    bool minTalvoVersionCheck(const QString &path) const;

    // Display form of a stored date-time.
    QString getCurrentDateTimeStr(const QString &isoDateTime = QString()) const;

    // Services the dictionary model calls while it reads and writes a
    // dictionary folder.
    bool isWritableLocation(const QString &path);
    bool isReadWrite(const QString &path) const;
    QString getTalvoVersion() const;
    qint64 getNewSenseId();
    bool lockFileHasExpired(const QString &path) const;
    void addPossibleRemoval(const QString &path);
    void releaseSignLock(const QString &lockPath);

    // Files and folders to remove when the dictionary closes.
    QStringList possible_removals;

Q_SIGNALS:
    void show_warning(const QString &shortText, const QString &longText);

private:
    qint64 lastNewId = 0;
};
