/*
 * The base of the sign page's rows: one MyMultilineEdit per written language, each with a name
 * label, in a grid that is rebuilt when the language order changes. Fields carry "amend",
 * "disabled" and "readOnly" properties that the rules from fieldRules match, and the row's
 * amend_flag is true while any field is amended. A press either selects the row and focuses a
 * field, or, on the remove label in editing mode, toggles deletion. connectManager links the
 * manager's language and font signals to the row.
 */
#include "signpage/page_row.h"

#include "manager/project_manager.h"
#include "model/project.h"
#include "signpage/info_page.h"
#include "signpage/my_multiline_edit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

PageRow::PageRow(InfoPage *page)
    : QWidget(page)
    , edit(page->edit)
    , m_page(page)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ProjectManager &PageRow::manager() const
{
    return m_page->manager();
}

void PageRow::connectManager()
{
    ProjectManager *pm = &manager();
    connect(pm, &ProjectManager::lang_selection_change, this, &PageRow::onLangSelectionChange);
    connect(pm, &ProjectManager::font_size_change, this, &PageRow::onFontSizeChange);
    connect(pm, &ProjectManager::font_family_change, this, &PageRow::onFontFamilyChange);
    connect(pm, &ProjectManager::lang_order_change, this, &PageRow::onLangOrderChange);
}

