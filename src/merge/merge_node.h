#pragma once

#include "core/json_store.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The decision taken on one row of a reconciliation tree (stored as plain
// integers in the node and in the saved trees).
enum MergeState : int {
    MERGE_IGNORE = -1,   // an empty row left behind by a move; never counted
    MERGE_NONE = 0,      // nothing to decide: equal sides or a heading
    MERGE_UNDECIDED = 1, // waiting for the user
    MERGE_EDITED = 2,    // B rejected, A kept with the user's edited text
    MERGE_ACCEPTED = 3,  // B replaces A
    MERGE_REJECTED = 4,  // B rejected, A kept unchanged
    MERGE_MIXED = 5,     // a sign or sense whose parts were decided differently
};

// The screen columns of the two sides.
constexpr int SECONDARY_COL = 0;
constexpr int PRIMARY_COL = 5;

// One row of a reconciliation tree: a value of the secondary version (B)
// beside the matching value of the primary version (A), with the decision
// taken on the pair. The values are JSON: texts, ids, lists, (path, hash)
// pairs and records in their working form (with `empty` set on an empty
// slot). A node refers to nothing outside its tree but these two values, so
// a tree can be saved and restored whole.
class MergeNode
{
public:
    MergeNode(QString data_type, Json s_data, Json p_data, MergeNode *parent = nullptr);
    // A node read back from a saved tree: its state is the one given, no
    // initial rule runs.
    MergeNode(QString data_type, Json s_data, Json p_data, int state);

    // The thirteen row types of the information tree, in order.
    static const QStringList info_data_types;
    // The fourteen row types of the sign tree, in order.
    static const QStringList sign_data_types;

    // Takes `child` in: its parent becomes this node, its row the number of
    // children so far. Answers the child.
    MergeNode *addChild(std::unique_ptr<MergeNode> child);
    MergeNode *child(int row) const;
    int childCount() const { return int(_children.size()); }
    bool hasChildren() const { return !_children.empty(); }
    MergeNode *parent() const { return _parent; }
    int row() const { return _row; }
    // Moves a shown child (with its subtree) to the hidden children; the
    // rows of the children after it move up.
    void hideChild(int row);

    // The secondary value in SECONDARY_COL, the primary one in PRIMARY_COL,
    // an empty text in any other column.
    Json data(int column) const;

    // Whether rows of this type hold media files: the logo, sign and
    // sentence videos, extra media.
    static bool isMediaType(const QString &dataType);
    // The file path a media value names: the logo's path, the first element
    // of a (path, hash) pair, or a record's path.
    static QString mediaPath(const Json &value);
    // A record that stands for an item the version lacks (`empty` set).
    static bool isEmptySlot(const Json &record);
    // The name of a written language, grammar category or dialect record.
    static QString recordName(const Json &record);

    static bool dataIsEmpty(const Json &value);
    static bool dataIsBlank(const Json &value);
    bool sDataEmpty() const { return dataIsEmpty(s_data); }
    bool pDataEmpty() const { return dataIsEmpty(p_data); }

    bool reconciled() const { return merge_state != MERGE_UNDECIDED; }

    // Whether the two sides are equal for this kind of row; an equal node
    // that is not ignored is settled to MERGE_NONE.
    bool equalData();

    // One click on the node's decision: undecided, (edited when there is an
    // edited text,) accepted, rejected, undecided; a mixed node becomes
    // undecided. Signs, senses and their parts spread the decision.
    void bumpMergeState();
    // Gives every decided or undecided descendant this node's state.
    void updateChildrenMergeStates();
    // The aggregate of the states of the rows below `node` that count.
    static int getChildMergeStates(MergeNode *node);
    // Recomputes the sense and the sign this node belongs to.
    void updateSignMergeState();
    // On a sign: each of its senses takes the aggregate of its rows.
    void updateSenseMergeStates();

    bool isSignDataType() const { return sign_data_types.contains(data_type); }

    bool editing = false;
    QString data_type;
    Json s_data;
    Json p_data;
    QString edited_data;
    std::vector<std::unique_ptr<MergeNode>> _children;
    std::vector<std::unique_ptr<MergeNode>> _hidden_children;
    MergeNode *_parent = nullptr;
    int _row = 0;
    bool expanded = false;
    int movable = 0;
    int merge_state = MERGE_UNDECIDED;

private:
    void setInitialState();
    void advanceState();
    static void pushState(MergeNode &node, int state);
    static void collectStates(const MergeNode &node, QList<int> &states);
};
