/*
 * Renders the body and head location pictures from their SVG resources and checks them pixel by
 * pixel: that each drawing stays inside its expected extent and fills most of it, that it is grey
 * on a transparent background, that the face leaves the nose and mouth shapes of the head table
 * empty, and that the two pictures never draw on the same pixel. rendered gives an image whose
 * untouched pixels have alpha 0, which drawingOf and pixelsInside treat as empty; areaOf turns a
 * named head-table entry into a path in the same pixel units.
 */
#include "formsearch/location_tables.h"
#include "test_registry.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTest>

namespace {

// The image starts fully transparent, so only what the SVG draws ends up with a nonzero alpha.
QImage rendered(const QString &resource, QSize size)
{
    QSvgRenderer renderer(resource);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// The smallest rectangle holding every pixel that is not transparent.
QRect drawingOf(const QImage &image)
{
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

// The area of a shape of the head table in scene units (the pictures lie at
// the scene's origin in their natural size).
QPainterPath areaOf(const QString &name)
{
    for (const LocationEntry &entry : LocationTables::headEntries()) {
        if (QString::fromLatin1(entry.name) != name)
            continue;
        QPainterPath path;
        // An elliptic entry uses its bounds; any other uses its point list, closed into a polygon.
        if (entry.elliptic)
            path.addEllipse(entry.bounds);
        else
            path.addPolygon(entry.points);
        path.closeSubpath();
        return path.translated(entry.position);
    }
    // An unknown name gives an empty path, which the callers' isEmpty check turns into a failure.
    return {};
}

int pixelsInside(const QImage &image, const QPainterPath &area)
{
    int found = 0;
    // Scans only the path's box rounded out to whole pixels, counting a pixel when its centre, at
    // x + 0.5 and y + 0.5, falls inside the path.
    const QRect box = area.boundingRect().toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (area.contains(QPointF(x + 0.5, y + 0.5)) && qAlpha(image.pixel(x, y)) != 0)
                ++found;
        }
    }
    return found;
}

} // namespace

class LocationPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesStayWithinTheirExtents_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("extent");
        // Extents are given by inclusive corner pixels, in the picture's own pixel coordinates.
        QTest::newRow("body") << ":/body.svg" << QSize(240, 280) << QRect(QPoint(6, 24), QPoint(237, 277));
        QTest::newRow("head") << ":/head.svg" << QSize(330, 280) << QRect(QPoint(193, 5), QPoint(330, 167));
    }

    void picturesStayWithinTheirExtents()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(QRect, extent);
        QSvgRenderer renderer(resource);
        QVERIFY(renderer.isValid());
        // The picture must have exactly this natural size, so rendering at `size` neither scales
        // it nor moves the extents.
        QCOMPARE(renderer.defaultSize(), size);
        const QImage image = rendered(resource, size);
        const QRect drawn = drawingOf(image);
        QVERIFY(!drawn.isEmpty());
        QVERIFY(extent.contains(drawn));
        // The figure fills most of its extent, so that the shapes sit on it.
        QVERIFY(drawn.width() > extent.width() * 0.8);
        QVERIFY(drawn.height() > extent.height() * 0.9);
        // Transparent background, grey tones only.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, size.height() - 1)), 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = QColor::fromRgba(image.pixel(x, y));
                // Nearly transparent edge pixels are skipped; every other pixel must have its
                // three channels within 2 of one another.
                if (colour.alpha() < 64)
                    continue;
                QVERIFY(qAbs(colour.red() - colour.green()) <= 2 && qAbs(colour.green() - colour.blue()) <= 2);
            }
        }
    }

    void theFaceHasNoNoseAndNoMouth_data()
    {
        QTest::addColumn<QString>("area");
        QTest::newRow("nose") << "Nose";
        QTest::newRow("mouth blank") << "L_Blank";
        QTest::newRow("lips") << "Lips";
    }

    void theFaceHasNoNoseAndNoMouth()
    {
        QFETCH(QString, area);
        const QPainterPath path = areaOf(area);
        QVERIFY(!path.isEmpty());
        // The head is rendered at its natural size, so pixel coordinates match the table's scene
        // units.
        QCOMPARE(pixelsInside(rendered(QStringLiteral(":/head.svg"), QSize(330, 280)), path), 0);
    }

    void theBodyAndTheFaceDoNotOverlap()
    {
        const QImage body = rendered(QStringLiteral(":/body.svg"), QSize(240, 280));
        const QImage head = rendered(QStringLiteral(":/head.svg"), QSize(330, 280));
        int shared = 0;
        // Both pictures lie at the same origin, so a pixel drawn in both means they overlap; only
        // the body's 240 by 280 area can hold such a pixel.
        for (int y = 0; y < 280; ++y) {
            for (int x = 0; x < 240; ++x) {
                if (qAlpha(body.pixel(x, y)) != 0 && qAlpha(head.pixel(x, y)) != 0)
                    ++shared;
            }
        }
        QCOMPARE(shared, 0);
    }
};

TALVO_TEST(LocationPicturesTest)
#include "tst_location_pictures.moc"
