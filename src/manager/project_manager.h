#pragma once

#include <QObject>
#include <QString>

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

Q_SIGNALS:
    // Progress of one media file of a save: seconds done of its duration.
    void save_progress(const QString &path, int progress, double duration, bool completed);
};