QGridLayout *PageRow::makeEditorLayout()
{
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("editor_layout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSizeConstraint(QLayout::SetMinAndMaxSize);
    return grid;
}

QList<WrittenLanguage> PageRow::writtenLanguages() const
{
    const Project *project = manager().currentProject();
    if (!project)
        return {};
    QList<WrittenLanguage> languages = project->writtenLanguages;
    // A stable sort keeps the project's order among languages with equal order values.
    std::stable_sort(languages.begin(), languages.end(),
                     [](const WrittenLanguage &a, const WrittenLanguage &b) { return a.order < b.order; });
    return languages;
}

bool PageRow::languageShown(int langId) const
{
    return manager().selected_lang_ids().contains(langId);
}

// Fonts are applied per field right after it is made. editor becomes the first field, or null when
// there are no languages.
void PageRow::setupLanguages(const QList<WrittenLanguage> &languages, const std::function<QString(int)> &textOf)
{
    for (const WrittenLanguage &language : languages) {
        MyMultilineEdit *field = addLanguage(int(language.id), language.name, textOf(int(language.id)));
        onFontSizeChange(field->lang_id, manager().getFontSizeById(field->lang_id));
        onFontFamilyChange(field->lang_id, ProjectManager::getFontFamily(language.name));
    }
    editor = editors.value(0);
}

MyMultilineEdit *PageRow::addLanguage(int langId, const QString &name, const QString &text)
{
    auto *field = new MyMultilineEdit(this, text, langId);
    field->setOrigText(text);
    field->setFrame(false);
    field->setFocusPolicy(Qt::StrongFocus);
    field->setProperty("amend", false);
    connect(field, &QTextEdit::textChanged, this, [this, field] { onTextChanged(field); });
    auto *label = new QLabel(name, this);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    label->setContentsMargins(5, 0, 5, 0);
    label->setProperty("lang_id", langId);
    label->setHidden(!edit);
    // Each language takes its own grid row: the field in column 0 and its name in column 1.
    const int row = int(editors.size());
    editor_layout->addWidget(field, row, 0);
    editor_layout->addWidget(label, row, 1);
    editors.append(field);
    labels.append(label);
    return field;
}

MyMultilineEdit *PageRow::fieldOf(int langId) const
{
    for (MyMultilineEdit *field : editors) {
        if (field->lang_id == langId)
            return field;
    }
    return nullptr;
}

QLabel *PageRow::labelOf(int langId) const
{
    for (QLabel *label : labels) {
        if (label->property("lang_id").toInt() == langId)
            return label;
    }
    return nullptr;
}

// Walks backwards so that removeAt keeps the remaining indexes valid. Every field and label leaves
// the grid. Those whose language is no longer listed are closed (deleted on close) or deleted. A
// fresh grid then takes the old one's place and alignment in the parent box, filled in langIds
// order. Non-positive or unknown ids are skipped. Example: {3,1} puts language 3 on row 0 and
// language 1 on row 1, and closes language 2.
void PageRow::onLangOrderChange(const QList<int> &langIds)
{
    auto *box = qobject_cast<QBoxLayout *>(editor_layout->parent());
    const int place = box ? box->indexOf(editor_layout) : -1;
    for (int i = int(editors.size()) - 1; i >= 0; --i) {
        MyMultilineEdit *field = editors.at(i);
        QLabel *label = labelOf(field->lang_id);
        editor_layout->removeWidget(field);
        if (label)
            editor_layout->removeWidget(label);
        if (!langIds.contains(field->lang_id)) {
            if (editor == field)
                editor = nullptr;
            editors.removeAt(i);
            labels.removeAll(label);
            field->close();
            delete label;
        }
    }
    QGridLayout *grid = makeEditorLayout();
    if (box) {
        const Qt::Alignment alignment = box->itemAt(place)->alignment();
        box->removeItem(editor_layout);
        delete editor_layout;
        box->insertLayout(place, grid);
        box->setAlignment(grid, alignment);
    }
    editor_layout = grid;
    int row = 0;
    for (int langId : langIds) {
        MyMultilineEdit *field = langId > 0 ? fieldOf(langId) : nullptr;
        if (!field)
            continue;
        grid->addWidget(field, row, 0);
        grid->addWidget(labelOf(langId), row, 1);
        ++row;
    }
    if (!editor)
        editor = editors.value(0);
    setStyles();
    // Lets pending events run before the row shrinks or grows to the new grid.
    QApplication::processEvents();
    adjustSize();
}

void PageRow::onFontSizeChange(int langId, int size)
{
    if (MyMultilineEdit *field = fieldOf(langId)) {
        QFont font = field->font();
        font.setPointSize(size);
        field->setFont(font);
    }
}

void PageRow::onFontFamilyChange(int langId, const QString &family)
{
    if (MyMultilineEdit *field = fieldOf(langId)) {
        QFont font = field->font();
        font.setFamily(family);
        field->setFont(font);
    }
}

void PageRow::fieldFocused(MyMultilineEdit *field)
{
    // editor is set before _selected is emitted, and the page is told afterwards.
    editor = field;
    emit _selected();
    m_page->setCurrentEditor(field);
}

bool PageRow::pressOn(const QWidget *widget, const QPoint &position) const
{
    // The press point, in row coordinates, is mapped into the widget's parent so it can be
    // compared with the widget's geometry. A null or hidden widget never matches.
    return widget && widget->isVisible() && widget->geometry().contains(widget->parentWidget()->mapFrom(this, position));
}

void PageRow::setEditor()
{
    // A press on a language label chooses that label's field; otherwise the last editor stays.
    // Focusing it runs the field's focus-in, which calls fieldFocused.
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    for (QLabel *label : std::as_const(labels)) {
        if (pressOn(label, cursor)) {
            if (MyMultilineEdit *field = fieldOf(label->property("lang_id").toInt()))
                editor = field;
        }
    }
    if (!editor)
        return;
    m_page->setCurrentEditor(editor);
    editor->setFocus();
}

void PageRow::setFieldAmended(MyMultilineEdit *field, bool changed)
{
    field->setProperty("amend", changed);
    // Example: with two fields, marking one amended sets amend_flag; clearing it resets the flag
    // only if the other field is also unamended.
    amend_flag = std::any_of(editors.cbegin(), editors.cend(),
                             [](const MyMultilineEdit *each) { return each->property("amend").toBool(); });
}

void PageRow::focusRowFromFields()
{
    // Moves the focus off any field onto the row itself before fields are disabled or made
    // read-only.
    for (MyMultilineEdit *field : std::as_const(editors)) {
        if (field->hasFocus())
            setFocus();
    }
}

void PageRow::disableFields(bool flag)
{
    focusRowFromFields();
    for (MyMultilineEdit *field : std::as_const(editors)) {
        field->setProperty("disabled", flag);
        field->setDisabled(flag);
    }
}

void PageRow::setFieldsEditable(bool flag)
{
    // Every field is shown first. Leaving editing mode then hides the fields of languages that are
    // not selected, even fields with text.
    for (MyMultilineEdit *field : std::as_const(editors))
        field->show();
    for (QLabel *label : std::as_const(labels))
        label->setVisible(flag);
    if (!flag)
        focusRowFromFields();
    for (MyMultilineEdit *field : std::as_const(editors)) {
        field->setFrame(flag);
        field->setReadOnly(!flag);
        field->setProperty("readOnly", !flag);
        if (!flag)
            field->setVisible(languageShown(field->lang_id));
        field->updateGeometry();
    }
}

void PageRow::setRowColours(const QColor &base, const QColor &text)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    setPalette(palette);
}

