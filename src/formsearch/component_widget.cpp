/*
 * The component palette: tabs for sign types, handshapes, motion and face/head pages, plus an
 * optional locations page inserted as the third tab. setupList fills a page in one of two ways. In
 * "count" order (not editing, or no project) it shows the codes used by the project's signs. In
 * "group" order (editing) the handshape page shows group tiles, and each other page shows the
 * codes of its fixed groups. Clicking a tile opens its codes, and double-clicking a code emits
 * item_selected. Counts come from the manager, filtered by `dialect_filter`.
 */
#include "formsearch/component_widget.h"

#include "core/settings_store.h"
#include "finder/component_type.h"
#include "formsearch/component.h"
#include "formsearch/component_item.h"
#include "formsearch/component_item_list.h"
#include "formsearch/component_item_widget.h"
#include "formsearch/component_page.h"
#include "formsearch/component_tree.h"
#include "formsearch/form_search_rules.h"
#include "manager/location_codes.h"
#include "manager/project_manager.h"

#include <QEvent>
#include <QGroupBox>
#include <QIcon>

namespace {

// Places the locations tab between handshapes and motion, the order setTabTexts also uses.
constexpr int kLocationsTab = 2;

// The motion page's four categories, one list each, in the same order as motionTitles.
const QString kMotionCategories = QStringLiteral("changenature_changelocation_changemanner_contact");

// The group folders whose codes a page offers while a sign is edited.
const QStringList kSignTypeGroups{"1000"};
// The face/head page's one offered group folder.
const QStringList kFaceHeadGroups{"2ff"};
// One motion group per motion list.
const QStringList kMotionGroups{"1010", "1020", "1028", "1030"};

// Null for a code item, which has no item widget; only tiles are set as item widgets.
ComponentItemWidget *tileOf(const QListWidget *list, QListWidgetItem *item)
{
    return qobject_cast<ComponentItemWidget *>(list->itemWidget(item));
}

} // namespace

ComponentWidget::ComponentWidget(ProjectManager &manager, const QList<QAction *> &handshapeActions, QWidget *parent)
    : QTabWidget(parent)
    , signtypePage(new ComponentPage(QStringLiteral("signtype"), {}))
    , handshapePage(new ComponentPage(QStringLiteral("handshape"), {}, handshapeActions))
    , motionPage(new ComponentPage(kMotionCategories, motionTitles()))
    , faceheadPage(new ComponentPage(QStringLiteral("facehead"), {}))
    , deprecatedCodesAll(ProjectManager::getAllDeprecatedCodes().value_or(QStringList()))
    , use_photo_help(getSettings()->value(QStringLiteral("photoHelp"), 1).toInt() != 0)
    , compDir(ComponentTree::shippedDir())
    , symbol_dict(ComponentDescriptions().symbol_dict())
    , symbol_group_dict(ComponentDescriptions().symbol_group_dict())
    , m_manager(manager)
{
    signtypePage->setObjectName(QStringLiteral("signtypePage"));
    handshapePage->setObjectName(QStringLiteral("handshapePage"));
    motionPage->setObjectName(QStringLiteral("motionPage"));
    faceheadPage->setObjectName(QStringLiteral("faceheadPage"));
    // Tabs start without text; setTabTexts fills them so a language change can redo them.
    for (ComponentPage *page : pages()) {
        addTab(page, QString());
        for (ComponentItemList *list : page->lists())
            connectList(list);
    }
    setTabPosition(QTabWidget::North);
    setStyleSheet(QStringLiteral("color: palette(text); QTabWidget, LocationView {background-color: palette(base);}"));
    setTabTexts();
}

QStringList ComponentWidget::motionTitles() const
{
    return {tr("Nature of change"), tr("Change of location details"), tr("Manner of change"), tr("Contact")};
}

QList<ComponentPage *> ComponentWidget::pages() const
{
    return {signtypePage, handshapePage, motionPage, faceheadPage};
}

void ComponentWidget::connectList(ComponentItemList *list)
{
    // Tiles carry no code, so only code items are selected by a double click.
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const QString code = ComponentItem::codeOf(item);
        if (!code.isEmpty())
            emit item_selected(code);
    });
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem *item) { onItemClicked(list, item); });
    // A press on a motion list drives onItemPressed's deselection of the other lists.
    connect(list, &QListWidget::itemPressed, this, [this, list] { onItemPressed(list); });
}

QString ComponentWidget::display_order() const
{
    // Without a project there are no counts, so "count" order applies.
    if (!m_manager.currentProject())
        return QStringLiteral("count");
    return editing ? QStringLiteral("group") : QStringLiteral("count");
}

