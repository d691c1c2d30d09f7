/*
 * Sizes and paints the rows of a list that belongs to a FinderList pane. It reads the pane's
 * filters, font and palette on every call, so a change of filter shows at the next repaint. paint
 * takes its option from cellOption, so the colours, bold text and font sizes chosen there are what
 * the base delegate draws. sizeHint uses the same search font to fix the row height.
 */
#include "finder/gloss_item_delegate.h"

#include "finder/finder_list.h"

#include <QPainter>

namespace GlossList {

TextItemDelegate::TextItemDelegate(const FinderList &pane, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pane(pane)
{
}

bool TextItemDelegate::filtered() const
{
    // True when either the parameter filter or the text filter holds anything; column 0 is then
    // drawn smaller.
    return !m_pane.parameter_filter.isEmpty() || !m_pane.text_filter.isEmpty();
}

QSize TextItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    const QFont font = m_pane.searchFont(option.font);
    const QFontMetrics metrics(font);
    // The row height is the font's line height plus one extra descent, which leaves room below the
    // text.
    int height = metrics.height() + metrics.descent();
    if (!m_pane.parameter_filter.isEmpty())
        height = std::max(height, option.decorationSize.height());
    return {100, height};
}

QStyleOptionViewItem TextItemDelegate::cellOption(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    QColor mouseOver = m_pane.palette().color(QPalette::AlternateBase);
    if (!m_pane.parameter_filter.isEmpty())
        mouseOver = mouseOver.darker(300);
    if (cell.state & QStyle::State_MouseOver)
        cell.palette.setColor(QPalette::Highlight, mouseOver);
    // Focus is cleared so the style draws no focus frame around the cell.
    cell.state &= ~QStyle::State_HasFocus;
    if (cell.state & QStyle::State_Selected) {
        cell.palette.setColor(QPalette::Highlight, m_pane.palette().color(QPalette::Highlight));
        cell.palette.setColor(QPalette::Text, Qt::white);
        cell.palette.setColor(QPalette::HighlightedText, Qt::white);
        cell.font.setBold(true);
    }
    if (index.column() == 0) {
        cell.font = m_pane.searchFont(cell.font);
        if (filtered()) {
            // Two points below the pane's size, but never under 1: a size of 2 gives 1, not 0.
            cell.font.setPointSize(std::max(1, m_pane.current_font_size - 2));
            cell.decorationSize = QSize(24, 24);
        }
    } else {
        cell.font.setBold(false);
    }
    return cell;
}

void TextItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStyleOptionViewItem cell = cellOption(option, index);
    painter->save();
    if (cell.state & QStyle::State_Selected)
        painter->fillRect(cell.rect, m_pane.palette().color(QPalette::Highlight));
    // A column-0 cell with no text (a sense without gloss) gets a grey box inset 2 pixels on each
    // side, painted under the base text.
    if (index.column() == 0 && index.data().toString().isEmpty())
        painter->fillRect(cell.rect.adjusted(2, 2, -2, -2), QColor(Qt::lightGray));
    QStyledItemDelegate::paint(painter, cell, index);
    painter->restore();
}

} // namespace GlossList

#include "moc_gloss_item_delegate.cpp"
