#pragma once

#include <QLabel>

class SenseWidget;

// The purple handle at the left of a sense row by which the row is dragged
// to another place; thin and inert outside editing mode.
class SenseDragHandle : public QLabel
{
    Q_OBJECT

public:
    explicit SenseDragHandle(SenseWidget *row);

    // Editing: wide, purple, open hand and tool tip; view: thin and plain.
    void setEditing(bool editing);
    void updateToolTip();

Q_SIGNALS:
    // The row when the handle is pressed, null when it is released
    // (editing mode only).
    void drag_widget(SenseWidget *row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    SenseWidget *m_row;
};
