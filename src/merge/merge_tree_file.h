#pragma once

#include "core/json_store.h"

#include <QString>
#include <memory>

class MergeNode;

// The saved reconciliation trees of a staging folder (`project_items`,
// `sign_items`): a versioned JSON file of our own that names the merge it
// belongs to (both versions' dictionary ids and the digest of
// `changes.json`) and holds the whole tree, every node with its type, both
// sides, edited text, state, expansion, children and hidden children.
namespace MergeTreeFile {

constexpr int kVersion = 1;

struct Owner
{
    QString primaryId;
    QString secondaryId;
    QString changesDigest;
};

// The digest that names the staging folder's `changes.json`; empty when it
// cannot be read.
QString changesDigest(const QString &stagingDir);

Json toJson(const MergeNode &root, const Owner &owner);
// The tree, or nothing when the object is of another version or merge, or
// any node has an unknown type, a state out of range or a wrong shape.
std::unique_ptr<MergeNode> fromJson(const Json &object, const Owner &owner);

bool write(const QString &path, const MergeNode &root, const Owner &owner);
std::unique_ptr<MergeNode> read(const QString &path, const Owner &owner);

} // namespace MergeTreeFile
