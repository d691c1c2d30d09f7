/*
 * Keeps a sign's component codes as ComponentItems, with `code_list` as the record of which codes
 * are present. Codes come in through addComponent, whether from a palette selection, a drop or a
 * picked location. addComponent refuses duplicates, gives notice of deprecated codes, re-sorts
 * `code_list` and inserts the item at the code's sorted row. Codes leave through
 * removeComponentItem or clearComponents. Each of these changes emits list_changed, which the
 * constructor connects to the manager's onAmended, and then refits the height with adjustListSize.
 * onModelReset rebuilds everything from the sign's stored codes, and entering or leaving editing
 * mode sets `editable` and reloads.
 */
#include "formsearch/component_drop_widget.h"

#include "core/settings_store.h"
#include "finder/component_type.h"
#include "formsearch/component.h"
#include "formsearch/component_item.h"
#include "formsearch/component_tree.h"
#include "formsearch/form_search_rules.h"
#include "manager/location_codes.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"

#include <QDropEvent>
#include <QMessageBox>
#include <QMouseEvent>

namespace {

// Bold, highlight-coloured rich text for notices; %1 is the translated message.
const QString kNoticeFormat = QStringLiteral("<strong style=\"color:palette(highlight);\">%1</strong>");

} // namespace

// The deprecated codes, photo-help setting (on unless stored as 0), descriptions and image tree
// are read once here; later changes reach the list only through the reset slots.
ComponentDropWidget::ComponentDropWidget(ProjectManager &manager, QWidget *parent)
    : QListWidget(parent)
    , deprecatedCodesAll(ProjectManager::getAllDeprecatedCodes().value_or(QStringList()))
    , use_photo_help(getSettings()->value(QStringLiteral("photoHelp"), 1).toInt() != 0)
    , symbol_dict(ComponentDescriptions().symbol_dict())
    , compDir(ComponentTree::shippedDir())
    , m_manager(manager)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
    // The same icon size as the palette lists, so a dropped picture keeps its size.
    setIconSize(QSize(46, 65));
    setSpacing(6);
    setMinimumHeight(70);
    setFocusPolicy(Qt::NoFocus);
    setDragDropMode(QAbstractItemView::DragDrop);
    setAcceptDrops(true);
    setStyleSheet(QStringLiteral("background-color: palette(base);"));
    // Every amendment of the list reaches the manager through this connection.
    connect(this, &ComponentDropWidget::list_changed, &m_manager, &ProjectManager::onAmended);
    connect(this, &QListWidget::itemClicked, this, &ComponentDropWidget::onClicked);
}

QString ComponentDropWidget::codeOf(const QListWidgetItem *item)
{
    return ComponentItem::codeOf(item);
}

ComponentItem *ComponentDropWidget::newItem(const QString &code, bool photoHelp)
{
    // The item is made without a list, so the caller decides where it goes or deletes it.
    auto *item = new ComponentItem(code, compDir);
    setItemToolTip(item, photoHelp);
    return item;
}

void ComponentDropWidget::setItemToolTip(ComponentItem *item, bool photoHelp)
{
    // Location codes get a fixed hint instead of a description and photo.
    if (LocationCodes::isLocationCode(item->code))
        item->setToolTip(tr("Highlight location (yellow) by clicking"));
    else
        item->setToolTip(ComponentItem::toolTipText(description(item->code), item->photoHelpPths, photoHelp));
}

void ComponentDropWidget::inform(const ComponentItem &item, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral(" "), text, QMessageBox::Ok, this);
    // Rich text, so the bold notice format renders; the texts are the program's own messages.
    box.setTextFormat(Qt::RichText);
    const QString picture = item.iconPth();
    // The code's picture replaces the standard information icon only when the code has one.
    if (!picture.isEmpty())
        box.setIconPixmap(QPixmap(picture));
    DialogAnswerer::ask(box);
}

void ComponentDropWidget::addComponent(const QString &code, int)
{
    // The item is built before the checks so that a notice can show its picture.
    auto *item = newItem(code, use_photo_help);
    if (code_list.contains(code)) {
        QString text = kNoticeFormat.arg(tr("This parameter has already been added"));
        if (item->component->type == QLatin1String("handshape"))
            text = QStringLiteral("%1<br><br>%2").arg(text, tr("Use a Sign type parameter to indicate a two handed sign."));
        inform(*item, text);
        // A refused item was never inserted, so it is deleted here.
        delete item;
        return;
    }
    // A deprecated code is announced but still added.
    if (deprecatedCodesAll.contains(code)) {
        inform(*item, (kNoticeFormat + QStringLiteral("<br><br>%2"))
                          .arg(tr("This parameter may be removed in a future release"),
                               tr("Please tell us if it is important to your project.")));
    }
    // Adding the change-of-location code asks the palette to show its details box.
    if (code == ComponentType::changeLocationCode())
        emit show_change_location_details(true);
    // Appending and then sorting puts `code_list` in display order, and the code's index there is
    // the row it takes. For example, [a, c] plus b sorts to [a, b, c] when b falls between them,
    // so b is inserted at row 1.
    code_list.append(code);
    code_list = ComponentType::sortedCodes(code_list);
    insertItem(int(code_list.indexOf(code)), item);
    emit list_changed();
    adjustListSize();
}

