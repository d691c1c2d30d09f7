/*
 * Shows the reconciliation model and turns presses into merge actions, routed by the kind of row
 * and the column. A press in a sign's opening zone toggles the sign. A press on a media side cell
 * opens a comparison dialog. The decision cell advances the node's state, the move arrows swap
 * secondary items with an empty sibling slot, and the edit cell opens or closes a pair of in-cell
 * editors. Mouse moves keep hover marks in the nodes' `movable`, so the raw node pointers must be
 * cleared before nodes are swapped or the model is replaced. Every change asks the host to
 * repaint, and decisions and saved edits also retest the page.
 */
#include "merge/project_tree_view.h"

#include "merge/item_text_editor.h"
#include "merge/merge_node.h"
#include "merge/player_dialog.h"
#include "merge/project_item_model.h"
#include "merge/reconcile_page_host.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

namespace {

bool viewSameId(const Json &id, qint64 dialectId)
{
    // Ids that do not convert to an integer never match.
    const std::optional<qint64> number = JsonStore::toInteger(id);
    return number && *number == dialectId;
}

QString viewExistingFile(const QString &path)
{
    // Empty when the path is empty or is not an existing file, so callers only test for emptiness.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// The key of a list item's id: languages have their own.
const char *viewIdKey(const MergeNode &node)
{
    return node.data_type == QLatin1String("writtenLanguages") ? "langId" : "id";
}

// `record` faces the primary item of `row`: it takes that item's id and the
// row's position.
Json viewRecordFacing(Json record, const MergeNode &row)
{
    // A value that is not an object, such as an empty slot, passes through unchanged.
    if (!record.is_object())
        return record;
    const char *key = viewIdKey(row);
    // Example: a language record {langId:7, order:2} landing in a row whose primary has langId 9
    // and whose row() is 3 becomes {langId:9, order:4}. If the primary has no id, the id becomes
    // 0.
    record[key] = row.p_data.is_object() && row.p_data.contains(key) ? row.p_data[key] : Json(0);
    if (record.contains("order"))
        record["order"] = row.row() + 1;
    return record;
}

} // namespace

ProjectTreeView::ProjectTreeView(ReconcilePageHost &host, ProjectManager &manager, const Project &secondary,
                                 const Project &primary, QWidget *parent)
    : QTreeView(parent)
    , secondary_project(secondary)
    , primary_project(primary)
    , resizeTimer(new QTimer(this))
    , m_host(host)
    , m_manager(manager)
{
    setObjectName(QStringLiteral("ProjectTreeView"));
    // Rows open only through `toggleSign`: the user cannot expand items, and a double click does
    // not expand them.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setWordWrap(true);
    setAlternatingRowColors(false);
    // There is no tree indentation; the delegate shifts each kind of row itself.
    setIndentation(0);
    setRootIsDecorated(true);
    setAutoScroll(false);
    // The view scrolls per pixel because row heights vary with wrapped text and icons.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Mouse tracking delivers move events with no button held, which the hover marks need.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QTreeView{outline:none; border:0;} QHeaderView::section{border:0;} "
                                 "QTreeView::branch{border-image: url(none.png);}"));
    // Each resize restarts the timer, so the relayout runs once 600 ms after the last resize.
    resizeTimer->setInterval(600);
    connect(resizeTimer, &QTimer::timeout, this, &ProjectTreeView::resizeFinished);
}

ProjectTreeView::~ProjectTreeView() = default;

ProjectItemModel *ProjectTreeView::treeModel() const
{
    return qobject_cast<ProjectItemModel *>(model());
}

void ProjectTreeView::setModel(QAbstractItemModel *model)
{
    // The editor closes without saving and the hover pointers are dropped, because they point into
    // the old model's nodes.
    closeEditor(false);
    mouse_over_item = last_mouse_over_item = move_target = nullptr;
    QTreeView::setModel(model);
    if (model)
        hideSentenceRows(QModelIndex());
}

void ProjectTreeView::hideSentenceRows(const QModelIndex &parent)
{
    // Walks the whole tree and hides every sentenceId row, still recursing into hidden rows.
    for (int row = 0; row < model()->rowCount(parent); ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        if (ProjectItemModel::nodeAt(index)->data_type == QLatin1String("sentenceId"))
            setRowHidden(row, parent, true);
        hideSentenceRows(index);
    }
}

void ProjectTreeView::scheduleRelayout()
{
    // Layouts requested this way are merged into one delayed layout pass.
    scheduleDelayedItemsLayout();
}

