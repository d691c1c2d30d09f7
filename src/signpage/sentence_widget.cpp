/*
 * Builds and maintains one example-sentence row: an icon label, a column of per-language text
 * editors made by the shared PageRow helpers, and a trash label that toggles deletion in editing
 * mode. The constructor lays out the widgets, fills the editors from the row's own Sentence copy
 * and only then connects to the manager. Text edits, entering or leaving editing mode, selection
 * and deletion all end in setStyles, which recomputes the stylesheet and background from the
 * "selected" and "isOdd" properties and delete_flag.
 */
#include "signpage/sentence_widget.h"

#include "signpage/info_page.h"
#include "signpage/my_multiline_edit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

SentenceWidget::SentenceWidget(const Sentence &record, const Json &sense, InfoPage *page)
    : PageRow(page)
    , sentence(record)
    , senseId(sense)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setProperty("selected", false);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(8, 2, 0, 2);
    icon_label = new QLabel(this);
    icon_label->setObjectName(QStringLiteral("icon_label"));
    icon_label->setPixmap(QPixmap(QStringLiteral(":/sentence_up.png")));
    layout->addWidget(icon_label, 0, Qt::AlignTop | Qt::AlignLeft);
    editor_layout = makeEditorLayout();
    layout->addLayout(editor_layout);
    layout->setAlignment(editor_layout, Qt::AlignTop);
    remove_label = new QLabel(this);
    remove_label->setObjectName(QStringLiteral("remove_label"));
    remove_label->setFixedSize(24, 24);
    remove_label->setPixmap(QPixmap(QStringLiteral(":/trash20.png")));
    layout->addWidget(remove_label, 0, Qt::AlignTop);
    // Each editor is filled through sentenceText, so it starts with the trimmed text for its
    // language, or empty when the sentence has none.
    setupLanguages(writtenLanguages(), [this](int langId) { return sentenceText(langId); });
    for (MyMultilineEdit *field : std::as_const(editors)) {
        // Empty texts and languages not shown are hidden; an unsaved sentence (string id) marks
        // every field amended from the start.
        field->setHidden(field->text().isEmpty() || !languageShown(field->lang_id));
        field->setProperty("amend", isUnsaved());
    }
    amend_flag = false;
    updateToolTips();
    connectManager();
}

QString SentenceWidget::sentenceText(int langId) const
{
    // The first text with a matching lang_id wins; when none matches the field gets an empty
    // string.
    for (const SentenceText &text : sentence.sentence_texts) {
        if (text.lang_id == langId)
            return text.text.trimmed();
    }
    return QString();
}

void SentenceWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateToolTips();
    PageRow::changeEvent(event);
}

void SentenceWidget::updateToolTips()
{
    icon_label->setToolTip(tr("Click to select this sentence and show its video"));
    // The remove tooltip is only refreshed in editing mode, the only mode in which the label is
    // shown.
    if (edit)
        remove_label->setToolTip(delete_flag ? tr("Click to keep sentence") : tr("Click to delete sentence"));
}

void SentenceWidget::setVideo(const MediaObject &media)
{
    sentence.media_object.replaceFile(media);
}

void SentenceWidget::setTexts(const QList<SentenceText> &texts)
{
    for (const SentenceText &text : texts) {
        // Texts for languages that have no editor on this row are skipped.
        if (MyMultilineEdit *field = fieldOf(int(text.lang_id)))
            field->setText(text.text);
    }
}

void SentenceWidget::onTextChanged(MyMultilineEdit *field)
{
    // Typing into a row that is not selected first asks, through _selected, for it to be selected.
    if (!isSelected())
        emit _selected();
    // A field counts as amended when it differs from its original text, and always while the
    // sentence is unsaved.
    setFieldAmended(field, field->text() != field->orig_text || isUnsaved());
    setStyles();
    QApplication::processEvents();
    page()->setCurrentEditor(field);
    emit amended();
}

void SentenceWidget::onEnterEdit(bool flag)
{
    edit = flag;
    remove_label->setVisible(flag);
    if (flag) {
        remove_label->setCursor(Qt::PointingHandCursor);
        remove_label->setToolTip(tr("Click to delete sentence"));
    } else {
        // Leaving editing mode drops any pending delete and amend marks.
        delete_flag = false;
        amend_flag = false;
    }
    setFieldsEditable(flag);
    setStyles();
    QApplication::processEvents();
}

void SentenceWidget::onGlossDelete(bool flag)
{
    // When the whole gloss is deleted, the row hides its own trash label and takes on the gloss's
    // delete state.
    remove_label->setHidden(flag);
    onDelete(flag);
}

void SentenceWidget::setStyles()
{
    const InfoPage *p = page();
    // Odd and even rows alternate backgrounds; selection overrides both, and a pending delete
    // overrides the colour put on the background.
    QColor colour = property("isOdd").toBool() ? p->SENTENCE_BKG : p->SENTENCE_ALT_BKG;
    if (isSelected())
        colour = p->SELECTED_BKG;
    setStyleSheet(fieldRules(colour));
    styleRemoveLabel(tr("Click to keep sentence"), tr("Click to delete sentence"));
    setBackground(delete_flag ? p->DELETE_CLR : colour);
    repaint();
}

void SentenceWidget::setSelected(bool flag)
{
    setProperty("selected", flag);
    setStyles();
    QApplication::processEvents();
}

#include "moc_sentence_widget.cpp"
