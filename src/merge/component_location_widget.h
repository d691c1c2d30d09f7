#pragma once

#include "core/json_store.h"

#include <QWidget>

class ComponentDropWidget;
class LocationView;
class ProjectTreeView;

// The secondary or primary cell of a component-code row: the codes as a
// list of pictures and, when they hold locations, a small location diagram
// beside it.
class ComponentLocationWidget : public QWidget
{
    Q_OBJECT

public:
    ComponentLocationWidget(const Json &codes, ProjectTreeView &view, QWidget *parent = nullptr);

    // Shows `codes` (a list of component codes; anything else shows none).
    void setComponents(const Json &codes);

    ProjectTreeView &tree_view;
    QStringList component_codes;
    ComponentDropWidget *comp_widget;
    LocationView *location_widget;
};
