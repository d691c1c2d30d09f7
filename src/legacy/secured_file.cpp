/*
 * Each entry does nothing: no copy is written, and no pass message grants read-write access.
 */
#include "legacy/secured_file.h"

namespace SecuredFile {

std::optional<QString> secureFile(const QString &)
{
    return std::nullopt;
}

std::optional<QString> unsecureFile(const QString &)
{
    return std::nullopt;
}

bool canReadWrite(const QVariant &)
{
    return false;
}

} // namespace SecuredFile
