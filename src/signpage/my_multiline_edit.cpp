/*
 * A wrapping text field for one language inside a PageRow, read-only until editing turns it on. It
 * is sized to its document: sizeHint also caps the maximum height, and geometry updates come 200
 * ms after the text is set. Focus, keys and clicks are passed on to the row and the page. On
 * focus-in the row is told first and may destroy the field. Ctrl+arrows move senses, and a click
 * on a search-language sense gloss picks a ';' part.
 */
#include "signpage/my_multiline_edit.h"

#include "manager/project_manager.h"
#include "signpage/info_page.h"
#include "signpage/page_row.h"
#include "signpage/sense_widget.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

namespace {
constexpr int kEditSettleMs = 200;
constexpr int kTypingRoom = 30;
} // namespace

MyMultilineEdit::MyMultilineEdit(PageRow *row, const QString &text, int langId)
    : m_row(row)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setReadOnly(true);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WordWrap);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAcceptDrops(false);
    setAcceptRichText(false);
    // A language id of 0 falls back to the manager's default language.
    lang_id = langId ? langId : row->manager().default_lang_id();
    connect(this, &MyMultilineEdit::change_keyboard, row->page(), &InfoPage::change_keyboard);
    setText(text);
}

void MyMultilineEdit::setText(const QString &text)
{
    // Dictionary texts are plain text: "<b>x</b>" is shown as typed.
    setPlainText(text);
    adjustLater();
}

void MyMultilineEdit::adjustLater()
{
    // The timer is tied to this field, so the update is dropped if the field is deleted first.
    QTimer::singleShot(kEditSettleMs, this, [this] { updateGeometry(); });
}

QSize MyMultilineEdit::sizeHint() const
{
    int height = int(document()->size().height());
    if (m_row->edit)
        height += kTypingRoom;
    // Capping the maximum height at the hint makes the fixed-height field exactly its text height.
    const_cast<MyMultilineEdit *>(this)->setMaximumHeight(height);
    return QSize(width(), height);
}

void MyMultilineEdit::setFrame(bool on)
{
    setFrameStyle(on ? QFrame::StyledPanel : QFrame::NoFrame);
    QTimer::singleShot(kEditSettleMs, this, [this] { update(); });
}

void MyMultilineEdit::showEvent(QShowEvent *event)
{
    // Called for its side effect: the maximum height is set before the first show.
    sizeHint();
    QTextEdit::showEvent(event);
}

void MyMultilineEdit::resizeEvent(QResizeEvent *event)
{
    updateGeometry();
    QTextEdit::resizeEvent(event);
}

void MyMultilineEdit::keyPressEvent(QKeyEvent *event)
{
#ifndef Q_OS_WIN
    // Ctrl is tracked by the field's own flag between press and release; this is not done on
    // Windows. The key still reaches QTextEdit.
    if (m_row->isSenseRow() && m_row->edit) {
        if (event->key() == Qt::Key_Control)
            ctrl_down = true;
        else if (event->key() == Qt::Key_Up && ctrl_down)
            m_row->page()->onMoveSenseUp();
        else if (event->key() == Qt::Key_Down && ctrl_down)
            m_row->page()->onMoveSenseDown();
    }
#endif
    QTextEdit::keyPressEvent(event);
}

void MyMultilineEdit::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        ctrl_down = false;
    QTextEdit::keyReleaseEvent(event);
}

void MyMultilineEdit::focusInEvent(QFocusEvent *event)
{
    // fieldFocused can lead to this field being deleted; the QPointer detects that, and the rest
    // of the handler is skipped.
    QPointer<MyMultilineEdit> self(this);
    m_row->fieldFocused(this);
    if (!self)
        return;
    if (m_row->edit)
        emit change_keyboard(lang_id);
    QTextEdit::focusInEvent(event);
}

void MyMultilineEdit::focusOutEvent(QFocusEvent *event)
{
    // Puts the cursor back at the start, so the field shows its beginning once left.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
#ifdef Q_OS_LINUX
    // On Linux only, leaving a field asks for the start-up keyboard again.
    emit change_keyboard(QVariant());
#endif
    QTextEdit::focusOutEvent(event);
}

void MyMultilineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_row->isSenseRow() && lang_id == m_row->manager().search_lang_id())
        findField(event->position().toPoint());
    QTextEdit::mouseReleaseEvent(event);
}

// Example: for "a;bc;d", a click past the width of "a;" but within "a;bc;" gives part 1. A click
// right of the whole text, or in a gloss without ';', gives part 0.
void MyMultilineEdit::findField(const QPoint &point)
{
    auto *senseRow = qobject_cast<SenseWidget *>(m_row);
    if (!senseRow)
        return;
    const QString raw = text();
    const QStringList parts = raw.split(QLatin1Char(';'));
    const QFontMetrics metrics(font());
    // Positions are measured from where the text starts, inside the
    // document's margin.
    const int x = point.x() - int(document()->documentMargin());
    int index = 0;
    if (parts.size() > 1 && x <= metrics.horizontalAdvance(raw)) {
        QString running = parts.first() + QLatin1Char(';');
        while (x > metrics.horizontalAdvance(running) && index + 1 < parts.size()) {
            ++index;
            running += parts.at(index) + QLatin1Char(';');
        }
    }
    senseRow->setSenseField(index);
}

#include "moc_my_multiline_edit.cpp"
