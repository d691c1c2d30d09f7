/*
 * Builds the three-tab wizard for a new dictionary and keeps its Ok button in step with the pages.
 * The details page is always reachable. The dialects and languages tabs start disabled, and
 * onNextBtnClicked enables them one at a time. A 500 ms timer combines the three pages' isDirty
 * states to enable Ok and the ready label. The accessors forward to the page widgets, so the
 * caller reads results from the pages' current state. startFrom copies another wizard's entries
 * into these fresh pages.
 */
#include "editors/new_project_widget.h"

#include "editors/dialects_widget.h"
#include "editors/written_languages_widget.h"

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

NewProjectDlg::NewProjectDlg(ProjectManager &manager, QWidget *parent, ProjectChoices choices)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("NewProjectDlg"));
    setWindowTitle(tr("Create New Dictionary"));
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take its contents' size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    setMinimumSize(500, 250);
    layout->addSpacing(20);

    notebook = new QTabWidget;
    notebook->setObjectName(QStringLiteral("notebook"));
    notebook->setTabPosition(QTabWidget::South);
    notebook->setUsesScrollButtons(false);
    notebook->setStyleSheet(QStringLiteral("QTabWidget::pane {background: palette(window); border: none;}"));
    // The page gets this dialog as parent so its Next button can find onNextBtnClicked by name.
    whatProjectWidget = new ProjectWidget(this, std::move(choices));
    whatDialectsWidget = new DialectsWidget(manager, this, true, true);
    whatLanguagesWidget = new LanguagesWidget(manager, this, {}, true, true);
    notebook->addTab(whatProjectWidget, QIcon(QStringLiteral(":/new_project.png")), tr("Dictionary details"));
    notebook->addTab(whatDialectsWidget, QIcon(QStringLiteral(":/edit_dialects.png")), tr("Which dialect(s)?"));
    notebook->addTab(whatLanguagesWidget, QIcon(QStringLiteral(":/edit_langs.png")), tr("Which written language(s)?"));
    // Tabs 1 and 2 open only through Next, which keeps the order details, dialects, languages.
    notebook->setTabEnabled(1, false);
    notebook->setTabEnabled(2, false);
    layout->addWidget(notebook);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(3, 3, 3, 3);
    bottom->setSpacing(6);
    bottom->addSpacing(10);
    readyToCreateLbl = new QLabel(QStringLiteral("<i><b>%1</b><br>%2</i>")
                                      .arg(tr("Click 'Ok' to create your new dictionary."),
                                           tr("View and change details by clicking on the tabs above.")));
    readyToCreateLbl->setObjectName(QStringLiteral("readyToCreateLbl"));
    readyToCreateLbl->hide();
    bottom->addWidget(readyToCreateLbl);
    bottom->addStretch();
    btnBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    btnBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    OKBtn = btnBox->button(QDialogButtonBox::Ok);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setText(tr("Ok"));
    // Ok starts disabled; only onReadyToSave enables it, once all three pages are complete.
    OKBtn->setEnabled(false);
    CancelBtn = btnBox->button(QDialogButtonBox::Cancel);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setText(tr("Cancel"));
    // StrongFocus lets both buttons be reached by Tab as well as by clicking.
    for (QPushButton *button : {OKBtn, CancelBtn})
        button->setFocusPolicy(Qt::StrongFocus);
    connect(btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottom->addWidget(btnBox);
    layout->addLayout(bottom);

    // Each saveReady(bool) from the dialects page enables or disables both its Add Dialect and
    // Next buttons together.
    connect(whatDialectsWidget, &DialectsWidget::saveReady, whatDialectsWidget->addDialectBtn, &QPushButton::setEnabled);
    connect(whatDialectsWidget, &DialectsWidget::saveReady, whatDialectsWidget->langNextBtn, &QPushButton::setEnabled);
    connect(notebook, &QTabWidget::currentChanged, this, &NewProjectDlg::onPageChanged);
    whatProjectWidget->setInitialFocus();
    // The pages are polled rather than connected. Every 500 ms their states are combined, so a
    // valid title and language with no complete dialect keeps Ok disabled.
    readyToSaveTimer = new QTimer(this);
    readyToSaveTimer->setInterval(500);
    connect(readyToSaveTimer, &QTimer::timeout, this, &NewProjectDlg::onReadyToSave);
    readyToSaveTimer->start();
}

