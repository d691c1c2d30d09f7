#include "formsearch/component_drop_widget.h"

#include "core/settings_store.h"
#include "formsearch/form_search_rules.h"
#include "manager/location_codes.h"
#include "manager/project_manager.h"

#include <QMouseEvent>

namespace {

// Opens and closes the palette's change-of-location details.
const QString kChangeOfLocation = QStringLiteral("1012");

} // namespace

ComponentDropWidget::ComponentDropWidget(ProjectManager &manager, QWidget *parent)
    : QListWidget(parent)
    , use_photo_help(getSettings()->value(QStringLiteral("photoHelp"), 1).toInt() != 0)
    , m_manager(manager)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
    setMovement(QListView::Static);
    setSpacing(6);
    setMinimumHeight(70);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("background-color: palette(base);"));
    connect(this, &ComponentDropWidget::list_changed, &m_manager, &ProjectManager::onAmended);
    connect(this, &QListWidget::itemClicked, this, &ComponentDropWidget::onClicked);
}

QString ComponentDropWidget::codeOf(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ComponentDropWidget::appendItem(const QString &code)
{
    auto *item = new QListWidgetItem(code, this);
    item->setData(Qt::UserRole, code);
    if (LocationCodes::isLocationCode(code))
        item->setToolTip(tr("Highlight location (yellow) by clicking"));
}

void ComponentDropWidget::addComponent(const QString &code)
{
    if (code.isEmpty() || code_list.contains(code))
        return;
    if (code == kChangeOfLocation)
        emit show_change_location_details(true);
    code_list.append(code);
    appendItem(code);
    emit list_changed();
}

void ComponentDropWidget::removeComponentItem(QListWidgetItem *item)
{
    const QString code = codeOf(item);
    if (!code_list.contains(code))
        return;
    code_list.removeOne(code);
    if (code == kChangeOfLocation && editing)
        emit show_change_location_details(false);
    delete takeItem(row(item));
    if (LocationCodes::isLocationCode(code))
        emit location_removed(code);
    emit list_changed();
}

Json ComponentDropWidget::getSignData() const
{
    Json codes = Json::array();
    for (const QString &code : LocationCodes::get_non_location_codes_from_list(code_list))
        codes.push_back(JsonStore::fromQString(code));
    return Json{{"componentCodes", codes}};
}

bool ComponentDropWidget::dirty() const
{
    return !FormSearch::sameCodes(code_list, FormSearch::storedCodes(m_manager.sign));
}

void ComponentDropWidget::onItemSelected(const QString &code)
{
    if (editable)
        addComponent(code);
}

void ComponentDropWidget::onAddLocationItem(const QString &code, bool selected)
{
    if (selected) {
        addComponent(code);
        return;
    }
    for (int i = 0; i < count(); ++i) {
        if (codeOf(item(i)) == code) {
            removeComponentItem(item(i));
            return;
        }
    }
}

void ComponentDropWidget::clearComponents()
{
    clear();
    code_list.clear();
    emit list_changed();
}

void ComponentDropWidget::onDeleteSign(bool flag)
{
    setEnabled(!flag);
    setStyleSheet(flag ? QStringLiteral("background-color: white;") : QString());
}

void ComponentDropWidget::onModelReset(const SignPtr &sign)
{
    clear();
    // Both halves come from one split of the stored list, so together they
    // always hold every stored code.
    const QStringList stored = FormSearch::storedCodes(sign);
    code_list = LocationCodes::get_non_location_codes_from_list(stored)
        + LocationCodes::get_location_codes_from_list(stored);
    emit show_change_location_details(editing ? code_list.contains(kChangeOfLocation) : true);
    for (const QString &code : std::as_const(code_list))
        appendItem(code);
}

void ComponentDropWidget::filterByDialects(const QList<qint64> &dialectIds)
{
    dialect_filter = FormSearch::effectiveDialectFilter(m_manager, dialectIds);
}

void ComponentDropWidget::resetHandshapeToolTips(bool photos)
{
    use_photo_help = photos;
}

void ComponentDropWidget::resetIcons()
{
    doItemsLayout();
}

void ComponentDropWidget::enterEditingMode()
{
    if (editing)
        return;
    editing = true;
    editable = true;
    setEnabled(true);
    onModelReset(m_manager.sign);
}

void ComponentDropWidget::leaveEditingMode()
{
    editing = false;
    editable = false;
    setStyleSheet(QString());
    setEnabled(true);
    onModelReset(m_manager.sign);
}

void ComponentDropWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (editable && event->button() == Qt::RightButton && currentItem())
        removeComponentItem(currentItem());
    QListWidget::mouseReleaseEvent(event);
}

void ComponentDropWidget::onClicked(QListWidgetItem *item)
{
    const QString code = codeOf(item);
    emit locationItemClicked(LocationCodes::get_location_codes_from_list(code_list).contains(code) ? code : QString());
}
