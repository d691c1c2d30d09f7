/*
 * Saves and restores reconciliation trees as JSON. nodeJson writes each node as an object of
 * exactly eight keys, recursing into visible and hidden children. nodeFrom reverses this and
 * rejects the whole tree at the first malformed node. toJson wraps the tree with a format tag, a
 * version, both dictionary ids and the changes digest. fromJson accepts an object only when all
 * five match the expected values, so a tree saved for another merge, or before changes.json
 * changed, is discarded rather than reused.
 */
#include "merge/merge_tree_file.h"

#include "merge/merge_node.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// Lists the types a node may carry: the information and sign types plus the two label rows. The
// list is built once, on first use.
const QStringList &knownTypes()
{
    static const QStringList types = MergeNode::info_data_types
        + QStringList{QStringLiteral("extraMediaLabel"), QStringLiteral("notesLabel")} + MergeNode::sign_data_types;
    return types;
}

Json nodeJson(const MergeNode &node)
{
    Json children = Json::array();
    for (const auto &child : node._children)
        children.push_back(nodeJson(*child));
    Json hidden = Json::array();
    for (const auto &child : node._hidden_children)
        hidden.push_back(nodeJson(*child));
    return Json{{"type", JsonStore::fromQString(node.data_type)},
                {"state", node.merge_state},
                {"edited", JsonStore::fromQString(node.edited_data)},
                {"expanded", node.expanded},
                {"s", node.s_data},
                {"p", node.p_data},
                {"children", children},
                {"hidden", hidden}};
}

std::unique_ptr<MergeNode> nodeFrom(const Json &object)
{
    // Requiring exactly eight keys ties reading to the keys nodeJson writes, so an extra or a
    // missing key rejects the node.
    if (!object.is_object() || object.size() != 8)
        return nullptr;
    const auto type = object.find("type");
    const auto state = object.find("state");
    const auto edited = object.find("edited");
    const auto expanded = object.find("expanded");
    const auto children = object.find("children");
    const auto hidden = object.find("hidden");
    // state must lie from MERGE_IGNORE to MERGE_MIXED inclusive. The "s" and "p" sides need only
    // be present and may be of any JSON kind.
    if (type == object.end() || !type->is_string() || !knownTypes().contains(JsonStore::toQString(*type))
        || state == object.end() || !state->is_number_integer() || *state < MERGE_IGNORE || *state > MERGE_MIXED
        || edited == object.end() || !edited->is_string() || expanded == object.end() || !expanded->is_boolean()
        || !object.contains("s") || !object.contains("p") || children == object.end() || !children->is_array()
        || hidden == object.end() || !hidden->is_array())
        return nullptr;
    auto node = std::make_unique<MergeNode>(JsonStore::toQString(*type), object["s"], object["p"],
                                            state->get<int>());
    node->edited_data = JsonStore::toQString(*edited);
    node->expanded = expanded->get<bool>();
    for (const Json &child : *children) {
        // A single bad descendant makes the whole result null rather than a partial tree.
        std::unique_ptr<MergeNode> made = nodeFrom(child);
        if (!made)
            return nullptr;
        node->addChild(std::move(made));
    }
    for (const Json &child : *hidden) {
        std::unique_ptr<MergeNode> made = nodeFrom(child);
        if (!made)
            return nullptr;
        // Hidden children get their parent pointer set by hand and are stored straight in
        // _hidden_children instead of going through addChild.
        made->_parent = node.get();
        node->_hidden_children.push_back(std::move(made));
    }
    return node;
}

} // namespace

QString MergeTreeFile::changesDigest(const QString &stagingDir)
{
    QFile file(stagingDir + QStringLiteral("/changes.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Returns the hex SHA-256 of the raw bytes, so any byte change in changes.json gives a
    // different digest and invalidates saved trees.
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

Json MergeTreeFile::toJson(const MergeNode &root, const Owner &owner)
{
    return Json{{"format", "talvo merge tree"},
                {"version", kVersion},
                {"primaryId", JsonStore::fromQString(owner.primaryId)},
                {"secondaryId", JsonStore::fromQString(owner.secondaryId)},
                {"changes", JsonStore::fromQString(owner.changesDigest)},
                {"tree", nodeJson(root)}};
}

std::unique_ptr<MergeNode> MergeTreeFile::fromJson(const Json &object, const Owner &owner)
{
    // value() with a null default turns a missing key into a mismatch instead of an exception.
    if (!object.is_object() || object.value("format", Json()) != Json("talvo merge tree")
        || object.value("version", Json()) != Json(kVersion)
        || object.value("primaryId", Json()) != JsonStore::fromQString(owner.primaryId)
        || object.value("secondaryId", Json()) != JsonStore::fromQString(owner.secondaryId)
        || object.value("changes", Json()) != JsonStore::fromQString(owner.changesDigest) || !object.contains("tree"))
        return nullptr;
    return nodeFrom(object["tree"]);
}

bool MergeTreeFile::write(const QString &path, const MergeNode &root, const Owner &owner)
{
    return JsonStore::writeFile(path, toJson(root, owner));
}

std::unique_ptr<MergeNode> MergeTreeFile::read(const QString &path, const Owner &owner)
{
    const std::optional<Json> object = JsonStore::readFile(path);
    return object ? fromJson(*object, owner) : nullptr;
}
