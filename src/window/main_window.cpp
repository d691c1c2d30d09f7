/*
 * Builds the main window in a fixed order: actions, toolbars and status bar first, then the three
 * panes of the central splitter (gloss list, the two players, the component and sign pane), then
 * the floating search dock, then connections and size policies. It saves and restores the window
 * and splitter layout through the settings, unless on the first run. It filters events of the
 * search dock, the transcode dock and the component pane, and tells the info page about size
 * changes. Whether there are unsaved edits is gathered from the child editors.
 */
#include "window/main_window.h"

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
#include "signpage/extra_media_selector.h"
#include "signpage/info_page.h"
#include "signpage/video_widget_vlc.h"
#include "window/alt_key_watcher.h"
#include "window/my_mac_toolbar.h"
#include "window/window_host.h"

#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QWidget *namedWidget(const char *name, QWidget *parent = nullptr)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QSplitter *namedSplitter(const char *name, Qt::Orientation orientation)
{
    auto *splitter = new QSplitter(orientation);
    splitter->setObjectName(QLatin1String(name));
    // With opaque resize the panes follow a dragged handle live. With collapsing off, no pane can
    // be dragged down to zero.
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

// Gives the panes of `splitter` the sizes that put its handles at
// `positions` (pixels from its start).
void placeHandles(QSplitter *splitter, const QList<int> &positions)
{
    // Example with a horizontal splitter 1000 wide, handles 5 wide and positions {250, 666}: the
    // sizes are 250, 666−255 = 411 and 1000−671 = 329. Positions that overlap give size 0, never a
    // negative one.
    const int total = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
    const int handle = splitter->handleWidth();
    QList<int> sizes;
    int start = 0;
    for (const int position : positions) {
        sizes << qMax(0, position - start);
        start = position + handle;
    }
    sizes << qMax(0, total - start);
    splitter->setSizes(sizes);
}

QString resolutionOf(const QScreen *screen)
{
    // A null screen gives an empty string; otherwise the result is like "1920x1080".
    if (!screen)
        return QString();
    return QStringLiteral("%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height());
}

} // namespace

MainWindow::MainWindow(ProjectManager &manager, WindowHost *windowHost, QWidget *parent)
    : QMainWindow(parent)
    , pm(manager)
    , host(windowHost)
{
    setObjectName(QStringLiteral("MainWindow"));
#if defined(Q_OS_MACOS)
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
#endif
    // The docks float; animating the layout would only move the central
    // splitter through an animation object while its children are shown.
    setAnimated(false);
    // These two are made first because buildPanes and buildSignPane lay their children into them.
    finder_widget = namedWidget("finder_widget");
    componentInfoWidget = namedWidget("componentInfoWidget");

    // The panes built below put finder_toolbar, componentInfoToolbar and compViewOrderChangeAction
    // into layouts, so these calls must come first. buildSignPane in turn uses locationWidget and
    // splitterMediaPlayers, which buildPanes makes.
    createActions();
    initialActions();
    createToolbars();
    createStatusbar();
#if defined(Q_OS_MACOS)
    setUnifiedTitleAndToolBarOnMac(false);
#endif
    buildPanes();
    buildSignPane();
    buildSearchDock();

    media_road = new MediaFileRoad(pm, *this, this);
    setConnections();
    setSizePolicies();
    switchCompInfo(scrollArea);
    QCoreApplication::processEvents();
    set_title();
    connect(this, &MainWindow::mw_size_change, infoPage, &InfoPage::onMWSizeChange);
    recordScreens();
    // The size and pane proportions of a window without saved geometry (and
    // without a window manager to maximise it): those of the default layout.
    const QSize built(1024, 720);
    resize(built);
    // With the 1024×720 size, the main panes get 256, 682−256 = 426 and 341, and the two players
    // get 360 each.
    splitterMain->setSizes({built.width() / 4, 2 * built.width() / 3 - built.width() / 4, built.width() / 3});
    splitterMediaPlayers->setSizes({built.height() / 2, built.height() / 2});

    // Alt alone opens the tools, wherever the keyboard focus is.
    auto *altWatcher = new AltKeyWatcher(this);
    // A filter on the application object sees the key events of every widget, wherever the focus
    // is.
    qApp->installEventFilter(altWatcher);
    connect(altWatcher, &AltKeyWatcher::altAlone, this, [this] {
        // Only the active main window reacts, so Alt alone in another top-level window opens
        // nothing here.
        if (isActiveWindow())
            openTools();
    });
}

MainWindow::~MainWindow() = default;

// Construction step 4: the gloss list, the two players and the strip.
void MainWindow::buildPanes()
{
    splitterMain = namedSplitter("splitterMain", Qt::Horizontal);
    setCentralWidget(splitterMain);

    finder_list = new FinderList(pm);
    finder_list->setObjectName(QStringLiteral("finder_list"));
    player = new Player(&pm, true);
    player->setObjectName(QStringLiteral("player"));
    player->setMediaChoice(this);
    exMediaWidget = new Player(&pm, false);
    exMediaWidget->setObjectName(QStringLiteral("exMediaWidget"));
    exMediaWidget->setMediaChoice(this);
    exMediaSelector = new ExtraMediaSelector(&pm);
    exMediaSelector->setObjectName(QStringLiteral("exMediaSelector"));
    exMediaSelector->setMediaChoice(this);
    // UniqueConnection keeps a repeated connect from loading each file twice.
    connect(exMediaSelector, &ExtraMediaSelector::loadMediaFile, exMediaWidget, &Player::onLoadMediaFile,
            Qt::UniqueConnection);
    connect(exMediaSelector, &ExtraMediaSelector::deletedOverlay, exMediaWidget, &Player::setDeletedOverlay);

    auto *exMediaContainer = namedWidget("exMediaContainer");
    exMediaContainer->setMinimumHeight(20);
    auto *exMediaLayout = new QVBoxLayout(exMediaContainer);
    exMediaLayout->setContentsMargins(0, 0, 0, 0);
    exMediaLayout->setSpacing(0);
    exMediaLayout->addWidget(exMediaWidget);
    exMediaLayout->addWidget(exMediaSelector);
    exMediaSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    locationWidget = new LocationView(pm);
    locationWidget->setObjectName(QStringLiteral("locationWidget"));

    auto *finderLayout = new QVBoxLayout(finder_widget);
    finderLayout->setContentsMargins(0, 0, 0, 0);
    finderLayout->setSpacing(0);
    finderLayout->addWidget(finder_toolbar);
    finderLayout->addWidget(finder_list);

    splitterMediaPlayers = namedSplitter("splitterMediaPlayers", Qt::Vertical);
    splitterMediaPlayers->addWidget(player);
    splitterMediaPlayers->addWidget(exMediaContainer);
}

// Construction steps 5 and 6: the palette, the sign page, the component list.
void MainWindow::buildSignPane()
{
    componentWidget = new ComponentWidget(pm, {compViewOrderChangeAction});
    componentWidget->setObjectName(QStringLiteral("componentWidget"));
    componentWidget->hide();
    infoPage = new InfoPage(pm);
    infoPage->setObjectName(QStringLiteral("infoPage"));
    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidget(infoPage);
    // The locations page is the component widget's only visible page, since its tab bar is hidden.
    componentWidget->addLocationsPage(locationWidget);
    componentWidget->setCurrentWidget(locationWidget);
    componentWidget->tabBar()->hide();
    compInfoStack = new QStackedWidget;
    compInfoStack->setObjectName(QStringLiteral("compInfoStack"));
    // The stack holds the component widget at index 0 and the sign page's scroll area at index 1.
    compInfoStack->addWidget(componentWidget);
    compInfoStack->addWidget(scrollArea);

    componentsList = new ComponentDropWidget(pm);
    componentsList->setObjectName(QStringLiteral("componentsList"));
    // Choosing a location in the scene adds it to the component list.
    connect(locationWidget->scene(), &LocationScene::item_selected, componentsList,
            &ComponentDropWidget::onAddLocationItem);
    clearParamBtn = new ClearParametersButton(componentsList);
    clearParamBtn->setObjectName(QStringLiteral("clearParamBtn"));
    clearParamBtn->setIcon(QIcon(QStringLiteral(":/trash20.png")));
    clearParamBtn->setToolTip(tr("Click to remove all indexing parameters, or             \n"
                                 "Drag and drop a single parameter onto this icon to remove it.            \n"
                                 "\"Right-click\" on a parameter also removes it."));

    auto *paneLayout = new QVBoxLayout(componentInfoWidget);
    paneLayout->setContentsMargins(3, 3, 3, 3);
    paneLayout->setSpacing(7);
    paneLayout->addWidget(componentInfoToolbar);
    auto *listRow = new QHBoxLayout;
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->addWidget(componentsList);
    listRow->addWidget(clearParamBtn);
    paneLayout->addLayout(listRow);
    paneLayout->addWidget(compInfoStack);

    // The order here gives the three pane indices (gloss list, players, component pane) that the
    // sizes in the constructor and in defaultSettings rely on.
    splitterMain->addWidget(finder_widget);
    splitterMain->addWidget(splitterMediaPlayers);
    splitterMain->addWidget(componentInfoWidget);
    QCoreApplication::processEvents();
}

// Construction step 7: the floating search dock.
void MainWindow::buildSearchDock()
{
    search_dlg = new SearchDlg(pm);
    search_dlg->setObjectName(QStringLiteral("search_dlg"));
    search_dock = new QDockWidget(search_dlg->windowTitle(), this);
    search_dock->setObjectName(QStringLiteral("search_dock"));
    search_dock->setFeatures(QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
    // With no allowed dock area and floating on, the search dock can never be docked; closing only
    // hides it.
    search_dock->setAllowedAreas(Qt::NoDockWidgetArea);
    search_dock->setFloating(true);
    search_dock->setWidget(search_dlg);
    search_dock->hide();
    // The main window filters the dock's events; see eventFilter.
    search_dock->installEventFilter(this);
}

void MainWindow::setSizePolicies()
{
    splitterMain->setChildrenCollapsible(false);
    splitterMediaPlayers->setChildrenCollapsible(false);
    const QList<QWidget *> expanding{player, exMediaWidget, componentWidget, locationWidget, compInfoStack,
                                     scrollArea, infoPage, splitterMediaPlayers};
    for (QWidget *widget : expanding)
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The gloss list and its container stay between 20 and 700 pixels wide. The Minimum policy
    // lets them grow but not shrink below their size hint.
    for (QWidget *widget : {static_cast<QWidget *>(finder_list), finder_widget}) {
        widget->setMinimumWidth(20);
        widget->setMaximumWidth(700);
        widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    }
    player->setMinimumHeight(28);
    // At a fixed 70 pixels, with wrapping and no scroll bars, the parameters wrap into rows inside
    // that height.
    componentsList->setFixedHeight(70);
    componentsList->setWrapping(true);
    componentsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    componentsList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    componentsList->setDragDropMode(QAbstractItemView::DragOnly);
    componentsList->setSelectionMode(QAbstractItemView::SingleSelection);
    componentsList->setStyleSheet(QStringLiteral("border-style:hidden"));
    componentInfoWidget->setMinimumWidth(20);
    // The filter catches the pane's layout requests, which keepSignPaneHeight answers.
    componentInfoWidget->installEventFilter(this);
    scrollArea->setBackgroundRole(QPalette::Base);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MainWindow::recordScreens()
{
    // The window's and the search dock's screens, with their resolutions, are noted as they are at
    // construction.
    current_screen = screen();
    current_resolution = resolutionOf(current_screen);
    current_search_screen = search_dock->screen();
    current_search_resolution = resolutionOf(current_search_screen);
}

// ---- editing state -----------------------------------------------------------

bool MainWindow::dirty() const
{
    // Nothing counts as unsaved unless editing is on. Then any one of the six editors being dirty
    // makes the whole window dirty.
    if (!editing)
        return false;
    return infoPage->dirty() || componentsList->dirty() || locationWidget->dirty() || exMediaWidget->dirty()
        || player->dirty() || exMediaSelector->dirty();
}

// ---- layout and settings -----------------------------------------------------

void MainWindow::defaultSettings(bool _max)
{
    // The width and height below are read after the optional maximise.
    if (_max)
        showMaximized();
    const int width = this->width();
    const int height = this->height();
    // Handle 2 first: the panes' minimum and maximum sizes may then shift
    // the final positions.
    placeHandles(splitterMain, {splitterMain->sizes().value(0), 2 * width / 3});
    placeHandles(splitterMediaPlayers, {height / 2});
    // For a width of 1200, the first pass keeps handle 1 and moves handle 2 to 800. This pass puts
    // handle 1 at 300 and handle 2 at 800 again.
    placeHandles(splitterMain, {width / 4, 2 * width / 3});
    finder_list->defaultSettings();
    infoPage->adjustSize();
}

void MainWindow::resetGui()
{
    // Resetting lays the panes out as by default without maximising the window.
    defaultSettings(false);
}

void MainWindow::restoreSettings()
{
    auto settings = getSettings();
    // When FirstRun is missing it counts as 1, so nothing is restored and the built default layout
    // stays. Only a stored 0 restores the layout.
    if (settings->value(QStringLiteral("FirstRun"), 1).toInt() != 0)
        return;
    restoreGeometry(settings->value(QStringLiteral("MainWindow/Geometry")).toByteArray());
    restoreState(settings->value(QStringLiteral("MainWindow/State")).toByteArray());
    // The keys "Splitter" and "Splitter_2" are the ones setStates writes.
    splitterMain->restoreState(settings->value(QStringLiteral("MainWindow/Splitter/State")).toByteArray());
    splitterMediaPlayers->restoreState(settings->value(QStringLiteral("MainWindow/Splitter_2/State")).toByteArray());
}

void MainWindow::setStates()
{
    // Pending events are handled before the geometry and states are read.
    QCoreApplication::processEvents();
    auto settings = getSettings();
    settings->setValue(QStringLiteral("MainWindow/Geometry"), saveGeometry());
    // ScreenPos is the window's centre in global coordinates.
    settings->setValue(QStringLiteral("MainWindow/ScreenPos"), mapToGlobal(rect().center()));
    settings->setValue(QStringLiteral("MainWindow/State"), saveState());
    settings->setValue(QStringLiteral("MainWindow/Splitter/State"), splitterMain->saveState());
    settings->setValue(QStringLiteral("MainWindow/Splitter_2/State"), splitterMediaPlayers->saveState());
    // Syncing writes the settings out at once instead of waiting.
    settings->sync();
}

// ---- events --------------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The signal carries whether the window is maximised; the constructor connects it to
    // InfoPage::onMWSizeChange.
    emit mw_size_change(isMaximized());
    QMainWindow::resizeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    // The override cursor is restored on the first show only; later shows leave the cursor stack
    // alone.
    if (!cursor_restored) {
        cursor_restored = true;
        QGuiApplication::restoreOverrideCursor();
    }
    QCoreApplication::processEvents();
    QMainWindow::showEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A dock filter that returns true swallows the event; otherwise it goes on to the checks below
    // and the base class.
    if (watched == search_dock && filterSearchDockEvent(event))
        return true;
    // Checking `watched` for null keeps a null watched object from matching a transcode dock that
    // no longer exists.
    if (watched && watched == transcode_settings_dock.data() && filterTranscodeDockEvent(event))
        return true;
    // The component list's height follows its items and width.
    if (watched == componentInfoWidget && event->type() == QEvent::LayoutRequest)
        keepSignPaneHeight();
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::projectOpen() const
{
    // A project counts as open exactly when the manager has a current project.
    return pm.currentProject() != nullptr;
}

#include "moc_main_window.cpp"
