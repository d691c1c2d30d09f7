#pragma once

#include <functional>
#include <memory>

class MainWindow;

// What the testing tools need of the comparison of two versions of a
// dictionary: the user picks the versions in it, then it compares them.
class VersionComparison
{
public:
    virtual ~VersionComparison() = default;

    // Runs the dialog modally; false when it was cancelled.
    virtual bool run() = 0;
    // Compares the two versions chosen: true when they differ and the
    // differences were staged in the dictionary's merge folder; false, after
    // its own message, when there is nothing to merge or an earlier merge
    // must be completed first.
    virtual bool compareProjects() = 0;
    // `closed` is called whenever the dialog closes itself.
    virtual void whenClosed(std::function<void()> closed) = 0;
};

// What the testing tools need of the reconciliation of a staged merge.
class MergeReconciliation
{
public:
    virtual ~MergeReconciliation() = default;

    // Runs the dialog modally; when it closes it releases the full
    // dictionary lock with the window as holder.
    virtual void run() = 0;
    // The user left the reconciliation without finishing it.
    virtual bool abandoned() const = 0;
};

// Makes the dialogs over the main window. The program installs them; while
// they are missing, Compare two versions and Reconcile/merge versions tell
// the user that merging is not in this version yet.
struct MergeDialogFactories
{
    std::function<std::unique_ptr<VersionComparison>(MainWindow &window)> comparison;
    std::function<std::unique_ptr<MergeReconciliation>(MainWindow &window, bool ignoreRemovalCheck)> reconciliation;
};
