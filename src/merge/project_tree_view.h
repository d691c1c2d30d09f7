#pragma once

#include "core/json_store.h"
#include "merge/media_comparison_host.h"

#include <QModelIndex>
#include <QPair>
#include <QTreeView>

class Project;
class ProjectItemModel;
class ProjectManager;
class QTimer;
class ReconcilePageHost;

// The one tree view of the reconciliation dialog. It shows a
// ProjectItemModel (one per page, made by the dialog with this view as its
// parent) painted by ProjectTreeItemDelegate, and turns presses into
// decisions, sign openings, moves of list items into empty slots, media
// comparisons and in-cell edits.
class ProjectTreeView : public QTreeView, public MediaComparisonHost
{
    Q_OBJECT

public:
    ProjectTreeView(ReconcilePageHost &host, ProjectManager &manager, const Project &secondary,
                    const Project &primary, QWidget *parent = nullptr);
    ~ProjectTreeView() override;

    ProjectItemModel *treeModel() const;
    ReconcilePageHost &host() const { return m_host; }
    ProjectManager &manager() const override { return m_manager; }
    QList<PlayerDialog *> &mediaViewers() override { return item_media_viewers; }

    // A decision click on `node`: its decision step, a repaint, and the
    // page's completeness tested again (the page's button follows).
    void decide(MergeNode &node) override;

    void editItem(const QModelIndex &index);
    using QTreeView::closeEditor;
    // Closes the open in-cell editor, keeping its text when `save`.
    void closeEditor(bool save = true);
    bool editorOpen() const { return editor_index.isValid(); }

    void onMoveDataUp(MergeNode *node);
    void onMoveDataDown(MergeNode *node);
    void onMoveData(MergeNode *source, MergeNode *target);

    // Opens the media comparison for a media row.
    void viewMedia(MergeNode *node);
    // The (secondary, primary) files of a media row; a path whose file does
    // not exist is empty.
    QPair<QString, QString> getMediaPaths(const MergeNode &node) const override;

    // Display operations the model uses.
    static QString dialectStr(const Json &ids, const Project &project);
    QString getGramCatDisplayText(const Json &id) const;

    // Row heights are computed again on the next turn of the event loop.
    void scheduleRelayout();

    // Keeps the sentence id rows of the model hidden.
    void setModel(QAbstractItemModel *model) override;

    const Project &secondary_project;
    const Project &primary_project;
    MergeNode *mouse_over_item = nullptr;
    MergeNode *last_mouse_over_item = nullptr;
    MergeNode *move_target = nullptr;
    int last_row = -1;
    int last_column = -1;
    QPersistentModelIndex editor_index;
    QList<PlayerDialog *> item_media_viewers;
    QTimer *resizeTimer = nullptr;

Q_SIGNALS:
    // The dialog around the view was hidden: open comparisons close.
    void hostHidden();

public Q_SLOTS:
    void resizeFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A press on a cell (the editor already closed when it was in another
    // row): opening zones of a sign, media, decision, moves and editing.
    void pressCell(const QModelIndex &index, int x);
    bool inSignOpeningZone(int x) const;
    void toggleSign(const QModelIndex &index);
    void hideSentenceRows(const QModelIndex &parent);
    void clearHoverMarks();
    void markMove(MergeNode *node, int column);
    // The page's button follows the states after a change on `node`.
    void retestPageOf(const MergeNode &node);

    ReconcilePageHost &m_host;
    ProjectManager &m_manager;
};
