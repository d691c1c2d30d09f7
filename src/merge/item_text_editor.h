#pragma once

#include <QPlainTextEdit>

class MergeNode;
class ProjectTreeView;

// The in-cell editor of a reconciliation row, in which the user writes the
// primary text by hand. While it exists its node is `editing` (the decision
// cell shows no icon); closing it ends that.
class ItemTextEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    ItemTextEditor(MergeNode *item, ProjectTreeView &view, QWidget *parent = nullptr);

    // The text the primary side now holds: the primary text, the secondary
    // one when accepted, the edited one when edited (a record's text).
    static QString currentText(const MergeNode &node);
    // The secondary side's text.
    static QString secondaryText(const MergeNode &node);

    // A text that differs from the current one becomes the node's edited
    // text and the node MERGE_EDITED; otherwise nothing changes. True when
    // the node changed.
    bool saveChanges(const QString &newText);

    // Its width by the height its text takes at that width.
    QSize sizeHint() const override;

    MergeNode *const item;

protected:
    void closeEvent(QCloseEvent *event) override;
};
