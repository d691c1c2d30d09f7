#pragma once

#include <QString>
#include <QStringList>

// A component image tree made in a temporary folder; each picture is a small
// PNG or JPEG of its own colour.
class PictureTree
{
public:
    explicit PictureTree(const QString &name = QStringLiteral("components"));

    QString dir() const { return m_dir; }
    // Makes the folder of `code` in `category`/`group` with the pictures named
    // by `patterns` ("{}" stands for the code); its path.
    QString addCode(const QString &category, const QString &group, const QString &code,
                    const QStringList &patterns = {QStringLiteral("{}00.png")});
    // Writes a picture file, its colour depending on its name.
    static void writePicture(const QString &path);

private:
    QString m_dir;
};
