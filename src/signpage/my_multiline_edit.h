#pragma once

#include <QTextEdit>
#include <QVariant>

class PageRow;

// A text field of the sign page in one written language: wraps its text and
// is always exactly as high as its text (30 px more while editing), asks for
// its language's keyboard when it takes the focus in editing mode and, in a
// sense row, moves the sense with Ctrl+Up and Ctrl+Down and tells which ';'
// part of the search-language gloss was clicked. It holds plain text only.
class MyMultilineEdit : public QTextEdit
{
    Q_OBJECT

public:
    MyMultilineEdit(PageRow *row, const QString &text, int langId);

    int lang_id = 0;
    QString orig_text;
    bool ctrl_down = false;

    QString text() const { return toPlainText(); }
    void setOrigText(const QString &text) { orig_text = text; }
    void setText(const QString &text);
    QSize sizeHint() const override;
    void setFrame(bool on);
    // The index of the ';' part under `point` (see the class comment); it
    // becomes the row's gloss part.
    void findField(const QPoint &point);
    PageRow *row() const { return m_row; }

Q_SIGNALS:
    void change_keyboard(const QVariant &langId);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void adjustLater();
    PageRow *m_row;
};
