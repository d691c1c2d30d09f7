#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class SenseWidget;

// What the grammar-category and dialect fields of a sense row share: an
// icon, a text label (view mode) and a combo box (editing mode), the
// changed and deleted marks and the combo's look for them.
class SenseHeaderField : public QWidget
{
    Q_OBJECT

public:
    SenseHeaderField(SenseWidget *row, const QString &icon);

    SenseWidget *row() const { return m_row; }
    bool amend_flag = false;
    bool delete_flag = false;
    bool editing = false;

    void onEnterEdit(bool flag);
    void onDelete(bool flag);
    void setStyles();
    void updateToolTips();
    // The text label's text without the three trailing blanks.
    QString labelText() const;

protected:
    void changeEvent(QEvent *event) override;
    virtual QString editToolTip() const = 0;
    // The text label shows `text` followed by three blanks.
    void setLabelText(const QString &text);
    // Icon, text label and combo side by side.
    void finishLayout(QComboBox *combo);
    // The combo's minimum width: its text on one line plus 30 px.
    static void fitComboWidth(QComboBox *combo, const QString &text);

    QLabel *iconLabel = nullptr;
    QLabel *textLabel = nullptr;
    QComboBox *combo = nullptr;

private:
    SenseWidget *m_row;
};
