/*
 * Writes and removes the working-folder files that note an import or export under way, so that a
 * crash leaves a record of it. Import notes are appended as one record per call. Export notes are
 * gathered in the "exports" array of a single JSON object, which each call reads, extends and
 * rewrites. A file that cannot be deleted is queued when a removal queue was given.
 */
#include "manager/crash_records.h"

#include "core/json_store.h"
#include "manager/record_sequence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString slashes(QString path)
{
    // Example: "C:\x\y.zip" is stored as "C:/x/y.zip".
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

CrashRecords::CrashRecords(const QString &workingDir, RemovalQueue queueRemoval)
    : workingDir(workingDir)
    , queueRemoval(std::move(queueRemoval))
{
}

QString CrashRecords::importRecordPath() const
{
    return workingDir + QStringLiteral("/import_crash.json");
}

QString CrashRecords::exportRecordPath() const
{
    return workingDir + QStringLiteral("/export_crash.json");
}

bool CrashRecords::recordImportInfo(const QString &archive, const QString &destination) const
{
    Json record = Json::object();
    record["pelda"] = JsonStore::fromQString(archive);
    record["dest"] = JsonStore::fromQString(slashes(destination));
    QDir().mkpath(workingDir);
    QFile file(importRecordPath());
    // Appending keeps earlier import records, so several imports under way each leave one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray text = RecordSequence::serialise(record);
    return file.write(text) == text.size() && file.flush();
}

void CrashRecords::removeImportInfo() const
{
    remove(importRecordPath());
}

bool CrashRecords::recordExportInfo(const QString &projectFile, const QString &archive, bool existingReadWrite) const
{
    // A missing or unreadable file, or one that is not an object, starts from an empty object; a
    // non-array "exports" is replaced, dropping its content.
    Json content = JsonStore::readFile(exportRecordPath()).value_or(Json::object());
    if (!content.is_object())
        content = Json::object();
    Json &exports = content["exports"];
    if (!exports.is_array())
        exports = Json::array();
    Json record = Json::object();
    record["project"] = JsonStore::fromQString(projectFile);
    record["dest"] = JsonStore::fromQString(slashes(archive));
    record["existing_read_write"] = existingReadWrite;
    exports.push_back(std::move(record));
    QDir().mkpath(workingDir);
    return JsonStore::writeFile(exportRecordPath(), content);
}

void CrashRecords::removeExportInfo() const
{
    remove(exportRecordPath());
}

void CrashRecords::remove(const QString &path) const
{
    // Only an existing file that fails to delete is queued, and only when a queue was given.
    if (QFileInfo::exists(path) && !QFile::remove(path) && queueRemoval)
        queueRemoval(path);
}
