#pragma once

#include "manager/panel_protocols.h"
#include "model/sign_data.h"
#include "model/sign_records.h"
#include "signpage/media_choice.h"
#include "window/media_file_road.h"
#include "window/merge_dialogs.h"
#include "window/new_dictionary_wizard.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>

class ClearParametersButton;
class ComponentDropWidget;
class ComponentWidget;
class EditWrittenLanguageSettingsDlg;
class ExtraMediaSelector;
class FinderList;
class InfoPage;
class ListEditorDialog;
class LocationView;
class MyMacToolBar;
class Player;
class ProgressDlg;
class Project;
class ProjectManager;
class TalvoFileDialog;
class QAction;
class QComboBox;
class QDockWidget;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScreen;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QToolButton;
class SearchDlg;
class TranscodeSettingsWidget;
class WindowHost;

// The program's one main window: the gloss list, the two players with the
// extra-media strip, and the sign pane (its component list over a stack of
// the parameter palette and the sign page), a floating search dock and the
// status bar. It is the switchboard between the dictionary manager and the
// panels: it connects their signals once, while it is built, and drives the
// panels through the operations they share (`onProjectOpen`,
// `onProjectClosed`, `filterByDialects`, `onDeleteSign`, `dirty`,
// `onModelReset`, ...). What it needs of the running program comes through
// `WindowHost` and the manager's host.
class MainWindow : public QMainWindow, public EditGuard, public MediaChoice, private MediaFileRoadHost
{
    Q_OBJECT
    // Properties, so that the manager's release of a lock with the window as
    // holder clears them.
    Q_PROPERTY(bool acquired_full_project_lock MEMBER acquired_full_project_lock)
    Q_PROPERTY(bool acquired_project_lock MEMBER acquired_project_lock)

public:
    // `host` may be null (then nothing of the program is reached: tests of
    // the window alone).
    MainWindow(ProjectManager &manager, WindowHost *host, QWidget *parent = nullptr);
    ~MainWindow() override;

    ProjectManager &manager() const { return pm; }

    // ---- state (Parts of the window change these) -----------------------
    bool editing = false;
    bool save_complete = true;
    bool leave_edit_flag = false;
    bool acquired_full_project_lock = false;
    bool acquired_project_lock = false;
    SignPtr last_sign;
    QList<qint64> dialect_filter;
    QPointer<ProgressDlg> progress_dlg;
    std::optional<QList<qint64>> parameter_filter;
    bool parameter_filter_on = false;
    QPointer<QScreen> current_screen;
    QString current_resolution;
    QPointer<QScreen> current_search_screen;
    QString current_search_resolution;
    QString project_filename_to_open;

    // ---- panels ----------------------------------------------------------
    QSplitter *splitterMain = nullptr;
    QSplitter *splitterMediaPlayers = nullptr;
    QWidget *finder_widget = nullptr;
    QWidget *componentInfoWidget = nullptr;
    FinderList *finder_list = nullptr;
    Player *player = nullptr;
    Player *exMediaWidget = nullptr;
    ExtraMediaSelector *exMediaSelector = nullptr;
    ComponentWidget *componentWidget = nullptr;
    LocationView *locationWidget = nullptr;
    ComponentDropWidget *componentsList = nullptr;
    ClearParametersButton *clearParamBtn = nullptr;
    QStackedWidget *compInfoStack = nullptr;
    QScrollArea *scrollArea = nullptr;
    InfoPage *infoPage = nullptr;
    QDockWidget *search_dock = nullptr;
    SearchDlg *search_dlg = nullptr;
    QPointer<QDockWidget> transcode_settings_dock;
    QPointer<TranscodeSettingsWidget> transcodeSettingsDlg;

    // ---- toolbars and status bar ----------------------------------------
    MyMacToolBar *finder_toolbar = nullptr;
    MyMacToolBar *componentInfoToolbar = nullptr;
    QPushButton *showEmptyGlossesBtn = nullptr;
    QGroupBox *handshapeViewGroup = nullptr;
    QLabel *message_lbl = nullptr;
    QLabel *dialect_lbl = nullptr;
    QLabel *database_lbl = nullptr;
    QToolButton *testing_tools_btn = nullptr;
    QComboBox *trans_combo = nullptr;
    QPushButton *reset_btn = nullptr;

