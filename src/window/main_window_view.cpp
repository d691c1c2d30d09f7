// What the user sees without changing the dictionary: the sign found, the
// component search and its filter, the page of the sign pane, the handshape
// choices, help and About.
#include "window/main_window.h"

#include "core/app_constants.h"
#include "core/settings_store.h"
#include "finder/finder_list.h"
#include "finder/finder_table_view.h"
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_widget.h"
#include "formsearch/location_scene.h"
#include "formsearch/location_view.h"
#include "formsearch/search_dlg.h"
#include "manager/project_manager.h"
#include "shell/about_dialog.h"
#include "shell/dialog_answerer.h"
#include "shell/shell_host.h"
#include "signpage/extra_media_selector.h"
#include "signpage/info_page.h"
#include "signpage/load_timer.h"
#include "signpage/video_widget_vlc.h"
#include "window/window_host.h"

#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>

namespace {

// Shortcut text in the platform's native form, appended to the page-switch tooltips.
QString ctrlRightText()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Right).toString(QKeySequence::NativeText);
}

} // namespace

// Both icons follow the filter state together; the tooltip names what a click on the filter action
// would do.
void MainWindow::setFilterIcons(bool on)
{
    switchFinderPreviewAction->setIcon(QIcon(on ? QStringLiteral(":/filter_on.png") : QStringLiteral(":/filter.png")));
    searchSignsAction->setIcon(QIcon(on ? QStringLiteral(":/search_on.png") : QStringLiteral(":/search.png")));
    switchFinderPreviewAction->setToolTip(on ? tr("Remove search filter") : tr("Apply search filter"));
}

void MainWindow::onSignsFound(const QList<SignPtr> &signs)
{
    // No sign: video stops, the filter toggle is disabled and every pane is reset to empty through
    // onModelReset.
    if (signs.isEmpty()) {
        stopVideo();
        switchFinderPreviewAction->setEnabled(false);
        setFilterIcons(false);
        onModelReset(SignPtr());
        return;
    }
    // Only the first sign is shown. A result whose first sign is already displayed changes
    // nothing, not even the filter icons.
    const SignPtr sign = signs.first();
    if (sign == last_sign)
        return;
    last_sign = sign;
    const bool filtered = !finder_list->parameter_filter.isEmpty();
    // The toggle is only enabled here, never disabled, so it stays enabled after a filter is
    // removed.
    if (filtered)
        switchFinderPreviewAction->setEnabled(true);
    setFilterIcons(filtered);
    onModelReset(sign);
    // edit_enable reaches the manager, then enterEditingMode. The zero timer runs after those
    // handlers return, so its settings for save and delete come after anything they set.
    const bool isNew = sign && sign->isNew;
    if (isNew)
        emit edit_enable();
    QTimer::singleShot(0, this, [this, isNew] {
        locationWidget->setEnabled(true);
        if (isNew) {
            saveSignAction->setEnabled(true);
            deleteSignAction->setEnabled(false);
        }
        QCoreApplication::processEvents();
    });
}

void MainWindow::onModelReset(const SignPtr &sign)
{
    // The load timer is held stopped while every pane reloads and is restarted only after the
    // player has the new sign.
    player->load_timer->stop();
    last_sign = sign;
    // The extra-media player is always emptied; only its selector gets the sign.
    exMediaWidget->onModelReset(SignPtr());
    exMediaSelector->onModelReset(sign);
    {
        // The blocker silences infoPage's signals during its reset, so receivers such as the
        // player's media loader get nothing from it.
        const QSignalBlocker quiet(infoPage);
        infoPage->onModelReset(sign, true);
    }
    locationWidget->scene()->onModelReset(sign);
    componentsList->onModelReset(sign);
    // Of the two page switches, the one leading to the page already shown is disabled and loses
    // its tooltip; with no sign both are disabled.
    if (sign) {
        editSignAction->setEnabled(!sign->isNew);
        const bool paletteShown = compInfoStack->currentWidget() == componentWidget;
        switchCompAction->setEnabled(!paletteShown);
        switchInfoAction->setEnabled(paletteShown);
        (paletteShown ? switchCompAction : switchInfoAction)->setToolTip(QString());
    } else {
        editSignAction->setEnabled(false);
        for (QAction *action : {switchCompAction, switchInfoAction}) {
            action->setEnabled(false);
            action->setToolTip(QString());
        }
    }
    player->onModelReset(sign);
    player->load_timer->start();
}

