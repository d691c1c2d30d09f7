#pragma once

#include "manager/panel_protocols.h"

#include <QTableView>

class FinderList;
class FinderTableModel;
class ProjectManager;

// The gloss list's table. A mouse press selects a row and its release opens
// the row's sign; arrow and page keys only move the selection, and releasing
// Enter, Return or Space opens the selected row. Tab hands the focus out of
// the pane (the pane's `loseTabFocus`).
class FinderTableView : public QTableView, public SignTextListSource
{
    Q_OBJECT

public:
    FinderTableView(FinderList &pane, ProjectManager &manager);

    FinderTableModel *tableModel() const { return m_model; }

    // Header behaviour and the Gloss column's width: the stored
    // "GlossColWidth", or the default.
    void setupHeader();
    // The Gloss column at the main window's width / 6 + 20.
    void defaultSettings();
    // True while the view narrows or widens the Gloss column to the room it
    // has (a width the user did not choose, and that is not stored).
    bool fittingGlossColumn() const { return m_fitting; }
    void clear();

    int getMaxTextWidth(int column = 0) const;
    int getMaxDialectWidth() const;
    int sizeHintForColumn(int column) const override;
    int sizeHintForRow(int row) const override;

    // The pane's rows (the view answers for the pane it shows).
    QVariantList getSignTextList() const override;

public Q_SLOTS:
    void onHeaderHandleDoubleClicked(int column);

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Keeps the Dialect column and its heading in view: the Gloss column
    // gives way while the view is too narrow for both, and takes its chosen
    // width ("GlossColWidth") again once there is room.
    void fitGlossColumn();
    // The first selected index, or an invalid one.
    QModelIndex firstSelected() const;
    int maxWidth(const QStringList &texts) const;

    FinderList &m_pane;
    ProjectManager &m_manager;
    FinderTableModel *m_model = nullptr;
    bool m_fitting = false;
};
