/*
 * Presents the reconciliation's MergeNode tree to ProjectTreeView as a six-column Qt item model.
 * Each index carries its MergeNode in internalPointer, and the root node itself has no index. In
 * the two side columns, text, icons, fonts and colours come from each node's data_type, its
 * s_data, p_data or edited_data, and its merge_state. The decision, edit and move columns show
 * only icons and tool tips. Equality of media rows is worked out once for the whole tree in the
 * constructor and cached. Sign rows marked expanded are reopened through a zero-delay timer, and
 * side cells are sized by laying out their text in a QTextDocument at the column width.
 */
#include "merge/project_item_model.h"

#include "merge/merge_node.h"
#include "merge/merge_text_diff.h"
#include "merge/project_tree_view.h"
#include "merge/reconcile_page_host.h"
#include "merge/media_comparison.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QPixmap>
#include <QTextDocument>
#include <QTimer>

namespace {

// The data_type of sign rows, whose value is the whole sign object.
const QString kSignId = QStringLiteral("signId");

// Strings, integers and other numbers become text; objects, arrays, booleans and null give an
// empty string. Integers are tested first so 3 shows as "3" and not through a double.
QString itemJsonText(const Json &value)
{
    if (value.is_string())
        return JsonStore::toQString(value);
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_number())
        return QString::number(value.get<double>());
    return QString();
}

// A record's text, a plain (edited) text as it is.
QString itemRecordText(const Json &value)
{
    // An object is read through its "text" field; any other value is shown as a scalar.
    return value.is_object() ? JsonStore::text(value, "text") : itemJsonText(value);
}

QString itemFileName(const Json &value)
{
    // Only the last part of the media path is shown, e.g. "b.mp4" for "/a/b.mp4".
    return QFileInfo(MergeNode::mediaPath(value)).fileName();
}

bool itemTypeIn(const QString &type, std::initializer_list<const char *> types)
{
    for (const char *each : types) {
        if (type == QLatin1String(each))
            return true;
    }
    return false;
}

// The value a side cell shows: the secondary value in column 0; in column 5
// the primary value, or the secondary value when it was taken, or the
// edited text.
Json itemShownValue(const MergeNode &node, int column)
{
    // Columns other than the two side columns get an empty JSON string.
    if (column == SECONDARY_COL)
        return node.s_data;
    if (column != PRIMARY_COL)
        return Json("");
    const int state = node.merge_state;
    // Accepting an empty secondary side falls through to p_data, so the primary value still shows,
    // struck out by font() and greyed by foreground().
    if ((state == MERGE_ACCEPTED || state == MERGE_MIXED) && !node.sDataEmpty())
        return node.s_data;
    // The edited text is stored as a QString and converted back to JSON here.
    if (state == MERGE_EDITED)
        return JsonStore::fromQString(node.edited_data);
    return node.p_data;
}

bool itemOwnValueBlank(const MergeNode &node, int column)
{
    // Looks at the node's own side, not at the value the cell shows.
    return MergeNode::dataIsBlank(column == SECONDARY_COL ? node.s_data : node.p_data);
}

} // namespace

ProjectItemModel::ProjectItemModel(MergeNode *root, ProjectTreeView *view)
    : QAbstractItemModel(view)
    , m_view(view)
    , m_root(root)
{
    const int line = QFontMetrics(view->font()).height();
    // Each icon has a normal pixmap plus a hover pixmap for QIcon::Active.
    const auto stateIcon = [](const QString &name, const QString &hover, int height) {
        QIcon icon(QPixmap(name).scaledToHeight(height, Qt::SmoothTransformation));
        icon.addPixmap(QPixmap(hover).scaledToHeight(height, Qt::SmoothTransformation), QIcon::Active);
        return icon;
    };
    m_closedIcon = stateIcon(QStringLiteral(":/collapsed.png"), QStringLiteral(":/collapsed_hover.png"), line);
    // The expanded icon is 3 pixels taller than the collapsed one.
    m_openedIcon = stateIcon(QStringLiteral(":/expanded.png"), QStringLiteral(":/expanded_hover.png"), line + 3);
    // A null root leaves the media cache empty, so every media row counts as unequal.
    if (m_root)
        compareMedia(*m_root);
}

