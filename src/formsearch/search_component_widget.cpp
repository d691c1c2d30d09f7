#include "formsearch/search_component_widget.h"

SearchComponentWidget::SearchComponentWidget(ProjectManager &manager, QWidget *parent)
    : ComponentWidget(manager, {}, parent)
{
}
