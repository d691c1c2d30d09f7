/*
 * Shows a project's written languages as rows of a grid, one cell per setting: search language,
 * shown or hidden, name, font size, font family, keyboard (an engine chooser on Linux, a sample
 * field plus name label elsewhere), use counts and a delete toggle with move buttons. Each row's
 * widgets are kept together in m_rows and tagged with the language id as a dynamic property, so
 * rowOf finds the row from any cell and a negated id marks a language queued for deletion. The
 * constructor and onAddLanguage record the starting names, show states, fonts and keyboards; each
 * edit handler restyles changed cells red and ends in onReadyToSave, which emits saveReady with
 * isDirty's answer. The result getters key existing languages by id and unsaved ones by name,
 * while show, search, font and order changes are also pushed to the ProjectManager as they happen.
 */
#include "editors/written_languages_widget.h"

#include "core/settings_store.h"
#include "editors/keyboard_combo.h"
#include "editors/removal_question.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr LanguageColumns C = kLanguageColumns;
// Property holding a cell's language id: positive for a saved language, 0 for a row not yet saved,
// negative while the row is marked for deletion.
const char *const kLangId = "langId";
// Property holding the chosen keyboard string; new rows have none until one is picked, and
// getKeyboardLayouts skips rows where it is invalid.
const char *const kKeyboardValue = "keyboardValue";
const QString kEditableName = QStringLiteral("QLineEdit {border: 1px solid lightgrey; background: palette(base);}");
const QString kReadOnlyName = QStringLiteral("QLineEdit {border: none; background: palette(window);}");
// Used on the name and keyboard cells of a row marked for deletion.
const QString kMarkedCell = QStringLiteral("border: 1px solid red; color: red; text-decoration: line-through;");

// Builds indicator rules for a check box or radio button: %1 to %4 are the images for checked,
// unchecked and their disabled forms, and %5 is the widget class the rules apply to.
QString checkStyle(const QString &checked, const QString &unchecked, const QString &checkedOff,
                   const QString &uncheckedOff, const QString &kind)
{
    return QStringLiteral("%5::indicator {width: 20px; height: 20px;}"
                          "%5::indicator:checked {image: url(%1);} %5::indicator:unchecked {image: url(%2);}"
                          "%5::indicator:checked:disabled {image: url(%3);}"
                          "%5::indicator:unchecked:disabled {image: url(%4);}")
        .arg(checked, unchecked, checkedOff, uncheckedOff, kind);
}

// The stored "{language}[{engine}]" split into language and engine id.
std::optional<QPair<QString, QString>> splitKeyboard(const QString &value)
{
    // Every trailing ']' is dropped before splitting, so "en[xkb:us]" becomes "en[xkb:us" and then
    // the pair "en" and "xkb:us"; a value with no '[' or with several gives nullopt.
    QString text = value;
    while (text.endsWith(QLatin1Char(']')))
        text.chop(1);
    const QStringList parts = text.split(QLatin1Char('['));
    if (parts.size() != 2)
        return std::nullopt;
    return QPair<QString, QString>{parts[0], parts[1]};
}

} // namespace

// Collects the row's cells in column order, skipping null ones, which a row lacks in new-project
// mode or on a given platform; move buttons are not included, so rowOf never matches them and they
// carry no id.
QList<QWidget *> LanguagesWidget::Row::cells() const
{
    QList<QWidget *> list;
    for (QWidget *cell : {static_cast<QWidget *>(search), static_cast<QWidget *>(show),
                          static_cast<QWidget *>(name), static_cast<QWidget *>(fontSize),
                          static_cast<QWidget *>(font), keyboard, static_cast<QWidget *>(keyboardName),
                          static_cast<QWidget *>(signs), static_cast<QWidget *>(senses),
                          static_cast<QWidget *>(glosses), static_cast<QWidget *>(remove)}) {
        if (cell)
            list << cell;
    }
    return list;
}

// The absolute value lets a marked row still report its language, and only the name cell's sign is
// read, which is why markLangForDelete negates the name cell's id.
int LanguagesWidget::Row::id() const { return qAbs(idOf(name)); }
bool LanguagesWidget::Row::marked() const { return idOf(name) < 0; }

void LanguagesWidget::setIdOf(QWidget *cell, int id)
{
    if (cell)
        cell->setProperty(kLangId, id);
}

// A null cell or one with no property both give 0, since an invalid QVariant converts to 0.
int LanguagesWidget::idOf(const QWidget *cell) { return cell ? cell->property(kLangId).toInt() : 0; }

// Editing is allowed only when both the caller and the manager permit it; m_keyboards stays null
// when no ManagerHost is installed, and every later use checks for that.
LanguagesWidget::LanguagesWidget(ProjectManager &manager, QWidget *parent, const QList<Language> &langs, bool edit,
                                 bool is_new)
    : QWidget(parent)
    , edit(edit && manager.ableToEdit())
    , is_new(is_new)
    , m_manager(manager)
    , m_keyboards(ManagerHost::installed() ? ManagerHost::installed()->keyboards() : nullptr)
{
    setObjectName(QStringLiteral("LanguagesWidget"));
#if defined(Q_OS_LINUX)
    // One listing of the engines serves every chooser and look-up of the grid.
    m_ibus = Keyboard::build([] { ProjectManager::setAutoKeyboard(Qt::Unchecked); });
    // Engines are listed only when a keyboard was built; otherwise m_engines stays empty and the
    // choosers have nothing to offer.
    if (m_ibus)
        m_engines = m_ibus->engines();
#endif
    // Snapshot of the shown languages as the widget opened.
    orig_selected_lang_ids = m_manager.selected_lang_ids();
    // A new project searches in the manager's default language; an existing one reads its per-file
    // setting, falling back to 1 when none is stored.
    if (is_new) {
        search_lang_id = m_manager.default_lang_id();
    } else {
        const QString file = m_manager.current_project_filename().value_or(QString());
        search_lang_id =
            getSettings()->value(QStringLiteral("ProjectSettings/%1/search_lang_id").arg(file), 1).toInt();
    }

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("<b>%1</b>").arg(is_new ? tr("WRITTEN LANGUAGES WHICH?")
                                                                      : tr("WRITTEN LANGUAGE SETTINGS WHAT?")));
    title->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    layout->addWidget(title);
    m_grid = new QGridLayout;
    // Headers go in grid row 0, which is why placeRow puts row index i at grid row i + 1.
    auto header = [this](const QString &text, int column, int span = 1) {
        auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(text));
        m_grid->addWidget(label, 0, column, 1, span);
        m_headers << label;
        return label;
    };
    header(tr("Language name"), C.NAME_COL);
    header(tr("Font"), C.FONT_FAMILY_COL);
