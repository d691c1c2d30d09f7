/*
 * Keeps the dictionary logo at project_logo.png in the dictionary folder. saveProjectLogo either
 * removes that file or has convert run ffmpeg with conversionArguments into a temporary PNG, which
 * is moved in only after a complete conversion, so a failed or timed-out run never touches the
 * logo in place; failures come back as translated texts.
 */
#include "manager/project_logo.h"

#include "core/checked_files.h"
#include "model/ffmpeg_runner.h"
#include "model/media_files.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString logoPath(const QString &projectDir)
{
    return projectDir + QStringLiteral("/project_logo.png");
}

} // namespace

QString ProjectLogo::getProjectLogo(const QString &projectDir)
{
    const QString logo = logoPath(projectDir);
    return QFileInfo(logo).isFile() ? logo : QString();
}

QStringList ProjectLogo::conversionArguments(const QString &picture, int height, const QString &target)
{
    QStringList arguments{QStringLiteral("-stdin"), QStringLiteral("-y"), QStringLiteral("-i"), picture};
    // Only a taller picture is scaled, to 200 pixels high with an even width that keeps the
    // proportions; a picture 150 pixels high stays as it is.
    if (height > kMaxHeight)
        arguments << QStringLiteral("-vf") << QStringLiteral("scale=-2:200");
    // One picture, written to exactly the file named ("%" is no pattern).
    arguments << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-update") << QStringLiteral("1")
              << target;
    return arguments;
}

QString ProjectLogo::convert(const QString &picture, const QString &target, const QString &ffmpeg, int timeoutMs)
{
    // An unreadable picture gives an invalid size with height -1, so no scaling is asked for.
    FFmpegThread run(ffmpeg, conversionArguments(picture, QImageReader(picture).size().height(), target), timeoutMs, target);
    if (run.runToEnd())
        return {};
    if (run.timedOut())
        return tr("The conversion of the logo took too long and was stopped.");
    return tr("The picture could not be converted into a logo.");
}

QString ProjectLogo::saveProjectLogo(const QString &picture, const QString &projectDir, const QString &ffmpeg, int timeoutMs)
{
    const QString target = logoPath(projectDir);
    if (picture.isEmpty()) {
        const CheckedFiles::Result removed = CheckedFiles::remove(projectDir, target);
        // A logo that is already missing counts as removed, so removing twice is no error.
        if (!removed && !removed.missing())
            return tr("The dictionary logo cannot be removed.");
        return {};
    }
    // ffmpeg writes into a file of this program's own; the result replaces
    // the logo only when the conversion is complete.
    const QString converted = MediaFiles::newTemporaryFile(QStringLiteral(".png"));
    if (converted.isEmpty())
        return tr("The picture could not be converted into a logo.");
    const QString failure = convert(picture, converted, ffmpeg, timeoutMs);
    if (!failure.isEmpty()) {
        QFile::remove(converted);
        return failure;
    }
    if (!CheckedFiles::moveIn(converted, projectDir, target)) {
        QFile::remove(converted);
        return tr("The dictionary logo cannot be written in the dictionary folder.");
    }
    return {};
}
