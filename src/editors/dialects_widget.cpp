/*
 * Edits a dictionary's dialects as rows of a grid layout with one widget per cell: row 0 is the
 * header and rows 1 to m_rows-1 are dialects. Every per-row lookup goes through cell(), which
 * reads the widget back from its grid position, so no separate row list is kept. A row marked for
 * deletion keeps its widgets; its remove button carries a deleteFlag property and its hidden id
 * label holds the negated id, which getDialects hands back so deletions can be told apart. Change
 * signals feed isDirty(), which compares the current rows with the snapshot that setupEditing()
 * takes.
 */
#include "editors/dialects_widget.h"

#include "core/settings_store.h"
#include "editors/removal_question.h"
#include "manager/project_manager.h"
#include "model/list_records.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Name of the dynamic property on each row's remove button; it holds whether that row is marked
// for deletion.
const char *const kDeleteFlag = "deleteFlag";
const QString kEditableStyle = QStringLiteral("QLineEdit {border: 1px solid lightgrey;}");
// Style for read-only rows: no border and the window background. kMarkedStyle below is for rows
// marked for deletion.
const QString kPlainStyle =
    QStringLiteral("QLineEdit {border: none; background: palette(window); color: palette(text);}");
const QString kMarkedStyle =
    QStringLiteral("QLineEdit {border: none; color: red; text-decoration: line-through;}");

bool isFocal(const Dialect &dialect) { return dialect.focal; }

// A field of blanks only counts as empty.
bool blank(const QLineEdit *field) { return field->text().trimmed().isEmpty(); }

QLabel *boldLabel(const QString &text)
{
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(text));
    return label;
}

} // namespace