#if defined(Q_OS_LINUX)
    // The keyboard header spans two columns, and is kept so onKeyboardSwitchChanged can dim it
    // with the switch.
    m_keyboardHeader = header(tr("Keyboard"), C.KEYBOARD_COL, 2);
#else
    m_keyboardHeader = header(tr("Sample text / keyboard"), C.KEYBOARD_COL, 2);
#endif
    // Use counts exist only for a saved project, so their columns are left out for a new one.
    if (!is_new) {
        header(tr("Signs"), C.SIGN_COUNT_COL);
        header(tr("Senses"), C.SENSE_COUNT_COL);
        header(tr("Glosses"), C.GLOSS_COUNT_COL);
    }
    layout->addLayout(m_grid);
    m_searchGroup = new QButtonGroup(this);
    // Exclusive, so checking one row's search button unchecks the others.
    m_searchGroup->setExclusive(true);

    layout->addSpacing(24);
    keyboardSwitchBox = new QCheckBox(tr("Use automatic keyboard switching"));
    keyboardSwitchBox->setObjectName(QStringLiteral("keyboardSwitchBox"));
    keyboardSwitchBox->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    // A missing or non-integer setting counts as checked; isDirty repeats this exact read to
    // compare against the box.
    bool readable = false;
    const int state = getSettings()->value(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Checked)).toInt(&readable);
    keyboardSwitchBox->setChecked(!readable || state == Qt::Checked);
    connect(keyboardSwitchBox, &QCheckBox::toggled, this, &LanguagesWidget::onKeyboardSwitchChanged);
    layout->addWidget(keyboardSwitchBox);

    auto *bottom = new QHBoxLayout;
    if (is_new) {
        bottom->addWidget(new QLabel(QStringLiteral("<i>%1<br>%2</i>")
                                         .arg(tr("<strong>Languages</strong> can be added or edited later."),
                                              tr("See 'Edit written languages' under the blue tools icon."))));
        auto *tools = new QLabel;
        tools->setPixmap(QPixmap(QStringLiteral(":/tools.png")));
        bottom->addWidget(tools);
    }
    bottom->addStretch();
    addLanguageBtn = new QPushButton(QIcon(QStringLiteral(":/add.png")), QString());
    addLanguageBtn->setObjectName(QStringLiteral("addLanguageBtn"));
    addLanguageBtn->setCursor(Qt::PointingHandCursor);
    addLanguageBtn->setToolTip(tr("More Languages? Click here to add one more"));
    // Only a new project offers the add button at first; setupEditing shows or hides it later.
    addLanguageBtn->setVisible(is_new);
    connect(addLanguageBtn, &QPushButton::clicked, this, &LanguagesWidget::addNewLanguage);
    bottom->addWidget(addLanguageBtn);
    layout->addLayout(bottom);
    layout->addStretch();

    // A new project starts with one blank row, which disables the add button and takes focus until
    // it is named.
    if (is_new)
        onAddLanguage();
    // Focus changes switch the system keyboard to the focused row's language; the destructor drops
    // this application-wide connection.
    connect(qApp, &QApplication::focusChanged, this, &LanguagesWidget::onFocusChanged);
    for (const Language &language : langs)
        onAddLanguage(language);
    resetTabOrder();
    // Applies the switch state to the keyboard cells and sends the first saveReady.
    onKeyboardSwitchChanged();
}

LanguagesWidget::~LanguagesWidget()
{
    // qApp outlives this widget, so the connection made in the constructor is dropped here.
    disconnect(qApp, &QApplication::focusChanged, this, &LanguagesWidget::onFocusChanged);
}

// ---- building ---------------------------------------------------------------

QWidget *LanguagesWidget::makeKeyboardCell(int id, const QString &stored)
{
    const QString sameSentence =
        tr("When you need to type with this language in Talvo, the keyboard will automatically change for you.");
#if defined(Q_OS_LINUX)
    // The chooser lists engines as "language[engine name]", while the stored value uses the engine
    // id; onSetKeyboard converts the choice back.
    auto *chooser = new KeyboardComboBox(m_engines);
    // Wide enough for the engine names its list shows.
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser->setMinimumContentsLength(24);
    chooser->setToolTip(QStringLiteral("<p>%1</p><p>%2</p>")
                           .arg(tr("Click to set the keyboard layout to be used with this language."), sameSentence));
    // A saved language shows its stored keyboard; a new row starts from the keyboard active right
    // now.
    const QString value = id > 0 ? stored : (m_ibus ? m_ibus->current_keyboard() : QString());
    if (const auto parts = splitKeyboard(value)) {
        const auto engineName = m_ibus ? m_ibus->engine_name(parts->second) : std::nullopt;
        if (engineName)
            chooser->setCurrentText(QStringLiteral("%1[%2]").arg(parts->first, *engineName));
    }
    // Connected only after the initial text is set, so filling the chooser does not count as a
    // user change.
    connect(chooser, &KeyboardComboBox::current_keyboard_changed, this, &LanguagesWidget::onSetKeyboard);
    return chooser;
#else
    Q_UNUSED(id)
    Q_UNUSED(stored)
    auto *sample = new QLineEdit;
    sample->setMinimumWidth(32);
    sample->setMaximumWidth(80);
    sample->setToolTip(QStringLiteral("<p>%1</p><p>%2</p>")
                           .arg(tr("Change to the keyboard layout to be used with this language, and then type a few "
                                   "characters into this field."),
                                sameSentence));
    connect(sample, &QLineEdit::textEdited, this, &LanguagesWidget::onSetKeyboard);
    return sample;
#endif
}

