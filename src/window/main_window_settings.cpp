// The dictionary settings commands of the tools menu: written languages,
// dialects, grammar categories and the dictionary information. Each runs
// its dialog of the settings editors and applies what it hands back through
// the manager. The rows of a list edit are applied only while the dialog
// holds the full project lock it took and they change the list; every
// ending releases the locks the dialog took.
#include "window/main_window.h"

#include "editors/dialects_widget.h"
#include "editors/edit_dialects_dlg.h"
#include "editors/edit_gram_cat_dlg.h"
#include "editors/edit_project_info_dlg.h"
#include "editors/edit_written_language_settings_dlg.h"
#include "finder/finder_list.h"
#include "manager/project_manager.h"
#include "model/list_edits.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "signpage/info_page.h"
#include "window/window_host.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

namespace {

// Rows sorted by id, without the elements from `drop` on (the languages'
// order), for comparing a list before and after an edit.
QList<QVariantList> comparable(const QVariantList &rows, int drop = -1)
{
    // Used with drop = 2, a language row [5, "English", 3] becomes [5, "English"], so an edit that
    // only reorders compares equal. Turning the id into a long long makes the same id compare
    // equal whatever type it arrived as.
    QList<QVariantList> list;
    for (const QVariant &row : rows) {
        QVariantList values = row.toList();
        if (drop >= 0)
            values = values.mid(0, drop);
        values[0] = values.value(0).toLongLong();
        list.append(values);
    }
    // Sorting by id makes the order of rows in the dialog irrelevant to the comparison.
    std::sort(list.begin(), list.end(), [](const QVariantList &a, const QVariantList &b) {
        return a.value(0).toLongLong() < b.value(0).toLongLong();
    });
    return list;
}

QVariantList languageRows(const Project &project)
{
    QVariantList rows;
    // The columns match the dialog's rows; the order column, at index 2, is the one the languages'
    // comparison drops.
    for (const WrittenLanguage &language : project.writtenLanguages)
        rows.append(QVariant(QVariantList{language.id, language.name, language.order}));
    return rows;
}

QVariantList dialectRows(const Project &project)
{
    QVariantList rows;
    for (const Dialect &dialect : project.dialects)
        rows.append(QVariant(QVariantList{dialect.id, dialect.name, dialect.abbr, dialect.focal}));
    return rows;
}

QVariantList categoryRows(const Project &project)
{
    QVariantList rows;
    for (const GrammarCategory &category : project.grammar_categories)
        rows.append(QVariant(QVariantList{category.id, category.name}));
    return rows;
}

QList<GrammarCategory> categoriesByName(QList<GrammarCategory> categories)
{
    // Names are compared in lower case, and the stable sort keeps the project's order for equal
    // names.
    std::stable_sort(categories.begin(), categories.end(), [](const GrammarCategory &a, const GrammarCategory &b) {
        return a.name.toLower() < b.name.toLower();
    });
    return categories;
}

class WaitCursor
{
public:
    // The destructor restores the cursor on every way out of the scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

std::function<void()> MainWindow::forcedReload()
{
    // The dialogs are given this to force a reload of the project.
    return [this] { reloadProject(true); };
}

bool MainWindow::listEditApplies(const ListEditorDialog &dialog, const QVariantList &rows,
                                 const std::function<QVariantList(const Project &)> &stored, int compared)
{
    // The edit applies only under the dialog's full lock and with rows. The project is reloaded
    // first, so the rows are compared with the lists as they are now on disk. For example, the
    // same dialects in a new order sort equal and return false.
    if (!dialog.acquired_full_project_lock || rows.isEmpty())
        return false;
    reloadProject();
    const Project *project = pm.currentProject();
    return project && comparable(rows, compared) != comparable(stored(*project), compared);
}

void MainWindow::endSettingsDialog(ListEditorDialog &dialog)
{
    // The other users' date is checked before the project lock goes. Clearing the flag keeps a
    // second call from releasing the lock again.
    if (dialog.acquired_project_lock) {
        pm.checkOtherUsersProjectDateTime();
        pm.releaseProjectLock();
        dialog.acquired_project_lock = false;
    }
    if (dialog.acquired_full_project_lock)
        pm.releaseFullProjectLock(&dialog);
    // edit_widget is cleared only when it still points at this dialog.
    if (pm.edit_widget == &dialog)
        pm.edit_widget = nullptr;
}

// ---- written languages ---------------------------------------------------------------

void MainWindow::onEditTextSettings()
{
    if (!pm.currentProject())
        return;
    // Reloading a dictionary that changed on disk makes the dialog show the current lists.
    if (pm.projectChanged())
        reloadProject();
    finder_list->setFocus();
    // Whether the dictionary is writable is taken before the dialog runs, and keyboard layouts
    // depend on that value.
    const bool writable = pm.ableToEdit();
    EditWrittenLanguageSettingsDlg dialog(pm, forcedReload(), this, pm.getProjectLangIds(), false);
    dialog.resize(dialog.sizeHint());
    // When the dialog is accepted but the project has closed, nothing is applied or restored,
    // though the dialog's locks are still released.
    if (DialogAnswerer::run(dialog) == QDialog::Accepted && pm.currentProject())
        applyLanguageSettings(dialog, writable);
    else if (pm.currentProject())
        restoreLanguageSettings(dialog);
    endSettingsDialog(dialog);
    if (host)
        host->resetKeyboard();
}

void MainWindow::applyLanguageSettings(const EditWrittenLanguageSettingsDlg &dialog, bool writable)
{
    const QVariantList rows = dialog.gloss_languages();
    // Passing 2 drops the order column, so an order-only change takes the setLanguageOrder branch.
    if (listEditApplies(dialog, rows, languageRows, 2)) {
        WaitCursor wait;
        pm.amendLanguageList(rows);
        pm.saveProjectDateTime();
        pm.updateSignFiles({}, {}, rows);
        pm.updateProjectFile();
    } else if (!rows.isEmpty()) {
        // The order is the user's own: it goes into no file and no journal.
        pm.setLanguageOrder(rows);
    }
    // These choices are applied whether or not the list edit was.
    pm.setSearchLangId(dialog.getSearchLangId());
    pm.setSelectedLangIds(dialog.getSelectedLangIds());
    pm.setLanguages(rows);
    pm.setFontSizes(dialog.getFontSizes());
    pm.setFontFamilies(dialog.getFontFamilies());
    ProjectManager::setAutoKeyboard(dialog.useAutoKeyboard() ? Qt::Checked : Qt::Unchecked);
    if (writable && host)
        host->setKeyboardLayouts(dialog.getKeyboardLayouts());
}

void MainWindow::restoreLanguageSettings(const EditWrittenLanguageSettingsDlg &dialog)
{
    // Cancelling puts back the dialog's original choices. The order-change signal with the
    // project's ids returns the panels to the stored order.
    pm.setSearchLangId(dialog.getOrigSearchLangId());
    QVariantList shown;
    for (int id : dialog.getOrigSelectedLangIds())
        shown.append(id);
    pm.setSelectedLangIds(shown);
    pm.setFontSizes(dialog.getOrigFontSizes());
    pm.setFontFamilies(dialog.getOrigFontFamilies());
    emit pm.lang_order_change(pm.getProjectLangIds());
}

// ---- dialects -----------------------------------------------------------------------------

void MainWindow::onEditProjectDialects()
{
    if (!pm.currentProject())
        return;
    // The stored value is read before the dialog runs, so a cancel keeps it; an accepted dialog
    // reads it again below.
    bool showFocal = DialectsWidget::storedShowFocalDialect();
    if (pm.projectChanged())
        reloadProject();
    EditDialectsDlg dialog(pm, forcedReload(), nullptr, pm.getAllDialects());
    connect(&dialog, &EditDialectsDlg::showFocalDialect, finder_list, &FinderList::onShowFocalDialect);
    connect(&dialog, &EditDialectsDlg::showFocalDialect, infoPage,
            [this](bool on) { infoPage->onAmendProjectDialects(on); });
    if (pm.getAllDialects().isEmpty())
        dialog.setWindowTitle(tr("Add Dialects"));
    // While a sign is being edited, the dialog is the manager's edit_widget, and the inactivity
    // timer is started again afterwards.
    if (editing)
        pm.edit_widget = &dialog;
    QVariantList rows;
    if (DialogAnswerer::run(dialog) == QDialog::Accepted && pm.currentProject()) {
        rows = dialog.dialects();
        if (listEditApplies(dialog, rows, dialectRows)) {
            WaitCursor wait;
            pm.amendProjectDialectList(rows);
            pm.saveProjectDateTime();
            pm.updateSignFiles({}, rows);
            pm.updateProjectFile();
        } else {
            // Rows that did not apply are cleared, so narrowDialectFilter checks the filter
            // against all of the project's dialects.
            rows.clear();
        }
        showFocal = DialectsWidget::storedShowFocalDialect();
    }
    if (editing)
        pm.startInactivityTimer(this);
    endSettingsDialog(dialog);
    onAmendProjectDialects(showFocal);
    narrowDialectFilter(rows);
}

void MainWindow::onAmendProjectDialects(const QVariant &showFocal)
{
    infoPage->onAmendProjectDialects(showFocal);
    finder_list->refreshList();
}

void MainWindow::narrowDialectFilter(const QVariantList &rows)
{
    // Nothing happens without a dialect filter. Rows without a positive id are skipped.
    if (dialect_filter.isEmpty() || !pm.currentProject())
        return;
    QList<qint64> listed;
    for (const QVariant &row : rows) {
        if (ListEditRows::rowId(row) > 0)
            listed.append(ListEditRows::rowId(row));
    }
    if (rows.isEmpty()) {
        for (const Dialect &dialect : pm.getAllDialects())
            listed.append(dialect.id);
    }
    QList<qint64> filter = dialect_filter;
    std::sort(listed.begin(), listed.end());
    std::sort(filter.begin(), filter.end());
    // For example, a filter of {2, 5} with listed dialects {2, 3} keeps {2} and applies it. A
    // filter equal to the listed set is left as it is.
    if (filter == listed)
        return;
    QList<qint64> kept;
    for (qint64 id : std::as_const(filter)) {
        if (listed.contains(id))
            kept.append(id);
    }
    applyDialectFilter(kept);
}

// ---- grammar categories ----------------------------------------------------------------

void MainWindow::onEditGramCats()
{
    if (!pm.currentProject())
        return;
    if (pm.projectChanged())
        reloadProject();
    // The dialog receives the categories sorted by name.
    EditGramCatDlg dialog(pm, forcedReload(), nullptr, categoriesByName(pm.currentProject()->grammar_categories));
    if (editing)
        pm.edit_widget = &dialog;
    QVariantList rows;
    if (DialogAnswerer::run(dialog) == QDialog::Accepted && pm.currentProject()) {
        rows = dialog.gram_cats();
        if (listEditApplies(dialog, rows, categoryRows)) {
            WaitCursor wait;
            pm.amendGramCatsList(rows);
            pm.saveProjectDateTime();
            pm.updateSignFiles(rows);
            pm.updateProjectFile();
        } else {
            rows.clear();
        }
    }
    if (editing)
        pm.startInactivityTimer(this);
    // The info page refreshes its grammar categories even after a cancel.
    infoPage->onAmendProjectGramCats();
    endSettingsDialog(dialog);
}

// ---- dictionary information --------------------------------------------------------------

void MainWindow::onEditProjectInfo()
{
    if (!pm.currentProject())
        return;
    if (pm.projectChanged())
        reloadProject();
    // The logo chooser goes through getMediaFile with the "logo" type, which pauses video; only
    // the chosen file name is handed to the dialog.
    EditProjectInfoDlg dialog(pm, forcedReload(), [this]() -> std::optional<QString> {
        const std::optional<MediaChoiceAnswer> choice = getMediaFile(QStringLiteral("logo"));
        return choice ? std::optional<QString>(choice->filename) : std::nullopt;
    }, this);
    dialog.ensurePolished();
    // The information is saved only when the dialog took the project lock.
    if (DialogAnswerer::run(dialog) == QDialog::Accepted && pm.currentProject() && dialog.acquired_project_lock) {
        pm.saveAuthorsMessage(dialog.currentMessage());
        pm.saveProjectName(dialog.new_name);
        pm.saveProjectSignLanguage(dialog.new_sign_language);
        pm.saveProjectVersionId(dialog.new_version_id);
        pm.saveProjectCreator(dialog.new_project_creator);
        if (dialog.logoChanged())
            pm.saveProjectLogo(dialog.project_logo_filename);
        pm.saveProjectDateTime();
        pm.updateProjectFile();
        set_title(dialog.new_name);
    }
    endSettingsDialog(dialog);
}
