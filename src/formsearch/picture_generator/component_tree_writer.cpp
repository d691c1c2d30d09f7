/*
 * Rebuilds a folder tree of component pictures under a root. The old tree is deleted, a folder is
 * made for every group, and each described component gets a folder of its own holding its
 * pictures. Handshapes get a transparent symbol, a shaded picture and a larger shaded photo help
 * from HandPainter. The code that names its group also gets a small folder tile. Other components
 * get one symbol from SymbolPainter. The first failure stops all later writing, and its message,
 * kept in m_error, is passed out through write.
 */
#include "component_tree_writer.h"

#include "finder/component_descriptions.h"
#include "finder/component_type.h"
#include "hand_painter.h"
#include "symbol_painter.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Sizes in pixels; the photo help is three times the picture, 46 by 60 scaled to 138 by 180.
const QSize kPictureSize(46, 60);
const QSize kPhotoHelpSize(138, 180);
const QSize kTileSize(30, 40);

// The group folder of every category but the handshapes, which have ten.
const QList<QPair<QString, QString>> kSingleGroups{
    {"signtype", "1000"},   {"facehead", "2ff"},      {"changenature", "1010"},
    {"changelocation", "1020"}, {"changemanner", "1028"}, {"contact", "1030"}};

// Handshapes take their group from ComponentType, other categories their single folder from the
// list above. An unknown category, or a handshape with no group, gives an empty string, and write
// skips that code.
QString groupOf(const QString &category, const QString &code)
{
    if (category == QLatin1String("handshape"))
        return ComponentType::handshapeGroupCode(code).value_or(QString());
    for (const auto &[word, group] : kSingleGroups) {
        if (word == category)
            return group;
    }
    return {};
}

// A shaded hand on a softly lit ground whose tint follows the hand's group.
QImage shadedHand(const HandShape &hand, const QSize &size, int groupIndex)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, size.height());
    // The hue moves 36 degrees per group index, so group 3 gets hue 108; the ground runs from
    // paler and brighter at the top to deeper at the bottom.
    ground.setColorAt(0, QColor::fromHsv((groupIndex * 36) % 360, 40, 250));
    ground.setColorAt(1, QColor::fromHsv((groupIndex * 36) % 360, 70, 200));
    painter.fillRect(image.rect(), ground);
    HandPainter(painter, QRectF(QPointF(0, 0), size), HandPainter::Style::Shaded).draw(hand);
    return image;
}

QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

ComponentTreeWriter::ComponentTreeWriter(const QString &root)
    : m_root(root)
{
}

bool ComponentTreeWriter::makeFolder(const QString &path)
{
    if (QDir().mkpath(path))
        return true;
    m_error = QStringLiteral("cannot make the folder %1").arg(path);
    return false;
}

bool ComponentTreeWriter::write(QString &error)
{
    QDir old(m_root);
    // Removing the old tree first keeps pictures of codes that are gone from surviving.
    if (old.exists() && !old.removeRecursively()) {
        error = QStringLiteral("cannot remove the old tree %1").arg(m_root);
        return false;
    }
    bool written = true;
    for (const QString &group : ComponentType::handshapeGroupCodes())
        written = written && makeFolder(m_root + QStringLiteral("/handshape/") + group);
    for (const auto &[category, group] : kSingleGroups)
        written = written && makeFolder(m_root + QLatin1Char('/') + category + QLatin1Char('/') + group);
    const CodeTexts descriptions = ComponentDescriptions().symbol_dict();
    for (const auto &[code, description] : descriptions.rows()) {
        const QString category = ComponentType::byCode(code);
        const QString group = groupOf(category, code);
        // Rows are still walked after a failure, but nothing more is written.
        if (!written || group.isEmpty())
            continue;
        const QString folder = m_root + QLatin1Char('/') + category + QLatin1Char('/') + group + QLatin1Char('/') + code;
        written = makeFolder(folder)
            && (category == QLatin1String("handshape") ? writeHandshape(folder, code, description, code == group)
                                                       : writeSymbol(folder, code));
    }
    error = m_error;
    return written;
}

bool ComponentTreeWriter::writeHandshape(const QString &folder, const QString &code, const QString &description,
                                         bool groupCode)
{
    // A code that does not parse gives the value 0.
    const int value = ComponentType::codeValue(code).value_or(0);
    const HandShape hand = HandShape::fromDescription(description, value);
    const int groupIndex = ComponentType::handshapeGroupCodes().indexOf(groupOf(QStringLiteral("handshape"), code));
    const QString stem = folder + QLatin1Char('/') + code;

    QImage symbol = transparentImage(kPictureSize);
    {
        QPainter painter(&symbol);
        HandPainter(painter, QRectF(QPointF(0, 0), kPictureSize), HandPainter::Style::Symbol).draw(hand);
    }
    // && stops at the first save that fails; both JPEGs are saved at quality 85.
    bool saved = symbol.save(stem + QStringLiteral("00.png"))
        && shadedHand(hand, kPictureSize, groupIndex).save(stem + QStringLiteral("00.jpg"), "JPG", 85)
        && shadedHand(hand, kPhotoHelpSize, groupIndex).save(stem + QStringLiteral("00_photo_help.jpg"), "JPG", 85);
    if (saved && groupCode) {
        QImage tile = transparentImage(kTileSize);
        QPainter painter(&tile);
        HandPainter(painter, QRectF(QPointF(0, 0), kTileSize), HandPainter::Style::Shaded).draw(hand);
        // Painting must end before the tile is saved below.
        painter.end();
        saved = tile.save(stem + QStringLiteral("00_folder.png"));
    }
    if (!saved)
        m_error = QStringLiteral("cannot write the pictures of %1").arg(code);
    return saved;
}

bool ComponentTreeWriter::writeSymbol(const QString &folder, const QString &code)
{
    QImage symbol = transparentImage(kPictureSize);
    QPainter painter(&symbol);
    const bool drawn = SymbolPainter(painter, QRectF(QPointF(0, 0), kPictureSize)).draw(code);
    // Painting is ended before the save, and a symbol SymbolPainter cannot draw counts as a
    // failure.
    painter.end();
    if (drawn && symbol.save(folder + QLatin1Char('/') + code + QStringLiteral("00.png")))
        return true;
    m_error = QStringLiteral("cannot write the picture of %1").arg(code);
    return false;
}
