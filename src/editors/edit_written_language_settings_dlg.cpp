/*
 * Shows written-language settings in a LanguagesWidget grid inside a scroll area, in a
 * ListEditorDialog that takes the full-project lock. Two radio buttons choose between the user's
 * own settings and the dictionary's, and the dictionary choice enables Edit, whose startEditing
 * opens the grid for dictionary editing. The grid's saveReady drives OK; OK and Cancel first reset
 * the keyboard, then close on the next event-loop turn. refreshWrittenLangs compares the reloaded
 * languages with the grid and, on a difference, builds a replacement grid that carries over order,
 * originals and keyboards. The getters at the end forward to the current grid.
 */
#include "editors/edit_written_language_settings_dlg.h"

#include "editors/written_languages_widget.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "model/project.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// kChosen marks the selected radio button, kHighlighted the Edit button while editing,
// kHighlightedBox the keyboard check box under user settings, and kPlainChoiceStyle everything
// else.
const QString kChosen = QStringLiteral("QRadioButton, QPushButton {color: palette(highlight); font-weight: bold;}");
const QString kHighlighted = QStringLiteral("QPushButton {color: palette(highlight);}");
const QString kPlainChoiceStyle = QStringLiteral("QRadioButton, QPushButton, QCheckBox {color: palette(text); font-weight: normal;}");
const QString kHighlightedBox = QStringLiteral("QCheckBox {color: palette(highlight);}");

QVariantList asVariants(const QList<QVariantList> &rows)
{
    QVariantList list;
    for (const QVariantList &row : rows)
        list.append(QVariant(row));
    return list;
}

// Builds Language entries from ids alone, in the given order, each with an empty name.
QList<LanguagesWidget::Language> languagesOf(const QList<int> &ids)
{
    QList<LanguagesWidget::Language> languages;
    for (int id : ids)
        languages.append({id, QString()});
    return languages;
}

} // namespace

