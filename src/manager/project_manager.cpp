#include "manager/project_manager.h"

#include "app/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimeZone>
#include <charconv>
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

bool ProjectManager::isWritableLocation(const QString &path)
{
    const QDir folder(QFileInfo(path).path());
    const QString probe = folder.filePath(QStringLiteral("test"));
    if (!folder.mkdir(QStringLiteral("test"))) {
        if (!QFileInfo(probe).isDir())
            return false;
        QThread::msleep(200);
        if (!QDir(probe).removeRecursively())
            addPossibleRemoval(probe);
        return true;
    }
    QFile file(probe + QStringLiteral("/test.txt"));
    const bool written = file.open(QIODevice::WriteOnly) && file.write("test text") == 9;
    file.close();
    if (!QDir(probe).removeRecursively())
        addPossibleRemoval(probe);
    return written;
}

bool ProjectManager::isReadWrite(const QString &path) const
{
    if (path.isEmpty() || !path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return false;
    return QFileInfo(path).isWritable();
}

QString ProjectManager::getTalvoVersion() const
{
    return getSettings()->value(QStringLiteral("Version"), QStringLiteral("0.0.0")).toString();
}

qint64 ProjectManager::getNewSenseId()
{
    // Seconds since the program's time origin with the decimal point dropped.
    static const QDateTime origin(QDate(2020, 12, 4), QTime(0, 0), QTimeZone::utc());
    const double seconds = double(origin.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    QString digits = QString::fromLatin1(text, int(end - text));
    if (!digits.contains(QLatin1Char('.')))
        digits += QStringLiteral(".0");
    digits.remove(QLatin1Char('.'));
    qint64 id = digits.toLongLong();
    if (id <= lastNewId)
        id = lastNewId + 1;
    lastNewId = id;
    return id;
}

bool ProjectManager::lockFileHasExpired(const QString &path) const
{
    const QFileInfo lock(path);
    if (!lock.exists())
        return true;
    const qint64 limit = getSettings()->value(QStringLiteral("lockTimeoutSeconds"), 1800).toLongLong();
    return lock.lastModified().secsTo(QDateTime::currentDateTime()) > limit;
}

void ProjectManager::addPossibleRemoval(const QString &path)
{
    if (path.isEmpty())
        return;
    QString clean = path;
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!possible_removals.contains(clean))
        possible_removals.append(clean);
}

void ProjectManager::releaseSignLock(const QString &lockPath)
{
    QFile::remove(lockPath);
}
