#pragma once

#include "model/list_records.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

class QCheckBox;
class QDialogButtonBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace DialectChooser {

// Paints the chooser's rows: abbreviations bold, the focal dialect's row
// bold in the highlight colour.
class TextItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TextItemDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The option a cell is painted with: its font weight and text colours.
    QStyleOptionViewItem rowOption(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

} // namespace DialectChooser

// A small frameless dialog in which the user ticks one or more of the
// dictionary's dialects: for the dialect filter and the bulk import
// (`editing` false, with "Select all" and "Clear") or for the dialects of a
// sense (`editing` true). OK accepts only a changed, non-empty choice. The
// caller reads `selected_dialect_ids` or `selected_dialects` after OK; the
// ids it passed in are never changed.
class DialectDlg : public QDialog
{
    Q_OBJECT

public:
    // `selected_dialect_ids` empty means all dialects ticked. `title` is not
    // used (callers set the window title themselves when they want one).
    DialectDlg(QWidget *parent, const QList<Dialect> &dialects, const QList<qint64> &selected_dialect_ids = {},
               const QString &title = QString(), const QString &message = QString(), bool editing = true);

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override;

    // The records whose ids are chosen, in the dialog's (name) order.
    QList<Dialect> selected_dialects() const;

    // The name-column text that marks the focal dialect, "(Focal)" translated.
    static QString focalMark();

    bool editing = true;
    QList<Dialect> dialects;
    QList<Dialect> orig_selected_dialects;
    QList<qint64> selected_dialect_ids;

    QTreeWidget *dialectList = nullptr;
    QDialogButtonBox *btnBox = nullptr;
    QPushButton *select_btn = nullptr;
    QPushButton *clear_btn = nullptr;

public Q_SLOTS:
    void onClear();
    void onSelectAll();
    void onItemPressed(QTreeWidgetItem *item);
    void onChecked(int state);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void addRow(const Dialect &dialect, bool ticked);
    void setAllTicked(bool ticked);
    QCheckBox *checkBoxOf(QTreeWidgetItem *item) const;
    QTreeWidgetItem *itemOf(const QCheckBox *box) const;
    void updateButtons();
};
