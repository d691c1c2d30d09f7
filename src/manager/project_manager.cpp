#include "manager/project_manager.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

ProjectManager::ProjectManager(QObject *parent)
    : QObject(parent)
{
}

void ProjectManager::updateConfiguration() {}

void ProjectManager::cleanTempDir() {}

void ProjectManager::cleanExportDir(QFile *) {}

void ProjectManager::cleanImport(QFile *) {}

void ProjectManager::setupKnownProjectInfoDict() {}

ProjectIdentity ProjectManager::getProjectNameIdVersionSizeDatetime(const QString &path, bool) const
{
    QFile file(path);
    if (!path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject project = QJsonDocument::fromJson(file.readAll()).object();
    ProjectIdentity identity;
    identity.name = project.value(QLatin1String("projectName")).toString();
    identity.id = project.value(QLatin1String("projectId")).toString();
    identity.version = project.value(QLatin1String("versionId")).toString();
    identity.signCount = project.value(QLatin1String("signCount")).toInt(-1);
    identity.modified = project.value(QLatin1String("modifiedDateTime")).toString();
    return identity;
}

bool ProjectManager::minTalvoVersionCheck(const QString &) const
{
    return true;
}

QString ProjectManager::getCurrentDateTimeStr(const QString &isoDateTime) const
{
    const QDateTime when = QDateTime::fromString(isoDateTime, Qt::ISODateWithMs);
    if (!when.isValid())
        return {};
    return when.toLocalTime().toString(QStringLiteral("ddd,  dd MMM yyyy HH:mm:ss"));
}