// ---------------------------------------------------------------- display operations

QString ProjectTreeView::dialectStr(const Json &ids, const Project &project)
{
    // `ids` may be an array, an object with an "id", a single value, or null; null gives an empty
    // result.
    QList<Json> wanted;
    if (ids.is_array())
        wanted = QList<Json>(ids.begin(), ids.end());
    else if (ids.is_object())
        wanted << ids.value("id", Json());
    else if (!ids.is_null())
        wanted << ids;
    QList<const Dialect *> found;
    for (const Dialect &dialect : project.dialects) {
        if (std::any_of(wanted.begin(), wanted.end(), [&](const Json &id) { return viewSameId(id, dialect.id); }))
            found << &dialect;
    }
    // Matches are sorted by name, ignoring case. Example: dialects "south" (S) and "North" (N)
    // give "North (N), south (S)".
    std::sort(found.begin(), found.end(),
              [](const Dialect *a, const Dialect *b) { return a->name.toLower() < b->name.toLower(); });
    QStringList names;
    for (const Dialect *dialect : found)
        names << QStringLiteral("%1 (%2)").arg(dialect->name, dialect->abbr);
    return names.join(QStringLiteral(", "));
}

QString ProjectTreeView::getGramCatDisplayText(const Json &id) const
{
    const std::optional<qint64> wanted = JsonStore::toInteger(id);
    // Categories are looked up in the host's current project data, not in either side's project.
    // The result is empty when the id is not an integer, the list is missing or nothing matches.
    const Json &data = m_host.currentProjectData();
    if (!wanted || !data.is_object() || !data.contains("grammarCategories"))
        return QString();
    for (const Json &category : data["grammarCategories"]) {
        if (category.is_object() && category.contains("id") && viewSameId(category["id"], *wanted))
            return JsonStore::text(category, "name");
    }
    return QString();
}

QPair<QString, QString> ProjectTreeView::getMediaPaths(const MergeNode &node) const
{
    // The pair is (secondary, primary), each empty when its file does not exist.
    return {viewExistingFile(MergeNode::mediaPath(node.s_data)),
            viewExistingFile(MergeNode::mediaPath(node.p_data))};
}

// ---------------------------------------------------------------- media comparison

void ProjectTreeView::viewMedia(MergeNode *node)
{
    // The comparison runs only while `item_media_viewers` is empty. It is modal and closes when
    // the host is hidden.
    if (item_media_viewers.isEmpty()) {
        const auto [secondary, primary] = getMediaPaths(*node);
        if (!secondary.isEmpty() || node->merge_state != MERGE_ACCEPTED) {
            PlayerDialog comparison(secondary, primary, node, *this, this);
            connect(this, &ProjectTreeView::hostHidden, &comparison, &QDialog::close);
            DialogAnswerer::run(comparison);
            viewport()->update();
        }
    }
    // The override cursor is restored whether or not a dialog was shown.
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- decisions

void ProjectTreeView::decide(MergeNode &node)
{
    // The host retests only the page of the node's kind, info or not.
    node.bumpMergeState();
    m_host.repaintPage();
    retestPageOf(node);
}

void ProjectTreeView::retestPageOf(const MergeNode &node)
{
    m_host.retestPage(m_host.isInfoDataType(node.data_type));
}

// ---------------------------------------------------------------- presses

void ProjectTreeView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        // A press on any other node while the editor is open saves and closes it, and does nothing
        // else. Presses on the edited node's own cells are handled as usual.
        const MergeNode *editing = editorOpen() ? ProjectItemModel::nodeAt(editor_index) : nullptr;
        if (editing && editing != ProjectItemModel::nodeAt(index))
            closeEditor(true);
        else
            pressCell(index, event->position().toPoint().x());
    }
    QTreeView::mousePressEvent(event);
}

bool ProjectTreeView::inSignOpeningZone(int x) const
{
    // There are two zones of 33 pixels each: one starting 4 pixels right of the secondary column,
    // one starting 10 pixels left of the primary column. Example: with the secondary column at 0,
    // x from 4 to 36 toggles.
    const int secondary = columnViewportPosition(SECONDARY_COL) + 4;
    const int primary = columnViewportPosition(PRIMARY_COL) - 10;
    return (x >= secondary && x <= secondary + 32) || (x >= primary && x <= primary + 32);
}

