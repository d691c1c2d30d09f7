/*
 * Keeps an editable table of grammar categories with one row per category: its name, its sign and
 * sense counts, a trash toggle and a hidden id. The table itself holds all state. The item's
 * UserRole in REMOVE_COL tells plain from marked, the UserRole in NAME_COL keeps the name the row
 * started with, and the sign of the id text records a pending delete. Rows are built through
 * onAddGramCat. After setupEditing, clicks and edits raise itemChanged, which reaches
 * onReadyToSave, which emits saveReady from isDirty. The delegate reads the same REMOVE_COL data
 * to paint struck-through rows.
 */
#include "editors/grammar_categories_widget.h"

#include "editors/removal_question.h"
#include "manager/project_manager.h"
#include "model/list_records.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace editors {

namespace {

// Values stored under Qt::UserRole in the REMOVE_COL item; the delegate and isDirty test for
// kMarked, and setupEditing tests for kPlain.
constexpr int kPlain = 1;
constexpr int kMarked = -1;

// Count cells carry no flags, so they can't be selected or edited.
QTableWidgetItem *countItem(qsizetype count)
{
    auto *item = new QTableWidgetItem(QString::number(count));
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::NoItemFlags);
    return item;
}

} // namespace

GramCatWidget::GramCatWidget(ProjectManager &manager, QWidget *parent, bool edit)
    : QWidget(parent)
    , edit(edit)
    , m_manager(manager)
{
    setObjectName(QStringLiteral("GramCatWidget"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("GRAMMAR CATEGORIES WHICH?"));
    title->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    layout->addWidget(title);

    // ID_COL stays hidden for good, and REMOVE_COL is shown only by setupEditing. This makes a
    // widget built with edit=false read-only apart from its counts.
    typeTable = new QTableWidget(0, 5, this);
    typeTable->setObjectName(QStringLiteral("typeTable"));
    typeTable->setHorizontalHeaderLabels({tr("Name"), tr("Signs"), tr("Senses"), QString(), QString()});
    typeTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    typeTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    typeTable->setShowGrid(false);
    typeTable->verticalHeader()->hide();
    typeTable->setSelectionMode(QAbstractItemView::SingleSelection);
    typeTable->setTabKeyNavigation(true);
    typeTable->setItemDelegate(new GramCatItemDelegate(typeTable));
    typeTable->setColumnHidden(ID_COL, true);
    typeTable->setColumnHidden(REMOVE_COL, true);
    // The filter watches Backtab, so Shift+Tab can leave the table from its first cell instead of
    // wrapping around.
    typeTable->installEventFilter(this);
    connect(typeTable, &QTableWidget::itemClicked, this, &GramCatWidget::onItemClicked);
    connect(typeTable, &QTableWidget::itemChanged, this, &GramCatWidget::onGramCatItemChanged);
    connect(typeTable, &QTableWidget::itemSelectionChanged, this, &GramCatWidget::onCellChange);
    layout->addWidget(typeTable);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    addGramCatBtn = new QPushButton(QIcon(QStringLiteral(":/add.png")), QString());
    addGramCatBtn->setObjectName(QStringLiteral("addGramCatBtn"));
    addGramCatBtn->setCursor(Qt::PointingHandCursor);
    addGramCatBtn->setToolTip(tr("More grammar categories? Click here to add one more"));
    addGramCatBtn->setEnabled(false);
    addGramCatBtn->hide();
    connect(addGramCatBtn, &QPushButton::clicked, this, [this] { onAddGramCat(); });
    bottom->addWidget(addGramCatBtn);
    layout->addLayout(bottom);
    // Deferred so the scroll happens after the first layout, once rows added right after
    // construction are in place.
    QTimer::singleShot(0, typeTable, &QTableWidget::scrollToTop);
}

void GramCatWidget::setupEditing()
{
    edit = true;
    typeTable->horizontalHeader()->setStretchLastSection(true);
    typeTable->setColumnHidden(REMOVE_COL, false);
    // Rows already marked for delete keep their names locked.
    for (int row = 0; row < typeTable->rowCount(); ++row) {
        if (typeTable->item(row, REMOVE_COL)->data(Qt::UserRole).toInt() == kPlain)
            setNameEditable(row, true);
    }
    addGramCatBtn->show();
    // Sets the add button from the last row's name and reports the current dirty state straight
    // away.
    onReadyToSave();
}

void GramCatWidget::setNameEditable(int row, bool editable)
{
    QTableWidgetItem *item = typeTable->item(row, NAME_COL);
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags);
}

void GramCatWidget::setRemoveCell(int row, bool marked)
{
    QTableWidgetItem *item = typeTable->item(row, REMOVE_COL);
    item->setData(Qt::UserRole, marked ? kMarked : kPlain);
    item->setIcon(QIcon(marked ? QStringLiteral(":/trash24_red.png") : QStringLiteral(":/trash20.png")));
    item->setToolTip(marked ? tr("Click to keep this grammar category") : tr("Click to delete this grammar category"));
}