// With no language given, adds a blank row with id 0; otherwise fills the row from the language
// and records its starting values for isDirty.
void LanguagesWidget::onAddLanguage(const std::optional<Language> &language)
{
    Row row;
    const int id = language ? language->id : 0;
    QString name = language ? language->name : QString();
    // An empty name is looked up in the current project by id.
    if (language && name.isEmpty() && m_manager.currentProject())
        name = m_manager.currentProject()->getWrittenLanguageName(id).value_or(QString());
    // The new row's index is the current row count, taken before it is appended.
    const int index = int(m_rows.size());
    // New rows count as shown; saved ones are shown when the manager has them selected.
    const bool shown = id == 0 || m_manager.selected_lang_ids().contains(id);
    if (!is_new) {
        row.search = new QRadioButton;
        row.search->setToolTip(tr("Choose language for gloss list"));
        row.search->setMinimumSize(20, 20);
        row.search->setCursor(Qt::PointingHandCursor);
        row.search->setStyleSheet(checkStyle(QStringLiteral(":/search_small.png"), QString(),
                                             QStringLiteral(":/search_disabled.png"), QString(),
                                             QStringLiteral("QRadioButton")));
        m_searchGroup->addButton(row.search);
        row.search->setVisible(shown);
        // Checked only for a shown, saved language matching the remembered search language.
        row.search->setChecked(shown && id != 0 && id == search_lang_id);
        row.show = new QCheckBox;
        row.show->setToolTip(tr("Show or hide language"));
        row.show->setMinimumSize(20, 20);
        row.show->setCursor(Qt::PointingHandCursor);
        row.show->setStyleSheet(checkStyle(QStringLiteral(":/show.png"), QStringLiteral(":/hide.png"),
                                           QStringLiteral(":/show_disabled.png"), QStringLiteral(":/hide_disabled.png"),
                                           QStringLiteral("QCheckBox")));
        row.show->setChecked(shown);
        // Kept so isDirty can tell whether the user toggled visibility.
        row.show->setProperty("origChecked", shown);
    }
    row.name = new QLineEdit(name);
    row.name->setObjectName(QStringLiteral("languageName%1").arg(index + 1));
    // Kept for isDirty and for the red styling of edited names.
    row.name->setProperty("origText", name);
    const bool editable = is_new || (edit && m_manager.ableToEdit());
    row.name->setReadOnly(!editable);
    row.name->setStyleSheet(editable ? kEditableName : kReadOnlyName);
    if (!is_new) {
        row.fontSize = new QSpinBox;
        row.fontSize->setToolTip(tr("Change font size"));
        // Sizes run from 6 to 32 points; only saved languages get a starting size recorded.
        row.fontSize->setRange(6, 32);
        row.fontSize->setMaximumWidth(125);
        row.fontSize->setCursor(Qt::PointingHandCursor);
        row.fontSize->setValue(ProjectManager::getFontSize(name));
        if (id > 0)
            orig_font_dict.insert(id, row.fontSize->value());
    }
    row.font = new QFontComboBox;
    row.font->setObjectName(QStringLiteral("languageFont%1").arg(index + 1));
    row.font->setMaximumWidth(250);
    // New rows, and saved ones with no stored family, fall back to the application font.
    QString family = id > 0 ? ProjectManager::getFontFamily(name) : QString();
    if (family.isEmpty())
        family = QApplication::font().family();
    row.font->setCurrentFont(QFont(family));
    orig_font_family_dict.insert(id, row.font->currentFont().family());
    // Only saved languages have a stored keyboard; new rows get no keyboard property until the
    // user picks one.
    const QString stored = id > 0 && m_keyboards ? m_keyboards->getKeyboard(id) : QString();
    row.keyboard = makeKeyboardCell(id, stored);
    row.keyboard->setObjectName(QStringLiteral("languageKeyboard%1").arg(index + 1));
    if (id > 0) {
        row.keyboard->setProperty(kKeyboardValue, stored);
        row.keyboard->setProperty("origKeyboard", stored);
        orig_keyboard_dict.insert(id, stored);
    }
#if !defined(Q_OS_LINUX)
    // Shows the keyboard's readable name beside the sample field.
    row.keyboardName = new QLabel(id > 0 && m_keyboards ? m_keyboards->getKeyboardName(stored) : QString());
    row.keyboardName->setToolTip(QStringLiteral("<p>%1</p>").arg(tr("This is the keyboard layout currently set for this language.")));
#endif
    if (!is_new) {
        ListUseCount counts;
        // New rows keep a default-constructed count.
        if (id > 0 && m_manager.currentProject())
            counts = m_manager.currentProject()->countSignsSensesGlossesForLanguage(id);
        row.signs = new QLabel(QString::number(counts.signs));
        row.senses = new QLabel(QString::number(counts.senses));
        row.glosses = new QLabel(QString::number(counts.glosses));
        for (QLabel *label : {row.signs, row.senses, row.glosses})
            label->setAlignment(Qt::AlignCenter);
        row.remove = new QPushButton(QIcon(QStringLiteral(":/trash20.png")), QString());
        row.remove->setObjectName(QStringLiteral("languageRemove%1").arg(index + 1));
        // Checked means the language is queued for deletion; toggling drives onRemoveLanguage.
        row.remove->setCheckable(true);
        row.remove->setFlat(true);
        row.remove->setIconSize(QSize(16, 16));
        row.remove->setMinimumSize(16, 16);
        row.remove->setFocusPolicy(Qt::NoFocus);
        row.remove->setCursor(Qt::PointingHandCursor);
        row.remove->setToolTip(tr("Delete this written language"));
        row.remove->setVisible(edit);
        MoveButtons moves;
        moves.down = new QPushButton(QIcon(QStringLiteral(":/down.png")), QString());
        moves.down->setToolTip(tr("Move down"));
        moves.up = new QPushButton(QIcon(QStringLiteral(":/up.png")), QString());
        moves.up->setToolTip(tr("Move up"));
        for (QPushButton *move : {moves.down, moves.up}) {
            move->setFlat(true);
            move->setCursor(Qt::PointingHandCursor);
        }
        // Move buttons are bound to a grid position, not to a language: moveRow swaps rows but
        // leaves buttons in place, and removeRow drops the last pair, so button pair k always
        // moves whatever row sits at index k.
        connect(moves.down, &QPushButton::clicked, this, [this, index] { moveRow(index, index + 1); });
        connect(moves.up, &QPushButton::clicked, this, [this, index] { moveRow(index, index - 1); });
        m_moves << moves;
    }
    // Tags every cell with the language id that idOf, id() and marked() read.
    for (QWidget *cell : row.cells())
        setIdOf(cell, id);
    m_rows << row;
    placeRow(index);
    updateMoveButtons();

    // The handlers capture the widget, not the index, and look up its row on each signal, because
    // rows can move or be removed after they are built.
    if (row.search)
        connect(row.search, &QRadioButton::clicked, this, [this, cell = row.search] { onSearchLangChange(rowOf(cell)); });
    if (row.show)
        connect(row.show, &QCheckBox::clicked, this, [this, cell = row.show] { onShowHideClicked(rowOf(cell)); });
    connect(row.name, &QLineEdit::textEdited, this, [this, cell = row.name] { onNameEdited(rowOf(cell)); });
    if (row.fontSize)
        connect(row.fontSize, &QSpinBox::valueChanged, this, [this, cell = row.fontSize] { onFontSizeChanged(rowOf(cell)); });
    connect(row.font, &QFontComboBox::currentFontChanged, this, [this, cell = row.font] { onCurrentFontChanged(rowOf(cell)); });
    if (row.remove)
        connect(row.remove, &QPushButton::toggled, this, &LanguagesWidget::onRemoveLanguage);

    // A blank new row blocks adding another until it is named; onReadyToSave re-enables the button
    // once no name is blank.
    if (!language) {
        addLanguageBtn->setEnabled(false);
        row.name->setFocus();
    } else {
        addLanguageBtn->setEnabled(true);
        addLanguageBtn->setFocus();
    }
    QCoreApplication::processEvents();
    // A nameless row starts with everything except its name disabled, so nothing else can be set
    // before it has a name.
    if (edit && name.isEmpty())
        enableRow(index, false);
}

