// The main window's panel tree, actions, toolbars and saved layout, offscreen.
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_widget.h"
#include "formsearch/location_view.h"
#include "formsearch/search_dlg.h"
#include "finder/finder_list.h"
#include "finder/finder_table_view.h"
#include "signpage/extra_media_selector.h"
#include "signpage/info_page.h"
#include "signpage/video_widget_vlc.h"
#include "window/my_mac_toolbar.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QScreen>
#include <functional>

using namespace WindowFixture;

namespace {

// The same lookup as bindingText in the language test: the first binding in native text, or empty
// when there is none.
QString keyText(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QString() : bindings.first().toString(QKeySequence::NativeText);
}

QImage iconImage(const QIcon &icon, QIcon::State state = QIcon::Off)
{
    // Both icons are rendered at 28 by 28 in Normal mode and converted to one pixel format, so two
    // icons made from different sources compare pixel by pixel.
    return icon.pixmap(QSize(28, 28), QIcon::Normal, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Each toolbar widget is mapped to its action's object name. Anything that is not a tool button
// with a default action becomes "|", which is how separators appear in the expected lists. For
// example, a search button followed by a separator gives "searchSignsAction", "|".
QStringList objectNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (QWidget *widget : widgets) {
        const auto *button = qobject_cast<QToolButton *>(widget);
        names << (button && button->defaultAction() ? button->defaultAction()->objectName()
                                                     : QStringLiteral("|"));
    }
    return names;
}

QList<int> handlePositions(const QSplitter *splitter)
{
    QList<int> positions;
    // A splitter's handle 0 is never shown, so counting starts at 1: a three-pane splitter gives
    // two positions. Each position is x or y relative to the splitter, depending on its
    // orientation.
    for (int i = 1; i < splitter->count(); ++i)
        positions << (splitter->orientation() == Qt::Horizontal ? splitter->handle(i)->x() : splitter->handle(i)->y());
    return positions;
}

// What the first start leaves behind: the next start restores the window.
void markStarted()
{
    // Written and synced so the next window reads it from the store and treats its start as a
    // later run.
    auto settings = getSettings();
    settings->setValue(QStringLiteral("FirstRun"), 0);
    settings->sync();
}

// A window built as after a restart: a first window opened the dictionary,
// `prepare` changed it, and it saved its state to the settings; the second
// one restored that state and opened the dictionary too. None when the
// first never showed.
std::unique_ptr<Window> restartedWindow(const Dictionary &dictionary,
                                        const std::function<void(MainWindow &)> &prepare = {})
{
    {
        // The first window lives in an inner scope, so it is destroyed before the second one is
        // built. It saves its state with setStates just before that.
        Window first;
        first.open(dictionary.projectFile());
        // An unexposed window returns null, and callers check this with QVERIFY.
        if (!QTest::qWaitForWindowExposed(first.window.get()))
            return nullptr;
        if (prepare)
            prepare(*first.window);
        first.window->setStates();
    }
    // This must come after the first window is gone and before the second restores, or
    // restoreSettings would see a first run and restore nothing.
    markStarted();
    auto again = std::make_unique<Window>();
    again->window->restoreSettings();
    again->open(dictionary.projectFile());
    if (!QTest::qWaitForWindowExposed(again->window.get()))
        return nullptr;
    return again;
}

} // namespace

class MainWindowLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Clearing leaves FirstRun and all saved layout keys absent at the start of every test.
    // firstRunLayout relies on this.
    void init() { clearWindowSettings(); }
    void panelTreeAndNames()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        auto *main = window.findChild<QSplitter *>(QStringLiteral("splitterMain"));
        QVERIFY(main);
        // The main splitter is the central widget and holds three panes in order: finder, media
        // players, and sign information.
        QCOMPARE(window.centralWidget(), main);
        QVERIFY(main->opaqueResize());
        QVERIFY(!main->childrenCollapsible());
        QCOMPARE(main->count(), 3);
        QCOMPARE(main->widget(0)->objectName(), QStringLiteral("finder_widget"));
        QCOMPARE(main->widget(1)->objectName(), QStringLiteral("splitterMediaPlayers"));
        QCOMPARE(main->widget(2)->objectName(), QStringLiteral("componentInfoWidget"));

