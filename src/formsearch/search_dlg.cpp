/*
 * The component search panel: a list of chosen codes with a clear button above a palette whose
 * last page is a location view. A change to the list runs onCompListChanged and then onSearch,
 * which emits search_signs. The results come back through onSignsFound, which narrows the palette
 * and the location scene to the codes the found signs use and labels each code with its count.
 * comps holds the current narrowing. When the palette refills by dialect it reads comps through
 * the narrowing callback and emits dialects_filtered, and then filterByDialects applies comps
 * again.
 */
#include "formsearch/search_dlg.h"

#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_item_list.h"
#include "formsearch/component_page.h"
#include "formsearch/location_scene.h"
#include "formsearch/location_view.h"
#include "formsearch/search_component_widget.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QSet>
#include <QVBoxLayout>

SearchDlg::SearchDlg(ProjectManager &manager, QWidget *parent)
    : QWidget(parent)
    , comp_search_list(new ComponentDropWidget(manager, this))
    , clear_btn(new ClearParametersButton(comp_search_list, this))
    , comp_widget(new SearchComponentWidget(manager, this))
    , location_widget(new LocationView(manager, true, this))
    , m_manager(manager)
{
    setFocusPolicy(Qt::NoFocus);
    comp_search_list->setObjectName(QStringLiteral("comp_search_list"));
    clear_btn->setObjectName(QStringLiteral("clear_btn"));
    comp_widget->setObjectName(QStringLiteral("comp_widget"));
    location_widget->setObjectName(QStringLiteral("location_widget"));
    comp_search_list->setEditable(true);
    comp_search_list->setWrapping(true);
    comp_search_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comp_search_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off and the height fixed at the minimum, the wrapping list stays one
    // size however many codes it holds.
    comp_search_list->setFixedHeight(comp_search_list->minimumHeight());
    clear_btn->setEnabled(false);
    // The two tooltip texts differ only in their blank padding and in how Right-click is written;
    // the constructor uses the first.
    setClearButtonToolTip(false);

    auto *listRow = new QHBoxLayout;
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->setSpacing(0);
    listRow->addWidget(comp_search_list);
    listRow->addWidget(clear_btn);
    auto *column = new QVBoxLayout(this);
    column->addLayout(listRow);
    column->addWidget(comp_widget);
    comp_widget->addLocationsPage(location_widget);

    LocationScene *scene = location_widget->scene();
    // This slot and onSearch share list_changed and run in connection order, so the narrowing is
    // updated before the search is emitted.
    connect(comp_search_list, &ComponentDropWidget::list_changed, this, &SearchDlg::onCompListChanged);
    // Every event on the list goes through eventFilter, which re-checks whether the list is empty.
    comp_search_list->installEventFilter(this);
    connect(clear_btn, &QPushButton::clicked, this, &SearchDlg::onClear);
    connect(this, &SearchDlg::project_open, comp_widget, &ComponentWidget::onProjectOpen);
    connect(this, &SearchDlg::project_closed, comp_widget, &ComponentWidget::onProjectClosed);
    connect(this, &SearchDlg::project_open, location_widget, &LocationView::onProjectOpen);
    connect(this, &SearchDlg::project_closed, location_widget, &LocationView::onProjectClosed);
    connect(comp_search_list, &ComponentDropWidget::list_changed, this, &SearchDlg::onSearch);
    connect(scene, &LocationScene::item_selected, comp_search_list, &ComponentDropWidget::onAddLocationItem);
    connect(comp_widget, &ComponentWidget::item_selected, comp_search_list, &ComponentDropWidget::onItemSelected);
    connect(comp_search_list, &ComponentDropWidget::show_change_location_details, comp_widget,
            &ComponentWidget::onShowChangeLocationDetails);
    connect(comp_search_list, &ComponentDropWidget::location_removed, scene, &LocationScene::deselectItem);
    connect(comp_search_list, &ComponentDropWidget::locationItemClicked, location_widget,
            &LocationView::onLocationItemClicked);
    connect(comp_widget, &SearchComponentWidget::dialects_filtered, this, &SearchDlg::filterByDialects);
    // The lambda reads comps when it is called, so each refill uses the narrowing current at that
    // moment.
    comp_widget->setNarrowing([this] { return comps; });
}

void SearchDlg::setClearButtonToolTip(bool afterLanguageChange)
{
    // The blanks widen the tooltip so that its lines do not wrap.
    if (afterLanguageChange) {
        clear_btn->setToolTip(tr("Click to remove all search parameters, or                 <br>Drag and drop a "
                                 "single parameter onto this icon to remove it.                <br>\"Right-click\" "
                                 "on a parameter also removes it."));
    } else {
        clear_btn->setToolTip(tr("Click to remove all search parameters, or             <br>Drag and drop a single "
                                 "parameter onto this icon to remove it.            <br>Right-click on a parameter "
                                 "also removes it."));
    }
}

void SearchDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setClearButtonToolTip(true);
    QWidget::changeEvent(event);
}