void ProjectItemModel::compareMedia(MergeNode &node)
{
    // Recurses through every descendant; the root itself is never checked.
    for (const auto &child : node._children) {
        if (MergeNode::isMediaType(child->data_type))
            m_mediaEqual.insert(child.get(), child->equalData());
        compareMedia(*child);
    }
}

bool ProjectItemModel::sidesEqual(MergeNode &node) const
{
    if (!MergeNode::isMediaType(node.data_type))
        return node.equalData();
    // A node missing from the cache counts as unequal. Equal media rows are set to MERGE_NONE here
    // unless they are MERGE_IGNORE, and because data() reaches this through the icon paths, the
    // state can change while the view paints.
    const bool equal = m_mediaEqual.value(&node, false);
    if (equal && node.merge_state != MERGE_IGNORE)
        node.merge_state = MERGE_NONE;
    return equal;
}

bool ProjectItemModel::isHeading(const QString &dataType)
{
    return itemTypeIn(dataType, {"signsLabel", "extraMediaLabel", "notesLabel", "projectInfoLabel",
                                 "languageInfoLabel", "grammarInfoLabel", "dialectInfoLabel"});
}

bool ProjectItemModel::isEditableType(const QString &dataType)
{
    return itemTypeIn(dataType, {"projectName", "signLanguage", "versionId", "projectCreator", "projectDescription",
                                 "glossTexts", "sentenceTexts", "extraTexts"});
}

MergeNode *ProjectItemModel::nodeAt(const QModelIndex &index)
{
    return index.isValid() ? static_cast<MergeNode *>(index.internalPointer()) : nullptr;
}

QModelIndex ProjectItemModel::indexOf(MergeNode *node, int column) const
{
    // Null and the root map to an invalid index, which makes top-level rows have an invalid
    // parent.
    if (!node || node == m_root)
        return QModelIndex();
    return createIndex(node->row(), column, node);
}

int ProjectItemModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    const MergeNode *node = parent.isValid() ? nodeAt(parent) : m_root;
    return node ? node->childCount() : 0;
}

int ProjectItemModel::columnCount(const QModelIndex &) const
{
    return 6;
}

QModelIndex ProjectItemModel::index(int row, int column, const QModelIndex &parent) const
{
    // Valid columns are 0 to 5, matching columnCount.
    if (column < 0 || column >= 6 || parent.column() > 0)
        return QModelIndex();
    const MergeNode *node = parent.isValid() ? nodeAt(parent) : m_root;
    MergeNode *child = node ? node->child(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ProjectItemModel::parent(const QModelIndex &index) const
{
    const MergeNode *node = nodeAt(index);
    return node ? indexOf(node->parent()) : QModelIndex();
}

Qt::ItemFlags ProjectItemModel::flags(const QModelIndex &index) const
{
    // Valid cells are enabled but neither selectable nor editable through the model.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant ProjectItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // Only the two side columns have titles; the others get an empty string.
    if (section == SECONDARY_COL)
        return tr("Secondary dictionary");
    if (section == PRIMARY_COL)
        return tr("Primary dictionary");
    return QString();
}

QVariant ProjectItemModel::data(const QModelIndex &index, int role) const
{
    MergeNode *node = nodeAt(index);
    if (!node)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index);
    case Qt::DecorationRole: {
        const QString name = iconName(index);
        if (name.isEmpty())
            return QVariant();
        // Sign rows use the cached open or closed pair with its hover pixmap instead of the
        // generic icon cache.
        if (name == QLatin1String(":/collapsed.png") || name == QLatin1String(":/expanded.png"))
            return signIcon(*node);
        const bool play = name == QLatin1String(":/play.png");
        // The play icon is drawn 3 pixels taller than other icons.
        return icon(name, iconHeight(*node) + (play ? 3 : 0));
    }
    case Qt::ToolTipRole:
        return toolTip(*node, column);
    case Qt::FontRole:
        return font(*node, column);
    case Qt::BackgroundRole:
        return background(*node, column);
    case Qt::ForegroundRole:
        return foreground(*node, column);
    case Qt::SizeHintRole:
        return sizeHint(index);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    default:
        return QVariant();
    }
}

