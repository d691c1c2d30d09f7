/*
 * Reads and sets file times in whole seconds through QFileInfo and QFileDevice.
 */
#include "core/file_times.h"

#include <QDateTime>
#include <QFileDevice>
#include <QFileInfo>
#include <cmath>

namespace FileTimes {

qint64 roundedModificationTime(const QString &path)
{
    // llround rounds halves away from zero: 1499 ms gives 1 and 1500 ms gives 2.
    return std::llround(QFileInfo(path).lastModified().toMSecsSinceEpoch() / 1000.0);
}

bool setStamp(QFileDevice &file, qint64 stamp)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(stamp, Qt::UTC);
    // The modification time is set only after the access time has been set successfully.
    return file.setFileTime(when, QFileDevice::FileAccessTime)
        && file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace FileTimes