// Places row index at grid row index + 1; each cell is removed before being added, so re-placing
// after a swap moves the widget instead of putting it in the grid twice.
void LanguagesWidget::placeRow(int index)
{
    const Row &row = m_rows[index];
    const int gridRow = index + 1;
    const QList<QPair<QWidget *, int>> cells{{row.search, C.SEARCH_COL},       {row.show, C.SHOWHIDE_COL},
                                             {row.name, C.NAME_COL},           {row.fontSize, C.FONT_SIZE_COL},
                                             {row.font, C.FONT_FAMILY_COL},    {row.keyboard, C.KEYBOARD_COL},
                                             {row.keyboardName, C.KEYBOARD_LBL_COL}, {row.signs, C.SIGN_COUNT_COL},
                                             {row.senses, C.SENSE_COUNT_COL},  {row.glosses, C.GLOSS_COUNT_COL},
                                             {row.remove, C.REMOVE_COL}};
    for (const auto &[cell, column] : cells) {
        if (!cell)
            continue;
        m_grid->removeWidget(cell);
        m_grid->addWidget(cell, gridRow, column);
    }
    // The move buttons at this index stay in their grid row no matter which row now occupies it.
    if (index < m_moves.size()) {
        m_grid->addWidget(m_moves[index].down, gridRow, C.MOVEDOWN_COL, Qt::AlignRight);
        m_grid->addWidget(m_moves[index].up, gridRow, C.MOVEUP_COL, Qt::AlignLeft);
    }
}

void LanguagesWidget::updateMoveButtons()
{
    // The first row cannot move up and the last cannot move down.
    for (int index = 0; index < m_moves.size(); ++index) {
        m_moves[index].up->setVisible(index > 0);
        m_moves[index].down->setVisible(index < m_moves.size() - 1);
    }
}

void LanguagesWidget::addNewLanguage()
{
    // A freshly added blank row is never saveable.
    onAddLanguage();
    emit saveReady(false);
}

void LanguagesWidget::clear()
{
    // Signals are blocked before closing so deleting cells triggers none of the row handlers.
    for (const Row &row : m_rows) {
        for (QWidget *cell : row.cells()) {
            cell->blockSignals(true);
            cell->close();
            cell->deleteLater();
        }
    }
    for (const MoveButtons &moves : m_moves) {
        moves.down->deleteLater();
        moves.up->deleteLater();
    }
    m_rows.clear();
    m_moves.clear();
}

// Marked rows keep their struck-through name style; the delete buttons follow the editing state.
void LanguagesWidget::setupEditing(bool on)
{
    edit = on;
    addLanguageBtn->setVisible(on);
    for (const Row &row : m_rows) {
        row.name->setReadOnly(!on);
        if (!row.marked())
            row.name->setStyleSheet(on ? kEditableName : kReadOnlyName);
        if (row.remove)
            row.remove->setVisible(on);
    }
    adjustSize();
}

bool LanguagesWidget::useAutoKeyboard() const { return keyboardSwitchBox->isChecked(); }

void LanguagesWidget::setInitialFocus()
{
    if (!m_rows.isEmpty())
        m_rows.first().name->setFocus();
}

// row is 1-based; out-of-range values are ignored. On Linux the stored engine id is shown by its
// name, off Linux the value is stored directly and the label's colour refreshed.
void LanguagesWidget::setKeyboardOf(int row, const QString &keyboard)
{
    if (row < 1 || row > m_rows.size())
        return;
#if defined(Q_OS_LINUX)
    const auto parts = splitKeyboard(keyboard);
    const auto engineName = parts && m_ibus ? m_ibus->engine_name(parts->second) : std::nullopt;
    if (engineName)
        static_cast<KeyboardComboBox *>(m_rows[row - 1].keyboard)
            ->setCurrentText(QStringLiteral("%1[%2]").arg(parts->first, *engineName));
#else
    m_rows[row - 1].keyboard->setProperty(kKeyboardValue, keyboard);
    setKeyboardLooks(row - 1);
#endif
}

// ---- results ----------------------------------------------------------------

LanguagesWidget::Key LanguagesWidget::keyOf(const Row &row) const
{
    // Saved languages are keyed by id and new ones by their current name, which is why names must
    // be unique before saving.
    return row.id() != 0 ? Key(row.id()) : Key(row.name->text());
}