// ---------------------------------------------------------------- display text

QString ProjectItemModel::displayText(const QModelIndex &index) const
{
    const MergeNode *node = nodeAt(index);
    const int column = index.column();
    // Only the two side columns show text.
    if (!node || (column != SECONDARY_COL && column != PRIMARY_COL))
        return QString();
    // An expanded sign row shows no text; when the view has not expanded it yet, only the
    // secondary column's request schedules the opening, so each row asks once per paint.
    if (node->data_type == kSignId && node->expanded) {
        if (column == SECONDARY_COL && !m_view->isExpanded(index))
            openRestoredSign(index);
        return QString();
    }
    const Json value = itemShownValue(*node, column);
    // A blank shown value gives empty text before any type is looked at.
    if (MergeNode::dataIsBlank(value))
        return QString();
    return valueText(*node, value, column);
}

QString ProjectItemModel::valueText(const MergeNode &node, const Json &value, int column) const
{
    const QString &type = node.data_type;
    const int state = node.merge_state;
    // Media rows show only the file name.
    if (type == QLatin1String("projectLogo") || type == QLatin1String("signPath")
        || type == QLatin1String("extraMediaFile"))
        return itemFileName(value);
    if (type == QLatin1String("projectDescription"))
        return column == PRIMARY_COL && (state == MERGE_ACCEPTED || state == MERGE_EDITED) ? QString()
                                                                                            : itemJsonText(value);
    // Sentence paths have no plain text (sentenceHtml describes them); component codes show
    // nothing.
    if (type == QLatin1String("sentencePath") || type == QLatin1String("componentCodes"))
        return QString();
    if (type == kSignId)
        return signGlosses(value);
    if (type == QLatin1String("senseId")) {
        // The sense value is an array whose element 2 is read on the secondary side and element 3
        // on the primary; for [a, b, 2, 3] the cells read "Sense (2)" and "Sense (3)", and a
        // shorter array gives "Sense ()".
        const size_t position = column == SECONDARY_COL ? 2 : 3;
        const Json number = value.is_array() && value.size() > position ? value[position] : Json();
        return tr("Sense") + QStringLiteral(" (%1)").arg(itemJsonText(number));
    }
    if (type == QLatin1String("dialectIds"))
        return ProjectTreeView::dialectStr(
            value, column == SECONDARY_COL ? m_view->secondary_project : m_view->primary_project);
    if (type == QLatin1String("grammarCategoryId"))
        return m_view->getGramCatDisplayText(value);
    if (itemTypeIn(type, {"glossTexts", "sentenceTexts", "extraTexts"}))
        return itemRecordText(value).trimmed();
    if (itemTypeIn(type, {"writtenLanguages", "grammarCategories", "dialects"}))
        return MergeNode::recordName(value);
    return itemJsonText(value);
}