void ComponentDropWidget::removeComponentItem(QListWidgetItem *item)
{
    // codeOf returns an empty string for a null item, so the code can be read before the null
    // check.
    const QString code = codeOf(item);
    if (!item || !code_list.contains(code))
        return;
    code_list.removeOne(code);
    // Removing the change-of-location code also removes every listed code of the "changelocation"
    // category. The loop runs backwards because each removal shifts the later rows.
    if (code == ComponentType::changeLocationCode()) {
        if (editing)
            emit show_change_location_details(false);
        for (int i = count() - 1; i >= 0; --i) {
            if (ComponentType::byCode(codeOf(this->item(i))) == QLatin1String("changelocation"))
                removeComponentItem(this->item(i));
        }
    }
    // takeItem hands the item back, so it must be deleted here.
    delete takeItem(row(item));
    // Only location codes are announced as removed, with their code.
    if (LocationCodes::isLocationCode(code))
        emit location_removed(code);
    emit list_changed();
    adjustListSize();
}

bool ComponentDropWidget::acceptsDropFrom(const QObject *source) const
{
    // The qobject_cast guarantees the QListWidget that dropFrom's static_cast relies on; a drop
    // from this list itself is refused.
    return editable && source && source != this && qobject_cast<const QListWidget *>(source);
}

void ComponentDropWidget::dropFrom(QObject *source)
{
    if (!acceptsDropFrom(source))
        return;
    // A group tile carries no code, so dropping it adds nothing.
    const QString code = codeOf(static_cast<QListWidget *>(source)->currentItem());
    if (!code.isEmpty())
        addComponent(code);
}

Json ComponentDropWidget::getSignData() const
{
    Json codes = Json::array();
    // Location codes are left out; only the remaining codes go to the JSON, in `code_list` order.
    for (const QString &code : LocationCodes::get_non_location_codes_from_list(code_list))
        codes.push_back(JsonStore::fromQString(code));
    return Json{{"componentCodes", codes}};
}

bool ComponentDropWidget::dirty() const
{
    // Compares against the stored codes of the manager's current sign, not the sign last passed to
    // onModelReset.
    return !FormSearch::sameCodes(code_list, FormSearch::storedCodes(m_manager.sign));
}

void ComponentDropWidget::onItemSelected(const QString &code)
{
    if (editable)
        addComponent(code);
}

// Unlike onItemSelected, there is no `editable` check: a picked location is always added.
void ComponentDropWidget::onAddLocationItem(const QString &code, bool selected)
{
    if (selected) {
        addComponent(code);
        return;
    }
    // An unpicked location removes the first item with its code; a code that is not listed changes
    // nothing.
    for (int i = 0; i < count(); ++i) {
        if (codeOf(item(i)) == code) {
            removeComponentItem(item(i));
            return;
        }
    }
}

void ComponentDropWidget::clearComponents()
{
    // Items and `code_list` are emptied together so they stay in step.
    clear();
    code_list.clear();
    emit list_changed();
    adjustListSize();
}

void ComponentDropWidget::onDeleteSign(bool flag)
{
    setEnabled(!flag);
    // Unsetting clears the whole style sheet, including the base background set by the
    // constructor.
    setStyleSheet(flag ? QStringLiteral("background-color: white;") : QString());
}

void ComponentDropWidget::onModelReset(const SignPtr &sign)
{
    clear();
    // Both halves come from one split of the stored list, so together they
    // always hold every stored code.
    const QStringList stored = FormSearch::storedCodes(sign);
    // `code_list` keeps the stored split order, non-location then location, while the rows below
    // follow sorted order.
    code_list = LocationCodes::get_non_location_codes_from_list(stored)
        + LocationCodes::get_location_codes_from_list(stored);
    const bool changesLocation = code_list.contains(ComponentType::changeLocationCode());
    // Outside editing the details are always shown; while editing, only when the sign has the
    // change-of-location code.
    emit show_change_location_details(editing ? changesLocation : true);
    for (const QString &code : ComponentType::sortedCodes(code_list))
        addItem(newItem(code, false));
    adjustListSize();
}

