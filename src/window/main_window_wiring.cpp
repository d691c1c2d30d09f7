// The switchboard: every connection between the manager, the panels and the
// window, made once while the window is built. Where one signal has several
// receivers they are connected (and so called) in this order: the panels
// before the window's own slot, the manager first for a deletion mark.
#include "window/main_window.h"

#include "finder/finder_list.h"
#include "finder/finder_search_box.h"
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_widget.h"
#include "formsearch/location_view.h"
#include "formsearch/search_component_widget.h"
#include "formsearch/search_dlg.h"
#include "manager/project_manager.h"
#include "signpage/extra_media_selector.h"
#include "signpage/info_page.h"
#include "signpage/video_widget_vlc.h"
#include "window/window_host.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

void MainWindow::setConnections()
{
    // Qt calls slots in connection order, so with direct connections the manager enters or leaves
    // editing mode before the window does. Leaving also reaches the media road last, which closes
    // a file chooser shown while editing.
    connect(this, &MainWindow::edit_enable, &pm, &ProjectManager::enterEditingMode);
    connect(this, &MainWindow::edit_disable, &pm, &ProjectManager::leaveEditingMode);
    connect(this, &MainWindow::edit_enable, this, &MainWindow::enterEditingMode);
    connect(this, &MainWindow::edit_disable, this, &MainWindow::leaveEditingMode);
    connect(this, &MainWindow::edit_disable, media_road, &MediaFileRoad::onEditDisable);
    connectProjectSignals();
    connectPanelSignals();
    connectSearchSignals();
    connectKeyboards();
}

// A dictionary opened, closed, changed and reloaded, and signs found.
void MainWindow::connectProjectSignals()
{
    // Each panel hears of the open project before the window's own onProjectOpen runs.
    connect(this, &MainWindow::project_open, finder_list, &FinderList::onProjectOpen);
    connect(this, &MainWindow::project_open, locationWidget, &LocationView::onProjectOpen);
    connect(this, &MainWindow::project_open, componentWidget, &ComponentWidget::onProjectOpen);
    connect(this, &MainWindow::project_open, search_dlg, &SearchDlg::onProjectOpen);
    connect(this, &MainWindow::project_open, this, &MainWindow::onProjectOpen);

    // The players and the media selector are reset first, then the finder, the location and
    // palette views, search and the information page, with the window last.
    connect(&pm, &ProjectManager::project_closed, exMediaWidget, &Player::onProjectClosed);
    connect(&pm, &ProjectManager::project_closed, exMediaSelector, &ExtraMediaSelector::onProjectClosed);
    connect(&pm, &ProjectManager::project_closed, player, &Player::onProjectClosed);
    connect(&pm, &ProjectManager::project_closed, finder_list, &FinderList::onProjectClosed);
    connect(&pm, &ProjectManager::project_closed, locationWidget, &LocationView::onProjectClosed);
    connect(&pm, &ProjectManager::project_closed, componentWidget, &ComponentWidget::onProjectClosed);
    connect(&pm, &ProjectManager::project_closed, search_dlg, &SearchDlg::onProjectClosed);
    connect(&pm, &ProjectManager::project_closed, infoPage, &InfoPage::onProjectClosed);
    connect(&pm, &ProjectManager::project_closed, this, &MainWindow::onProjectClosed);
    connect(&pm, &ProjectManager::project_changed, this, &MainWindow::onProjectChanged);

    connect(&pm, &ProjectManager::search_lang_change, finder_list, &FinderList::onSearchLangChange);
    connect(&pm, &ProjectManager::font_size_change, finder_list, &FinderList::onFontSizeChange);
    connect(&pm, &ProjectManager::font_family_change, finder_list, &FinderList::onFontFamilyChange);
    // The finder list is rebuilt before the sign count is read again.
    connect(&pm, &ProjectManager::project_reloaded, finder_list, &FinderList::setupList);
    connect(&pm, &ProjectManager::project_reloaded, this, &MainWindow::updateSignCount);

    // The search dialog and the finder see the result before onSignsFound shows its first sign.
    connect(&pm, &ProjectManager::signs_found, search_dlg, &SearchDlg::onSignsFound);
    connect(&pm, &ProjectManager::signs_found, finder_list, &FinderList::onSignsFound);
    connect(&pm, &ProjectManager::signs_found, this, &MainWindow::onSignsFound);
}