QString ProjectItemModel::signGlosses(const Json &sign) const
{
    // A value that is not an object with a "senses" array gives no glosses.
    if (!sign.is_object() || !sign.contains("senses") || !sign["senses"].is_array())
        return QString();
    // Only glosses in the host's search language are collected.
    const qint64 language = m_view->host().searchLangId();
    QStringList glosses;
    for (const Json &sense : sign["senses"]) {
        if (!sense.is_object() || !sense.contains("glossTexts") || !sense["glossTexts"].is_array())
            continue;
        for (const Json &gloss : sense["glossTexts"]) {
            // A gloss without a "langId" is read as -1.
            if (JsonStore::integer(gloss, "langId", -1) != language)
                continue;
            const QString text = JsonStore::text(gloss, "text").trimmed();
            if (!text.isEmpty())
                glosses << text;
            // The loop stops at the first gloss in the language even when its text is empty, so
            // each sense adds at most one gloss: two senses with "run" and "go" give "run | go".
            break;
        }
    }
    return glosses.join(QStringLiteral(" | "));
}

void ProjectItemModel::openRestoredSign(const QModelIndex &index) const
{
    // Opening rows lays the view out again: never inside a paint.
    const bool scheduled = !m_signsToOpen.isEmpty();
    m_signsToOpen << QPersistentModelIndex(index);
    if (scheduled)
        return;
    // A zero-delay single shot runs after the current event, such as a paint, has finished.
    QTimer::singleShot(0, this, [this] {
        // The list is emptied before anything is expanded, so requests raised during expansion
        // start a new batch.
        const QList<QPersistentModelIndex> signs = std::exchange(m_signsToOpen, {});
        for (const QPersistentModelIndex &sign : signs) {
            // Indexes that have become invalid and rows the view has already expanded are skipped.
            if (sign.isValid() && !m_view->isExpanded(sign))
                m_view->expandRecursively(sign);
        }
        // One relayout per batch, however many signs were opened.
        m_view->scheduleRelayout();
    });
}

// ---------------------------------------------------------------- icons

int ProjectItemModel::iconHeight(const MergeNode &node) const
{
    const int line = QFontMetrics(m_view->font()).height();
    // Sign row icons are 1 pixel below the line height; all others are 4 below.
    return node.data_type == kSignId ? line - 1 : line - 4;
}

QString ProjectItemModel::iconName(const QModelIndex &index) const
{
    MergeNode *node = nodeAt(index);
    if (!node)
        return QString();
    const int column = index.column();
    switch (column) {
    case SECONDARY_COL:
        // A move target is marked in the secondary column; other rows fall through to the
        // side-icon rules.
        if (node->movable == MOVE_ITEM_TARGET)
            return QStringLiteral(":/target.png");
        [[fallthrough]];
    case PRIMARY_COL:
        // A side shows its icon only when its own value is not blank; the primary side of an
        // accepted row keeps its icon because it then shows the secondary value.
        if (!itemOwnValueBlank(*node, column) || (column == PRIMARY_COL && node->merge_state == MERGE_ACCEPTED))
            return sideIconName(*node);
        return QString();
    case DECISION_COL:
        return decisionIconName(*node);
    case EDIT_COL:
        // The edit icon appears only for editable types whose sides differ.
        return isEditableType(node->data_type) && !sidesEqual(*node) ? QStringLiteral(":/edit_sign.png") : QString();
    default:
        // Every column other than these four falls to the move rules.
        return moveIconName(*node, column);
    }
}

QString ProjectItemModel::sideIconName(const MergeNode &node) const
{
    const QString &type = node.data_type;
    // data() swaps these two names for the cached sign icons.
    if (type == kSignId)
        return node.expanded ? QStringLiteral(":/expanded.png") : QStringLiteral(":/collapsed.png");
    if (type == QLatin1String("senseId"))
        return QStringLiteral(":/hand_up.png");
    if (type == QLatin1String("dialectIds"))
        return QStringLiteral(":/dialect_small.png");
    if (type == QLatin1String("grammarCategoryId"))
        return QStringLiteral(":/gram_cat.png");
    if (type == QLatin1String("extraMediaLabel"))
        return QStringLiteral(":/video24.png");
    if (type == QLatin1String("notesLabel"))
        return QStringLiteral(":/list.png");
    if (MergeNode::isMediaType(type))
        return QStringLiteral(":/play.png");
    return QString();
}

