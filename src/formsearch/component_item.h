#pragma once

#include <QListWidgetItem>
#include <QString>
#include <QStringList>
#include <memory>

class Component;

// A list item showing one component code: the body picture for a location,
// the code's picture, or the question mark with the code as plain text.
class ComponentItem : public QListWidgetItem
{
public:
    // `dir` is the image tree; the item is appended to `list` when given.
    ComponentItem(const QString &code, const QString &dir, QListWidget *list = nullptr);
    ~ComponentItem() override;

    std::unique_ptr<Component> component;
    QString code;
    QStringList photoHelpPths;

    QString iconPth() const;
    // Sets the icon again from the current kind of picture.
    void resetIcon();

    // The code an item of a component list carries; empty for any other
    // item (a group tile).
    static QString codeOf(const QListWidgetItem *item);

    // A component's tooltip: with photo help on and a photo-help picture,
    // the picture above the description, else the description as it is.
    static QString toolTipText(const QString &description, const QStringList &photoHelp, bool usePhotoHelp);
};
