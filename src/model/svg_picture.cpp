#include "model/svg_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int kWidthPerHeight = 4;

bool isSvgFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

// The bytes of a "data:" address; nothing for another address.
std::optional<QByteArray> dataOf(const QString &address)
{
    if (!address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (comma < 0)
        return QByteArray();
    const QString header = address.mid(5, comma - 5);
    const QByteArray payload = address.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

// An embedded picture that Qt reads as a raster picture, never as SVG.
bool isEmbeddedRaster(const QString &address)
{
    const std::optional<QByteArray> data = dataOf(address);
    if (!data || data->isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(*data);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader(&buffer).format();
    return !format.isEmpty() && !isSvgFormat(format);
}

// References inside the document ("#id") stay on every element but
// pictures; a picture keeps only an embedded raster picture.
bool keptReference(const QStringView element, const QString &value)
{
    const QString address = value.trimmed();
    if (element == QLatin1String("image"))
        return isEmbeddedRaster(address);
    return address.startsWith(QLatin1Char('#'));
}

QString withoutImports(const QString &style)
{
    static const QRegularExpression imports(QStringLiteral("@import[^;]*;?"), QRegularExpression::CaseInsensitiveOption);
    return QString(style).remove(imports);
}

// The name without its prefix.
QStringView localName(QStringView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

// Names are copied as they are written (with their prefixes): Qt's SVG
// reader looks attributes up by their written names.
void copyElement(const QXmlStreamReader &reader, QXmlStreamWriter &writer)
{
    const QStringView element = localName(reader.qualifiedName());
    writer.writeStartElement(reader.qualifiedName().toString());
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        if (localName(attribute.qualifiedName()) == QLatin1String("href")
            && !keptReference(element, attribute.value().toString()))
            continue;
        writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    }
}

} // namespace

namespace SvgPicture {

bool isSvg(const QString &path)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) || path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive))
        return true;
    return isSvgFormat(QImageReader(path).format());
}

QByteArray withoutOutsideReferences(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);
    QByteArray cleaned;
    QXmlStreamWriter writer(&cleaned);
    writer.writeStartDocument();
    bool inStyle = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            copyElement(reader, writer);
            inStyle = localName(reader.qualifiedName()) == QLatin1String("style");
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            inStyle = false;
            break;
        case QXmlStreamReader::Characters:
            writer.writeCharacters(inStyle ? withoutImports(reader.text().toString()) : reader.text().toString());
            break;
        default:
            // No document type, entity declarations, processing instructions
            // (style sheets by address) or comments.
            break;
        }
    }
    if (reader.hasError())
        return QByteArray();
    writer.writeEndDocument();
    return cleaned;
}

QImage render(const QString &path, int maxHeight)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QByteArray document = file.readAll();
    if (path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive) || document.startsWith("\x1f\x8b"))
        return QImage(); // compressed documents are not unpacked
    const QByteArray cleaned = withoutOutsideReferences(document);
    QSvgRenderer svg(cleaned);
    QSizeF size = svg.defaultSize();
    if (!svg.isValid() || size.isEmpty() || maxHeight <= 0)
        return QImage();
    const QSizeF box(double(maxHeight) * kWidthPerHeight, double(maxHeight));
    if (size.width() > box.width() || size.height() > box.height())
        size = size.scaled(box, Qt::KeepAspectRatio);
    const QSize pixels = size.toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QImage readPicture(const QString &path, int maxHeight)
{
    // Never through Qt's own SVG reading, which loads what a document names.
    if (isSvg(path))
        return render(path, maxHeight);
    return QImageReader(path).read();
}

} // namespace SvgPicture
