#pragma once

#include <QString>

class QFileDevice;

// File time stamps as whole seconds since the epoch, the way translations
// and help files are dated against the web site's stamps.
namespace FileTimes {

// The modification time rounded to the nearest whole second.
qint64 roundedModificationTime(const QString &path);

// Sets the access and modification times of an open file to `stamp`.
bool setStamp(QFileDevice &file, qint64 stamp);

} // namespace FileTimes