    // ---- actions -----------------------------------------------------------
    QAction *searchSignsAction = nullptr;
    QAction *switchFinderPreviewAction = nullptr;
    QAction *filterDialectsAction = nullptr;
    QAction *reloadProjectAction = nullptr;
    QAction *newSignAction = nullptr;
    QAction *editSignAction = nullptr;
    QAction *saveSignAction = nullptr;
    QAction *leaveEditAction = nullptr;
    QAction *switchInfoAction = nullptr;
    QAction *switchCompAction = nullptr;
    QAction *photoHelpAction = nullptr;
    QAction *handshapePhotoViewAction = nullptr;
    QAction *handshapeSymbolViewAction = nullptr;
    QAction *addSenseAction = nullptr;
    QAction *deleteSignAction = nullptr;
    QAction *helpAction = nullptr;
    QAction *toolsAction = nullptr;
    QAction *compViewOrderChangeAction = nullptr;
    QAction *openProjectAction = nullptr;
    QAction *aboutProjectAction = nullptr;
    QAction *newProjectAction = nullptr;
    QAction *importProjectAction = nullptr;
    QAction *exportProjectAction = nullptr;
    QAction *uploadToWebAction = nullptr;
    QAction *deleteProjectsAction = nullptr;
    QAction *bulkSignVideoImportAction = nullptr;
    QAction *editLangsAction = nullptr;
    QAction *editGramCatsAction = nullptr;
    QAction *editDialectsAction = nullptr;
    QAction *aboutTalvoAction = nullptr;
    QAction *updateTalvoAction = nullptr;
    QAction *sendFeedbackAction = nullptr;
    QAction *reportErrorAction = nullptr;
    QAction *closeTalvoAction = nullptr;
    QAction *snapShotAction = nullptr;
    QAction *importSignsAction = nullptr;
    QAction *createInventoryAction = nullptr;
    QAction *transcodeSettingsAction = nullptr;
    QAction *errorTestAction = nullptr;
    QAction *transcodeAgainAction = nullptr;
    QAction *compareDictionariesAction = nullptr;
    QAction *reconcileMergeAction = nullptr;
    QAction *testingToolsAction = nullptr;

    // ---- layout and settings ------------------------------------------------
    bool dirty() const;
    void defaultSettings(bool _max = true);
    void restoreSettings();
    void setStates();
    // The native text of the platform's first binding of `key`; empty when
    // the platform has none.
    static QString getShortcutString(QKeySequence::StandardKey key);

    // ---- placement -----------------------------------------------------------
    // Moves `widget` (default: the window) to the centre of the primary
    // screen unless it lies properly inside its screen. A maximised or
    // full-screen window stays where it is.
    void ensureUsingActiveMonitor(QWidget *widget = nullptr);
    // Runs the program's chooser over this window, on its screen; true when
    // the user accepted it.
    bool runChooser(TalvoFileDialog &chooser);

    // ---- status bar ----------------------------------------------------------
    void showMessage(const QString &text);
    // The display languages of the status bar's box (sorted names), the
    // one in use selected.
    void fillDisplayLanguages(const QStringList &languages);
    void set_title(const QString &name = QString());
    void set_status(const QString &file = QString());

    // ---- the media choice of the panels (main_window_media.cpp) ----------------
    // Both go the one media-file road (see MediaFileRoad).
    std::optional<MediaChoiceAnswer> getMediaFile(const QString &mediaType, bool change = false) override;
    std::optional<MediaChoiceAnswer> changeCurrentMedia(const QString &origFilename,
                                                        const QString &mediaType) override;
    MediaFileRoad &mediaFileRoad() const { return *media_road; }

    // The tools menu (built anew each time); popped up only with a dictionary open.
    QMenu *tools();
    // Takes the shared progress dialog for a save (see ManagerHost).
    void setupProgress(const QString &title = QString());
    int updateSignCount();

public Q_SLOTS:
    // ---- start-up ------------------------------------------------------------
    void initialProjectSelection(const QString &choice);
    void startWithNoProject();
    void show_docks();

    // ---- placement and closing ----------------------------------------------
    void onScreenGeometryChanged(const QRect &geometry);
    void onScreenCountChanged(QScreen *screen);
    void abortSave();
    void kill_ffmpeg();
    void onCloseTalvo();

    // ---- status bar and messages ---------------------------------------------
    void onShowMessage(const QString &text);
    void onShowWarning(const QString &shortText, const QString &longText);
    void onShowInfo(const QString &shortText, const QString &longText);
    void onDisplayLangChange(const QString &language);
    void resetGui();

    // ---- dictionary state ------------------------------------------------------
    void onProjectOpen(bool open);
    void onProjectClosed();
    void onProjectChanged();
    void setGuiReadWrite(bool readWrite);
    void onModelDirty(bool isDirty);

