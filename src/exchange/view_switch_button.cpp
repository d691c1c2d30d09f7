#include "exchange/view_switch_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

ViewSwitchButton::ViewSwitchButton(QWidget *parent)
    : QRadioButton(parent)
{
    // The pictures are the buttons: no indicator of their own.
    setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 0px; height: 0px; }"));
}

void ViewSwitchButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style greys the picture of a disabled button itself.
    const QIcon::State state = isChecked() ? QIcon::On : QIcon::Off;
    option.icon = QIcon(icon().pixmap(iconSize(), devicePixelRatio(), QIcon::Normal, state));
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

#include "moc_view_switch_button.cpp"
