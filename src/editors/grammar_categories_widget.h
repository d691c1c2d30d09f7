#pragma once

#include "model/list_records.h"

#include <QList>
#include <QStyledItemDelegate>
#include <QVariantList>
#include <QWidget>
#include <optional>

class ProjectManager;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace editors {

// The columns of the categories table.
constexpr int NAME_COL = 0;
constexpr int SIGN_COUNT_COL = 1;
constexpr int SENSE_COUNT_COL = 2;
constexpr int REMOVE_COL = 3;
constexpr int ID_COL = 4;

// The table of a dictionary's grammar categories: name, sign and sense
// counts, a delete toggle and the hidden id per row. It hands its rows back
// as [id, name] (`gram_cats`) and tells with `saveReady` whether it holds a
// change to save; it changes nothing.
class GramCatWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool isDirty READ isDirty)

public:
    GramCatWidget(ProjectManager &manager, QWidget *parent = nullptr, bool edit = false);

    void setupEditing();
    QList<QVariantList> gram_cats() const { return getGramCat(); }
    void markForDelete(int row, bool flag);
    void onAddGramCat(const std::optional<GrammarCategory> &category = std::nullopt);
    QList<QVariantList> getGramCat() const;
    bool isDirty() const;
    void onReadyToSave();

    bool edit = false;
    QTableWidget *typeTable = nullptr;
    QPushButton *addGramCatBtn = nullptr;

Q_SIGNALS:
    void saveReady(bool dirty);
    void close_signal();

public Q_SLOTS:
    void onItemClicked(QTableWidgetItem *item);
    void onCellChange();
    void onGramCatItemChanged(QTableWidgetItem *item);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool askDelete(int row);
    void setNameEditable(int row, bool editable);
    void setRemoveCell(int row, bool marked);

    ProjectManager &m_manager;
    bool m_building = false;
};

// Paints the name and count cells: a deleted category struck through in
// red, a changed name in red, an empty name as a pink "required" box.
class GramCatItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GramCatItemDelegate(QTableWidget *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool isMarkedDeleted(int row) const;

private:
    QTableWidget *m_table;
};

} // namespace editors
