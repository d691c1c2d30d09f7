/*
 * Builds and runs the gloss list pane: the constructor lays out a search box and a clear button
 * above the table, then wires header and text signals to the pane's slots. A rebuild (setupList or
 * the text timer) asks glossRows for rows of the open dictionary under the text, sign and dialect
 * filters, or only the current sign's rows while editing. showRows hands those rows to the table
 * model, and selectCurrentGloss selects again the gloss the manager holds as current. Sorting and
 * hiding unglossed rows work on sign_texts, the copy the model was last given. Opening a row goes
 * back through the manager's findSignById.
 */
#include "finder/finder_list.h"

#include "core/settings_store.h"
#include "finder/finder_search_box.h"
#include "finder/finder_table_model.h"
#include "finder/finder_table_view.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "model/project_queries.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Typing is debounced: each keystroke restarts the timer, so the list is refiltered only 300 ms
// after the last change.
constexpr int kTextFilterDelayMs = 300;

QString idText(const Json &id)
{
    return ProjectQueries::idText(id);
}

// A sign record the manager holds as its current sign (not an empty one).
bool isRealSign(const SignPtr &sign)
{
    // Both the pointer and its record must be set; a sign with a null jsn counts as no current
    // sign.
    return sign && sign->jsn;
}

} // namespace

FinderList::FinderList(ProjectManager &manager, QWidget *parent)
    : QWidget(parent)
    , m_manager(manager)
{
    // The view is parented to this pane and calls back into it through the reference for fonts,
    // row selection, repaints and the Tab signal.
    finder_list = new FinderTableView(*this, manager);
    finder_list->setObjectName(QStringLiteral("finder_list"));
    search_box = new FinderSearchBox(manager, this);
    search_box->setObjectName(QStringLiteral("search_box"));
    // The box stays disabled until onProjectOpen finds an open dictionary.
    search_box->setEnabled(false);
    clear_btn = new QPushButton(this);
    clear_btn->setObjectName(QStringLiteral("clear_btn"));
    clear_btn->setFlat(true);
    clear_btn->setIcon(QIcon(QStringLiteral(":/close.png")));
    clear_btn->setFixedWidth(24);
    // The button starts hidden; the search box's show and hide signals below toggle it as text
    // appears or goes.
    clear_btn->hide();

    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(search_box);
    searchRow->addWidget(clear_btn);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(3, 1, 1, 1);
    layout->addLayout(searchRow);
    layout->addWidget(finder_list);
    setTabOrder(search_box, finder_list);

    connect(search_box, &FinderSearchBox::show_clear_btn, clear_btn, &QWidget::show);
    connect(search_box, &FinderSearchBox::hide_clear_btn, clear_btn, &QWidget::hide);
    // clear() emits textChanged with an empty string, so a click here goes through onFilterByText
    // and its delay like any edit.
    connect(clear_btn, &QPushButton::clicked, search_box, &QLineEdit::clear);
    QHeaderView *header = finder_list->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &FinderList::onHeaderResized);
    connect(header, &QHeaderView::sectionPressed, this, &FinderList::onHeaderPressed);
    connect(search_box, &QLineEdit::textChanged, this, &FinderList::onFilterByText);
}

FinderList::~FinderList() = default;

QAbstractItemModel *FinderList::model() const
{
    return finder_list->model();
}

void FinderList::defaultSettings()
{
    finder_list->defaultSettings();
}

QFont FinderList::searchFont(const QFont &base) const
{
    QFont font(base);
    // The size is clamped to at least 1, so a zero or negative stored size still gives a valid
    // point size; an empty family keeps the family of base.
    font.setPointSize(std::max(1, current_font_size));
    if (!current_font_family.isEmpty())
        font.setFamily(current_font_family);
    return font;
}

// ---------------------------------------------------------------- rows