void NewProjectDlg::startFrom(const NewProjectDlg &previous)
{
    const ProjectWidget &before = *previous.whatProjectWidget;
    ProjectWidget &details = *whatProjectWidget;
    // The location goes into both the stored value and its label, because the label only displays
    // it.
    details.location = before.location;
    details.change_loc_label->setText(before.location);
    details.language_name_edit->setText(before.language_name_edit->text());
    details.project_version_edit->setText(before.project_version_edit->text());
    details.project_creator_edit->setText(before.project_creator_edit->text());
    details.project_description_edit->setPlainText(before.project_description_edit->toPlainText());
    // A logo is restored only if the earlier wizard had one; its already scaled pixmap is reused
    // and the file is not read again.
    if (!before.project_logo.isEmpty()) {
        details.project_logo_lbl->setPixmap(before.project_logo_lbl->pixmap());
        details.project_logo_lbl->show();
        details.onProjectLogoChange(before.project_logo);
        details.remove_logo_btn->setEnabled(true);
        details.add_logo_btn->setText(tr("Change dictionary logo"));
    }
    // Setting the title runs its check against the location again.
    details.project_name_edit->setText(before.project_name_edit->text());

    // Dialect rows are read by column: 1 name, 2 abbreviation, 3 focal flag. The first row fills
    // the page's initial entry, and each later row first adds a new entry.
    const QList<QVariantList> dialectRows = previous.dialects();
    for (int index = 0; index < dialectRows.size(); ++index) {
        if (index > 0)
            whatDialectsWidget->onAddDialect();
        whatDialectsWidget->name->setText(dialectRows[index][1].toString());
        whatDialectsWidget->abbr->setText(dialectRows[index][2].toString());
        // Focal boxes are found by object name numbered from 1, so row index 0 uses dialectFocal1.
        if (dialectRows[index][3].toBool())
            whatDialectsWidget->findChild<QWidget *>(QStringLiteral("dialectFocal%1").arg(index + 1))
                ->setProperty("checked", true);
    }
    // This recomputes the dialects page's state after the filling done in code.
    whatDialectsWidget->onReadyToSave();

    const QList<QVariantList> languages = previous.gloss_languages();
    const auto families = previous.getFontFamilies();
    const KeyboardLayouts keyboards = previous.getKeyboardLayouts();
    for (int index = 0; index < languages.size(); ++index) {
        if (index > 0)
            whatLanguagesWidget->onAddLanguage();
        // Language rows follow the same numbering: index 0 uses languageName1, languageFont1 and
        // keyboard 1.
        auto *name = whatLanguagesWidget->findChild<QLineEdit *>(QStringLiteral("languageName%1").arg(index + 1));
        name->setText(languages[index][1].toString());
        // setText does not emit textEdited, so it is emitted by hand to run the handlers that
        // react to typing.
        emit name->textEdited(name->text());
        // Fonts and keyboards are matched to a row by comparing each pair's key as text with the
        // language name; every match is applied, so with duplicate keys the last one wins.
        for (const auto &[key, family] : families) {
            if (key.toString() == name->text())
                whatLanguagesWidget->findChild<QFontComboBox *>(QStringLiteral("languageFont%1").arg(index + 1))
                    ->setCurrentFont(QFont(family));
        }
        for (const auto &[key, keyboard] : keyboards) {
            if (key.toString() == name->text())
                whatLanguagesWidget->setKeyboardOf(index + 1, keyboard);
        }
    }
    // Tab states are copied from tab 1 on, since tab 0 is always enabled.
    for (int tab = 1; tab < notebook->count(); ++tab)
        notebook->setTabEnabled(tab, previous.notebook->isTabEnabled(tab));
    // isVisibleTo is used because the earlier wizard may itself be hidden, where isVisible would
    // report false for every button.
    whatProjectWidget->dialectNextBtn->setVisible(previous.whatProjectWidget->dialectNextBtn->isVisibleTo(previous.whatProjectWidget));
    whatDialectsWidget->langNextBtn->setVisible(previous.whatDialectsWidget->langNextBtn->isVisibleTo(previous.whatDialectsWidget));
}

QString NewProjectDlg::project_logo() const { return whatProjectWidget->project_logo; }
QString NewProjectDlg::project_creator() const { return whatProjectWidget->project_creator; }
QString NewProjectDlg::language_name() const { return whatProjectWidget->language_name; }
QString NewProjectDlg::project_name() const { return whatProjectWidget->project_name; }
QString NewProjectDlg::project_version() const { return whatProjectWidget->project_version; }
QString NewProjectDlg::project_location() const { return whatProjectWidget->location; }
QList<QVariantList> NewProjectDlg::dialects() const { return whatDialectsWidget->getDialects(); }
QList<QVariantList> NewProjectDlg::gloss_languages() const { return whatLanguagesWidget->gloss_languages(); }
QString NewProjectDlg::project_descript() const { return whatProjectWidget->about_project(); }
QVariant NewProjectDlg::getSearchLangId() const { return whatLanguagesWidget->getSearchLangId(); }
QList<QPair<QVariant, QString>> NewProjectDlg::getFontFamilies() const { return whatLanguagesWidget->getFontFamilies(); }
KeyboardLayouts NewProjectDlg::getKeyboardLayouts() const { return whatLanguagesWidget->getKeyboardLayouts(); }

void NewProjectDlg::onPageChanged(int index)
{
    // Each tab puts the cursor in its own first field; any index above 1 is taken as the languages
    // tab.
    if (index == 0)
        whatProjectWidget->setInitialFocus();
    else if (index == 1)
        whatDialectsWidget->setInitialFocus();
    else
        whatLanguagesWidget->setInitialFocus();
}

void NewProjectDlg::onNextBtnClicked()
{
    // sender() tells which Next was pressed; without a button sender nothing happens.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    // The button is hidden so each step is taken once; startFrom copies this hidden state.
    button->hide();
    // Any button other than the details page's Next is taken as the dialects page's, which opens
    // tab 2.
    const int tab = button == whatProjectWidget->dialectNextBtn ? 1 : 2;
    notebook->setTabEnabled(tab, true);
    notebook->setCurrentIndex(tab);
}

void NewProjectDlg::onReadyToSave()
{
    // All three pages must report complete; any one incomplete page disables Ok and hides the
    // label.
    const bool ready = whatProjectWidget->isDirty() && whatDialectsWidget->isDirty() && whatLanguagesWidget->isDirty();
    OKBtn->setEnabled(ready);
    readyToCreateLbl->setVisible(ready);
}

#include "moc_new_project_widget.cpp"
