#pragma once

#include "window/merge_dialogs.h"

class ProjectManager;

// The merge dialogs the program gives the main window: the comparison of two
// versions runs MergeDialog, the reconciliation ReconcileChangesDialog.
MergeDialogFactories mergeDialogFactories(ProjectManager &pm);
