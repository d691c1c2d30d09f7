/*
 * Adapts MergeDialog and ReconcileChangesDialog to the interfaces the main window works with, and
 * hands out factories that build them on demand. Each adapter owns its dialog, so the dialog lives
 * exactly as long as the adapter the window holds.
 */
#include "app/version_comparison_dialog.h"

#include "merge/merge_dialog.h"
#include "merge/reconcile_changes_dialog.h"
#include "shell/dialog_answerer.h"
#include "window/main_window.h"

namespace {

// The window's view of MergeDialog.
class MergeDialogComparison : public VersionComparison
{
public:
    MergeDialogComparison(ProjectManager &pm, MainWindow &window)
        : dialog(pm, &window, &window)
    {
    }

    bool run() override { return DialogAnswerer::run(dialog) == QDialog::Accepted; }
    // A comparison that gives no answer counts as false.
    bool compareProjects() override { return dialog.compareProjects().value_or(false); }
    void whenClosed(std::function<void()> closed) override
    {
        // An earlier close handler is dropped first, so only the latest one runs; an empty
        // function just removes it.
        QObject::disconnect(connection);
        if (closed)
            connection = QObject::connect(&dialog, &MergeDialog::close_signal, &dialog, std::move(closed));
    }

private:
    MergeDialog dialog;
    QMetaObject::Connection connection;
};

// The window's view of ReconcileChangesDialog; the window holds the full
// dictionary lock, which the dialog releases when it closes.
class ReconcileDialogReconciliation : public MergeReconciliation
{
public:
    ReconcileDialogReconciliation(ProjectManager &pm, MainWindow &window, bool ignoreRemovalCheck)
        : dialog(pm, &window, &window, ignoreRemovalCheck)
    {
    }

    void run() override
    {
        // An invalid merge never shows the dialog; the dialog refuses it itself.
        if (!dialog.isValid()) {
            dialog.refuseInvalidMerge();
            return;
        }
        DialogAnswerer::run(dialog);
    }
    bool abandoned() const override { return dialog.abandoned; }

private:
    ReconcileChangesDialog dialog;
};

} // namespace

MergeDialogFactories mergeDialogFactories(ProjectManager &pm)
{
    MergeDialogFactories factories;
    // Both lambdas keep a reference to pm, which must outlive the factories and everything they
    // build.
    factories.comparison = [&pm](MainWindow &window) -> std::unique_ptr<VersionComparison> {
        return std::make_unique<MergeDialogComparison>(pm, window);
    };
    factories.reconciliation = [&pm](MainWindow &window, bool ignoreRemovalCheck) -> std::unique_ptr<MergeReconciliation> {
        return std::make_unique<ReconcileDialogReconciliation>(pm, window, ignoreRemovalCheck);
    };
    return factories;
}
