#include "formsearch/search_component_widget.h"

SearchComponentWidget::SearchComponentWidget(ProjectManager &manager, QWidget *parent)
    : ComponentWidget(manager, {}, parent)
{
}

void SearchComponentWidget::filterByDialects(const QList<qint64> &dialectIds)
{
    ComponentWidget::filterByDialects(dialectIds);
    emit dialects_filtered();
}
