/*
 * Item delegates that check while painting whether a row's folder or main file is still there.
 * They report rows to hide, and the current row, through callbacks from the owner, and paint the
 * current dictionary's row bold in the highlight colour.
 */
#include "exchange/chooser_delegates.h"

#include "exchange/chooser_kind.h"
#include "exchange/talvo_table_widget_item.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPalette>

namespace {

bool isUsablePlace(const QString &folder)
{
    const QDir dir(folder);
    // A place is usable only if it exists, can be read and lists at least one entry, hidden and
    // system entries included.
    return dir.exists() && dir.isReadable()
           && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}

} // namespace

SidebarItemDelegate::SidebarItemDelegate(HideRow hideRow, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_hideRow(std::move(hideRow))
{
}

void SidebarItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString folder = index.data(Qt::UserRole).toString();
    // A row with no folder under Qt::UserRole is never reported, and a reported row is still
    // painted this time.
    if (!folder.isEmpty() && !isUsablePlace(folder))
        m_hideRow(index.row());
    QStyledItemDelegate::paint(painter, option, index);
}

ProjectItemDelegate::ProjectItemDelegate(Hooks hooks, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_hooks(std::move(hooks))
{
}

void ProjectItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only the name column checks the main file, so each row is checked once per repaint rather
    // than once per cell.
    if (index.column() == PROJECT_NAME_COL) {
        const QString mainFile = index.data(TalvoTableWidgetItem::PathRole).toString();
        if (!mainFile.isEmpty()) {
            if (!QFileInfo::exists(mainFile))
                m_hooks.hideRow(index.row());
            else if (m_hooks.isCurrentDictionary(mainFile))
                m_hooks.setCurrentRow(index.row());
        }
    }
    if (index.row() != m_hooks.currentRow()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Every cell of the current row gets a bold font and the palette's highlight colour as its
    // text colour.
    QStyleOptionViewItem bold(option);
    bold.font.setBold(true);
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    bold.palette.setColor(QPalette::Text, highlight);
    QStyledItemDelegate::paint(painter, bold, index);
}

#include "moc_chooser_delegates.cpp"
