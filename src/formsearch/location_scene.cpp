#include "formsearch/location_scene.h"

#include "formsearch/form_search_rules.h"
#include "manager/location_codes.h"
#include "manager/project_manager.h"

LocationScene::LocationScene(ProjectManager &manager, bool searching, QObject *parent)
    : QGraphicsScene(parent)
    , editable(searching)
    , searching(searching)
    , m_manager(manager)
{
    connect(this, &LocationScene::item_selected, this, &LocationScene::onItemSelected);
}

void LocationScene::deselectItem(const QString &code)
{
    selected_codes.removeOne(code);
    if (highlighted_code == code)
        highlighted_code.clear();
}

void LocationScene::unpickAll()
{
    const QStringList unpicked = selected_codes;
    selected_codes.clear();
    for (const QString &code : unpicked)
        emit item_selected(code, false);
}

void LocationScene::clear()
{
    if (editable)
        unpickAll();
    highlighted_code.clear();
}

void LocationScene::clearOnClose()
{
    unpickAll();
}

void LocationScene::filterByDialects(const QList<qint64> &dialectIds)
{
    dialect_filter = FormSearch::effectiveDialectFilter(m_manager, dialectIds);
}

void LocationScene::enterEditingMode()
{
    if (editing)
        return;
    editing = true;
    editable = true;
    onModelReset(m_manager.sign);
}

void LocationScene::leaveEditingMode()
{
    if (!editing)
        return;
    editing = false;
    editable = false;
    onModelReset(m_manager.sign);
}

void LocationScene::onModelReset(const SignPtr &sign)
{
    selected_codes = LocationCodes::get_location_codes_from_list(FormSearch::storedCodes(sign));
    highlighted_code.clear();
}

void LocationScene::onItemSelected(const QString &, bool)
{
    if (!searching && editable && m_manager.sign)
        m_manager.onAmended();
}