DialectsWidget::DialectsWidget(ProjectManager &manager, QWidget *parent, bool edit, bool is_new)
    : QWidget(parent)
    , edit(edit)
    , new_project(is_new)
    , m_manager(manager)
{
    setObjectName(QStringLiteral("DialectsWidget"));
    setStyleSheet(QStringLiteral("color: palette(text);"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("SIGN VARIETIES WHICH?")));
    title->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    layout->addWidget(title);

    dialectGridLayout = new QGridLayout;
    dialectGridLayout->setObjectName(QStringLiteral("dialectGridLayout"));
    dialectGridLayout->addWidget(boldLabel(tr("Name")), 0, NAME_COL);
    dialectGridLayout->addWidget(boldLabel(tr("Abbreviation")), 0, ABBR_COL);
    dialectGridLayout->addWidget(boldLabel(tr("Signs")), 0, SIGNS_COL, Qt::AlignCenter);
    dialectGridLayout->addWidget(boldLabel(tr("Senses")), 0, SENSES_COL, Qt::AlignCenter);
    layout->addLayout(dialectGridLayout);
    layout->addStretch();
    m_focalGroup = new QButtonGroup(this);
    // Exclusive, so checking one row's focal radio unchecks the others and at most one row is
    // focal.
    m_focalGroup->setExclusive(true);

    // The show-focal checkbox exists only for an existing dictionary; otherwise showFocalBtn stays
    // null, which isDirty and EditDialectsDlg::showFocal test for.
    if (!new_project) {
        layout->addSpacing(24);
        showFocalBtn = new QCheckBox(tr("Show focal abbreviation?"));
        showFocalBtn->setObjectName(QStringLiteral("showFocalBtn"));
        showFocalBtn->setStyleSheet(QStringLiteral("color: palette(highlight);"));
        showFocalBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        showFocalBtn->setChecked(storedShowFocalDialect());
        connect(showFocalBtn, &QCheckBox::toggled, this, &DialectsWidget::onShowFocalDialect);
        // Both slots run on each toggle, in connection order: first the signal is emitted, then
        // onToggled recomputes focal labels and dirtiness.
        connect(showFocalBtn, &QCheckBox::toggled, this, &DialectsWidget::onToggled);
        layout->addWidget(showFocalBtn);
    }

    auto *bottom = new QHBoxLayout;
    if (new_project) {
        bottom->setContentsMargins(3, 3, 3, 3);
        bottom->setSpacing(6);
        auto *hint = new QLabel(QStringLiteral("<i>%1<br>%2</i>")
                                    .arg(tr("<strong>Dialects</strong> can be added or edited later."),
                                         tr("See 'Edit dialects' under the blue tools icon.")));
        bottom->addWidget(hint);
        auto *tools = new QLabel;
        tools->setPixmap(QPixmap(QStringLiteral(":/tools.png")));
        bottom->addWidget(tools);
    }
    bottom->addStretch();
    addDialectBtn = new QPushButton(QIcon(QStringLiteral(":/add.png")), QString());
    addDialectBtn->setObjectName(QStringLiteral("addDialectBtn"));
    addDialectBtn->setCursor(Qt::PointingHandCursor);
    addDialectBtn->setFocusPolicy(Qt::StrongFocus);
    addDialectBtn->setToolTip(tr("More Dialects? Click here to add one more"));
    // The add button stays disabled until the last row has both a name and an abbreviation
    // (onTextEdited, onReadyToSave), or until setupEditing enables it.
    addDialectBtn->setEnabled(false);
    // For an existing dictionary the add button is hidden until setupEditing shows it.
    addDialectBtn->setVisible(new_project);
    connect(addDialectBtn, &QPushButton::clicked, this, [this] { onAddDialect(); });
    bottom->addWidget(addDialectBtn);
    if (new_project) {
        langNextBtn = new QPushButton(tr("Next") + QStringLiteral(" -->"));
        langNextBtn->setObjectName(QStringLiteral("langNextBtn"));
        langNextBtn->setCursor(Qt::PointingHandCursor);
        langNextBtn->setFocusPolicy(Qt::StrongFocus);
        langNextBtn->setToolTip(tr("Next - Which written language(s)?"));
        langNextBtn->setEnabled(false);
        // The string-based connection is made only when the parent declares an onNextBtnClicked()
        // slot; for any other parent, Next stays unconnected.
        if (parent && parent->metaObject()->indexOfMethod("onNextBtnClicked()") >= 0)
            connect(langNextBtn, SIGNAL(clicked()), parent, SLOT(onNextBtnClicked()));
        bottom->addWidget(langNextBtn);
    }
    layout->addLayout(bottom);
    // A new dictionary starts with one empty row, which onAddDialect makes focal because it is row
    // 1 with no dialect.
    if (new_project)
        onAddDialect();
}

