/*
 * Sets up the table, owns its model, and routes input back to the pane. Releasing the mouse,
 * Enter, Return or Space opens the first selected row through selectGlossAtIndex, Tab raises
 * loseTabFocus, and most input repaints through refreshList. The Gloss column's width is the
 * stored GlossColWidth or a default. Each resize clamps it so the Dialect column keeps room, with
 * m_fitting marking those widths as not chosen by the user.
 */
#include "finder/finder_table_view.h"

#include "core/settings_store.h"
#include "finder/finder_list.h"
#include "finder/finder_table_model.h"
#include "finder/gloss_item_delegate.h"
#include "manager/project_manager.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace {

// FinderList::onHeaderResized writes this key; here it is only read.
const QString kGlossColWidth = QStringLiteral("GlossColWidth");

bool opensRow(int key)
{
    return key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Space;
}

} // namespace

FinderTableView::FinderTableView(FinderList &pane, ProjectManager &manager)
    : QTableView(&pane)
    , m_pane(pane)
    , m_manager(manager)
{
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new FinderTableModel(manager, this);
    setModel(m_model);
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setTextElideMode(Qt::ElideMiddle);
    setFocusPolicy(Qt::StrongFocus);
    setSortingEnabled(false);
    setItemDelegate(new GlossList::TextItemDelegate(pane, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, this,
            &FinderTableView::onHeaderHandleDoubleClicked);
    setupHeader();
}

void FinderTableView::setupHeader()
{
    QHeaderView *header = horizontalHeader();
    header->setMinimumSectionSize(10);
    // The header starts disabled; a rebuild enables it once there are two or more rows.
    header->setEnabled(false);
    header->setCascadingSectionResizes(true);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionsMovable(false);
    const int stored = getSettings()->value(kGlossColWidth, 0).toInt();
    if (stored > 0)
        setColumnWidth(0, stored);
    else
        defaultSettings();
}

void FinderTableView::defaultSettings()
{
    // For a 1200 px window this gives 200 + 20 = 220. The width is fitted to the viewport only
    // once the view is visible.
    setColumnWidth(0, m_pane.window()->width() / 6 + 20);
    if (isVisible())
        fitGlossColumn();
}

void FinderTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitGlossColumn();
}

void FinderTableView::fitGlossColumn()
{
    QHeaderView *header = horizontalHeader();
    const int chosen = getSettings()->value(kGlossColWidth, 0).toInt();
    const int wanted = chosen > 0 ? chosen : columnWidth(0);
    // For example, with a 400 px viewport, a dialect hint of 100 and a chosen width of 350, the
    // width is min(350, 300) = 300. With an 80 px viewport the room is -20, so the width falls to
    // the 10 px minimum.
    const int room = viewport()->width() - header->sectionSizeHint(1);
    const int width = std::max(header->minimumSectionSize(), std::min(wanted, room));
    // An unchanged width is skipped, so no sectionResized signal is sent.
    if (width == columnWidth(0))
        return;
    // m_fitting is true around setColumnWidth because sectionResized reaches onHeaderResized
    // during that call, and that handler must not store this width.
    m_fitting = true;
    setColumnWidth(0, width);
    m_fitting = false;
}

void FinderTableView::clear()
{
    m_model->resetSignTextList({});
}

int FinderTableView::maxWidth(const QStringList &texts) const
{
    // Widths are measured in the pane's search font at its size and family.
    const QFontMetrics metrics(m_pane.searchFont(font()));
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

int FinderTableView::getMaxTextWidth(int column) const
{
    QStringList texts;
    for (int row = 0; row < m_model->rowCount(); ++row)
        texts.append(m_model->index(row, column).data().toString());
    return maxWidth(texts);
}

int FinderTableView::getMaxDialectWidth() const
{
    QStringList abbreviations;
    for (const Dialect &dialect : m_manager.getAllDialects())
        abbreviations.append(dialect.abbr);
    return maxWidth(abbreviations);
}

int FinderTableView::sizeHintForColumn(int column) const
{
    if (column == 0)
        return width() - getMaxDialectWidth() - 16;
    return getMaxTextWidth(1);
}

int FinderTableView::sizeHintForRow(int row) const
{
    // Each row gets 4 px more than the base height.
    return QTableView::sizeHintForRow(row) + 4;
}

QVariantList FinderTableView::getSignTextList() const
{
    return m_pane.getSignTextList();
}

void FinderTableView::onHeaderHandleDoubleClicked(int column)
{
    if (column == 0)
        setColumnWidth(0, sizeHintForColumn(0));
}

void FinderTableView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_model->retranslateHeader();
    QTableView::changeEvent(event);
}

QModelIndex FinderTableView::firstSelected() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void FinderTableView::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    setState(NoState);
    if (const QModelIndex index = firstSelected(); index.isValid())
        m_pane.selectGlossAtIndex(index);
    m_pane.refreshList();
}

void FinderTableView::keyPressEvent(QKeyEvent *event)
{
    // Tab is accepted and not passed to the base handler, so the focus leaves through the pane's
    // signal instead of moving within the view.
    if (event->key() == Qt::Key_Tab) {
        event->accept();
        emit m_pane.loseTabFocus();
        return;
    }
    m_pane.refreshList();
    QTableView::keyPressEvent(event);
}

void FinderTableView::keyReleaseEvent(QKeyEvent *event)
{
    // Only these keys open a row on release; arrow and page keys reach the base handler and only
    // move the selection.
    if (opensRow(event->key())) {
        if (const QModelIndex index = firstSelected(); index.isValid())
            m_pane.selectGlossAtIndex(index);
    }
    m_pane.refreshList();
    QTableView::keyReleaseEvent(event);
}

void FinderTableView::wheelEvent(QWheelEvent *event)
{
    m_pane.refreshList();
    QTableView::wheelEvent(event);
}

#include "moc_finder_table_view.cpp"
