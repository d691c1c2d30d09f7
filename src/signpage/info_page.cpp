/*
 * Builds and maintains the sign page as one vertical layout: a hidden top line, then for each
 * sense a SenseWidget, its SentenceWidgets, an add-sentence button and a separator line, then
 * spacing, the ExtraTextWidget and a stretch. onModelReset rebuilds the rows from a deep copy of
 * the sign and defers resets that arrive during a build. dirty() and getSignData() walk the rows
 * in layout order, so the position of a row is data: a sentence belongs to the nearest sense above
 * it. onWidgetSelected keeps one selected row, updates the manager's sign with its current sense
 * and asks for the row's video. Editing mode and sign deletion reach the rows through the
 * enterEdit and deleteSign signals.
 */
#include "signpage/info_page.h"

#include "manager/project_manager.h"
#include "model/project.h"
#include "signpage/extra_text_widget.h"
#include "signpage/my_multiline_edit.h"
#include "signpage/sense_drag_handle.h"
#include "signpage/sense_widget.h"
#include "signpage/sentence_add_button.h"
#include "signpage/sentence_widget.h"
#include "signpage/dialect_widget.h"
#include "signpage/gram_cat_widget.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace {

// Delay in milliseconds before the follow-up signals sent after leaving editing mode or amending a
// video.
constexpr int kSettleMs = 200;

// A null sign yields a null id, so two absent signs compare equal when rebuild compares ids.
Json signIdOf(const SignPtr &sign)
{
    return sign ? sign->id : Json();
}

// A sign without JSON content is treated like no sign at all.
bool isEmptySign(const SignPtr &sign)
{
    return !sign || !sign->jsn;
}

// Produces one {langId, text} entry per field, in field order; no fields give an empty array.
Json textEntries(const QList<MyMultilineEdit *> &fields)
{
    Json list = Json::array();
    for (const MyMultilineEdit *field : fields)
        list.push_back(Json{{"langId", field->lang_id}, {"text", JsonStore::fromQString(field->text())}});
    return list;
}

} // namespace

InfoPage::InfoPage(ProjectManager &manager, QWidget *parent)
    : QWidget(parent)
    , m_manager(manager)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("info_page"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QPalette colours = palette();
    // Row colours are derived from the page's palette when the page is built.
    SENSE_BKG = colours.color(QPalette::Highlight).lighter();
    TEXT_CLR = QColor(Qt::black);
    SELECTED_BKG = colours.color(QPalette::Highlight);
    SELECTED_TEXT_CLR = QColor(Qt::white);
    SENTENCE_BKG = colours.color(QPalette::Mid).lighter();
    SENTENCE_ALT_BKG = colours.color(QPalette::Midlight).lighter();
    DELETE_CLR = QColor(Qt::red).lighter();
    // The page takes its rows' minimum and maximum sizes, so it grows with them inside its scroll
    // area.
    m_layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    // The wide bottom margin leaves room below the last row.
    m_layout->setContentsMargins(2, 2, 20, 100);
    m_layout->setSpacing(2);
    connect(this, &InfoPage::amended, &m_manager, &ProjectManager::onAmended);
    // A change to the language list rebuilds the whole page from the manager's current sign.
    connect(&m_manager, &ProjectManager::lang_list_changed, this, &InfoPage::onLangListChanged);
#ifdef Q_OS_WIN
    // On Windows only, Ctrl+Up and Ctrl+Down move the selected sense.
    auto *up = new QAction(this);
    up->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    connect(up, &QAction::triggered, this, &InfoPage::onMoveSenseUp);
    addAction(up);
    auto *down = new QAction(this);
    down->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    connect(down, &QAction::triggered, this, &InfoPage::onMoveSenseDown);
    addAction(down);
#endif
}

InfoPage::~InfoPage() = default;

void InfoPage::onLangListChanged()
{
    onModelReset(m_manager.sign, true);
}

// ---------------------------------------------------------------- dirty state and sign data