    // ---- search and view ------------------------------------------------------
    void onSignsFound(const QList<SignPtr> &signs);
    void onModelReset(const SignPtr &sign);
    void showSearchDlg();
    void searchSigns(const QStringList &codes);
    void switchFinderPreview();
    void clearSearch();
    void onClearSearch();
    void switchCompInfo(QWidget *page = nullptr);
    void switchToComponents();
    void onEnableBack(bool enable);
    void compViewOrderChange();
    void setCompViewOrderAction();
    void photoHelp();
    void handshapeViewChange();
    void showEmptyGlosses(bool show);
    void onMainSplitterMoved(int position, int index);
    void onHelpTalvo();
    void helpTalvo(const QString &page = QStringLiteral("AboutTalvoT"), const QString &anchor = QString());
    void aboutTalvo();
    void filterByDialects(const QList<qint64> &dialectIds);

    // ---- tools -------------------------------------------------------------------
    void openTools();
    void testTools();
    void setUpTesting(bool on = true);
    void showTranscodeSettings();

    // ---- players ------------------------------------------------------------------
    void pauseVideo() override;
    void stopVideo();

    // ---- the sign editor (main_window_editing.cpp) -------------------------------
    void enterEditingMode();
    void leaveEditingMode();
    // Closes the editor; with `check_dirty` unsaved changes are asked about,
    // without they are dropped.
    void leaveEdit(bool check_dirty = true) override;
    void editSign();
    void newSign();
    // Saves the open sign when it has changes; `show` asks first.
    void saveSign(bool show = false);
    void deleteSign();
    void onAddSense();
    void onAddSentence(const QString &senseId);
    void onSaveFinished();

    // ---- the media choice (main_window_media.cpp) ------------------------------
    // Shows the signs that use `file` (the already-used question's "view").
    void onViewSignsForFile(const QString &file);

    // ---- commands of the dictionary (see main_window_commands.cpp) ---------------
    void openProject();
    void importProject();
    void exportProject();
    void reloadProject(bool force = false, bool other_user = true);
    void bulkSignVideoImport();
    void onEditProjectInfo();
    void onEditTextSettings();
    void onEditGramCats();
    void onEditProjectDialects();
    // Shows or hides the focal dialect's abbreviation on the sign page and in the gloss list.
    void onAmendProjectDialects(const QVariant &showFocal);
    void onUpdateTalvo();
    void onSendFeedback();
    void onReportError();
    void takeSnapShot();
    void onImportSigns();
    void errorTest();
    void transcodeAgain();
    void compareProjects();
    void onReconcileMerge(bool ignore_removal_check = false);
    void uploadToWeb();
    void createInventory();

public:
    // ---- commands on whole dictionaries (main_window_dictionaries.cpp) ----
    // Makes the new-dictionary wizard; without one New dictionary tells the
    // user it is not available.
    NewDictionaryWizardFactory new_dictionary_wizard;
    void createProject();
    // The program's chooser of the folder for a new dictionary; nothing
    // when it was cancelled.
    std::optional<QString> chooseProjectLocation();
    void deleteProjects();
    // Asks for the deletion password until it is typed or the question is
    // cancelled; the testing switches typed there answer false.
    bool deletionAllowed();
    void showCannotDeleteMessage(const QString &name, const QString &file);

    // ---- the dialect filter (main_window_dialects.cpp) ----------------------
    void filterDialects();
    // Makes `dialectIds` the filter in force (every dialect: no filter) and
    // tells every panel.
    void applyDialectFilter(const QList<qint64> &dialectIds);
    // The dialect choice of the bulk video import: the chooser over the
    // button's dialog starts from the focal dialect alone; on OK the button
    // shows the dialect text and the ticked ids are answered.
    std::optional<QList<qint64>> selectDialects(QPushButton &button);

