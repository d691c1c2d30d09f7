/*
 * Maps paths between the desktop dictionary folder and its web copy, and names the bucket objects
 * of uploaded files. The string mappers rewrite one path, checking the project file first and then
 * the folder pairs. The JSON mappers walk a document recursively and apply the string mappers to
 * path values only. objectName uses the web folder names to put a prefix before a file's base
 * name.
 */
#include "exchange/upload_paths.h"

#include <QFileInfo>
#include <array>

namespace {

struct FolderPair
{
    const char *desktop;
    const char *web;
};

// Desktop and web names of each media folder. The slashes on both sides mean only whole folder
// segments match.
constexpr std::array<FolderPair, 4> kFolders{{{"/_signs/", "/signs/"},
                                              {"/_sentences/", "/sentences/"},
                                              {"/_extra_videos/", "/extra_videos/"},
                                              {"/_extra_pictures/", "/extra_pictures/"}}};

// The inventory path tests of the object names, in their order.
constexpr std::array<const char *, 4> kWebFolders{{"signs/", "sentences/", "extra_videos/", "extra_pictures/"}};

} // namespace

UploadPaths::UploadPaths(QString projectFileName, QString projectId)
    : m_projectFileName(std::move(projectFileName)), m_projectId(std::move(projectId))
{
}

QString UploadPaths::desktopStrToWeb(const QString &path, bool projectName) const
{
    // The whole path must equal "/" plus the name, so a project file name inside a subfolder is
    // not renamed.
    if (projectName && path == QLatin1Char('/') + m_projectFileName)
        return QLatin1Char('/') + webProjectFileName();
    // Only the first pair found is replaced, and only at its first position: "/x/_signs/a.mp4"
    // becomes "/x/signs/a.mp4".
    for (const FolderPair &folder : kFolders) {
        const QLatin1String desktop(folder.desktop);
        const int at = path.indexOf(desktop);
        if (at >= 0)
            return path.left(at) + QLatin1String(folder.web) + path.mid(at + desktop.size());
    }
    return path;
}

QString UploadPaths::webStrToDesktop(const QString &path, bool projectName) const
{
    if (projectName && path == QLatin1Char('/') + webProjectFileName())
        return QLatin1Char('/') + m_projectFileName;
    for (const FolderPair &folder : kFolders) {
        const QLatin1String web(folder.web);
        const int at = path.indexOf(web);
        if (at >= 0)
            return path.left(at) + QLatin1String(folder.desktop) + path.mid(at + web.size());
    }
    return path;
}

void UploadPaths::desktopJsonToWeb(Json &json, bool projectName) const
{
    mapJson(json, true, projectName);
}

void UploadPaths::webJsonToDesktop(Json &json, bool projectName) const
{
    mapJson(json, false, projectName);
}

void UploadPaths::mapJson(Json &json, bool toWeb, bool projectName) const
{
    // Arrays are walked element by element; texts and numbers outside objects stay as they are.
    if (json.is_array()) {
        for (Json &item : json)
            mapJson(item, toWeb, projectName);
        return;
    }
    if (!json.is_object())
        return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Only a path key that holds a string is rewritten. Any other value, including a path key
        // that holds an object or array, is searched deeper.
        const bool pathKey = it.key() == "path" || it.key() == "desktop_path";
        if (pathKey && it.value().is_string()) {
            const QString path = JsonStore::toQString(it.value());
            it.value() = JsonStore::fromQString(toWeb ? desktopStrToWeb(path, projectName)
                                                      : webStrToDesktop(path, projectName));
        } else {
            mapJson(it.value(), toWeb, projectName);
        }
    }
}

bool UploadPaths::isProjectFile(const QString &path) const
{
    // Either form of the name counts, so the test works before and after mapping.
    return path == QLatin1Char('/') + m_projectFileName || path == QLatin1Char('/') + webProjectFileName();
}

QString UploadPaths::objectName(const QString &path) const
{
    if (isProjectFile(path))
        return webProjectFileName();
    const QString base = QFileInfo(path).fileName();
    // The first folder contained wins, and the desktop form also matches because "_signs/"
    // contains "signs/": "/_signs/ab.json" gives "signs/ab.json".
    for (const char *folder : kWebFolders) {
        if (path.contains(QLatin1String(folder)))
            return QLatin1String(folder) + base;
    }
    // With no media folder in the path, the object is named by the bare file name.
    return base;
}

bool UploadPaths::isSignFile(const QString &path)
{
    // Desktop paths pass too, because "_signs/" contains "signs/".
    return path.contains(QLatin1String("signs/")) && path.endsWith(QLatin1String(".json"));
}