bool InfoPage::dirty() const
{
    // Outside editing the page never reports changes.
    if (!edit)
        return false;
    // A sign whose id is 0 always counts as changed.
    if (current_sign_id == Json(0))
        return true;
    // A replaced video stays a change until it is saved, whatever row is
    // selected now.
    if (sign_video && sign_video->isReplaced())
        return true;
    // Sense rows are counted from 1 in layout order, so a sense whose sense_order differs from its
    // position has been moved. Example: after the second sense is dragged above the first, the
    // first row carries order 2, which is not 1, so the page is dirty.
    int counter = 1;
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget *widget = m_layout->itemAt(i)->widget();
        if (auto *sense = qobject_cast<SenseWidget *>(widget)) {
            if (sense->amend_flag || sense->delete_flag || sense->gram_cat_widget->amend_flag
                || sense->dialect_widget->amend_flag || sense->sense_order != counter)
                return true;
            ++counter;
        } else if (auto *sentence = qobject_cast<SentenceWidget *>(widget)) {
            // Sentence rows count as changed when they are unsaved, amended, marked for deletion
            // or have a replaced video.
            if (sentence->isUnsaved() || sentence->amend_flag || sentence->delete_flag
                || sentence->sentence.media_object.isReplaced())
                return true;
        } else if (auto *extra = qobject_cast<ExtraTextWidget *>(widget)) {
            if (extra->amend_flag || extra->delete_flag)
                return true;
        }
    }
    return false;
}

Json InfoPage::getSignData() const
{
    // The result holds the sign id, an optional delete mark, the senses with their nested
    // sentences, and optionally the sign video and the extra texts.
    Json data = Json::object();
    data["id"] = current_sign_id;
    if (m_manager.delete_flag)
        data["delete"] = true;
    data["senses"] = Json::array();
    // Writes the sign video at most once, guarded by "path", at the first sense row or the
    // extra-text row. A sign without senses still gets its video, and a sign without a video gets
    // no path.
    auto addVideo = [this, &data] {
        if (!sign_video || data.contains("path"))
            return;
        data["path"] = JsonStore::fromQString(sign_video->filename());
        data["media_object"] = sign_video->toJson();
        data["hash"] = JsonStore::fromQString(sign_hash);
    };
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget *widget = m_layout->itemAt(i)->widget();
        if (auto *row = qobject_cast<SenseWidget *>(widget)) {
            addVideo();
            Json sense = Json::object();
            sense["id"] = row->senseId;
            if (row->gram_cat_widget->gram_cat)
                sense["grammarCategoryId"] = row->gram_cat_widget->gram_cat->id;
            sense["dialectIds"] = Json::array();
            for (const Dialect &dialect : std::as_const(row->dialect_widget->dialects))
                sense["dialectIds"].push_back(dialect.id);
            sense["glossTexts"] = textEntries(row->editors);
            if (row->delete_flag)
                sense["delete"] = true;
            sense["sentences"] = Json::array();
            data["senses"].push_back(std::move(sense));
        } else if (auto *row = qobject_cast<SentenceWidget *>(widget)) {
            // A sentence row with no sense row above it is left out.
            if (data["senses"].empty())
                continue;
            Json sentence = Json::object();
            sentence["id"] = row->sentence.id;
            sentence["path"] = JsonStore::fromQString(row->sentence.path);
            sentence["media_object"] = row->sentence.media_object.toJson();
            sentence["hash"] = JsonStore::fromQString(row->sentence.hash);
            sentence["sentenceTexts"] = textEntries(row->editors);
            if (row->delete_flag)
                sentence["delete"] = true;
            // The sentence is attached to the last sense written so far, which is the nearest
            // sense row above it in the layout.
            data["senses"].back()["sentences"].push_back(std::move(sentence));
        } else if (auto *row = qobject_cast<ExtraTextWidget *>(widget)) {
            addVideo();
            data["extraTexts"] = textEntries(row->editors);
            if (row->delete_flag)
                data["delete_extraTexts"] = true;
        }
    }
    return data;
}

// ---------------------------------------------------------------- items

void InfoPage::clear()
{
    // Items are taken from the front until the layout is empty. Signals are blocked first so that
    // closing a row doesn't trigger selection or amendment handling. Closing deletes widgets that
    // set WA_DeleteOnClose, as the separator lines do.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->blockSignals(true);
            widget->close();
        }
        delete item;
    }
    // Forgets the add-sentence buttons of the old rows.
    add_sentence_buttons.clear();
}

