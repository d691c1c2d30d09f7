/*
 * Finds a dictionary's folder from its media folder and prepares temporary input files for
 * transcoding. Temporary names carry this process's id. `transcodeInput` makes a symbolic link for
 * a source outside any dictionary. It makes a checked copy through CheckedFiles otherwise, or when
 * linking fails.
 */
#include "model/media_files.h"

#include "core/checked_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

namespace MediaFiles {

QString dictionaryOf(const QString &mediaFolder)
{
    // Example: "d/media/" cleans to "d/media", whose path is "d".
    return QFileInfo(QDir::cleanPath(mediaFolder)).path();
}

QString sourceRoot(const QString &source, const QString &dictionary)
{
    if (dictionary.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(QFileInfo(dictionary).absoluteFilePath());
    // The added slash keeps a sibling folder such as "d2" from passing as inside "d". A source
    // equal to the folder itself gives an empty result.
    return QDir::cleanPath(QFileInfo(source).absoluteFilePath()).startsWith(folder + QLatin1Char('/')) ? folder
                                                                                                        : QString();
}

namespace {

// The process id tells other running instances of this user whose temporary
// files these are.
QString temporaryPrefix()
{
    return QDir::tempPath() + QStringLiteral("/Talvo_%1_").arg(QCoreApplication::applicationPid());
}

QString randomCharacters(int count)
{
    static const QLatin1String characters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(characters.at(QRandomGenerator::global()->bounded(int(characters.size()))));
    return text;
}

} // namespace

QString newTemporaryFile(const QString &suffix)
{
    QTemporaryFile file(temporaryPrefix() + QStringLiteral("XXXXXX") + suffix);
    // The file is only reserved here and stays on disk after `file` goes out of scope, for the
    // caller to fill and remove.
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
    // On a failed copy the reserved file is removed, so the caller gets an empty name and nothing
    // is left behind.
    if (!CheckedFiles::copy(sourceRoot, source, QFileInfo(copy).path(), copy)) {
        QFile::remove(copy);
        return QString();
    }
    return copy;
}

QString temporaryLink(const QString &source, const QString &suffix)
{
    const QFileInfo file(source);
    if (!file.isFile())
        return QString();
    // Tries up to 16 random names. If a failure leaves the name still free, linking itself failed,
    // so the loop stops early.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString link = temporaryPrefix() + randomCharacters(6) + suffix;
        // Never replaces anything: a name already taken fails.
        if (QFile::link(file.absoluteFilePath(), link))
            return QDir::fromNativeSeparators(link);
        const QFileInfo taken(link);
        if (!taken.exists() && !taken.isSymLink())
            return QString();
    }
    return QString();
}

QString transcodeInput(const QString &sourceRoot, const QString &source, const QString &suffix)
{
    if (sourceRoot.isEmpty()) {
        // Only a source outside any dictionary is linked. If the link fails, a copy is made
        // instead.
        if (const QString link = temporaryLink(source, suffix); !link.isEmpty())
            return link;
    }
    return temporaryCopy(sourceRoot, source, suffix);
}

bool hasContent(const QString &path)
{
    const QFileInfo info(path);
    // Symbolic links fail, even to a non-empty file, and so do folders and empty files.
    return info.isFile() && !info.isSymLink() && info.size() > 0;
}

} // namespace MediaFiles
