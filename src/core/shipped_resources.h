#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Finds the resources shipped beside the program (transcoder, video library,
// help, translations, code tables, component images). Only the program's own
// folder and its fixed subfolders are searched, never the current folder.
class ShippedResources
{
public:
    enum class Platform { Linux, Windows, MacArm64, MacX86_64 };

    static Platform currentPlatform();

    // The names looked for on a platform, in search order.
    static QStringList namesFor(Platform platform);

    // The attribute a shipped name is stored under (the part before its first
    // point; the two macOS names fold into `vlc_macos` and `ffmpeg_macos`).
    static QString attributeFor(const QString &name);

    // The folder the search starts from: the folder of the program's path,
    // or the bundle's `Contents` folder on macOS.
    static QString programFolder(const QString &programPath);

    // Searches the program folder's subfolders `_internal`, `Resources`,
    // `Frameworks`, `MacOS`, then the program folder itself. A later hit of a
    // name replaces an earlier one; the search stops once every name was hit.
    void search(const QString &programPath, Platform platform = currentPlatform());

    // Path of a found resource by attribute, empty when not found.
    QString path(const QString &attribute) const { return m_paths.value(attribute); }

    QString docsDir() const;
    QString translationsDir() const { return path(QStringLiteral("translations")); }
    QString componentImagesDir() const { return path(QStringLiteral("components")); }
    QString ffmpeg(Platform platform = currentPlatform()) const;

private:
    QHash<QString, QString> m_paths;
};
