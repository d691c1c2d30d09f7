#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The secured form of old SQLite dictionaries (".sqlite.enc").
// Reading and writing that form belongs to the upgrade of old dictionaries,
// which is not part of the program yet: until then every entry answers that
// nothing could be done.
namespace SecuredFile {

// Writes the secured copy (path + ".enc"); its path, or nothing.
std::optional<QString> secureFile(const QString &path);

// Writes the plain copy of a ".enc" file (last extension removed); its
// path, or nothing.
std::optional<QString> unsecureFile(const QString &path);

// Whether an old database's `pass_message` value grants read-write access.
bool canReadWrite(const QVariant &passMessage);

} // namespace SecuredFile
