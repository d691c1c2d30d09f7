/*
 * Shows the dictionary's grammar categories in a GramCatWidget grid inside a ListEditorDialog that
 * takes the full-project lock, adding Edit, OK and Cancel when the dictionary can be edited. The
 * constructor fills the grid from the given list. startEditing switches the grid to editing and
 * ties its saveReady signal to OK. refreshGramCats reloads the project, compares it with the saved
 * rows shown, and refills the grid only when they differ. gram_cats hands the grid's rows back to
 * the caller.
 */
#include "editors/edit_gram_cat_dlg.h"

#include "editors/grammar_categories_widget.h"
#include "manager/project_manager.h"
#include "model/project.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Orders categories by name, ignoring case; stable_sort keeps names that differ only in case, such
// as "noun" and "Noun", in their input order, so the same project always gives the same order to
// compare.
QList<GrammarCategory> byName(QList<GrammarCategory> types)
{
    std::stable_sort(types.begin(), types.end(), [](const GrammarCategory &a, const GrammarCategory &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return types;
}

// Builds [id, name] rows shaped like the grid's rows, so the reloaded list can be compared with
// what is shown by plain list equality.
QList<QVariantList> rowsOf(const QList<GrammarCategory> &types)
{
    QList<QVariantList> rows;
    for (const GrammarCategory &type : types)
        rows.append({type.id, type.name});
    return rows;
}

} // namespace

EditGramCatDlg::EditGramCatDlg(ProjectManager &manager, Reload reload, QWidget *parent,
                               const QList<GrammarCategory> &types)
    : ListEditorDialog(manager, std::move(reload), Lock::FullProject, parent)
{
    setObjectName(QStringLiteral("EditGramCatDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Grammar Categories"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);

    whatGramCatWidget = new editors::GramCatWidget(pm, this, false);
    whatGramCatWidget->setObjectName(QStringLiteral("whatGramCatWidget"));
    fill(types);
    layout->addWidget(whatGramCatWidget);

    auto *buttons = new QHBoxLayout;
    btnBox = new QDialogButtonBox;
    btnBox->setObjectName(QStringLiteral("btnBox"));
    if (pm.ableToEdit()) {
        buttons->addStretch();
        edit_btn = new QPushButton(tr("Edit"));
        edit_btn->setObjectName(QStringLiteral("edit_btn"));
        edit_btn->setToolTip(tr("Add, remove or rename grammar categories."));
        edit_btn->setAutoDefault(false);
        connect(edit_btn, &QPushButton::clicked, this, &EditGramCatDlg::onEdit);
        buttons->addWidget(edit_btn);
        // OK starts disabled and is enabled only through onSaveReady while editing.
        m_ok = btnBox->addButton(QDialogButtonBox::Ok);
        m_ok->setEnabled(false);
        btnBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
        connect(btnBox, &QDialogButtonBox::accepted, this, &EditGramCatDlg::accept);
    } else {
        // The one button of a dictionary that cannot be changed only closes.
        btnBox->addButton(tr("Ok"), QDialogButtonBox::RejectRole);
    }
    connect(btnBox, &QDialogButtonBox::rejected, this, &EditGramCatDlg::reject);
    buttons->addWidget(btnBox);
    layout->addLayout(buttons);
}

// Adds one grid row per category in the given order; with an empty list it still calls
// onAddGramCat once, with no argument.
void EditGramCatDlg::fill(const QList<GrammarCategory> &types)
{
    for (const GrammarCategory &type : types)
        whatGramCatWidget->onAddGramCat(type);
    if (types.isEmpty())
        whatGramCatWidget->onAddGramCat();
}

// Height is the sum of all row heights plus the header and 150; for example three 30-pixel rows
// and a 25-pixel header give 90 + 25 + 150 = 265. Width is the header length plus 50, but no wider
// than the grid widget's own hint.
QSize EditGramCatDlg::sizeHint() const
{
    const QTableWidget *table = whatGramCatWidget->typeTable;
    int rows = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        rows += table->rowHeight(row);
    const int width = std::min(table->horizontalHeader()->length() + 50, whatGramCatWidget->sizeHint().width());
    return {width, rows + table->horizontalHeader()->height() + 150};
}

void EditGramCatDlg::refreshGramCats()
{
    QList<QVariantList> shown;
    // Rows whose id reads as 0 are left out, because no stored category has that id to compare
    // with.
    for (const QVariantList &row : whatGramCatWidget->getGramCat()) {
        if (row.value(0).toLongLong() != 0)
            shown.append(row);
    }
    reloadProject();
    const Project *project = pm.currentProject();
    const QList<GrammarCategory> reloaded = byName(project ? project->grammar_categories : QList<GrammarCategory>());
    // Equal only when the same ids and names appear in the same name order; any difference clears
    // the table and refills it from the reloaded categories, so rows shown until then are dropped.
    if (rowsOf(reloaded) == shown)
        return;
    tellEditedByOthers(tr("Grammar categories have been edited by another user."));
    whatGramCatWidget->typeTable->setRowCount(0);
    fill(reloaded);
}

void EditGramCatDlg::startEditing()
{
    whatGramCatWidget->setupEditing();
    edit_btn->setEnabled(false);
    edit_btn->setToolTip(QString());
    setWindowTitle(tr("Edit Grammar Categories"));
    // UniqueConnection keeps a second startEditing call from connecting the signal twice.
    connect(whatGramCatWidget, &editors::GramCatWidget::saveReady, this, &EditGramCatDlg::onSaveReady,
            Qt::UniqueConnection);
    whatGramCatWidget->addGramCatBtn->setFocus();
}

void EditGramCatDlg::onSaveReady(bool ready)
{
    restartInactivityTimer();
    // m_ok is null in a dictionary that cannot be edited, and readiness reported outside editing
    // is ignored.
    if (m_ok && isEditing())
        m_ok->setEnabled(ready);
}

// Each grid row becomes one QVariant holding its [id, name] list.
QVariantList EditGramCatDlg::gram_cats() const
{
    QVariantList rows;
    for (const QVariantList &row : whatGramCatWidget->getGramCat())
        rows.append(QVariant(row));
    return rows;
}

#include "moc_edit_gram_cat_dlg.cpp"
