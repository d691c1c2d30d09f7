#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// SVG pictures come from other users' files: they are rendered only from
// their own content. Whatever they refer to outside themselves (pictures
// and style sheets by file name or address, other documents) is left out
// before Qt sees the document, and pictures embedded as "data:" addresses are
// kept only when they are raster pictures (an embedded SVG could refer to
// files in turn).
namespace SvgPicture {

// Whether the file is an SVG picture, by its extension or by its content.
bool isSvg(const QString &path);

// The document without references to anything outside it, or empty when it
// is no well-formed XML.
QByteArray withoutOutsideReferences(const QByteArray &document);

// The picture rendered at its own size, scaled down to fit `maxHeight` pixels
// high and four times that wide; a null image when it cannot be rendered.
QImage render(const QString &path, int maxHeight);

// Any picture file: an SVG rendered as `render` does, any other format read
// by Qt's image readers.
QImage readPicture(const QString &path, int maxHeight);

} // namespace SvgPicture
