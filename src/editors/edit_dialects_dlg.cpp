/*
 * Shows the current dictionary's dialects in a DialectsWidget, sorted by name, and lets a user
 * with edit rights switch the widget into editing. startEditing turns the widget editable, after
 * which saveReady drives the OK button. On OK, only the show-focal setting is written here;
 * dialects() hands the rows to the caller. refreshDialects reloads the project and rebuilds the
 * grid when the stored dialects no longer match what is shown.
 */
#include "editors/edit_dialects_dlg.h"

#include "core/settings_store.h"
#include "editors/dialects_widget.h"
#include "manager/project_manager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QList<Dialect> byName(QList<Dialect> dialects)
{
    // stable_sort keeps names that are equal apart from case, such as "north" and "North", in
    // their given order.
    std::stable_sort(dialects.begin(), dialects.end(), [](const Dialect &a, const Dialect &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return dialects;
}

QList<QVariantList> rowsOf(const QList<Dialect> &dialects)
{
    QList<QVariantList> rows;
    for (const Dialect &dialect : dialects)
        rows.append({dialect.id, dialect.name, dialect.abbr, dialect.focal});
    return rows;
}

} // namespace

EditDialectsDlg::EditDialectsDlg(ProjectManager &manager, Reload reload, QWidget *parent,
                                 const QList<Dialect> &dialects)
    : ListEditorDialog(manager, std::move(reload), Lock::FullProject, parent)
{
    setObjectName(QStringLiteral("EditDialectsDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Dialects"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);

    // Created in view mode as an existing dictionary, so the widget has the show-focal checkbox
    // and hidden remove buttons.
    whatDialectsWidget = new DialectsWidget(pm, this, false);
    whatDialectsWidget->setObjectName(QStringLiteral("whatDialectsWidget"));
    fill(dialects);
    layout->addWidget(whatDialectsWidget);
    connect(whatDialectsWidget, &DialectsWidget::showFocalDialect, this, [this](bool on) {
        emit showFocalDialect(on);
        // Outside editing, the OK button depends only on the checkbox differing from the stored
        // setting.
        if (!isEditing())
            OKBtn->setEnabled(whatDialectsWidget->isDirty());
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const bool writable = pm.ableToEdit();
    if (writable) {
        edit_btn = new QPushButton(tr("Edit"));
        edit_btn->setObjectName(QStringLiteral("edit_btn"));
        edit_btn->setToolTip(tr("Add, remove or rename dialects."));
        edit_btn->setAutoDefault(false);
        connect(edit_btn, &QPushButton::clicked, this, &EditDialectsDlg::onEdit);
        buttons->addWidget(edit_btn);
    }
    btnBox = new QDialogButtonBox;
    btnBox->setObjectName(QStringLiteral("btnBox"));
    OKBtn = btnBox->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = btnBox->addButton(writable ? tr("Cancel") : tr("Close"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // OK starts disabled until the widget reports a change.
    OKBtn->setEnabled(false);
    connect(btnBox, &QDialogButtonBox::accepted, this, &EditDialectsDlg::accept);
    connect(btnBox, &QDialogButtonBox::rejected, this, &EditDialectsDlg::reject);
    buttons->addWidget(btnBox);
    layout->addLayout(buttons);
}

void EditDialectsDlg::fill(const QList<Dialect> &dialects)
{
    for (const Dialect &dialect : byName(dialects))
        whatDialectsWidget->onAddDialect(dialect);
}

void EditDialectsDlg::accept()
{
    auto settings = getSettings();
    // Writes false when there is no checkbox; sync() writes the setting to storage before the
    // dialog closes.
    settings->setValue(QStringLiteral("showFocalDialect"), showFocal());
    settings->sync();
    QDialog::accept();
}

bool EditDialectsDlg::showFocal() const
{
    return whatDialectsWidget->showFocalBtn && whatDialectsWidget->showFocalBtn->isChecked();
}

void EditDialectsDlg::refreshDialects()
{
    const QList<QVariantList> shown = whatDialectsWidget->getDialects();
    reloadProject();
    const QList<Dialect> reloaded = byName(pm.getAllDialects());
    // The shown rows were added by fill() in name order, so an unchanged store gives an equal list
    // and the grid is left as it is.
    if (rowsOf(reloaded) == shown)
        return;
    tellEditedByOthers(tr("Dialects have been edited by another user."));
    whatDialectsWidget->clear();
    fill(reloaded);
}

void EditDialectsDlg::startEditing()
{
    whatDialectsWidget->setupEditing();
    edit_btn->setEnabled(false);
    edit_btn->setToolTip(QString());
    setWindowTitle(tr("Edit Dialects"));
    // UniqueConnection stops a repeated start from connecting the slot twice.
    connect(whatDialectsWidget, &DialectsWidget::saveReady, this, &EditDialectsDlg::onSaveReady,
            Qt::UniqueConnection);
    adjustSize();
}

void EditDialectsDlg::onSaveReady(bool ready)
{
    // Every change reported by the widget restarts the base dialog's inactivity timer.
    restartInactivityTimer();
    OKBtn->setEnabled(ready);
}

QVariantList EditDialectsDlg::dialects() const
{
    QVariantList rows;
    for (const QVariantList &row : whatDialectsWidget->getDialects())
        rows.append(QVariant(row));
    return rows;
}

void EditDialectsDlg::hideEvent(QHideEvent *event)
{
    // Pending events run before the base dialog handles the hide.
    QCoreApplication::processEvents();
    ListEditorDialog::hideEvent(event);
}

#include "moc_edit_dialects_dlg.cpp"
