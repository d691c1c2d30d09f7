#pragma once

#include "finder/gloss_rows.h"
#include "manager/panel_protocols.h"
#include "core/json_store.h"
#include "model/sign_records.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class FinderSearchBox;
class QAbstractItemModel;
class FinderTableView;
class Project;
class ProjectManager;
class QPushButton;
class QTimer;

// The application's sign-search state as the gloss list reads and clears it:
// the kind of the last search ("gloss", "comp" or "file") and whether a
// component search drives the list.
struct FinderSearchState
{
    std::function<QString()> searchType = [] { return QStringLiteral("gloss"); };
    std::function<bool()> searching = [] { return false; };
    std::function<void(bool)> setSearching = [](bool) {};
};

// The gloss list: a search box over a table with one row per gloss of the
// open dictionary's search language (a gloss written as pieces separated by
// ";" gives a row per piece), filtered by text, dialects and a component
// search, and ordered by collation with numbers handled. Opening a row makes
// its sign, sense and piece current through the dictionary manager.
//
// The window wires it: the manager's `signs_found`, `search_lang_change`,
// `font_size_change`, `font_family_change` and `project_closed` to the slots
// of the same purpose, the search panel's `clear_search` to `onClearSearch`,
// the sign page's `sense_changed` to `onSenseChanged`, the search box's
// `change_keyboard` to the application's keyboard switch, and `loseTabFocus`
// to the sign page's focus.
class FinderList : public QWidget, public SignTextListSource
{
    Q_OBJECT

public:
    explicit FinderList(ProjectManager &manager, QWidget *parent = nullptr);
    ~FinderList() override;

    void setSearchState(FinderSearchState state) { m_search = std::move(state); }

    QAbstractItemModel *model() const;
    void defaultSettings();

    // ---- text rules (also used to sort elsewhere) -----------------------
    static QString lstripPunct(const QString &text) { return GlossRules::lstripPunct(text); }
    static QString lstripNonAlpha(const QString &text) { return GlossRules::lstripNonAlpha(text); }
    static GlossRules::SortKey sorter(const QString &text, const GlossRules::Collator &collator)
    {
        return GlossRules::sorter(text, collator);
    }

    // ---- rows ----------------------------------------------------------
    // The rows in display order, of `project` (default: the open one).
    // `textFilterOnly`: only the text filter changed since the last rows.
    QList<GlossRow> glossRows(const Project *project = nullptr, bool textFilterOnly = false) const;
    QVariantList getSignTextList() const override;
    void setupList();
    // The rebuild at the end of the text filter's delay: when only the text
    // filter changed since the last rows, the dictionary is not walked again.
    void applyTextFilter() { rebuild(true); }
    void selectCurrentGloss();
    void selectGlossAtIndex(const QModelIndex &index, bool reload = false);
    void sortBySense();
    void sortByDialect();
    // The font the glosses are drawn in: `base` at the search language's
    // size and family.
    QFont searchFont(const QFont &base) const;

    // ---- state -----------------------------------------------------------
    QList<GlossRow> sign_texts;
    QString text_filter;
    QList<qint64> parameter_filter;
    QList<qint64> dialect_filter;
    int dialect_sort = 0;
    Json selected_sign_id = 0;
    Json selected_sense = 0;
    int selected_field = 0;
    int current_font_size = 12;
    QString current_font_family;
    bool editing = false;

    FinderTableView *finder_list = nullptr;
    FinderSearchBox *search_box = nullptr;
    QPushButton *clear_btn = nullptr;
    QPointer<QTimer> textFilterTimer;

    // The sign-search restriction that means "the last search found nothing".
    static constexpr qint64 kNothingFound = -999;

Q_SIGNALS:
    void loseTabFocus();
    void has_unglossed_signs(bool present);

public Q_SLOTS:
    void onClearSearch();
    void onFilterByText(const QString &text);
    void onSenseChanged();
    void onShowFocalDialect(bool show);
    void refreshList();
    void onHeaderResized(int section, int oldSize, int newSize);
    void onHeaderPressed(int section);
    void onFontSizeChange(int langId, int size);
    void onFontFamilyChange(int langId, const QString &family);
    void showEmptyGlosses(bool show);
    void setSearchFilter(const QList<qint64> &signIds);
    void onSignsFound(const QList<SignPtr> &signs);
    void onProjectOpen(bool open);
    void clear();
    void onProjectClosed();
    void showEmptyGlossActionTool();
    void onSearchLangChange();
    void enterEditingMode();
    void leaveEditingMode();
    void filterByDialects(const QList<qint64> &dialectIds);
    void amendList();

protected:
    void enterEvent(QEnterEvent *event) override;

private:
    // The first row of `selected_sense` and `selected_field`, else 0.
    int rowOfSelectedGloss() const;
    void rebuild(bool textFilterOnly);
    void showRow(int row);
    void showRows(const QList<GlossRow> &rows);
    void takeSearchFont();

    ProjectManager &m_manager;
    FinderSearchState m_search;
    QList<int> m_hiddenRows; // unglossed rows hidden until the next rebuild
    mutable GlossRowBuilder m_builder;
};
