#include "merge/tree_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool fail(const QString &path, QString *failed)
{
    if (failed)
        *failed = path;
    return false;
}

bool copyFile(const QFileInfo &source, const QString &target, QString *failed)
{
    if (!QDir().mkpath(QFileInfo(target).path()))
        return fail(target, failed);
    QFile::remove(target);
    if (!QFile::copy(source.filePath(), target))
        return fail(source.filePath(), failed);
    QFile copied(target);
    if (copied.open(QIODevice::ReadWrite))
        copied.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    return true;
}

} // namespace

bool TreeCopy::copy(const QString &source, const QString &target, QString *failed)
{
    const QFileInfo info(source);
    if (info.isSymLink())
        return true;
    if (info.isFile())
        return copyFile(info, target, failed);
    if (!info.isDir())
        return fail(source, failed);
    if (!QDir().mkpath(target))
        return fail(target, failed);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!copy(entry.filePath(), target + QLatin1Char('/') + entry.fileName(), failed))
            return false;
    }
    return true;
}
