// The window's switchboard: the order in which one signal reaches its
// receivers, told by what each receiver finds done when it runs.
#include "finder/finder_list.h"
#include "finder/finder_search_box.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_widget.h"
#include "formsearch/search_dlg.h"
#include "model/project.h"
#include "signpage/info_page.h"
#include "signpage/video_widget_vlc.h"
#include "shell/dialog_answerer.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QStatusBar>

using namespace WindowFixture;

class MainWindowWiringTest : public QObject
{
    Q_OBJECT

private:
    // Both are built again in init for each test. cleanup resets the window first, so it closes
    // while the dictionary folder still exists.
    std::unique_ptr<Dictionary> dictionary;
    std::unique_ptr<Window> fixture;

private Q_SLOTS:
    void init()
    {
        clearWindowSettings();
        dictionary = std::make_unique<Dictionary>(QStringLiteral("Wiring"));
        fixture = std::make_unique<Window>();
        fixture->open(dictionary->projectFile());
        // Every test below starts with the Wiring dictionary open in a shown window.
        QVERIFY(manager().currentProject());
    }

    void cleanup()
    {
        fixture.reset();
        dictionary.reset();
    }

    void openingShowsTheDictionary()
    {
        MainWindow &window = *fixture->window;
        // The title is the dictionary name followed by the program's name and version.
        QCOMPARE(window.windowTitle(), QStringLiteral("Wiring - Talvo™ 0.9.6 (260801)"));
        // The host records its calls in order. The first is the startup message about opening the
        // dictionary file, and completeStartup comes later.
        QVERIFY(fixture->host.calls.contains(QStringLiteral("completeStartup")));
        QVERIFY(fixture->host.calls.first().startsWith(QStringLiteral("startupMessage opening dictionary file:<br>")));
        QVERIFY(window.isVisible());
        // The count and dialect labels keep their surrounding spaces.
        QCOMPARE(window.message_lbl->text(), QStringLiteral("  3 Signs in dictionary    "));
        QCOMPARE(window.dialect_lbl->text(), QStringLiteral("  All dialects  "));
        // The folder path is HTML-escaped and followed by "/&nbsp;" in the label's rich text.
        QVERIFY(window.database_lbl->text().contains(dictionary->folder.dir().toHtmlEscaped() + QStringLiteral("/&nbsp;")));
        QCOMPARE(window.database_lbl->toolTip(), QStringLiteral("This dictionary can be edited."));
        QVERIFY(window.newSignAction->isEnabled());
        QVERIFY(window.searchSignsAction->isEnabled());
        QVERIFY(window.filterDialectsAction->isEnabled());
        QVERIFY(window.uploadToWebAction->isVisible());
        QVERIFY(window.finder_list->model()->rowCount() > 0);
    }

