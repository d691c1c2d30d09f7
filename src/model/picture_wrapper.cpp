#include "model/picture_wrapper.h"

#include "model/ffmpeg_arguments.h"
#include "model/ffmpeg_runner.h"
#include "model/media_files.h"
#include "model/media_names.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace {

constexpr int conversionTimeoutMs = 120 * 1000;

bool keptExtension(const QString &extension)
{
    static const QStringList kept{QStringLiteral(".gif"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                  QStringLiteral(".png")};
    return kept.contains(extension.toLower());
}

// Writes an image at `target` in the format its extension names.
bool writeImage(const QImage &image, const QString &target)
{
    if (image.isNull())
        return false;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, MediaNames::lowerExtension(target).mid(1).toLatin1());
    if (!writer.write(image))
        return false; // the unfinished file is discarded
    return file.commit();
}

} // namespace

PictureWrapper::PictureWrapper(const MediaObject &media, const QString &destination, std::optional<qint64> ownerId,
                               QObject *parent, bool progressReporting, const MediaImportContext &context)
    : MediaWrapper(media, destination, ownerId, context, parent)
    , reporting(progressReporting)
{
}

bool PictureWrapper::isCorrupt() const
{
    if (path().endsWith(QLatin1String("svg"), Qt::CaseInsensitive))
        return false;
    return readImage(path()).isNull();
}

bool PictureWrapper::unsupportedFormat(const QString &fileName)
{
    return MediaNames::lowerExtension(fileName) == QLatin1String(".svg");
}

QSize PictureWrapper::fsize() const
{
    QImageReader reader(path());
    const QSize size = reader.size();
    return size.isValid() ? size : readImage(path()).size();
}

QString PictureWrapper::scale() const
{
    return FFmpegArguments::pictureScale(fsize().height(), TranscodeSettings::read(context).max_height);
}

QString PictureWrapper::rotation() const
{
    return FFmpegArguments::rotation(media_object.rotation());
}

QString PictureWrapper::newPath() const
{
    QString name = QFileInfo(path()).fileName();
    if (ownerId)
        name = MediaNames::joinFilenameId(name, *ownerId);
    const MediaNames::SplitName parts = MediaNames::splitExtension(name);
    if (!keptExtension(parts.extension))
        name = parts.stem + QStringLiteral(".png");
    return MediaNames::checkFilepathLength(MediaNames::sanitizePath(destination + QLatin1Char('/') + name));
}

QImage PictureWrapper::readImage(const QString &file) const
{
    if (unsupportedFormat(file)) {
        QSvgRenderer svg(file);
        const QSize size = svg.defaultSize();
        if (!svg.isValid() || size.isEmpty())
            return QImage();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
    }
    return QImageReader(file).read();
}

bool PictureWrapper::writeUnscaled(const QString &target)
{
    if (MediaNames::lowerExtension(path()) == MediaNames::lowerExtension(target))
        return copy2dir(target);
    if (!writeImage(readImage(path()), target))
        return false;
    wrote(target);
    setNewFilePath(target);
    return true;
}

void PictureWrapper::reportComplete()
{
    if (reporting)
        Q_EMIT progress(100, 100, path(), true);
}

void PictureWrapper::finishAtOnce(bool written, const QString &target)
{
    if (!written && ownerId)
        copySourceBesideTarget(target);
    finish(written && MediaFiles::hasContent(target));
    reportComplete();
}

void PictureWrapper::save2dir()
{
    const QString target = prepareTarget();
    const TranscodeSettings settings = TranscodeSettings::read(context);
    if (settings.size == QLatin1String("super") || unsupportedFormat(path())
        || (sourceInProject() && media_object.rotation() == 0)) {
        finishAtOnce(writeUnscaled(target), target);
        return;
    }
    const QString source = MediaFiles::temporaryCopy(path(), QString());
    addTemporaryFile(source);
    if (source.isEmpty()) {
        mediaDiagnostic(QStringLiteral("No temporary copy of %1 could be made").arg(path()));
        finishAtOnce(false, target);
        return;
    }
    setNewFilePath(target);
    const QString filters = FFmpegArguments::chain({scale(), rotation()});
    startRun(FFmpegArguments::pictureConversion(source, target, filters), target, conversionTimeoutMs);
}

void PictureWrapper::onRunEnded()
{
    const QStringList arguments = currentRun()->arguments();
    const QString source = arguments.at(3);
    const QString target = arguments.last();
    bool written = currentRun()->success();
    if (written) {
        wrote(target);
    } else {
        // Nothing half-written stays: Qt scales the picture instead.
        QFile::remove(target);
        QImage image = readImage(source);
        const int maxHeight = TranscodeSettings::read(context).max_height;
        if (!image.isNull() && image.height() > maxHeight)
            image = image.scaledToHeight(maxHeight, Qt::SmoothTransformation);
        written = writeImage(image, target);
        if (written)
            wrote(target);
        else
            setNewFilePath(QString());
    }
    finishAtOnce(written, target);
}

QString PictureWrapper::convertToPng(const QString &picture, MediaImportContext context, int timeoutMs)
{
    // Stored pictures are always converted, never kept in place.
    context.projectDir.clear();
    const QFileInfo info(picture);
    PictureWrapper wrapper(MediaObject(picture, QStringLiteral("ex_picture")), info.path(), std::nullopt, nullptr,
                           false, context);
    const QString target = wrapper.newPath();
    if (!target.endsWith(QLatin1String(".png")) || QFileInfo::exists(target))
        return QString();
    wrapper.save2dir();
    if (!wrapper.waitForCompletion(500, QDeadlineTimer(timeoutMs)))
        wrapper.abort();
    if (!wrapper.success() || !MediaFiles::hasContent(target)) {
        QFile::remove(target);
        return QString();
    }
    return target;
}