QList<GlossRow> FinderList::glossRows(const Project *project, bool textFilterOnly) const
{
    // A null project falls back to the manager's open one; with no dictionary the list is empty.
    const Project *dictionary = project ? project : m_manager.currentProject();
    if (!dictionary)
        return {};
    const qint64 language = m_manager.search_lang_id();
    // In editing mode the filters are ignored: only the current sign's rows are listed, or none if
    // the manager has no real sign.
    if (editing)
        return isRealSign(m_manager.sign) ? GlossRowBuilder::editingRows(*m_manager.sign, language) : QList<GlossRow>();
    GlossRowFilter filter;
    filter.searchLangId = language;
    // Sign ids come from parameter_filter, and dialect ids come from the dictionary's
    // selected_dialect_ids rather than from dialect_filter.
    filter.signIds = QSet<qint64>(parameter_filter.cbegin(), parameter_filter.cend());
    filter.dialectIds = QSet<qint64>(dictionary->selected_dialect_ids.cbegin(), dictionary->selected_dialect_ids.cend());
    filter.text = GlossRules::TextFilter(text_filter);
    // m_builder is mutable, so this const method can let it keep its cache between calls;
    // onProjectClosed drops that cache.
    return textFilterOnly ? m_builder.refilteredRows(*dictionary, filter) : m_builder.listedRows(*dictionary, filter);
}

QVariantList FinderList::getSignTextList() const
{
    QVariantList rows;
    for (const GlossRow &row : glossRows())
        rows.append(row.toVariant());
    return rows;
}

void FinderList::showRows(const QList<GlossRow> &rows)
{
    // Rows hidden by showEmptyGlosses are shown again first, because after the reset their row
    // numbers refer to different rows.
    for (int row : std::as_const(m_hiddenRows))
        finder_list->setRowHidden(row, false);
    m_hiddenRows.clear();
    // sign_texts must match the model's list row for row, since sorting, selection and hiding all
    // index into it.
    sign_texts = rows;
    finder_list->tableModel()->resetSignTextList(sign_texts);
}

void FinderList::setupList()
{
    rebuild(false);
}

void FinderList::rebuild(bool textFilterOnly)
{
    // A pending text-filter timeout is stopped, so a rebuild that has already run is not repeated
    // when the timer fires.
    if (textFilterTimer)
        textFilterTimer->stop();
    finder_list->tableModel()->setSearchFlag(parameter_filter);
    showRows(glossRows(nullptr, textFilterOnly));
    showEmptyGlossActionTool();
    // Sorting needs at least two rows, so the header, and with it onHeaderPressed, is disabled for
    // zero or one row.
    finder_list->horizontalHeader()->setEnabled(sign_texts.size() > 1);
    if (!sign_texts.isEmpty())
        selectCurrentGloss();
}

int FinderList::rowOfSelectedGloss() const
{
    // A sense of "0" or empty means none is selected and gives row 0. For sense "12" and field 1,
    // the first row with sense_id "12" and sense_field 1 is returned, or 0 if there is none.
    const QString sense = idText(selected_sense);
    if (sense.isEmpty() || sense == QLatin1String("0"))
        return 0;
    for (qsizetype row = 0; row < sign_texts.size(); ++row) {
        const GlossRow &gloss = sign_texts.at(row);
        if (idText(gloss.sense_id) == sense && gloss.sense_field == selected_field)
            return int(row);
    }
    return 0;
}

void FinderList::showRow(int row)
{
    // An invalid index, from an empty list or an out-of-range row, makes this do nothing.
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid())
        return;
    finder_list->setCurrentIndex(index);
    finder_list->selectRow(row);
    finder_list->scrollTo(index);
    // The sign is loaded only if this row differs from the stored selection or a search is
    // running, so selecting the current gloss again does not reload it.
    selectGlossAtIndex(index);
}

