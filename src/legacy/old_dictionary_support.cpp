#include "legacy/old_dictionary_support.h"

#include "core/checked_files.h"
#include "core/working_folders.h"
#include "legacy/csaw.h"
#include "legacy/project_updater.h"
#include "legacy/talvo_database_manager.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

bool isOldStore(const QString &path)
{
    TalvoDatabaseManager store;
    return store.openDb(path);
}

// A new file name in `folder`.
QString scratchName(const QString &folder)
{
    return folder + QStringLiteral("/deciphered-") + QUuid::createUuid().toString(QUuid::WithoutBraces)
           + QStringLiteral(".sqlite");
}

} // namespace

bool OldDictionarySupport::isReadWrite(const QString &storePath) const
{
    TalvoDatabaseManager store;
    return store.openDb(storePath) && Csaw::canReadWrite(store.reads().getPassMessage());
}

std::optional<QString> OldDictionarySupport::decipheredCopy(const QString &securedPath, const QString &folder) const
{
    return Csaw::decrypt_file(securedPath, scratchName(folder));
}

// Deciphered into the program's temporary folder first: only a file that
// opens as an old dictionary then takes the secured file's place.
std::optional<QString> OldDictionarySupport::unsecureStore(const QString &securedPath) const
{
    const QString folder = QFileInfo(securedPath).path();
    if (!securedPath.endsWith(QLatin1String(".enc"), Qt::CaseInsensitive) || !CheckedFiles::check(folder, securedPath))
        return std::nullopt;
    const std::optional<QString> copy = decipheredCopy(securedPath, WorkingFolders::tempDir());
    if (!copy)
        return std::nullopt;
    const QString plain = securedPath.chopped(4);
    const bool placed = isOldStore(*copy) && CheckedFiles::moveIn(*copy, folder, plain);
    QFile::remove(*copy);
    if (!placed)
        return std::nullopt;
    CheckedFiles::remove(folder, securedPath);
    return plain;
}

std::optional<QString> OldDictionarySupport::convert(const QString &storePath, QWidget *)
{
    return ProjectUpdater(codesConvert).update(storePath);
}
