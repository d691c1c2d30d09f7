#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QGroupBox;
class QHBoxLayout;
class QToolButton;

// The compact toolbar of the finder pane and of the sign pane: a row of
// borderless 28 px tool buttons, separators and other widgets. Buttons follow
// their actions' visibility at every paint; a resize hides the trailing
// buttons and separators that no longer fit.
class MyMacToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit MyMacToolBar(QWidget *parent = nullptr);

    // Every tool button shows exactly when its action is visible.
    void showHideButtons();
    void addStretch(int stretch = 0);
    void addSpacing(int pixels);
    // A tool button for `action`; with `for_group` it is returned unplaced
    // (for a group box), otherwise it is added to the row.
    QToolButton *addAction(QAction *action, bool for_group = false);
    // A rounded box holding a button per item: an action (QAction *) or a
    // ready-made push button (QPushButton *).
    QGroupBox *addActionGroupBox(const QList<QObject *> &items);
    void addWidget(QWidget *widget);
    void addSeparator();

    // The tool buttons and separators made here, in the order they were added.
    QList<QWidget *> widget_list;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QHBoxLayout *row;
};
