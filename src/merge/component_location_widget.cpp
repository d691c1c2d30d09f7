/*
 * Builds a table cell that shows component codes. The constructor lays out a wrapping code list,
 * taking three parts of the width, beside a fixed 120×120 location view. It forwards clicks on
 * location items to that view, then fills both through setComponents. setComponents can be called
 * again to replace the codes; it wraps them in a throwaway sign of the current project, because
 * both widgets read codes from a sign.
 */
#include "merge/component_location_widget.h"

#include "formsearch/component_drop_widget.h"
#include "formsearch/location_scene.h"
#include "formsearch/location_view.h"
#include "manager/project_manager.h"
#include "merge/project_tree_view.h"
#include "model/project.h"
#include "model/sign_records.h"

#include <QHBoxLayout>

ComponentLocationWidget::ComponentLocationWidget(const Json &codes, ProjectTreeView &view, QWidget *parent)
    : QWidget(parent)
    , tree_view(view)
    , comp_widget(new ComponentDropWidget(view.manager(), this))
    , location_widget(new LocationView(view.manager(), false, this))
{
    setObjectName(QStringLiteral("ComponentLocationWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    // List items whose "new" property is true get a red border.
    setStyleSheet(QStringLiteral("QWidget{border: 0;} QListWidget::item[new='true']{border: 1px solid red;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    comp_widget->setObjectName(QStringLiteral("comp_widget"));
    comp_widget->setAttribute(Qt::WA_TranslucentBackground);
    comp_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    comp_widget->setWrapping(true);
    comp_widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comp_widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(comp_widget, 3, Qt::AlignTop);

    location_widget->setObjectName(QStringLiteral("location_widget"));
    location_widget->setFixedSize(120, 120);
    location_widget->setAttribute(Qt::WA_TranslucentBackground);
    layout->addWidget(location_widget, 1, Qt::AlignTop | Qt::AlignRight);

    connect(comp_widget, &ComponentDropWidget::locationItemClicked, location_widget,
            &LocationView::onLocationItemClicked);
    setComponents(codes);
}

void ComponentLocationWidget::setComponents(const Json &codes)
{
    // Non-array input and non-string entries are dropped, so malformed data shows an empty list.
    component_codes.clear();
    if (codes.is_array()) {
        for (const Json &code : codes) {
            if (code.is_string())
                component_codes << JsonStore::toQString(code);
        }
    }
    // The component widgets show a sign's codes: a sign holding these.
    SignPtr sign;
    // With no open project no sign is made; the list is reset with a null sign and the diagram is
    // hidden.
    if (Project *project = tree_view.manager().currentProject()) {
        sign = std::make_shared<Sign>(*project, nullptr);
        sign->component_codes = component_codes;
    }
    comp_widget->onModelReset(sign);
    const bool locations = sign && !ProjectManager::get_location_codes(*sign).isEmpty();
    // The diagram scene is reset only when there are location codes; otherwise it keeps its old
    // contents and is simply hidden.
    if (locations)
        location_widget->scene()->onModelReset(sign);
    location_widget->setVisible(locations);
}

#include "moc_component_location_widget.cpp"