void ProjectTreeView::pressCell(const QModelIndex &index, int x)
{
    MergeNode *node = ProjectItemModel::nodeAt(index);
    // On a sign row, toggling takes precedence over the cell's own action.
    if (node->data_type == QLatin1String("signId") && inSignOpeningZone(x)) {
        toggleSign(index);
        return;
    }
    const int column = index.column();
    if ((column == SECONDARY_COL || column == PRIMARY_COL) && MergeNode::isMediaType(node->data_type))
        viewMedia(node);
    switch (column) {
    case DECISION_COL: decide(*node); break;
    case MOVE_DOWN_COL:
        // An arrow acts only when the model shows its icon, matching what the user sees.
        if (treeModel()->hasIcon(index))
            onMoveDataDown(node);
        break;
    case MOVE_UP_COL:
        if (treeModel()->hasIcon(index))
            onMoveDataUp(node);
        break;
    case EDIT_COL:
        if (!treeModel()->hasIcon(index))
            break;
        // Pressing the edit icon of the node being edited saves and closes; any other press starts
        // editing, and `editItem` closes the previous editor first.
        if (editorOpen() && ProjectItemModel::nodeAt(editor_index) == node)
            closeEditor(true);
        else
            editItem(index);
        break;
    default: break;
    }
}

void ProjectTreeView::toggleSign(const QModelIndex &index)
{
    MergeNode *node = ProjectItemModel::nodeAt(index);
    // `expanded` is kept on the node as well; the delegate reads it to draw the band above opened
    // signs.
    node->expanded = !node->expanded;
    const QModelIndex sign = index.siblingAtColumn(SECONDARY_COL);
    if (node->expanded)
        expandRecursively(sign);
    else
        collapse(sign);
    scheduleRelayout();
    m_host.repaintPage();
}

void ProjectTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only a primary cell of an editable type opens on a double click. The base handler is not
    // called.
    if (index.column() == PRIMARY_COL && ProjectItemModel::isEditableType(ProjectItemModel::nodeAt(index)->data_type))
        editItem(index);
}

// ---------------------------------------------------------------- in-cell editing

void ProjectTreeView::editItem(const QModelIndex &index)
{
    MergeNode *node = ProjectItemModel::nodeAt(index);
    if (!node)
        return;
    // Any open editor is saved and closed before the new pair is made.
    closeEditor(true);
    const QModelIndex primary = index.siblingAtColumn(PRIMARY_COL);
    // Two editors are made: an editable one on the primary cell with the current text, and a
    // read-only one on the secondary cell with the secondary text.
    auto *editor = new ItemTextEditor(node, *this);
    editor->setObjectName(QStringLiteral("primary_editor"));
    editor->setPlainText(ItemTextEditor::currentText(*node));
    editor->setStyleSheet(QStringLiteral("ItemTextEditor{background: %1; border: 1px dashed palette(highlight);}")
                              .arg(PRIMARY_COLOUR.name()));
    auto *secondary = new ItemTextEditor(node, *this);
    secondary->setObjectName(QStringLiteral("secondary_editor"));
    secondary->setPlainText(ItemTextEditor::secondaryText(*node));
    secondary->setReadOnly(true);
    secondary->setStyleSheet(
        QStringLiteral("ItemTextEditor{background: %1; border-style:hidden;}").arg(SECONDARY_COLOUR.name()));
    setIndexWidget(primary, editor);
    setIndexWidget(index.siblingAtColumn(SECONDARY_COL), secondary);
    // This persistent index marks an editor as open and keeps pointing at the row if rows shift.
    editor_index = primary;
    connect(editor, &QPlainTextEdit::textChanged, this, &ProjectTreeView::scheduleRelayout);
    editor->setFocus();
    // Layout is requested again as the text changes, so the row height follows, and once the
    // widgets are in place.
    QTimer::singleShot(0, this, &ProjectTreeView::scheduleRelayout);
    m_host.repaintPage();
}

void ProjectTreeView::closeEditor(bool save)
{
    if (!editor_index.isValid())
        return;
    const QModelIndex primary = editor_index;
    const QModelIndex secondary = primary.siblingAtColumn(SECONDARY_COL);
    // The index is cleared first, so any call made while the widgets close returns at the guard
    // above.
    editor_index = QPersistentModelIndex();
    auto *editor = qobject_cast<ItemTextEditor *>(indexWidget(primary));
    // Changes are saved only when asked and an editor exists; the result decides the sign state
    // update and the retest.
    const bool changed = editor && save && editor->saveChanges(editor->toPlainText());
    for (const QModelIndex &cell : {primary, secondary}) {
        if (QWidget *widget = indexWidget(cell)) {
            widget->close();
            setIndexWidget(cell, nullptr);
        }
    }
    // A saved change to sign data recomputes the merge state of that sign.
    if (changed && editor->item->isSignDataType())
        editor->item->updateSignMergeState();
    QTimer::singleShot(0, this, &ProjectTreeView::scheduleRelayout);
    m_host.repaintPage();
    if (changed)
        retestPageOf(*editor->item);
}