QList<QPair<QVariant, int>> LanguagesWidget::getFontSizes() const
{
    QList<QPair<QVariant, int>> sizes;
    for (const Row &row : m_rows) {
        // Rows without a size box (new project), marked rows and blank new rows are left out.
        if (row.fontSize && !row.marked() && (row.id() != 0 || !row.name->text().isEmpty()))
            sizes.append({keyOf(row), row.fontSize->value()});
    }
    return sizes;
}

QList<QPair<QVariant, QString>> LanguagesWidget::getFontFamilies() const
{
    QList<QPair<QVariant, QString>> families;
    for (const Row &row : m_rows) {
        if (!row.marked() && (row.id() != 0 || !row.name->text().isEmpty()))
            families.append({keyOf(row), row.font->currentFont().family()});
    }
    return families;
}

// Besides the checks in getFontSizes, a row needs a keyboard value; new rows where none was picked
// are skipped.
KeyboardLayouts LanguagesWidget::getKeyboardLayouts() const
{
    KeyboardLayouts layouts;
    for (const Row &row : m_rows) {
        const QVariant value = row.keyboard->property(kKeyboardValue);
        if (!row.marked() && value.isValid() && (row.id() != 0 || !row.name->text().isEmpty()))
            layouts.append({keyOf(row), value.toString()});
    }
    return layouts;
}

// Returns the keyboards recorded as rows were added, keyed by language id.
KeyboardLayouts LanguagesWidget::getOrigKeyboardLayouts() const
{
    KeyboardLayouts layouts;
    for (auto it = orig_keyboard_dict.cbegin(); it != orig_keyboard_dict.cend(); ++it)
        layouts.append({it.key(), it.value()});
    return layouts;
}

QList<QPair<QVariant, int>> LanguagesWidget::getOrigFontSizes() const
{
    QList<QPair<QVariant, int>> sizes;
    for (auto it = orig_font_dict.cbegin(); it != orig_font_dict.cend(); ++it)
        sizes.append({it.key(), it.value()});
    return sizes;
}

QList<QPair<QVariant, QString>> LanguagesWidget::getOrigFontFamilies() const
{
    QList<QPair<QVariant, QString>> families;
    for (auto it = orig_font_family_dict.cbegin(); it != orig_font_family_dict.cend(); ++it)
        families.append({it.key(), it.value()});
    return families;
}

// Each entry is id, name and 1-based position; the position counts blank rows too, so rows "A", ""
// and "B" give positions 1 and 3, and a marked row reports its negated id.
QList<QVariantList> LanguagesWidget::getLanguages() const
{
    QList<QVariantList> languages;
    for (int index = 0; index < m_rows.size(); ++index) {
        const Row &row = m_rows[index];
        if (!row.name->text().isEmpty())
            languages.append({idOf(row.name), row.name->text(), index + 1});
    }
    return languages;
}

// A new project searches in its first row's language, named by text. Otherwise the checked,
// unmarked search row wins, then the first usable row, then an invalid value when none qualifies.
QVariant LanguagesWidget::getSearchLangId() const
{
    if (is_new)
        return m_rows.isEmpty() ? QVariant() : QVariant(m_rows.first().name->text());
    for (const Row &row : m_rows) {
        if (row.search->isChecked() && !row.marked())
            return keyOf(row);
    }
    for (const Row &row : m_rows) {
        if (!row.marked() && (row.id() != 0 || !row.name->text().isEmpty()))
            return keyOf(row);
    }
    return {};
}

QVariantList LanguagesWidget::getSelectedLangIds() const
{
    QVariantList ids;
    for (const Row &row : m_rows) {
        // In a new project every row counts, keyed by name; otherwise only rows with their show
        // box checked, and markLangForDelete unchecks that box on marked rows.
        if (is_new || row.show->isChecked())
            ids << (is_new ? QVariant(row.name->text()) : keyOf(row));
    }
    return ids;
}

// Marked rows appear with their negated id, and new rows by name; blank rows are left out.
QVariantList LanguagesWidget::getLangOrder() const
{
    QVariantList order;
    for (const Row &row : m_rows) {
        if (row.name->text().isEmpty())
            continue;
        const int id = idOf(row.name);
        order << (id != 0 ? QVariant(id) : QVariant(row.name->text()));
    }
    return order;
}

namespace {

// Fonts and keyboards are stored per name: two names equal once trimmed,
// ignoring case, would share them.
int firstRepeatedName(const QStringList &names)
{
    // Returns the later index of the first clash found, so "Ana", " ana ", "Bo" gives 1; blank
    // names never count as repeats, and -1 means none.
    for (int index = 1; index < names.size(); ++index) {
        for (int earlier = 0; earlier < index; ++earlier) {
            if (!names[index].trimmed().isEmpty() &&
                names[index].trimmed().compare(names[earlier].trimmed(), Qt::CaseInsensitive) == 0)
                return index;
        }
    }
    return -1;
}

} // namespace

// Reports false whenever a name is blank or repeated, so such states are never saveable even if
// changed. Otherwise it checks the switch against the stored setting, then names, deletion marks
// and visibility, and for a saved project the search language, order, fonts and keyboards.
bool LanguagesWidget::isDirty() const
{
    QStringList names;
    for (const Row &row : m_rows) {
        if (row.name->text().trimmed().isEmpty())
            return false;
        if (!row.marked())
            names << row.name->text();
    }
    if (firstRepeatedName(names) >= 0)
        return false;
    bool readable = false;
    const int stored = getSettings()->value(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Checked)).toInt(&readable);
    if (keyboardSwitchBox->isChecked() != (!readable || stored == Qt::Checked))
        return true;
    for (const Row &row : m_rows) {
        if (row.marked() || row.name->text() != row.name->property("origText").toString())
            return true;
        if (!is_new && row.show->isChecked() != row.show->property("origChecked").toBool())
            return true;
    }
    if (is_new)
        return false;
    // A new row chosen as search language yields its name, which never equals the stored id, so it
    // counts as a change.
    if (getSearchLangId() != QVariant(search_lang_id))
        return true;
    QVariantList managerOrder;
    // The manager's order holds ids only, so any new row, keyed by name, makes the orders differ.
    for (int id : m_manager.getLangOrder())
        managerOrder << id;
    if (getLangOrder() != managerOrder)
        return true;
    for (const Row &row : m_rows) {
        // New rows need no font or keyboard check: their non-blank name already differs from the
        // empty starting name.
        if (row.id() == 0)
            continue;
        if (orig_font_dict.value(row.id()) != row.fontSize->value() ||
            orig_font_family_dict.value(row.id()) != row.font->currentFont().family())
            return true;
        // Keyboard differences count only when the manager allows editing.
        if (m_manager.ableToEdit() &&
            row.keyboard->property(kKeyboardValue).toString() != orig_keyboard_dict.value(row.id()))
            return true;
    }
    return false;
}

