/*
 * Imports one picture into a dictionary folder. It first picks the target name, then either writes
 * the picture unscaled at once or hands a temporary copy to ffmpeg for scaling and rotation. An
 * unscaled write is a plain copy or an image Qt encodes. When the run ends, ffmpeg's output is
 * moved in; if ffmpeg failed, Qt scales the temporary copy itself. Every branch ends in
 * finishAtOnce, which sets success only when the target has content. convertToPng drives the same
 * road and waits for it to end.
 */
#include "model/picture_wrapper.h"

#include "core/checked_files.h"
#include "model/ffmpeg_arguments.h"
#include "model/ffmpeg_runner.h"
#include "model/media_files.h"
#include "model/media_names.h"
#include "model/svg_picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {

constexpr int conversionTimeoutMs = 120 * 1000;

// Extensions are compared after lower-casing, so ".JPG" is kept while ".bmp" or ".webp" leads to a
// ".png" target.
bool keptExtension(const QString &extension)
{
    static const QStringList kept{QStringLiteral(".gif"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                  QStringLiteral(".png")};
    return kept.contains(extension.toLower());
}

// The image encoded in the format the extension of `target` names; empty
// when it cannot be encoded.
QByteArray encodeImage(const QImage &image, const QString &target)
{
    if (image.isNull())
        return QByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The format name is the target's extension without its dot: "photo.png" gives "png". A format
    // Qt cannot write makes `write` fail and the result empty.
    QImageWriter writer(&buffer, MediaNames::lowerExtension(target).mid(1).toLatin1());
    return writer.write(image) ? buffer.data() : QByteArray();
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
    // A name ending in "svg" in any case, or SVG content under another name, is never called
    // corrupt.
    if (path().endsWith(QLatin1String("svg"), Qt::CaseInsensitive) || SvgPicture::isSvg(path()))
        return false;
    return readImage(path()).isNull();
}

bool PictureWrapper::unsupportedFormat(const QString &fileName)
{
    return MediaNames::lowerExtension(fileName) == QLatin1String(".svg");
}

QSize PictureWrapper::fsize() const
{
    // An SVG has no pixel size to read in the file: its size is that of the image readImage draws
    // from it.
    if (SvgPicture::isSvg(path()))
        return readImage(path()).size();
    // QImageReader can give the size without decoding the picture; when it returns an invalid
    // size, the picture is decoded in full instead.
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
    // The owner id is joined first, so a name the format rule turns into PNG keeps the id in its
    // stem.
    if (ownerId)
        name = MediaNames::joinFilenameId(name, *ownerId);
    const MediaNames::SplitName parts = MediaNames::splitExtension(name);
    // For example "map.tiff" becomes "map.png", while "map.JPEG" keeps its extension.
    if (!keptExtension(parts.extension))
        name = parts.stem + QStringLiteral(".png");
    return MediaNames::checkFilepathLength(MediaNames::sanitizePath(destination + QLatin1Char('/') + name));
}

QImage PictureWrapper::readImage(const QString &file) const
{
    return SvgPicture::readPicture(file, TranscodeSettings::read(context).max_height);
}

bool PictureWrapper::writeImage(const QImage &image, const QString &target)
{
    const QByteArray bytes = encodeImage(image, target);
    // An empty encoding covers both a null image (an unreadable source) and a format Qt cannot
    // write; nothing is written then.
    if (bytes.isEmpty())
        return false;
    const CheckedFiles::Result written = CheckedFiles::write(root(), target, bytes);
    if (!written) {
        mediaDiagnostic(QStringLiteral("Could not write %1: %2").arg(target, written.reason()));
        return false;
    }
    wrote(target);
    // newFilePath is set only after the checked write succeeded.
    setNewFilePath(target);
    return true;
}

bool PictureWrapper::writeUnscaled(const QString &target)
{
    // Same extension and no SVG content: the bytes are copied unchanged. Otherwise Qt decodes and
    // re-encodes, which is how a ".bmp" source becomes a real PNG.
    if (MediaNames::lowerExtension(path()) == MediaNames::lowerExtension(target) && !SvgPicture::isSvg(path()))
        return copy2dir(target);
    return writeImage(readImage(path()), target);
}

void PictureWrapper::reportComplete()
{
    if (reporting)
        Q_EMIT progress(100, 100, path(), true);
}

void PictureWrapper::finishAtOnce(bool written, const QString &target)
{
    // A failed write for an owned picture still leaves the source beside the target, so the owner
    // keeps a file.
    if (!written && ownerId)
        copySourceBesideTarget(target);
    // Success also needs a non-empty target, so an empty or vanished file counts as a failure even
    // after a reported write.
    finish(written && MediaFiles::hasContent(target));
    reportComplete();
}

void PictureWrapper::save2dir()
{
    const QString target = prepareTarget();
    const TranscodeSettings settings = TranscodeSettings::read(context);
    // A source already in the dictionary that needs rotating still takes the ffmpeg road below.
    if (settings.size == QLatin1String("super") || unsupportedFormat(path()) || SvgPicture::isSvg(path())
        || (sourceInProject() && media_object.rotation() == 0)) {
        finishAtOnce(writeUnscaled(target), target);
        return;
    }
    // ffmpeg writes into a file of this program's own, moved to the target
    // afterwards: it never opens a path in the shared folder for writing.
    const QString source = MediaFiles::temporaryCopy(sourceRoot(), path(), QString());
    const QString output = MediaFiles::newTemporaryFile(MediaNames::lowerExtension(target));
    // Both files are registered before the emptiness check, so whichever one was made is removed
    // when the import finishes.
    addTemporaryFile(source);
    addTemporaryFile(output);
    if (source.isEmpty() || output.isEmpty()) {
        mediaDiagnostic(QStringLiteral("No temporary copy of %1 could be made").arg(path()));
        finishAtOnce(false, target);
        return;
    }
    // During the run newFilePath names the target; onRunEnded clears it when nothing is written.
    setNewFilePath(target);
    // Scaling and rotation go into one filter chain; scale() compares the picture's height with
    // max_height.
    const QString filters = FFmpegArguments::chain({scale(), rotation()});
    startRun(FFmpegArguments::pictureConversion(source, output, filters), output, conversionTimeoutMs);
}

void PictureWrapper::onRunEnded()
{
    // The temporary source is read back from the run's arguments, relying on pictureConversion
    // putting it at index 3 and the output last.
    const QStringList arguments = currentRun()->arguments();
    const QString source = arguments.at(3);
    const QString output = arguments.last();
    // The target is the one prepareTarget computed in save2dir.
    const QString target = this->target();
    bool written = false;
    if (currentRun()->success()) {
        const CheckedFiles::Result moved = CheckedFiles::moveIn(output, root(), target);
        written = moved.ok();
        if (written)
            wrote(target);
        else
            mediaDiagnostic(QStringLiteral("Could not move %1 to %2: %3").arg(output, target, moved.reason()));
    } else {
        // Qt scales the picture instead.
        QImage image = readImage(source);
        const int maxHeight = TranscodeSettings::read(context).max_height;
        // Only a taller picture is scaled down, keeping its aspect ratio. With max_height 720, a
        // 1080-pixel picture becomes 720 pixels high and a 500-pixel one stays 500.
        if (!image.isNull() && image.height() > maxHeight)
            image = image.scaledToHeight(maxHeight, Qt::SmoothTransformation);
        written = writeImage(image, target);
    }
    if (!written)
        setNewFilePath(QString());
    finishAtOnce(written, target);
}

QString PictureWrapper::convertToPng(const QString &picture, MediaImportContext context, int timeoutMs)
{
    // Stored pictures are always converted, never kept in place.
    context.projectDir.clear();
    const QFileInfo info(picture);
    // There is no owner and no progress reporting; the destination is the picture's own folder, so
    // newPath lands beside it.
    PictureWrapper wrapper(MediaObject(picture, QStringLiteral("ex_picture")), info.path(), std::nullopt, nullptr,
                           false, context);
    const QString target = wrapper.newPath();
    // A target without ".png" means the format was kept (GIF, JPEG, PNG), so nothing is converted;
    // an existing file is never written over.
    if (!target.endsWith(QLatin1String(".png")) || QFileInfo::exists(target))
        return QString();
    wrapper.save2dir();
    // The wait looks again every 500 ms. Past the deadline, abort stops ffmpeg and the import
    // completes without success.
    if (!wrapper.waitForCompletion(500, QDeadlineTimer(timeoutMs)))
        wrapper.abort();
    // A failed or empty result is removed, so no partial PNG stays beside the original.
    if (!wrapper.success() || !MediaFiles::hasContent(target)) {
        CheckedFiles::remove(wrapper.root(), target);
        return QString();
    }
    return target;
}

#include "moc_picture_wrapper.cpp"