// ---------------------------------------------------------------- moves

void ProjectTreeView::onMoveDataUp(MergeNode *node)
{
    // Nothing moves when no empty slot lies in that direction.
    if (MergeNode *target = ProjectItemModel::emptyItemAbove(node))
        onMoveData(node, target);
}

void ProjectTreeView::onMoveDataDown(MergeNode *node)
{
    if (MergeNode *target = ProjectItemModel::emptyItemBelow(node))
        onMoveData(node, target);
}

void ProjectTreeView::onMoveData(MergeNode *source, MergeNode *target)
{
    // The secondary values are swapped: each takes the id and position of the row it lands in, so
    // the source gets the target's empty slot, and the edited data moves with them.
    Json slot = viewRecordFacing(target->s_data, *source);
    Json moved = viewRecordFacing(source->s_data, *target);
    source->s_data = std::move(slot);
    target->s_data = std::move(moved);
    std::swap(source->edited_data, target->edited_data);
    // The source becomes ignored if both of its sides are now empty and undecided otherwise; the
    // target is always undecided.
    source->merge_state = source->sDataEmpty() && source->pDataEmpty() ? MERGE_IGNORE : MERGE_UNDECIDED;
    target->merge_state = MERGE_UNDECIDED;
    // The hover marks are cleared because the arrow under the pointer now points at changed rows.
    clearHoverMarks();
    scheduleRelayout();
    m_host.repaintPage();
}

// ---------------------------------------------------------------- hover marks

void ProjectTreeView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    MergeNode *node = ProjectItemModel::nodeAt(index);
    const int row = index.isValid() ? index.row() : -1;
    const int column = index.isValid() ? index.column() : -1;
    // Work is done only when the pointer reaches another cell or node, and the old marks are reset
    // before new ones are set.
    if (row != last_row || column != last_column || node != mouse_over_item) {
        last_row = row;
        last_column = column;
        if (mouse_over_item)
            mouse_over_item->movable = 0;
        // The previous node is remembered so that `clearHoverMarks` resets it too.
        last_mouse_over_item = mouse_over_item;
        mouse_over_item = node;
        if (move_target)
            move_target->movable = 0;
        move_target = nullptr;
        if (node && (column == MOVE_DOWN_COL || column == MOVE_UP_COL) && treeModel()->hasIcon(index))
            markMove(node, column);
        m_host.repaintPage();
    }
    QTreeView::mouseMoveEvent(event);
}

void ProjectTreeView::markMove(MergeNode *node, int column)
{
    const bool down = column == MOVE_DOWN_COL;
    // The node is marked as the source; its target may be null and is then left unmarked.
    node->movable = down ? MOVE_DOWN_ITEM : MOVE_UP_ITEM;
    move_target = down ? ProjectItemModel::emptyItemBelow(node) : ProjectItemModel::emptyItemAbove(node);
    if (move_target)
        move_target->movable = MOVE_ITEM_TARGET;
}

void ProjectTreeView::clearHoverMarks()
{
    // Resets the marks on all three remembered nodes and forgets them.
    for (MergeNode *node : {mouse_over_item, last_mouse_over_item, move_target}) {
        if (node)
            node->movable = 0;
    }
    mouse_over_item = last_mouse_over_item = move_target = nullptr;
}

void ProjectTreeView::leaveEvent(QEvent *event)
{
    clearHoverMarks();
    QTreeView::leaveEvent(event);
    m_host.repaintPage();
}

// ---------------------------------------------------------------- resizing

void ProjectTreeView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // Every resize restarts the timer, pushing `resizeFinished` back.
    resizeTimer->start();
}

void ProjectTreeView::resizeFinished()
{
    resizeTimer->stop();
    scheduleDelayedItemsLayout();
    // processEvents runs the scheduled layout at once, not on a later turn of the event loop.
    QCoreApplication::processEvents();
}

#include "moc_project_tree_view.cpp"