// ---- steps ------------------------------------------------------------------

int LanguagesWidget::rowOf(const QObject *cell) const
{
    // Linear search over each row's cells; -1 for widgets in no row, such as headers and move
    // buttons.
    for (int index = 0; index < m_rows.size(); ++index) {
        if (m_rows[index].cells().contains(cell))
            return index;
    }
    return -1;
}

// The name stays enabled so a blank row can still be typed into. When disabling, a new row's
// delete button past the first row stays usable, so a blank second row can still be discarded
// while the first cannot.
void LanguagesWidget::enableRow(int index, bool on)
{
    const Row &row = m_rows[index];
    for (QWidget *cell : row.cells()) {
        if (cell == row.name)
            continue;
        const bool keepDelete = cell == row.remove && !on && row.id() == 0 && index > 0;
        cell->setEnabled(on || keepDelete);
    }
    if (index < m_moves.size()) {
        m_moves[index].down->setEnabled(on);
        m_moves[index].up->setEnabled(on);
    }
    // The tab chain skips disabled cells, so it is rebuilt whenever enabled states change.
    resetTabOrder();
}

void LanguagesWidget::onNameEdited(int index)
{
    if (index < 0)
        return;
    Row &row = m_rows[index];
    const QString text = row.name->text();
    // A name erased to blank disables the rest of its row; a name differing from its starting text
    // turns red.
    if (text.isEmpty()) {
        enableRow(index, false);
    } else {
        const bool changed = text != row.name->property("origText").toString();
        row.name->setStyleSheet(kEditableName + (changed ? QStringLiteral("QLineEdit {color: red;}") : QString()));
        enableRow(index, true);
    }
    m_focusRow = index;
    onReadyToSave();
}

