/*
 * Finds the picture files for one component code under a base directory. The constructor derives
 * the type from the code and resolves pth, the folder for that code, once. getIconPth tries file
 * names in an order set by the user's image type setting, tilePth derives a tile name from the
 * picture it finds, and photo_help_pths looks for a help photo. Each lookup returns an empty
 * result when no folder or file is found.
 */
#include "formsearch/component.h"

#include "core/settings_store.h"
#include "finder/component_type.h"
#include "formsearch/component_tree.h"

#include <QFileInfo>

Component::Component(const QString &code, const QString &dir, QObject *parent)
    : QObject(parent)
    , code(code)
    , type(ComponentType::byCode(code))
    , dir(dir)
    , pth(get_code_path(type, code))
{
}

QString Component::iconType()
{
    // Read on every call, so a change of the setting applies at the next lookup; "photo" when
    // unset.
    return getSettings()->value(QStringLiteral("componentView/imageType"), QStringLiteral("photo")).toString();
}

QStringList Component::candidates(const QString &code, const QString &imageType)
{
    QStringList suffixes;
    // An unknown image type gives no candidates, so getIconPth finds nothing.
    if (imageType == QLatin1String("photo"))
        suffixes = {"00.jpg", "10.jpg", "00.png", "00_draw.png", "10_draw.png", "10.png"};
    else if (imageType == QLatin1String("drawing"))
        suffixes = {"00_draw.png", "10_draw.png", "00.png", "00.jpg", "10.jpg", "10.png"};
    else if (imageType == QLatin1String("signwriting"))
        suffixes = {"00.png", "10.png", "00.jpg", "10.jpg", "00_draw.png", "10_draw.png"};
    QStringList names;
    for (const QString &suffix : std::as_const(suffixes))
        names.append(code + suffix);
    return names;
}

QString Component::getIconPth() const
{
    // Locations never have an icon.
    if (pth.isEmpty() || type == QLatin1String("location"))
        return {};
    for (const QString &name : candidates(code, iconType())) {
        const QString path = pth + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString Component::tilePth() const
{
    const QString picture = getIconPth();
    // A signwriting picture serves as its own tile; other pictures use their name with
    // "_folder.png" in place of the extension, so "x00.jpg" gives "x00_folder.png".
    if (picture.isEmpty() || iconType() == QLatin1String("signwriting"))
        return picture;
    const QFileInfo info(picture);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_folder.png");
}

QStringList Component::photo_help_pths() const
{
    if (pth.isEmpty())
        return {};
    const QString path = pth + QLatin1Char('/') + code + QStringLiteral("00_photo_help.jpg");
    return QFileInfo(path).isFile() ? QStringList{path} : QStringList{};
}

QString Component::get_code_path(const QString &category, const QString &code) const
{
    const std::optional<int> value = ComponentType::codeValue(code);
    if (dir.isEmpty() || !value || category == QLatin1String("none_type"))
        return {};
    const QString categoryDir = dir + QLatin1Char('/') + category;
    if (!QFileInfo(categoryDir).isDir())
        return {};
    // Folders are taken in the order codeFolders gives, stopping at the first whose value exceeds
    // the code's; the group is the last one passed, or "100" if none.
    QString group = QStringLiteral("100");
    for (const QString &folder : ComponentTree::codeFolders(categoryDir)) {
        const int folderValue = *ComponentType::codeValue(folder);
        if (folderValue > *value)
            break;
        group = folder;
    }
    return categoryDir + QLatin1Char('/') + group + QLatin1Char('/') + code;
}

#include "moc_component.cpp"