        QWidget *finderPane = main->widget(0);
        QCOMPARE(finderPane->layout()->itemAt(0)->widget()->objectName(), QStringLiteral("finder_toolbar"));
        QCOMPARE(finderPane->layout()->itemAt(1)->widget(), window.finder_list);
        QCOMPARE(window.finder_list->objectName(), QStringLiteral("finder_list"));

        // The media splitter is vertical. Its second pane holds both the extra media widget and
        // its selector.
        auto *media = qobject_cast<QSplitter *>(main->widget(1));
        QCOMPARE(media->orientation(), Qt::Vertical);
        QVERIFY(!media->childrenCollapsible());
        QCOMPARE(media->widget(0)->objectName(), QStringLiteral("player"));
        QCOMPARE(window.exMediaWidget->parentWidget(), media->widget(1));
        QCOMPARE(window.exMediaSelector->parentWidget(), media->widget(1));
        QCOMPARE(media->widget(1)->minimumHeight(), 20);
        QCOMPARE(window.exMediaSelector->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

        QWidget *signPane = main->widget(2);
        QCOMPARE(signPane->layout()->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(signPane->layout()->spacing(), 7);
        QCOMPARE(signPane->layout()->itemAt(0)->widget()->objectName(), QStringLiteral("componentInfoToolbar"));
        QVERIFY(window.findChild<ComponentDropWidget *>(QStringLiteral("componentsList")));
        QVERIFY(window.findChild<ClearParametersButton *>(QStringLiteral("clearParamBtn")));
        QCOMPARE(window.componentsList->height(), 70);

        // The stack's first page is the parameter palette, and its second is the scroll area with
        // the info page. The info page is shown at start.
        auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("compInfoStack"));
        QCOMPARE(stack->count(), 2);
        QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("componentWidget"));
        QCOMPARE(stack->widget(1)->objectName(), QStringLiteral("scrollArea"));
        QCOMPARE(stack->currentWidget(), window.scrollArea);
        QCOMPARE(window.scrollArea->widget(), window.infoPage);
        QCOMPARE(window.infoPage->objectName(), QStringLiteral("infoPage"));
        QCOMPARE(window.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(window.componentWidget->isAncestorOf(window.locationWidget));
        QCOMPARE(window.locationWidget->objectName(), QStringLiteral("locationWidget"));
        QVERIFY(window.componentWidget->tabBar()->isHidden());

        auto *dock = window.findChild<QDockWidget *>(QStringLiteral("search_dock"));
        QCOMPARE(dock->widget(), window.search_dlg);
        QCOMPARE(window.search_dlg->objectName(), QStringLiteral("search_dlg"));
        // The search dock starts floating and hidden. It can be closed or floated but never
        // docked, since no dock area is allowed.
        QVERIFY(dock->isFloating());
        QVERIFY(dock->isHidden());
        QCOMPARE(dock->features(), QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
        QCOMPARE(dock->allowedAreas(), Qt::NoDockWidgetArea);

        for (const char *name : {"message_lbl", "dialect_lbl", "database_lbl"})
            QVERIFY2(window.statusBar()->findChild<QLabel *>(QLatin1String(name)), name);
        QVERIFY(window.statusBar()->findChild<QComboBox *>(QStringLiteral("trans_combo")));
        QVERIFY(window.statusBar()->findChild<QPushButton *>(QStringLiteral("reset_btn")));
        // The testing tools button is present in the status bar but hidden.
        QVERIFY(window.statusBar()->findChild<QToolButton *>(QStringLiteral("testing_tools_btn"))->isHidden());
        QCOMPARE(window.windowTitle(), QStringLiteral("Talvo™ 0.9.6 (260801)"));
    }

    void sizeRules()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        QCOMPARE(window.finder_widget->maximumWidth(), 700);
        QCOMPARE(window.finder_widget->minimumWidth(), 20);
        QCOMPARE(window.finder_list->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(window.player->minimumHeight(), 28);
        QCOMPARE(window.componentInfoWidget->minimumWidth(), 20);
        QCOMPARE(window.componentsList->styleSheet(), QStringLiteral("border-style:hidden"));
        QCOMPARE(window.componentsList->dragDropMode(), QAbstractItemView::DragOnly);
        // A focus policy of zero is Qt::NoFocus, so the scroll area never takes focus.
        QVERIFY(!window.scrollArea->focusPolicy());
    }

    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");

        // Both switch actions share Ctrl+Right. Only the parameters switch has a fixed tool tip,
        // and that tip names the key in native text.
        const QString ctrlRight = QKeySequence(Qt::CTRL | Qt::Key_Right).toString(QKeySequence::NativeText);
        // Joins text, blanks spaces and the platform binding. For example, keyed("New sign", New)
        // gives "New sign", three spaces, then the first New binding. The help row uses four
        // spaces.
        const auto keyed = [](const char *text, QKeySequence::StandardKey key, int blanks = 3) {
            return QLatin1String(text) + QString(blanks, QLatin1Char(' ')) + keyText(key);
        };
        const QKeySequence none;
        // Columns: object name, icon resource, text, tool tip, shortcut, enabled, visible. An
        // empty text is not checked, and an empty tool tip means the tip must equal the text.
        QTest::newRow("search") << "searchSignsAction" << ":/search.png" << "" << "Search for signs" << none << false
                                << true;
        QTest::newRow("filter") << "switchFinderPreviewAction" << ":/filter.png" << "" << "" << none << false << true;
        QTest::newRow("dialects") << "filterDialectsAction" << ":/dialect.png" << "" << "View signs by dialect"
                                  << none << false << true;
        QTest::newRow("reload") << "reloadProjectAction" << ":/cycle.png" << "Reload dictionary"
                                << "The current dictionary has been changed by another user - Please reload" << none
                                << false << false;
        QTest::newRow("new sign") << "newSignAction" << ":/new_sign.png" << "" << keyed("New sign", QKeySequence::New)
                                  << QKeySequence(QKeySequence::New) << false << true;
        QTest::newRow("edit") << "editSignAction" << ":/edit_sign.png" << ""
                              << keyed("Open editor for sign", QKeySequence::Open) << QKeySequence(QKeySequence::Open)
                              << false << true;
        QTest::newRow("save") << "saveSignAction" << ":/save.png" << ""
                              << keyed("Save changes to sign", QKeySequence::Save) << QKeySequence(QKeySequence::Save)
                              << false << false;
        QTest::newRow("close editor") << "leaveEditAction" << ":/leave_edit.png" << ""
                                      << keyed("Close editor", QKeySequence::Close)
                                      << QKeySequence(QKeySequence::Close) << false << false;
        QTest::newRow("show info") << "switchInfoAction" << ":/form.png" << "" << "" << QKeySequence(Qt::CTRL | Qt::Key_Right)
                                   << false << true;
        QTest::newRow("show parameters") << "switchCompAction" << ":/components.png" << ""
                                         << QStringLiteral("Show parameters   ") + ctrlRight
                                         << QKeySequence(Qt::CTRL | Qt::Key_Right) << false << true;
        QTest::newRow("photo view") << "handshapePhotoViewAction" << ":/sw_photo.png" << "" << "" << none << false
                                    << true;
        QTest::newRow("symbol view") << "handshapeSymbolViewAction" << ":/sw_symbol.png" << ""
                                     << "Switch to SignWriting handshapes" << none << true << true;
        QTest::newRow("add sense") << "addSenseAction" << ":/add_gloss.png" << "" << "Add a new gloss or sense" << none
                                   << false << false;
        QTest::newRow("delete sign") << "deleteSignAction" << ":/trash24.png" << "" << "Delete sign entry" << none
                                     << false << false;
        QTest::newRow("help") << "helpAction" << ":/help.png" << "Help"
                              << keyed("Read the Help documents", QKeySequence::HelpContents, 4)
                              << QKeySequence(QKeySequence::HelpContents) << true << true;
        // This tip has a literal "Alt | " before the What's This binding, not a padded keyed form.
        QTest::newRow("tools") << "toolsAction" << ":/tools.png" << ""
                               << QStringLiteral("Tools for dictionary tasks   Alt | ") + keyText(QKeySequence::WhatsThis)
                               << QKeySequence(QKeySequence::WhatsThis) << true << true;
        QTest::newRow("back") << "compViewOrderChangeAction" << ":/back.png" << ""
                              << keyed("Show parameter folders", QKeySequence::Back)
                              << QKeySequence(QKeySequence::Back) << false << false;
        QTest::newRow("open") << "openProjectAction" << ":/open_file.png" << "Open dictionary"
                              << "Open an existing dictionary" << none << true << true;
        QTest::newRow("about dictionary") << "aboutProjectAction" << ":/about_project.png" << "About dictionary"
                                          << "Read about the current dictionary" << none << true << true;
        QTest::newRow("new dictionary") << "newProjectAction" << ":/new_project.png" << "New dictionary"
                                        << "Create a new dictionary" << none << true << true;
        QTest::newRow("import") << "importProjectAction" << ":/import_project.png" << "Import dictionary"
                                << "Import dictionary from a .pelda file\n (opens as new dictionary)" << none << true
                                << true;
        QTest::newRow("export") << "exportProjectAction" << ":/export_project.png" << "Export dictionary"
                                << "Export this dictionary as a .pelda file" << none << true << true;
        QTest::newRow("upload") << "uploadToWebAction" << ":/globe.png" << "Upload dictionary"
                                << "Upload this dictionary to the Web" << none << false << false;
        QTest::newRow("delete dictionaries") << "deleteProjectsAction" << ":/delete_project.png"
                                             << "Delete dictionaries" << "Delete dictionaries" << none << true << true;
        QTest::newRow("bulk") << "bulkSignVideoImportAction" << ":/new_sign.png" << "Bulk add sign videos"
                              << "Add new signs to dictionary by adding videos in bulk." << none << true << true;
        QTest::newRow("languages") << "editLangsAction" << ":/edit_langs.png" << "Written languages"
                                   << "Edit settings used for recording glosses, sentences and comments" << none
                                   << true << true;
        QTest::newRow("categories") << "editGramCatsAction" << ":/edit_gram_cat.png" << "Grammar categories"
                                    << "Edit grammar categories" << none << true << true;
        QTest::newRow("dialect editor") << "editDialectsAction" << ":/edit_dialects.png" << "Dialects"
                                        << "Edit sign dialects" << none << true << true;
        QTest::newRow("about") << "aboutTalvoAction" << ":/about_talvo.png" << "About Talvo" << "Read about Talvo"
                               << none << true << true;
        QTest::newRow("update") << "updateTalvoAction" << ":/talvo_update.png" << "Update Talvo"
                                << "Check for program updates" << none << true << true;
        QTest::newRow("feedback") << "sendFeedbackAction" << ":/mail.png" << "Send feedback"
                                  << "Contact us about Talvo" << none << true << true;
        QTest::newRow("error report") << "reportErrorAction" << ":/mail_error.png" << "Send error report"
                                      << "Contact us about errors in Talvo" << none << false << false;
        QTest::newRow("close") << "closeTalvoAction" << ":/exit.png" << "Close Talvo" << "Close and Exit Talvo"
                               << none << true << true;
        // An empty icon column means the action must have no icon at all.
        QTest::newRow("snapshot") << "snapShotAction" << "" << "Snapshot"
                                  << "Create a snapshot of the current project in '~/Talvo/snapshots'" << none << true
                                  << true;
        QTest::newRow("transcode again") << "transcodeAgainAction" << "" << "Transcode videos again!" << "" << none
                                         << true << true;
        QTest::newRow("compare") << "compareDictionariesAction" << ":/merge.png" << "Compare two versions" << ""
                                 << none << true << true;
        QTest::newRow("reconcile") << "reconcileMergeAction" << ":/reconcile.png" << "Reconcile/merge versions" << ""
                                   << none << false << true;
        QTest::newRow("testing tools") << "testingToolsAction" << ":/tools.png" << "Testing tools"
                                       << "Tools for testing tasks" << none << true << true;
    }

    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        Window fixture;
        auto *action = fixture.window->findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        if (icon.isEmpty())
            QVERIFY(action->icon().isNull());
        else
            QCOMPARE(iconImage(action->icon()), iconImage(QIcon(icon)));
        // Rows whose text is empty skip this check. Their tool tip is still compared, against the
        // action's text when the tool tip column is empty.
        if (!text.isEmpty())
            QCOMPARE(action->text(), text);
        // An action without a tool tip of its own shows its text.
        QCOMPARE(action->toolTip(), toolTip.isEmpty() ? action->text() : toolTip);
        QCOMPARE(action->shortcut(), shortcut);
        // A hidden action also counts as disabled.
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isVisible(), visible);
    }

    void checkedActionsFollowTheirSettings()
    {
        // Both settings are written before the window is built, which reads them as it starts.
        getSettings()->setValue(QStringLiteral("photoHelp"), 0);
        getSettings()->setValue(QStringLiteral("componentView/imageType"), QStringLiteral("signwriting"));
        Window fixture;
        MainWindow &window = *fixture.window;
        QVERIFY(window.photoHelpAction->isCheckable());
        QVERIFY(!window.photoHelpAction->isChecked());
        // With SignWriting current, only the switch to photos is enabled, and its tip names that
        // switch.
        QVERIFY(window.handshapePhotoViewAction->isEnabled());
        QCOMPARE(window.handshapePhotoViewAction->toolTip(), QStringLiteral("Switch to Photo handshapes"));
        QVERIFY(!window.handshapeSymbolViewAction->isEnabled());
        QVERIFY(window.deleteSignAction->isCheckable());
        // Checkable actions carry a second picture for their checked state, which is compared
        // here.
        QCOMPARE(iconImage(window.deleteSignAction->icon(), QIcon::On), iconImage(QIcon(QStringLiteral(":/trash24_red.png"))));
        QCOMPARE(iconImage(window.photoHelpAction->icon(), QIcon::On), iconImage(QIcon(QStringLiteral(":/lamp_on.png"))));
    }

    void toolbarsInOrder()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        // Tool buttons appear in the order given. A separator sits between the editing actions and
        // the page switches.
        QCOMPARE(objectNames(window.finder_toolbar->widget_list),
                 QStringList({"searchSignsAction", "switchFinderPreviewAction", "filterDialectsAction"}));
        QCOMPARE(objectNames(window.componentInfoToolbar->widget_list),
                 QStringList({"reloadProjectAction", "newSignAction", "editSignAction", "saveSignAction",
                              "leaveEditAction", "|", "switchInfoAction", "switchCompAction", "photoHelpAction",
                              "handshapePhotoViewAction", "handshapeSymbolViewAction", "addSenseAction",
                              "deleteSignAction", "helpAction", "toolsAction"}));
        // Position 9 is the button of handshapePhotoViewAction, counting the separator at 5. It
        // must sit inside the handshape view group.
        QVERIFY(window.handshapeViewGroup->isAncestorOf(
            window.componentInfoToolbar->widget_list.at(9)));
        // The empty-gloss button is hidden, starts checked, and shows "###" as its text.
        QVERIFY(window.showEmptyGlossesBtn->isHidden());
        QVERIFY(window.showEmptyGlossesBtn->isChecked());
        QCOMPARE(window.showEmptyGlossesBtn->text(), QStringLiteral("###"));
    }

    // Tool buttons follow their actions: the editing actions' buttons hide.
    void toolbarButtonsFollowTheirActions()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        // The window is shown at a fixed size so the toolbar lays its buttons out. QTRY_VERIFY
        // keeps processing events for a while until the button's state settles.
        window.resize(1200, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto buttonOf = [&window](QAction *action) {
            for (QWidget *widget : window.componentInfoToolbar->widget_list) {
                auto *button = qobject_cast<QToolButton *>(widget);
                if (button && button->defaultAction() == action)
                    return button;
            }
            return static_cast<QToolButton *>(nullptr);
        };
        // The save action starts invisible, so its button is hidden, while the tools button stays
        // visible.
        QTRY_VERIFY(buttonOf(window.saveSignAction)->isHidden());
        QVERIFY(buttonOf(window.toolsAction)->isVisible());
        // Showing the action must also show its button.
        window.saveSignAction->setVisible(true);
        window.componentInfoToolbar->repaint();
        QTRY_VERIFY(buttonOf(window.saveSignAction)->isVisible());
    }

    void firstRunLayout()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        const QByteArray before = window.saveGeometry();
        window.restoreSettings(); // FirstRun absent: nothing is restored
        QCOMPARE(window.saveGeometry(), before);
        window.show();
        // Applying the defaults maximises the window. The split positions are checked only after
        // the maximise has shown and events have run.
        window.defaultSettings(true);
        QTRY_VERIFY(window.isMaximized());
        QApplication::processEvents();
        const int width = window.splitterMain->width();
        const QList<int> main = handlePositions(window.splitterMain);
        // Each handle may be off by its own width plus 2 pixels. For example, with a 1600-pixel
        // splitter, the first handle should be within that slack of 400.
        const int slack = window.splitterMain->handleWidth() + 2;
        QVERIFY2(qAbs(main.at(0) - width / 4) <= slack, qPrintable(QString::number(main.at(0))));
        // The second handle is measured against two thirds of the window's width, not the
        // splitter's, so it gets 2 more pixels of slack.
        QVERIFY2(qAbs(main.at(1) - 2 * window.width() / 3) <= slack + 2, qPrintable(QString::number(main.at(1))));
        const QList<int> media = handlePositions(window.splitterMediaPlayers);
        // The media split should be within 40 pixels of half the window's height.
        QVERIFY2(qAbs(media.at(0) - window.height() / 2) <= 40, qPrintable(QString::number(media.at(0))));
    }

    void statesComeBackAfterARestart()
    {
        QList<int> mainSizes;
        QList<int> mediaSizes;
        QRect geometry;
        {
            Window fixture;
            MainWindow &window = *fixture.window;
            window.setGeometry(40, 60, 1000, 700);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The splitter may adjust the requested sizes. The test therefore records sizes()
            // after events have run, not the numbers it asked for.
            window.splitterMain->setSizes({200, 400, 380});
            window.splitterMediaPlayers->setSizes({300, 300});
            QApplication::processEvents();
            mainSizes = window.splitterMain->sizes();
            mediaSizes = window.splitterMediaPlayers->sizes();
            geometry = window.geometry();
            window.setStates();
        }
        auto settings = getSettings();
        // setStates must have stored all five layout keys.
        for (const char *key : {"MainWindow/Geometry", "MainWindow/State", "MainWindow/Splitter/State",
                                "MainWindow/Splitter_2/State", "MainWindow/ScreenPos"})
            QVERIFY2(settings->contains(QLatin1String(key)), key);
        // Without this, restoreSettings in the second window would treat the start as a first run
        // and restore nothing.
        settings->setValue(QStringLiteral("FirstRun"), 0);
        settings->sync();
        Window again;
        again.window->restoreSettings();
        again.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.window.get()));
        // The restored window must come back at exactly the recorded geometry, and its two
        // splitters at their recorded sizes.
        QCOMPARE(again.window->geometry(), geometry);
        QCOMPARE(again.window->splitterMain->sizes(), mainSizes);
        QCOMPARE(again.window->splitterMediaPlayers->sizes(), mediaSizes);
    }

    // The palette page shows the component list above it; switching to it
    // and back never changes the window's height, also in a window built
    // after a restart.
    void switchingPagesKeepsTheWindowHeightAfterARestart()
    {
        Dictionary dictionary;
        const std::unique_ptr<Window> again = restartedWindow(dictionary);
        QVERIFY(again);
        MainWindow &window = *again->window;
        const int height = window.height();
        // The pages are visited palette, info, palette, so both directions of the switch are
        // checked.
        for (QWidget *page : {static_cast<QWidget *>(window.componentWidget), static_cast<QWidget *>(window.scrollArea),
                              static_cast<QWidget *>(window.componentWidget)}) {
            window.switchCompInfo(page);
            QApplication::processEvents();
            QCOMPARE(window.compInfoStack->currentWidget(), page);
            QCOMPARE(window.height(), height);
        }
    }

    // The first run lays the window out maximised; after a restart the
    // gloss list's heading still shows the Dialect column whole, and the
    // Gloss column's chosen width is kept for when there is room.
    void theGlossListHeadingIsWholeAfterARestart()
    {
        Dictionary dictionary;
        int chosen = 0;
        // The first window lays itself out maximised, which chooses a Gloss column width and
        // stores it before the state is saved.
        const std::unique_ptr<Window> again = restartedWindow(dictionary, [&chosen](MainWindow &first) {
            first.defaultSettings(true);
            QTRY_VERIFY(first.isMaximized());
            chosen = getSettings()->value(QStringLiteral("GlossColWidth")).toInt();
        });
        QVERIFY(again);
        QVERIFY(chosen > 0);
        MainWindow &window = *again->window;
        QApplication::processEvents();
        const QTableView *list = window.finder_list->finder_list;
        const QHeaderView *header = list->horizontalHeader();
        QVERIFY(header->isVisible());
        // Section 1 is the Dialect column. Its right edge must fit within the list's viewport, and
        // the failure message prints position, size and width.
        QVERIFY2(header->sectionPosition(1) + header->sectionSize(1) <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 in %3").arg(header->sectionPosition(1)).arg(header->sectionSize(1))
                                .arg(list->viewport()->width())));
        // The Dialect column is at least as wide as its size hint, so its heading isn't cut.
        QVERIFY(header->sectionSize(1) >= header->sectionSizeHint(1));
        // The Gloss column width chosen at the first run stays stored unchanged.
        QCOMPARE(getSettings()->value(QStringLiteral("GlossColWidth")).toInt(), chosen);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // An empty name gives the bare program title. A path ending in .json loses its folder and
        // its ending, and a plain name is used as given.
        QTest::newRow("none") << QString() << QStringLiteral("Talvo™ 0.9.6 (260801)");
        QTest::newRow("json ending") << QStringLiteral("/d/Signs of Home.json")
                                     << QStringLiteral("Signs of Home - Talvo™ 0.9.6 (260801)");
        QTest::newRow("plain name") << QStringLiteral("Demo") << QStringLiteral("Demo - Talvo™ 0.9.6 (260801)");
    }

    void titles()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        Window fixture;
        fixture.window->set_title(name);
        QCOMPARE(fixture.window->windowTitle(), title);
    }

    void theDictionaryLabelShowsTheFolderEscaped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        // The label shows the dictionary's folder with HTML escaped, drops the file name together
        // with any .enc ending, and turns backslashes into slashes.
        QTest::newRow("plain") << QStringLiteral("/d/<b>x</b>/demo.json") << QStringLiteral("/d/&lt;b&gt;x&lt;/b&gt;");
        QTest::newRow("secured") << QStringLiteral("/d/old/demo.json.enc") << QStringLiteral("/d/old");
        QTest::newRow("backslashes") << QStringLiteral("C:\\d\\old\\demo.json") << QStringLiteral("C:/d/old");
    }

    void theDictionaryLabelShowsTheFolderEscaped()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        Window fixture;
        fixture.window->set_status(file);
        // The lock picture follows the manager's answer (a read-only
        // dictionary is tested with another user's window).
        const QString text = fixture.window->database_lbl->text();
        // The text begins with a lock image and ends with the folder, a slash and two non-breaking
        // spaces.
        QVERIFY2(text.startsWith(QStringLiteral("<img src=':/lock")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(".png'>  %1/&nbsp;&nbsp;").arg(shown)), qPrintable(text));
        QVERIFY(!fixture.window->database_lbl->toolTip().isEmpty());
        // With no file, the label is two spaces and has no tool tip.
        fixture.window->set_status();
        QCOMPARE(fixture.window->database_lbl->text(), QStringLiteral("  "));
        QVERIFY(fixture.window->database_lbl->toolTip().isEmpty());
    }

    void aWidgetOffItsScreenIsCentredOnThePrimary()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // At 50 pixels in from the top-left corner, the window is inside the screen and must not
        // move.
        window.move(screen.topLeft() + QPoint(50, 50));
        QApplication::processEvents();
        const QPoint inside = window.pos();
        window.ensureUsingActiveMonitor();
        QCOMPARE(window.pos(), inside);
        // Touching the screen's edge is not properly inside.
        window.move(screen.topLeft());
        QApplication::processEvents();
        window.ensureUsingActiveMonitor();
        // A window at the screen's edge is moved so its frame, not its client area, is centred on
        // the primary screen.
        QCOMPARE(window.frameGeometry().center(), screen.center());
    }

    void aMaximisedWindowIsNeverMoved()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        // The position of the maximised window is recorded once it has really maximised, and
        // checking the monitor must leave it there.
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        const QPoint where = window.pos();
        window.ensureUsingActiveMonitor();
        QCOMPARE(window.pos(), where);
    }

    void dirtyOnlyWhileEditing()
    {
        Window fixture;
        MainWindow &window = *fixture.window;
        // A replaced, unsaved sign video makes the sign player dirty.
        window.player->current_media = MediaObject(QStringLiteral("/elsewhere/new.mp4"), QStringLiteral("sign"), QVariant(),
                                                   std::nullopt, 0, QVariant(qint64(1)), QString(),
                                                   QStringLiteral("/_signs/apple_id1.mp4"));
        QVERIFY(window.player->dirty());
        // The player is dirty, but the window counts as dirty only while editing is set.
        QVERIFY(!window.dirty());
        window.editing = true;
        QVERIFY(window.dirty());
        // Editing is switched off and the media is reset, so the window is no longer dirty when
        // the fixture is torn down.
        window.editing = false;
        window.player->current_media.reset();
    }
};

TALVO_APP_TEST(MainWindowLayoutTest)

#include "tst_main_window_layout.moc"
