#pragma once

#include "model/sign_records.h"

#include <QList>
#include <QStringList>

class ProjectManager;

// Small rules the form-search panels share.
namespace FormSearch {

// The component codes a sign stores, in its order; none for no sign or an
// empty record.
QStringList storedCodes(const SignPtr &sign);

// The same codes, whatever their order.
bool sameCodes(QStringList first, QStringList second);

// The dialect filter a panel keeps for `dialectIds`: empty (no filter) when
// the list is empty or names as many dialects as the open dictionary has.
QList<qint64> effectiveDialectFilter(ProjectManager &manager, const QList<qint64> &dialectIds);

} // namespace FormSearch