void InfoPage::setCurrentEditor(QWidget *editor)
{
    // Stored as a plain pointer; rebuild resets it to null before the rows are replaced.
    current_editor = editor;
}

SentenceAddButton *InfoPage::getSentenceAddBtn(const Json &senseId)
{
    auto *button = new SentenceAddButton(senseId, this);
    // Each button routes its click to onAddSentence with itself, so the slot knows which sense and
    // which position it stands for.
    connect(button, &QPushButton::clicked, this, [this, button] { onAddSentence(button); });
    add_sentence_buttons.append(button);
    return button;
}

QLabel *InfoPage::getLine(const Json &senseId)
{
    auto *line = new QLabel(this);
    line->setMaximumHeight(2);
    line->setStyleSheet(QStringLiteral("background-color:lightgray"));
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setFocusPolicy(Qt::NoFocus);
    line->setAttribute(Qt::WA_DeleteOnClose);
    // The sense id is kept as its JSON text in "gloss_id"; the line for a null id (the top line)
    // stays hidden.
    if (!senseId.is_null())
        line->setProperty("gloss_id", QString::fromStdString(senseId.dump()));
    line->setHidden(senseId.is_null());
    return line;
}

QScrollArea *InfoPage::scrollArea() const
{
    // Expects the page to sit in a scroll area's viewport: the viewport's parent is the scroll
    // area. Otherwise the result is null.
    QWidget *viewport = parentWidget();
    return viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
}

void InfoPage::onMWSizeChange(bool)
{
    // The flag is ignored; invalidating makes the layout recompute its row sizes.
    m_layout->invalidate();
}

int InfoPage::positionOf(QWidget *widget) const
{
    // Returns -1 for a null widget or for a widget that is not in the layout.
    return widget ? m_layout->indexOf(widget) : -1;
}