void ComponentDropWidget::filterByDialects(const QList<qint64> &dialectIds)
{
    dialect_filter = FormSearch::effectiveDialectFilter(m_manager, dialectIds);
}

void ComponentDropWidget::resetHandshapeToolTips(bool photos)
{
    // All items are refreshed, not only handshapes. The static_cast holds because every row here
    // comes from newItem.
    use_photo_help = photos;
    for (int i = 0; i < count(); ++i)
        setItemToolTip(static_cast<ComponentItem *>(item(i)), use_photo_help);
}

void ComponentDropWidget::resetIcons()
{
    for (int i = 0; i < count(); ++i)
        static_cast<ComponentItem *>(item(i))->resetIcon();
    // Icons may change size, so the items are laid out again before the height is refitted.
    doItemsLayout();
    adjustListSize();
}

void ComponentDropWidget::adjustListSize()
{
    // Each grid cell takes the widest and tallest size hint, plus 12 px of height.
    int cellWidth = 0;
    int cellHeight = 0;
    for (int i = 0; i < count(); ++i) {
        const QSize hint = sizeHintForIndex(indexFromItem(item(i)));
        cellWidth = std::max(cellWidth, hint.width());
        cellHeight = std::max(cellHeight, hint.height() + 12);
    }
    setGridSize(QSize(cellWidth, cellHeight));
    // An empty list leaves a zero grid and keeps its current height.
    if (cellWidth == 0)
        return;
    // For example, a width of 300 with 60 px cells gives 5 columns; 7 items give 7/5+1 = 2 rows.
    // When the width is below one cell, columns is 0 and each item counts as a row.
    const int columns = width() / cellWidth;
    const int rows = columns > 0 ? count() / columns + 1 : count();
    const int newHeight = rows * cellHeight;
    // The height is set only when the last row is partly filled. With 10 items in 5 columns, the
    // computed 3 rows are not applied.
    const bool partRow = columns == 0 || count() % columns != 0;
    if (newHeight != height() && partRow)
        setFixedHeight(newHeight);
}

void ComponentDropWidget::enterEditingMode()
{
    // Drops are re-enabled on every call, but the reload happens only on first entry.
    setAcceptDrops(true);
    if (editing)
        return;
    editing = true;
    editable = true;
    setEnabled(true);
    onModelReset(m_manager.sign);
}

void ComponentDropWidget::leaveEditingMode()
{
    setAcceptDrops(false);
    editing = false;
    editable = false;
    setStyleSheet(QString());
    setEnabled(true);
    // Leaving always reloads, so unsaved additions are replaced by the stored codes.
    onModelReset(m_manager.sign);
}

void ComponentDropWidget::changeEvent(QEvent *event)
{
    // Descriptions are reloaded only when there are items to retitle; the base class still
    // receives the event.
    if (event->type() == QEvent::LanguageChange && count() > 0) {
        symbol_dict = ComponentDescriptions().symbol_dict();
        resetHandshapeToolTips(use_photo_help);
    }
    QListWidget::changeEvent(event);
}

void ComponentDropWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A right-button release removes the current item only while the list is editable.
    if (editable && event->button() == Qt::RightButton && currentItem())
        removeComponentItem(currentItem());
    QListWidget::mouseReleaseEvent(event);
}

void ComponentDropWidget::onClicked(QListWidgetItem *item)
{
    const QString code = codeOf(item);
    // Only a code among the listed location codes counts as a location.
    const bool location = LocationCodes::get_location_codes_from_list(code_list).contains(code);
    emit locationItemClicked(location ? code : QString());
}

void ComponentDropWidget::resizeEvent(QResizeEvent *event)
{
    // The base class runs first, so adjustListSize sees the new width.
    QListWidget::resizeEvent(event);
    adjustListSize();
}

bool ComponentDropWidget::takeDrag(QDropEvent *event)
{
    // Shared by drag enter, drag move and drop; an ignored event refuses the drag.
    if (!acceptsDropFrom(event->source())) {
        event->ignore();
        return false;
    }
    // A copy: the source keeps its item.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void ComponentDropWidget::dragEnterEvent(QDragEnterEvent *event)
{
    takeDrag(event);
}

void ComponentDropWidget::dragMoveEvent(QDragMoveEvent *event)
{
    takeDrag(event);
}

void ComponentDropWidget::dropEvent(QDropEvent *event)
{
    // The source's current item is read only after the drop is accepted.
    if (takeDrag(event))
        dropFrom(event->source());
}

#include "moc_component_drop_widget.cpp"