EditWrittenLanguageSettingsDlg::EditWrittenLanguageSettingsDlg(ProjectManager &manager, Reload reload,
                                                               QWidget *parent, const QList<int> &languages,
                                                               bool edit)
    : ListEditorDialog(manager, std::move(reload), Lock::FullProject, parent)
    , lang_count(int(languages.size()))
{
    setObjectName(QStringLiteral("EditWrittenLanguageSettingsDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Written Language Settings"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);

    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(scrollArea);

    const bool writable = pm.ableToEdit();
    auto *buttons = new QHBoxLayout;
    user_radio_btn = new QRadioButton(tr("User settings"));
    user_radio_btn->setObjectName(QStringLiteral("user_radio_btn"));
    user_radio_btn->setToolTip(tr("Affects ONLY current user settings on this computer.") + QStringLiteral("\n\n")
                               + tr("Always editable."));
    dictionary_radio_btn = new QRadioButton(tr("Dictionary settings"));
    dictionary_radio_btn->setObjectName(QStringLiteral("dictionary_radio_btn"));
    dictionary_radio_btn->setToolTip(tr("Affects dictionary project settings.") + QStringLiteral("\n\n")
                                     + tr("Click \"Edit dictionary settings\" button to edit."));
    // User settings are selected at opening. In a dictionary that cannot be edited, neither radio
    // button can be changed and no Edit button is created, so edit_btn stays null.
    user_radio_btn->setChecked(true);
    user_radio_btn->setEnabled(writable);
    dictionary_radio_btn->setEnabled(writable);
    buttons->addWidget(user_radio_btn);
    buttons->addWidget(dictionary_radio_btn);
    if (writable) {
        edit_btn = new QPushButton(tr("Edit dictionary settings"));
        edit_btn->setObjectName(QStringLiteral("edit_btn"));
        edit_btn->setToolTip(tr("Add, remove, or rename languages."));
        // Edit starts disabled because user settings are selected; styleChoices enables it when
        // the dictionary choice is made.
        edit_btn->setEnabled(false);
        edit_btn->setAutoDefault(false);
        connect(edit_btn, &QPushButton::clicked, this, &EditWrittenLanguageSettingsDlg::onEdit);
        buttons->addWidget(edit_btn);
    }
    buttons->addStretch();
    btnBox = new QDialogButtonBox;
    btnBox->setObjectName(QStringLiteral("btnBox"));
    OKBtn = btnBox->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setEnabled(false);
    CancelBtn = btnBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // OK and Cancel go through onOK and onCancel rather than straight to accept and reject, so the
    // keyboard is reset first.
    connect(btnBox, &QDialogButtonBox::accepted, this, &EditWrittenLanguageSettingsDlg::onOK);
    connect(btnBox, &QDialogButtonBox::rejected, this, &EditWrittenLanguageSettingsDlg::onCancel);
    buttons->addWidget(btnBox);
    layout->addLayout(buttons);

    // user_radio_btn was checked before this connection, so no toggle fires until the user changes
    // the choice.
    connect(user_radio_btn, &QRadioButton::toggled, this, &EditWrittenLanguageSettingsDlg::onUserSettingsToggled);
    // Created without a parent; setGrid's setWidget makes the scroll area its owner.
    setGrid(new LanguagesWidget(pm, nullptr, languagesOf(languages), edit));
    styleChoices();
    if (edit)
        whatLanguagesWidget->addLanguageBtn->setFocus();
}

// The connections are made for each grid, because refreshWrittenLangs replaces the grid and the
// new one needs its own.
void EditWrittenLanguageSettingsDlg::setGrid(LanguagesWidget *grid)
{
    whatLanguagesWidget = grid;
    grid->setObjectName(QStringLiteral("whatLanguagesWidget"));
    scrollArea->setWidget(grid);
    connect(grid, &LanguagesWidget::saveReady, this, &EditWrittenLanguageSettingsDlg::onSaveReady);
    connect(grid->addLanguageBtn, &QPushButton::clicked, this, &EditWrittenLanguageSettingsDlg::scrollLangWidget);
}

void EditWrittenLanguageSettingsDlg::styleChoices()
{
    const bool user = user_radio_btn->isChecked();
    user_radio_btn->setStyleSheet(user ? kChosen : kPlainChoiceStyle);
    dictionary_radio_btn->setStyleSheet(user ? kPlainChoiceStyle : kChosen);
    // The flag is set on the grid, and update at the end asks the grid to repaint with it.
    whatLanguagesWidget->highlight_user_controls = user;
    whatLanguagesWidget->keyboardSwitchBox->setStyleSheet(user ? kHighlightedBox : kPlainChoiceStyle);
    if (edit_btn) {
        edit_btn->setEnabled(!user);
        // Disabled under the user's settings, in its normal style so that it
        // looks disabled.
        edit_btn->setStyleSheet(user ? QString() : (isEditing() ? kHighlighted : kChosen));
    }
    whatLanguagesWidget->update();
}

void EditWrittenLanguageSettingsDlg::onUserSettingsToggled(bool user)
{
    // A lock already taken stays until the dialog closes; Edit again skips
    // the lock request.
    if (user)
        whatLanguagesWidget->setupEditing(false);
    styleChoices();
}

void EditWrittenLanguageSettingsDlg::startEditing()
{
    // Opens the grid for dictionary editing and scrolls until the Add button is in view.
    whatLanguagesWidget->setupEditing(true);
    setWindowTitle(tr("Edit Written Language Settings"));
    whatLanguagesWidget->addLanguageBtn->setEnabled(true);
    whatLanguagesWidget->addLanguageBtn->setFocus();
    scrollArea->ensureWidgetVisible(whatLanguagesWidget->addLanguageBtn);
    if (edit_btn) {
        edit_btn->setEnabled(false);
        edit_btn->setToolTip(QString());
        edit_btn->setStyleSheet(kHighlighted);
    }
}

void EditWrittenLanguageSettingsDlg::refreshWrittenLangs()
{
    LanguagesWidget *old = whatLanguagesWidget;
    const QList<QVariantList> shown = old->getLanguages();
    reloadProject();
    const Project *project = pm.currentProject();
    QList<QVariantList> reloaded;
    QList<int> ids;
    if (project) {
        for (const WrittenLanguage &language : project->writtenLanguages) {
            // Each reloaded row is [id, name, position counting from 1].
            reloaded.append({language.id, language.name, int(reloaded.size()) + 1});
            ids.append(int(language.id));
        }
    }
    // Sorts rows by id and drops each row's last element, so only id and name are compared and the
    // user's order does not count as a change.
    auto byId = [](QList<QVariantList> rows) {
        std::sort(rows.begin(), rows.end(),
                  [](const QVariantList &a, const QVariantList &b) { return a.value(0).toInt() < b.value(0).toInt(); });
        for (QVariantList &row : rows)
            row.removeLast(); // the order is the user's own
        return rows;
    };
    if (byId(reloaded) == byId(shown))
        return;
    tellEditedByOthers(tr("Written languages have been edited by another user."));
    // The user's unsaved order, fonts and keyboards stay: the languages kept
    // keep their places, and the originals stay those of the opening.
    QList<int> order;
    // Example: an old order of [2, 1, 3] with reloaded ids [1, 2, 4] keeps [2, 1], then appends 4
    // in project order, giving [2, 1, 4].
    for (const QVariant &id : old->getLangOrder()) {
        if (ids.contains(id.toInt()))
            order.append(id.toInt());
    }
    for (int id : std::as_const(ids)) {
        if (!order.contains(id))
            order.append(id);
    }
    const KeyboardLayouts keyboards = old->getKeyboardLayouts();
    // The replacement grid always opens in editing mode.
    auto *grid = new LanguagesWidget(pm, nullptr, languagesOf(order), true);
    grid->orig_font_dict = old->orig_font_dict;
    grid->orig_font_family_dict = old->orig_font_family_dict;
    grid->orig_keyboard_dict = old->orig_keyboard_dict;
    grid->orig_selected_lang_ids = old->orig_selected_lang_ids;
    grid->search_lang_id = old->search_lang_id;
    // Keyboards are keyed by language id and placed on the 1-based row of that id in the new
    // order, so a keyboard for id 4 at index 2 lands on row 3; keyboards of languages no longer
    // present are dropped.
    for (const auto &[key, keyboard] : keyboards) {
        const qsizetype row = order.indexOf(key.toInt());
        if (row >= 0)
            grid->setKeyboardOf(int(row) + 1, keyboard);
    }
    old->close();
    setGrid(grid); // the scroll area deletes the old grid
    grid->addLanguageBtn->setFocus();
}

QSize EditWrittenLanguageSettingsDlg::sizeHint() const
{
    // The screen is found at the dialog's centre, defaulting to 1280 x 800. Width is the grid's
    // hint plus 64, capped at 90% of the screen width. Height is 24 per language plus 200, held
    // between 200 and 90% of the available height; 10 languages give 440.
    const QScreen *screen = QGuiApplication::screenAt(geometry().center());
    const QSize available = screen ? screen->availableSize() : QSize(1280, 800);
    const int width = std::min(whatLanguagesWidget->sizeHint().width() + 64, int(available.width() * 0.9));
    const int height = std::clamp(24 * lang_count + 200, 200, std::max(200, int(available.height() * 0.9)));
    return {width, height};
}

void EditWrittenLanguageSettingsDlg::resetKeyboardThen(void (QDialog::*end)())
{
    // The keyboard is reset only when a host with keyboards is installed; accept or reject then
    // runs from a zero-delay timer, once control returns to the event loop.
    if (ManagerHost *host = ManagerHost::installed(); host && host->keyboards())
        host->keyboards()->resetKeyboard();
    QTimer::singleShot(0, this, end);
}

void EditWrittenLanguageSettingsDlg::onOK() { resetKeyboardThen(&QDialog::accept); }

void EditWrittenLanguageSettingsDlg::onCancel() { resetKeyboardThen(&QDialog::reject); }

void EditWrittenLanguageSettingsDlg::scrollLangWidget()
{
    QScrollBar *bar = scrollArea->verticalScrollBar();
    // Moves the view down by 100 scroll-bar units on each click of Add.
    bar->setValue(bar->value() + 100);
}

void EditWrittenLanguageSettingsDlg::onSaveReady(bool ready)
{
    restartInactivityTimer();
    // OK follows the grid's readiness each time the grid reports it.
    OKBtn->setEnabled(ready);
}

void EditWrittenLanguageSettingsDlg::hideEvent(QHideEvent *event)
{
    QCoreApplication::processEvents();
    ListEditorDialog::hideEvent(event);
}

QVariantList EditWrittenLanguageSettingsDlg::gloss_languages() const
{
    // Each row list from the grid is wrapped in one QVariant.
    return asVariants(whatLanguagesWidget->gloss_languages());
}

// These getters forward to whichever grid is current, so after a refresh they read the replacement
// grid.
QVariantList EditWrittenLanguageSettingsDlg::getSelectedLangIds() const { return whatLanguagesWidget->getSelectedLangIds(); }
QVariant EditWrittenLanguageSettingsDlg::getSearchLangId() const { return whatLanguagesWidget->getSearchLangId(); }
QList<QPair<QVariant, int>> EditWrittenLanguageSettingsDlg::getFontSizes() const { return whatLanguagesWidget->getFontSizes(); }
QList<QPair<QVariant, QString>> EditWrittenLanguageSettingsDlg::getFontFamilies() const
{
    return whatLanguagesWidget->getFontFamilies();
}
QList<QPair<QVariant, int>> EditWrittenLanguageSettingsDlg::getOrigFontSizes() const
{
    return whatLanguagesWidget->getOrigFontSizes();
}
QList<QPair<QVariant, QString>> EditWrittenLanguageSettingsDlg::getOrigFontFamilies() const
{
    return whatLanguagesWidget->getOrigFontFamilies();
}
int EditWrittenLanguageSettingsDlg::getOrigSearchLangId() const { return whatLanguagesWidget->getOrigSearchLangId(); }
QList<int> EditWrittenLanguageSettingsDlg::getOrigSelectedLangIds() const
{
    return whatLanguagesWidget->getOrigSelectedLangIds();
}
QVariantList EditWrittenLanguageSettingsDlg::getLangOrder() const { return whatLanguagesWidget->getLangOrder(); }
KeyboardLayouts EditWrittenLanguageSettingsDlg::getKeyboardLayouts() const
{
    return whatLanguagesWidget->getKeyboardLayouts();
}
KeyboardLayouts EditWrittenLanguageSettingsDlg::getOrigKeyboardLayouts() const
{
    return whatLanguagesWidget->getOrigKeyboardLayouts();
}
bool EditWrittenLanguageSettingsDlg::useAutoKeyboard() const { return whatLanguagesWidget->useAutoKeyboard(); }

#include "moc_edit_written_language_settings_dlg.cpp"
