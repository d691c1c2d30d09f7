#pragma once

#include "model/media_wrapper.h"

#include <QImage>
#include <QSize>

// One extra picture with the folder it is to be imported into and the id of
// the record that owns it. Pictures are stored as GIF, JPEG or PNG; any other
// format becomes a real PNG. The import copies a picture that already lies in
// the dictionary, copies or converts without scaling in size "super" and for
// SVG files, and otherwise scales it with ffmpeg (Qt's own scaling when
// ffmpeg writes nothing).
class PictureWrapper : public MediaWrapper
{
    Q_OBJECT

public:
    explicit PictureWrapper(const MediaObject &media, const QString &destination = QString(),
                            std::optional<qint64> ownerId = std::nullopt, QObject *parent = nullptr,
                            bool progressReporting = true,
                            const MediaImportContext &context = MediaImportContext::fromApp());

    // Converts a stored picture of a format a web browser cannot show into a
    // PNG file beside it (same name, extension ".png"), waiting at most
    // `timeoutMs`. Returns the PNG's path when a non-empty PNG was written;
    // an empty text when the conversion failed or a file of that name exists
    // already. The original is left in place.
    static QString convertToPng(const QString &picture, MediaImportContext context = MediaImportContext::fromApp(),
                                int timeoutMs = 120 * 1000);

    // False for an SVG (by name or content); else true when Qt cannot read
    // the file as an image.
    bool isCorrupt() const;
    // The file name's extension is ".svg" (any case).
    static bool unsupportedFormat(const QString &fileName);
    QSize fsize() const;
    QString scale() const;
    QString rotation() const;

    QString newPath() const override;
    void save2dir() override;
    double progressDuration() const override { return duration; }

    // The weight of a picture in the save progress, in seconds.
    const double duration = 2;

private:
    // Writes the picture unscaled: a copy when the target keeps the source's
    // format, else a PNG drawn by Qt.
    bool writeUnscaled(const QString &target);
    // Writes the image at `target` in the format its extension names.
    bool writeImage(const QImage &image, const QString &target);
    QImage readImage(const QString &file) const;
    void finishAtOnce(bool written, const QString &target);
    void onRunEnded() override;
    void reportComplete();

    const bool reporting;
};
