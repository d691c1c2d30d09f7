#include "formsearch/search_dlg.h"

#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/location_scene.h"
#include "formsearch/location_view.h"
#include "formsearch/search_component_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SearchDlg::SearchDlg(ProjectManager &manager, QWidget *parent)
    : QWidget(parent)
    , comp_search_list(new ComponentDropWidget(manager, this))
    , clear_btn(new ClearParametersButton(comp_search_list, this))
    , comp_widget(new SearchComponentWidget(manager, this))
    , location_widget(new LocationView(manager, true, this))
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
    comp_search_list->setFixedHeight(comp_search_list->minimumHeight());
    clear_btn->setEnabled(false);

    auto *listRow = new QHBoxLayout;
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->setSpacing(0);
    listRow->addWidget(comp_search_list);
    listRow->addWidget(clear_btn);
    auto *column = new QVBoxLayout(this);
    column->addLayout(listRow);
    column->addWidget(comp_widget);
    comp_widget->addLocationsPage(location_widget);

    connect(clear_btn, &QPushButton::clicked, this, &SearchDlg::onClear);
    connect(this, &SearchDlg::project_open, comp_widget, &ComponentWidget::onProjectOpen);
    connect(this, &SearchDlg::project_closed, comp_widget, &ComponentWidget::onProjectClosed);
    connect(this, &SearchDlg::project_open, location_widget, &LocationView::onProjectOpen);
    connect(this, &SearchDlg::project_closed, location_widget, &LocationView::onProjectClosed);
    connect(location_widget->scene(), &LocationScene::item_selected, comp_search_list,
            &ComponentDropWidget::onAddLocationItem);
    connect(comp_widget, &ComponentWidget::item_selected, comp_search_list, &ComponentDropWidget::onItemSelected);
    connect(comp_search_list, &ComponentDropWidget::show_change_location_details, comp_widget,
            &ComponentWidget::onShowChangeLocationDetails);
    connect(comp_search_list, &ComponentDropWidget::location_removed, location_widget->scene(),
            &LocationScene::deselectItem);
    connect(comp_search_list, &ComponentDropWidget::locationItemClicked, location_widget,
            &LocationView::onLocationItemClicked);
}

void SearchDlg::onProjectOpen(bool open)
{
    emit project_open(open);
}

void SearchDlg::onProjectClosed()
{
    emit project_closed();
}

void SearchDlg::onSignsFound(const QList<SignPtr> &signs)
{
    last_signs = signs;
}

void SearchDlg::onClear()
{
    clear_btn->setEnabled(false);
    comp_search_list->clearComponents();
}

void SearchDlg::resetIcons()
{
    comp_search_list->resetIcons();
    comp_widget->resetIcons();
}