bool ComponentWidget::show_count() const
{
    if (!m_manager.currentProject())
        return false;
    // Counts are shown by default, but never without a project.
    return getSettings()->value(QStringLiteral("componentView/showCount"), true).toBool();
}

void ComponentWidget::setTabTexts()
{
    const QList<std::pair<QWidget *, QString>> tabs{{signtypePage, tr("Sign types")},
                                                    {handshapePage, tr("Handshapes")},
                                                    {locations_page, tr("Locations")},
                                                    {motionPage, tr("Motion")},
                                                    {faceheadPage, tr("Face/head/body")}};
    for (const auto &[page, text] : tabs) {
        // The locations page is null until added; any page without a tab is skipped.
        const int index = page ? indexOf(page) : -1;
        if (index < 0)
            continue;
        setTabText(index, text);
        setTabToolTip(index, text);
    }
    // The motion box titles are retranslated along with the tabs.
    motionPage->setBoxTitles(motionTitles());
}

void ComponentWidget::setTabIcons()
{
    const QList<std::pair<QWidget *, QString>> tabs{{signtypePage, ComponentType::signTypeLabelCode()},
                                                    {handshapePage, ComponentType::handshapeLabelCode()},
                                                    {motionPage, ComponentType::motionLabelCode()},
                                                    {faceheadPage, ComponentType::faceheadLabelCode()}};
    for (const auto &[page, code] : tabs)
        setTabIcon(indexOf(page), QIcon(Component(code, compDir).getIconPth()));
    if (locations_page)
        setTabIcon(indexOf(locations_page), QIcon(QStringLiteral(":/body24.png")));
}

void ComponentWidget::addLocationsPage(QWidget *page)
{
    locations_page = page;
    // Inserting shifts the later tabs, so texts and icons are set again by index.
    insertTab(kLocationsTab, page, QString());
    setTabTexts();
    setTabIcons();
}

// ---- filling the pages ----------------------------------------------------------

QStringList ComponentWidget::getGroupCodes(const QString &cat) const
{
    QStringList groups;
    // Groups of all the categories in `cat`, category by category, each category sorted by value;
    // empty without an image tree.
    if (compDir.isEmpty())
        return groups;
    for (const QString &category : cat.split(QLatin1Char('_')))
        groups += ComponentTree::codeFolders(compDir + QLatin1Char('/') + category);
    return groups;
}

QStringList ComponentWidget::getBaseCodes(const QString &groupCode) const
{
    if (compDir.isEmpty() || !ComponentType::codeValue(groupCode))
        return {};
    // The path is tree/category/group; a name that is not a code gives no codes.
    return ComponentTree::codeFolders(compDir + QLatin1Char('/') + ComponentType::byCode(groupCode)
                                      + QLatin1Char('/') + groupCode);
}

QStringList ComponentWidget::getUsedCodes(const QString &cat)
{
    QStringList used;
    for (const QString &group : getGroupCodes(cat)) {
        for (const QString &code : getBaseCodes(group)) {
            // Only codes with a nonzero count are kept, so this is empty without a project.
            if (signCount(code) != 0)
                used.append(code);
        }
    }
    return used;
}

qsizetype ComponentWidget::signCount(const QString &code)
{
    if (!m_manager.currentProject())
        return 0;
    // A missing count counts as zero.
    return m_manager.signCountByCode2(code, dialect_filter).value_or(0);
}

void ComponentWidget::setLevel(ComponentPage *page, int level)
{
    page->level = level;
    // The back action applies only while the handshape page shows one group's codes; the signal is
    // sent only while editing.
    const bool groupShown = page == handshapePage && level == 2;
    enable_back = groupShown ? 1 : 0;
    if (editing)
        emit enableBack(groupShown);
}

void ComponentWidget::setupList(ComponentPage *page, QStringList codes, int level)
{
    for (ComponentItemList *list : page->lists())
        list->clear();
    QStringList offered;
    if (page == signtypePage)
        offered = kSignTypeGroups;
    else if (page == faceheadPage)
        offered = kFaceHeadGroups;
    else if (page == motionPage)
        offered = kMotionGroups;
    // Pages other than handshapes are always at level 2. While editing, their given codes are
    // replaced by the codes of their offered groups.
    if (page != handshapePage) {
        level = 2;
        if (editing) {
            codes.clear();
            for (const QString &group : std::as_const(offered))
                codes += getBaseCodes(group);
        }
    }
    setLevel(page, level);
    for (const QString &code : std::as_const(codes)) {
        // Deprecated codes appear only when the project uses them.
        if (isDeprecated(code) && !deprecatedCodesInProject.contains(code))
            continue;
        // At handshape level 1 the entries are group codes, shown as tiles.
        if (page == handshapePage && level == 1) {
            addTile(page->itemList, code);
            continue;
        }
        // A code whose category the page does not show is dropped; the item's constructor appends
        // it to the list.
        ComponentItemList *list = page->listFor(ComponentType::byCode(code));
        if (!list)
            continue;
        auto *item = new ComponentItem(code, compDir, list);
        addToolTip(item, symbol_dict.value(code));
    }
    for (ComponentItemList *list : page->lists())
        showCountList(show_count(), list);
}

