/*
 * Serves the pane's rows as display text only: column 0 is the gloss text and column 1 is the
 * manager's dialect string for the row's dialect ids. Rows are replaced as a whole through
 * resetSignTextList.
 */
#include "finder/finder_table_model.h"

#include "manager/project_manager.h"

FinderTableModel::FinderTableModel(ProjectManager &manager, QObject *parent)
    : QAbstractTableModel(parent)
    , m_manager(manager)
{
}

int FinderTableModel::rowCount(const QModelIndex &parent) const
{
    // There are no rows while no dictionary is open, even if sign_texts still holds some.
    if (parent.isValid() || !m_manager.currentProject())
        return 0;
    return int(sign_texts.size());
}

int FinderTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FinderTableModel::data(const QModelIndex &index, int role) const
{
    // rowCount is checked here, so data is empty as well when no dictionary is open.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const GlossRow &row = sign_texts.at(index.row());
    return index.column() == 0 ? row.text : m_manager.dialectStr(row.dialectIds());
}

QVariant FinderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return tr("Gloss");
    if (section == 1)
        return tr("Dialect");
    return {};
}

void FinderTableModel::resetSignTextList(const QList<GlossRow> &rows)
{
    beginResetModel();
    sign_texts = rows;
    endResetModel();
}

void FinderTableModel::retranslateHeader()
{
    // headerData calls tr on each request, so refreshing sections 0 and 1 shows the new language.
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

#include "moc_finder_table_model.cpp"
