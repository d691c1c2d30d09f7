/*
 * Locates the files and folders shipped with the program. search derives a base folder from the
 * program path and checks a fixed list of candidate folders for each name from namesFor. Each hit
 * is recorded in m_paths under the key attributeFor gives it. docsDir, ffmpeg and the path
 * accessors only read that map, so they return empty text until search has found something. The
 * platform is fixed at compile time, except that macOS picks its processor variant at run time.
 */
#include "core/shipped_resources.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>

ShippedResources::Platform ShippedResources::currentPlatform()
{
#if defined(Q_OS_WIN)
    return Platform::Windows;
#elif defined(Q_OS_MACOS)
    // Only a reported "arm64" selects the ARM build; any other macOS architecture counts as
    // x86_64.
    return QSysInfo::currentCpuArchitecture() == QLatin1String("arm64") ? Platform::MacArm64 : Platform::MacX86_64;
#else
    return Platform::Linux;
#endif
}

QStringList ShippedResources::namesFor(Platform platform)
{
    // Common names come first, then the platform's own. search compares the count of distinct hits
    // with this list's size.
    QStringList names{QStringLiteral("codes_convert.txt"), QStringLiteral("codes_deprecate.txt"),
                      QStringLiteral("components"), QStringLiteral("docs"), QStringLiteral("translations")};
    switch (platform) {
    case Platform::Windows:
        names << QStringLiteral("ffmpeg_win64") << QStringLiteral("plugins") << QStringLiteral("libvlc.dll")
              << QStringLiteral("libvlccore.dll");
        break;
    case Platform::MacArm64:
        names << QStringLiteral("ffmpeg_macos_arm64") << QStringLiteral("vlc_macos_arm64");
        break;
    case Platform::MacX86_64:
        names << QStringLiteral("ffmpeg_macos_x86_64") << QStringLiteral("vlc_macos_x86_64");
        break;
    case Platform::Linux:
        names << QStringLiteral("ffmpeg_linux") << QStringLiteral("vlc_linux");
        break;
    }
    return names;
}

QString ShippedResources::attributeFor(const QString &name)
{
    if (name.startsWith(QLatin1String("ffmpeg_macos")))
        return QStringLiteral("ffmpeg_macos");
    if (name.startsWith(QLatin1String("vlc_macos")))
        return QStringLiteral("vlc_macos");
    // Gives the text before the first point: "libvlc.dll" becomes "libvlc" and "codes_convert.txt"
    // becomes "codes_convert". A name without a point is kept whole.
    return name.section(QLatin1Char('.'), 0, 0);
}

QString ShippedResources::programFolder(const QString &programPath)
{
    // Backslashes become slashes first, and absolutePath drops the program's file name. For
    // "/A/X.app/Contents/MacOS/prog" the folder is "/A/X.app/Contents/MacOS", and path() then
    // gives "/A/X.app/Contents", so the Resources, Frameworks and MacOS subfolders resolve inside
    // the bundle.
    QString folder = QFileInfo(QDir::fromNativeSeparators(programPath)).absolutePath();
    const QString bundleMarker = QStringLiteral(".app/Contents/MacOS");
    if (folder.contains(bundleMarker))
        folder = QFileInfo(folder).path();
    return folder;
}

void ShippedResources::search(const QString &programPath, Platform platform)
{
    // Clearing first means a repeated search keeps no hits from an earlier program path.
    m_paths.clear();
    const QString base = programFolder(programPath);
    const QStringList folders{base + QStringLiteral("/_internal"), base + QStringLiteral("/Resources"),
                              base + QStringLiteral("/Frameworks"), base + QStringLiteral("/MacOS"), base};
    const QStringList names = namesFor(platform);
    QSet<QString> found;
    for (const QString &folder : folders) {
        if (!QFileInfo(folder).isDir())
            continue;
        for (const QString &name : names) {
            const QString candidate = folder + QLatin1Char('/') + name;
            if (!QFileInfo::exists(candidate))
                continue;
            m_paths.insert(attributeFor(name), candidate);
            found.insert(name);
            // Because `found` holds distinct names, the search ends as soon as each name has been
            // seen once. Folders after that point are not examined.
            if (found.size() == names.size())
                return;
        }
    }
}

QString ShippedResources::docsDir() const
{
    const QString docs = QDir::fromNativeSeparators(path(QStringLiteral("docs")));
#if defined(Q_OS_LINUX)
    // On Linux, help that is not shipped beside the program is looked for in a fixed system
    // folder.
    if (docs.isEmpty())
        return QStringLiteral("/usr/share/talvo/docs");
#endif
    return docs;
}

// Joins the found ffmpeg folder with the executable's name, adding ".exe" on Windows. Both macOS
// variants share the ffmpeg_macos attribute. The result is empty when that folder was not found.
QString ShippedResources::ffmpeg(Platform platform) const
{
    QString folder;
    QString executable = QStringLiteral("talvo_ffmpeg");
    switch (platform) {
    case Platform::Windows:
        folder = path(QStringLiteral("ffmpeg_win64"));
        executable += QStringLiteral(".exe");
        break;
    case Platform::MacArm64:
    case Platform::MacX86_64:
        folder = path(QStringLiteral("ffmpeg_macos"));
        break;
    case Platform::Linux:
        folder = path(QStringLiteral("ffmpeg_linux"));
        break;
    }
    if (folder.isEmpty())
        return {};
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + executable);
}
