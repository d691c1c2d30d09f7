/*
 * One sense row of the sign page: a header of icon, sense number, grammar-category and dialect
 * fields and a delete toggle, above a drag handle and the per-language gloss fields built through
 * PageRow. It keeps its own copy of the sense's gloss texts, which is updated as fields change,
 * along with the sense id, its order and the index of the selected field. Page signals feed the
 * two header fields, the row's `deleted` signal reaches both of them, and `sense_field_changed`
 * goes to the page. The styles depend on the edit, selection and delete flags and are applied
 * again after each change.
 */
#include "signpage/sense_widget.h"

#include "manager/project_manager.h"
#include "signpage/dialect_widget.h"
#include "signpage/gram_cat_widget.h"
#include "signpage/info_page.h"
#include "signpage/my_multiline_edit.h"
#include "signpage/sense_drag_handle.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

// gram_cat_widget and dialect_widget are made before buildHeader, which adds them to the header.
SenseWidget::SenseWidget(const Sense &sense, const QList<Dialect> &dialects,
                         const std::optional<GrammarCategory> &category, std::shared_ptr<MediaObject> video,
                         const QString &videoHash, InfoPage *page)
    : PageRow(page)
    , sign_video(std::move(video))
    , hash(videoHash)
    , gloss_texts(sense.gloss_texts)
    , senseId(sense.id)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setAcceptDrops(false);
    setProperty("selected", false);
    gram_cat_widget = new signpage::GramCatWidget(category, this);
    dialect_widget = new DialectWidget(dialects, this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(3);
    layout->addLayout(buildHeader());
    auto *glossLayout = new QHBoxLayout;
    glossLayout->setObjectName(QStringLiteral("gloss_layout"));
    glossLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    glossLayout->setSpacing(3);
    glossLayout->setContentsMargins(0, 0, 0, 0);
    sense_drag_handle = new SenseDragHandle(this);
    glossLayout->addWidget(sense_drag_handle);
    editor_layout = makeEditorLayout();
    glossLayout->addLayout(editor_layout);
    // The gloss grid is top-aligned beside the drag handle.
    glossLayout->setAlignment(editor_layout, Qt::AlignTop);
    layout->addLayout(glossLayout);

    connect(page, &InfoPage::gramCatsAmended, gram_cat_widget, &signpage::GramCatWidget::onGramCatsAmended);
    connect(page, &InfoPage::showFocalDialect, dialect_widget, &DialectWidget::onAmendProjectDialects);
    // The fields must exist before setStyles so that they get the row's colours.
    setupRows();
    setStyles();
    QApplication::processEvents();
    connect(this, &SenseWidget::deleted, gram_cat_widget, &signpage::GramCatWidget::onDelete);
    connect(this, &SenseWidget::deleted, dialect_widget, &DialectWidget::onDelete);
    connect(this, &SenseWidget::sense_field_changed, page, &InfoPage::onSenseFieldChanged);
    connectManager();
}

QHBoxLayout *SenseWidget::buildHeader()
{
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("header_layout"));
    header->setSpacing(3);
    header->setContentsMargins(0, 0, 0, 0);
    icon_label = new QLabel(this);
    icon_label->setObjectName(QStringLiteral("icon_label"));
    // The hand icon is scaled to 28 px high.
    icon_label->setPixmap(QPixmap(QStringLiteral(":/hand_up.png")).scaledToHeight(28, Qt::SmoothTransformation));
    sense_order_label = new QLabel(this);
    sense_order_label->setObjectName(QStringLiteral("sense_order_label"));
    sense_order_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    remove_label = new QLabel(this);
    remove_label->setObjectName(QStringLiteral("remove_label"));
    remove_label->setFixedSize(24, 24);
    remove_label->setPixmap(QPixmap(QStringLiteral(":/trash20.png")));
    remove_label->setAlignment(Qt::AlignCenter);
    gram_cat_widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dialect_widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    header->addWidget(icon_label);
    header->addWidget(sense_order_label);
    header->addWidget(gram_cat_widget);
    header->addWidget(dialect_widget);
    header->addStretch();
    header->addWidget(remove_label);
    // `edit` is still false here, so only the icon's tool tip is set.
    updateToolTips();
    return header;
}

QString SenseWidget::glossText(int langId) const
{
    // The first gloss in the field's language wins, and it is trimmed; with no gloss the field
    // starts empty.
    for (const GlossText &gloss : gloss_texts) {
        if (gloss.lang_id == langId)
            return gloss.text.trimmed();
    }
    return QString();
}

void SenseWidget::setupRows()
{
    // Each field is filled from glossText; fields of languages not shown are then hidden.
    setupLanguages(writtenLanguages(), [this](int langId) { return glossText(langId); });
    for (MyMultilineEdit *field : std::as_const(editors))
        field->setHidden(!languageShown(field->lang_id));
}

void SenseWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateToolTips();
    PageRow::changeEvent(event);
}

