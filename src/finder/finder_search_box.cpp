/*
 * Reports through signals rather than acting itself: text changes become show or hide requests for
 * the pane's clear button, and taking focus becomes a keyboard request for the manager's current
 * search language.
 */
#include "finder/finder_search_box.h"

#include "manager/project_manager.h"

#include <QEvent>

FinderSearchBox::FinderSearchBox(ProjectManager &manager, QWidget *parent)
    : QLineEdit(parent)
    , m_manager(manager)
{
    setFocusPolicy(Qt::ClickFocus);
    setPlaceholderText(tr("Search"));
    // Every change, including clear(), updates the clear button.
    connect(this, &QLineEdit::textChanged, this, &FinderSearchBox::onTextChanged);
}

void FinderSearchBox::setFontFamily(const QString &family)
{
    QFont changed = font();
    changed.setFamily(family);
    setFont(changed);
}

void FinderSearchBox::onTextChanged(const QString &text)
{
    if (text.isEmpty())
        emit hide_clear_btn();
    else
        emit show_clear_btn();
}

void FinderSearchBox::changeEvent(QEvent *event)
{
    // tr ran only once in the constructor, so the placeholder is translated again on a language
    // change.
    if (event->type() == QEvent::LanguageChange)
        setPlaceholderText(tr("Search"));
    QLineEdit::changeEvent(event);
}

void FinderSearchBox::focusInEvent(QFocusEvent *event)
{
    emit change_keyboard(m_manager.search_lang_id());
    QLineEdit::focusInEvent(event);
}

#include "moc_finder_search_box.cpp"