bool DialectsWidget::storedShowFocalDialect()
{
    const QVariant value = getSettings()->value(QStringLiteral("showFocalDialect"));
    // A value stored as a bool comes back as a bool. Otherwise only the text "true" in any case
    // counts, so a missing value gives false.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return value.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

// m_rows is the next free row and row 0 is the header: with rows 1 and 2 filled, m_rows is 3 and
// the count is 2. Rows marked or removed still count.
int DialectsWidget::rowCount() const { return m_rows - 1; }

QWidget *DialectsWidget::cell(int row, int column) const
{
    QLayoutItem *item = dialectGridLayout->itemAtPosition(row, column);
    // Null for an empty position, such as a row past the last one; the typed getters below also
    // give null when the widget has another type.
    return item ? item->widget() : nullptr;
}

QLineEdit *DialectsWidget::editor(int row, int column) const { return qobject_cast<QLineEdit *>(cell(row, column)); }
QRadioButton *DialectsWidget::focalRadio(int row) const { return qobject_cast<QRadioButton *>(cell(row, FOCAL_COL)); }
QPushButton *DialectsWidget::removeButton(int row) const { return qobject_cast<QPushButton *>(cell(row, REMOVE_COL)); }

qint64 DialectsWidget::rowId(int row) const
{
    const auto *label = qobject_cast<QLabel *>(cell(row, ID_COL));
    // The text is negative for a row marked by markForDelete; a missing label gives 0, the id used
    // for a row not yet saved.
    return label ? label->text().toLongLong() : 0;
}

// removeButton is used without a null check, so row must be an existing dialect row.
bool DialectsWidget::deleteFlag(int row) const { return removeButton(row)->property(kDeleteFlag).toBool(); }
void DialectsWidget::setDeleteFlag(int row, bool flag) { removeButton(row)->setProperty(kDeleteFlag, flag); }

int DialectsWidget::focalRow() const
{
    for (int row = 1; row < m_rows; ++row) {
        if (focalRadio(row)->isChecked())
            return row;
    }
    // 0 means no radio is checked, since row 0 is the header and never a dialect.
    return 0;
}

void DialectsWidget::clear()
{
    for (int row = 1; row < m_rows; ++row) {
        // NAME_COL through ID_COL covers all seven columns of the enum.
        for (int column = NAME_COL; column <= ID_COL; ++column) {
            if (QWidget *widget = cell(row, column)) {
                // Signals are blocked before deletion so that no textEdited or toggled slot runs
                // on a half-removed row.
                widget->blockSignals(true);
                dialectGridLayout->removeWidget(widget);
                delete widget;
            }
        }
    }
    // The next onAddDialect writes row 1 again; name and abbr pointed at editors that were just
    // deleted.
    m_rows = 1;
    name = abbr = nullptr;
}

void DialectsWidget::styleEditor(QLineEdit *line, bool editable) const
{
    line->setReadOnly(!editable);
    line->setEnabled(editable);
    line->setStyleSheet(editable ? kEditableStyle : kPlainStyle);
}

void DialectsWidget::setupEditing()
{
    // Snapshot of the rows when editing starts; isDirty compares the current rows against it.
    dialects = getDialects();
    edit = true;
    addDialectBtn->show();
    addDialectBtn->setEnabled(true);
    addDialectBtn->setFocus();
    for (int row = 1; row < m_rows; ++row) {
        // A row with a hidden name field and a delete flag is one that removeRow took out, so it
        // stays hidden.
        if (!editor(row, NAME_COL)->isVisible() && deleteFlag(row))
            continue;
        styleEditor(editor(row, NAME_COL), true);
        styleEditor(editor(row, ABBR_COL), true);
        // Focal radios are offered only when more than one row exists, since a lone dialect has no
        // other row to hand the focal mark to.
        if (rowCount() > 1) {
            focalRadio(row)->setEnabled(true);
            focalRadio(row)->show();
        }
        removeButton(row)->show();
        removeButton(row)->setEnabled(true);
    }
    adjustSize();
}

void DialectsWidget::onShowFocalDialect()
{
    emit showFocalDialect(showFocalBtn->isChecked());
    // Lets pending events, such as repaints caused by receivers of the signal, run before the
    // toggle handling goes on.
    QCoreApplication::processEvents();
}

void DialectsWidget::setInitialFocus()
{
    // Only a lone row gets focus, for example the empty first row of a new dictionary.
    if (rowCount() == 1)
        editor(1, NAME_COL)->setFocus();
}

void DialectsWidget::onToggled(bool)
{
    // The label "Focal" follows the checked radio.
    for (int row = 1; row < m_rows; ++row)
        focalRadio(row)->setText(focalRadio(row)->isChecked() ? tr("Focal") : QString());
    // The result also drives the button named "OKBtn" in a parent dialog, which is the name
    // EditDialectsDlg gives its OK button.
    const bool dirty = isDirty();
    emit saveReady(dirty);
    if (auto *dialog = qobject_cast<QDialog *>(parentWidget())) {
        if (auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")))
            ok->setEnabled(dirty);
    }
}

void DialectsWidget::removeRow(int row)
{
    for (int column = NAME_COL; column <= REMOVE_COL; ++column) {
        if (QWidget *widget = cell(row, column))
            widget->hide();
    }
    // The widgets stay in the grid and are only hidden and flagged, so later rows keep their
    // numbers.
    setDeleteFlag(row, true);
}

void DialectsWidget::refuse(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, QStringLiteral("<STRONG>%1</STRONG>").arg(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

bool DialectsWidget::askDelete(int row)
{
    const Project *project = m_manager.currentProject();
    const qint64 id = rowId(row);
    // Only a saved row (id above 0) in an open project can have signs; an unsaved row, or no
    // project, gives 0 and skips the question.
    const qsizetype signs = project && id > 0 ? project->countSignsSensesForDialect(id).signs : 0;
    if (signs == 0)
        return true;
    const QString highlight = QStringLiteral("<span style='color:palette(highlight);'>%1</span>");
    // Both names are HTML-escaped because they go into a rich-text message.
    const QString dialectName = editor(row, NAME_COL)->text().toHtmlEscaped();
    const QString focalName = getFocalDialect().toHtmlEscaped();
    // Singular and plural wording: with 1 sign the text is "1 Sign uses this dialect."; with 5 it
    // is a highlighted 5 followed by "Signs use this dialect:".
    const QString first = signs == 1 ? tr("1 Sign uses this dialect.")
                                     : highlight.arg(signs) + QLatin1Char(' ') + tr("Signs use this dialect:");
    const QString second = signs == 1 ? tr("This will be changed to the focal dialect.")
                                      : tr("These will be changed to the focal dialect:");
    const QString text = QStringLiteral("<b>%1 %2</b><br><br>%3 %4")
                           .arg(first, highlight.arg(dialectName), second, highlight.arg(focalName));
    // The answer comes from askRemoval, which is handed this widget's close_signal along with the
    // texts.
    return askRemoval(this, tr("Delete Dialect"), text, tr("Is this what you want to do?"), this,
                      SIGNAL(close_signal()));
}

void DialectsWidget::onRemoveBtnPressed()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    // The "row" property set in onAddDialect tells which row this button belongs to.
    const int row = button->property("row").toInt();
    // The button toggles: a row that is not flagged is being marked, and a flagged row is being
    // kept again. Each refusal below clears the flag it just set.
    const bool marking = !deleteFlag(row);
    setDeleteFlag(row, marking);
    if (marking) {
        bool othersKept = false;
        // othersKept becomes true when any other row is unflagged. With rows 1 and 2, where 2 is
        // already flagged, deleting row 1 is refused.
        for (int other = 1; other < m_rows; ++other)
            othersKept = othersKept || (other != row && !deleteFlag(other));
        if (!othersKept) {
            setDeleteFlag(row, false);
            refuse(tr("Cannot Delete Last Dialect"), tr("At least one dialect is required"));
            return;
        }
        if (focalRadio(row)->isChecked()) {
            setDeleteFlag(row, false);
            refuse(tr("Cannot Delete Focal Dialect"), tr("Set another focal dialect before deleting this one."));
            return;
        }
        // A row with a blank name and abbreviation holds nothing to keep, so it is hidden at once,
        // with no question and no struck-through look.
        if (blank(editor(row, NAME_COL)) && blank(editor(row, ABBR_COL))) {
            removeRow(row);
        } else if (!askDelete(row)) {
            setDeleteFlag(row, false);
        } else {
            button->setIcon(QIcon(QStringLiteral(":/trash24_red.png")));
            button->setToolTip(tr("Click to keep this dialect"));
            // A confirmed row with content stays visible but struck through, so the same button
            // can undo it.
            markForDelete(row, true);
        }
    } else {
        button->setIcon(QIcon(QStringLiteral(":/trash20.png")));
        button->setToolTip(tr("Click to delete this dialect"));
        // A restored row comes back as non-focal, with its radio usable again.
        focalRadio(row)->setChecked(false);
        focalRadio(row)->setEnabled(true);
        markForDelete(row, false);
    }
    // Updates the add button and dirtiness after every branch that did not return early.
    onReadyToSave();
}

bool DialectsWidget::isDirty() const
{
    // In edit mode, a focal row or a kept saved row that lacks a name or an abbreviation blocks
    // saving, whatever else has changed.
    if (edit) {
        for (int row = 1; row < m_rows; ++row) {
            const bool focal = focalRadio(row)->isChecked();
            const bool existing = rowId(row) != 0 && !deleteFlag(row);
            const bool incomplete = blank(editor(row, NAME_COL)) || blank(editor(row, ABBR_COL));
            if ((focal || existing) && incomplete)
                return false;
        }
        // Compares the whole row list, including the negated ids of flagged saved rows, so marking
        // a saved row counts as a change; a missing snapshot compares as an empty list.
        return getDialects() != dialects.value_or(QList<QVariantList>{});
    }
    // Outside edit mode, only the show-focal checkbox differing from the stored setting counts as
    // a change.
    if (showFocalBtn)
        return showFocalBtn->isChecked() != storedShowFocalDialect();
    return false;
}

void DialectsWidget::onReadyToSave()
{
    if (m_rows > 1) {
        const int last = m_rows - 1;
        // Adding another row is allowed when the last row is complete or flagged for deletion.
        addDialectBtn->setEnabled(deleteFlag(last) || (!blank(editor(last, NAME_COL)) && !blank(editor(last, ABBR_COL))));
    }
    emit saveReady(isDirty());
}

void DialectsWidget::onTextEdited(const QString &)
{
    emit saveReady(isDirty());
    // name and abbr are the editors of the most recently added row, and both are null after
    // clear().
    addDialectBtn->setEnabled(name && abbr && !blank(name) && !blank(abbr));
}

void DialectsWidget::onAddDialect(const std::optional<Dialect> &dialect)
{
    addDialectBtn->setEnabled(false);
    // The row takes the current m_rows, then m_rows moves on: the first call on an empty grid uses
    // row 1 and leaves m_rows at 2.
    const int row = m_rows++;
    name = new QLineEdit(dialect ? dialect->name : QString());
    abbr = new QLineEdit(dialect ? dialect->abbr : QString());
    name->setObjectName(QStringLiteral("dialectName%1").arg(row));
    abbr->setObjectName(QStringLiteral("dialectAbbr%1").arg(row));
    for (QLineEdit *line : {name, abbr}) {
        line->setPlaceholderText(tr("Required"));
        connect(line, &QLineEdit::textEdited, this, &DialectsWidget::onTextEdited);
    }
    ListUseCount counts;
    // Counts are looked up only for a stored dialect in an open project; otherwise the default
    // ListUseCount is shown.
    if (dialect && m_manager.currentProject())
        counts = m_manager.currentProject()->countSignsSensesForDialect(dialect->id);
    auto *radio = new QRadioButton;
    radio->setObjectName(QStringLiteral("dialectFocal%1").arg(row));
    m_focalGroup->addButton(radio);
    // A row is focal when it is the first row added without a dialect, or when its dialect is
    // stored as focal; its radio starts disabled.
    const bool focal = (row == 1 && !dialect) || (dialect && isFocal(*dialect));
    if (focal) {
        radio->setChecked(true);
        radio->setEnabled(false);
        radio->setText(tr("Focal"));
    } else if (!edit) {
        radio->hide();
    }
    // For an existing dictionary, the radios of loaded dialects start disabled until setupEditing
    // enables them.
    if (dialect && !new_project)
        radio->setEnabled(false);
    connect(radio, &QRadioButton::toggled, this, &DialectsWidget::onToggled);
    const bool editable = edit || !dialect;
    if (editable) {
        name->setStyleSheet(kEditableStyle);
        abbr->setStyleSheet(kEditableStyle);
    } else {
        styleEditor(name, false);
        styleEditor(abbr, false);
    }
    // Once a second row exists, the first row's radio is enabled so the focal mark can move.
    if (row == 2)
        focalRadio(1)->setEnabled(true);
    auto *signs = new QLabel(QString::number(counts.signs));
    auto *senses = new QLabel(QString::number(counts.senses));
    signs->setEnabled(false);
    senses->setEnabled(false);
    auto *remove = new QPushButton(QIcon(QStringLiteral(":/trash20.png")), QString());
    remove->setObjectName(QStringLiteral("dialectRemove%1").arg(row));
    remove->setFlat(true);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(QStringLiteral("background: palette(window);"));
    remove->setToolTip(tr("Click to delete dialect"));
    remove->setProperty("row", row);
    remove->setProperty(kDeleteFlag, false);
    remove->setVisible(edit);
    connect(remove, &QPushButton::clicked, this, &DialectsWidget::onRemoveBtnPressed);
    // An id of 0 marks a row that has not been saved.
    auto *idLabel = new QLabel(QString::number(dialect ? dialect->id : 0));
    idLabel->hide();
    dialectGridLayout->addWidget(name, row, NAME_COL);
    dialectGridLayout->addWidget(abbr, row, ABBR_COL);
    dialectGridLayout->addWidget(radio, row, FOCAL_COL);
    dialectGridLayout->addWidget(signs, row, SIGNS_COL, Qt::AlignCenter);
    dialectGridLayout->addWidget(senses, row, SENSES_COL, Qt::AlignCenter);
    dialectGridLayout->addWidget(remove, row, REMOVE_COL);
    dialectGridLayout->addWidget(idLabel, row, ID_COL);
    name->setFocus();
}

bool DialectsWidget::event(QEvent *event)
{
    // On Hide, pending events run first, then close_signal is emitted; askDelete hands this signal
    // to askRemoval.
    if (event->type() == QEvent::Hide) {
        QCoreApplication::processEvents();
        emit close_signal();
    }
    return QWidget::event(event);
}

QList<QVariantList> DialectsWidget::getDialects() const
{
    QList<QVariantList> rows;
    for (int row = 1; row < m_rows; ++row) {
        const qint64 id = rowId(row);
        const QString rowName = editor(row, NAME_COL)->text();
        const QString rowAbbr = editor(row, ABBR_COL)->text();
        // A kept, complete row goes out with its id and focal state, and a flagged saved row with
        // its negated id and focal false; for example, a flagged id 7 gives [-7, name, abbr,
        // false]. Incomplete kept rows and flagged unsaved rows are left out.
        if (!deleteFlag(row) && !blank(editor(row, NAME_COL)) && !blank(editor(row, ABBR_COL)))
            rows.append({id, rowName, rowAbbr, focalRadio(row)->isChecked()});
        else if (deleteFlag(row) && id != 0)
            rows.append({-qAbs(id), rowName, rowAbbr, false});
    }
    return rows;
}

QString DialectsWidget::getFocalDialect() const
{
    for (int row = 1; row < m_rows; ++row) {
        // Flagged rows are skipped; an empty string means no kept row is focal.
        if (!deleteFlag(row) && focalRadio(row)->isChecked())
            return editor(row, NAME_COL)->text();
    }
    return {};
}

void DialectsWidget::markForDelete(int row, bool flag)
{
    auto *idLabel = qobject_cast<QLabel *>(cell(row, ID_COL));
    // Taking qAbs first makes the change repeatable: marking 7 twice still gives -7, and unmarking
    // -7 gives 7.
    const qint64 id = qAbs(idLabel->text().toLongLong());
    idLabel->setText(QString::number(flag ? -id : id));
    for (QLineEdit *line : {editor(row, NAME_COL), editor(row, ABBR_COL)}) {
        line->setEnabled(!flag);
        line->setStyleSheet(flag ? kMarkedStyle : kEditableStyle);
        QFont font = line->font();
        font.setStrikeOut(flag);
        line->setFont(font);
    }
    // A marked row's radio is disabled so the focal mark cannot move onto it.
    focalRadio(row)->setEnabled(!flag);
}

#include "moc_dialects_widget.cpp"
