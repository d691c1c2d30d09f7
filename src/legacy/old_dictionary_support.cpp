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
// opens as an old dictionary comes into the dictionary folder, under a hidden
// name, and is then renamed to the plain store's name, which it never takes
// from another file.
std::optional<QString> OldDictionarySupport::unsecureStore(const QString &securedPath) const
{
    const QString folder = QFileInfo(securedPath).path();
    if (!securedPath.endsWith(QLatin1String(".enc"), Qt::CaseInsensitive) || !CheckedFiles::check(folder, securedPath))
        return std::nullopt;
    const std::optional<QString> copy = decipheredCopy(securedPath, WorkingFolders::tempDir());
    if (!copy)
        return std::nullopt;
    const QString plain = securedPath.chopped(4);
    const QString arriving = folder + QStringLiteral("/.") + QFileInfo(plain).fileName() + QStringLiteral(".deciphered");
    bool placed = isOldStore(*copy) && CheckedFiles::moveIn(*copy, folder, arriving);
    QFile::remove(*copy);
    if (placed)
        placed = bool(CheckedFiles::rename(folder, arriving, plain));
    CheckedFiles::remove(folder, arriving);
    return placed ? std::optional<QString>(plain) : std::nullopt;
}

namespace {

// A conversion run by its own upgrade driver.
class Conversion : public OldDictionaryConversion
{
public:
    Conversion(const QString &codesConvert, OldDictionaryHost &host, const QString &storePath)
        : driver(codesConvert, &host)
        , file(driver.update(storePath))
    {
    }

    std::optional<QString> projectFile() const override { return file; }
    void finish() override { driver.finish(); }
    void undo() override { driver.undo(); }

private:
    ProjectUpdater driver;
    std::optional<QString> file;
};

} // namespace

std::unique_ptr<OldDictionaryConversion> OldDictionarySupport::convert(const QString &storePath,
                                                                      OldDictionaryHost &host)
{
    return std::make_unique<Conversion>(codesConvert, host, storePath);
}
