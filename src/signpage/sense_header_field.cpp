/*
 * Base for a sense row's header fields: a row of icon, text label and combo box, where the label
 * shows the value in view mode and the combo replaces it in editing mode. A subclass makes its
 * combo and passes it to finishLayout before onEnterEdit or setStyles run, since both use `combo`,
 * and it supplies editToolTip. The amend and delete flags only change the combo's look, and
 * leaving editing clears them.
 */
#include "signpage/sense_header_field.h"

#include "signpage/sense_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// The padding that setLabelText appends and labelText strips.
const QString kBlanks = QStringLiteral("   ");
} // namespace

SenseHeaderField::SenseHeaderField(SenseWidget *row, const QString &icon)
    : QWidget(row)
    , m_row(row)
{
    iconLabel = new QLabel(this);
    iconLabel->setPixmap(QPixmap(icon));
    textLabel = new QLabel(this);
    textLabel->setTextFormat(Qt::PlainText);
}

void SenseHeaderField::finishLayout(QComboBox *box)
{
    combo = box;
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    // Icon, text label and combo are laid out in that order, each at a fixed size.
    for (QWidget *widget : {static_cast<QWidget *>(iconLabel), static_cast<QWidget *>(textLabel), static_cast<QWidget *>(combo)}) {
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        layout->addWidget(widget);
    }
}

void SenseHeaderField::fitComboWidth(QComboBox *box, const QString &text)
{
    // Text 70 px wide gives a minimum width of 100 px.
    box->setMinimumWidth(box->fontMetrics().size(Qt::TextSingleLine, text).width() + 30);
}

void SenseHeaderField::setLabelText(const QString &text)
{
    textLabel->setText(text + kBlanks);
}

QString SenseHeaderField::labelText() const
{
    QString text = textLabel->text();
    // The blanks are only stripped when present, so a label text set without them comes back
    // unchanged.
    if (text.endsWith(kBlanks))
        text.chop(kBlanks.size());
    return text;
}

void SenseHeaderField::changeEvent(QEvent *event)
{
    // After a language change the tool tip is translated again; outside editing it stays empty.
    if (event->type() == QEvent::LanguageChange)
        updateToolTips();
    QWidget::changeEvent(event);
}

void SenseHeaderField::updateToolTips()
{
    if (editing)
        setToolTip(editToolTip());
}

void SenseHeaderField::onEnterEdit(bool flag)
{
    editing = flag;
    combo->setVisible(flag);
    textLabel->setHidden(flag);
    // The icon's visibility is changed only when the label is blank, so a blank value shows its
    // icon only while editing.
    if (textLabel->text().trimmed().isEmpty())
        iconLabel->setVisible(flag);
    if (!flag) {
        setCursor(Qt::ArrowCursor);
        setToolTip(QString());
        // Leaving editing drops both marks; the combo's look changes only when setStyles runs
        // again.
        delete_flag = false;
        amend_flag = false;
    } else {
        setCursor(Qt::PointingHandCursor);
        setToolTip(editToolTip());
    }
}

void SenseHeaderField::onDelete(bool flag)
{
    delete_flag = flag;
    setStyles();
    // Pending events are processed so the new look is painted before the widget is disabled.
    QApplication::processEvents();
    setDisabled(flag);
}

void SenseHeaderField::setStyles()
{
    QString style;
    // The delete mark wins over the amend mark; unmarked combos only get a highlight border when
    // focused.
    if (delete_flag)
        style = QStringLiteral("QComboBox{color: red; text-decoration: line-through;} "
                               "QComboBox:focus{border: 1px solid red;}");
    else if (amend_flag)
        style = QStringLiteral("QComboBox{color: red;} QComboBox:focus{border: 1px solid red;}");
    else
        style = QStringLiteral("QComboBox:focus{border: 1px solid palette(highlight);}");
    combo->setStyleSheet(style);
    combo->update();
}

#include "moc_sense_header_field.cpp"
