#pragma once

#include "core/json_store.h"
#include "merge/merge_changes.h"
#include "merge/merge_node.h"
#include "merge/merge_project_data.h"
#include "merge/merged_dictionary_writer.h"
#include "merge/sign_pairing.h"
#include "merge/version_alignment.h"
#include "model/project.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

// The reconciliation of a staged merge without its window: the two versions
// (A, the open dictionary, and B, staged beside it in "<A folder>_merge"),
// both loaded without changing anything on disk; their lists merged by name;
// the dictionary-information tree and the sign tree, built or restored from
// the staging folder's `project_items` and `sign_items`; the decisions on
// whole trees; the rows the deletion check asks about; saving the progress,
// completing and abandoning the merge.
class Reconciliation : public QObject
{
    Q_OBJECT

public:
    // Loads A from `primaryProjectFile` and B from its staging folder, and
    // merges their lists by name. See isValid.
    explicit Reconciliation(const QString &primaryProjectFile, QObject *parent = nullptr);
    ~Reconciliation() override;

    // False when the staging folder holds no readable changes or no project
    // file of B, or either project file could not be read.
    bool isValid() const { return secondary && !secondary->jsn.empty() && !primary->jsn.empty(); }

    // Restores the information tree from `project_items`, or builds it
    // (`notice` tells when a saved tree could not be used); its root then
    // tells whether the page is complete (infoReconciliationComplete).
    void setProjectItems();
    // Runs the alignment (project data, conversion and pairing of the signs,
    // the pairs in gloss order of `searchLangId`), then restores the sign
    // tree from `sign_items` or builds it. Once per reconciliation.
    void setSignItems(qint64 searchLangId);

    // The project data the information tree's decisions give (see
    // MergeProjectData); rebuilds the conversion tables.
    Json getProjectData(const Json &timeStamp = 0, const Json &mergeTime = 0, bool final = false);
    // Converts every sign of B, then of A, to the merged ids; sets
    // `project_data`.
    void updateSignsData();

    // No row of the information tree undecided; the root takes
    // MERGE_ACCEPTED when so, else MERGE_UNDECIDED.
    bool infoReconciliationComplete();
    // No shown sign row undecided; the sign root likewise.
    bool signReconciliationComplete();

    // Sets `root` and every shown row below it that is not MERGE_NONE or
    // MERGE_IGNORE to MERGE_ACCEPTED, MERGE_REJECTED or MERGE_UNDECIDED.
    static void acceptAll(MergeNode &root) { decideAll(root, MERGE_ACCEPTED); }
    static void rejectAll(MergeNode &root) { decideAll(root, MERGE_REJECTED); }
    static void clearAll(MergeNode &root) { decideAll(root, MERGE_UNDECIDED); }

    // The rows of the information tree that drop an item: B's side an empty
    // slot and accepted (A's item given up), or A's side an empty slot and
    // rejected (B's new item refused).
    struct DeletionRows
    {
        QList<MergeNode *> languages;
        QList<MergeNode *> categories;
        QList<MergeNode *> dialects;
        bool isEmpty() const { return languages.isEmpty() && categories.isEmpty() && dialects.isEmpty(); }
    };
    DeletionRows deletionCheckRows() const;
    // The signs of the row's version (the side that is not an empty slot)
    // that use its item, found by name in that version's own list.
    qsizetype countSignsForRow(const MergeNode &row) const;
    // After the omission question: false when any listed row is undecided.
    static bool deletionCheckPassed(const DeletionRows &rows);

    // Writes `project_items` and `sign_items` for the trees that exist.
    bool saveMergeProgress() const;
    // Completes the merge from both decided trees through
    // MergedDictionaryWriter: the merged dictionary is written as
    // "<A folder>_merge_results" and the staging folder removed. False, the
    // staging left as it was, when either tree is missing or the writer
    // failed (it has told the user why).
    bool saveMergeChanges(const MergeWriteHost &host);
    // Abandons the merge: the staging folder is removed, the trees are gone
    // with it, nothing is written.
    bool abandonMerge();

    std::unique_ptr<Project> primary;
    std::unique_ptr<Project> secondary;
    QString staging_dir;
    MergeChanges changes;
    QList<qint64> sign_ids;
    VersionAlignment alignment;
    std::unique_ptr<MergeProjectData> lists;
    Json project_data;
    QList<SignPair> sign_pairs;
    std::unique_ptr<MergeNode> project_root_item;
    std::unique_ptr<MergeNode> sign_root_item;

Q_SIGNALS:
    // Something the user should be told.
    void notice(const QString &title, const QString &text);

private:
    static void decideAll(MergeNode &root, int state);
    std::unique_ptr<MergeNode> buildProjectItems() const;
    // The saved tree `name` of the staging folder, when it exists and
    // belongs to this merge; tells the user `message` when it exists but
    // does not.
    std::unique_ptr<MergeNode> restoredTree(const QString &name, const QString &message);
    QString secondaryLogo() const;

    bool m_signsAligned = false;
};
