/*
 * Holds one row of a reconciliation tree: a secondary (B) and a primary (A) JSON value, the
 * decision state on the pair, and the rules that set, cycle and combine those states. The normal
 * constructor picks a starting state through setInitialState, and the restoring constructor keeps
 * the state it is given. bumpMergeState moves a row to its next state on a click. On sign rows it
 * then pushes the new state down to the row's descendants, or recomputes the enclosing sense and
 * sign from their rows through getChildMergeStates. Children are owned through unique_ptr vectors,
 * and hidden children stay owned but drop out of the visible row numbering.
 */
#include "merge/merge_node.h"

#include "merge/media_comparison.h"

const QStringList MergeNode::info_data_types = {
    QStringLiteral("projectInfoLabel"),  QStringLiteral("projectName"),      QStringLiteral("signLanguage"),
    QStringLiteral("versionId"),         QStringLiteral("projectCreator"),   QStringLiteral("projectLogo"),
    QStringLiteral("projectDescription"), QStringLiteral("languageInfoLabel"), QStringLiteral("writtenLanguages"),
    QStringLiteral("grammarInfoLabel"),  QStringLiteral("grammarCategories"), QStringLiteral("dialectInfoLabel"),
    QStringLiteral("dialects"),
};

const QStringList MergeNode::sign_data_types = {
    QStringLiteral("signsLabel"),      QStringLiteral("signId"),         QStringLiteral("signPath"),
    QStringLiteral("componentCodes"),  QStringLiteral("senseOrder"),     QStringLiteral("senseId"),
    QStringLiteral("dialectIds"),      QStringLiteral("grammarCategoryId"), QStringLiteral("glossTexts"),
    QStringLiteral("sentencePath"),    QStringLiteral("sentenceId"),     QStringLiteral("sentenceTexts"),
    QStringLiteral("extraMediaFile"),  QStringLiteral("extraTexts"),
};

namespace {

// Any non-string value (number, null, object) gives an empty QString, so names and texts of the
// wrong type compare as blank.
QString text(const Json &value)
{
    return value.is_string() ? JsonStore::toQString(value) : QString();
}

// Surrounding whitespace is dropped, so " hi" and "hi" compare equal. A non-object, or a record
// without "text", gives an empty string, so two such records compare equal.
QString recordText(const Json &record)
{
    return record.is_object() ? text(record.value("text", Json(""))).trimmed() : QString();
}

} // namespace

bool MergeNode::isMediaType(const QString &dataType)
{
    return dataType == QLatin1String("projectLogo") || dataType == QLatin1String("signPath")
        || dataType == QLatin1String("sentencePath") || dataType == QLatin1String("extraMediaFile");
}

// An empty array, an object without "path", and a value that is neither a string nor one of these
// all give an empty path.
QString MergeNode::mediaPath(const Json &value)
{
    if (value.is_array())
        return value.empty() ? QString() : text(value.front());
    if (value.is_object())
        return value.contains("path") ? text(value["path"]) : QString();
    return text(value);
}

// A missing `empty` member counts as false, so only a record that sets it to true is a slot.
bool MergeNode::isEmptySlot(const Json &record)
{
    return record.is_object() && record.value("empty", false) == true;
}

// "langName" wins whenever it is present, even if it is empty.
QString MergeNode::recordName(const Json &record)
{
    if (!record.is_object())
        return QString();
    return text(record.contains("langName") ? record["langName"] : record.value("name", Json("")));
}

// The initial state is computed here from the values as given, so s_data and p_data must be final
// before construction. The row stays 0 until addChild sets it.
MergeNode::MergeNode(QString data_type, Json s_data, Json p_data, MergeNode *parent)
    : data_type(std::move(data_type))
    , s_data(std::move(s_data))
    , p_data(std::move(p_data))
    , _parent(parent)
{
    setInitialState();
}

MergeNode::MergeNode(QString data_type, Json s_data, Json p_data, int state)
    : data_type(std::move(data_type))
    , s_data(std::move(s_data))
    , p_data(std::move(p_data))
    , merge_state(state)
{
}