QString ProjectItemModel::decisionIconName(MergeNode &node) const
{
    // Headings and rows being edited show no decision icon.
    if (isHeading(node.data_type) || node.editing)
        return QString();
    // Equal sides show the equals icon before the state is looked at.
    if (sidesEqual(node))
        return QStringLiteral(":/equals.png");
    switch (node.merge_state) {
    case MERGE_UNDECIDED: return QStringLiteral(":/merge_question.png");
    case MERGE_EDITED: return QStringLiteral(":/merge_edited.png");
    case MERGE_ACCEPTED: return QStringLiteral(":/merge_accept.png");
    case MERGE_REJECTED: return QStringLiteral(":/merge_reject.png");
    case MERGE_MIXED: return QStringLiteral(":/merge_mixed.png");
    default: return QString();
    }
}

QString ProjectItemModel::moveIconName(MergeNode &node, int column) const
{
    // Only written language, grammar category and dialect rows that are still undecided or ignored
    // can be moved.
    if (!itemTypeIn(node.data_type, {"writtenLanguages", "grammarCategories", "dialects"})
        || (node.merge_state != MERGE_UNDECIDED && node.merge_state != MERGE_IGNORE))
        return QString();
    // The arrow appears only when there is an empty slot to move into in that direction.
    if (column == MOVE_UP_COL && emptyItemAbove(&node))
        return QStringLiteral(":/up.png");
    if (column == MOVE_DOWN_COL && emptyItemBelow(&node))
        return QStringLiteral(":/down.png");
    return QString();
}

QIcon ProjectItemModel::icon(const QString &name, int height) const
{
    // Icons are cached by name and height, so ":/play.png" at two heights takes two entries; each
    // is scaled on first use.
    const QString key = name + QLatin1Char('@') + QString::number(height);
    auto found = m_icons.constFind(key);
    if (found == m_icons.constEnd())
        found = m_icons.insert(key, QIcon(QPixmap(name).scaledToHeight(height, Qt::SmoothTransformation)));
    return *found;
}

QIcon ProjectItemModel::signIcon(const MergeNode &node) const
{
    return node.expanded ? m_openedIcon : m_closedIcon;
}

// ---------------------------------------------------------------- tooltips, fonts, colours

QVariant ProjectItemModel::toolTip(const MergeNode &node, int column) const
{
    // Only text types get the edit tool tip, although isEditableType also accepts project name,
    // sign language, version and creator.
    if (column == EDIT_COL && itemTypeIn(node.data_type, {"projectDescription", "glossTexts", "sentenceTexts", "extraTexts"}))
        return QCoreApplication::translate("ReconcileChangesDialog", "Manually edit Primary text.");
    // Apart from that, only the decision column has a tool tip.
    if (column != DECISION_COL)
        return QVariant();
    QString state;
    switch (node.merge_state) {
    case MERGE_UNDECIDED: state = QCoreApplication::translate("ReconcileChangesDialog", "Undecided"); break;
    case MERGE_ACCEPTED:
        state = QCoreApplication::translate("ReconcileChangesDialog", "Secondary accepted over Primary");
        break;
    case MERGE_EDITED:
        state = QCoreApplication::translate("ReconcileChangesDialog", "Secondary rejected; Primary retained with edits");
        break;
    case MERGE_REJECTED:
        state = QCoreApplication::translate("ReconcileChangesDialog", "Secondary rejected; Primary unchanged");
        break;
    case MERGE_MIXED:
        state = QCoreApplication::translate("ReconcileChangesDialog", "Secondary and Primary changes");
        break;
    // States without a decision give an empty string rather than no tool tip.
    default: return QString();
    }
    return QStringLiteral("<b>%1</b><br>(%2)")
        .arg(QCoreApplication::translate("ReconcileChangesDialog", "Accept or Reject differences."), state);
}

