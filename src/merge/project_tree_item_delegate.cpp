/*
 * Paints each cell of the reconciliation tree as the base delegate would, but on a rectangle
 * shifted by the indent of the row's kind and over extra layers. `paint` first looks up the node
 * behind the index and applies the indent to a copy of the option. For component-code side cells
 * it then places the location widget, which is made on first paint and kept by the view. For
 * accepted or edited description cells and for sentence-path side cells it draws rich text. It
 * then draws the row rules and the primary-side frame, and finally runs the base paint.
 * `initStyleOption` drops the focus state and sizes and aligns each icon.
 */
#include "merge/project_tree_item_delegate.h"

#include "merge/component_location_widget.h"
#include "merge/merge_node.h"
#include "merge/project_item_model.h"
#include "merge/project_tree_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QTextDocument>

namespace {

// Pixel shifts for one kind of row. `secondary` and `primary` are added to the left edge of those
// side cells, and `edit` to the right edge of the edit cell. A negative value pulls that edge to
// the left.
struct DelegateIndents
{
    int secondary;
    int primary;
    int edit;
};

DelegateIndents delegateIndentsOf(const QString &type)
{
    // The table is built once, on the first call, and then shared by every later call.
    static const QHash<QString, DelegateIndents> indents = [] {
        QHash<QString, DelegateIndents> table;
        for (const char *type : {"signsLabel", "signId"})
            table.insert(QLatin1String(type), {2, -14, -14});
        for (const char *type : {"projectInfoLabel", "languageInfoLabel", "grammarInfoLabel", "dialectInfoLabel",
                                 "signPath", "componentCodes", "senseId", "extraMediaLabel", "notesLabel"})
            table.insert(QLatin1String(type), {16, 0, 0});
        for (const char *type : {"projectName", "signLanguage", "versionId", "projectCreator", "projectLogo",
                                 "projectDescription", "writtenLanguages", "grammarCategories", "dialects",
                                 "glossTexts", "grammarCategoryId", "dialectIds", "sentencePath", "extraMediaFile",
                                 "extraTexts"})
            table.insert(QLatin1String(type), {32, 16, 16});
        table.insert(QStringLiteral("sentenceTexts"), {48, 32, 32});
        return table;
    }();
    // Unlisted kinds, such as sentenceId, get no shift. Example: a projectName row's secondary
    // cell starts 32 pixels right of its column, and its edit cell's right edge moves 16 pixels
    // right.
    return indents.value(type, {0, 0, 0});
}

} // namespace

ProjectTreeItemDelegate::ProjectTreeItemDelegate(ProjectTreeView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

void ProjectTreeItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call first fills text, icon and font from the model's roles; the rest only adjusts
    // the icon placement.
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus; // rows are pressed, never selected: no focus frame
    if (option->icon.isNull())
        return;
    // The icon is drawn at the first size it was given, not at the view's default decoration size.
    const QList<QSize> sizes = option->icon.availableSizes();
    if (!sizes.isEmpty())
        option->decorationSize = sizes.front();
    const MergeNode *node = ProjectItemModel::nodeAt(index);
    const bool signDecision = node && node->data_type == QLatin1String("signId") && index.column() == DECISION_COL;
    // A sign row's decision icon is centred both ways; every other icon sits at the top centre of
    // its cell.
    option->decorationAlignment = signDecision ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop;
}

void ProjectTreeItemDelegate::doIndents(const QString &dataType, QStyleOptionViewItem &option,
                                        const QModelIndex &index)
{
    const DelegateIndents indents = delegateIndentsOf(dataType);
    // Only the two side cells and the edit cell move; the decision and move cells keep their
    // rectangle.
    switch (index.column()) {
    case SECONDARY_COL: option.rect.setLeft(option.rect.left() + indents.secondary); break;
    case PRIMARY_COL: option.rect.setLeft(option.rect.left() + indents.primary); break;
    case EDIT_COL: option.rect.setRight(option.rect.right() + indents.edit); break;
    default: break;
    }
}

void ProjectTreeItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    MergeNode *node = ProjectItemModel::nodeAt(index);
    const auto *model = qobject_cast<const ProjectItemModel *>(index.model());
    if (!node || !model || node->data_type == QLatin1String("sentenceId"))
        return; // the view keeps sentence id rows hidden
    // The indent goes on a copy, so `drawRules` still works from the full, unshifted cell.
    QStyleOptionViewItem shifted = option;
    doIndents(node->data_type, shifted, index);
    const int column = index.column();
    const bool side = column == SECONDARY_COL || column == PRIMARY_COL;
    // The widget is placed on every paint, so it follows column resizes and row moves.
    if (side && node->data_type == QLatin1String("componentCodes"))
        placeComponentsWidget(shifted, index);
    const bool richDescription = node->data_type == QLatin1String("projectDescription") && column == PRIMARY_COL
        && (node->merge_state == MERGE_ACCEPTED || node->merge_state == MERGE_EDITED);
    // The rich text is drawn before the base paint, in the same shifted rectangle.
    if (richDescription || (side && node->data_type == QLatin1String("sentencePath")))
        setHtmlText(model->getHtmlDisplay(index), shifted, painter);
    drawRules(painter, option, index);
    QStyledItemDelegate::paint(painter, shifted, index);
}