// The panels among themselves, messages, the dialect filter,
// the deletion mark, the save road and the handshape tooltips.
void MainWindow::connectPanelSignals()
{
    // A palette selection is mirrored in the component list; a double-click on the list switches
    // to the palette page.
    connect(componentWidget, &ComponentWidget::item_selected, componentsList, &ComponentDropWidget::onItemSelected);
    connect(componentsList, &ComponentDropWidget::show_change_location_details, componentWidget,
            &ComponentWidget::onShowChangeLocationDetails);
    connect(componentsList, &QListWidget::itemDoubleClicked, this, &MainWindow::switchToComponents);
    connect(componentsList, &ComponentDropWidget::location_removed, locationWidget, &LocationView::onLocationRemoved);
    connect(componentsList, &ComponentDropWidget::locationItemClicked, locationWidget,
            &LocationView::onLocationItemClicked);
    // Using componentWidget as the context drops the connection when that widget is destroyed; the
    // signal carries nothing the lambda needs.
    connect(this, &MainWindow::compview_order_change, componentWidget, [this] { componentWidget->resetPages(); });
    // The media's second argument is dropped; the player only needs the media object.
    connect(infoPage, &InfoPage::loadMediaFile, player,
            [this](const MediaObject &media, const QString &) { player->onLoadMediaFile(media); });
    connect(&pm, &ProjectManager::show_message, this, &MainWindow::onShowMessage);
    connect(&pm, &ProjectManager::show_warning, this, &MainWindow::onShowWarning);
    connect(&pm, &ProjectManager::show_info, this, &MainWindow::onShowInfo);

    // Nine receivers filter by dialect: eight views, in the main window and in the search dialog,
    // and then the window itself.
    connect(this, &MainWindow::filter_dialects, finder_list, &FinderList::filterByDialects);
    connect(this, &MainWindow::filter_dialects, componentWidget, &ComponentWidget::filterByDialects);
    connect(this, &MainWindow::filter_dialects, locationWidget, &LocationView::filterByDialects);
    connect(this, &MainWindow::filter_dialects, search_dlg->comp_widget, &SearchComponentWidget::filterByDialects);
    connect(this, &MainWindow::filter_dialects, search_dlg->location_widget, &LocationView::filterByDialects);
    connect(this, &MainWindow::filter_dialects, search_dlg->comp_search_list, &ComponentDropWidget::filterByDialects);
    connect(this, &MainWindow::filter_dialects, infoPage, &InfoPage::filterByDialects);
    connect(this, &MainWindow::filter_dialects, componentsList, &ComponentDropWidget::filterByDialects);
    connect(this, &MainWindow::filter_dialects, this, &MainWindow::filterByDialects);
    connect(splitterMain, &QSplitter::splitterMoved, this, &MainWindow::onMainSplitterMoved);
    connect(&pm, &ProjectManager::dirty, this, &MainWindow::onModelDirty);

    // The manager handles a deletion mark before any view or player.
    connect(this, &MainWindow::delete_sign, &pm, &ProjectManager::onDeleteSign);
    connect(this, &MainWindow::delete_sign, infoPage, &InfoPage::onDeleteSign);
    connect(this, &MainWindow::delete_sign, componentsList, &ComponentDropWidget::onDeleteSign);
    connect(this, &MainWindow::delete_sign, locationWidget, &LocationView::onDeleteSign);
    connect(this, &MainWindow::delete_sign, search_dlg->comp_search_list, &ComponentDropWidget::onDeleteSign);
    connect(this, &MainWindow::delete_sign, search_dlg->location_widget, &LocationView::onDeleteSign);
    connect(this, &MainWindow::delete_sign, exMediaWidget, &Player::onDeleteSign);
    connect(this, &MainWindow::delete_sign, player, &Player::onDeleteSign);

    // The JSON texts from the player are converted by sentenceTexts before they reach the
    // information page.
    connect(player, &Player::amendCurrentVideo, infoPage,
            [this](const MediaObject &media, int response, const Json &texts) {
                infoPage->onCurrentVideoAmended(media, response, sentenceTexts(texts));
            });
    connect(&pm, &ProjectManager::save_finished, this, &MainWindow::onSaveFinished);
    connect(infoPage, &InfoPage::add_sentence, this, &MainWindow::onAddSentence);
    connect(infoPage, &InfoPage::sense_changed, finder_list, &FinderList::onSenseChanged);
    connect(&pm, &ProjectManager::newSentence, infoPage, &InfoPage::onNewSentence);
    connect(&pm, &ProjectManager::newSense, infoPage, &InfoPage::onNewSense);
    // Tabbing out of the finder moves focus to the information page.
    connect(finder_list, &FinderList::loseTabFocus, infoPage, [this] { infoPage->setFocus(); });
    // The unglossed-signs button is visible only while the finder reports such signs.
    connect(finder_list, &FinderList::has_unglossed_signs, showEmptyGlossesBtn, &QWidget::setVisible);

    // Four handshape views refresh their tooltips when photo help is turned on or off.
    connect(this, &MainWindow::photo_help_changed, componentWidget, &ComponentWidget::resetHandshapeToolTips);
    connect(this, &MainWindow::photo_help_changed, componentsList, &ComponentDropWidget::resetHandshapeToolTips);
    connect(this, &MainWindow::photo_help_changed, search_dlg->comp_widget,
            &SearchComponentWidget::resetHandshapeToolTips);
    connect(this, &MainWindow::photo_help_changed, search_dlg->comp_search_list,
            &ComponentDropWidget::resetHandshapeToolTips);
}