QFont ProjectItemModel::font(const MergeNode &node, int column) const
{
    QFont font = m_view->font();
    // Other columns and a blank own side keep the view's plain font.
    if ((column != SECONDARY_COL && column != PRIMARY_COL) || itemOwnValueBlank(node, column))
        return font;
    const QString &type = node.data_type;
    if (isHeading(type) || itemTypeIn(type, {"signId", "senseOrder", "senseId"}))
        font.setBold(true);
    const int state = node.merge_state;
    // Only one of strike-out or italic applies: strike-out on a rejected or edited secondary,
    // strike-out on a primary that an accepted empty secondary removes, or else italic on a
    // movable secondary.
    if (column == SECONDARY_COL && (state == MERGE_REJECTED || state == MERGE_EDITED))
        font.setStrikeOut(true);
    else if (column == PRIMARY_COL && state == MERGE_ACCEPTED && node.sDataEmpty())
        font.setStrikeOut(true);
    else if (column == SECONDARY_COL && node.movable)
        font.setItalic(true);
    return font;
}

QVariant ProjectItemModel::background(const MergeNode &node, int column) const
{
    // Movable rows are highlighted in the secondary column; foreground() turns their text white to
    // match.
    if (column == SECONDARY_COL && node.movable)
        return m_view->palette().brush(QPalette::Highlight);
    return QVariant();
}

QVariant ProjectItemModel::foreground(const MergeNode &node, int column) const
{
    const int state = node.merge_state;
    if (column == SECONDARY_COL) {
        if (node.movable)
            return QColor(Qt::white);
        if (state == MERGE_REJECTED || state == MERGE_EDITED)
            return QColor(Qt::gray);
    } else if (column == PRIMARY_COL) {
        // The grey check comes first because an accepted empty secondary would otherwise be shown
        // in red.
        if (state == MERGE_ACCEPTED && node.sDataEmpty())
            return QColor(Qt::gray);
        if (state == MERGE_ACCEPTED || state == MERGE_MIXED || state == MERGE_EDITED)
            return QColor(Qt::red);
    }
    return QVariant();
}

// ---------------------------------------------------------------- sizes

QSize ProjectItemModel::sizeHint(const QModelIndex &index) const
{
    const MergeNode *node = nodeAt(index);
    const int column = index.column();
    // The width leaves 32 pixels of the column for the icon and can be zero or negative for narrow
    // columns; the one-line height is the font's line height plus 6.
    const int width = m_view->columnWidth(column) - 32;
    const QSize plain(width, QFontMetrics(m_view->font()).height() + 6);
    if (column != SECONDARY_COL && column != PRIMARY_COL)
        return plain;
    // A widget placed on the cell sizes it by its own size hint.
    if (const QWidget *widget = m_view->indexWidget(index))
        return widget->sizeHint();
    // Only these types are measured as wrapped text; all others get one line.
    if (!itemTypeIn(node->data_type, {"projectName", "signLanguage", "versionId", "projectCreator",
                                      "projectDescription", "writtenLanguages", "grammarCategories", "dialects",
                                      "sentencePath", "glossTexts", "sentenceTexts", "extraTexts", "signId"}))
        return plain;
    QFont bold = m_view->font();
    bold.setBold(true);
    // Measuring with the bold font leaves room for the bold rows; the width is kept at least 1.
    return getDocSize(index, bold, qMax(width, 1)).toSize();
}

QSizeF ProjectItemModel::getDocSize(const QModelIndex &index, const QFont &font, qreal width) const
{
    const MergeNode *node = nodeAt(index);
    if (!node)
        return QSizeF();
    QTextDocument document;
    document.setDefaultFont(font);
    // HTML is used for sentence rows and for a primary description that was accepted or edited;
    // all other cells are measured as the plain display text.
    const bool richDescription = node->data_type == QLatin1String("projectDescription")
        && index.column() == PRIMARY_COL
        && (node->merge_state == MERGE_ACCEPTED || node->merge_state == MERGE_EDITED);
    if (node->data_type == QLatin1String("sentencePath") || richDescription)
        document.setHtml(getHtmlDisplay(index));
    else
        document.setPlainText(displayText(index));
    // The text width sets where lines wrap, so the document's height grows with the text.
    document.setTextWidth(width);
    return document.size();
}

