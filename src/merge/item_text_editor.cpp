/*
 * An in-cell plain-text editor bound to one MergeNode, with static helpers that read the node's
 * primary-side and secondary-side text. Constructing it sets the node's editing flag, and the flag
 * is cleared only in closeEvent. saveChanges compares the new text with currentText, so an
 * unchanged edit leaves the node's merge state as it was.
 */
#include "merge/item_text_editor.h"

#include "merge/merge_node.h"
#include "merge/project_tree_view.h"

#include <QCloseEvent>
#include <QTextDocument>

namespace {

// Record values are objects whose text is under "text", and plain strings are taken as they are;
// any other JSON value (null, number, array) gives an empty text.
QString editorValueText(const Json &value)
{
    if (value.is_object())
        return JsonStore::text(value, "text");
    return value.is_string() ? JsonStore::toQString(value) : QString();
}

} // namespace

ItemTextEditor::ItemTextEditor(MergeNode *item, ProjectTreeView &view, QWidget *parent)
    : QPlainTextEdit(parent)
    , item(item)
{
    item->editing = true;
    setAutoFillBackground(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WordWrap);
    setUndoRedoEnabled(true);
    setMouseTracking(true);
    setTabChangesFocus(true);
    setFont(view.font());
}

QString ItemTextEditor::currentText(const MergeNode &node)
{
    // An edited node keeps its text as a plain string, so it is returned directly instead of being
    // read from JSON.
    if (node.merge_state == MERGE_EDITED)
        return node.edited_data;
    return editorValueText(node.merge_state == MERGE_ACCEPTED ? node.s_data : node.p_data);
}

QString ItemTextEditor::secondaryText(const MergeNode &node)
{
    return editorValueText(node.s_data);
}

bool ItemTextEditor::saveChanges(const QString &newText)
{
    if (newText == currentText(*item))
        return false;
    item->edited_data = newText;
    item->merge_state = MERGE_EDITED;
    return true;
}

QSize ItemTextEditor::sizeHint() const
{
    // Lays the text out in a scratch document with the editor's font at its current width. The
    // height is rounded up so that the last line is never cut off.
    QTextDocument document;
    document.setDefaultFont(font());
    document.setPlainText(toPlainText());
    document.setTextWidth(width());
    return QSize(width(), int(std::ceil(document.size().height())));
}

void ItemTextEditor::closeEvent(QCloseEvent *event)
{
    item->editing = false;
    QPlainTextEdit::closeEvent(event);
}

#include "moc_item_text_editor.cpp"