QList<SenseWidget *> InfoPage::senseRows() const
{
    QList<SenseWidget *> rows;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (auto *row = qobject_cast<SenseWidget *>(m_layout->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

// ---------------------------------------------------------------- rebuild

void InfoPage::onModelReset(const SignPtr &sign, bool)
{
    // Building rows processes events, so a reset can arrive in the middle of
    // one; it is carried out once the build is done, never inside it.
    if (rebuilding) {
        // Only the latest deferred reset is kept, together with whether signals were blocked, so
        // it runs later under the same blocking.
        pending_reset = PendingReset{sign, signalsBlocked()};
        return;
    }
    // The guard resets rebuilding to false when onModelReset returns, after any deferred resets
    // have run.
    const QScopedValueRollback<bool> busy(rebuilding, true);
    rebuild(sign);
    while (pending_reset) {
        // The pending reset is cleared before its rebuild, so a reset arriving during that rebuild
        // is queued again and the loop makes one more pass.
        const PendingReset next = *std::exchange(pending_reset, std::nullopt);
        const bool wasBlocked = blockSignals(next.quiet);
        rebuild(next.sign);
        blockSignals(wasBlocked);
    }
}

void InfoPage::rebuild(const SignPtr &sign)
{
    current_editor = nullptr;
    // Position 1 is the first row after the top line, which is the first sense row when the sign
    // has senses.
    int selectPosition = 1;
    // The sign's current sense is selected again after a sense row, and on
    // the page's first sign (that of the gloss row highlighted in the list).
    const bool previousWasSense = !selected_widget || qobject_cast<SenseWidget *>(selected_widget.data()) != nullptr;
    // When the same sign is rebuilt after a selection has been made, the row at the same layout
    // position is selected again; if the old row is no longer in the layout, position 1 is used.
    if (ever_selected && !isEmptySign(sign) && current_sign && signIdOf(sign) == signIdOf(current_sign)) {
        const int position = positionOf(selected_widget);
        selectPosition = position >= 0 ? position : 1;
    }
    // The copy is taken before the rows are built, so a rebuild from the
    // page's own copy never reads a sign that is being replaced.
    SignPtr copy = sign ? sign->deepCopy() : nullptr;
    clear();
    PageRow *toSelect = nullptr;
    if (!isEmptySign(copy)) {
        // Outside editing, and when the previous selection was a sense row or there was none,
        // buildRows moves selectPosition to the row of the sign's current sense.
        buildRows(*copy, !edit && previousWasSense, selectPosition);
        // A position past the end selects nothing, as does a layout item that is not a PageRow,
        // such as spacing.
        QLayoutItem *item = selectPosition < m_layout->count() ? m_layout->itemAt(selectPosition) : nullptr;
        toSelect = item ? qobject_cast<PageRow *>(item->widget()) : nullptr;
    } else {
        sign_video.reset();
        sign_hash.clear();
    }
    current_sign = copy;
    // Emitting the row's _selected signal runs onWidgetSelected, as a user's selection would.
    if (toSelect)
        emit toSelect->_selected();
}

void InfoPage::buildRows(const Sign &sign, bool selectSenseOfSign, int &selectPosition)
{
    current_sign_id = sign.id;
    add_sentence_buttons.clear();
    sense_count = 1;
    // No video object is made when the sign has neither a path nor a media file name.
    sign_video = sign.path.isEmpty() && sign.media_object.filename().isEmpty()
        ? nullptr
        : std::make_shared<MediaObject>(sign.media_object);
    sign_hash = sign.hash;
    const Project *project = m_manager.currentProject();
    m_layout->addWidget(getLine(Json()));
    for (const Sense &sense : sign.senses) {
        QList<Dialect> dialects;
        std::optional<GrammarCategory> category;
        QList<Sentence> sentences;
        if (project) {
            dialects = project->getAllGlossDialects(sign.id, sense.id);
            // A sense without its own dialects falls back to the project's focal dialect, if there
            // is one.
            if (dialects.isEmpty()) {
                if (const std::optional<Dialect> focal = project->getFocalDialect())
                    dialects.append(*focal);
            }
            category = project->getGrammarCategory(sign.id, sense.id);
            sentences = project->getSentences(sign.id, sense.id);
        }
        SenseWidget *row = addSenseRow(sense, dialects, category);
        m_layout->addWidget(row);
        // The sense row was just appended, so its position is count() - 1.
        if (selectSenseOfSign && sense.id == sign.current_sense_id)
            selectPosition = m_layout->count() - 1;
        for (qsizetype k = 0; k < sentences.size(); ++k) {
            auto *sentenceRow = new SentenceWidget(sentences.at(k), sense.id, this);
            // The "isOdd" property alternates per sense, starting false at the sense's first
            // sentence.
            sentenceRow->setProperty("isOdd", k % 2 == 1);
            wireSentenceRow(sentenceRow);
            connect(this, &InfoPage::deleteSign, sentenceRow, &PageRow::onDelete);
            // When a sense is marked deleted, its sentences are told and its add button is hidden
            // through the same signal.
            connect(row, &SenseWidget::deleted, sentenceRow, &SentenceWidget::onGlossDelete);
            sentenceRow->onEnterEdit(edit);
            m_layout->addWidget(sentenceRow);
        }
        SentenceAddButton *button = getSentenceAddBtn(sense.id);
        button->setHidden(!edit);
        connect(row, &SenseWidget::deleted, button, &QWidget::setHidden);
        m_layout->addWidget(button);
        m_layout->addWidget(getLine(sense.id));
    }
    // onNewSense relies on the layout ending in exactly this spacing, the extra-text row and the
    // stretch.
    m_layout->addSpacing(20);
    auto *extra = new ExtraTextWidget(sign.extra_texts, this);
    connect(extra, &PageRow::amended, &m_manager, &ProjectManager::onAmended);
    connect(extra, &PageRow::_selected, this, [this, extra] { onWidgetSelected(extra); });
    connect(this, &InfoPage::enterEdit, extra, &ExtraTextWidget::onEnterEdit);
    connect(this, &InfoPage::deleteSign, extra, &ExtraTextWidget::onSignDelete);
    extra->onEnterEdit(edit);
    m_layout->addWidget(extra);
    m_layout->addStretch();
}

SenseWidget *InfoPage::addSenseRow(const Sense &sense, const QList<Dialect> &dialects,
                                   const std::optional<GrammarCategory> &category)
{
    auto *row = new SenseWidget(sense, dialects, category, sign_video, sign_hash, this);
    row->setBackground(SENSE_BKG);
    // sense_count numbers sense rows from 1 in build order and continues for senses added later.
    row->setSenseOrder(sense_count++);
    row->onEnterEdit(edit);
    wireSenseRow(row);
    // Sense rows built from the sign take sign deletion through SenseWidget::onSignDelete; rows
    // added by onNewSense use PageRow::onDelete.
    connect(this, &InfoPage::deleteSign, row, &SenseWidget::onSignDelete);
    return row;
}

void InfoPage::wireSenseRow(SenseWidget *row)
{
    connect(this, &InfoPage::enterEdit, row, &SenseWidget::onEnterEdit);
    connect(row, &PageRow::amended, &m_manager, &ProjectManager::onAmended);
    connect(row, &PageRow::_selected, this, [this, row] { onWidgetSelected(row); });
    connect(row->sense_drag_handle, &SenseDragHandle::drag_widget, this, &InfoPage::setDragWidget);
}

void InfoPage::wireSentenceRow(PageRow *row)
{
    connect(this, &InfoPage::enterEdit, row, &PageRow::onEnterEdit);
    connect(row, &PageRow::amended, &m_manager, &ProjectManager::onAmended);
    connect(row, &PageRow::_selected, this, [this, row] { onWidgetSelected(row); });
}

// ---------------------------------------------------------------- adding senses and sentences

void InfoPage::onNewSense(const Sense &sense)
{
    const int n = m_layout->count();
    // Fewer than three items means the page has no tail of spacing, extra-text row and stretch to
    // insert before.
    if (n < 3)
        return;
    // A first sense added to a sign that the page has no video for takes the manager's sign video,
    // so the new row gets it.
    if (senseRows().isEmpty() && !sign_video && m_manager.sign && !m_manager.sign->media_object.filename().isEmpty()) {
        sign_video = std::make_shared<MediaObject>(m_manager.sign->media_object);
        sign_hash = m_manager.sign->hash;
    }
    QList<Dialect> dialects;
    // A new sense starts with only the focal dialect and no grammar category.
    if (const Project *project = m_manager.currentProject()) {
        if (const std::optional<Dialect> focal = project->getFocalDialect())
            dialects.append(*focal);
    }
    auto *row = new SenseWidget(sense, dialects, std::nullopt, sign_video, sign_hash, this);
    row->setBackground(SENSE_BKG);
    connect(this, &InfoPage::enterEdit, row, &SenseWidget::onEnterEdit);
    // The new row enters editing at once, whatever the page's edit flag is.
    row->onEnterEdit(true);
    connect(this, &InfoPage::deleteSign, row, &PageRow::onDelete);
    connect(row, &PageRow::amended, &m_manager, &ProjectManager::onAmended);
    connect(row, &PageRow::_selected, this, [this, row] { onWidgetSelected(row); });
    connect(row->sense_drag_handle, &SenseDragHandle::drag_widget, this, &InfoPage::setDragWidget);
    // Insertions go before the tail. Example: with n = 10, the spacing is at 7, the extra row at 8
    // and the stretch at 9. The row goes to 7, the button to 8 and the line to 9, each one pushing
    // the spacing down, so the order becomes row, button, line, spacing, extra row, stretch.
    m_layout->insertWidget(n - 3, row);
    SentenceAddButton *button = getSentenceAddBtn(sense.id);
    connect(row, &SenseWidget::deleted, button, &QWidget::setHidden);
    m_layout->insertWidget(n - 2, button);
    m_layout->insertWidget(n - 1, getLine(sense.id));
    emit row->_selected();
    if (row->editor)
        row->editor->setFocus();
    row->setSenseOrder(sense_count++);
    // The order number is drawn red and bold to set the new sense apart from the stored ones.
    row->sense_order_label->setStyleSheet(QStringLiteral("color:red; font-weight:bold;"));
    ensureSenseVisible(row);
}

void InfoPage::ensureSenseVisible(SenseWidget *row)
{
    QScrollArea *area = scrollArea();
    if (!area || !row)
        return;
    // Adds up the heights of the visible widgets above the row and scrolls by that sum, which
    // brings the row near the top. Layout spacing and spacer items are not counted.
    int height = 0;
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget *widget = m_layout->itemAt(i)->widget();
        if (widget == row)
            break;
        if (widget && !widget->isHidden())
            height += widget->height();
    }
    area->verticalScrollBar()->setValue(height);
}

void InfoPage::onAddSentence(SentenceAddButton *button)
{
    // Remembers the button's layout position; onNewSentence inserts the new sentence row there,
    // just above the button.
    add_sentence_here = positionOf(button);
    // A string sense id is sent as its content, any other id as its JSON text; for example, the
    // number 12 becomes "12".
    emit add_sentence(button->gloss_id.is_string() ? QString::fromStdString(button->gloss_id.get<std::string>())
                                                   : QString::fromStdString(button->gloss_id.dump()));
    emit amended();
    QApplication::processEvents();
}

void InfoPage::onNewSentence(const Json &senseId, const Sentence &sentence)
{
    // If no add button stands at the remembered position, the sense id passed in is used instead.
    QLayoutItem *item = add_sentence_here >= 0 ? m_layout->itemAt(add_sentence_here) : nullptr;
    auto *button = item ? qobject_cast<SentenceAddButton *>(item->widget()) : nullptr;
    const Json sense = button ? button->gloss_id : senseId;
    auto *row = new SentenceWidget(sentence, sense, this);
    connect(row, &PageRow::amended, &m_manager, &ProjectManager::onAmended);
    connect(row, &PageRow::_selected, this, [this, row] { onWidgetSelected(row); });
    connect(this, &InfoPage::enterEdit, row, &SentenceWidget::onEnterEdit);
    row->onEnterEdit(true);
    connect(this, &InfoPage::deleteSign, row, &PageRow::onDelete);
    // The new sentence follows the deletion of every sense row with a matching id.
    for (SenseWidget *senseRow : senseRows()) {
        if (senseRow->senseId == sense)
            connect(senseRow, &SenseWidget::deleted, row, &SentenceWidget::onGlossDelete);
    }
    m_layout->insertWidget(add_sentence_here, row);
    // The tab order is rebuilt so that the new sentence's fields take their place in it.
    resetTabOrder();
#ifdef Q_OS_MACOS
    // On macOS, events are processed before the new editor takes focus.
    QApplication::processEvents();
#endif
    if (row->editor)
        row->editor->setFocus();
}

void InfoPage::resetTabOrder()
{
    // The chain follows layout order: for each sense its grammar combo, dialect combo and gloss
    // fields; for each sentence its fields; then each add button. setTabOrder links each element
    // to the next.
    QList<QWidget *> chain;
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget *widget = m_layout->itemAt(i)->widget();
        if (auto *sense = qobject_cast<SenseWidget *>(widget)) {
            chain.append(sense->gram_cat_widget->gram_cats_combo);
            chain.append(sense->dialect_widget->dialect_combo);
            for (MyMultilineEdit *field : std::as_const(sense->editors))
                chain.append(field);
        } else if (auto *sentence = qobject_cast<SentenceWidget *>(widget)) {
            for (MyMultilineEdit *field : std::as_const(sentence->editors))
                chain.append(field);
        } else if (auto *button = qobject_cast<SentenceAddButton *>(widget)) {
            chain.append(button);
        }
    }
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain.at(i), chain.at(i + 1));
}