    // Every panel is empty before the window resets its title.
    void closingEmptiesThePanelsBeforeTheWindow()
    {
        MainWindow &window = *fixture->window;
        // Processing events lets the found sign reach the info page, so there is a page and a
        // player to empty.
        manager().findSignById(1);
        QApplication::processEvents();
        QVERIFY(window.infoPage->current_sign);
        QStringList seen;
        // Records the list, page and player state at the moment the title changes. Each entry
        // shows whether that panel was already empty.
        connect(&window, &QWidget::windowTitleChanged, this, [&] {
            seen << QStringLiteral("rows %1").arg(window.finder_list->model()->rowCount())
                 << QStringLiteral("page %1").arg(window.infoPage->pageLayout()->count() ? "full" : "empty")
                 << QStringLiteral("player %1").arg(window.player->next_media || window.player->current_media ? "full" : "empty");
        });
        manager().closeProject();
        // All three panels were empty when the title changed.
        QCOMPARE(seen, QStringList({"rows 0", "page empty", "player empty"}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Talvo™ 0.9.6 (260801)"));
        QVERIFY(!window.editSignAction->isEnabled());
        QVERIFY(!window.searchSignsAction->isEnabled());
        QVERIFY(!window.uploadToWebAction->isVisible());
        QCOMPARE(window.message_lbl->text(), QStringLiteral("  "));
        QCOMPARE(window.dialect_lbl->text(), QString());
        QCOMPARE(window.database_lbl->text(), QStringLiteral("  "));
    }

    // The window's own slot comes last: the gloss list has the filter when the
    // window's icon changes.
    void dialectFilterReachesThePanelsFirst()
    {
        MainWindow &window = *fixture->window;
        QList<QList<qint64>> finderFilters;
        // The action's changed signal fires when the window updates its icon. Recording the list's
        // filter then shows whether the list already had it.
        connect(window.filterDialectsAction, &QAction::changed, this,
                [&] { finderFilters << window.finder_list->dialect_filter; });
        emit window.filter_dialects({1});
        QVERIFY(!finderFilters.isEmpty());
        QCOMPARE(finderFilters.first(), QList<qint64>{1});
        // The dialect label is unchanged here; the test only shows that the list had the filter
        // before the icon changed.
        QCOMPARE(window.dialect_lbl->text(), QStringLiteral("  All dialects  "));
    }

    // The manager comes first: it holds the mark when the sign page hears of it.
    void deletionMarkReachesTheManagerFirst()
    {
        MainWindow &window = *fixture->window;
        QList<bool> managerMark;
        // Records the manager's delete_flag when the info page hears deleteSign, showing the
        // manager set it first.
        connect(window.infoPage, &InfoPage::deleteSign, this, [&] { managerMark << manager().delete_flag; });
        emit window.delete_sign(true);
        QCOMPARE(managerMark, QList<bool>{true});
        // A marked deletion disables the sign page, and unmarking enables it again.
        QVERIFY(!window.infoPage->isEnabled());
        emit window.delete_sign(false);
        QCOMPARE(managerMark, QList<bool>({true, false}));
        QVERIFY(window.infoPage->isEnabled());
    }

    // The window forgets its kept filter, then the gloss list
    // drops its own, then the finder toolbar's icons go back.
    void clearingTheSearchInOrder()
    {
        MainWindow &window = *fixture->window;
        // Puts a search filter in place on both the window and the list, and enables the preview
        // action as it would be after a search.
        window.parameter_filter = QList<qint64>{2};
        window.finder_list->setSearchFilter({2});
        window.switchFinderPreviewAction->setEnabled(true);
        QStringList seen;
        // The list's model reset marks when the list drops its filter. By then the window's kept
        // filter must already be gone.
        connect(window.finder_list->model(), &QAbstractItemModel::modelReset, this, [&] {
            seen << QStringLiteral("list: window filter %1").arg(window.parameter_filter ? "kept" : "gone");
        });
        connect(window.switchFinderPreviewAction, &QAction::changed, this, [&] {
            // Only changes that disable the action are logged, and the size cap stops later
            // changes from adding entries.
            if (!window.switchFinderPreviewAction->isEnabled() && seen.size() < 3)
                seen << QStringLiteral("icons: list filter %1")
                            .arg(window.finder_list->parameter_filter.isEmpty() ? "gone" : "kept");
        });
        emit window.search_dlg->clear_search();
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), QStringLiteral("list: window filter gone"));
        QCOMPARE(seen.last(), QStringLiteral("icons: list filter gone"));
        QVERIFY(!window.parameter_filter);
        QVERIFY(!window.switchFinderPreviewAction->isEnabled());
        // Clearing the search also empties the preview action's tooltip.
        QVERIFY(window.switchFinderPreviewAction->toolTip().isEmpty());
    }

    // The gloss text filter is empty before the search runs.
    void componentSearchClearsTheTextFilterFirst()
    {
        MainWindow &window = *fixture->window;
        // Sets a text filter, which the component search must clear.
        window.finder_list->search_box->setText(QStringLiteral("ban"));
        QList<bool> searchingWhenCleared;
        connect(window.finder_list->search_box, &QLineEdit::textChanged, this,
                [&] { searchingWhenCleared << fixture->host.searchingFlag; });
        // Forgets earlier changes so the first recorded change belongs to this search.
        fixture->host.searchingChanges.clear();
        emit window.search_dlg->search_signs({QStringLiteral("1000")});
        QCOMPARE(searchingWhenCleared, QList<bool>{false});
        // The window starts the search; the gloss list ends it once it has
        // selected the first sign found.
        QVERIFY(!fixture->host.searchingChanges.isEmpty());
        QVERIFY(fixture->host.searchingChanges.first());
        QVERIFY(!fixture->host.searchingFlag);
        // The search leaves a component filter on the list, an empty text box and an enabled
        // preview action that offers to remove the filter.
        QVERIFY(!window.finder_list->parameter_filter.isEmpty());
        QVERIFY(window.finder_list->search_box->text().isEmpty());
        QVERIFY(window.switchFinderPreviewAction->isEnabled());
        QCOMPARE(window.switchFinderPreviewAction->toolTip(), QStringLiteral("Remove search filter"));
    }

