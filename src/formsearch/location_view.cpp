#include "formsearch/location_view.h"

#include "formsearch/form_search_rules.h"
#include "formsearch/location_scene.h"
#include "manager/location_codes.h"
#include "manager/project_manager.h"

#include <QCoreApplication>

LocationView::LocationView(ProjectManager &manager, bool searching, QWidget *parent)
    : QGraphicsView(parent)
    , m_manager(manager)
    , m_scene(new LocationScene(manager, searching, this))
{
    setScene(m_scene);
    setBackgroundRole(QPalette::Base);
}

Json LocationView::getSignData() const
{
    Json codes = Json::array();
    for (const QString &code : m_scene->getSelectedCodes())
        codes.push_back(JsonStore::fromQString(code));
    return Json{{"componentCodes", codes}};
}

bool LocationView::dirty() const
{
    const QStringList stored =
        LocationCodes::get_location_codes_from_list(FormSearch::storedCodes(m_manager.sign));
    return !FormSearch::sameCodes(stored, m_scene->getSelectedCodes());
}

QStringList LocationView::getSelectedCodes() const
{
    return m_scene->getSelectedCodes();
}

void LocationView::onLocationRemoved(const QString &code)
{
    m_scene->deselectItem(code);
    emit m_scene->item_selected(code, false);
}

void LocationView::onLocationItemClicked(const QString &code)
{
    m_scene->highLiteItem(code);
}

void LocationView::filterByDialects(const QList<qint64> &dialectIds)
{
    m_scene->filterByDialects(dialectIds);
}

void LocationView::onProjectOpen(bool open)
{
    m_scene->onProjectOpen(open);
}

void LocationView::onProjectClosed()
{
    m_scene->clearOnClose();
    QCoreApplication::processEvents();
}

void LocationView::onDeleteSign(bool flag)
{
    setEnabled(!flag);
    setBackgroundBrush(flag ? QBrush(Qt::white) : QBrush());
}

void LocationView::enterEditingMode()
{
    m_scene->enterEditingMode();
}

void LocationView::leaveEditingMode()
{
    m_scene->leaveEditingMode();
    setBackgroundBrush(QBrush());
    setEnabled(true);
}

void LocationView::setEditable(bool flag)
{
    m_scene->setEditable(flag);
}

void LocationView::clearLocations()
{
    QCoreApplication::processEvents();
    m_scene->clear();
    QCoreApplication::processEvents();
}