    // ---- the testing tools (main_window_testing.cpp) ------------------------
    // Makes the dialogs that compare and merge two versions of a dictionary.
    MergeDialogFactories merge_dialogs;
    // Where snapshots go: "snapshots" in the working folder.
    static QString snapshotsDir();

Q_SIGNALS:
    void edit_enable();
    void edit_disable();
    void project_open(bool open);
    void compview_order_change();
    void filter_dialects(const QList<qint64> &dialectIds);
    void delete_sign(bool flag);
    void photo_help_changed(bool show);
    void mw_size_change(bool maximised);

protected:
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // ---- construction (main_window.cpp) ---------------------------------------
    void buildPanes();
    void buildSignPane();
    void buildSearchDock();
    void setSizePolicies();
    void recordScreens();
    // ---- actions and toolbars (main_window_actions.cpp) ----------------------
    void createActions();
    void createSignActions();
    void createProjectActions();
    void createTestingActions();
    void initialActions();
    void createToolbars();
    QAction *makeAction(const char *name, const QString &icon, const QString &toolTip,
                        void (MainWindow::*handler)());
    QString withKey(const QString &text, QKeySequence::StandardKey key, int blanks = 3) const;
    // ---- wiring (main_window_wiring.cpp) -----------------------------------
    void setConnections();
    void connectProjectSignals();
    void connectPanelSignals();
    void connectSearchSignals();
    void connectKeyboards();
    // ---- status bar (main_window_status.cpp) ---------------------------------
    void createStatusbar();
    void retranslate();
    // The translated texts and tool tips of the actions: those given at
    // creation, or (`languageChanged`) those a change of display language gives.
    void applyActionTexts(bool languageChanged);
    QString clearButtonToolTip() const;
    // ---- docks (main_window_placement.cpp) --------------------------------
    bool filterSearchDockEvent(QEvent *event);
    bool filterTranscodeDockEvent(QEvent *event);
    void closeDocks();
    // ---- helpers -------------------------------------------------------------------
    void completeOpen();
    void removeConvertedPictures(Project &project);
    bool projectOpen() const;
    void setFilterIcons(bool on);
    // Lets the component list take its room from the palette page, not from
    // the window (main_window_view.cpp).
    void keepSignPaneHeight();
    void openNewProject(const QString &file, const NewDictionaryWizard &wizard);
    void showCreationRefusal(const NewProjectData &data, const QString &refusal);
    // Tells the user the command is not in this version yet.
    void notAvailableYet();
    // ---- the settings commands (main_window_settings.cpp) -------------------------
    std::function<void()> forcedReload();
    // Whether `rows` the dialog handed back are to be applied: it holds the
    // full project lock it took and, after a reload of other users' changes,
    // they change the stored list (compared up to the element `compared`).
    bool listEditApplies(const ListEditorDialog &dialog, const QVariantList &rows,
                         const std::function<QVariantList(const Project &)> &stored, int compared = -1);
    void endSettingsDialog(ListEditorDialog &dialog);
    void applyLanguageSettings(const EditWrittenLanguageSettingsDlg &dialog, bool writable);
    void restoreLanguageSettings(const EditWrittenLanguageSettingsDlg &dialog);
    void narrowDialectFilter(const QVariantList &rows);
    void stopPlayers();

    // ---- bulk import of sign videos (main_window_bulk_import.cpp) -------------
    // The video hashes of the open dictionary's signs.
    QSet<QString> signVideoHashes() const;
    // The options dialog; the dialect ids of the new senses, or nothing when
    // it was cancelled.
    std::optional<QList<qint64>> askBulkImportDialects(int fileCount);
    void importSignVideos(const QStringList &files, const QList<qint64> &dialectIds, const QSet<QString> &knownHashes);
    void setBulkImportEnabled(bool enabled);

    // ---- the web site's commands (main_window_help_site.cpp) ------------------
    // An information box with a rich text, over the window.
    void showUpdateNotice(const QString &title, const QString &richText);

    // ---- the testing tools (main_window_testing.cpp) ------------------------
    void buildTranscodeSettingsDock();
    void dropTranscodeSettingsDock();
    // Releases the full dictionary lock the window holds.
    void releaseFullLock();
    // Asks whether to reconcile the differences a comparison found.
    bool askReconcile(VersionComparison &comparison);

    // ---- the sign editor (main_window_editing.cpp) -------------------------------
    void showSignLockRefusal();
    void setEditingActions(bool on);
    void runSave(bool show);
    void dropChanges();
    void finishSave();
    void closeIfAsked();
    SignData getSignData() const;
    static QList<SentenceText> sentenceTexts(const Json &texts);
    // The manager's save of this window is under way; it ended meanwhile.
    bool save_running = false;
    bool save_ended = false;
    // The window is closing: a refused or failed save closes the editor too.
    bool window_closing = false;
    // The window was asked to close while a save ran; it closes when the
    // save has ended.
    bool close_asked = false;

    // The status bar's own style sheet for the window's state: none while
    // editing (the window's white on red then reaches the labels), else red
    // for a `message` of the manager or the text colour
    // (main_window_status.cpp).
    void setStatusBarStyle(bool message);

    // ---- the media choice (main_window_media.cpp) ------------------------------
    QWidget *roadWindow() const override;
    bool isEditing() const override;
    QString selectedRowMediaType() const override;
    TalvoFileDialog *getTalvoFileDialog(DialogType type, const QString &title, const QString &folder) override;

    ProjectManager &pm;
    WindowHost *host;
    // The one road by which media files are chosen.
    MediaFileRoad *media_road = nullptr;
    // The window's `showEvent` restored the start-up's override cursor.
    bool cursor_restored = false;
};
