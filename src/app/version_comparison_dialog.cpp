#include "app/version_comparison_dialog.h"

#include "merge/merge_dialog.h"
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
    bool compareProjects() override { return dialog.compareProjects().value_or(false); }
    void whenClosed(std::function<void()> closed) override
    {
        QObject::disconnect(connection);
        if (closed)
            connection = QObject::connect(&dialog, &MergeDialog::close_signal, &dialog, std::move(closed));
    }

private:
    MergeDialog dialog;
    QMetaObject::Connection connection;
};

} // namespace

MergeDialogFactories mergeDialogFactories(ProjectManager &pm)
{
    MergeDialogFactories factories;
    factories.comparison = [&pm](MainWindow &window) -> std::unique_ptr<VersionComparison> {
        return std::make_unique<MergeDialogComparison>(pm, window);
    };
    return factories;
}
