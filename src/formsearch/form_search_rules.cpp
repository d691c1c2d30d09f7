/*
 * Small rules shared by the form-search panels: a sign's stored codes, comparing code lists
 * without regard to order, and the dialect filter a panel keeps.
 */
#include "formsearch/form_search_rules.h"

#include "manager/project_manager.h"

#include <algorithm>

namespace FormSearch {

QStringList storedCodes(const SignPtr &sign)
{
    if (!sign || sign->empty)
        return {};
    return sign->component_codes;
}

bool sameCodes(QStringList first, QStringList second)
{
    // Sorts the by-value copies, so the callers' lists stay unchanged; duplicates still count.
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    return first == second;
}

QList<qint64> effectiveDialectFilter(ProjectManager &manager, const QList<qint64> &dialectIds)
{
    if (dialectIds.isEmpty() || dialectIds.size() == manager.getAllDialects().size())
        return {};
    return dialectIds;
}

} // namespace FormSearch
