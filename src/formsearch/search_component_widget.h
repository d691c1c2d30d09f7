#pragma once

#include "formsearch/component_widget.h"

// The search panel's palette: a component palette without actions that
// never enters editing.
class SearchComponentWidget : public ComponentWidget
{
    Q_OBJECT

public:
    explicit SearchComponentWidget(ProjectManager &manager, QWidget *parent = nullptr);
};