void FinderList::selectCurrentGloss()
{
    // While editing, no row is shown as chosen.
    if (editing) {
        finder_list->clearSelection();
        return;
    }
    if (isRealSign(m_manager.sign)) {
        // The manager's current sense and field are taken so the list follows the sign page; a
        // missing field counts as 0.
        selected_sense = m_manager.sign->current_sense_id;
        selected_field = m_manager.sign->current_sense_field.value_or(0);
    }
    showRow(rowOfSelectedGloss());
}

void FinderList::selectGlossAtIndex(const QModelIndex &index, bool reload)
{
    // Guards against an index past the end of sign_texts, such as a stale index after the rows
    // shrank.
    if (!index.isValid() || index.row() >= sign_texts.size())
        return;
    const GlossRow &row = sign_texts.at(index.row());
    // The ids are compared through idText, so they compare as text whatever Json form they hold.
    const bool other = idText(row.sign_id) != idText(selected_sign_id) || idText(row.sense_id) != idText(selected_sense)
        || row.sense_field != selected_field;
    if (reload || m_search.searching() || other) {
        selected_sign_id = row.sign_id;
        selected_sense = row.sense_id;
        selected_field = row.sense_field;
        // The selection is stored before the manager is asked, so a later click on the same row
        // compares equal and does not reload the sign.
        m_manager.findSignById(row.sign_id, row.sense_id, row.sense_field);
    }
    // After a gloss search the first selection ends the searching state, so later clicks reload
    // only on a change.
    if (m_search.searchType() == QLatin1String("gloss"))
        m_search.setSearching(false);
}

// ---------------------------------------------------------------- filters

void FinderList::onFilterByText(const QString &text)
{
    text_filter = text;
    // The timer is created on the first keystroke; as a QPointer, it reads as null to the checks
    // elsewhere if it is deleted.
    if (!textFilterTimer) {
        textFilterTimer = new QTimer(this);
        textFilterTimer->setSingleShot(true);
        textFilterTimer->setInterval(kTextFilterDelayMs);
        connect(textFilterTimer, &QTimer::timeout, this, &FinderList::applyTextFilter);
    }
    // start() restarts a running timer: typing "abc" quickly gives a single rebuild, 300 ms after
    // the "c".
    textFilterTimer->start();
}

void FinderList::filterByDialects(const QList<qint64> &dialectIds)
{
    dialect_filter = dialectIds;
    setupList();
}

void FinderList::setSearchFilter(const QList<qint64> &signIds)
{
    parameter_filter = signIds;
    setupList();
    // Alternating row colours mark that a component search restricts the list.
    finder_list->setAlternatingRowColors(!signIds.isEmpty());
    // The hint appears only when a real restriction (not empty and not kNothingFound) still leaves
    // no rows. For example, the search found signs 4 and 9, but the text in the box matches none
    // of their glosses.
    if (!signIds.isEmpty() && signIds != QList<qint64>{kNothingFound} && sign_texts.isEmpty())
        emit m_manager.show_info(tr("Clear Text Box"),
                                 tr("Clear text box above finder list to view glosses for this search."));
}

void FinderList::onClearSearch()
{
    setSearchFilter({});
}

void FinderList::onSignsFound(const QList<SignPtr> &signs)
{
    const QString type = m_search.searchType();
    if (type == QLatin1String("gloss")) {
        // A gloss search whose first result is a new sign puts the list into editing mode; any
        // other gloss result leaves the list as it is.
        if (!signs.isEmpty() && signs.first() && signs.first()->isNew)
            enterEditingMode();
        return;
    }
    if (type != QLatin1String("comp"))
        return;
    QList<qint64> ids;
    for (const SignPtr &sign : signs) {
        // Null signs and signs without a resolvable id are skipped.
        if (const std::optional<qint64> id = sign ? Project::getSignID(sign->id) : std::nullopt)
            ids.append(*id);
    }
    // An empty result is sent as {kNothingFound}, because an empty list is what onClearSearch
    // passes to drop the restriction.
    setSearchFilter(ids.isEmpty() ? QList<qint64>{kNothingFound} : ids);
}

