#include "legacy/old_dictionary_support.h"

#include "legacy/csaw.h"
#include "legacy/project_updater.h"
#include "legacy/talvo_database_manager.h"

#include <QFile>
#include <QUuid>
#include <filesystem>

namespace {

bool isOldStore(const QString &path)
{
    TalvoDatabaseManager store;
    return store.openDb(path);
}

// A name for a file being made beside `path`.
QString scratchName(const QString &path)
{
    return path + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

bool OldDictionarySupport::isReadWrite(const QString &storePath) const
{
    TalvoDatabaseManager store;
    return store.openDb(storePath) && Csaw::canReadWrite(store.reads().getPassMessage());
}

std::optional<QString> OldDictionarySupport::decipheredCopy(const QString &securedPath, const QString &folder) const
{
    return Csaw::decrypt_file(securedPath,
                              scratchName(folder + QStringLiteral("/deciphered")) + QStringLiteral(".sqlite"));
}

std::optional<QString> OldDictionarySupport::unsecureStore(const QString &securedPath) const
{
    if (!securedPath.endsWith(QLatin1String(".enc"), Qt::CaseInsensitive))
        return std::nullopt;
    const QString plain = securedPath.chopped(4);
    const std::optional<QString> copy = Csaw::decrypt_file(securedPath, scratchName(plain));
    if (!copy)
        return std::nullopt;
    if (isOldStore(*copy)) {
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(copy->toStdU16String()),
                                std::filesystem::path(plain.toStdU16String()), error);
        if (!error) {
            QFile::remove(securedPath);
            return plain;
        }
    }
    QFile::remove(*copy);
    return std::nullopt;
}

std::optional<QString> OldDictionarySupport::convert(const QString &storePath, QWidget *)
{
    return ProjectUpdater(codesConvert).update(storePath);
}