// Info rows and sign headings keep the default MERGE_UNDECIDED, and senses start at MERGE_NONE
// because their state is later aggregated from their rows. For example, p_data "abc" and s_data ""
// give REJECTED (A kept). The reverse gives ACCEPTED. Otherwise equalData may settle the row to
// NONE or leave it undecided.
void MergeNode::setInitialState()
{
    if (!isSignDataType() || data_type == QLatin1String("signId"))
        return;
    if (data_type == QLatin1String("senseId"))
        merge_state = MERGE_NONE;
    else if (!dataIsBlank(p_data) && sDataEmpty())
        merge_state = MERGE_REJECTED;
    else if (!dataIsBlank(s_data) && pDataEmpty())
        merge_state = MERGE_ACCEPTED;
    else
        equalData();
}

MergeNode *MergeNode::addChild(std::unique_ptr<MergeNode> child)
{
    child->_parent = this;
    // The row is the count before the push, so the first child gets row 0. Any earlier parent is
    // overwritten.
    child->_row = childCount();
    _children.push_back(std::move(child));
    return _children.back().get();
}

MergeNode *MergeNode::child(int row) const
{
    // Out-of-range rows give nullptr rather than failing.
    return row >= 0 && row < childCount() ? _children[size_t(row)].get() : nullptr;
}

void MergeNode::hideChild(int row)
{
    if (row < 0 || row >= childCount())
        return;
    // Moved out before erase, because erasing the slot would destroy the owned subtree. A hidden
    // child keeps its old _row value.
    _hidden_children.push_back(std::move(_children[size_t(row)]));
    _children.erase(_children.begin() + row);
    // Renumbering keeps each visible child's row() equal to its index after the gap closes.
    for (int i = row; i < childCount(); ++i)
        _children[size_t(i)]->_row = i;
}

Json MergeNode::data(int column) const
{
    if (column == SECONDARY_COL)
        return s_data;
    if (column == PRIMARY_COL)
        return p_data;
    return Json("");
}

// Falsy plain values (null, false, 0, "", []) are blank. Records are judged by dataIsEmpty
// instead.
bool MergeNode::dataIsBlank(const Json &value)
{
    if (value.is_null())
        return true;
    if (value.is_boolean())
        return !value.get<bool>();
    if (value.is_number())
        return value == Json(0);
    if (value.is_string())
        return value.get_ref<const std::string &>().empty();
    if (value.is_array())
        return value.empty();
    return false; // a record is never blank
}

// A record is empty if it is marked as an empty slot, if any of text/name/langName is present but
// whitespace-only, or if path is present but empty. An array is judged by its first element, so
// ["", "hash"] counts as empty.
bool MergeNode::dataIsEmpty(const Json &value)
{
    if (value.is_object()) {
        if (isEmptySlot(value))
            return true;
        for (const char *key : {"text", "name", "langName"}) {
            if (value.contains(key) && text(value[key]).trimmed().isEmpty())
                return true;
        }
        return value.contains("path") && text(value["path"]).isEmpty();
    }
    if (value.is_array() && !value.empty())
        return dataIsBlank(value.front());
    return dataIsBlank(value);
}

bool MergeNode::equalData()
{
    bool equal = false;
    const QString &type = data_type;
    // Each kind of row has its own rule. Media compare the files their paths name. List records
    // compare by name and must both be real, so two empty slots are never equal. Text records
    // compare by trimmed text. Ids and other string values compare as exact JSON. signId rows and
    // non-string values of other types are never equal.
    if (isMediaType(type)) {
        equal = MediaComparison::sameFiles(mediaPath(s_data), mediaPath(p_data));
    } else if (type == QLatin1String("writtenLanguages") || type == QLatin1String("grammarCategories")
               || type == QLatin1String("dialects")) {
        equal = !isEmptySlot(s_data) && !isEmptySlot(p_data) && recordName(s_data) == recordName(p_data);
    } else if (type == QLatin1String("glossTexts") || type == QLatin1String("sentenceTexts")
               || type == QLatin1String("extraTexts")) {
        equal = recordText(s_data) == recordText(p_data);
    } else if (type == QLatin1String("componentCodes") || type == QLatin1String("dialectIds")
               || type == QLatin1String("senseId") || type == QLatin1String("grammarCategoryId")) {
        equal = s_data == p_data;
    } else if (type != QLatin1String("signId") && s_data.is_string()) {
        equal = s_data == p_data;
    }
    // The state is only ever raised to NONE, never taken away, and ignored rows stay ignored.
    if (equal && merge_state != MERGE_IGNORE)
        merge_state = MERGE_NONE;
    return equal;
}

