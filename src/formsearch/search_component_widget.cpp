#include "formsearch/search_component_widget.h"

#include "formsearch/component_page.h"
#include "formsearch/form_search_rules.h"

#include <QSet>

SearchComponentWidget::SearchComponentWidget(ProjectManager &manager, QWidget *parent)
    : ComponentWidget(manager, {}, parent)
{
}

void SearchComponentWidget::setNarrowing(std::function<QStringList()> narrowing)
{
    m_narrowing = std::move(narrowing);
}

// Each page shows, as a flat list, the codes used within the filter, kept
// only when they are among the panel's narrowing codes if there are any.
void SearchComponentWidget::filterByDialects(const QList<qint64> &dialectIds)
{
    dialect_filter = FormSearch::effectiveDialectFilter(m_manager, dialectIds);
    const QStringList narrowing = m_narrowing ? m_narrowing() : QStringList();
    const QSet<QString> wanted(narrowing.cbegin(), narrowing.cend());
    for (ComponentPage *page : pages()) {
        QStringList codes = getUsedCodes(page->cat);
        if (!wanted.isEmpty())
            codes.removeIf([&wanted](const QString &code) { return !wanted.contains(code); });
        setupList(page, codes, 2);
    }
    emit dialects_filtered();
}

#include "moc_search_component_widget.cpp"
