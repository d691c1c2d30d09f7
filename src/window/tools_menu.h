#pragma once

#include <QMenu>

// The menu of the tools and testing tools. An entry fires exactly once
// whether it is clicked or chosen with Enter, Return or Space, and the menu
// closes.
class ToolsMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ToolsMenu(QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
