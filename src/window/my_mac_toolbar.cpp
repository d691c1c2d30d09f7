/*
 * Lays out a fixed-height row of tool buttons, group boxes, separators and other widgets for the
 * compact toolbar. Only the buttons and separators made here go into `widget_list`, including
 * buttons later moved into a group box. A paint shows or hides each button by its action's
 * visibility, and a resize hides every listed widget from the first one that no longer fits.
 */
#include "window/my_mac_toolbar.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// Side of each tool button and its icon; also the width a group box counts per action button.
constexpr int buttonSize = 28;

} // namespace

MyMacToolBar::MyMacToolBar(QWidget *parent)
    : QWidget(parent)
    , row(new QHBoxLayout(this))
{
    setFixedHeight(36);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const QPalette palette = QApplication::palette();
    // Tooltips take their colours from the application palette, so they are not tinted by the
    // widget's own style sheet.
    setStyleSheet(QStringLiteral("QToolTip{color: %1; background-color: %2;}")
                      .arg(palette.color(QPalette::ToolTipText).name(), palette.color(QPalette::ToolTipBase).name()));
}

void MyMacToolBar::showHideButtons()
{
    for (QWidget *widget : std::as_const(widget_list)) {
        auto *button = qobject_cast<QToolButton *>(widget);
        // Separators and other non-button widgets are left as they are.
        if (button && button->defaultAction())
            button->setVisible(button->defaultAction()->isVisible());
    }
}

void MyMacToolBar::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Visibility is resynchronised with the actions on every repaint.
    showHideButtons();
}

void MyMacToolBar::addStretch(int stretch)
{
    row->addStretch(stretch);
}

void MyMacToolBar::addSpacing(int pixels)
{
    row->addSpacing(pixels);
}

QToolButton *MyMacToolBar::addAction(QAction *action, bool for_group)
{
    auto *button = new QToolButton(this);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFixedSize(buttonSize, buttonSize);
    button->setIconSize(QSize(buttonSize, buttonSize));
    button->setStyleSheet(QStringLiteral("border: none;"));
    button->setDefaultAction(action);
    widget_list.append(button);
    // A grouped button stays off the row; addActionGroupBox reparents it and places it in its box.
    if (!for_group)
        row->addWidget(button);
    return button;
}

QGroupBox *MyMacToolBar::addActionGroupBox(const QList<QObject *> &items)
{
    auto *box = new QGroupBox(this);
    box->setStyleSheet(QStringLiteral("QGroupBox{background-color: white; border: 2px solid lightgray; "
                                      "border-width: 2px; border-radius: 9px;}"));
    auto *inner = new QHBoxLayout(box);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->setSpacing(0);
    int width = 0;
    for (QObject *item : items) {
        // A ready-made push button is used as it is; any item that is neither a push button nor an
        // action is skipped.
        QAbstractButton *button = qobject_cast<QPushButton *>(item);
        if (!button) {
            auto *action = qobject_cast<QAction *>(item);
            if (!action)
                continue;
            button = addAction(action, true);
        }
        // A push button counts its current width, an action button 28 px: two actions and an 80 px
        // push button give a minimum width of 136.
        width += button == item ? button->width() : buttonSize;
        button->setParent(box);
        button->setCursor(Qt::PointingHandCursor);
        inner->addWidget(button, 0, Qt::AlignLeft | Qt::AlignBottom);
    }
    box->setMinimumWidth(width);
    row->addWidget(box);
    return box;
}

void MyMacToolBar::addWidget(QWidget *widget)
{
    row->addWidget(widget);
}

void MyMacToolBar::addSeparator()
{
    auto *separator = new QLabel(this);
    separator->setFixedSize(2, 32);
    separator->setStyleSheet(QStringLiteral("background-color: lightgray"));
    row->addWidget(separator);
    widget_list.append(separator);
}

void MyMacToolBar::resizeEvent(QResizeEvent *event)
{
    // Each widget takes its width plus 2 px. For a 100 px bar with 28 px buttons the running
    // totals are 32, 62 and 92, which fit, then 122, which hides the fourth button. Every later
    // widget is hidden as well, because `fits` never becomes true again.
    int used = 2;
    bool fits = true;
    for (QWidget *widget : std::as_const(widget_list)) {
        used += 2 + widget->width();
        fits = fits && used < event->size().width();
        widget->setVisible(fits);
    }
    QWidget::resizeEvent(event);
}

#include "moc_my_mac_toolbar.cpp"