void LanguagesWidget::refuse(const QString &title, const QString &text)
{
    // Modal warning with a bold message, run through DialogAnswerer.
    QMessageBox box(QMessageBox::Warning, title, QStringLiteral("<b>%1</b>").arg(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

void LanguagesWidget::onShowHideClicked(int index)
{
    if (index < 0)
        return;
    Row &row = m_rows[index];
    // When the box is unchecked, the check runs after the change, so anyShown is false only if
    // this was the last visible language; it is checked again and the user told why.
    if (!row.show->isChecked()) {
        bool anyShown = false;
        for (const Row &other : m_rows)
            anyShown = anyShown || (!other.marked() && other.show->isChecked());
        if (!anyShown) {
            row.show->setChecked(true);
            refuse(tr("Cannot hide language"), tr("At least one language must be displayed."));
            return;
        }
        // The search language cannot be hidden either; the box is put back checked.
        if (getSearchLangId() == keyOf(row)) {
            row.show->setChecked(true);
            refuse(tr("Cannot hide language"), tr("Select another search language first."));
            return;
        }
    }
    // The search button is only visible on shown rows, and the new selection goes straight to the
    // manager.
    row.search->setVisible(row.show->isChecked());
    m_manager.setSelectedLangIds(getSelectedLangIds());
    onReadyToSave();
    resetTabOrder();
}

void LanguagesWidget::onSearchLangChange(int index)
{
    if (index < 0)
        return;
    // Pushed to the manager at once; a new row sends id 0.
    m_manager.setSearchLangId(m_rows[index].id());
    onReadyToSave();
}

void LanguagesWidget::onFontSizeChanged(int index)
{
    if (index < 0)
        return;
    const Row &row = m_rows[index];
    // A new row's size always counts as changed; a saved one only when it differs from the
    // recorded size.
    const bool changed = row.id() == 0 || orig_font_dict.value(row.id()) != row.fontSize->value();
    row.fontSize->setStyleSheet(changed ? QStringLiteral("color: red;") : QString());
    onReadyToSave();
    // Only saved languages announce their new size.
    if (row.id() > 0)
        emit m_manager.font_size_change(row.id(), row.fontSize->value());
}

void LanguagesWidget::wiggle()
{
    // Growing by one pixel and shrinking back makes the widget go through resize handling again
    // after a cell's contents change.
    resize(width() + 1, height());
    resize(width() - 1, height());
}

void LanguagesWidget::onCurrentFontChanged(int index)
{
    if (index < 0)
        return;
    wiggle();
    const Row &row = m_rows[index];
    const QString family = row.font->currentFont().family();
    const bool changed = orig_font_family_dict.value(row.id()) != family || row.id() == 0;
    // The combo box is drawn in the chosen family, red when it differs from the start.
    row.font->setStyleSheet(QStringLiteral("QFontComboBox {font-family: \"%1\"; %2}")
                                .arg(family, changed ? QStringLiteral("color: red;") : QString()));
#if !defined(Q_OS_LINUX)
    // The sample field takes the language's font so typed samples show in it.
    row.keyboard->setFont(row.font->currentFont());
#endif
    onReadyToSave();
    // Unlike a size change, the family is announced for new rows too, with id 0.
    emit m_manager.font_family_change(row.id(), family);
}

void LanguagesWidget::setKeyboardLooks(int index)
{
    const Row &row = m_rows[index];
    // New rows always show red; saved ones when the value differs from the one recorded at start.
    const bool changed =
        row.id() == 0 || row.keyboard->property(kKeyboardValue).toString() != row.keyboard->property("origKeyboard").toString();
    // Off Linux the name label carries the colour; on Linux the chooser itself does.
    QWidget *shown = row.keyboardName ? static_cast<QWidget *>(row.keyboardName) : row.keyboard;
    shown->setStyleSheet(changed ? QStringLiteral("color: red;") : QString());
}

void LanguagesWidget::onSetKeyboard(const QString &text)
{
    // The sender identifies the row; an empty text or a widget in no row is ignored.
    const int index = rowOf(sender());
    if (text.isEmpty() || index < 0)
        return;
    wiggle();
    Row &row = m_rows[index];
#if defined(Q_OS_LINUX)
    // The chooser's "language[engine name]" is turned back into the engine id; an unknown engine
    // leaves the brackets empty.
    const auto parts = splitKeyboard(text);
    if (!parts)
        return;
    const QString engine = m_ibus ? m_ibus->engine_by_name(parts->first, parts->second).value_or(QString()) : QString();
    row.keyboard->setProperty(kKeyboardValue, QStringLiteral("%1[%2]").arg(parts->first, engine));
#else
    // The typed text itself is not used: the value is whichever keyboard the system has active
    // now.
    const QString value = m_keyboards ? m_keyboards->getKeyboard() : QString();
    row.keyboard->setProperty(kKeyboardValue, value);
    QString shownName = m_keyboards ? m_keyboards->getKeyboardName(value) : QString();
#if defined(Q_OS_MACOS)
    // On macOS only the last dot-separated part of the name is shown, so "a.b.US" appears as "US".
    shownName = shownName.section(QLatin1Char('.'), -1);
#endif
    row.keyboardName->setText(shownName);
#endif
    setKeyboardLooks(index);
    onReadyToSave();
}

void LanguagesWidget::moveRow(int index, int target)
{
    // Moves past either end, or with fewer than two rows, are ignored.
    if (m_rows.size() < 2 || target < 0 || target >= m_rows.size())
        return;
    // Only the row data is swapped; both rows are then re-placed in the grid, while the move
    // buttons stay put.
    m_rows.swapItemsAt(index, target);
    placeRow(index);
    placeRow(target);
    resetTabOrder();
    const Row &moved = m_rows[target];
    // The manager is told of the new order only when the moved row is a saved, unmarked language;
    // new rows appear as 0 in the integer list.
    if (idOf(moved.name) > 0) {
        QList<int> order;
        for (const QVariant &key : getLangOrder())
            order << (key.typeId() == QMetaType::Int ? key.toInt() : 0);
        emit m_manager.lang_order_change(order);
    }
    m_focusRow = target;
    onReadyToSave();
    moved.name->setFocus();
}

bool LanguagesWidget::askRemove(int index)
{
    const Row &row = m_rows[index];
    // A language with no glosses is removed without asking.
    if (row.glosses->text().toInt() == 0)
        return true;
    const QString highlight = QStringLiteral("<span style='color:palette(highlight);'>%1</span>");
    const QString text = QStringLiteral("<b>%1 %2<br>%3 %4</b>")
                           .arg(tr("Language name:"), highlight.arg(row.name->text().toHtmlEscaped()),
                                tr("Number of signs affected:"), highlight.arg(row.signs->text()));
    // The question gets close_signal, which hideEvent emits when this widget is hidden.
    return askRemoval(this, tr("Remove Language"), text, tr("Remove this language?"), this,
                      SIGNAL(close_signal()));
}

void LanguagesWidget::onRemoveLanguage(bool checked)
{
    // The sender identifies the row whose delete button toggled.
    const int index = rowOf(sender());
    if (index < 0)
        return;
    Row &row = m_rows[index];
    // Unchecks the button with its signals blocked, so undoing a refused toggle does not re-enter
    // this handler.
    auto uncheck = [&row] {
        QSignalBlocker blocker(row.remove);
        row.remove->setChecked(false);
    };
    // A new row is dropped at once when checked, unless it is the checked search language of a
    // saved project.
    if (row.id() == 0) {
        if (!checked)
            return;
        if (!is_new && getSearchLangId() == QVariant(row.name->text()) && row.search->isChecked()) {
            uncheck();
            refuse(tr("Cannot delete language"), tr("Select another search language first"));
        } else {
            removeNewLang(index);
        }
    } else if (checked) {
        if (!markLangForDelete(index))
            uncheck();
    } else {
        unmarkLang(index);
    }
    onReadyToSave();
}

bool LanguagesWidget::markLangForDelete(int index)
{
    Row &row = m_rows[index];
    // existing counts saved, unmarked, named languages, and at least two are needed so one
    // remains; shown counts visible unmarked rows.
    int existing = 0;
    int shown = 0;
    for (const Row &other : m_rows) {
        existing += other.id() > 0 && !other.marked() && !other.name->text().isEmpty();
        shown += !other.marked() && other.show->isChecked();
    }
    if (existing < 2) {
        refuse(tr("Cannot delete language"), tr("At least one language is required."));
        return false;
    }
    if (shown == 1 && row.show->isChecked()) {
        refuse(tr("Cannot delete language"), tr("At least one language must be visible."));
        return false;
    }
    if (getSearchLangId() == QVariant(row.id())) {
        refuse(tr("Cannot delete language"), tr("Select another search language first."));
        return false;
    }
    if (!askRemove(index))
        return false;
    // Negating the id on the search, show and name cells is what marks the row: marked(),
    // getLanguages and getLangOrder all read these cells.
    for (QWidget *cell : {static_cast<QWidget *>(row.search), static_cast<QWidget *>(row.show),
                          static_cast<QWidget *>(row.name)})
        setIdOf(cell, -row.id());
    setDeleteStyles(index, true);
    // setChecked does not emit clicked, so this does not go through onShowHideClicked's checks.
    row.show->setChecked(false);
    row.search->setVisible(false);
    m_manager.setSelectedLangIds(getSelectedLangIds());
    return true;
}

// Restores the positive id on the cells that were negated; the language comes back shown whatever
// its earlier state was.
void LanguagesWidget::unmarkLang(int index)
{
    Row &row = m_rows[index];
    const int id = row.id();
    for (QWidget *cell : {static_cast<QWidget *>(row.search), static_cast<QWidget *>(row.show),
                          static_cast<QWidget *>(row.name)})
        setIdOf(cell, id);
    setDeleteStyles(index, false);
    row.show->setChecked(true);
    row.search->setVisible(true);
    m_manager.setSelectedLangIds(getSelectedLangIds());
}

// Swaps the trash icon and strikes through or restores the row's cells; the search, show, size and
// font controls are disabled while marked.
void LanguagesWidget::setDeleteStyles(int index, bool marked)
{
    Row &row = m_rows[index];
    row.remove->setIcon(QIcon(marked ? QStringLiteral(":/trash24_red.png") : QStringLiteral(":/trash20.png")));
    row.name->setReadOnly(marked || !edit);
    row.name->setStyleSheet(marked ? QStringLiteral("QLineEdit {%1}").arg(kMarkedCell)
                                   : (edit ? kEditableName : kReadOnlyName));
    row.keyboard->setStyleSheet(marked ? kMarkedCell : QString());
    for (QLabel *label : {row.signs, row.senses, row.glosses, row.keyboardName}) {
        if (label)
            label->setStyleSheet(marked ? QStringLiteral("color: red; text-decoration: line-through;") : QString());
    }
    for (QWidget *cell : {static_cast<QWidget *>(row.search), static_cast<QWidget *>(row.show),
                          static_cast<QWidget *>(row.fontSize), static_cast<QWidget *>(row.font)})
        cell->setEnabled(!marked);
}

void LanguagesWidget::removeNewLang(int index) { removeRow(index); }

// The row's widgets are taken out of the grid and deleted later with signals blocked, and every
// later row moves up one grid row.
void LanguagesWidget::removeRow(int index)
{
    const Row row = m_rows.takeAt(index);
    for (QWidget *cell : row.cells()) {
        m_grid->removeWidget(cell);
        cell->blockSignals(true);
        cell->close();
        cell->deleteLater();
    }
    for (int later = index; later < m_rows.size(); ++later)
        placeRow(later);
    // Buttons belong to grid positions, so the last pair is the one that goes.
    if (!m_moves.isEmpty()) {
        const MoveButtons last = m_moves.takeLast();
        last.down->deleteLater();
        last.up->deleteLater();
    }
    updateMoveButtons();
    // The blank row that blocked adding may be the one just removed.
    addLanguageBtn->setEnabled(true);
    adjustSize();
}

// The keyboard cells and their header follow the automatic switching box.
void LanguagesWidget::onKeyboardSwitchChanged()
{
    const bool on = keyboardSwitchBox->isChecked();
    if (m_keyboardHeader)
        m_keyboardHeader->setEnabled(on);
    for (const Row &row : m_rows) {
        row.keyboard->setEnabled(on);
        if (row.keyboardName)
            row.keyboardName->setEnabled(on);
    }
    emit saveReady(isDirty());
}

// Focus landing on a row's keyboard cell switches to that language's keyboard; any other row cell
// switches with no id. Focus changes with a null end, outside the rows or with no keyboard manager
// are ignored.
void LanguagesWidget::onFocusChanged(QWidget *old, QWidget *now)
{
    if (!old || !now || !m_keyboards)
        return;
    const int index = rowOf(now);
    if (index < 0)
        return;
    const Row &row = m_rows[index];
    if (now == row.keyboard)
        m_keyboards->changeKeyboard(row.id());
    else
        m_keyboards->changeKeyboard();
    // Repaints only when focus moves to another row.
    if (index != m_focusRow) {
        m_focusRow = index;
        update();
    }
}

void LanguagesWidget::onReadyToSave()
{
    // A repeated name is shown red, with the reason as its tool tip.
    QStringList names;
    // Marked rows enter as blank, so a language queued for deletion never clashes with a new name.
    for (const Row &row : m_rows)
        names << (row.marked() ? QString() : row.name->text());
    const int repeated = firstRepeatedName(names);
    for (int index = 0; index < m_rows.size(); ++index) {
        QLineEdit *name = m_rows[index].name;
        // Only the first repeat found is flagged; other rows lose the tooltip.
        if (index == repeated) {
            name->setStyleSheet(kEditableName + QStringLiteral("QLineEdit {color: red;}"));
            name->setToolTip(tr("Another language has this name: fonts and keyboards are kept per name."));
        } else {
            name->setToolTip(QString());
        }
    }
    for (const Row &row : m_rows) {
        // Any blank name blocks both adding a row and saving.
        if (row.name->text().trimmed().isEmpty()) {
            addLanguageBtn->setEnabled(false);
            emit saveReady(false);
            return;
        }
    }
    addLanguageBtn->setEnabled(true);
    emit saveReady(isDirty());
}

// Chains enabled cells row by row, with the move buttons between the keyboard and its label, and
// ends at the add button; delete buttons have no focus and are left out.
void LanguagesWidget::resetTabOrder()
{
    QWidget *previous = nullptr;
    for (int index = 0; index < m_rows.size(); ++index) {
        const Row &row = m_rows[index];
        QList<QWidget *> order{row.search, row.show, row.name, row.fontSize, row.font, row.keyboard};
        if (index < m_moves.size())
            order << m_moves[index].down << m_moves[index].up;
        order << row.keyboardName;
        for (QWidget *cell : order) {
            if (!cell || !cell->isEnabled())
                continue;
            if (previous)
                setTabOrder(previous, cell);
            previous = cell;
        }
    }
    if (previous)
        setTabOrder(previous, addLanguageBtn);
}

void LanguagesWidget::hideEvent(QHideEvent *event)
{
    // Tells any open removal question that the widget is going away.
    emit close_signal();
    QWidget::hideEvent(event);
}

void LanguagesWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // No frames in a new project or with no rows.
    if (is_new || m_rows.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    // Outlines a block of columns from the first to the last data row, 3 pixels outside the cells.
    auto frame = [this, &painter](int firstColumn, int lastColumn) {
        const QRect first = m_grid->cellRect(1, firstColumn);
        const QRect last = m_grid->cellRect(int(m_rows.size()), lastColumn);
        painter.drawRect(first.united(last).adjusted(-3, -3, 3, 3));
    };
    // Either the user setting controls and the switch box are framed, or the name column and, when
    // delete buttons are visible, the delete column.
    if (highlight_user_controls) {
        frame(C.SEARCH_COL, C.SHOWHIDE_COL);
        frame(C.FONT_SIZE_COL, C.MOVEUP_COL);
        painter.drawRect(keyboardSwitchBox->geometry().adjusted(-3, -3, 3, 3));
    } else {
        frame(C.NAME_COL, C.NAME_COL);
        if (m_rows.first().remove && m_rows.first().remove->isVisible())
            frame(C.REMOVE_COL, C.REMOVE_COL);
    }
}

#include "moc_written_languages_widget.cpp"