void SenseWidget::updateToolTips()
{
    icon_label->setToolTip(tr("Click to select this sense and show its video"));
    if (!edit)
        return;
    // The toggle's tool tip offers the opposite of the current delete mark.
    remove_label->setToolTip(delete_flag ? tr("Click to keep sense") : tr("Click to delete sense"));
    if (sense_drag_handle)
        sense_drag_handle->updateToolTip();
}

void SenseWidget::setStyles()
{
    const InfoPage *p = page();
    // Selection picks the base colour, a delete mark overrides it as the background, and style
    // rules apply only while editing.
    const QColor base = isSelected() ? p->SELECTED_BKG : p->SENSE_BKG;
    setStyleSheet(edit ? fieldRules(base) : QString());
    styleRemoveLabel(tr("Click to keep sense"), tr("Click to delete sense"));
    setBackground(delete_flag ? p->DELETE_CLR : base);
}

void SenseWidget::setVideo(const MediaObject &media)
{
    // Without a sign video, a replaced video is ignored.
    if (sign_video)
        sign_video->replaceFile(media);
}

void SenseWidget::setSenseOrder(int order)
{
    sense_order = order;
    // The number is padded with a blank on each side, so 3 shows as " 3 ".
    sense_order_label->setText(QStringLiteral(" %1 ").arg(order));
}

void SenseWidget::setSenseField(int index)
{
    // Reset to 0 when the row is deselected.
    senseField = index;
    emit sense_field_changed();
}

void SenseWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    // This is worked out before handlePress, which may flip delete_flag. A press on the trash in
    // editing mode, or any press on a deleted row, is not a selecting press. Only a selecting
    // press on the handle closes the hand cursor.
    const bool selecting = !(edit && pressOn(remove_label, position)) && !delete_flag;
    handlePress(position);
    if (selecting && pressOn(sense_drag_handle, position))
        sense_drag_handle->setCursor(Qt::ClosedHandCursor);
    QWidget::mousePressEvent(event);
}

void SenseWidget::toggleDelete()
{
    // The new mark is emitted so both header fields follow it.
    onDelete(!delete_flag);
    emit deleted(delete_flag);
}

void SenseWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // In editing mode a release turns the closed hand back into an open one.
    if (edit)
        sense_drag_handle->setCursor(Qt::OpenHandCursor);
    PageRow::mouseReleaseEvent(event);
}

void SenseWidget::onTextChanged(MyMultilineEdit *field)
{
    // Typing in an unselected row first asks the page to select it.
    if (!isSelected())
        emit _selected();
    const QString text = field->text();
    // Only an existing gloss in the field's language changes. A text emptied where the original
    // was also empty removes the entry; otherwise the entry takes the new text, empty or not.
    for (qsizetype i = 0; i < gloss_texts.size(); ++i) {
        if (gloss_texts.at(i).lang_id != field->lang_id)
            continue;
        if (text.isEmpty() && field->orig_text.isEmpty())
            gloss_texts.removeAt(i);
        else
            gloss_texts[i].text = text;
        break;
    }
    // The mark compares against orig_text, so typing the original back clears it.
    setFieldAmended(field, text != field->orig_text);
    setStyles();
    QApplication::processEvents();
    page()->setCurrentEditor(field);
    emit amended();
}

void SenseWidget::onEnterEdit(bool flag)
{
    edit = flag;
    // The delete toggle shows only in editing mode.
    remove_label->setVisible(flag);
    if (flag) {
        remove_label->setCursor(Qt::PointingHandCursor);
        remove_label->setToolTip(tr("Click to delete sense"));
    }
    gram_cat_widget->onEnterEdit(flag);
    dialect_widget->onEnterEdit(flag);
    sense_drag_handle->setEditing(flag);
    // The marks are cleared before setFieldsEditable and setStyles, so the view look carries
    // neither mark.
    if (!flag) {
        delete_flag = false;
        amend_flag = false;
    }
    setFieldsEditable(flag);
    setStyles();
}

void SenseWidget::setSelected(bool flag)
{
    setProperty("selected", flag);
    // A selected row's header labels turn white.
    const QString white = flag ? QStringLiteral("QLabel{color: white;}") : QString();
    gram_cat_widget->setStyleSheet(white);
    dialect_widget->setStyleSheet(white);
    // The field index resets without emitting sense_field_changed.
    if (!flag)
        senseField = 0;
    setStyles();
}

void SenseWidget::onSignDelete(bool flag)
{
    // While the whole sign is marked deleted, the row's own toggle is hidden.
    remove_label->setHidden(flag);
    onDelete(flag);
}

void SenseWidget::onFontSizeChange(int langId, int size)
{
    if (MyMultilineEdit *field = fieldOf(langId)) {
        QFont font = field->font();
        // One point larger than the page's size and bold, so 10 gives 11; a language without a
        // field is ignored.
        font.setPointSize(size + 1);
        font.setBold(true);
        field->setFont(font);
    }
}


#include "moc_sense_widget.cpp"
