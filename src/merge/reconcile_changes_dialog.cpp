/*
 * Runs a staged dictionary merge as a two-page dialog: a project-data page first, then a sign
 * page, both shown in one ProjectTreeView over a ProjectItemModel that the dialog owns and
 * replaces on each page. The Reconciliation built from the current project's file holds the node
 * trees and the decision logic, and the dialog drives it from the bulk-decision, Next, Complete,
 * Close and Abandon buttons. Each page's forward button is enabled only while that page's root is
 * decided or its completeness test passes. Closing always goes through done(), which saves
 * progress and releases the project lock once; most interactions restart the project manager's
 * inactivity timer.
 */
#include "merge/reconcile_changes_dialog.h"

#include "manager/project_manager.h"
#include "merge/merge_node.h"
#include "merge/omission_checks_dlg.h"
#include "merge/project_item_model.h"
#include "merge/project_tree_item_delegate.h"
#include "merge/project_tree_view.h"
#include "merge/reconciliation.h"
#include "shell/busy_cursor.h"
#include "shell/dialog_answerer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The width of each of the four columns between the two sides (decision,
// move down, move up, edit).
constexpr int kMiddleColumnWidth = 18;

// Builds a bulk or page button whose icon is scaled to the button's hinted height less 8, with a
// floor of 16; a hint of 30 gives a 22-pixel icon. An empty icon path leaves a text-only button.
QPushButton *reconcileButton(const QString &text, const QString &icon, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    if (!icon.isEmpty()) {
        const int height = qMax(16, button->sizeHint().height() - 8);
        const QPixmap picture = QPixmap(icon).scaledToHeight(height, Qt::SmoothTransformation);
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.size());
    }
    return button;
}

} // namespace

