#pragma once

#include <QFrame>

class QMenu;

// The pop-up the main window shows while no dictionary is open: what the
// user can do now, a button to the getting-started help, and the tools menu
// itself, embedded, with "Open dictionary" active. Choosing an entry of the
// menu runs it and closes the pop-up; a click outside closes it too.
class NoDictionaryPopup : public QFrame
{
    Q_OBJECT

public:
    // `menu` is the tools menu; the pop-up takes it in.
    NoDictionaryPopup(QWidget *window, QMenu *menu, QAction *active);

    QMenu *menu() const { return m_menu; }

    // The message, rich text.
    static QString message();

Q_SIGNALS:
    void helpRequested();

private:
    QMenu *m_menu;
};