// ---------------------------------------------------------------- selection

void InfoPage::onProjectClosed()
{
    clear();
}

void InfoPage::ensureSelectedVisible()
{
    QScrollArea *area = scrollArea();
    if (area && selected_widget)
        area->ensureWidgetVisible(selected_widget);
}

void InfoPage::onWidgetSelected(PageRow *row)
{
    // Rows that can't be selected are ignored, though pending events are still processed.
    if (!row || !row->isSelectable()) {
        QApplication::processEvents();
        return;
    }
    if (row != selected_widget) {
        if (selected_widget)
            selected_widget->setSelected(false);
        selected_widget = row;
        row->setSelected(true);
        ensureSelectedVisible();
    }
    // The first selection the page ever makes only marks ever_selected; from the second one on,
    // the row's video is loaded. Example: the selection made by the first rebuild loads no media.
    const bool selectedBefore = ever_selected;
    ever_selected = true;
    if (selectedBefore && selected_widget) {
        const MediaObject video = row->video();
        const QString type = row->video_type();
        // The manager's sign records the row's video; its current sense changes, and sense_changed
        // is emitted, only when the row belongs to a different sense.
        if (SignPtr sign = m_manager.sign; !isEmptySign(sign)) {
            sign->selected_video = video;
            if (sign->current_sense_id != row->sense_id()) {
                sign->current_sense_id = row->sense_id();
                sign->current_sense_field = row->sense_field();
                emit sense_changed();
            }
        }
        // The video is emitted even when the manager's sign is empty.
        emit loadMediaFile(video, type);
    }
    QApplication::processEvents();
}

