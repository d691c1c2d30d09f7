#include "model/media_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>

namespace MediaFiles {

bool copyReplacing(const QString &source, const QString &target)
{
    if (sameFile(source, target))
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunkSize = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(chunkSize);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            break;
        }
    }
    if (in.error() != QFileDevice::NoError)
        out.cancelWriting();
    return out.commit();
}

bool moveReplacing(const QString &source, const QString &target)
{
    if (sameFile(source, target))
        return true;
    std::error_code error;
    std::filesystem::rename(source.toStdU16String(), target.toStdU16String(), error);
    if (!error)
        return true;
    return copyReplacing(source, target) && QFile::remove(source);
}

bool moveIntoDictionary(const QString &source, const QString &target)
{
    // A rename would keep the temporary file's private mode.
    return copyReplacing(source, target) && QFile::remove(source);
}

QString newTemporaryFile(const QString &suffix)
{
    // The process id tells other running instances of this user whose
    // copies these are.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/Talvo_%1_XXXXXX").arg(QCoreApplication::applicationPid())
                        + suffix);
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return QDir::fromNativeSeparators(file.fileName());
}

QString temporaryCopy(const QString &source, const QString &suffix)
{
    const QString copy = newTemporaryFile(suffix);
    if (copy.isEmpty())
        return QString();
    if (!copyReplacing(source, copy)) {
        QFile::remove(copy);
        return QString();
    }
    return copy;
}

bool hasContent(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

bool sameFile(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

} // namespace MediaFiles