    void theSameSignIsLoadedOnce()
    {
        MainWindow &window = *fixture->window;
        manager().findSignById(2);
        QApplication::processEvents();
        const SignPtr shown = window.last_sign;
        QVERIFY(shown);
        QVERIFY(window.editSignAction->isEnabled());
        QVERIFY(window.switchCompAction->isEnabled());
        QVERIFY(!window.switchInfoAction->isEnabled());
        // Resetting the page's sign reveals whether the next emission rebuilds it.
        window.infoPage->current_sign.reset();
        // Sending the sign already shown leaves the page alone.
        emit manager().signs_found({shown});
        QVERIFY(!window.infoPage->current_sign); // not rebuilt
        // An empty result clears last_sign and disables the actions that need a sign.
        emit manager().signs_found({});
        QVERIFY(!window.last_sign);
        QVERIFY(!window.editSignAction->isEnabled());
        QVERIFY(!window.switchCompAction->isEnabled());
    }

    void switchingPagesAlternates()
    {
        MainWindow &window = *fixture->window;
        manager().findSignById(1);
        QApplication::processEvents();
        // Each call switches between the component page and the info page. The components list is
        // shown only with the component page.
        window.switchCompInfo();
        QCOMPARE(window.compInfoStack->currentWidget(), static_cast<QWidget *>(window.componentWidget));
        QVERIFY(window.switchInfoAction->isEnabled());
        QVERIFY(!window.switchCompAction->isEnabled());
        QVERIFY(!window.componentsList->isHidden());
        window.switchCompInfo();
        QCOMPARE(window.compInfoStack->currentWidget(), static_cast<QWidget *>(window.scrollArea));
        QVERIFY(window.componentsList->isHidden());
    }

    void managerMessagesInTheStatusBar()
    {
        MainWindow &window = *fixture->window;
        // A non-empty message turns the status bar red and hides the database label. An empty
        // message clears the bar and brings the label back.
        emit manager().show_message(QStringLiteral("Saving..."));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saving..."));
        QCOMPARE(window.statusBar()->styleSheet(), QStringLiteral("color:red;"));
        QVERIFY(window.database_lbl->isHidden());
        emit manager().show_message(QString());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        QCOMPARE(window.statusBar()->styleSheet(), QStringLiteral("color: palette(text);"));
        QVERIFY(!window.database_lbl->isHidden());
    }

    void dirtySignalEnablesSave()
    {
        MainWindow &window = *fixture->window;
        // The action is made visible because dirty only changes whether it is enabled.
        window.saveSignAction->setVisible(true); // as in editing mode
        emit manager().dirty(true);
        QVERIFY(window.saveSignAction->isEnabled());
        emit manager().dirty(false);
        QVERIFY(!window.saveSignAction->isEnabled());
    }

    // Closing the search dock hides the handshape choices only while the sign
    // information is the page shown.
    void closingTheSearchDock()
    {
        MainWindow &window = *fixture->window;
        manager().findSignById(1);
        QApplication::processEvents();
        // Showing and closing the dock saves its visibility as 1 and then 0.
        window.showSearchDlg();
        QVERIFY(window.search_dock->isVisible());
        QCOMPARE(getSettings()->value(QStringLiteral("MainWindow/SearchDock/Visible")).toInt(), 1);
        QVERIFY(!window.handshapeViewGroup->isHidden());
        window.search_dock->close();
        QVERIFY(!window.search_dock->isVisible());
        QCOMPARE(getSettings()->value(QStringLiteral("MainWindow/SearchDock/Visible")).toInt(), 0);
        // With the info page shown, closing the dock also hides the handshape group and the photo
        // help action.
        QVERIFY(window.handshapeViewGroup->isHidden());
        QVERIFY(!window.photoHelpAction->isVisible());

        // With the component page shown, closing the dock leaves the handshape group and photo
        // help visible.
        window.switchCompInfo(window.componentWidget);
        window.showSearchDlg();
        window.search_dock->close();
        QVERIFY(!window.handshapeViewGroup->isHidden());
        QVERIFY(window.photoHelpAction->isVisible());
    }

