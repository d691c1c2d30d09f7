#pragma once

#include <QLineEdit>

class ProjectManager;

// The search box over the gloss list. It takes the focus only by a click,
// asks for the search language's keyboard when it does, and tells the pane
// when to show or hide its clear button.
class FinderSearchBox : public QLineEdit
{
    Q_OBJECT

public:
    FinderSearchBox(ProjectManager &manager, QWidget *parent = nullptr);

    // Keeps the box's font but takes this family.
    void setFontFamily(const QString &family);

Q_SIGNALS:
    // The application switches to the keyboard of this written language.
    void change_keyboard(int langId);
    void show_clear_btn();
    void hide_clear_btn();

public Q_SLOTS:
    void onTextChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    ProjectManager &m_manager;
};
