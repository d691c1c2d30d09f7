#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ComponentItemList;
class QAction;
class QGroupBox;

// One page of the component palette: the categories it shows and its icon
// lists, one (`itemList`) or, for the motion page, four (`itemList1` to
// `itemList4`), each in a group box.
class ComponentPage : public QWidget
{
    Q_OBJECT

public:
    // `cat` names the categories shown, joined by "_"; a page with several
    // categories gets one list per category, in a box with the given title.
    ComponentPage(const QString &cat, const QStringList &boxTitles, const QList<QAction *> &actions = {},
                  QWidget *parent = nullptr);

    QString cat;
    // 1: group tiles shown, 2: codes shown; 0 before the page is filled.
    int level = 0;
    ComponentItemList *itemList = nullptr;
    ComponentItemList *itemList1 = nullptr;
    ComponentItemList *itemList2 = nullptr;
    ComponentItemList *itemList3 = nullptr;
    ComponentItemList *itemList4 = nullptr;
    QList<QGroupBox *> boxes;

    // The page's lists, top to bottom.
    QList<ComponentItemList *> lists() const;
    // The list of the page that shows codes of `category`; null for none.
    ComponentItemList *listFor(const QString &category) const;
    void setBoxTitles(const QStringList &titles);
};
