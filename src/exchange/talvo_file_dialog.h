/*
 * Declares a modal chooser dialog that is also an AnswerableChoice, so a test can answer it in
 * advance through takeAnsweredChoice instead of through user input. A caller builds it around a
 * ProjectManager, configures it for one kind with a setupFor call or setupForKind, runs it, and
 * then reads the public result fields. Internally it keeps a ChooserListing for folder contents
 * and a ChooserHistory for back and forward steps. Its protected widget pointers and public state
 * fields let a derived export chooser extend the layout and reuse the listing logic.
 */
#pragma once

#include "shell/dialog_answerer.h"
#include "exchange/chooser_history.h"
#include "exchange/chooser_kind.h"
#include "exchange/chooser_listing.h"

#include <QDialog>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Forward declarations are enough because the class holds these types only as pointers or a
// reference, which keeps Qt widget headers out of every file that includes this one.
class ProjectManager;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;

// The program's own chooser for dictionaries, archives, media files and
// dictionary locations. Built by the application's factory for one kind
// (`setupFor...`), run modally, then read: `selected_path`,
// `selected_paths`, `projects()`.
class TalvoFileDialog : public QDialog, public AnswerableChoice
{
    Q_OBJECT

public:
    // The dictionary file chosen in the start-up window while that window
    // is visible ("NO DICTIONARY" when none), else nothing.
    using StartupChoice = std::function<std::optional<QString>()>;

    // The manager is bound to the reference member pm, so it must outlive the dialog.
    explicit TalvoFileDialog(ProjectManager &manager, QWidget *parent = nullptr);
    ~TalvoFileDialog() override;

    // The callback is moved in, replacing any callback that was set earlier.
    void setStartupChoice(StartupChoice choice) { startup_choice = std::move(choice); }

    // ---- set-up, one per kind --------------------------------------------
    void setupForOpenProject();
    void setupForImporting();
    void setupForExporting();
    void setupForDeleting();
    void setupForVideoFiles(const QString &title, const QString &media_dir);
    void setupForProjectLogo(const QString &title, const QString &media_dir);
    void setupForAllMedia(const QString &title, const QString &media_dir);
    void setupForChangeProjectLocation();
    void setupForBulk();
    void setupForMergeComparison(const QString &what);
    // Applies the set-up operation of a kind (the factory's choice).
    void setupForKind(DialogType type, const QString &title = QString(), const QString &media_dir = QString());

    // ---- results -----------------------------------------------------------
    std::optional<QString> selected_path;
    // This is the list form of the result and sits beside the optional single path, so readers
    // should check whichever one the configured kind fills.
    QStringList selected_paths;
    // (title, main file) of every selected dictionary, in selection order.
    QList<QPair<QString, QString>> projects() const;

    // ---- state the export chooser uses -------------------------------------
    std::optional<DialogType> dialog_type;
    QString current_dir;
    QString pelda_name;
    QString suggested_pelda_name;
    bool waiting_for_valid = false;
    // This starts at -1, outside any valid table row index, until a row is recorded.
    int current_project_row = -1;

    // ---- operations ----------------------------------------------------------
    void setupProjectTable(const QString &folder);
    void setupSidebar();
    void selectInitialSidebarItem();
    void selectInSidebar(const QString &folder);
    void setupDirectoryCombo(const QString &folder);
    bool selectInTable(const QString &file = QString());
    void showProjectInfoLabel(const QString &file = QString());
    void clearProjectInfoLabel();
    void hideProjectInfoLabel();
    void setViewMode();
    void showListView();
    void showDetailedView();
    void setDlgGeometry();
    void setTabOrders();
    void resizeColumnsToContents();
    void setOkBtnText();
    // This is static, so it can resolve a path without a dialog instance.
    static QString realPath(const QString &path);
    // This returns a reference rather than a copy, so it stays valid only while the dialog lives.
    const ChooserHistory &history() const { return m_history; }

