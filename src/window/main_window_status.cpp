// The status bar, the manager's messages and the change of display language.
#include "window/main_window.h"

#include "core/app_constants.h"
#include "core/settings_store.h"
#include "finder/finder_list.h"
#include "formsearch/clear_parameters_button.h"
#include "formsearch/search_dlg.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "window/window_host.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Default style sheet of the status bar; palette(text) makes the text follow the current palette.
// createStatusbar sets it, and setStatusBarStyle returns to it once a message is cleared outside
// editing.
const QString kNormalStyle = QStringLiteral("color: palette(text);");

QLabel *statusLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    return label;
}

// Shows a modal box with a single OK button through DialogAnswerer::ask; the text format is rich
// text, so HTML in the text is rendered rather than shown literally.
void showBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

} // namespace

// The message, dialect and database labels go on the left in that order; the testing button, the
// display-language box and the reset button are permanent widgets on the right. The testing button
// must exist before setUpTesting runs, since that call sets its visibility.
void MainWindow::createStatusbar()
{
    QStatusBar *bar = statusBar();
    bar->setStyleSheet(kNormalStyle);
    message_lbl = statusLabel("message_lbl");
    dialect_lbl = statusLabel("dialect_lbl");
    database_lbl = statusLabel("database_lbl");
    database_lbl->setTextFormat(Qt::RichText);
    bar->addWidget(message_lbl);
    bar->addWidget(dialect_lbl);
    bar->addWidget(database_lbl);

    testing_tools_btn = new QToolButton;
    testing_tools_btn->setObjectName(QStringLiteral("testing_tools_btn"));
    testing_tools_btn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    testing_tools_btn->setDefaultAction(testingToolsAction);
    bar->addPermanentWidget(testing_tools_btn);
    // The Testing setting is read as text, and any value other than "0" turns testing on;
    // setUpTesting writes it back as "1" or "0" and builds or drops the transcode settings dock to
    // match.
    setUpTesting(getSettings()->value(QStringLiteral("Testing"), QStringLiteral("0")).toString()
                 != QLatin1String("0"));

    trans_combo = new QComboBox;
    trans_combo->setObjectName(QStringLiteral("trans_combo"));
    trans_combo->setCursor(Qt::PointingHandCursor);
    trans_combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    trans_combo->setToolTip(tr("Change display language"));
    // Without a host the box starts with no entries. The change signal is connected only after
    // filling, so setting up the box never stores a language or installs translators.
    fillDisplayLanguages(host ? host->displayLanguages() : QStringList());
    connect(trans_combo, &QComboBox::currentTextChanged, this, &MainWindow::onDisplayLangChange);
    bar->addPermanentWidget(trans_combo);

    reset_btn = new QPushButton(QIcon(QStringLiteral(":/reset_gui.png")), tr("Reset display"));
    reset_btn->setObjectName(QStringLiteral("reset_btn"));
    reset_btn->setFlat(true);
    reset_btn->setFocusPolicy(Qt::NoFocus);
    connect(reset_btn, &QPushButton::clicked, this, &MainWindow::resetGui);
    bar->addPermanentWidget(reset_btn);
}

void MainWindow::fillDisplayLanguages(const QStringList &languages)
{
    // Signals are blocked so that clearing and refilling the box does not reach
    // onDisplayLangChange. The current entry comes from displayLang, English when unset; a stored
    // name missing from the list leaves the first entry selected, since adding items to an empty
    // box selects index 0.
    const QSignalBlocker quiet(trans_combo);
    trans_combo->clear();
    trans_combo->addItems(languages);
    trans_combo->setCurrentText(getSettings()->value(QStringLiteral("displayLang"), QStringLiteral("English")).toString());
}

void MainWindow::showMessage(const QString &text)
{
    message_lbl->setText(text + QStringLiteral("  "));
}