bool SearchDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == comp_search_list) {
        const bool empty = comp_search_list->count() == 0;
        // already_cleared makes clear_search fire once each time the list becomes empty, not on
        // every later event. The base result is returned, so no event is consumed.
        if (empty && !already_cleared) {
            already_cleared = true;
            emit clear_search();
            clear_btn->setEnabled(false);
        } else if (!empty && already_cleared) {
            already_cleared = false;
            clear_btn->setEnabled(true);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchDlg::onCompListChanged()
{
    // Clearing resets the locations, the counts and comps. With comps empty the dialect refill
    // keeps every used code, and its dialects_filtered signal then restores the counts.
    if (comp_search_list->code_list.isEmpty()) {
        clear_btn->setEnabled(false);
        location_widget->clearLocations();
        comps.clear();
        signs_found.clear();
        location_widget->scene()->setCountedSigns({});
        comp_widget->filterByDialects(comp_widget->dialect_filter);
        emit clear_search();
    } else {
        clear_btn->setEnabled(true);
        // Until results arrive, the palette narrows to the chosen codes themselves.
        showOnlyUsedComponents(comp_search_list->code_list);
    }
}

void SearchDlg::filterByDialects()
{
    showOnlyUsedComponents(comps);
}

void SearchDlg::showEvent(QShowEvent *event)
{
    // Location codes are read again because the project may have changed while the panel was
    // hidden.
    used_location_comps = m_manager.get_used_location_codes();
    showOnlyUsedComponents(comps);
    QWidget::showEvent(event);
}

void SearchDlg::onSearch()
{
    const ManagerHost *host = ManagerHost::installed();
    // No search is emitted while the host is closing or the manager is editing.
    if ((host && host->isClosing()) || m_manager.editing)
        return;
    emit search_signs(comp_search_list->code_list);
}

void SearchDlg::onSignsFound(const QList<SignPtr> &signs)
{
    // A result equal to the last one is ignored, so the narrowing and the message are not
    // repeated. last_signs is updated before the checks below, so a result dropped while the panel
    // is hidden still counts as seen.
    if (signs == last_signs)
        return;
    last_signs = signs;
    const ManagerHost *host = ManagerHost::installed();
    if (!host || host->currentSearchType() != QLatin1String("comp") || !isVisible() || !m_manager.currentProject())
        return;
    if (host->editing())
        updateComponents();
    signs_found.clear();
    for (const SignPtr &sign : signs) {
        // Null and empty signs are left out of both the counts and the narrowing.
        if (sign && !sign->empty)
            signs_found.append(sign);
    }
    location_widget->scene()->setCountedSigns(signs_found);
    if (!signs_found.isEmpty()) {
        QStringList codes;
        // Codes are joined with their repeats, so a code used by two found signs gets the label 2
        // in narrowPalette.
        for (const SignPtr &sign : std::as_const(signs_found))
            codes += sign->component_codes;
        showOnlyUsedComponents(codes);
    } else if (!comp_search_list->code_list.isEmpty()) {
        tellNoMoreSigns();
    }
}

void SearchDlg::tellNoMoreSigns()
{
    const ManagerHost *host = ManagerHost::installed();
    QMessageBox box(QMessageBox::Information, QStringLiteral(" "),
                    QCoreApplication::translate("EditProjectInfoDlg", "Your current search can find no more signs.")
                        + QStringLiteral("\n\n")
                        + QCoreApplication::translate("EditProjectInfoDlg", "Clear the search field to continue."),
                    QMessageBox::Ok, host ? host->mainWindow() : nullptr);
    box.setTextFormat(Qt::PlainText);
    DialogAnswerer::ask(box);
}

void SearchDlg::resetIcons()
{
    comp_search_list->resetIcons();
    comp_widget->resetIcons();
}

void SearchDlg::updateComponents()
{
    comp_widget->resetPages(true);
}

void SearchDlg::onProjectOpen(bool open)
{
    used_location_comps = m_manager.get_used_location_codes();
    // The narrowing runs before project_open reaches the palette and the location view.
    showOnlyUsedComponents();
    emit project_open(open);
}

void SearchDlg::onProjectClosed()
{
    used_location_comps.clear();
    emit project_closed();
}

void SearchDlg::onClear()
{
    clear_btn->setEnabled(false);
    comp_search_list->clearComponents();
}

void SearchDlg::showOnlyUsedComponents(const QStringList &codes)
{
    // Stored first so that later dialect refills and showEvent apply the same narrowing.
    comps = codes;
    narrowPalette(codes);
    narrowLocations(codes);
}

void SearchDlg::narrowPalette(const QStringList &codes)
{
    const QSet<QString> wanted(codes.cbegin(), codes.cend());
    for (ComponentPage *page : comp_widget->pages()) {
        for (ComponentItemList *list : page->lists()) {
            if (wanted.isEmpty()) {
                // No narrowing: every list shows its usage counts again.
                comp_widget->showCountList(true, list);
                continue;
            }
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem *item = list->item(row);
                const QString code = ComponentDropWidget::codeOf(item);
                const bool shown = wanted.contains(code);
                item->setHidden(!shown);
                // The number of found signs that use the code.
                if (shown)
                    item->setText(QString::number(codes.count(code)));
            }
        }
    }
}

void SearchDlg::narrowLocations(const QStringList &codes)
{
    LocationScene *scene = location_widget->scene();
    if (codes.isEmpty()) {
        const QSet<QString> used(used_location_comps.cbegin(), used_location_comps.cend());
        // With no codes, the scene shows the locations the project uses; otherwise it shows only
        // the given ones.
        scene->showLocations([&used](const QString &code) { return used.contains(code); });
    } else {
        const QSet<QString> wanted(codes.cbegin(), codes.cend());
        scene->showLocations([&wanted](const QString &code) { return wanted.contains(code); });
    }
    // Repaints the scene for the new selection.
    scene->update();
}

#include "moc_search_dlg.cpp"
