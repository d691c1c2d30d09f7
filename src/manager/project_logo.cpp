#include "manager/project_logo.h"

#include "model/ffmpeg_runner.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <filesystem>

namespace {

QString logoPath(const QString &projectDir)
{
    return projectDir + QStringLiteral("/project_logo.png");
}

// Replaces `target` by `source` in one step.
bool replaceFile(const QString &source, const QString &target)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(source).toStdString(), QFile::encodeName(target).toStdString(), error);
    return !error;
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
    if (height > kMaxHeight)
        arguments << QStringLiteral("-vf") << QStringLiteral("scale=200:-2");
    arguments << target;
    return arguments;
}

QString ProjectLogo::convert(const QString &picture, const QString &target, const QString &ffmpeg, int timeoutMs)
{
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
        if (QFileInfo::exists(target) && !QFile::remove(target))
            return tr("The dictionary logo cannot be removed.");
        return {};
    }
    // ffmpeg writes beside the logo (with the folder's usual file mode); the
    // result replaces the logo only when the conversion is complete.
    const QString converted = projectDir + QStringLiteral("/project_logo-%1.png").arg(QCoreApplication::applicationPid());
    const QString failure = convert(picture, converted, ffmpeg, timeoutMs);
    if (!failure.isEmpty()) {
        QFile::remove(converted);
        return failure;
    }
    if (!replaceFile(converted, target)) {
        QFile::remove(converted);
        return tr("The dictionary logo cannot be written in the dictionary folder.");
    }
    return {};
}