// The search panel, the screens and the clear button.
void MainWindow::connectSearchSignals()
{
    // On clearing, the saved filter is dropped first, then the finder is cleared, then the icons
    // and the toggle are reset.
    connect(search_dlg, &SearchDlg::clear_search, this, &MainWindow::clearSearch);
    connect(search_dlg, &SearchDlg::clear_search, finder_list, &FinderList::onClearSearch);
    connect(search_dlg, &SearchDlg::clear_search, this, &MainWindow::onClearSearch);
    // The finder's text box is emptied before searchSigns filters by components.
    connect(search_dlg, &SearchDlg::search_signs, finder_list->search_box, &QLineEdit::clear);
    connect(search_dlg, &SearchDlg::search_signs, this, &MainWindow::searchSigns);
    // Adding or removing a screen calls the same handler.
    connect(qApp, &QGuiApplication::screenAdded, this, &MainWindow::onScreenCountChanged);
    connect(qApp, &QGuiApplication::screenRemoved, this, &MainWindow::onScreenCountChanged);
    // The clear button empties locations before components.
    connect(clearParamBtn, &QPushButton::clicked, locationWidget, &LocationView::clearLocations);
    connect(clearParamBtn, &QPushButton::clicked, componentsList, &ComponentDropWidget::clearComponents);
}

// The text fields ask for the keyboard of their written language.
void MainWindow::connectKeyboards()
{
    // Without a host, neither keyboard switching nor the finder's search state is connected. The
    // lambdas reach host each time they run.
    if (!host)
        return;
    connect(infoPage, &InfoPage::change_keyboard, this, [this](const QVariant &language) {
        // An invalid language value asks for no particular keyboard, passed on as nullopt.
        host->changeKeyboard(language.isValid() ? std::optional<int>(language.toInt()) : std::nullopt);
    });
    connect(finder_list->search_box, &FinderSearchBox::change_keyboard, this,
            [this](int language) { host->changeKeyboard(language); });
    // The finder gets three callbacks: the current search type, whether a search is on, and a
    // setter for that.
    finder_list->setSearchState({[this] { return host->currentSearchType(); }, [this] { return host->isSearching(); },
                                 [this](bool on) { host->setSearching(on); }});
}
