// The window's actions and its two toolbars.
#include "window/main_window.h"

#include "core/settings_store.h"
#include "window/my_mac_toolbar.h"
#include "window/window_host.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

namespace {

// Builds an icon that shows `checked` while its action is checked and `normal` otherwise, so a
// checkable button's picture follows its state; the photo-help lamp and the delete-sign trash use
// it.
QIcon twoStateIcon(const QString &normal, const QString &checked)
{
    QIcon icon(normal);
    // An empty QSize registers the file for every size, and QIcon::On selects it only for the
    // checked state in Normal mode.
    icon.addFile(checked, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace

QString MainWindow::getShortcutString(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    // With no binding the text is empty, so `withKey` then appends only the blanks.
    if (bindings.isEmpty())
        return QString();
    return bindings.first().toString(QKeySequence::NativeText);
}

// Joins a text, `blanks` spaces and the native text of the key; for example "Show parameter
// folders", Back and 3 give the text, three spaces, then the platform's first Back binding.
QString MainWindow::withKey(const QString &text, QKeySequence::StandardKey key, int blanks) const
{
    return text + QString(blanks, QLatin1Char(' ')) + getShortcutString(key);
}

// Each action is parented to the window, so it is deleted with it, and carries `name` as its
// object name. An empty `icon` leaves the icon unset so callers can set a two-state one later. A
// null `handler` leaves `triggered` unconnected for callers that connect a lambda instead: the
// handler type takes no arguments, so slots with parameters are reached by lambdas.
QAction *MainWindow::makeAction(const char *name, const QString &icon, const QString &toolTip,
                                void (MainWindow::*handler)())
{
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    action->setToolTip(toolTip);
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

// The three groups create and wire the actions; the translated texts are applied afterwards by
// `applyActionTexts(false)`, with the texts meant for creation.
void MainWindow::createActions()
{
    createSignActions();
    createProjectActions();
    createTestingActions();
    applyActionTexts(false);
}

// The sign and finder actions: icons only, shown as tool buttons.
void MainWindow::createSignActions()
{
    // Computed once in native text so both switch actions' tool tips show the same Ctrl+Right they
    // are bound to further down.
    const QString ctrlRight = QKeySequence(Qt::CTRL | Qt::Key_Right).toString(QKeySequence::NativeText);
    searchSignsAction = makeAction("searchSignsAction", QStringLiteral(":/search.png"), QString(),
                                   &MainWindow::showSearchDlg);
    searchSignsAction->setEnabled(false);
    switchFinderPreviewAction = makeAction("switchFinderPreviewAction", QStringLiteral(":/filter.png"), QString(),
                                           &MainWindow::switchFinderPreview);
    switchFinderPreviewAction->setEnabled(false);
    filterDialectsAction = makeAction("filterDialectsAction", QStringLiteral(":/dialect.png"), QString(),
                                      &MainWindow::filterDialects);
    filterDialectsAction->setEnabled(false);
    // Made without a handler because `reloadProject` takes two parameters; the lambda below calls
    // it with its defaults, force false and other_user true. It starts hidden, and its tool tip
    // says another user changed the dictionary.
    reloadProjectAction = makeAction(
        "reloadProjectAction", QStringLiteral(":/cycle.png"),
        tr("The current dictionary has been changed by another user - Please reload"), nullptr);
    reloadProjectAction->setText(tr("Reload dictionary"));
    connect(reloadProjectAction, &QAction::triggered, this, [this] { reloadProject(); });
    reloadProjectAction->setVisible(false);

    // Each row names the member that receives its action through a pointer to member, so one loop
    // fills all four editor actions.
    const struct {
        QAction *MainWindow::*field;
        const char *name;
        const char *icon;
        QKeySequence::StandardKey key;
        void (MainWindow::*handler)();
    } keyed[] = {
        {&MainWindow::newSignAction, "newSignAction", ":/new_sign.png", QKeySequence::New, &MainWindow::newSign},
        {&MainWindow::editSignAction, "editSignAction", ":/edit_sign.png", QKeySequence::Open, &MainWindow::editSign},
        {&MainWindow::saveSignAction, "saveSignAction", ":/save.png", QKeySequence::Save, &MainWindow::saveSign},
        {&MainWindow::leaveEditAction, "leaveEditAction", ":/leave_edit.png", QKeySequence::Close, nullptr},
    };
    // For each row: create, bind the standard key, then store through the member pointer; the
    // first row, for instance, sets `newSignAction` with QKeySequence::New.
    for (const auto &entry : keyed) {
        QAction *action = makeAction(entry.name, QLatin1String(entry.icon), QString(), entry.handler);
        action->setShortcut(entry.key);
        this->*entry.field = action;
    }
    // `leaveEditAction` has no handler in the table; this lambda calls `leaveEdit` with
    // check_dirty true, so unsaved changes are asked about.
    connect(leaveEditAction, &QAction::triggered, this, [this] { leaveEdit(); });
    newSignAction->setEnabled(false);
    editSignAction->setEnabled(false);

    switchInfoAction = makeAction("switchInfoAction", QStringLiteral(":/form.png"),
                                  tr("Show sign information") + QStringLiteral("   ") + ctrlRight, nullptr);
    switchCompAction = makeAction("switchCompAction", QStringLiteral(":/components.png"),
                                  tr("Show parameters") + QStringLiteral("   ") + ctrlRight, nullptr);
    // Both switch actions share Ctrl+Right and call `switchCompInfo` with its default null page;
    // both start disabled.
    for (QAction *action : {switchInfoAction, switchCompAction}) {
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this] { switchCompInfo(); });
    }

    auto settings = getSettings();
    photoHelpAction = makeAction("photoHelpAction", QString(), QString(), &MainWindow::photoHelp);
    photoHelpAction->setIcon(twoStateIcon(QStringLiteral(":/lamp_off.png"), QStringLiteral(":/lamp_on.png")));
    photoHelpAction->setCheckable(true);
    // The stored `photoHelp` value defaults to 1, so the lamp starts checked unless 0 was stored;
    // the action also starts hidden and disabled.
    photoHelpAction->setChecked(settings->value(QStringLiteral("photoHelp"), 1).toInt() != 0);
    photoHelpAction->setEnabled(false);
    photoHelpAction->setVisible(false);

    // Both handshape actions run `handshapeViewChange`; only the one that switches away from the
    // stored view is enabled.
    handshapePhotoViewAction = makeAction("handshapePhotoViewAction", QStringLiteral(":/sw_photo.png"),
                                          tr("Switch to Photo handshapes"), &MainWindow::handshapeViewChange);
    handshapeSymbolViewAction = makeAction("handshapeSymbolViewAction", QStringLiteral(":/sw_symbol.png"),
                                           tr("Switch to SignWriting handshapes"), &MainWindow::handshapeViewChange);
    // A stored imageType of "signwriting" enables the photo action and disables the symbol one;
    // any other value, or none stored, counts as the photo view.
    const bool signWriting =
        settings->value(QStringLiteral("componentView/imageType")).toString() == QLatin1String("signwriting");
    handshapePhotoViewAction->setEnabled(signWriting);
    handshapeSymbolViewAction->setEnabled(!signWriting);
    (signWriting ? handshapeSymbolViewAction : handshapePhotoViewAction)->setToolTip(QString());

    addSenseAction = makeAction("addSenseAction", QStringLiteral(":/add_gloss.png"), QString(), &MainWindow::onAddSense);
    deleteSignAction = makeAction("deleteSignAction", QString(), QString(), &MainWindow::deleteSign);
    // Checkable, so the red trash shows while the action is checked.
    deleteSignAction->setIcon(twoStateIcon(QStringLiteral(":/trash24.png"), QStringLiteral(":/trash24_red.png")));
    deleteSignAction->setCheckable(true);

    helpAction = makeAction("helpAction", QStringLiteral(":/help.png"), QString(), &MainWindow::onHelpTalvo);
    // Help and tools are bound to the platform's HelpContents and WhatsThis keys, whatever those
    // are there.
    helpAction->setShortcut(QKeySequence::HelpContents);
    toolsAction = makeAction("toolsAction", QStringLiteral(":/tools.png"), QString(), &MainWindow::openTools);
    toolsAction->setShortcut(QKeySequence::WhatsThis);

    compViewOrderChangeAction = makeAction("compViewOrderChangeAction", QString(), QString(),
                                           &MainWindow::compViewOrderChange);
    // Gives the order action its starting icon, tool tip and Back shortcut.
    setCompViewOrderAction();
}

// The dictionary and program commands of the tools menu.
void MainWindow::createProjectActions()
{
    const struct {
        QAction *MainWindow::*field;
        const char *name;
        const char *icon;
        void (MainWindow::*handler)();
    } commands[] = {
        {&MainWindow::openProjectAction, "openProjectAction", ":/open_file.png", &MainWindow::openProject},
        {&MainWindow::aboutProjectAction, "aboutProjectAction", ":/about_project.png", &MainWindow::onEditProjectInfo},
        {&MainWindow::newProjectAction, "newProjectAction", ":/new_project.png", &MainWindow::createProject},
        {&MainWindow::importProjectAction, "importProjectAction", ":/import_project.png", &MainWindow::importProject},
        {&MainWindow::exportProjectAction, "exportProjectAction", ":/export_project.png", &MainWindow::exportProject},
        {&MainWindow::uploadToWebAction, "uploadToWebAction", ":/globe.png", &MainWindow::uploadToWeb},
        {&MainWindow::deleteProjectsAction, "deleteProjectsAction", ":/delete_project.png",
         &MainWindow::deleteProjects},
        {&MainWindow::bulkSignVideoImportAction, "bulkSignVideoImportAction", ":/new_sign.png",
         &MainWindow::bulkSignVideoImport},
        {&MainWindow::editLangsAction, "editLangsAction", ":/edit_langs.png", &MainWindow::onEditTextSettings},
        {&MainWindow::editGramCatsAction, "editGramCatsAction", ":/edit_gram_cat.png", &MainWindow::onEditGramCats},
        {&MainWindow::editDialectsAction, "editDialectsAction", ":/edit_dialects.png",
         &MainWindow::onEditProjectDialects},
        {&MainWindow::aboutTalvoAction, "aboutTalvoAction", ":/about_talvo.png", &MainWindow::aboutTalvo},
        {&MainWindow::updateTalvoAction, "updateTalvoAction", ":/talvo_update.png", &MainWindow::onUpdateTalvo},
        {&MainWindow::sendFeedbackAction, "sendFeedbackAction", ":/mail.png", &MainWindow::onSendFeedback},
        {&MainWindow::reportErrorAction, "reportErrorAction", ":/mail_error.png", &MainWindow::onReportError},
        {&MainWindow::closeTalvoAction, "closeTalvoAction", ":/exit.png", &MainWindow::onCloseTalvo},
    };
    // Every command gets an icon and a handler here but no tool tip.
    for (const auto &entry : commands)
        this->*entry.field = makeAction(entry.name, QLatin1String(entry.icon), QString(), entry.handler);
    uploadToWebAction->setVisible(false);
    // Without a host, or when it gives no count, `value_or(0)` yields 0 and Report error stays
    // hidden; it shows only for a count above 0.
    const std::optional<int> unreported = host ? host->unreportedErrors() : std::nullopt;
    reportErrorAction->setVisible(unreported.value_or(0) > 0);
}

// The testing tools: plain English, never translated.
void MainWindow::createTestingActions()
{
    const struct {
        QAction *MainWindow::*field;
        const char *name;
        const char *icon;
        const char *text;
        const char *toolTip;
        void (MainWindow::*handler)();
    } tools[] = {
        {&MainWindow::snapShotAction, "snapShotAction", "", "Snapshot",
         "Create a snapshot of the current project in '~/Talvo/snapshots'", &MainWindow::takeSnapShot},
        {&MainWindow::importSignsAction, "importSignsAction", "", "Import signs", "Import signs from another project",
         &MainWindow::onImportSigns},
        {&MainWindow::createInventoryAction, "createInventoryAction", "", "Create inventory", "",
         &MainWindow::createInventory},
        {&MainWindow::transcodeSettingsAction, "transcodeSettingsAction", "", "Transcode settings", "",
         &MainWindow::showTranscodeSettings},
        {&MainWindow::errorTestAction, "errorTestAction", "", "Error test", "", &MainWindow::errorTest},
        {&MainWindow::transcodeAgainAction, "transcodeAgainAction", "", "Transcode videos again!", "",
         &MainWindow::transcodeAgain},
        {&MainWindow::compareDictionariesAction, "compareDictionariesAction", ":/merge.png", "Compare two versions",
         "", &MainWindow::compareProjects},
        {&MainWindow::reconcileMergeAction, "reconcileMergeAction", ":/reconcile.png", "Reconcile/merge versions", "",
         nullptr},
        {&MainWindow::testingToolsAction, "testingToolsAction", ":/tools.png", "Testing tools",
         "Tools for testing tasks", &MainWindow::testTools},
    };
    // The text and tool tip come straight from the table in English; an empty icon path leaves the
    // icon unset, and an empty tool tip sets an empty one.
    for (const auto &entry : tools) {
        QAction *action = makeAction(entry.name, QLatin1String(entry.icon), QLatin1String(entry.toolTip),
                                     entry.handler);
        action->setText(QLatin1String(entry.text));
        this->*entry.field = action;
    }
    // `onReconcileMerge` takes a parameter, so the lambda calls it with ignore_removal_check
    // false; the action starts disabled.
    connect(reconcileMergeAction, &QAction::triggered, this, [this] { onReconcileMerge(); });
    reconcileMergeAction->setEnabled(false);
}

// The editing actions appear only in editing mode.
void MainWindow::initialActions()
{
    // Dereferences these five pointers, so it must run after `createActions`.
    for (QAction *action : {saveSignAction, leaveEditAction, deleteSignAction, compViewOrderChangeAction,
                            addSenseAction})
        action->setVisible(false);
}

void MainWindow::createToolbars()
{
    // The "###" button toggles whether unglossed signs are listed; it starts hidden and checked.
    showEmptyGlossesBtn = new QPushButton(QStringLiteral("###"));
    showEmptyGlossesBtn->setObjectName(QStringLiteral("showEmptyGlossesBtn"));
    showEmptyGlossesBtn->setFlat(true);
    showEmptyGlossesBtn->setCheckable(true);
    showEmptyGlossesBtn->setChecked(true);
    showEmptyGlossesBtn->setStyleSheet(QStringLiteral("QPushButton{color:palette(highlight); font:22px;}"));
    showEmptyGlossesBtn->setToolTip(tr("Show unglossed signs"));
    showEmptyGlossesBtn->hide();
    // Connected after `setChecked(true)`, and `toggled` fires only on a change, so the starting
    // state does not call `showEmptyGlosses`.
    connect(showEmptyGlossesBtn, &QPushButton::toggled, this, &MainWindow::showEmptyGlosses);

    // Search and preview sit at the left; the stretch pushes the empty-glosses button and the
    // dialect filter to the right end.
    finder_toolbar = new MyMacToolBar;
    finder_toolbar->setObjectName(QStringLiteral("finder_toolbar"));
    finder_toolbar->addSpacing(7);
    finder_toolbar->addAction(searchSignsAction);
    finder_toolbar->addAction(switchFinderPreviewAction);
    finder_toolbar->addStretch();
    finder_toolbar->addWidget(showEmptyGlossesBtn);
    finder_toolbar->addAction(filterDialectsAction);

    componentInfoToolbar = new MyMacToolBar;
    componentInfoToolbar->setObjectName(QStringLiteral("componentInfoToolbar"));
    // The reload action comes first, then the editing actions; hidden ones take no room, so the
    // bar shifts as editing mode shows or hides them.
    for (QAction *action : {reloadProjectAction, newSignAction, editSignAction, saveSignAction, leaveEditAction})
        componentInfoToolbar->addAction(action);
    componentInfoToolbar->addSeparator();
    componentInfoToolbar->addActionGroupBox({switchInfoAction, switchCompAction})
        ->setObjectName(QStringLiteral("switchGroup"));
    componentInfoToolbar->addAction(photoHelpAction);
    // Kept in a member, unlike the switch group, so the handshape pair can be reached later as one
    // box.
    handshapeViewGroup = componentInfoToolbar->addActionGroupBox({handshapePhotoViewAction, handshapeSymbolViewAction});
    handshapeViewGroup->setObjectName(QStringLiteral("handshapeViewGroup"));
    componentInfoToolbar->addAction(addSenseAction);
    componentInfoToolbar->addStretch();
    componentInfoToolbar->addAction(deleteSignAction);
    // A blank widget at most 24 by 24 pixels keeps delete apart from help and tools after the
    // stretch.
    auto *gap = new QWidget;
    gap->setMaximumSize(24, 24);
    componentInfoToolbar->addWidget(gap);
    componentInfoToolbar->addAction(helpAction);
    componentInfoToolbar->addAction(toolsAction);
}

// Puts the order action in its "show parameter folders" form: back icon, Back shortcut, and a tool
// tip ending in three blanks and the Back key's text, or just the blanks where the platform has no
// Back binding.
void MainWindow::setCompViewOrderAction()
{
    compViewOrderChangeAction->setIcon(QIcon(QStringLiteral(":/back.png")));
    compViewOrderChangeAction->setToolTip(withKey(tr("Show parameter folders"), QKeySequence::Back));
    compViewOrderChangeAction->setShortcut(QKeySequence::Back);
}
