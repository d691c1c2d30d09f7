#include "model/media_files.h"

#include "core/checked_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace MediaFiles {

QString dictionaryOf(const QString &mediaFolder)
{
    return QFileInfo(QDir::cleanPath(mediaFolder)).path();
}

QString sourceRoot(const QString &source, const QString &dictionary)
{
    if (dictionary.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(QFileInfo(dictionary).absoluteFilePath());
    return QDir::cleanPath(QFileInfo(source).absoluteFilePath()).startsWith(folder + QLatin1Char('/')) ? folder
                                                                                                        : QString();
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

QString temporaryCopy(const QString &sourceRoot, const QString &source, const QString &suffix)
{
    const QString copy = newTemporaryFile(suffix);
    if (copy.isEmpty())
        return QString();
    if (!CheckedFiles::copy(sourceRoot, source, QFileInfo(copy).path(), copy)) {
        QFile::remove(copy);
        return QString();
    }
    return copy;
}

bool hasContent(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && info.size() > 0;
}

} // namespace MediaFiles
