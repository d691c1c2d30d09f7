/*
 * Shows the sign's extra texts as one page row: an icon, one multiline field per written language,
 * and a trash label for editing mode. The constructor builds the widgets and fills each field
 * through setupLanguages, using extraText for the language's stored text. onEnterEdit switches the
 * row between view and editing. onTextChanged records per-field amendments, selects the row and
 * reports the change to the page. Styling and the delete toggle come from PageRow through
 * setStyles and onSignDelete.
 */
#include "signpage/extra_text_widget.h"

#include "signpage/info_page.h"
#include "signpage/my_multiline_edit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

ExtraTextWidget::ExtraTextWidget(const QList<ExtraText> &records, InfoPage *page)
    : PageRow(page)
    , texts(records)
{
    setObjectName(QStringLiteral("extra_text_widget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setProperty("selected", false);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    icon_label = new QLabel(this);
    icon_label->setObjectName(QStringLiteral("icon_label"));
    icon_label->setPixmap(QPixmap(QStringLiteral(":/text_file.png")).scaledToHeight(28, Qt::SmoothTransformation));
    layout->addWidget(icon_label, 0, Qt::AlignTop | Qt::AlignLeft);
    editor_layout = makeEditorLayout();
    layout->addLayout(editor_layout);
    remove_label = new QLabel(this);
    remove_label->setObjectName(QStringLiteral("remove_label"));
    remove_label->setPixmap(QPixmap(QStringLiteral(":/trash20.png")));
    remove_label->setCursor(Qt::PointingHandCursor);
    // At construction the trash label shows only if the inherited edit flag is already set.
    remove_label->setVisible(edit);
    layout->addWidget(remove_label, 0, Qt::AlignTop);
    // Each field gets the trimmed stored text of its language, or an empty string when the sign
    // has no record for it.
    setupLanguages(writtenLanguages(), [this](int langId) { return extraText(langId); });
    for (MyMultilineEdit *field : std::as_const(editors)) {
        // Fields that are empty when the row is built get grey text in their palette; this is the
        // only place that colour is set.
        if (field->text().isEmpty()) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Text, Qt::gray);
            field->setPalette(palette);
        }
        // Fields whose language is not shown are hidden rather than left out, so a later language
        // change can reveal them.
        field->setHidden(!languageShown(field->lang_id));
    }
    updateToolTips();
    connectManager();
}

// If two records share a language, the first one wins; the text is trimmed before it is returned.
QString ExtraTextWidget::extraText(int langId) const
{
    for (const ExtraText &text : texts) {
        if (text.lang_id == langId)
            return text.text.trimmed();
    }
    return QString();
}

bool ExtraTextWidget::hasText() const
{
    // Reads the stored records, not the fields, and treats whitespace-only texts as empty. Unsaved
    // typing therefore never counts here.
    return std::any_of(texts.cbegin(), texts.cend(), [](const ExtraText &text) { return !text.text.trimmed().isEmpty(); });
}

void ExtraTextWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateToolTips();
    PageRow::changeEvent(event);
}

void ExtraTextWidget::updateToolTips()
{
    // The tooltip changes only in editing mode; delete_flag chooses between the keep and delete
    // wording.
    if (edit)
        remove_label->setToolTip(delete_flag ? tr("Click to keep extra text") : tr("Click to delete extra text"));
}

void ExtraTextWidget::onTextChanged(MyMultilineEdit *field)
{
    // The row asks to be selected before it records the change. The field counts as amended only
    // while its text differs from orig_text, so typing the original text back clears the flag.
    emit _selected();
    setFieldAmended(field, field->text() != field->orig_text);
    setStyles();
    QApplication::processEvents();
    page()->setCurrentEditor(field);
    emit amended();
}

void ExtraTextWidget::onEnterEdit(bool flag)
{
    // Visibility is set before edit changes. In editing the row always shows; outside it, the row
    // shows only if the stored records hold non-blank text.
    setVisible(flag || hasText());
    edit = flag;
    remove_label->setVisible(flag);
    // Leaving editing drops any pending delete or amendment marks of the row.
    if (!flag) {
        delete_flag = false;
        amend_flag = false;
    }
    setFieldsEditable(flag);
    // Overrides the visibility set just above: the trash label stays hidden while every field is
    // empty.
    hideOrShowRemoveLabel();
    setStyles();
    QApplication::processEvents();
}

void ExtraTextWidget::hideOrShowRemoveLabel()
{
    // Uses the fields' current, untrimmed text, so a field holding only spaces keeps the trash
    // label visible.
    const bool anyText = std::any_of(editors.cbegin(), editors.cend(),
                                     [](const MyMultilineEdit *field) { return !field->text().isEmpty(); });
    remove_label->setVisible(edit && anyText);
}

void ExtraTextWidget::onSignDelete(bool flag)
{
    // While the whole sign is marked for deletion, the row's own delete toggle is hidden;
    // unmarking brings it back under the text rule.
    if (flag)
        remove_label->hide();
    else
        hideOrShowRemoveLabel();
    onDelete(flag);
}

void ExtraTextWidget::setStyles()
{
    // The style sheet is rebuilt from PageRow's field rules; repaint draws the new look at once
    // instead of waiting for the event loop.
    setStyleSheet(fieldRules(std::nullopt));
    styleRemoveLabel(tr("Click to keep extra text"), tr("Click to delete extra text"));
    repaint();
}

#include "moc_extra_text_widget.cpp"