// The delete mark is the sign of the id text: with flag set, 7 becomes -7, and qAbs turns it back
// to 7 when cleared. A new row's id 0 stays 0 either way.
void GramCatWidget::markForDelete(int row, bool flag)
{
    QTableWidgetItem *item = typeTable->item(row, ID_COL);
    const qint64 id = qAbs(item->text().toLongLong());
    item->setText(QString::number(flag ? -id : id));
}

void GramCatWidget::onAddGramCat(const std::optional<GrammarCategory> &category)
{
    // While m_building is set, the setItem calls below raise itemChanged without calling
    // onReadyToSave, so a half-built row is never judged.
    m_building = true;
    typeTable->setTabKeyNavigation(true);
    const int row = typeTable->rowCount();
    typeTable->insertRow(row);
    auto *nameItem = new QTableWidgetItem(category ? category->name : QString());
    // UserRole keeps the starting name. It is empty for a new row, and onItemClicked uses that to
    // drop a new row outright instead of marking it.
    nameItem->setData(Qt::UserRole, category ? category->name : QString());
    ListUseCount counts;
    if (category) {
        // An existing category's name stays locked until setupEditing makes plain rows editable.
        nameItem->setFlags(Qt::NoItemFlags);
        if (const Project *project = m_manager.currentProject())
            counts = project->countSignsSensesForGramCat(category->id);
    }
    typeTable->setItem(row, NAME_COL, nameItem);
    typeTable->setItem(row, SIGN_COUNT_COL, countItem(counts.signs));
    typeTable->setItem(row, SENSE_COUNT_COL, countItem(counts.senses));
    auto *removeItem = new QTableWidgetItem;
    removeItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    typeTable->setItem(row, REMOVE_COL, removeItem);
    setRemoveCell(row, false);
    typeTable->setItem(row, ID_COL, new QTableWidgetItem(QString::number(category ? category->id : 0)));
    if (!category)
        typeTable->scrollToBottom();
    typeTable->setCurrentCell(row, NAME_COL);
    m_building = false;
    // A new row disables the add button until its name is typed, after which onReadyToSave enables
    // it again. The edit is deferred so it starts after the row is current and scrolled into view.
    if (!category) {
        addGramCatBtn->setEnabled(false);
        QTimer::singleShot(0, this, [this, nameItem] { typeTable->editItem(nameItem); });
    } else {
        addGramCatBtn->setEnabled(true);
        addGramCatBtn->setFocus();
    }
}

bool GramCatWidget::askDelete(int row)
{
    // With no signs using the category it is removed without asking. Only sign use is counted
    // here, not sense use.
    const qsizetype signs = typeTable->item(row, SIGN_COUNT_COL)->text().toLongLong();
    if (signs <= 0)
        return true;
    const QString text = QStringLiteral("<b><span style='color:palette(highlight);'>%1</span> %2 "
                                       "<span style='color:palette(highlight);'> %3</span></b><br><br>%4")
                           .arg(QString::number(signs), tr("Sign(s) use this grammar category:"),
                                typeTable->item(row, NAME_COL)->text().toHtmlEscaped(),
                                tr("It will be removed from these signs if you continue."));
    // close_signal, which event() emits when the widget hides, is passed along with the question.
    return askRemoval(this, tr("Delete Grammatical Category"), text, tr("Is this what you want to do?"), this,
                      SIGNAL(close_signal()));
}

void GramCatWidget::onItemClicked(QTableWidgetItem *item)
{
    // A click outside the trash column only matters on an empty table, where it re-enables the add
    // button.
    if (!item || item->column() != REMOVE_COL) {
        if (typeTable->rowCount() == 0)
            addGramCatBtn->setEnabled(true);
        return;
    }
    const int row = item->row();
    // A row that started with an empty name was never saved, so it is removed instead of marked.
    if (typeTable->item(row, NAME_COL)->data(Qt::UserRole).toString().isEmpty()) {
        typeTable->removeRow(row);
        onReadyToSave();
        return;
    }
    if (item->data(Qt::UserRole).toInt() == kPlain) {
        // The row is marked before the question opens, so the delegate already paints it red and
        // struck through while the user decides. A "no" undoes the mark.
        setRemoveCell(row, true);
        if (askDelete(row)) {
            // setRemoveCell and markForDelete change item data, so each raises itemChanged and
            // saveReady is re-emitted through onGramCatItemChanged.
            setNameEditable(row, false);
            markForDelete(row, true);
        } else {
            setRemoveCell(row, false);
            setNameEditable(row, true);
            markForDelete(row, false);
        }
    } else {
        setRemoveCell(row, false);
        setNameEditable(row, true);
        markForDelete(row, false);
    }
    // Hiding and showing the row makes the whole row repaint with its new delegate styling.
    typeTable->hideRow(row);
    typeTable->showRow(row);
}

