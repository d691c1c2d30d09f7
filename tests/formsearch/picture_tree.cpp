/*
 * Makes a fresh tree of component pictures under the test sandbox: the constructor empties and
 * recreates the named folder, and addCode creates category/group/code folders holding one small
 * image for each file name pattern.
 */
#include "picture_tree.h"

#include "test_registry.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>

PictureTree::PictureTree(const QString &name)
    : m_dir(TestRegistry::sandbox() + QStringLiteral("/trees/") + name)
{
    // Removing first keeps pictures from an earlier tree of the same name out of this one.
    QDir(m_dir).removeRecursively();
    QDir().mkpath(m_dir);
}

QString PictureTree::addCode(const QString &category, const QString &group, const QString &code,
                             const QStringList &patterns)
{
    const QString folder = m_dir + QLatin1Char('/') + category + QLatin1Char('/') + group + QLatin1Char('/') + code;
    QDir().mkpath(folder);
    for (const QString &pattern : patterns)
        writePicture(folder + QLatin1Char('/') + QString(pattern).replace(QStringLiteral("{}"), code));
    return folder;
}

void PictureTree::writePicture(const QString &path)
{
    // The fill colour comes from the first three MD5 bytes of the file name, so one name always
    // gives the same colour.
    const QByteArray digest = QCryptographicHash::hash(QFileInfo(path).fileName().toUtf8(), QCryptographicHash::Md5);
    QImage image(12, 16, QImage::Format_RGB32);
    image.fill(QColor(quint8(digest[0]), quint8(digest[1]), quint8(digest[2])));
    // Only a ".jpg" ending is saved as JPEG; every other name is written as PNG.
    image.save(path, path.endsWith(QLatin1String(".jpg")) ? "JPG" : "PNG");
}