void ComponentWidget::addTile(ComponentItemList *list, const QString &groupCode)
{
    auto *entry = new QListWidgetItem(list);
    // A fixed cell size for tiles, so the picture and count label fit.
    entry->setSizeHint(QSize(60, 80));
    entry->setToolTip(groupToolTip(groupCode));
    list->setItemWidget(entry, new ComponentItemWidget(groupCode, compDir));
}

QString ComponentWidget::groupToolTip(const QString &groupCode) const
{
    // The group's description, then "Group" in parentheses; an unknown group leaves the
    // description empty.
    return QStringLiteral("%1 (%2)").arg(symbol_group_dict.value(groupCode), tr("Group"));
}

void ComponentWidget::showCountList(bool show, ComponentItemList *list)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (ComponentItemWidget *tile = tileOf(list, item)) {
            if (!show) {
                tile->setCountText(std::nullopt);
                continue;
            }
            qsizetype groupSum = 0;
            for (const QString &code : getBaseCodes(tile->code))
                groupSum += signCount(code);
            // A tile reads "own [sum]": the group code's own count, then the total over its codes.
            // For example, 3 signs with the group code and codes with 2 and 5 give "3 [7]".
            tile->setCountText(QStringLiteral("%1 [%2]").arg(signCount(tile->code)).arg(groupSum));
            continue;
        }
        // Hiding counts also clears the code text of a pictureless item.
        if (!show) {
            item->setText(QString());
            continue;
        }
        const qsizetype count = signCount(ComponentItem::codeOf(item));
        // A zero count leaves the item's text as it was.
        if (count != 0)
            item->setText(QString::number(count));
    }
    // Text changes item sizes, so the list is laid out again.
    list->doItemsLayout();
}

void ComponentWidget::addToolTip(QListWidgetItem *item, const QString &description)
{
    QStringList photoHelp;
    // Only ComponentItems (UserType) carry photo paths; tile entries are plain items.
    if (item->type() == QListWidgetItem::UserType)
        photoHelp = static_cast<ComponentItem *>(item)->photoHelpPths;
    item->setToolTip(ComponentItem::toolTipText(description, photoHelp, use_photo_help));
}

// ---- following the dictionary and the editing -------------------------------------

void ComponentWidget::onProjectOpen(bool open)
{
    // Opening a project resets the dialect filter and re-collects the deprecated codes it uses,
    // page by page. Pages are refilled only in "count" order.
    if (!open || !m_manager.currentProject())
        return;
    dialect_filter.clear();
    deprecatedCodesInProject.clear();
    for (ComponentPage *page : pages()) {
        const QStringList used = getUsedCodes(page->cat);
        for (const QString &code : used) {
            if (isDeprecated(code))
                deprecatedCodesInProject.append(code);
        }
        if (display_order() == QLatin1String("count"))
            setupList(page, used, 2);
    }
}

void ComponentWidget::filterByDialects(const QList<qint64> &dialectIds)
{
    dialect_filter = FormSearch::effectiveDialectFilter(m_manager, dialectIds);
    if (display_order() == QLatin1String("group")) {
        // In "group" order only the face/head page is rebuilt; setupList forces it to level 2 and
        // fills it with its offered groups' codes.
        setupList(faceheadPage, getGroupCodes(faceheadPage->cat), 1);
        return;
    }
    for (ComponentPage *page : pages())
        setupList(page, getUsedCodes(page->cat), 2);
}

void ComponentWidget::resetPages(bool all)
{
    const bool countOrder = display_order() == QLatin1String("count");
    for (ComponentPage *page : pages()) {
        // With `all` false, hidden pages are skipped.
        if (!all && !page->isVisible())
            continue;
        if (countOrder)
            setupList(page, getUsedCodes(page->cat), 2);
        else
            setupList(page, getGroupCodes(page->cat), page == handshapePage ? 1 : 2);
    }
}

void ComponentWidget::enterEditingMode()
{
    editing = true;
    resetPages(true);
    // UniqueConnection keeps repeated entries from connecting twice.
    connect(this, &QTabWidget::currentChanged, this, &ComponentWidget::onPageChanged, Qt::UniqueConnection);
}

void ComponentWidget::leaveEditingMode()
{
    editing = false;
    resetPages(true);
    disconnect(this, &QTabWidget::currentChanged, this, &ComponentWidget::onPageChanged);
}

