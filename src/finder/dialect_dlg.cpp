/*
 * Builds a dialog whose rows each pair a checkbox widget with a tree row, keeping the tick and the
 * row selection in step in both directions. A press on a row copies its selection to the box. A
 * box change, from a press, a click or Select all/Clear, reaches onChecked, which updates
 * selected_dialect_ids and calls updateButtons. updateButtons compares the ids with the original
 * choice to enable OK. The delegate restyles each cell at paint time from the name column's text.
 */
#include "finder/dialect_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each row's dialect id is stored on the check-column cell under this role. onChecked reads it
// back.
constexpr int kIdRole = Qt::UserRole;

enum Column { CheckColumn = 0, AbbrColumn = 1, NameColumn = 2 };

// Takes a copy, so updateButtons can compare id lists regardless of the order in which boxes were
// ticked.
QList<qint64> sortedIds(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

namespace DialectChooser {

TextItemDelegate::TextItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// Reads the name from the sibling cell, so all three cells of the focal row get bold text and the
// highlight colour, not just the name.
QStyleOptionViewItem TextItemDelegate::rowOption(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem styled(option);
    styled.font.setBold(index.column() == AbbrColumn);
    const QString name = index.siblingAtColumn(NameColumn).data().toString();
    if (name.endsWith(DialectDlg::focalMark())) {
        styled.font.setBold(true);
        // A ticked (selected) row keeps its highlighted-text colour, so the
        // name stays readable on the highlight.
        styled.palette.setColor(QPalette::Text, styled.palette.color(QPalette::Highlight));
    }
    return styled;
}

void TextItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Brackets the base paint so the styled option's changes cannot leak into the next cell
    // painted with this painter.
    painter->save();
    QStyledItemDelegate::paint(painter, rowOption(option, index), index);
    painter->restore();
}

} // namespace DialectChooser

