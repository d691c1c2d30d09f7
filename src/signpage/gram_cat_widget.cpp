/*
 * Provides the grammar-category field of a sense row: a label pair in view mode and a combo of the
 * dictionary's categories for editing. GramCatsCombo widens itself to its current entry, selects
 * the row on focus and registers the field as the page's current editor before its popup opens.
 * GramCatItemDelegate marks the category the field started with. GramCatWidget keeps the combo and
 * its categories list in the same sorted order, so a combo index is also a list index.
 * onGramCatChanged turns a pick into gram_cat and an amend flag. onGramCatsAmended refills both
 * after the dictionary's categories change and keeps the selection by id.
 */
#include "signpage/gram_cat_widget.h"

#include "manager/project_manager.h"
#include "model/project.h"
#include "signpage/info_page.h"
#include "signpage/sense_widget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

namespace signpage {

// ---------------------------------------------------------------- combo

GramCatsCombo::GramCatsCombo(GramCatWidget *field)
    : QComboBox(field)
    , m_field(field)
{
    setObjectName(QStringLiteral("gram_cats_combo"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setEditable(false);
    // The connection is made in the constructor, so every index change resizes the combo,
    // including the ones made by setCurrentIndex.
    connect(this, &QComboBox::currentIndexChanged, this, &GramCatsCombo::onCurrentIndexChanged);
}

void GramCatsCombo::onCurrentIndexChanged(int index)
{
    // Example: a current entry 70 pixels wide gives a minimum width of 100; with no current entry
    // the minimum width is 30.
    setMinimumWidth(index < 0 ? 30 : fontMetrics().size(Qt::TextSingleLine, itemText(index)).width() + 30);
}

void GramCatsCombo::focusInEvent(QFocusEvent *event)
{
    // Focusing the combo makes the enclosing sense row the selected one on the page.
    emit m_field->row()->_selected();
    QComboBox::focusInEvent(event);
}

void GramCatsCombo::showPopup()
{
    // The field becomes the page's current editor before the list opens.
    m_field->onGramCatsCombo();
    QComboBox::showPopup();
}

// ---------------------------------------------------------------- delegate

GramCatItemDelegate::GramCatItemDelegate(const std::optional<GrammarCategory> &category, QObject *parent)
    : QStyledItemDelegate(parent)
{
    // With no starting category m_name stays empty, so no item is drawn bold.
    if (category)
        m_name = category->name;
}

void GramCatItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem styled = option;
    // The match is by display name, so every category with that name is drawn bold.
    const bool original = m_name && index.data().toString() == *m_name;
    styled.font.setBold(original);
    const QColor colour = original ? QApplication::palette().color(QPalette::Highlight) : QColor(Qt::black);
    styled.palette.setColor(QPalette::Text, colour);
    // HighlightedText gets the same colour, so an item keeps its colour when it is hovered or
    // current in the list.
    styled.palette.setColor(QPalette::HighlightedText, colour);
    QStyledItemDelegate::paint(painter, styled, index);
}

// ---------------------------------------------------------------- field

GramCatWidget::GramCatWidget(const std::optional<GrammarCategory> &category, SenseWidget *row)
    : SenseHeaderField(row, QStringLiteral(":/gram_cat.png"))
    , gram_cat(category)
{
    // Both pointers alias the label widgets that SenseHeaderField created.
    gram_cat_label = iconLabel;
    gram_cat_text_label = textLabel;
    gram_cat_label->setObjectName(QStringLiteral("gram_cat_label"));
    gram_cat_text_label->setObjectName(QStringLiteral("gram_cat_text_label"));
    orig_text = category ? category->name : QString();
    setLabelText(orig_text);
    // Outside editing, a sense without a category shows neither the icon nor the name.
    const bool shown = !orig_text.isEmpty() || row->edit;
    gram_cat_label->setVisible(shown);
    gram_cat_text_label->setVisible(shown);
    gram_cats_combo = new GramCatsCombo(this);
    gram_cats_combo->setItemDelegate(new GramCatItemDelegate(category, gram_cats_combo));
    fillCombo();
    // The item data is the category name, so the starting entry is found by name. An empty name
    // then forces no current entry, even if some category has an empty name.
    gram_cats_combo->setCurrentIndex(gram_cats_combo->findData(orig_text));
    if (orig_text.isEmpty())
        gram_cats_combo->setCurrentIndex(-1);
    // The combo starts hidden.
    gram_cats_combo->hide();
    finishLayout(gram_cats_combo);
    connectCombo();
}

QString GramCatWidget::editToolTip() const
{
    // Uses the fixed context "GramCatWidget" rather than the namespaced class name that tr() would
    // use.
    return QCoreApplication::translate("GramCatWidget", "Click to edit grammar categories");
}

QList<GrammarCategory> GramCatWidget::sortedCategories() const
{
    // Without a project the list is empty. stable_sort keeps project order for names that differ
    // only in case: "noun", "Adj", "adj" become "Adj", "adj", "noun".
    const Project *project = row()->manager().currentProject();
    QList<GrammarCategory> sorted = project ? project->grammar_categories : QList<GrammarCategory>();
    std::stable_sort(sorted.begin(), sorted.end(), [](const GrammarCategory &a, const GrammarCategory &b) {
        return a.name.toLower() < b.name.toLower();
    });
    return sorted;
}

void GramCatWidget::fillCombo()
{
    // Items are appended without clearing, so callers must clear the combo first. The constructor
    // starts with an empty combo, and onGramCatsAmended clears it.
    categories = sortedCategories();
    for (const GrammarCategory &category : std::as_const(categories))
        gram_cats_combo->addItem(category.name, category.name);
}

void GramCatWidget::connectCombo()
{
    // UniqueConnection keeps repeated connectCombo calls from running the slot twice per change.
    connect(gram_cats_combo, &QComboBox::currentIndexChanged, this, &GramCatWidget::onGramCatChanged,
            Qt::UniqueConnection);
}

void GramCatWidget::onGramCatsCombo()
{
    row()->page()->setCurrentEditor(this);
}

void GramCatWidget::onGramCatChanged(int index)
{
    // Index -1, from clearing or deselecting, leaves gram_cat unchanged, so a category can be
    // changed but not removed.
    if (index < 0 || index >= categories.size())
        return;
    gram_cat = categories.at(index);
    setLabelText(gram_cat->name);
    // The amendment is measured against the name the field started with, so picking the original
    // category again clears it.
    amend_flag = gram_cat->name != orig_text;
    setStyles();
    QApplication::processEvents();
    emit row()->amended();
}

void GramCatWidget::onGramCatsAmended()
{
    // Disconnected during the refill so that clear() and addItem don't run onGramCatChanged and
    // mark the field amended.
    disconnect(gram_cats_combo, &QComboBox::currentIndexChanged, this, &GramCatWidget::onGramCatChanged);
    // The selection is carried over by id, not by name or position. Example: category 7 renamed
    // from "Noun" to "Nominal" is found at its new sorted index, and the label takes the new name.
    const std::optional<qint64> keptId = gram_cat ? std::optional<qint64>(gram_cat->id) : std::nullopt;
    gram_cats_combo->clear();
    gram_cat.reset();
    fillCombo();
    int found = -1;
    // The loop does not stop at a match, so if ids repeat, the last one wins.
    for (qsizetype i = 0; keptId && i < categories.size(); ++i) {
        if (categories.at(i).id == *keptId)
            found = int(i);
    }
    if (found >= 0) {
        gram_cat = categories.at(found);
        gram_cats_combo->setCurrentIndex(found);
        if (gram_cat->name != labelText())
            setLabelText(gram_cat->name);
    } else {
        // If the category is gone, the field empties. The name label stays visible in editing
        // mode, and the combo is connected again either way.
        gram_cats_combo->setCurrentIndex(-1);
        gram_cat_label->clear();
        gram_cat_text_label->clear();
        gram_cat_label->hide();
        if (!editing)
            gram_cat_text_label->hide();
    }
    connectCombo();
}

} // namespace signpage

#include "moc_gram_cat_widget.cpp"