void MainWindow::showSearchDlg()
{
    // A visible search dock is left as it is, with its size and position unchanged.
    if (search_dlg->isVisible())
        return;
    auto settings = getSettings();
    // Geometry is restored before showing. The size, 600 by 400 by default, is applied after show.
    // Visible=1 is synced to settings first.
    search_dock->restoreGeometry(settings->value(QStringLiteral("MainWindow/SearchDock/Geometry")).toByteArray());
    const QSize size = settings->value(QStringLiteral("MainWindow/SearchDock/Size"), QSize(600, 400)).toSize();
    settings->setValue(QStringLiteral("MainWindow/SearchDock/Visible"), 1);
    settings->sync();
    ensureUsingActiveMonitor(search_dock);
    handshapeViewGroup->show();
    photoHelpAction->setVisible(true);
    search_dock->show();
    search_dlg->show();
    search_dock->resize(size);
    search_dock->setWindowTitle(tr("Search for Signs"));
}

void MainWindow::searchSigns(const QStringList &codes)
{
    // The host is told a search is running even for an empty code list, which then returns without
    // searching or changing the icons.
    if (host)
        host->setSearching(true);
    if (codes.isEmpty())
        return;
    pm.findSignsByComponents(codes);
    switchFinderPreviewAction->setEnabled(true);
    setFilterIcons(true);
}

void MainWindow::switchFinderPreview()
{
    // The active filter is saved in parameter_filter and removed. Otherwise a saved, non-empty
    // filter is put back. With neither, only events are processed.
    if (!finder_list->parameter_filter.isEmpty()) {
        parameter_filter = finder_list->parameter_filter;
        finder_list->setSearchFilter({});
        parameter_filter_on = false;
        setFilterIcons(false);
    } else if (parameter_filter && !parameter_filter->isEmpty()) {
        finder_list->setSearchFilter(*parameter_filter);
        parameter_filter_on = true;
        setFilterIcons(true);
    }
    QCoreApplication::processEvents();
}

void MainWindow::clearSearch()
{
    // Dropping the saved filter means switchFinderPreview cannot bring back a cleared search.
    parameter_filter.reset();
}

void MainWindow::onClearSearch()
{
    // Unlike setFilterIcons(false), this also disables the toggle and clears its tooltip.
    switchFinderPreviewAction->setEnabled(false);
    switchFinderPreviewAction->setIcon(QIcon(QStringLiteral(":/filter.png")));
    switchFinderPreviewAction->setToolTip(QString());
    searchSignsAction->setIcon(QIcon(QStringLiteral(":/search.png")));
}

void MainWindow::switchCompInfo(QWidget *page)
{
    // Any other argument, including null, flips the page: from the information page it goes to the
    // palette, and from the palette to the information page.
    if (page != scrollArea && page != componentWidget)
        page = compInfoStack->currentWidget() == scrollArea ? static_cast<QWidget *>(componentWidget) : scrollArea;
    // The list goes before the page changes: the pane never asks for the
    // list's room and the palette's own minimum at once.
    if (page == scrollArea) {
        componentsList->hide();
        keepSignPaneHeight();
    }
    compInfoStack->setCurrentWidget(page);
    // Without a sign shown neither page can be switched to.
    const bool signShown = last_sign != nullptr;
    // The handshape group stays while the search dock, which also shows it, is open.
    if (page == scrollArea) {
        switchCompAction->setEnabled(signShown);
        switchCompAction->setToolTip(tr("Show parameters") + QStringLiteral("   ") + ctrlRightText());
        switchInfoAction->setEnabled(false);
        switchInfoAction->setToolTip(QString());
        if (!search_dock->isVisible()) {
            handshapeViewGroup->hide();
            photoHelpAction->setVisible(false);
        }
        clearParamBtn->hide();
        if (editing) {
            addSenseAction->setVisible(true);
            onEnableBack(false);
        }
        return;
    }
    switchCompAction->setEnabled(false);
    switchCompAction->setToolTip(QString());
    switchInfoAction->setEnabled(signShown);
    switchInfoAction->setToolTip(tr("Show sign information") + QStringLiteral("   ") + ctrlRightText());
    handshapeViewGroup->show();
    photoHelpAction->setVisible(true);
    // photoHelp re-saves the current checkbox state and re-emits it to the handshape tooltips.
    photoHelp();
    componentsList->show();
    keepSignPaneHeight();
    if (editing) {
        addSenseAction->setVisible(false);
        clearParamBtn->show();
        onEnableBack(true);
    } else {
        clearParamBtn->hide();
    }
}