// The order matters: buildButtons creates the dialog's top-level layout, and buildTreeView inserts
// the view into it. When the merge is invalid, tree_view stays null and no model is built. Notices
// are queued, so their message box opens only after the emitting call returns.
ReconcileChangesDialog::ReconcileChangesDialog(ProjectManager &pm, QObject *lockHolder, QWidget *parent,
                                               bool ignore_removal_check)
    : QDialog(parent)
    , ignore_removal_check(ignore_removal_check)
    , info_data_types(MergeNode::info_data_types)
    , pm(pm)
    , lock_holder(lockHolder)
{
    setObjectName(QStringLiteral("ReconcileChangesDialog"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(tr("Reconcile Dictionary Differences"));
    const Project *project = pm.currentProject();
    // With no current project, an empty file name goes to Reconciliation, and isValid() reports
    // whatever it decides.
    merge = std::make_unique<Reconciliation>(project ? project->filename() : QString());
    connect(merge.get(), &Reconciliation::notice, this, &ReconcileChangesDialog::tellNotice, Qt::QueuedConnection);
    buildButtons();
    buildTreeView();
    if (isValid())
        populateProjectModel();
    resize(sizeHint()); // a dialog's first size is otherwise held to two thirds of the screen
    restartInactivityTimer();
}

ReconcileChangesDialog::~ReconcileChangesDialog()
{
    // The model is detached from the view before it is deleted, so the view never holds a deleted
    // model.
    if (tree_view)
        tree_view->setModel(nullptr);
    delete model;
}

bool ReconcileChangesDialog::isValid() const
{
    return merge->isValid();
}

void ReconcileChangesDialog::refuseInvalidMerge()
{
    // Setting finished makes done() skip saving progress and releasing the lock a second time.
    finished = true;
    pm.releaseFullProjectLock(lock_holder);
    pm.stopInactivityTimer();
    QMessageBox box(QMessageBox::Warning, tr("Cannot Reconcile"),
                    tr("The staged merge of this dictionary cannot be read, so its differences cannot be "
                       "reconciled. Compare the two versions again."),
                    QMessageBox::Ok, parentWidget());
    DialogAnswerer::ask(box);
}

void ReconcileChangesDialog::buildButtons()
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    // Columns 0 and 6 take almost all the stretch, so the three bulk buttons (columns 1-3) sit
    // near the middle and the button box (column 7) sits at the right edge.
    const int stretches[] = {46, 1, 1, 1, 2, 1, 47, 1};
    for (int column = 0; column < 8; ++column)
        grid->setColumnStretch(column, stretches[column]);

    auto *accept = reconcileButton(tr("Accept all"), QStringLiteral(":/merge_accept.png"), QStringLiteral("accept_all_btn"));
    auto *reject = reconcileButton(tr("Reject all"), QStringLiteral(":/merge_reject.png"), QStringLiteral("reject_all_btn"));
    auto *clear = reconcileButton(tr("Clear all"), QStringLiteral(":/merge_question.png"), QStringLiteral("clear_all_btn"));
    collapse_signs_btn = reconcileButton(tr("Collapse signs"), QStringLiteral(":/collapsed.png"),
                                         QStringLiteral("collapse_signs_btn"));
    collapse_signs_btn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    collapse_signs_btn->hide();
    connect(accept, &QPushButton::clicked, this, [this] { onDecideAll(MERGE_ACCEPTED); });
    connect(reject, &QPushButton::clicked, this, [this] { onDecideAll(MERGE_REJECTED); });
    connect(clear, &QPushButton::clicked, this, [this] { onDecideAll(MERGE_UNDECIDED); });
    connect(collapse_signs_btn, &QPushButton::clicked, this, &ReconcileChangesDialog::onCollapseSigns);

    next_btn = reconcileButton(tr("Next: Reconcile sign differences"), QStringLiteral(":/next.png"),
                               QStringLiteral("next_btn"));
    complete_merge_btn = reconcileButton(tr("Complete merge"), QStringLiteral(":/save.png"),
                                         QStringLiteral("complete_merge_btn"));
    // Both page buttons start disabled; the populate methods and retestPage() enable them.
    next_btn->setEnabled(false);
    complete_merge_btn->setEnabled(false);
    auto *box = new QDialogButtonBox;
    box->setObjectName(QStringLiteral("btnBox"));
    box->addButton(next_btn, QDialogButtonBox::ActionRole);
    box->addButton(complete_merge_btn, QDialogButtonBox::ActionRole);
    connect(next_btn, &QPushButton::clicked, this, &ReconcileChangesDialog::onNextBtnPressed);
    connect(complete_merge_btn, &QPushButton::clicked, this, &ReconcileChangesDialog::onCompleteMerge);

    grid->addWidget(accept, 0, 1);
    grid->addWidget(reject, 0, 2);
    grid->addWidget(clear, 0, 3);
    grid->addWidget(collapse_signs_btn, 0, 5);
    grid->addWidget(box, 0, 7);

    auto *later = new QPushButton(QIcon(QStringLiteral(":/leave_edit.png")), tr("Close and finish later"));
    later->setObjectName(QStringLiteral("save_and_close_btn"));
    auto *abandon = new QPushButton(QIcon(QStringLiteral(":/abandon_merge.png")), tr("Abandon merge"));
    abandon->setObjectName(QStringLiteral("abandon_merge_btn"));
    for (QPushButton *button : {later, abandon}) {
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // With auto-default off, pressing Return in the dialog presses none of these buttons.
    for (QPushButton *button : {accept, reject, clear, collapse_signs_btn, next_btn, complete_merge_btn})
        button->setAutoDefault(false);
    connect(later, &QPushButton::clicked, this, &ReconcileChangesDialog::onSaveAndCloseMerge);
    connect(abandon, &QPushButton::clicked, this, &ReconcileChangesDialog::onAbandonMerge);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(later);
    closing->addWidget(abandon);

    layout->addLayout(grid);
    layout->addLayout(closing);
}

void ReconcileChangesDialog::buildTreeView()
{
    // With no valid merge, the dialog keeps only its buttons and has no view.
    if (!isValid())
        return;
    // The dialog acts as the view's ReconcilePageHost, so decisions in the view call back into
    // retestPage and repaintPage.
    tree_view = new ProjectTreeView(*this, pm, *merge->secondary, *merge->primary, this);
    tree_view->setObjectName(QStringLiteral("tree_view"));
    QHeaderView *header = tree_view->header();
    header->setStyleSheet(QStringLiteral("color:palette(highlight); font-weight:bold;"));
    header->setSectionsMovable(false);
    header->setMinimumSectionSize(5);
    connect(tree_view, &QTreeView::expanded, this, &ReconcileChangesDialog::onRowExpanded);
    connect(tree_view, &QTreeView::collapsed, this, &ReconcileChangesDialog::restartInactivityTimer);
    // Hiding the dialog forwards to hostHidden, which closes the open media comparisons.
    connect(this, &ReconcileChangesDialog::close_signal, tree_view, &ProjectTreeView::hostHidden);
    tree_view->setItemDelegate(new ProjectTreeItemDelegate(tree_view));
    // Index 0 with stretch 1 puts the tree above both button rows and gives it all the spare
    // height; the cast relies on the QVBoxLayout made in buildButtons.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, tree_view, 1);
}

void ReconcileChangesDialog::showTree(MergeNode *root)
{
    ProjectItemModel *previous = model;
    model = new ProjectItemModel(root, tree_view);
    // The new model is set before the old one is deleted, so the view never points at freed
    // memory.
    tree_view->setModel(model);
    delete previous;
    setColumnWidths();
}

MergeNode *ReconcileChangesDialog::shownRoot() const
{
    return page == PAGE_INFO ? merge->project_root_item.get() : merge->sign_root_item.get();
}

void ReconcileChangesDialog::populateProjectModel()
{
    merge->setProjectItems();
    page = PAGE_INFO;
    showTree(merge->project_root_item.get());
    // Every top-level row of the data page opens fully.
    for (int row = 0; row < model->rowCount(); ++row)
        tree_view->expandRecursively(model->index(row, 0));
    // The root state can already be decided, for example when earlier saved progress was loaded.
    next_btn->setEnabled(merge->project_root_item->merge_state != MERGE_UNDECIDED);
}

void ReconcileChangesDialog::populateSignModel()
{
    merge->setSignItems(pm.search_lang_id());
    page = PAGE_SIGNS;
    showTree(merge->sign_root_item.get());
    complete_merge_btn->setEnabled(merge->sign_root_item->merge_state != MERGE_UNDECIDED);
}

bool ReconcileChangesDialog::infoReconciliationComplete()
{
    return merge->infoReconciliationComplete();
}

bool ReconcileChangesDialog::signReconciliationComplete()
{
    return merge->signReconciliationComplete();
}

void ReconcileChangesDialog::retestPage(bool infoPage)
{
    // Only the current page's button is retested; the other page's button is left untouched.
    if (infoPage)
        next_btn->setEnabled(infoReconciliationComplete());
    else
        complete_merge_btn->setEnabled(signReconciliationComplete());
}

const Json &ReconcileChangesDialog::currentProjectData() const
{
    return merge->project_data;
}

qint64 ReconcileChangesDialog::searchLangId() const
{
    return pm.search_lang_id();
}

void ReconcileChangesDialog::repaintPage()
{
    update();
    if (tree_view)
        tree_view->viewport()->update();
}

void ReconcileChangesDialog::restartInactivityTimer()
{
    pm.startInactivityTimer(this);
}

void ReconcileChangesDialog::onRowExpanded(const QModelIndex &index)
{
    restartInactivityTimer();
    const MergeNode *node = ProjectItemModel::nodeAt(index);
    // Expanding a sign id row also opens all of its descendants.
    if (node && node->data_type == QLatin1String("signId"))
        tree_view->expandRecursively(index);
}

void ReconcileChangesDialog::onNextBtnPressed()
{
    // The button is disabled and events are processed so that it repaints before the deletion
    // check, which may be slow.
    next_btn->setEnabled(false);
    QCoreApplication::processEvents();
    restartInactivityTimer();
    // The data root is marked accepted before the check and returned to undecided if the check
    // fails, leaving Next disabled.
    merge->project_root_item->merge_state = MERGE_ACCEPTED;
    if (!projectDataDeletionCheck()) {
        next_btn->setEnabled(false);
        merge->project_root_item->merge_state = MERGE_UNDECIDED;
        repaintPage();
        return;
    }
    // The sign page replaces the data page for good: Next is hidden, and Collapse signs appears
    // only here.
    next_btn->hide();
    collapse_signs_btn->show();
    populateSignModel();
}

bool ReconcileChangesDialog::projectDataDeletionCheck()
{
    if (ignore_removal_check)
        return true;
    const Reconciliation::DeletionRows rows = merge->deletionCheckRows();
    if (rows.isEmpty())
        return true;
    restartInactivityTimer();
    QList<OmissionChecksDlg::Group> groups;
    // A group is added only for a non-empty kind, so the question lists only the kinds that have
    // removals.
    if (!rows.languages.isEmpty())
        groups.append({rows.languages, tr("Written Languages")});
    if (!rows.categories.isEmpty())
        groups.append({rows.categories, tr("Grammar Categories")});
    if (!rows.dialects.isEmpty())
        groups.append({rows.dialects, tr("Dialects")});
    // Sign counts are computed on demand, one row at a time, through the Reconciliation.
    OmissionChecksDlg question(groups, [this](const MergeNode &row) { return merge->countSignsForRow(row); }, this);
    question.setFocusOnYesButton();
    // If the dialog is hidden while the question is open, the question closes too.
    connect(this, &ReconcileChangesDialog::close_signal, &question, &QDialog::close);
    DialogAnswerer::run(question);
    repaintPage();
    // The result is read from the rows after the question, not from the question's own return
    // value.
    return Reconciliation::deletionCheckPassed(rows);
}

void ReconcileChangesDialog::onDecideAll(int state)
{
    MergeNode *root = shownRoot();
    if (!root)
        return;
    {
        BusyCursor busy(Qt::BusyCursor);
        // The open editor is discarded without saving, so its text cannot overwrite the bulk
        // decision.
        tree_view->closeEditor(false);
        if (state == MERGE_ACCEPTED)
            Reconciliation::acceptAll(*root);
        else if (state == MERGE_REJECTED)
            Reconciliation::rejectAll(*root);
        else
            Reconciliation::clearAll(*root);
    }
    tree_view->scheduleRelayout();
    repaintPage();
    QPushButton *pageButton = page == PAGE_INFO ? next_btn : complete_merge_btn;
    // The button follows the bulk state directly, with no retest: Clear all always disables it,
    // and Accept all or Reject all always enables it.
    pageButton->setEnabled(state != MERGE_UNDECIDED);
}

void ReconcileChangesDialog::onCollapseSigns()
{
    if (page != PAGE_SIGNS || !model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex sign = model->index(row, 0);
        // The node's expanded flag is cleared along with the view's collapse, so the stored state
        // matches what is shown.
        if (MergeNode *node = ProjectItemModel::nodeAt(sign))
            node->expanded = false;
        tree_view->collapse(sign);
    }
    tree_view->scheduleRelayout();
    repaintPage();
}

void ReconcileChangesDialog::onSaveAndCloseMerge()
{
    // close() reaches done() through reject(), and done() saves the merge progress and releases
    // the lock.
    close();
    QApplication::restoreOverrideCursor();
}

bool ReconcileChangesDialog::askAbandon()
{
    QMessageBox box(QMessageBox::Question, tr("Abandon Merge?"),
                    tr("Abandon this merge? Your decisions are discarded and nothing is merged into the "
                       "dictionary."),
                    QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("No"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    return DialogAnswerer::ask(box) == yes;
}

void ReconcileChangesDialog::onAbandonMerge()
{
    if (!askAbandon())
        return;
    // abandoned is set before close(), so it is already true while done() runs; abandonMerge
    // follows after done() has finished.
    abandoned = true;
    close();
    merge->abandonMerge();
    QApplication::restoreOverrideCursor();
}

void ReconcileChangesDialog::onCompleteMerge()
{
    // Text in an open editor is kept before saving; the dialog closes only when the save succeeds
    // and otherwise stays open.
    if (tree_view->editorOpen())
        tree_view->closeEditor(true);
    if (saveMergeChanges())
        close();
}

bool ReconcileChangesDialog::saveMergeProgress()
{
    return merge->saveMergeProgress();
}

bool ReconcileChangesDialog::saveMergeChanges()
{
    // The write step gets this dialog as the parent for its messages, and a way to ask the manager
    // which other users have a path open.
    MergeWriteHost host;
    host.parent = this;
    host.otherProjectUsers = [this](const QString &path) { return pm.getOtherProjectUsers(path); };
    return merge->saveMergeChanges(host);
}

void ReconcileChangesDialog::leaveEdit(bool)
{
    onSaveAndCloseMerge();
}

void ReconcileChangesDialog::done(int result)
{
    // finished makes this teardown run once, however many times done() is called.
    if (!finished) {
        finished = true;
        if (tree_view && tree_view->editorOpen())
            tree_view->closeEditor(true);
        // Progress is saved only for a valid merge whose staging directory still exists.
        if (isValid() && QFileInfo(merge->staging_dir).isDir())
            saveMergeProgress();
        pm.releaseFullProjectLock(lock_holder);
        pm.stopInactivityTimer();
    }
    QDialog::done(result);
}

void ReconcileChangesDialog::hideEvent(QHideEvent *event)
{
    // Emitted before the base handler runs, so comparisons and the deletion question close along
    // with the dialog.
    Q_EMIT close_signal();
    QDialog::hideEvent(event);
}

void ReconcileChangesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QApplication::restoreOverrideCursor();
}

void ReconcileChangesDialog::mousePressEvent(QMouseEvent *event)
{
    // A press anywhere on the dialog outside the view commits an open edit.
    if (tree_view && tree_view->editorOpen())
        tree_view->closeEditor(true);
    QDialog::mousePressEvent(event);
}

QSize ReconcileChangesDialog::sizeHint() const
{
    const QScreen *screen = this->screen();
    if (!screen)
        return {600, 600};
    const QSize available = screen->availableSize();
    // Asks for 80% of the available screen; 1920x1040 gives 1536x832. With no screen, the fallback
    // is 600x600.
    return {available.width() * 8 / 10, available.height() * 8 / 10};
}

void ReconcileChangesDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    setColumnWidths();
}

void ReconcileChangesDialog::setColumnWidths()
{
    // Nothing is sized until a model exists, so resize events that arrive before the first page is
    // built do nothing.
    if (!tree_view || !tree_view->model())
        return;
    const QMargins margins = layout()->contentsMargins();
    // For example, a 1000-wide dialog with 9-pixel side margins gives a width of 882.
    const int width = this->width() - margins.left() - margins.right() - 100;
    for (int column = 1; column <= 4; ++column)
        tree_view->setColumnWidth(column, kMiddleColumnWidth);
    // The four middle columns take 4 x 18 = 72, and the rest is split with a 53-pixel shift toward
    // the secondary side: with a width of 882, that is 405 + 53 = 458 for secondary and 405 - 53 =
    // 352 for primary.
    tree_view->setColumnWidth(SECONDARY_COL, (width - 72) / 2 + 53);
    tree_view->setColumnWidth(PRIMARY_COL, (width - 72) / 2 - 53);
}

void ReconcileChangesDialog::tellNotice(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    // Plain text keeps the notice's wording from being read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    DialogAnswerer::ask(box);
}

#include "moc_reconcile_changes_dialog.cpp"
