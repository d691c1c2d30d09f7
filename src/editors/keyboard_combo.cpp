/*
 * Presents engines from an engine map in a combo box as language headers with indented engine rows
 * beneath them. All rows live in m_list. The proxy shows every header and only the engines whose
 * language equals current_lang. A press is forwarded to activated, and onActivated sets
 * current_lang and refilters, which unfolds a language. hidePopup keeps the list open while a
 * header was picked and the cursor is inside it. onCurrentIndexChanged announces an engine as
 * "{language}[{name}]", and setCurrentText parses that same form back.
 */
#include "editors/keyboard_combo.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QStandardItemModel>
#include <algorithm>

namespace {

// Marks engine rows in the list. setCurrentText matches on kIndent plus the engine name, so both
// must use this value.
const QString kIndent = QStringLiteral("    ");

} // namespace

KeyboardSortFilterProxyModel::KeyboardSortFilterProxyModel(KeyboardComboBox *parent)
    : QSortFilterProxyModel(parent)
    , m_chooser(parent)
{
}

bool KeyboardSortFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex &source_parent) const
{
    const QString language =
        sourceModel()->index(source_row, 0, source_parent).data(KeyboardComboBox::LanguageRole).toString();
    // Headers have no LanguageRole and always pass, so the list never hides its languages.
    return language.isEmpty() || language == m_chooser->current_lang;
}

KeyboardComboBox::KeyboardComboBox(const Keyboard::EngineMap &engines, QWidget *parent)
    : QComboBox(parent)
    , m_list(new QStandardItemModel(this))
    , m_filter(new KeyboardSortFilterProxyModel(this))
{
    // Connected before setCurrentIndex(-1) below, so the start clears m_announced.
    connect(this, &QComboBox::currentIndexChanged, this, &KeyboardComboBox::onCurrentIndexChanged);
    fill(engines);
    m_filter->setSourceModel(m_list);
    setModel(m_filter);
    setCurrentIndex(-1);
    connect(view(), &QAbstractItemView::activated, this, &KeyboardComboBox::onActivated);
    // A press is treated as activation, so a header unfolds at once without waiting for a release.
    connect(view(), &QAbstractItemView::pressed, view(), &QAbstractItemView::activated);
}

void KeyboardComboBox::fill(const Keyboard::EngineMap &engines)
{
    for (auto language = engines.cbegin(); language != engines.cend(); ++language) {
        auto *header = new QStandardItem(language.key());
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        header->setForeground(palette().color(QPalette::Highlight));
        header->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_list->appendRow(header);
        QList<QPair<QString, QString>> sorted = language.value();
        // The engine pairs sort by id first and then by name. Only the name is shown.
        std::sort(sorted.begin(), sorted.end());
        for (const auto &[id, name] : sorted) {
            auto *engine = new QStandardItem(kIndent + name);
            engine->setData(language.key(), LanguageRole);
            m_list->appendRow(engine);
        }
    }
}

void KeyboardComboBox::onActivated(const QModelIndex &index)
{
    current_item = m_list->itemFromIndex(m_filter->mapToSource(index));
    if (!current_item)
        return;
    const QString language = current_item->data(LanguageRole).toString();
    // A header has no LanguageRole, so its own text becomes current_lang.
    current_lang = language.isEmpty() ? current_item->text() : language;
    m_filter->invalidate();
}

void KeyboardComboBox::setCurrentText(const QString &text)
{
    if (text.isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    orig_text = text;
    QString value = text;
    // Every trailing ']' is removed and the rest is split on '[': "English[US]" gives ["English",
    // "US"]. Text with no '[' or with several gives a part count other than 2.
    while (value.endsWith(QLatin1Char(']')))
        value.chop(1);
    const QStringList parts = value.split(QLatin1Char('['));
    if (parts.size() != 2) {
        setCurrentIndex(-1);
        return;
    }
    current_lang = parts[0];
    // The filter is refreshed first, so the wanted engine's language is unfolded and its row can
    // be found.
    m_filter->invalidate();
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const QModelIndex index = m_filter->index(row, 0);
        if (index.data().toString() == kIndent + parts[1] && index.data(LanguageRole).toString() == parts[0]) {
            setCurrentIndex(row);
            return;
        }
    }
}

void KeyboardComboBox::onCurrentIndexChanged(int row)
{
    if (row < 0) {
        // Clearing m_announced means picking the same engine again after a reset still announces
        // it.
        m_announced.clear();
        return;
    }
    const QModelIndex index = m_filter->index(row, 0);
    const QString language = index.data(LanguageRole).toString();
    if (language.isEmpty())
        return;
    const QString keyboard = QStringLiteral("%1[%2]").arg(language, index.data().toString().trimmed());
    // The filter renumbers the rows when a language unfolds: the same engine
    // is not announced again.
    if (keyboard == m_announced)
        return;
    m_announced = keyboard;
    emit current_keyboard_changed(keyboard);
}

void KeyboardComboBox::showPopup()
{
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    popup->move(mapToGlobal(QPoint(0, 0)));
    // The popup is placed over the combo's top-left corner, matches its width and is fixed at 400
    // pixels tall.
    popup->resize(width(), 400);
}

void KeyboardComboBox::hidePopup()
{
    // Once an engine is chosen, the popup closes normally.
    if (current_item && !current_item->data(LanguageRole).toString().isEmpty()) {
        QComboBox::hidePopup();
        return;
    }
    const QRect list(view()->mapToGlobal(QPoint(0, 0)), view()->size());
    // After a header press the list stays open while the cursor is over it. Closing it anywhere
    // else restores the text the combo was given, through setCurrentText.
    if (view()->isVisible() && list.contains(QCursor::pos()))
        return;
    QComboBox::hidePopup();
    setCurrentText(orig_text);
}

#include "moc_keyboard_combo.cpp"