void FinderList::showEmptyGlosses(bool show)
{
    // A row counts as selected only if there is both a current index and a selection; otherwise -1
    // matches no row.
    const int selected = finder_list->currentIndex().isValid() && finder_list->selectionModel()->hasSelection()
        ? finder_list->currentIndex().row()
        : -1;
    for (qsizetype row = 0; row < sign_texts.size(); ++row) {
        if (!sign_texts.at(row).text.isEmpty())
            continue;
        if (row == selected) {
            // If the selected row is unglossed, the manager is told to leave the sign (ids -1) and
            // the selection is cleared, whether rows are being shown or hidden.
            m_manager.findSignById(-1, -1, -1);
            finder_list->clearSelection();
        }
        finder_list->setRowHidden(int(row), !show);
        // m_hiddenRows is kept without duplicates, so showRows can show exactly these rows again.
        if (show)
            m_hiddenRows.removeAll(int(row));
        else if (!m_hiddenRows.contains(int(row)))
            m_hiddenRows.append(int(row));
    }
}

void FinderList::showEmptyGlossActionTool()
{
    // The signal is true if any row has empty text, and false for an empty list.
    emit has_unglossed_signs(std::any_of(sign_texts.cbegin(), sign_texts.cend(),
                                         [](const GlossRow &row) { return row.text.isEmpty(); }));
}

// ---------------------------------------------------------------- following the sign page

void FinderList::onSenseChanged()
{
    const SignPtr sign = m_manager.sign;
    // Nothing happens unless there is a real sign with a current field.
    if (!isRealSign(sign) || !sign->current_sense_field)
        return;
    const QString senseId = idText(sign->current_sense_id);
    const auto sense = std::find_if(sign->senses.cbegin(), sign->senses.cend(),
                                    [&senseId](const Sense &candidate) { return idText(candidate.id) == senseId; });
    if (sense == sign->senses.cend())
        return;
    // Only the sense's gloss in the search language is looked at, matching what the list shows.
    const auto gloss = std::find_if(sense->gloss_texts.cbegin(), sense->gloss_texts.cend(),
                                    [this](const GlossText &text) { return text.lang_id == m_manager.search_lang_id(); });
    if (gloss == sense->gloss_texts.cend())
        return;
    // The current field indexes these pieces; a field outside them leaves the list alone.
    const QStringList pieces = glossPieces(gloss->text);
    const int field = *sign->current_sense_field;
    if (field < 0 || field >= pieces.size())
        return;
    // The list follows the sign page only if that piece passes the current text filter, that is,
    // only if its row can be in the list.
    if (!GlossRules::TextFilter(text_filter).matches(pieces.at(field)))
        return;
    selectCurrentGloss();
}

// ---------------------------------------------------------------- header

void FinderList::onHeaderResized(int section, int oldSize, int newSize)
{
    // Only the user's widths for the Gloss column are stored; widths set by fitGlossColumn are
    // skipped, so a narrow window does not overwrite the chosen width.
    Q_UNUSED(oldSize)
    if (section == 0 && !finder_list->fittingGlossColumn())
        getSettings()->setValue(QStringLiteral("GlossColWidth"), newSize);
    refreshList();
}

void FinderList::onHeaderPressed(int section)
{
    QHeaderView *header = finder_list->horizontalHeader();
    // A disabled header, with one row or none, ignores presses.
    if (!header->isEnabled())
        return;
    if (section == 0)
        sortBySense();
    else if (section == 1)
        sortByDialect();
    else
        return;
    refreshList();
    // setupHeader disables the header, so it is enabled again right after. The selection is then
    // restored because showRows reset the model.
    finder_list->setupHeader();
    header->setEnabled(true);
    showRow(rowOfSelectedGloss());
}

