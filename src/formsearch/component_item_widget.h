#pragma once

#include <QFrame>
#include <QString>
#include <memory>
#include <optional>

class Component;
class QLabel;

// The tile of a handshape group on the palette: the group's picture over a
// folder, and a count label below it.
class ComponentItemWidget : public QFrame
{
    Q_OBJECT

public:
    // `code` is the group code, `dir` the image tree.
    ComponentItemWidget(const QString &code, const QString &dir, QWidget *parent = nullptr);
    ~ComponentItemWidget() override;

    std::unique_ptr<Component> component;
    QString code;
    QLabel *imageLabel;
    QLabel *countLabel;

    QString iconPth() const;
    void resetIcon();
    // Writes the count label; no text clears it.
    void setCountText(const std::optional<QString> &text);
};
