/*
 * Builds one palette page: an optional toolbar, then one group box per title, each holding a
 * ComponentItemList. A page with several titles stores its lists in `itemList1` to `itemList4`;
 * otherwise the single list goes in `itemList`. listFor maps a category's position in `cat` to the
 * list that shows it.
 */
#include "formsearch/component_page.h"

#include "formsearch/component_item_list.h"

#include <QGroupBox>
#include <QToolBar>
#include <QVBoxLayout>

ComponentPage::ComponentPage(const QString &cat, const QStringList &boxTitles, const QList<QAction *> &actions,
                             QWidget *parent)
    : QWidget(parent)
    , cat(cat)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!actions.isEmpty()) {
        auto *bar = new QToolBar(this);
        bar->addActions(actions);
        layout->addWidget(bar);
    }
    // At least one list is made even with no titles; a missing title is an empty string.
    const int listCount = std::max<int>(1, int(boxTitles.size()));
    for (int i = 0; i < listCount; ++i) {
        auto *box = new QGroupBox(boxTitles.value(i), this);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->setSpacing(0);
        auto *list = new ComponentItemList(box);
        list->setCursor(Qt::PointingHandCursor);
        // For example, a 65 px icon, a 16 px font height and 6 px spacing give 65 + 32 + 24 = 121
        // px.
        if (boxTitles.size() > 1) {
            // One of several lists: tall enough for a row of pictures with
            // their counts, so that none is cut off.
            list->setMinimumHeight(list->iconSize().height() + 2 * list->fontMetrics().height() + 4 * list->spacing());
        }
        boxLayout->addWidget(list);
        layout->addWidget(box);
        boxes.append(box);
    }
    if (boxTitles.size() > 1) {
        setStyleSheet(QStringLiteral("QGroupBox::title {color:gray;}"));
        // Pointers to the four fields let one loop fill them. Boxes beyond the fourth get no
        // field, and with fewer than four boxes the remaining fields stay null.
        ComponentItemList **fields[] = {&itemList1, &itemList2, &itemList3, &itemList4};
        for (int i = 0; i < std::min<int>(4, int(boxes.size())); ++i) {
            *fields[i] = boxes.at(i)->findChild<ComponentItemList *>();
            (*fields[i])->setObjectName(QStringLiteral("itemList%1").arg(i + 1));
        }
    } else {
        itemList = boxes.first()->findChild<ComponentItemList *>();
        itemList->setObjectName(QStringLiteral("itemList"));
    }
}

QList<ComponentItemList *> ComponentPage::lists() const
{
    // A single-list page returns just that list; otherwise the four numbered fields, in box order.
    if (itemList)
        return {itemList};
    return {itemList1, itemList2, itemList3, itemList4};
}

ComponentItemList *ComponentPage::listFor(const QString &category) const
{
    // For the motion page, "changemanner" is at index 2 of the split `cat`, so it maps to
    // `itemList3`. A single-list page returns its list for any of its categories, and a category
    // not in `cat` gives null.
    const QStringList categories = cat.split(QLatin1Char('_'));
    const int index = int(categories.indexOf(category));
    if (index < 0)
        return nullptr;
    return itemList ? itemList : lists().value(index);
}

void ComponentPage::setBoxTitles(const QStringList &titles)
{
    // Only as many titles are applied as there are both titles and boxes.
    for (int i = 0; i < std::min(titles.size(), boxes.size()); ++i)
        boxes.at(i)->setTitle(titles.at(i));
}

#include "moc_component_page.cpp"
