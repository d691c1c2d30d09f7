#pragma once

#include "core/json_store.h"

#include <QString>

class MergeNode;

// What the reconciliation tree view, its model and the media comparison need
// of the dialog around them. ReconcileChangesDialog implements it; tests give
// their own.
class ReconcilePageHost
{
public:
    virtual ~ReconcilePageHost() = default;

    // Whether rows of this data type belong to the information page.
    virtual bool isInfoDataType(const QString &dataType) const = 0;
    // After a decision on a row of the information page (`infoPage`) or of
    // the signs page: tests again whether that page is complete, sets the
    // page root's state and enables or disables "Next" or "Complete merge".
    virtual void retestPage(bool infoPage) = 0;
    // The dictionary data the decisions give so far (grammar category names
    // are read from its `grammarCategories`).
    virtual const Json &currentProjectData() const = 0;
    // The manager's search language: a closed sign row shows its glosses.
    virtual qint64 searchLangId() const = 0;
    // Repaints the whole dialog after a change of states or marks.
    virtual void repaintPage() = 0;
};
