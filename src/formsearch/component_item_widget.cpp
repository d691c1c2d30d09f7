/*
 * A handshape group's tile: a folder background behind the group picture, with a count label
 * underneath. Its picture comes from Component::tilePth, and resetIcon re-reads it after the
 * picture kind changes.
 */
#include "formsearch/component_item_widget.h"

#include "formsearch/component.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ComponentItemWidget::ComponentItemWidget(const QString &code, const QString &dir, QWidget *parent)
    : QFrame(parent)
    , component(std::make_unique<Component>(code, dir))
    , code(code)
    , imageLabel(new QLabel(this))
    , countLabel(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    imageLabel->setObjectName(QStringLiteral("imageLabel"));
    imageLabel->setAlignment(Qt::AlignCenter);
    imageLabel->setStyleSheet(QStringLiteral(
        "background-image: url(:/folder.png); background-repeat: no-repeat; background-position: center;"));
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setFixedHeight(16);
    countLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Plain text, so the count string is shown literally.
    countLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(imageLabel);
    layout->addWidget(countLabel);
    resetIcon();
}

ComponentItemWidget::~ComponentItemWidget() = default;

QString ComponentItemWidget::iconPth() const
{
    return component->tilePth();
}

void ComponentItemWidget::resetIcon()
{
    const QString picture = iconPth();
    // An empty path clears the pixmap instead of loading a null path.
    imageLabel->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
}

void ComponentItemWidget::setCountText(const std::optional<QString> &text)
{
    // No value leaves the label empty.
    countLabel->setText(text.value_or(QString()));
}

#include "moc_component_item_widget.cpp"
