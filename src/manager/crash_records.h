#pragma once

#include <QString>
#include <functional>

// The records that let the next start clean up after an archive import or
// export that did not finish: "import_crash.json" (a record sequence of
// {"pelda", "dest"}) and "export_crash.json" ({"exports": [{"project",
// "dest", "existing_read_write"}]}) in the working folder.
class CrashRecords
{
public:
    using RemovalQueue = std::function<void(const QString &path)>;

    CrashRecords(const QString &workingDir, RemovalQueue queueRemoval);

    bool recordImportInfo(const QString &archive, const QString &destination) const;
    void removeImportInfo() const;
    bool recordExportInfo(const QString &projectFile, const QString &archive, bool existingReadWrite) const;
    void removeExportInfo() const;

    QString importRecordPath() const;
    QString exportRecordPath() const;

private:
    void remove(const QString &path) const;

    QString workingDir;
    RemovalQueue queueRemoval;
};