void GramCatWidget::onCellChange()
{
    // Only when the selection becomes empty does tab navigation come back and focus move,
    // deferred, to the add button.
    if (!typeTable->selectedItems().isEmpty())
        return;
    typeTable->setTabKeyNavigation(true);
    QTimer::singleShot(0, addGramCatBtn, [this] { addGramCatBtn->setFocus(); });
}

void GramCatWidget::onGramCatItemChanged(QTableWidgetItem *)
{
    if (!m_building)
        onReadyToSave();
}

bool GramCatWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Hide)
        emit close_signal();
    return QWidget::event(event);
}

bool GramCatWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == typeTable && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift+Tab on the first name cell turns off tab navigation so focus leaves the table.
        // onAddGramCat and onCellChange turn it back on.
        if (key->key() == Qt::Key_Backtab && typeTable->currentRow() == 0 && typeTable->currentColumn() == NAME_COL)
            typeTable->setTabKeyNavigation(false);
    }
    return QWidget::eventFilter(watched, event);
}

// Rows with blank names are skipped. The id tells new (0), kept (positive) and to-delete
// (negative), for example [[-7, "noun"], [0, "verb"]].
QList<QVariantList> GramCatWidget::getGramCat() const
{
    QList<QVariantList> rows;
    for (int row = 0; row < typeTable->rowCount(); ++row) {
        const QString text = typeTable->item(row, NAME_COL)->text();
        if (!text.trimmed().isEmpty())
            rows.append({typeTable->item(row, ID_COL)->text().toLongLong(), text});
    }
    return rows;
}

bool GramCatWidget::isDirty() const
{
    bool changed = false;
    for (int row = 0; row < typeTable->rowCount(); ++row) {
        const QString text = typeTable->item(row, NAME_COL)->text();
        const qint64 id = typeTable->item(row, ID_COL)->text().toLongLong();
        // A blank name on an existing row, including a marked one, makes the whole table not
        // ready, whatever else changed.
        if (id != 0 && text.trimmed().isEmpty())
            return false;
        // A new row counts as a change as soon as it has text, because its starting name is empty.
        if (!text.trimmed().isEmpty() && text != typeTable->item(row, NAME_COL)->data(Qt::UserRole).toString())
            changed = true;
        if (typeTable->item(row, REMOVE_COL)->data(Qt::UserRole).toInt() == kMarked)
            changed = true;
    }
    return changed;
}

void GramCatWidget::onReadyToSave()
{
    const int rows = typeTable->rowCount();
    // The add button follows the last row only: a blank last name, such as a new row not yet
    // typed, keeps it disabled.
    if (rows > 0)
        addGramCatBtn->setEnabled(!typeTable->item(rows - 1, NAME_COL)->text().trimmed().isEmpty());
    emit saveReady(isDirty());
}

GramCatItemDelegate::GramCatItemDelegate(QTableWidget *parent)
    : QStyledItemDelegate(parent)
    , m_table(parent)
{
}

bool GramCatItemDelegate::isMarkedDeleted(int row) const
{
    const QTableWidgetItem *item = m_table->item(row, REMOVE_COL);
    // The item may be absent while a row is being built, since the delegate can paint before
    // setItem fills REMOVE_COL.
    return item && item->data(Qt::UserRole).toInt() == kMarked;
}

void GramCatItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    QStyleOptionViewItem look(option);
    const bool marked = isMarkedDeleted(index.row());
    const QString text = index.data(Qt::DisplayRole).toString();
    // The pink box and "required" are drawn first, and the base paint then draws the blank cell
    // over them without hiding them.
    if (index.column() == NAME_COL && text.trimmed().isEmpty()) {
        const QRect box = option.rect.adjusted(2, 2, -2, -2);
        painter->fillRect(box, QColor(Qt::magenta).lighter(180));
        painter->setPen(Qt::blue);
        painter->drawRect(box);
        painter->drawText(option.rect.adjusted(10, 10, -10, -10).bottomLeft(), tr("required"));
    } else if (index.column() == NAME_COL || index.column() == SIGN_COUNT_COL || index.column() == SENSE_COUNT_COL) {
        // Compares the trimmed text with the starting name. A name that differs only by outer
        // spaces still shows red, because the comparison uses trimmed text.
        const bool changed = index.column() == NAME_COL && text.trimmed() != index.data(Qt::UserRole).toString();
        if (marked || changed)
            look.palette.setColor(QPalette::Text, Qt::red);
        look.font.setStrikeOut(marked);
    }
    QStyledItemDelegate::paint(painter, look, index);
    painter->restore();
}

} // namespace editors

#include "moc_grammar_categories_widget.cpp"
