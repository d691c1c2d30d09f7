#pragma once

#include "formsearch/component_widget.h"

#include <functional>

// The search panel's palette: a component palette without actions that
// never enters editing.
class SearchComponentWidget : public ComponentWidget
{
    Q_OBJECT

public:
    explicit SearchComponentWidget(ProjectManager &manager, QWidget *parent = nullptr);

    // The codes the panel narrows to (empty: no narrowing); a refill by
    // dialect keeps only these.
    void setNarrowing(std::function<QStringList()> narrowing);

public Q_SLOTS:
    void filterByDialects(const QList<qint64> &dialectIds) override;

Q_SIGNALS:
    // The dialect filter changed: the panel narrows its parts again.
    void dialects_filtered();

private:
    std::function<QStringList()> m_narrowing;
};