    // An aborted save gives the window back only when the save has returned.
    void anAbortedSaveKeepsTheWindowDisabledUntilItEnds()
    {
        MainWindow &window = *fixture->window;
        // A save is in progress: save_complete is false, and the window and its save action are
        // disabled.
        window.save_complete = false;
        window.setEnabled(false);
        window.saveSignAction->setVisible(true);
        window.saveSignAction->setEnabled(false);
        window.abortSave();
        // abortSave alone does not give the window back.
        QVERIFY(!window.isEnabled());
        QVERIFY(!window.saveSignAction->isEnabled());
        // The manager's save_finished marks the save complete and enables the window again.
        emit manager().save_finished();
        QVERIFY(window.save_complete);
        QVERIFY(window.isEnabled());
    }

    void toolsMenuEntries()
    {
        MainWindow &window = *fixture->window;
        // Separators are written as "-", so the expected list shows the menu's grouping.
        QMenu *menu = window.tools();
        QStringList names;
        for (QAction *action : menu->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(names, QStringList({"openProjectAction", "aboutProjectAction", "-", "newProjectAction",
                                     "importProjectAction", "exportProjectAction", "uploadToWebAction",
                                     "deleteProjectsAction", "-", "bulkSignVideoImportAction", "-",
                                     "editLangsAction", "editGramCatsAction", "editDialectsAction", "-",
                                     "aboutTalvoAction", "helpAction", "sendFeedbackAction", "reportErrorAction",
                                     "-", "closeTalvoAction"}));
        // The first entry is the active one when the menu is built.
        QCOMPARE(menu->activeAction(), window.openProjectAction);
        QVERIFY(window.exportProjectAction->isVisible());
        QVERIFY(window.editLangsAction->isVisible());
        QVERIFY(!window.reportErrorAction->isVisible());
        // An entry fires once and the menu closes.
        int helps = 0;
        connect(window.helpAction, &QAction::triggered, this, [&helps] { ++helps; });
        // Space triggers the active entry once, and QTRY_VERIFY waits for the menu to close.
        menu->setActiveAction(window.helpAction);
        QTest::keyClick(menu, Qt::Key_Space);
        QCOMPARE(helps, 1);
        QTRY_VERIFY(!menu->isVisible());

        // In editing mode the menu offers only the entries shown below.
        window.editing = true;
        QMenu *editingMenu = window.tools();
        names.clear();
        for (QAction *action : editingMenu->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(names, QStringList({"editGramCatsAction", "editDialectsAction", "-", "sendFeedbackAction", "-",
                                     "closeTalvoAction"}));
        // Closes the menu and leaves editing mode so the window is back in its normal state.
        editingMenu->close();
        window.editing = false;
    }

    // The originals of pictures converted while loading go, with a notice;
    // nothing outside the dictionary is touched on the word of the list.
    void convertedPicturesAreRemovedInsideTheDictionaryOnly()
    {
        MainWindow &window = *fixture->window;
        // A name with spaces and angle brackets, inside the dictionary's extra pictures folder.
        const QString inside = dictionary->folder.dir() + QStringLiteral("/_extra_pictures/old <1>.bmp");
        dictionary->folder.writeFile(QStringLiteral("_extra_pictures/old <1>.bmp"));
        const QString outside = TestRegistry::sandbox() + QStringLiteral("/elsewhere.bmp");
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Lists one picture inside the dictionary and one outside it as converted originals.
        manager().currentProject()->invalid_files = QStringList{inside, outside};
        DialogAnswerer::clearAsked();
        // Queues the answer to the notice about unreadable pictures.
        DialogAnswerer::answer(QStringLiteral("OK"));
        // Reporting the open names the files. It deletes only the one inside the dictionary and
        // empties invalid_files.
        window.onProjectOpen(true);
        const QString said = DialogAnswerer::askedTexts().join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QStringLiteral("The following picture files cannot be displayed by a web browser.")),
                 qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("old <1>.bmp")));
        QVERIFY(!QFileInfo::exists(inside));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(!manager().currentProject()->invalid_files);
    }

    void textFieldsAskForTheirKeyboard()
    {
        MainWindow &window = *fixture->window;
        // Both the info page and the finder's search box ask the host for a keyboard. An empty
        // QVariant arrives as nullopt, and the requests keep their order.
        emit window.infoPage->change_keyboard(QVariant(2));
        emit window.infoPage->change_keyboard(QVariant());
        emit window.finder_list->search_box->change_keyboard(1);
        QCOMPARE(fixture->host.keyboards, (QList<std::optional<int>>{2, std::nullopt, 1}));
    }
};

TALVO_APP_TEST(MainWindowWiringTest)

#include "tst_main_window_wiring.moc"
