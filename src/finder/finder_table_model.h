#pragma once

#include "finder/gloss_rows.h"

#include <QAbstractTableModel>
#include <QList>

class ProjectManager;

// The two columns of the gloss list, Gloss and Dialect, over its rows. It
// reports no rows while no dictionary is open.
class FinderTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FinderTableModel(ProjectManager &manager, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void resetSignTextList(const QList<GlossRow> &rows);
    void setSearchFlag(const QList<qint64> &signIds) { search_flag = !signIds.isEmpty(); }
    // Asks the header to fetch its (translated) texts again.
    void retranslateHeader();

    const QList<GlossRow> &rows() const { return sign_texts; }

    QList<GlossRow> sign_texts;
    bool search_flag = false;

private:
    ProjectManager &m_manager;
};
