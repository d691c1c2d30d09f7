#pragma once

#include <QPushButton>

class ComponentDropWidget;

// The flat button beside a component list that clears it. Its owner
// connects the click (the main window to clearing the sign's list and
// locations, the search panel to clearing its parameters).
class ClearParametersButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ClearParametersButton(ComponentDropWidget *list, QWidget *parent = nullptr);

    ComponentDropWidget *parameter_list;
};