DialectDlg::DialectDlg(QWidget *parent, const QList<Dialect> &givenDialects, const QList<qint64> &givenIds,
                       const QString &title, const QString &message, bool editingSense)
    : QDialog(parent)
    , editing(editingSense)
    , dialects(givenDialects)
{
    Q_UNUSED(title)
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("QDialog {border: 1px solid palette(highlight);}"));
    // Case-insensitive name order. Being stable, it keeps the given order for names that compare
    // equal.
    std::stable_sort(dialects.begin(), dialects.end(), [](const Dialect &a, const Dialect &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    // An empty list ticks every dialect. The caller's list is copied, never edited.
    if (givenIds.isEmpty()) {
        for (const Dialect &dialect : std::as_const(dialects))
            selected_dialect_ids.append(dialect.id);
    } else {
        selected_dialect_ids = givenIds;
    }
    // The original choice holds only ids that match a dialect, in name order.
    for (const Dialect &dialect : std::as_const(dialects)) {
        if (selected_dialect_ids.contains(dialect.id))
            orig_selected_dialects.append(dialect);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(6, 6, 6, 6);
    if (!message.isEmpty())
        layout->addWidget(new QLabel(message, this));

    dialectList = new QTreeWidget(this);
    dialectList->setObjectName(QStringLiteral("dialectList"));
    dialectList->setColumnCount(3);
    dialectList->setHeaderHidden(true);
    // No vertical scroll bar: sizeHint makes the dialog tall enough for every row instead.
    dialectList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dialectList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dialectList->setUniformRowHeights(true);
    dialectList->setIndentation(0);
    dialectList->setStyleSheet(QStringLiteral("QTreeWidget {border: 0;}"));
    // In MultiSelection each press toggles a row's selection without clearing the others, which
    // matches independent ticks.
    dialectList->setSelectionMode(QAbstractItemView::MultiSelection);
    dialectList->setSelectionBehavior(QAbstractItemView::SelectRows);
    dialectList->setWordWrap(true);
    dialectList->setItemDelegate(new DialectChooser::TextItemDelegate(dialectList));
    // See eventFilter: key releases on the list are dropped.
    dialectList->installEventFilter(this);
    connect(dialectList, &QTreeWidget::itemPressed, this, &DialectDlg::onItemPressed);
    for (const Dialect &dialect : std::as_const(dialects))
        addRow(dialect, selected_dialect_ids.contains(dialect.id));
    layout->addWidget(dialectList);

    if (!editing) {
        select_btn = new QPushButton(tr("Select all"), this);
        select_btn->setObjectName(QStringLiteral("select_btn"));
        select_btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(select_btn, &QPushButton::clicked, this, &DialectDlg::onSelectAll);
        clear_btn = new QPushButton(tr("Clear"), this);
        clear_btn->setObjectName(QStringLiteral("clear_btn"));
        clear_btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(clear_btn, &QPushButton::clicked, this, &DialectDlg::onClear);
        layout->addWidget(select_btn);
        layout->addWidget(clear_btn);
    }

    btnBox = new QDialogButtonBox(this);
    btnBox->setObjectName(QStringLiteral("btnBox"));
    btnBox->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    btnBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(btnBox);

    // Sized after all rows exist, so sizeHint can sum the real column widths.
    for (int column = CheckColumn; column <= NameColumn; ++column)
        dialectList->resizeColumnToContents(column);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // At first the choice equals the original, so OK starts disabled and Cancel takes focus.
    updateButtons();
}

QString DialectDlg::focalMark()
{
    return QStringLiteral("(%1)").arg(tr("Focal"));
}

void DialectDlg::addRow(const Dialect &dialect, bool ticked)
{
    // The same mark is matched by the delegate's endsWith test, so a focal dialect's row is drawn
    // highlighted.
    const QString name = dialect.isFocal() ? QStringLiteral("%1 %2").arg(dialect.name, focalMark()) : dialect.name;
    auto *item = new QTreeWidgetItem(dialectList, {QString(), QStringLiteral(" %1 ").arg(dialect.abbr), name});
    // The id goes on the check column, which has no text of its own; the abbreviation is padded by
    // a space on each side.
    item->setData(CheckColumn, kIdRole, dialect.id);
    item->setTextAlignment(AbbrColumn, Qt::AlignLeft | Qt::AlignVCenter);
    item->setTextAlignment(NameColumn, Qt::AlignLeft | Qt::AlignVCenter);
    auto *box = new QCheckBox(dialectList);
    box->setChecked(ticked);
    dialectList->setItemWidget(item, CheckColumn, box);
    item->setSelected(ticked);
    // Connected only now, so the first ticking reports nothing.
    connect(box, &QCheckBox::stateChanged, this, &DialectDlg::onChecked);
}

QCheckBox *DialectDlg::checkBoxOf(QTreeWidgetItem *item) const
{
    // A null item gives a null box, so callers can pass items unchecked.
    return item ? qobject_cast<QCheckBox *>(dialectList->itemWidget(item, CheckColumn)) : nullptr;
}

QTreeWidgetItem *DialectDlg::itemOf(const QCheckBox *box) const
{
    // Linear search over top-level rows, since the box does not hold its item.
    for (int row = 0; row < dialectList->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = dialectList->topLevelItem(row);
        if (checkBoxOf(item) == box)
            return item;
    }
    return nullptr;
}

bool DialectDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key release on the list before it is delivered.
    if (watched == dialectList && event->type() == QEvent::KeyRelease)
        return true;
    return QDialog::eventFilter(watched, event);
}

void DialectDlg::hideEvent(QHideEvent *event)
{
    // Pending events are handled before the dialog finishes hiding.
    QApplication::processEvents();
    QDialog::hideEvent(event);
}

void DialectDlg::setAllTicked(bool ticked)
{
    for (int row = 0; row < dialectList->topLevelItemCount(); ++row) {
        // setChecked emits stateChanged only for boxes whose state changes, and each emission runs
        // onChecked for that row.
        if (QCheckBox *box = checkBoxOf(dialectList->topLevelItem(row)))
            box->setChecked(ticked);
    }
    dialectList->viewport()->update();
}

void DialectDlg::onClear()
{
    setAllTicked(false);
}

void DialectDlg::onSelectAll()
{
    setAllTicked(true);
}

QSize DialectDlg::sizeHint() const
{
    // 32 pixels plus the three column widths. The height allows 22 pixels per row plus one spare:
    // 5 dialects give 132, before the button heights are added.
    int width = 32;
    for (int column = CheckColumn; column <= NameColumn; ++column)
        width += dialectList->columnWidth(column);
    int height = 22 * (dialectList->topLevelItemCount() + 1);
    if (const QList<QAbstractButton *> buttons = btnBox->buttons(); !buttons.isEmpty())
        height += buttons.first()->sizeHint().height();
    if (select_btn && clear_btn)
        height += select_btn->sizeHint().height() + clear_btn->sizeHint().height();
    return {width, height};
}

QList<Dialect> DialectDlg::selected_dialects() const
{
    QList<Dialect> chosen;
    // Iterates the sorted dialects, so the result is in name order and ids with no matching
    // dialect are dropped.
    for (const Dialect &dialect : dialects) {
        if (selected_dialect_ids.contains(dialect.id))
            chosen.append(dialect);
    }
    return chosen;
}

void DialectDlg::onItemPressed(QTreeWidgetItem *item)
{
    // MultiSelection has already toggled the row when the press arrives. The box follows it, and a
    // real change then comes back through onChecked.
    if (QCheckBox *box = checkBoxOf(item))
        box->setChecked(item->isSelected());
}

void DialectDlg::onChecked(int state)
{
    // sender() is the box whose state changed. itemOf maps it back to its row, and a box not found
    // in the list is ignored.
    auto *box = qobject_cast<QCheckBox *>(sender());
    QTreeWidgetItem *item = itemOf(box);
    if (!item)
        return;
    const qint64 id = item->data(CheckColumn, kIdRole).toLongLong();
    const bool ticked = state == Qt::Checked;
    item->setSelected(ticked);
    // Ticking adds the id only once. Unticking removes every copy, so duplicates from the caller's
    // list go as well.
    if (ticked && !selected_dialect_ids.contains(id))
        selected_dialect_ids.append(id);
    else if (!ticked)
        selected_dialect_ids.removeAll(id);
    updateButtons();
}

void DialectDlg::updateButtons()
{
    QList<qint64> original;
    for (const Dialect &dialect : std::as_const(orig_selected_dialects))
        original.append(dialect.id);
    // Order-insensitive: original {3, 1} against a choice of {1, 3} counts as unchanged. An empty
    // choice never counts as changed, so OK cannot accept it.
    const bool changed = !selected_dialect_ids.isEmpty() && sortedIds(selected_dialect_ids) != sortedIds(original);
    const QList<QAbstractButton *> buttons = btnBox->buttons();
    for (QAbstractButton *button : buttons) {
        const bool ok = btnBox->buttonRole(button) == QDialogButtonBox::AcceptRole;
        if (ok)
            button->setEnabled(changed);
        // Focus goes to OK when the choice has changed, and otherwise to the other buttons
        // (Cancel).
        if (ok == changed)
            button->setFocus();
    }
}

#include "moc_dialect_dlg.cpp"