void FinderList::sortBySense()
{
    QList<GlossRow> rows = sign_texts;
    // dialect_sort records the last sort key (0 gloss, 1 dialect). Pressing Gloss after a dialect
    // sort sorts by text; pressing it again only reverses. Because dialect_sort starts at 0, the
    // first Gloss press reverses the built order.
    if (dialect_sort == 1) {
        m_builder.sortByText(rows);
        dialect_sort = 0;
    } else {
        std::reverse(rows.begin(), rows.end());
    }
    showRows(rows);
}

void FinderList::sortByDialect()
{
    QList<GlossRow> rows = sign_texts;
    if (dialect_sort == 0) {
        // Rows are ordered by the same dialect string the Dialect column shows.
        m_builder.sortByDialect(rows, [this](const QList<qint64> &ids) { return m_manager.dialectStr(ids); });
        dialect_sort = 1;
    } else {
        std::reverse(rows.begin(), rows.end());
    }
    showRows(rows);
}

// ---------------------------------------------------------------- painting and fonts

void FinderList::refreshList()
{
    // Only the viewport is repainted; rows and model are unchanged.
    finder_list->viewport()->update();
}

void FinderList::onShowFocalDialect(bool show)
{
    Q_UNUSED(show)
    refreshList();
}

void FinderList::enterEvent(QEnterEvent *event)
{
    refreshList();
    QWidget::enterEvent(event);
}

void FinderList::onFontSizeChange(int langId, int size)
{
    // Font changes for any other language are ignored.
    if (langId != m_manager.search_lang_id())
        return;
    current_font_size = size;
    // Row heights are recomputed for the new size.
    finder_list->resizeRowsToContents();
}

void FinderList::onFontFamilyChange(int langId, const QString &family)
{
    if (langId != m_manager.search_lang_id())
        return;
    current_font_family = family;
    search_box->setFontFamily(family);
    finder_list->resizeRowsToContents();
}

void FinderList::takeSearchFont()
{
    current_font_size = m_manager.getSearchFontSize();
    current_font_family = m_manager.getSearchFontFamily();
}

// ---------------------------------------------------------------- dictionary and editing

void FinderList::onProjectOpen(bool open)
{
    // Calls with open false, or with no dictionary, are ignored. The selection is reset to none,
    // so the next rebuild selects row 0 unless the manager has a current sign.
    if (!open || !m_manager.currentProject())
        return;
    takeSearchFont();
    dialect_filter.clear();
    search_box->setEnabled(true);
    selected_sense = 0;
    selected_field = 0;
}

void FinderList::clear()
{
    sign_texts.clear();
    // The pane's copy and the model are emptied together so they stay in step.
    finder_list->clear();
}

void FinderList::onProjectClosed()
{
    if (textFilterTimer)
        textFilterTimer->stop();
    clear();
    // The builder's cache is dropped so rows of the closed dictionary are not reused.
    m_builder.clearCache();
    search_box->setEnabled(false);
    finder_list->horizontalHeader()->setEnabled(false);
}

void FinderList::onSearchLangChange()
{
    // A search language id of 0 is ignored.
    if (m_manager.search_lang_id() == 0)
        return;
    // Clearing queues a delayed refilter through onFilterByText; setupList below rebuilds at once
    // with the empty text and stops that timer.
    search_box->clear();
    takeSearchFont();
    search_box->setFontFamily(current_font_family);
    setupList();
}

void FinderList::enterEditingMode()
{
    if (editing)
        return;
    // The flag is set before setupList, so the rebuild lists only the current sign's rows; the
    // whole pane is then disabled.
    editing = true;
    setupList();
    setEnabled(false);
    search_box->hide();
    finder_list->horizontalHeader()->hide();
}

void FinderList::leaveEditingMode()
{
    setEnabled(true);
    // The flag is cleared before the rebuild so the filters apply again.
    editing = false;
    setupList();
    search_box->show();
    finder_list->horizontalHeader()->show();
}

void FinderList::amendList()
{
    setupList();
}

#include "moc_finder_list.cpp"