// The palette page shows the component list above the palette: the list
// takes its room from the palette's minimum height rather than from the
// window, so showing the palette (or the list growing on it) never makes the
// window taller. The information page gives the palette its own minimum.
void MainWindow::keepSignPaneHeight()
{
    // For example, a list minimum of 80 with spacing 6 gives 86; a stack hint of 300 then gives a
    // minimum of 214. A hidden list gives 0, and a hint at or below 86 gives 1.
    const int listRoom = componentsList->minimumHeight() + componentInfoWidget->layout()->spacing();
    const int height =
        componentsList->isHidden() ? 0 : std::max(1, compInfoStack->minimumSizeHint().height() - listRoom);
    if (compInfoStack->minimumHeight() != height)
        compInfoStack->setMinimumHeight(height);
}

void MainWindow::switchToComponents()
{
    switchCompInfo(componentWidget);
}

void MainWindow::onEnableBack(bool enable)
{
    // Shown only while editing the palette and when the component widget allows going back.
    compViewOrderChangeAction->setVisible(enable && componentWidget->enable_back);
}

void MainWindow::compViewOrderChange()
{
    // The action is updated before the signal, which makes the palette rebuild its pages.
    setCompViewOrderAction();
    emit compview_order_change();
}

void MainWindow::photoHelp()
{
    const bool show = photoHelpAction->isChecked();
    photoHelpAction->setToolTip(show ? tr("Hide Photos when pointer over handshape")
                                     : tr("Show Photos when pointer over handshape"));
    auto settings = getSettings();
    // The choice is stored as 1 or 0 under photoHelp and synced before the tooltips are told.
    settings->setValue(QStringLiteral("photoHelp"), show ? 1 : 0);
    settings->sync();
    emit photo_help_changed(show);
}

void MainWindow::handshapeViewChange()
{
    auto settings = getSettings();
    // Any stored value other than signwriting, including none, counts as photo, so the first call
    // switches to SignWriting. The action for the view now in use is disabled.
    const bool wasSignWriting =
        settings->value(QStringLiteral("componentView/imageType")).toString() == QLatin1String("signwriting");
    handshapePhotoViewAction->setEnabled(!wasSignWriting);
    handshapePhotoViewAction->setToolTip(wasSignWriting ? QString() : tr("Switch to Photo handshapes"));
    handshapeSymbolViewAction->setEnabled(wasSignWriting);
    handshapeSymbolViewAction->setToolTip(wasSignWriting ? tr("Switch to SignWriting handshapes") : QString());
    settings->setValue(QStringLiteral("componentView/imageType"),
                       wasSignWriting ? QStringLiteral("photo") : QStringLiteral("signwriting"));
    settings->sync();
    // All three handshape views reload their icons after the new type is synced.
    componentsList->resetIcons();
    componentWidget->resetIcons();
    search_dlg->resetIcons();
}

void MainWindow::showEmptyGlosses(bool show)
{
    finder_list->showEmptyGlosses(show);
    showEmptyGlossesBtn->setToolTip(show ? tr("Hide unglossed signs") : tr("Show unglossed signs"));
}

void MainWindow::onMainSplitterMoved(int, int index)
{
    // Only the divider with index 1 resizes the first column, to the finder's width minus 100; a
    // 400-wide finder gives a 300-wide column.
    if (index == 1)
        finder_list->finder_list->setColumnWidth(0, finder_widget->width() - 100);
}

void MainWindow::onHelpTalvo()
{
    helpTalvo();
}

void MainWindow::helpTalvo(const QString &page, const QString &anchor)
{
    // With no shell host installed, help does nothing.
    if (ShellHost *shellHost = ShellHost::installed())
        shellHost->openHelpPage(page, anchor);
}

void MainWindow::aboutTalvo()
{
    AboutTalvoDlg dialog(QLatin1String(PROGRAM_VERSION), QLatin1String(DISPLAY_VERSION), QLatin1String(BUILD_NUMBER),
                         this);
    DialogAnswerer::run(dialog);
}

void MainWindow::pauseVideo()
{
    player->pauseAtStart();
    exMediaWidget->pauseAtStart();
}

void MainWindow::stopVideo()
{
    // The extra-media player is stopped before the main player; pausing rewinds both to their
    // start.
    exMediaWidget->Stop();
    player->Stop();
}
