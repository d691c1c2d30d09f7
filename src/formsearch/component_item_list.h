#pragma once

#include <QListWidget>

// The icon list of every palette page: pictures flowing from top to bottom,
// dragged out to a component list, never dropped onto.
class ComponentItemList : public QListWidget
{
    Q_OBJECT

public:
    explicit ComponentItemList(QWidget *parent = nullptr);

    // Makes the first item from the top with `code` the current item; false
    // when no item has it (group tiles carry no code).
    bool selectByCode(const QString &code);
};
