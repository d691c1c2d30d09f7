#pragma once

#include <QStyledItemDelegate>

class FinderList;

namespace GlossList {

// Paints the gloss list's rows: the selected row filled with the highlight
// colour in white and bold (its dialect text not bold), an empty gloss as a
// light grey box, and the glosses 2 points smaller while a text filter or a
// component search is in force.
class TextItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TextItemDelegate(const FinderList &pane, QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The option a cell is painted with (fonts, colours, state).
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    bool filtered() const;

    const FinderList &m_pane;
};

} // namespace GlossList
