#include "formsearch/component_widget.h"

#include "core/settings_store.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/form_search_rules.h"
#include "manager/location_codes.h"
#include "manager/project_manager.h"

#include <QEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kLocationsTab = 2;

} // namespace

ComponentWidget::ComponentWidget(ProjectManager &manager, const QList<QAction *> &handshapeActions, QWidget *parent)
    : QTabWidget(parent)
    , signtypePage(new QWidget)
    , handshapePage(new QWidget)
    , motionPage(new QWidget)
    , faceheadPage(new QWidget)
    , use_photo_help(getSettings()->value(QStringLiteral("photoHelp"), 1).toInt() != 0)
    , m_manager(manager)
{
    auto *handshapeLayout = new QVBoxLayout(handshapePage);
    handshapeLayout->setContentsMargins(0, 0, 0, 0);
    handshapeLayout->setSpacing(0);
    auto *handshapeBar = new QToolBar(handshapePage);
    handshapeBar->addActions(handshapeActions);
    handshapeLayout->addWidget(handshapeBar);
    handshapeLayout->addStretch();
    addTab(signtypePage, QString());
    addTab(handshapePage, QString());
    addTab(motionPage, QString());
    addTab(faceheadPage, QString());
    setTabPosition(QTabWidget::North);
    setStyleSheet(QStringLiteral("color: palette(text); QTabWidget, LocationView {background-color: palette(base);}"));
    setTabTexts();
}

void ComponentWidget::setTabTexts()
{
    const QList<std::pair<QWidget *, QString>> tabs{{signtypePage, tr("Sign types")},
                                                    {handshapePage, tr("Handshapes")},
                                                    {locations_page, tr("Locations")},
                                                    {motionPage, tr("Motion")},
                                                    {faceheadPage, tr("Face/head/body")}};
    for (const auto &[page, text] : tabs) {
        const int index = page ? indexOf(page) : -1;
        if (index < 0)
            continue;
        setTabText(index, text);
        setTabToolTip(index, text);
    }
}

void ComponentWidget::addLocationsPage(QWidget *page)
{
    locations_page = page;
    insertTab(kLocationsTab, page, QString());
    setTabTexts();
}

void ComponentWidget::locateSymbol(QListWidgetItem *item)
{
    if (locations_page && LocationCodes::isLocationCode(ComponentDropWidget::codeOf(item)))
        setCurrentWidget(locations_page);
}

void ComponentWidget::onShowChangeLocationDetails(bool show)
{
    show_change_location_details = show;
}

void ComponentWidget::onProjectOpen(bool open)
{
    if (open && m_manager.currentProject())
        dialect_filter.clear();
}

void ComponentWidget::filterByDialects(const QList<qint64> &dialectIds)
{
    dialect_filter = FormSearch::effectiveDialectFilter(m_manager, dialectIds);
}

void ComponentWidget::resetHandshapeToolTips(bool photos)
{
    use_photo_help = photos;
}

void ComponentWidget::resetPages(bool)
{
    // The handshape page is back at its groups: nothing to go back to.
    enable_back = 0;
    if (editing)
        emit enableBack(false);
}

void ComponentWidget::enterEditingMode()
{
    editing = true;
    resetPages(true);
}

void ComponentWidget::leaveEditingMode()
{
    editing = false;
    resetPages(true);
}

void ComponentWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTabTexts();
    QTabWidget::changeEvent(event);
}
