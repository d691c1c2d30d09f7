#pragma once

#include "formsearch/component_widget.h"

// The search panel's palette: a component palette without actions that
// never enters editing.
class SearchComponentWidget : public ComponentWidget
{
    Q_OBJECT

public:
    explicit SearchComponentWidget(ProjectManager &manager, QWidget *parent = nullptr);

public Q_SLOTS:
    void filterByDialects(const QList<qint64> &dialectIds) override;

Q_SIGNALS:
    // The dialect filter changed: the panel narrows its parts again.
    void dialects_filtered();
};