void ProjectTreeItemDelegate::placeComponentsWidget(const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    // The widget is made lazily on the first paint of the cell and reused after that.
    if (!m_view->indexWidget(index))
        setComponentsWidget(index);
    QWidget *widget = m_view->indexWidget(index);
    if (!widget)
        return;
    const int state = ProjectItemModel::nodeAt(index)->merge_state;
    // A rejected node disables the secondary widget and an accepted node disables the primary one;
    // every other state leaves both enabled.
    widget->setEnabled(index.column() == SECONDARY_COL ? state != MERGE_REJECTED : state != MERGE_ACCEPTED);
    // On the primary side the widget stops short of the frame drawn around
    // that side, which would otherwise be covered.
    const QRect place = index.column() == PRIMARY_COL ? option.rect.adjusted(0, 0, -2, 0) : option.rect;
    // The geometry is set only when it differs, so repeated paints of an unchanged cell leave the
    // widget alone.
    if (widget->geometry() != place)
        widget->setGeometry(place);
}

void ProjectTreeItemDelegate::setComponentsWidget(const QModelIndex &index) const
{
    const MergeNode *node = ProjectItemModel::nodeAt(index);
    // The widget is built from the node's value for this column; setIndexWidget hands it to the
    // view, which owns it from then on.
    auto *widget = new ComponentLocationWidget(node->data(index.column()), *m_view);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_view->setIndexWidget(index, widget);
}

void ProjectTreeItemDelegate::setHtmlText(const QString &html, const QStyleOptionViewItem &option,
                                          QPainter *painter) const
{
    // A fresh document is made for each call and laid out at the cell's width in the view's font,
    // with a 1-pixel margin.
    QTextDocument document;
    document.setDefaultFont(m_view->font());
    document.setDocumentMargin(1);
    document.setHtml(html);
    document.setTextWidth(option.rect.width());
    painter->save();
    // The painter's origin moves to the cell's corner. drawContents clips to the given rectangle,
    // so text taller than the cell is cut off.
    painter->translate(option.rect.topLeft());
    document.drawContents(painter, QRectF(0, 0, option.rect.width(), option.rect.height()));
    painter->restore();
}

void ProjectTreeItemDelegate::drawRules(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const QColor rule = QColor(Qt::gray).lighter();
    const int width = m_view->viewport()->width();
    painter->save();
    // Every cell of the row draws the rules, each only over itself, so that
    // no cell's rule covers the text another cell painted before.
    QRect own = option.rect;
    // The primary cell is the last column, so its clip reaches the viewport's right edge and the
    // bottom rule runs to the end of the row.
    if (index.column() == PRIMARY_COL)
        own.setRight(width);
    painter->setClipRect(own, Qt::IntersectClip);
    painter->setPen(QPen(rule, 1));
    // The bottom rule spans the whole viewport width, but the clip leaves only the part over this
    // cell.
    painter->drawLine(0, option.rect.bottom(), width, option.rect.bottom());
    const MergeNode *node = ProjectItemModel::nodeAt(index);
    const QModelIndex above = m_view->indexAbove(index.siblingAtColumn(0));
    // A 6-pixel band above a sign row marks the start of a group: it is drawn when the sign is
    // opened or the row above is not a sign. It is never drawn between two closed signs.
    if (node->data_type == QLatin1String("signId") && above.isValid()) {
        const MergeNode *previous = ProjectItemModel::nodeAt(above);
        if (node->expanded || previous->data_type != QLatin1String("signId"))
            painter->fillRect(QRect(0, option.rect.top(), width, 6), rule);
    }
    // With the clip off, each cell redraws the same frame around the edit and primary columns,
    // over the view's height less 24 pixels.
    painter->setClipping(false);
    const QHeaderView *header = m_view->header();
    const int left = header->sectionViewportPosition(EDIT_COL);
    painter->setPen(QPen(m_view->palette().color(QPalette::Highlight), 1));
    painter->setBrush(Qt::NoBrush);
    // The frame starts at the edit column and spans the edit and primary sections; the -1 keeps
    // its right edge inside them.
    painter->drawRect(left, 0, header->sectionSize(EDIT_COL) + header->sectionSize(PRIMARY_COL) - 1,
                      m_view->height() - 24);
    painter->restore();
}

#include "moc_project_tree_item_delegate.cpp"
