#pragma once

#include "manager/panel_protocols.h"
#include "merge/reconcile_page_host.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <memory>

class MergeNode;
class ProjectItemModel;
class ProjectManager;
class ProjectTreeView;
class QPushButton;
class Reconciliation;

// "Reconcile/merge versions": the user decides, row by row, what the merged
// dictionary takes from each version of a staged merge. The open dictionary
// is the primary version (A), the staged one the secondary (B). Two pages in
// one tree view: the dictionary information, then the signs. Every close
// saves the decisions into the staging folder, so the merge can be finished
// in a later run; "Complete merge" writes the merged dictionary and removes
// the staging folder; "Abandon merge" removes it after a question. While it
// is open the dialog is the manager's editing widget for the inactivity
// time-out.
class ReconcileChangesDialog : public QDialog, public EditGuard, public ReconcilePageHost
{
    Q_OBJECT

public:
    enum Page { PAGE_INFO = 0, PAGE_SIGNS = 1 };

    // `lockHolder` holds the full dictionary lock while the dialog is open;
    // closing the dialog releases it. With `ignore_removal_check` leaving the
    // information page never asks about the items it drops.
    ReconcileChangesDialog(ProjectManager &pm, QObject *lockHolder, QWidget *parent = nullptr,
                           bool ignore_removal_check = false);
    ~ReconcileChangesDialog() override;

    // False when the staging folder holds nothing to reconcile (no readable
    // project file of B or no changes), or A could not be read.
    bool isValid() const;
    // Tells the user why the merge cannot be reconciled and releases the lock.
    void refuseInvalidMerge();

    void leaveEdit(bool check_dirty) override;

    bool infoReconciliationComplete();
    bool signReconciliationComplete();
    bool projectDataDeletionCheck();
    void populateProjectModel();
    void populateSignModel();
    bool saveMergeProgress();
    bool saveMergeChanges();
    // The reconciliation the dialog shows.
    const Reconciliation &reconciliation() const { return *merge; }

    // ReconcilePageHost
    bool isInfoDataType(const QString &dataType) const override { return info_data_types.contains(dataType); }
    void retestPage(bool infoPage) override;
    const Json &currentProjectData() const override;
    qint64 searchLangId() const override;
    void repaintPage() override;

    QSize sizeHint() const override;

    int page = PAGE_INFO;
    bool abandoned = false;
    const bool ignore_removal_check;
    const QStringList info_data_types;
    QPushButton *next_btn = nullptr;
    QPushButton *complete_merge_btn = nullptr;
    QPushButton *collapse_signs_btn = nullptr;
    ProjectTreeView *tree_view = nullptr;

Q_SIGNALS:
    // The dialog was hidden: the omission question and media comparisons
    // close with it.
    void close_signal();

public Q_SLOTS:
    void done(int result) override;

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildButtons();
    void buildTreeView();
    void showTree(MergeNode *root);
    MergeNode *shownRoot() const;
    void onNextBtnPressed();
    void onDecideAll(int state);
    void onCollapseSigns();
    void onSaveAndCloseMerge();
    void onAbandonMerge();
    bool askAbandon();
    void onCompleteMerge();
    void onRowExpanded(const QModelIndex &index);
    void restartInactivityTimer();
    void tellNotice(const QString &title, const QString &text);
    void setColumnWidths();

    ProjectManager &pm;
    QPointer<QObject> lock_holder;
    std::unique_ptr<Reconciliation> merge;
    ProjectItemModel *model = nullptr;
    bool finished = false;
};
