#include "manager/startup_cleanups.h"

#include "core/checked_files.h"
#include "core/process_info.h"
#include "manager/record_sequence.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using json = nlohmann::ordered_json;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void appendToCrashLog(QFile *crashLog, const char *title, const QByteArray &record)
{
    if (!crashLog || !crashLog->isOpen())
        return;
    crashLog->write("\n");
    crashLog->write(title);
    crashLog->write(record);
    crashLog->flush();
}

// A link counts by its own owner, not by the owner of what it names (a
// transcode reads a source in place through such a link).
bool ownedByThisUser(const QFileInfo &info)
{
#if defined(Q_OS_UNIX)
    struct stat own;
    return ::lstat(QFile::encodeName(info.absoluteFilePath()).constData(), &own) == 0 && own.st_uid == geteuid();
#else
    Q_UNUSED(info);
    return true;
#endif
}

// Copies are named "Talvo_<process id>_...": those of another instance of
// the program that still runs are its own business. Names without a process
// id come from older releases.
bool ofAnotherRunningInstance(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^Talvo_(\\d+)_"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    const qint64 pid = match.captured(1).toLongLong();
    return pid != QCoreApplication::applicationPid() && ProcessInfo::isProcessRunning(pid);
}

void makeWritableByOwner(const QString &path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}


} // namespace

StartupCleanups::StartupCleanups(QString workingDir, RemovalQueue queueRemoval,
                                 WritePermissionSetter setWritePermission)
    : m_workingDir(std::move(workingDir))
    , m_queueRemoval(std::move(queueRemoval))
    , m_setWritePermission(std::move(setWritePermission))
{
}

void StartupCleanups::cleanTempDir(const QString &tempDir) const
{
    const QFileInfoList entries =
        QDir(tempDir).entryInfoList({QStringLiteral("Talvo_*")}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!ownedByThisUser(entry) || ofAnotherRunningInstance(entry.fileName()))
            continue;
        const bool isFolder = entry.isDir() && !entry.isSymLink();
        if ((isFolder || !QFile::remove(entry.absoluteFilePath())) && m_queueRemoval)
            m_queueRemoval(entry.absoluteFilePath());
    }
}

// A record names the temporary file the archive was being written to, which
// goes; the archive beside it was never touched. A record of an older
// release names the archive itself, rewritten in place behind a "-backup"
// copy: the copy is put back.
bool StartupCleanups::restoreExport(const QString &dest, bool existingReadWrite) const
{
    if (!dest.endsWith(QLatin1String(".pelda"), Qt::CaseInsensitive)) {
        const QFileInfo partial(dest);
        return !(partial.exists() || partial.isSymLink()) || QFile::remove(dest);
    }
    const QString backup = dest + QStringLiteral("-backup");
    if (!QFileInfo::exists(backup))
        return true;
    if (QFileInfo::exists(dest)) {
        makeWritableByOwner(dest);
        if (!QFile::remove(dest))
            return false;
    }
    if (!QFile::rename(backup, dest))
        return false;
    if (m_setWritePermission)
        m_setWritePermission(dest, existingReadWrite);
    return true;
}

void StartupCleanups::cleanExportDir(QFile *crashLog) const
{
    const QString recordPath = m_workingDir + QStringLiteral("/export_crash.json");
    if (!QFileInfo::exists(recordPath))
        return;
    const QByteArray text = readAll(recordPath);
    appendToCrashLog(crashLog, "Export crash: ", text);
    try {
        const json record = json::parse(text.toStdString());
        for (const json &entry : record.at("exports")) {
            const QString dest = QString::fromStdString(entry.at("dest").get<std::string>());
            if (!restoreExport(dest, entry.value("existing_read_write", true)))
                return; // the record stays for the next start
        }
    } catch (const json::exception &error) {
        std::printf("Export crash record cannot be read: %s\n", error.what());
        return;
    }
    QFile::remove(recordPath);
}

// A record names the work folder an import was filling (the destination
// followed by "-import"): it goes, and a dictionary set aside for a
// replacement (followed by "-orig") comes back when the new one never took
// its place. A record of an older release names the destination itself.
void StartupCleanups::cleanImport(QFile *crashLog) const
{
    const QString recordPath = m_workingDir + QStringLiteral("/import_crash.json");
    if (!QFileInfo::exists(recordPath))
        return;
    const QByteArray text = readAll(recordPath);
    appendToCrashLog(crashLog, "Import crash: ", text);
    const std::vector<Json> records = RecordSequence::parse(text);
    const QString dest = records.empty() ? QString() : QDir::cleanPath(JsonStore::text(records.front(), "dest"));
    if (records.empty())
        std::printf("Import crash record cannot be read\n");
    if (!dest.isEmpty() && !removeImportFolder(dest))
        return; // the record stays for the next start
    const QString workSuffix = QStringLiteral("-import");
    if (dest.endsWith(workSuffix)) {
        const QString folder = dest.chopped(workSuffix.size());
        const QString displaced = folder + QStringLiteral("-orig");
        const QFileInfo destination(folder);
        if (QFileInfo(displaced).isDir() && !destination.exists() && !destination.isSymLink()
            && !QDir().rename(displaced, folder))
            return;
    }
    QFile::remove(recordPath);
}

bool StartupCleanups::removeImportFolder(const QString &folder) const
{
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return true;
    const QString parent = info.absolutePath();
    // A link or a file under the name was not made by the import: left alone.
    if (const CheckedFiles::Result removed = CheckedFiles::removeFolder(parent, folder); removed || removed.isRefused())
        return true;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (!file.isSymLink())
            makeWritableByOwner(file.absoluteFilePath());
    return bool(CheckedFiles::removeFolder(parent, folder));
}

void StartupCleanups::recoverAfterCrash(const QString &projectDir) const
{
    const QFileInfoList backups = QDir(projectDir).entryInfoList({QStringLiteral("*-backup")}, QDir::Files);
    for (const QFileInfo &backup : backups) {
        const CheckedFiles::Result removed = CheckedFiles::remove(projectDir, backup.absoluteFilePath());
        if (!removed && !removed.isRefused() && !removed.missing() && m_queueRemoval)
            m_queueRemoval(backup.absoluteFilePath());
    }
}
