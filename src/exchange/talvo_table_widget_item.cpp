/*
 * Orders chooser table cells when Qt sorts the table: operator< picks a rule from the cell's
 * column and reads the item data roles that whoever fills the table has set.
 */
#include "exchange/talvo_table_widget_item.h"

#include "exchange/chooser_kind.h"

namespace {

// Compares case-insensitively; a negative result means a sorts before b.
int compareTexts(const QTableWidgetItem &a, const QTableWidgetItem &b)
{
    return a.text().compare(b.text(), Qt::CaseInsensitive);
}

// Cells without a sort key (a count not known) come first.
bool byKey(const QTableWidgetItem &a, const QTableWidgetItem &b)
{
    const QVariant left = a.data(TalvoTableWidgetItem::SortKeyRole);
    const QVariant right = b.data(TalvoTableWidgetItem::SortKeyRole);
    // When either key is missing, a sorts first only if a lacks a key and b has one, so two cells
    // without keys compare equal and keep no fixed order.
    if (!left.isValid() || !right.isValid())
        return !left.isValid() && right.isValid();
    return left.toLongLong() < right.toLongLong();
}

} // namespace

bool TalvoTableWidgetItem::operator<(const QTableWidgetItem &other) const
{
    switch (column()) {
    case PROJECT_NAME_COL: {
        // A title cell with a non-empty path sorts before one without. Two cells of the same kind
        // fall back to case-insensitive text order.
        const bool mine = !data(PathRole).toString().isEmpty();
        const bool theirs = !other.data(PathRole).toString().isEmpty();
        if (mine != theirs)
            return mine;
        return compareTexts(*this, other) < 0;
    }
    case FILE_NAME_COL: {
        const bool mine = data(FolderRole).toBool();
        const bool theirs = other.data(FolderRole).toBool();
        if (mine != theirs)
            return mine;
        return compareTexts(*this, other) < 0;
    }
    case SIZE_COL:
    case DATE_COL:
        return byKey(*this, other);
    default:
        // Every other column compares the raw texts, so here case matters.
        return text() < other.text();
    }
}