void InfoPage::onSenseFieldChanged()
{
    // Only a selected sense row updates the sign's current sense.
    auto *row = qobject_cast<SenseWidget *>(selected_widget.data());
    SignPtr sign = m_manager.sign;
    if (!row || isEmptySign(sign))
        return;
    sign->current_sense_field = row->senseField;
    sign->current_sense_id = row->senseId;
    emit sense_changed();
}

void InfoPage::onAmendProjectDialects(const QVariant &showFocal)
{
    bool show = false;
    // Accepts a bool, or a string equal to "true" in any letter case; any other value means false.
    if (showFocal.typeId() == QMetaType::Bool)
        show = showFocal.toBool();
    else
        show = showFocal.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    emit showFocalDialect(show);
}

void InfoPage::onAmendProjectGramCats()
{
    emit gramCatsAmended();
}

// ---------------------------------------------------------------- modes

void InfoPage::enterEditingMode()
{
    edit = true;
    for (const QPointer<SentenceAddButton> &button : std::as_const(add_sentence_buttons)) {
        if (button)
            button->show();
    }
    emit enterEdit(true);
}

void InfoPage::leaveEditingMode()
{
    {
        // The page's own signals stay blocked while the sign's media is reset and the edit flag is
        // cleared.
        const QSignalBlocker blocker(this);
        if (!isEmptySign(m_manager.sign))
            m_manager.sign->resetMedia();
        edit = false;
    }
    for (const QPointer<SentenceAddButton> &button : std::as_const(add_sentence_buttons)) {
        if (button)
            button->hide();
    }
    emit enterEdit(false);
    setEnabled(true);
    m_layout->invalidate();
    // After the rows leave editing, they are rebuilt from the page's own copy of the sign, taken
    // at its last rebuild.
    if (current_sign)
        onModelReset(current_sign, true);
    // After the settle delay, change_keyboard is emitted with an empty QVariant.
    QTimer::singleShot(kSettleMs, this, [this] { emit change_keyboard(QVariant()); });
}

void InfoPage::onDeleteSign(bool flag)
{
    emit deleteSign(flag);
    // The rows receive the delete flag first; the page is then disabled while the sign is marked
    // for deletion.
    setDisabled(flag);
}

void InfoPage::onCurrentVideoAmended(const MediaObject &media, int, const QList<SentenceText> &texts)
{
    // The selected row takes the new texts and media. With no selection, only a media object of
    // type "sign" can replace the page's video.
    if (selected_widget) {
        selected_widget->setTexts(texts);
        selected_widget->setVideo(media);
    } else if (sign_video && media.mediatype() == QLatin1String("sign")) {
        // A sign without senses has no row to select; its video is the
        // page's own.
        sign_video->replaceFile(media);
    }
    emit amended();
    // amended is emitted now and once more after the settle delay.
    QTimer::singleShot(kSettleMs, this, [this] { emit amended(); });
}

#include "moc_info_page.cpp"