void MergeNode::advanceState()
{
    // NONE and IGNORE have no successor. MIXED re-enters the cycle at UNDECIDED.
    switch (merge_state) {
    case MERGE_UNDECIDED: merge_state = MERGE_EDITED; break;
    case MERGE_EDITED: merge_state = MERGE_ACCEPTED; break;
    case MERGE_ACCEPTED: merge_state = MERGE_REJECTED; break;
    case MERGE_REJECTED:
    case MERGE_MIXED: merge_state = MERGE_UNDECIDED; break;
    default: break;
    }
}

void MergeNode::bumpMergeState()
{
    if (merge_state == MERGE_NONE || merge_state == MERGE_IGNORE)
        return;
    advanceState();
    // With no edited text the EDITED step is skipped by one more bump, so UNDECIDED goes to
    // ACCEPTED. The recursive call has already done the spreading, hence the return.
    if (merge_state == MERGE_EDITED && edited_data.isEmpty()) {
        bumpMergeState();
        return;
    }
    if (!isSignDataType())
        return;
    if (data_type == QLatin1String("signId")) {
        updateChildrenMergeStates();
    } else if (data_type == QLatin1String("senseId")) {
        updateChildrenMergeStates();
        updateSignMergeState();
    } else {
        updateSignMergeState();
    }
}

void MergeNode::updateChildrenMergeStates()
{
    pushState(*this, merge_state);
}

void MergeNode::pushState(MergeNode &node, int state)
{
    for (const auto &child : node._children) {
        // Only rows in UNDECIDED..REJECTED are overwritten. NONE, IGNORE and MIXED rows keep their
        // state, but the recursion still passes through them to their descendants.
        if (child->merge_state >= MERGE_UNDECIDED && child->merge_state <= MERGE_REJECTED)
            child->merge_state = state;
        pushState(*child, state);
    }
}

void MergeNode::collectStates(const MergeNode &node, QList<int> &states)
{
    for (const auto &child : node._children) {
        const int state = child->merge_state;
        const QString &type = child->data_type;
        // Heading rows and rows outside UNDECIDED..REJECTED are skipped. equalData runs only for
        // rows that could still be added, and it may settle an equal row to NONE as a side effect.
        if (!states.contains(state) && type != QLatin1String("signId") && type != QLatin1String("extraMediaLabel")
            && type != QLatin1String("sentenceId") && state >= MERGE_UNDECIDED && state <= MERGE_REJECTED
            && !child->equalData())
            states.append(state);
        collectStates(*child, states);
    }
}

int MergeNode::getChildMergeStates(MergeNode *node)
{
    QList<int> states;
    if (node)
        collectStates(*node, states);
    // For example, {ACCEPTED} gives ACCEPTED, {ACCEPTED, REJECTED} gives MIXED, and any UNDECIDED
    // gives UNDECIDED. No counted rows, or a null node, gives NONE.
    if (states.contains(MERGE_UNDECIDED))
        return MERGE_UNDECIDED;
    if (states.size() == 1)
        return states.front();
    return states.size() > 1 ? MERGE_MIXED : MERGE_NONE;
}

void MergeNode::updateSignMergeState()
{
    MergeNode *sense = nullptr;
    MergeNode *sign = this;
    while (sign && sign->data_type != QLatin1String("signId")) {
        sign = sign->_parent;
        if (sign && !sense && sign->data_type == QLatin1String("senseId"))
            sense = sign;
    }
    // The sense is recomputed before the sign because the sign's aggregate reads the sense row's
    // own state. Without a signId ancestor, sign ends up null and is left alone.
    if (sense)
        sense->merge_state = getChildMergeStates(sense);
    if (sign)
        sign->merge_state = getChildMergeStates(sign);
}

void MergeNode::updateSenseMergeStates()
{
    // Only direct children are examined, so this is meant to be called on a sign row.
    for (const auto &child : _children) {
        if (child->data_type == QLatin1String("senseId"))
            child->merge_state = getChildMergeStates(child.get());
    }
}