    // Takes a choice answered in advance by a test (DialogAnswerer).
    bool takeAnsweredChoice(const QStringList &paths) override;

public Q_SLOTS:
    // This replaces QDialog::accept, so closing with an Accepted result goes through this override
    // and not straight through Qt's default.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Qt passes this only the events of objects that have this dialog installed as a filter;
    // returning true stops an event from reaching its target.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Derived classes reach the private pm only through this accessor.
    ProjectManager &manager() const { return pm; }

    // The grids and widgets the export chooser adds to.
    QGridLayout *filename_layout = nullptr;
    QGridLayout *footer_layout = nullptr;
    QHBoxLayout *file_info_layout = nullptr;
    QLabel *lookin_lbl = nullptr;
    QLabel *filename_lbl = nullptr;
    QLabel *file_info_labels_lbl = nullptr;
    QLabel *file_info_lbl = nullptr;
    QLineEdit *dict_line_edit = nullptr;
    QPushButton *ok_btn = nullptr;
    QPushButton *cancel_btn = nullptr;
    QRadioButton *list_btn = nullptr;
    QRadioButton *detail_btn = nullptr;
    // Every protected widget pointer starts as null, so code that runs before the widgets are
    // assigned must not dereference them.
    QTableWidget *directoryTable = nullptr;

private:
    void buildWidgets();
    QHBoxLayout *buildFolderRow();
    void buildFooter(QGridLayout *footer);
    // When extraPlaces is left out, it defaults to an empty list, which adds no places.
    void applyKind(const ChooserKind &kind, const QString &title = QString(), const QStringList &extraPlaces = {});
    void retranslate();
    QString trKind(const char *text) const;

    // Listing.
    void resetChoiceState();
    void fillRows(const QList<ChooserRow> &rows);
    void fillRow(int row, const ChooserRow &entry);
    QTableWidgetItem *folderCell(const ChooserRow &entry) const;
    void applyAfterListing();
    void navigateTo(const QString &folder);
    void listWithoutHistory(const QString &folder);
    void onSidebarChanged(QListWidgetItem *current);
    void onDirectoryText(const QString &text);
    bool refusedAsLocation(const QString &folder) const;
    void onBack();
    void onForward();
    void onUp();
    void onDoubleClicked(int row, int column);
    void updateHistoryButtons();

    // Choice.
    QList<QTableWidgetItem *> countedCells() const;
    void onSelectionChanged();
    void chooseDeletions(const QList<QTableWidgetItem *> &cells);
    void chooseFromCell(QTableWidgetItem *cell);
    void finishChoice();
    void onTextChanged(const QString &text);
    void setPathText(const QString &text);
    void setDeleteStyle(bool deleting);
    QString inCurrentDir(const QString &name) const;
    bool choiceIsFolder() const;

    // Places.
    QStringList placeFolders(const QString &lastFolder) const;
    void addPlace(const QString &folder, bool known);
    std::optional<QString> initialFolder(const QString &lastFolder) const;
    void hidePlaceRow(int row);
    void hideTableRow(int row);
    bool isCurrentDictionary(const QString &mainFile) const;

    void fitSidebar(int width);
    // Like storeGeometry, this is const even though it stores something, so it does not change any
    // member; the value is written outside the object.
    void storeViewMode(int mode) const;
    void storeGeometry() const;

    // As a reference member, pm is fixed at construction and cannot be reseated later.
    ProjectManager &pm;
    ChooserListing listing;
    ChooserHistory m_history;
    StartupChoice startup_choice;
    // This starts empty, so code that reads it must handle the case where no kind has been applied
    // yet.
    std::optional<ChooserKind> kind;
    QString caller_title;
    QStringList extensions;
    QStringList sidebar_dirs;
    QString initial_folder;
    // This has the same (title, main file) pair shape that projects() returns.
    QList<QPair<QString, QString>> answered_projects;

    // The private widget pointers also start as null and stay null until they are assigned.
    QComboBox *directoryCombo = nullptr;
    QPushButton *back_btn = nullptr;
    QPushButton *forward_btn = nullptr;
    QPushButton *up_btn = nullptr;
    QSplitter *splitter = nullptr;
    QListWidget *sidebar = nullptr;
    QLabel *filetype_lbl = nullptr;
    QComboBox *filetype_combo = nullptr;
    QDialogButtonBox *button_box = nullptr;
};