void PageRow::paintFields(const QColor &base, const QColor &text, bool grayBlank)
{
    for (MyMultilineEdit *field : std::as_const(editors)) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, base);
        // An amended field keeps its own text colour. With grayBlank, a blank field is gray
        // whatever else applies.
        if (!field->property("amend").toBool())
            palette.setColor(QPalette::Text, text);
        if (grayBlank && field->text().trimmed().isEmpty())
            palette.setColor(QPalette::Text, Qt::gray);
        field->setPalette(palette);
    }
}

void PageRow::setBackground(const QColor &colour)
{
    // The selected background brings the selected text colour only outside editing mode. The
    // delete colour makes the text the same colour as the background. Blank fields turn gray only
    // outside editing mode.
    QColor text = m_page->TEXT_CLR;
    if (colour == m_page->SELECTED_BKG && !edit)
        text = m_page->SELECTED_TEXT_CLR;
    else if (colour == m_page->DELETE_CLR)
        text = m_page->DELETE_CLR;
    setRowColours(colour, text);
    paintFields(colour, text, !edit);
}

void PageRow::onDelete(bool flag)
{
    delete_flag = flag;
    disableFields(flag);
    setStyles();
    emit amended();
    QApplication::processEvents();
}

QString PageRow::fieldRules(const std::optional<QColor> &rowColour) const
{
    // Example: a row colour of #ffffff gives read-only fields "background: #ffffff;" both
    // unfocused and focused. Without a colour, read-only fields get only the yellow selection rule
    // when focused. Editable fields are white, with a highlight border on focus, and amended
    // fields are red.
    QStringList rules{QStringLiteral("QTextEdit[disabled='true']{color: %1; text-decoration: line-through;}")
                          .arg(m_page->DELETE_CLR.name())};
    const QString background = rowColour ? QStringLiteral("background: %1; ").arg(rowColour->name()) : QString();
    if (rowColour)
        rules.append(QStringLiteral("QTextEdit[readOnly='true']{%1}").arg(background.trimmed()));
    rules.append(QStringLiteral("QTextEdit[readOnly='true']:focus{%1selection-color: black; "
                                "selection-background-color: yellow;}")
                     .arg(background));
    rules.append(QStringLiteral("QTextEdit[readOnly='false']{background: white;}"));
    rules.append(QStringLiteral("QTextEdit[readOnly='false']:focus{border: 2px solid palette(highlight);}"));
    rules.append(QStringLiteral("QTextEdit[amend='true']{color: red;}"));
    return rules.join(QLatin1Char('\n'));
}

void PageRow::styleRemoveLabel(const QString &keepText, const QString &deleteText)
{
    // The tooltip names what a click would do: keepText while the row is marked deleted,
    // deleteText otherwise.
    remove_label->setStyleSheet(delete_flag ? QStringLiteral("background: ") + m_page->DELETE_CLR.name() : QString());
    remove_label->setToolTip(delete_flag ? keepText : deleteText);
}

void PageRow::handlePress(const QPoint &position)
{
    // In editing mode, a press on the remove label moves the focus to the row and toggles
    // deletion. Otherwise a row marked deleted ignores presses.
    if (edit && pressOn(remove_label, position)) {
        setFocus();
        toggleDelete();
    } else if (!delete_flag) {
        emit _selected();
        setEditor();
    }
}

void PageRow::mousePressEvent(QMouseEvent *event)
{
    handlePress(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void PageRow::onLangSelectionChange()
{
    // Applies only outside editing mode: fields are shown when their language is selected and they
    // have text. In editing mode every field stays visible.
    if (edit)
        return;
    for (MyMultilineEdit *field : std::as_const(editors))
        field->setVisible(languageShown(field->lang_id) && !field->text().isEmpty());
}

#include "moc_page_row.cpp"