void MainWindow::set_title(const QString &name)
{
    // With a name, its file part leads the title, less a trailing "." plus DB_EXT: a name
    // "/dicts/kids." followed by DB_EXT gives "kids - Talvo™ " followed by the long version. An
    // empty name gives the product title alone.
    const QString title = QStringLiteral("Talvo™ ") + longVersion();
    if (name.isEmpty()) {
        setWindowTitle(title);
        return;
    }
    QString base = QFileInfo(name).fileName();
    const QString extension = QLatin1Char('.') + QLatin1String(DB_EXT);
    if (base.endsWith(extension))
        base.chop(extension.size());
    setWindowTitle(QStringLiteral("%1 - %2").arg(base, title));
}

void MainWindow::set_status(const QString &file)
{
    // An empty file name blanks the label to two spaces and removes its tooltip; retranslate calls
    // it so when no project is open.
    if (file.isEmpty()) {
        database_lbl->setText(QStringLiteral("  "));
        database_lbl->setToolTip(QString());
        return;
    }
    QString path = file;
    // Backslashes become slashes so QFileInfo splits Windows-style paths. The label shows a lock
    // picture and the folder, not the file: "C:\dicts\kids\main" shows "C:/dicts/kids/". The
    // folder is escaped because the label renders rich text.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.endsWith(QLatin1String(".enc")))
        path.chop(4);
    // The lock picture and tooltip reflect pm.ableToEdit at the time of this call; they change
    // only when set_status runs again.
    const bool editable = pm.ableToEdit();
    const QString picture = editable ? QStringLiteral(":/lock_open16.png") : QStringLiteral(":/lock16.png");
    database_lbl->setToolTip(editable ? tr("This dictionary can be edited.") : tr("This dictionary cannot be edited."));
    const QString folder = QFileInfo(path).path();
    database_lbl->setText(QStringLiteral("<img src='%1'>  %2/&nbsp;&nbsp;").arg(picture, folder.toHtmlEscaped()));
}

// A widget's own style sheet wins over its parents', whatever their
// selectors: the bar has none of its own while the window's editing style
// is in force.
void MainWindow::setStatusBarStyle(bool message)
{
    // While editing, the bar's own sheet is emptied so the window's editing style applies;
    // otherwise a message turns the text red, and no message puts back the normal palette colour.
    statusBar()->setStyleSheet(editing ? QString() : message ? QStringLiteral("color:red;") : kNormalStyle);
}

void MainWindow::onShowMessage(const QString &text)
{
    QStatusBar *bar = statusBar();
    // A non-empty message hides the database label to make room and shows the text in red; an
    // empty one restores the label and normal colour. processEvents repaints at once, which
    // matters when the caller goes on with a long task without returning to the event loop.
    if (!text.isEmpty()) {
        database_lbl->hide();
        setStatusBarStyle(true);
        bar->showMessage(text);
    } else {
        setStatusBarStyle(false);
        database_lbl->show();
        bar->clearMessage();
    }
    QCoreApplication::processEvents();
}

void MainWindow::onShowWarning(const QString &shortText, const QString &longText)
{
    // Warnings are parented on the start-up window whenever the host reports one, so they appear
    // over it; otherwise over the main window.
    QWidget *startup = host ? host->startupWindow() : nullptr;
    showBox(QMessageBox::Warning, shortText, longText, startup ? startup : this);
}

void MainWindow::onShowInfo(const QString &shortText, const QString &longText)
{
    // Information goes over the search dialog while it is visible, else over the main window; the
    // cast gives both branches the same type.
    showBox(QMessageBox::Information, shortText, longText, search_dlg->isVisible() ? static_cast<QWidget *>(search_dlg) : this);
}

