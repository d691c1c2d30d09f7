#pragma once

#include "shell/keyboard_switcher.h"
#include "shell/linux_keyboard.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class KeyboardSwitcher;
class ProjectManager;
class QButtonGroup;
class QCheckBox;
class QFontComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The columns of the written languages grid. Linux has no keyboard name
// column: the columns after the keyboard move one place to the left.
struct LanguageColumns
{
    int SEARCH_COL, SHOWHIDE_COL, NAME_COL, FONT_SIZE_COL, FONT_FAMILY_COL, KEYBOARD_COL, KEYBOARD_LBL_COL,
        MOVEDOWN_COL, MOVEUP_COL, SIGN_COUNT_COL, SENSE_COUNT_COL, GLOSS_COUNT_COL, REMOVE_COL, COL_COUNT;
};
constexpr LanguageColumns kLinuxLanguageColumns{0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, 11, 12};
constexpr LanguageColumns kOtherLanguageColumns{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
#if defined(Q_OS_LINUX)
constexpr LanguageColumns kLanguageColumns = kLinuxLanguageColumns;
#else
constexpr LanguageColumns kLanguageColumns = kOtherLanguageColumns;
#endif

// The grid of a dictionary's written languages with the user's display
// settings for them (search language, shown languages, font sizes and
// families, keyboards, order). Search language, shown languages, order and
// font changes are applied at once through the manager; names, new rows and
// deletion marks are only collected for the owner's caller. In
// new-dictionary mode only names, fonts and keyboards are asked.
class LanguagesWidget : public QWidget
{
    Q_OBJECT

public:
    // A row's language: an id of the open dictionary or an id and a name.
    struct Language
    {
        int id = 0;
        QString name;
    };
    using Key = QVariant; // an existing language's id, a new row's name

    LanguagesWidget(ProjectManager &manager, QWidget *parent = nullptr, const QList<Language> &langs = {},
                    bool edit = true, bool is_new = false);
    ~LanguagesWidget() override;

    void setupEditing(bool on = true);
    bool useAutoKeyboard() const;
    void onAddLanguage(const std::optional<Language> &language = std::nullopt);
    void clear();
    void setInitialFocus();
    // Gives the row `row` (1 at the top) the keyboard value `keyboard`, as
    // if the user chose it.
    void setKeyboardOf(int row, const QString &keyboard);
    QList<QPair<QVariant, int>> getFontSizes() const;
    QList<QPair<QVariant, QString>> getFontFamilies() const;
    KeyboardLayouts getKeyboardLayouts() const;
    KeyboardLayouts getOrigKeyboardLayouts() const;
    QList<int> getOrigSelectedLangIds() const { return orig_selected_lang_ids; }
    QList<QPair<QVariant, int>> getOrigFontSizes() const;
    QList<QPair<QVariant, QString>> getOrigFontFamilies() const;
    int getOrigSearchLangId() const { return search_lang_id; }
    bool isDirty() const;
    QList<QVariantList> gloss_languages() const { return getLanguages(); }
    QList<QVariantList> getLanguages() const;
    QVariant getSearchLangId() const;
    QVariantList getSelectedLangIds() const;
    QVariantList getLangOrder() const;

    bool edit = true;
    bool is_new = false;
    bool highlight_user_controls = true;
    QCheckBox *keyboardSwitchBox = nullptr;
    QPushButton *addLanguageBtn = nullptr;
    QMap<int, int> orig_font_dict;
    QMap<int, QString> orig_font_family_dict;
    QMap<int, QString> orig_keyboard_dict;
    QList<int> orig_selected_lang_ids;
    int search_lang_id = 1;

Q_SIGNALS:
    void saveReady(bool ready);
    void close_signal();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The cells of one language row; the move buttons belong to the grid row.
    struct Row
    {
        QRadioButton *search = nullptr;
        QCheckBox *show = nullptr;
        QLineEdit *name = nullptr;
        QSpinBox *fontSize = nullptr;
        QFontComboBox *font = nullptr;
        QWidget *keyboard = nullptr;
        QLabel *keyboardName = nullptr;
        QLabel *signs = nullptr;
        QLabel *senses = nullptr;
        QLabel *glosses = nullptr;
        QPushButton *remove = nullptr;

        QList<QWidget *> cells() const;
        int id() const;
        bool marked() const;
    };
    struct MoveButtons
    {
        QPushButton *down = nullptr;
        QPushButton *up = nullptr;
    };

    void onKeyboardSwitchChanged();
    void addNewLanguage();
    void onSetKeyboard(const QString &text);
    void enableRow(int row, bool on);
    void onRemoveLanguage(bool checked);
    void removeNewLang(int row);
    void removeRow(int row);
    bool markLangForDelete(int row);
    void unmarkLang(int row);
    void setDeleteStyles(int row, bool marked);
    void onFocusChanged(QWidget *old, QWidget *now);
    void moveRow(int row, int target);
    int rowOf(const QObject *cell) const;
    Key keyOf(const Row &row) const;
    void onSearchLangChange(int row);
    void onShowHideClicked(int row);
    void onNameEdited(int row);
    void onFontSizeChanged(int row);
    void onCurrentFontChanged(int row);
    void onReadyToSave();
    void resetTabOrder();

    QWidget *makeKeyboardCell(int id, const QString &stored);
    void placeRow(int row);
    void updateMoveButtons();
    void refuse(const QString &title, const QString &text);
    bool askRemove(int row);
    void setKeyboardLooks(int row);
    void wiggle();
    static void setIdOf(QWidget *cell, int id);
    static int idOf(const QWidget *cell);

    ProjectManager &m_manager;
    KeyboardSwitcher *m_keyboards = nullptr;
    Keyboard::EngineMap m_engines;
    std::optional<Keyboard> m_ibus;
    QGridLayout *m_grid = nullptr;
    QButtonGroup *m_searchGroup = nullptr;
    QList<Row> m_rows;
    QList<MoveButtons> m_moves;
    QList<QLabel *> m_headers;
    QPointer<QWidget> m_keyboardHeader;
    int m_focusRow = 0;
};
