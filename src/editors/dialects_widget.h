#pragma once

#include "model/list_records.h"

#include <QList>
#include <QVariantList>
#include <QWidget>
#include <optional>

class ProjectManager;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

// The grid of a dictionary's dialects: name, abbreviation, focal mark, the
// sign and sense counts, a delete toggle and the hidden id per row. It hands
// its rows back as [id, name, abbreviation, focal] (`getDialects`) and tells
// with `saveReady` whether it holds a change to save; it changes nothing.
// In new-dictionary mode it starts editable with one empty focal row.
class DialectsWidget : public QWidget
{
    Q_OBJECT

public:
    // The columns of a dialect row.
    enum Column { NAME_COL, ABBR_COL, FOCAL_COL, SIGNS_COL, SENSES_COL, REMOVE_COL, ID_COL };

    DialectsWidget(ProjectManager &manager, QWidget *parent = nullptr, bool edit = false, bool is_new = false);

    void clear();
    void setupEditing();
    void onShowFocalDialect();
    void setInitialFocus();
    void removeRow(int row);
    bool isDirty() const;
    void onReadyToSave();
    void onAddDialect(const std::optional<Dialect> &dialect = std::nullopt);
    QList<QVariantList> getDialects() const;
    QString getFocalDialect() const;
    void markForDelete(int row, bool flag);

    // The stored "showFocalDialect" setting: true for true or "true" in any case.
    static bool storedShowFocalDialect();

    bool edit = false;
    bool new_project = false;
    std::optional<QList<QVariantList>> dialects;
    QGridLayout *dialectGridLayout = nullptr;
    QCheckBox *showFocalBtn = nullptr;
    QPushButton *addDialectBtn = nullptr;
    QPushButton *langNextBtn = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *abbr = nullptr;

Q_SIGNALS:
    void saveReady(bool dirty);
    void showFocalDialect(bool on);
    void close_signal();

public Q_SLOTS:
    void onToggled(bool);
    void onRemoveBtnPressed();
    void onTextEdited(const QString &);

protected:
    bool event(QEvent *event) override;

private:
    int rowCount() const;
    QWidget *cell(int row, int column) const;
    QLineEdit *editor(int row, int column) const;
    QRadioButton *focalRadio(int row) const;
    QPushButton *removeButton(int row) const;
    qint64 rowId(int row) const;
    bool deleteFlag(int row) const;
    void setDeleteFlag(int row, bool flag);
    int focalRow() const;
    void styleEditor(QLineEdit *editor, bool editable) const;
    bool askDelete(int row);
    void refuse(const QString &title, const QString &text);

    ProjectManager &m_manager;
    QButtonGroup *m_focalGroup = nullptr;
    int m_rows = 1; // the next row number; row 0 is the header
};