void ComponentWidget::onPageChanged(int index)
{
    auto *page = qobject_cast<ComponentPage *>(widget(index));
    // The locations tab is not a ComponentPage: `enable_back` is set to 1 but the back action is
    // disabled.
    if (!page) {
        enable_back = 1;
        emit enableBack(false);
        return;
    }
    const bool groupShown = page == handshapePage && page->level == 2;
    enable_back = groupShown ? 1 : 0;
    emit enableBack(groupShown);
}

// ---- the user's actions --------------------------------------------------------------

void ComponentWidget::onItemClicked(ComponentItemList *list, QListWidgetItem *item)
{
    ComponentItemWidget *tile = tileOf(list, item);
    // A tile click on the handshape list opens that group's codes.
    if (tile && list == handshapePage->itemList)
        setupList(handshapePage, getBaseCodes(tile->code), 2);
}

void ComponentWidget::onItemPressed(ComponentItemList *list)
{
    // Pressing in one motion list clears the selection in the other three.
    if (!motionPage->lists().contains(list))
        return;
    for (ComponentItemList *other : motionPage->lists()) {
        if (other != list)
            other->clearSelection();
    }
}

void ComponentWidget::locateSymbol(QListWidgetItem *item)
{
    // Switches to the tab that shows the item's code and selects the code there.
    const QString code = ComponentItem::codeOf(item);
    const QString category = ComponentType::byCode(code);
    if (category == QLatin1String("location")) {
        if (locations_page)
            setCurrentWidget(locations_page);
        return;
    }
    if (category == QLatin1String("signtype") || category == QLatin1String("facehead")) {
        ComponentPage *page = category == QLatin1String("signtype") ? signtypePage : faceheadPage;
        setCurrentWidget(page);
        page->itemList->selectByCode(code);
    } else if (category == QLatin1String("handshape")) {
        setCurrentWidget(handshapePage);
        // While editing, the handshape list is rebuilt with the code's group first. A code with no
        // group gives an empty list.
        if (editing)
            setupList(handshapePage, getBaseCodes(ComponentType::handshapeGroupCode(code).value_or(QString())), 2);
        handshapePage->itemList->selectByCode(code);
    } else if (motionPage->listFor(category)) {
        setCurrentWidget(motionPage);
        for (ComponentItemList *list : motionPage->lists()) {
            if (!list->selectByCode(code))
                list->clearSelection();
        }
    }
}

void ComponentWidget::onShowChangeLocationDetails(bool show)
{
    show_change_location_details = show;
    // Box 1 holds the change-of-location details, the second of the motion titles.
    motionPage->boxes.at(1)->setHidden(!show);
}

// ---- pictures and texts --------------------------------------------------------------

void ComponentWidget::resetPageToolTips(ComponentPage *page)
{
    // Tiles get group tooltips, and every other item gets its code's description.
    for (ComponentItemList *list : page->lists()) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (ComponentItemWidget *tile = tileOf(list, item))
                item->setToolTip(groupToolTip(tile->code));
            else
                addToolTip(item, symbol_dict.value(ComponentItem::codeOf(item)));
        }
    }
}

void ComponentWidget::resetHandshapeToolTips(bool photos)
{
    // Stores the photo choice before handshape tooltips are rebuilt with it.
    use_photo_help = photos;
    resetPageToolTips(handshapePage);
}

void ComponentWidget::resetSignTypeToolTips()
{
    resetPageToolTips(signtypePage);
}

void ComponentWidget::resetMotionToolTips()
{
    resetPageToolTips(motionPage);
}

void ComponentWidget::resetFaceHeadToolTips()
{
    resetPageToolTips(faceheadPage);
}

void ComponentWidget::resetIcons()
{
    // Only the handshape page's pictures and the tab icons are refreshed. The static_cast holds
    // because that list holds only tiles and ComponentItems.
    ComponentItemList *list = handshapePage->itemList;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (ComponentItemWidget *tile = tileOf(list, item))
            tile->resetIcon();
        else
            static_cast<ComponentItem *>(item)->resetIcon();
    }
    list->doItemsLayout();
    setTabIcons();
}

void ComponentWidget::changeEvent(QEvent *event)
{
    // Both dictionaries are reloaded before every page's tooltips and the tab texts are rebuilt.
    if (event->type() == QEvent::LanguageChange) {
        symbol_dict = ComponentDescriptions().symbol_dict();
        symbol_group_dict = ComponentDescriptions().symbol_group_dict();
        resetSignTypeToolTips();
        resetHandshapeToolTips(use_photo_help);
        resetMotionToolTips();
        resetFaceHeadToolTips();
        setTabTexts();
    }
    QTabWidget::changeEvent(event);
}

#include "moc_component_widget.cpp"
