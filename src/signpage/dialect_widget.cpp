/*
 * Shows a sense's dialects as a header label and, in edit mode, as a one-item combo box whose
 * popup opens a dialect chooser in place of a list. DialectCombo hands its popup request to the
 * owning field and its focus to the sense row. edit() preselects the held dialects, places the
 * chooser under the combo and, on acceptance, updates the label, the combo, the held list and the
 * amended flag before signalling the row. onAmendProjectDialects brings the held list back in line
 * with the project's dialects after those changed.
 */
#include "signpage/dialect_widget.h"

#include "shell/dialog_answerer.h"
#include "finder/dialect_dlg.h"
#include "manager/project_manager.h"
#include "signpage/info_page.h"
#include "signpage/sense_widget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

// ---------------------------------------------------------------- combo

DialectCombo::DialectCombo(DialectWidget *field)
    : QComboBox(field)
    , m_field(field)
{
    setObjectName(QStringLiteral("dialect_combo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void DialectCombo::setText(const QString &text)
{
    // The combo holds only one item, the current text; its minimum width is that text's width plus
    // 30 pixels.
    clear();
    addItem(text);
    setMinimumWidth(fontMetrics().size(Qt::TextSingleLine, text).width() + 30);
}

void DialectCombo::showPopup()
{
    // Replaces the list popup: a click on the combo opens the chooser through the field.
    m_field->onDialectCombo();
}

void DialectCombo::focusInEvent(QFocusEvent *event)
{
    // Focus on the combo marks its sense row as selected through the row's signal.
    emit m_field->row()->_selected();
    QComboBox::focusInEvent(event);
}

// ---------------------------------------------------------------- field

DialectWidget::DialectWidget(const QList<Dialect> &senseDialects, SenseWidget *row)
    : SenseHeaderField(row, QStringLiteral(":/dialect_small.png"))
    , dialects(senseDialects)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The base class's icon and text labels, kept under this widget's own names.
    dialect_label = iconLabel;
    dialect_text_label = textLabel;
    dialect_label->setObjectName(QStringLiteral("dialect_label"));
    dialect_text_label->setObjectName(QStringLiteral("dialect_text_label"));
    // orig_str is the text at construction; edit() compares each new text with it to set
    // amend_flag.
    orig_str = dialectText(dialects);
    setLabelText(orig_str);
    dialect_combo = new DialectCombo(this);
    dialect_combo->setText(orig_str);
    dialect_text_label->setVisible(!orig_str.isEmpty());
    dialect_label->show();
    // The combo is visible only while the row is in edit mode.
    dialect_combo->setVisible(row->edit);
    finishLayout(dialect_combo);
}

QString DialectWidget::editToolTip() const
{
    return QCoreApplication::translate("DialectWidget", "Click to edit dialects");
}

QString DialectWidget::dialectText(const QList<Dialect> &shown) const
{
    return ProjectManager::dialectStr(shown);
}

void DialectWidget::onDialectCombo()
{
    // The field registers itself as the page's current editor before the modal chooser opens.
    row()->page()->setCurrentEditor(this);
    edit();
}

QList<qint64> DialectWidget::preselection(const QList<Dialect> &all) const
{
    QList<qint64> ids;
    // Example: held ids 4 and 7 with project dialects 2, 4 and 9 give [4]; 7 is dropped because
    // the project no longer lists it.
    for (const Dialect &dialect : all) {
        const bool held = std::any_of(dialects.cbegin(), dialects.cend(),
                                      [&dialect](const Dialect &own) { return own.id == dialect.id; });
        if (held)
            ids.append(dialect.id);
    }
    // With nothing held, the focal dialect is preselected, or the first one when none is focal; an
    // empty project gives an empty list.
    if (ids.isEmpty() && !all.isEmpty()) {
        const auto focal = std::find_if(all.cbegin(), all.cend(), [](const Dialect &d) { return d.isFocal(); });
        ids.append(focal != all.cend() ? focal->id : all.first().id);
    }
    return ids;
}

void DialectWidget::edit()
{
    const QList<Dialect> all = row()->manager().getAllDialects();
    DialectDlg chooser(this, all, preselection(all), QString(), QString(), true);
    chooser.setWindowTitle(QStringLiteral(" "));
    // The guards let the queued placement skip itself if the chooser or the combo is gone by the
    // time it runs.
    QPointer<DialectDlg> guard(&chooser);
    QPointer<DialectCombo> combo(dialect_combo);
    QTimer::singleShot(0, this, [guard, combo, this] {
        if (!guard || !combo)
            return;
        // Its final size first: the place depends on its width.
        guard->adjustSize();
        // Right edges aligned under the combo: x is the combo's right edge minus the chooser's
        // width, y its bottom, in this widget's coordinates; a combo at x 50, 120 wide, with a
        // chooser 300 wide gives x = -130 before mapping to screen.
        const QPoint below(combo->x() - guard->width() + combo->width(), combo->y() + combo->height());
        guard->move(mapToGlobal(below));
    });
    QApplication::processEvents();
    // A rejected chooser changes nothing.
    if (DialogAnswerer::run(chooser) != QDialog::Accepted)
        return;
    const QList<Dialect> chosen = chooser.selected_dialects();
    const QString text = dialectText(chosen);
    setLabelText(text);
    dialect_combo->setText(text);
    dialects = chosen;
    // amend_flag compares the shown text, not the ids, so a different choice with the same text
    // counts as unchanged.
    amend_flag = text != orig_str;
    setStyles();
    QApplication::processEvents();
    emit row()->amended();
}

void DialectWidget::onAmendProjectDialects(bool showFocal)
{
    const QList<Dialect> all = row()->manager().getAllDialects();
    const std::optional<qint64> focalId = row()->manager().getFocalDialectId();
    QList<qint64> ids;
    // Each held dialect the project still has keeps its id; one the project lost is replaced by
    // the focal id, if any, and duplicates collapse. Example: held 3 and 8, project lost 8, focal
    // 3 gives [3].
    for (const Dialect &dialect : std::as_const(dialects)) {
        const bool exists = std::any_of(all.cbegin(), all.cend(), [&dialect](const Dialect &d) { return d.id == dialect.id; });
        const std::optional<qint64> id = exists ? std::optional<qint64>(dialect.id) : focalId;
        if (id && !ids.contains(*id))
            ids.append(*id);
    }
    QList<Dialect> current;
    QList<Dialect> shown;
    // Rebuilt in the project's order, not the held order.
    for (const Dialect &dialect : all) {
        if (!ids.contains(dialect.id))
            continue;
        current.append(dialect);
        // The focal dialect stays in the held list but is left out of the shown text when
        // showFocal is false.
        if (showFocal || !dialect.isFocal())
            shown.append(dialect);
    }
    dialects = current;
    const QString before = labelText().trimmed();
    const QString text = dialectText(shown);
    setLabelText(text);
    // The combo takes the new text only when it still showed the old label text.
    if (dialect_combo->currentText().trimmed() == before)
        dialect_combo->setText(text);
    if (!text.isEmpty()) {
        dialect_label->show();
        // While editing, the text label is not shown again and the icon stays visible even with no
        // text.
        if (!editing)
            dialect_text_label->show();
    } else {
        if (!editing)
            dialect_label->hide();
        dialect_text_label->hide();
    }
}

#include "moc_dialect_widget.cpp"