void MainWindow::onDisplayLangChange(const QString &language)
{
    auto settings = getSettings();
    // The choice is stored and synced before translators are installed, because retranslate reads
    // displayLang back from the settings. Without an installed ManagerHost only the setting
    // changes.
    settings->setValue(QStringLiteral("displayLang"), language);
    settings->sync();
    if (ManagerHost *managerHost = ManagerHost::installed())
        managerHost->setupTranslators(language);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::filterByDialects(const QList<qint64> &dialectIds)
{
    // No filter is kept when the list is empty or holds as many ids as the project has dialects:
    // with three dialects, {1, 2, 3} shows "All dialects" and the plain icon, while {2} keeps the
    // filter. With no project open the count is zero, so any non-empty list filters.
    const Project *project = pm.currentProject();
    const qsizetype all = project ? project->dialects.size() : 0;
    QString text;
    if (dialectIds.isEmpty() || dialectIds.size() == all) {
        dialect_filter.clear();
        text = tr("All dialects");
        filterDialectsAction->setIcon(QIcon(QStringLiteral(":/dialect.png")));
    } else {
        dialect_filter = dialectIds;
        QString names = pm.dialectStr(dialectIds);
        if (names.isEmpty())
            names = tr("focal");
        text = tr("Dialects:") + QLatin1Char(' ') + names;
        filterDialectsAction->setIcon(QIcon(QStringLiteral(":/dialect_filtered.png")));
    }
    dialect_lbl->setText(QStringLiteral("  %1  ").arg(text));
}

// Puts every text the window owns into the display language just installed.
void MainWindow::retranslate()
{
    reset_btn->setText(tr("Reset display"));
    {
        // The box is moved back to the stored language with signals blocked, so this does not call
        // onDisplayLangChange and store or install the language again.
        const QSignalBlocker quiet(trans_combo);
        trans_combo->setCurrentText(
            getSettings()->value(QStringLiteral("displayLang"), QStringLiteral("English")).toString());
    }
    trans_combo->setToolTip(tr("Change display language"));
    updateSignCount();
    filterByDialects(dialect_filter);
    if (const Project *project = pm.currentProject()) {
        set_title(project->name);
        set_status(project->filename());
    } else {
        set_title();
        set_status();
    }
    // Remove when the finder list already applies a parameter filter, apply when one is set but
    // not applied; with neither, the tooltip is left as it was.
    if (!finder_list->parameter_filter.isEmpty())
        switchFinderPreviewAction->setToolTip(tr("Remove search filter"));
    else if (parameter_filter && !parameter_filter->isEmpty())
        switchFinderPreviewAction->setToolTip(tr("Apply search filter"));
    showEmptyGlossesBtn->setToolTip(showEmptyGlossesBtn->isChecked() ? tr("Hide unglossed signs")
                                                                     : tr("Show unglossed signs"));
    applyActionTexts(true);
    // Only the button that switches away from the current handshape image type gets a tooltip; the
    // other's is cleared.
    const bool signWriting =
        getSettings()->value(QStringLiteral("componentView/imageType")).toString() == QLatin1String("signwriting");
    handshapePhotoViewAction->setToolTip(signWriting ? tr("Switch to Photo handshapes") : QString());
    handshapeSymbolViewAction->setToolTip(signWriting ? QString() : tr("Switch to SignWriting handshapes"));
    const QString ctrlRight = QKeySequence(Qt::CTRL | Qt::Key_Right).toString(QKeySequence::NativeText);
    // Likewise only the action leading to the page not shown gets its tooltip, with Ctrl+Right in
    // the platform's own notation.
    if (compInfoStack->currentWidget() == scrollArea)
        switchCompAction->setToolTip(tr("Show parameters") + QStringLiteral("   ") + ctrlRight);
    else
        switchInfoAction->setToolTip(tr("Show sign information") + QStringLiteral("   ") + ctrlRight);
    photoHelpAction->setToolTip(photoHelpAction->isChecked() ? tr("Hide Photos when pointer over handshape")
                                                             : tr("Show Photos when pointer over handshape"));
    search_dock->setWindowTitle(tr("Search for Signs"));
    clearParamBtn->setToolTip(tr("Click to remove all indexing parameters, or                 <br>"
                                 "Drag and drop a single parameter onto this icon to remove it.                <br>"
                                 "Right-click on a parameter also removes it."));
}

void MainWindow::applyActionTexts(bool languageChanged)
{
    // The tools key reads, for example, three spaces, "Alt | " (Option on macOS) and the
    // platform's What's This shortcut. languageChanged selects the second wording wherever one
    // exists.
    const QString toolsKey = QStringLiteral("   ")
#if defined(Q_OS_MACOS)
        + QStringLiteral("Option | ")
#else
        + QStringLiteral("Alt | ")
#endif
        + getShortcutString(QKeySequence::WhatsThis);
    searchSignsAction->setToolTip(tr("Search for signs"));
    filterDialectsAction->setToolTip(tr("View signs by dialect"));
    newSignAction->setToolTip(withKey(tr("New sign"), QKeySequence::New));
    editSignAction->setToolTip(withKey(tr("Open editor for sign"), QKeySequence::Open));
    saveSignAction->setToolTip(withKey(tr("Save changes to sign"), QKeySequence::Save));
    leaveEditAction->setToolTip(withKey(tr("Close editor"), QKeySequence::Close));
    deleteSignAction->setToolTip(tr("Delete sign entry"));
    toolsAction->setToolTip(tr("Tools for dictionary tasks") + toolsKey);
    addSenseAction->setToolTip(languageChanged ? tr("Add new gloss or sense") : tr("Add a new gloss or sense"));
    helpAction->setText(languageChanged ? tr("Read the Help documents") : tr("Help"));
    helpAction->setToolTip(withKey(languageChanged ? tr("Help with Talvo") : tr("Read the Help documents"),
                                   QKeySequence::HelpContents, 4));

    const struct {
        QAction *action;
        QString text;
        QString toolTip;
        QString changedToolTip;
    } commands[] = {
        {openProjectAction, tr("Open dictionary"), tr("Open an existing dictionary"), tr("Open existing dictionary")},
        {aboutProjectAction, tr("About dictionary"), tr("Read about the current dictionary"),
         tr("All About This Dictionary")},
        {newProjectAction, tr("New dictionary"), tr("Create a new dictionary"), tr("Create new dictionary")},
        {importProjectAction, tr("Import dictionary"),
         tr("Import dictionary from a .pelda file\n (opens as new dictionary)"),
         QStringLiteral("%1 (.pelda)").arg(tr("Import dictionary archive"))},
        {exportProjectAction, tr("Export dictionary"), tr("Export this dictionary as a .pelda file"),
         QStringLiteral("%1 (.pelda)").arg(tr("Export dictionary archive"))},
        {uploadToWebAction, tr("Upload dictionary"), tr("Upload this dictionary to the Web"), QString()},
        {deleteProjectsAction, tr("Delete dictionaries"), tr("Delete dictionaries"), QString()},
        {bulkSignVideoImportAction, tr("Bulk add sign videos"),
         tr("Add new signs to dictionary by adding videos in bulk."), QString()},
        {editLangsAction, tr("Written languages"), tr("Edit settings used for recording glosses, sentences and comments"),
         QString()},
        {editGramCatsAction, tr("Grammar categories"), tr("Edit grammar categories"), QString()},
        {editDialectsAction, tr("Dialects"), tr("Edit sign dialects"), QString()},
        {aboutTalvoAction, tr("About Talvo"), tr("Read about Talvo"), tr("All About Talvo")},
        {updateTalvoAction, tr("Update Talvo"), tr("Check for program updates"), QString()},
        {sendFeedbackAction, tr("Send feedback"), tr("Contact us about Talvo"), QString()},
        {reportErrorAction, tr("Send error report"), tr("Contact us about errors in Talvo"), QString()},
        {closeTalvoAction, tr("Close Talvo"), tr("Close and Exit Talvo"), QString()},
    };
    // Each action gets its text, and its changed tooltip only when languageChanged is true and one
    // is given: openProjectAction then reads "Open existing dictionary", while uploadToWebAction
    // keeps "Upload this dictionary to the Web" either way.
    for (const auto &command : commands) {
        command.action->setText(command.text);
        const bool changed = languageChanged && !command.changedToolTip.isEmpty();
        command.action->setToolTip(changed ? command.changedToolTip : command.toolTip);
    }
}
