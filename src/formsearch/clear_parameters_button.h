#pragma once

#include <QPushButton>

class ComponentDropWidget;

// The flat button beside a component list that clears it; an item of its
// list dragged onto it is removed from the list. Its owner connects the
// click (the main window to clearing the sign's list and locations, the
// search panel to clearing its parameters).
class ClearParametersButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ClearParametersButton(ComponentDropWidget *list, QWidget *parent = nullptr);

    ComponentDropWidget *parameter_list;

    // Only a drag from its own list is taken.
    bool acceptsDropFrom(const QObject *source) const;
    // Removes the current item of its list when `source` is that list.
    void dropFrom(const QObject *source);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
