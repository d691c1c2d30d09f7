/*
 * A list item for one component code. It owns a Component built from the code and the image tree.
 * The code is stored under Qt::UserRole, so codeOf can read it back from any QListWidgetItem. The
 * UserType item type lets callers tell these items from plain group-tile entries.
 */
#include "formsearch/component_item.h"

#include "formsearch/component.h"

#include <QIcon>

// `component` is declared before `photoHelpPths`, so it exists when the photo paths are read; the
// paths are read only once.
ComponentItem::ComponentItem(const QString &code, const QString &dir, QListWidget *list)
    : QListWidgetItem(list, QListWidgetItem::UserType)
    , component(std::make_unique<Component>(code, dir))
    , code(code)
    , photoHelpPths(component->photo_help_pths())
{
    setData(Qt::UserRole, code);
    resetIcon();
}

ComponentItem::~ComponentItem() = default;

QString ComponentItem::iconPth() const
{
    return component->getIconPth();
}

void ComponentItem::resetIcon()
{
    // Location codes always show the body picture, whatever kind of picture is chosen.
    if (component->type == QLatin1String("location")) {
        setIcon(QIcon(QStringLiteral(":/body24.png")));
        return;
    }
    const QString picture = iconPth();
    if (!picture.isEmpty()) {
        setIcon(QIcon(picture));
        return;
    }
    // With no picture found, the question mark stands in and the code is written as the item's
    // text.
    setIcon(QIcon(QStringLiteral(":/question.png")));
    // A code without picture, or any other text of a sign file: shown as it
    // is, as plain text.
    setText(code);
}

QString ComponentItem::codeOf(const QListWidgetItem *item)
{
    // Plain items without UserRole data also give an empty string.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString ComponentItem::toolTipText(const QString &description, const QStringList &photoHelp, bool usePhotoHelp)
{
    // Only the first photo is used, and both parts are HTML-escaped inside the rich form; the
    // plain form returns the description unchanged.
    if (!usePhotoHelp || photoHelp.isEmpty())
        return description;
    return QStringLiteral("<img src='%1'><br><descript>%2</descript>")
        .arg(photoHelp.first().toHtmlEscaped(), description.toHtmlEscaped());
}