// ---------------------------------------------------------------- rich text

QString ProjectItemModel::getHtmlDisplay(const QModelIndex &index) const
{
    const MergeNode *node = nodeAt(index);
    if (!node)
        return QString();
    if (node->data_type == QLatin1String("projectDescription")) {
        // The edited text, or else the secondary text, is compared with the primary text by
        // inlineDiff, and replaceTags then marks the result with PRIMARY_COLOUR.
        const QString result = node->merge_state == MERGE_EDITED ? node->edited_data : itemJsonText(node->s_data);
        return replaceTags(inlineDiff(itemJsonText(node->p_data), result), PRIMARY_COLOUR).trimmed();
    }
    if (node->data_type == QLatin1String("sentencePath"))
        return sentenceHtml(*node, index.column());
    return QString();
}

QString ProjectItemModel::sentenceHtml(const MergeNode &node, int column) const
{
    const bool accepted = node.merge_state == MERGE_ACCEPTED;
    // The secondary column, and the primary column of an accepted row, show the secondary file's
    // name.
    QString name = itemFileName(column == SECONDARY_COL || accepted ? node.s_data : node.p_data).toHtmlEscaped();
    if (column == PRIMARY_COL && accepted)
        name = QStringLiteral("<span style='color:red;'>%1</span>").arg(name);
    else if (column == SECONDARY_COL && node.merge_state == MERGE_REJECTED)
        name = QStringLiteral("<span style='color:gray; text-decoration:line-through;'>%1</span>").arg(name);
    const QString label = QCoreApplication::translate("ProjectTreeItemDelegate", "Example:").toHtmlEscaped();
    // The label is indented by eight non-breaking spaces.
    return QStringLiteral("&nbsp;").repeated(8) + QStringLiteral("<b>%1</b>&nbsp;&nbsp;%2").arg(label, name);
}

// ---------------------------------------------------------------- empty slots

MergeNode *ProjectItemModel::emptyItemAbove(MergeNode *node)
{
    MergeNode *parent = node ? node->parent() : nullptr;
    // The first row and a node that is itself an empty slot have nothing to move into above.
    if (!parent || node->row() <= 0 || MergeNode::isEmptySlot(node->s_data))
        return nullptr;
    // Searches upward nearest first and returns the closest undecided or ignored empty slot.
    for (int row = node->row() - 1; row >= 0; --row) {
        MergeNode *sibling = parent->child(row);
        if ((sibling->merge_state == MERGE_UNDECIDED || sibling->merge_state == MERGE_IGNORE)
            && MergeNode::isEmptySlot(sibling->s_data))
            return sibling;
    }
    return nullptr;
}

MergeNode *ProjectItemModel::emptyItemBelow(MergeNode *node)
{
    MergeNode *parent = node ? node->parent() : nullptr;
    // The last row and a node that is itself an empty slot have nothing to move into below.
    if (!parent || node->row() >= parent->childCount() - 1 || MergeNode::isEmptySlot(node->s_data))
        return nullptr;
    // Searches downward nearest first and returns the closest undecided or ignored empty slot.
    for (int row = node->row() + 1; row < parent->childCount(); ++row) {
        MergeNode *sibling = parent->child(row);
        if ((sibling->merge_state == MERGE_UNDECIDED || sibling->merge_state == MERGE_IGNORE)
            && MergeNode::isEmptySlot(sibling->s_data))
            return sibling;
    }
    return nullptr;
}

#include "moc_project_item_model.cpp"
