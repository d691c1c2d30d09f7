/*
 * A file and folder chooser that serves several kinds: opening, importing, exporting and deleting
 * dictionaries, picking video, picture or media files, choosing a dictionary location, and bulk
 * video import. A setupFor… call picks a ChooserKind through `applyKind`, which sets the
 * extensions, sidebar places, selection mode, texts, stored geometry and view mode. Every
 * navigation (sidebar, folder combo, back/forward/up, double click, Return) runs
 * `setupProjectTable`, which refills `directoryTable` from `listing` and then `applyAfterListing`;
 * `navigateTo` also records the folder in `m_history`. Selection and typing set `selected_path`
 * and the path field, and `finishChoice` canonicalises the path. `accept` either opens a chosen
 * folder or closes with the choice. Settings hold the sidebar width, the per-kind view mode and
 * geometry, and the last import/export folder.
 */
#include "exchange/talvo_file_dialog.h"

#include "core/settings_store.h"
#include "core/working_folders.h"
#include "exchange/chooser_delegates.h"
#include "exchange/chooser_texts.h"
#include "exchange/talvo_table_widget_item.h"
#include "exchange/view_switch_button.h"
#include "manager/project_manager.h"
#include "shell/busy_cursor.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Used whenever no sidebar width is stored yet.
constexpr int SIDEBAR_DEFAULT_WIDTH = 150;
// The narrowest width either splitter pane may be dragged or fitted to.
constexpr int MIN_PANE_WIDTH = 20;
constexpr int NAV_BUTTON_SIDE = 18;
// A single settings key shared by every kind, unlike the per-kind geometry and splitter keys.
const char *const SIDEBAR_WIDTH_KEY = "openProjectSidebarWidth";
// Only marked for translation here; `retranslate` calls tr at use time, so a language change
// reaches the captions.
const char *const TITLE_CAPTIONS = QT_TRANSLATE_NOOP("TalvoFileDialog", "Title:");
const char *const VERSION_CAPTION = QT_TRANSLATE_NOOP("TalvoFileDialog", "Version:");
const char *const SIGNS_CAPTION = QT_TRANSLATE_NOOP("TalvoFileDialog", "Signs:");
const char *const MODIFIED_CAPTION = QT_TRANSLATE_NOOP("TalvoFileDialog", "Modified:");

// Holds the busy cursor for the lifetime of one listing.
QIcon buttonIcon(const char *normal, const char *disabled = nullptr)
{
    // Builds an icon from a resource path, with a separate picture for the disabled state when one
    // is given.
    QIcon icon{QLatin1String(normal)};
    if (disabled)
        icon.addFile(QLatin1String(disabled), QSize(), QIcon::Disabled);
    return icon;
}

QIcon viewIcon(const char *checked, const char *unchecked)
{
    QIcon icon;
    // The On picture shows while the view button is checked, the Off picture otherwise.
    icon.addFile(QLatin1String(checked), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(QLatin1String(unchecked), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

// A file system icon, or the style's stand-by when it has no 24-pixel picture.
QIcon entryIcon(const QFileInfo &info)
{
    // Built once and reused for every entry.
    static const QFileIconProvider provider;
    const QIcon icon = provider.icon(info);
    // A provider icon counts only when it can render at 24 pixels; otherwise the desktop and home
    // folders get their own standard icons.
    if (!icon.pixmap(24).isNull())
        return icon;
    QStyle *style = QApplication::style();
    const QString path = info.absoluteFilePath();
    if (path == QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
        return style->standardIcon(QStyle::SP_DesktopIcon);
    if (path == QDir::homePath())
        return style->standardIcon(QStyle::SP_DirHomeIcon);
    return style->standardIcon(info.isDir() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
}

QString collapseSlashes(QString path)
{
    // For example, "a//b///c" becomes "a/b/c".
    static const QRegularExpression runs(QStringLiteral("/{2,}"));
    return path.replace(runs, QStringLiteral("/"));
}

bool isRoot(const QString &folder)
{
    return QDir(folder).isRoot();
}

} // namespace

// Nothing is listed here; listing waits for a setupFor… call or for the dialog to be shown.
TalvoFileDialog::TalvoFileDialog(ProjectManager &manager, QWidget *parent)
    : QDialog(parent)
    , current_dir(WorkingFolders::defaultProjectsDir())
    , pm(manager)
    , listing(manager)
{
    buildWidgets();
}

TalvoFileDialog::~TalvoFileDialog() = default;

QString TalvoFileDialog::trKind(const char *text) const
{
    // An empty heading stays empty and is never passed to tr.
    return *text ? tr(text) : QString();
}

// ------------------------------------------------------------------ widgets

void TalvoFileDialog::buildWidgets()
{
    setWindowIcon(QIcon(QStringLiteral(":/talvo.ico")));
    setStyleSheet(QStringLiteral("QLabel { color: palette(text); } QRadioButton { color: palette(highlight); }"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(7, 7, 7, 7);
    outer->setSpacing(5);
    outer->addLayout(buildFolderRow());

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    sidebar = new QListWidget(splitter);
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setUniformItemSizes(true);
    // The delegate can ask to hide a place row, and `hidePlaceRow` defers that request.
    sidebar->setItemDelegate(new SidebarItemDelegate([this](int row) { hidePlaceRow(row); }, sidebar));
    // The fixed width doubles as the sidebar's minimum width, which `showEvent` later reads back.
    sidebar->setFixedWidth(getSettings()->value(QLatin1String(SIDEBAR_WIDTH_KEY), SIDEBAR_DEFAULT_WIDTH).toInt());
    connect(sidebar, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { onSidebarChanged(current); });

    directoryTable = new QTableWidget(0, CHOOSER_COLUMNS, splitter);
    directoryTable->setObjectName(QStringLiteral("directoryTable"));
    directoryTable->setShowGrid(false);
    directoryTable->verticalHeader()->hide();
    QFont headingFont = directoryTable->horizontalHeader()->font();
    headingFont.setBold(true);
    directoryTable->horizontalHeader()->setFont(headingFont);
    directoryTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    directoryTable->horizontalHeader()->setStretchLastSection(true);
    directoryTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    directoryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    directoryTable->setTabKeyNavigation(false);
    directoryTable->setMinimumWidth(MIN_PANE_WIDTH);
    // The delegate asks whether a file is the current dictionary, reads and sets
    // `current_project_row`, and asks to hide rows.
    directoryTable->setItemDelegate(new ProjectItemDelegate(
        {[this](const QString &file) { return isCurrentDictionary(file); },
         [this](int row) { current_project_row = row; }, [this] { return current_project_row; },
         [this](int row) { hideTableRow(row); }},
        directoryTable));
    // Filtered so that Return works differently in the location kind (see `eventFilter`).
    directoryTable->installEventFilter(this);
    connect(directoryTable, &QTableWidget::itemSelectionChanged, this, &TalvoFileDialog::onSelectionChanged);
    connect(directoryTable, &QTableWidget::cellDoubleClicked, this, &TalvoFileDialog::onDoubleClicked);
    splitter->addWidget(sidebar);
    splitter->addWidget(directoryTable);
    // Only the table grows when the dialog is resized; the sidebar keeps its width.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Handle 1 lies between the sidebar and the table; its presses and releases drive the sidebar
    // resizing in `eventFilter`.
    splitter->handle(1)->installEventFilter(this);
    outer->addWidget(splitter, 1);

    filename_layout = new QGridLayout;
    filename_layout->setContentsMargins(0, 0, 0, 0);
    filename_lbl = new QLabel(this);
    filename_lbl->setObjectName(QStringLiteral("filename_lbl"));
    dict_line_edit = new QLineEdit(this);
    dict_line_edit->setObjectName(QStringLiteral("dict_line_edit"));
    connect(dict_line_edit, &QLineEdit::textChanged, this, &TalvoFileDialog::onTextChanged);
    filename_layout->addWidget(filename_lbl, 0, 0);
    filename_layout->addWidget(dict_line_edit, 0, 1);
    outer->addLayout(filename_layout);

    footer_layout = new QGridLayout;
    buildFooter(footer_layout);
    outer->addLayout(footer_layout);
}

QHBoxLayout *TalvoFileDialog::buildFolderRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(3);
    lookin_lbl = new QLabel(this);
    lookin_lbl->setObjectName(QStringLiteral("lookin_lbl"));
    lookin_lbl->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    directoryCombo = new QComboBox(this);
    directoryCombo->setObjectName(QStringLiteral("directoryCombo"));
    directoryCombo->setEditable(true);
    directoryCombo->setInsertPolicy(QComboBox::NoInsert);
    directoryCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Return in the editable field and picking an entry from the list both end in
    // `onDirectoryText`.
    connect(directoryCombo->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { onDirectoryText(directoryCombo->currentText()); });
    connect(directoryCombo, &QComboBox::activated, this,
            [this](int index) { onDirectoryText(directoryCombo->itemText(index)); });
    row->addWidget(lookin_lbl);
    row->addWidget(directoryCombo, 1);

    const auto navButton = [this, row](const char *name, const QIcon &icon, void (TalvoFileDialog::*slot)()) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setFlat(true);
        button->setFixedSize(NAV_BUTTON_SIDE, NAV_BUTTON_SIDE);
        button->setIcon(icon);
        button->setIconSize(QSize(NAV_BUTTON_SIDE, NAV_BUTTON_SIDE));
        connect(button, &QPushButton::clicked, this, slot);
        row->addWidget(button);
        return button;
    };
    back_btn = navButton("back_btn", buttonIcon(":/back_arrow.png", ":/back_arrow_disabled.png"), &TalvoFileDialog::onBack);
    forward_btn = navButton("forward_btn", buttonIcon(":/forward_arrow.png"), &TalvoFileDialog::onForward);
    up_btn = navButton("up_btn", buttonIcon(":/up_arrow.png", ":/up_arrow_disabled.png"), &TalvoFileDialog::onUp);
    // These stay off until `m_history` has somewhere to go.
    back_btn->setEnabled(false);
    forward_btn->setEnabled(false);
    row->addSpacing(NAV_BUTTON_SIDE);

    list_btn = new ViewSwitchButton(this);
    list_btn->setObjectName(QStringLiteral("list_btn"));
    list_btn->setIcon(viewIcon(":/detail_view_checked.png", ":/detail_view_unchecked.png"));
    detail_btn = new ViewSwitchButton(this);
    detail_btn->setObjectName(QStringLiteral("detail_btn"));
    detail_btn->setIcon(viewIcon(":/list_view_checked.png", ":/list_view_unchecked.png"));
    for (QRadioButton *button : {list_btn, detail_btn}) {
        button->setIconSize(QSize(20, 20));
        row->addWidget(button);
    }
    // List view is stored as 1 and detail view as 0; `setViewMode` reads 1 as the default.
    connect(list_btn, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            showListView();
            storeViewMode(1);
        }
    });
    connect(detail_btn, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            showDetailedView();
            storeViewMode(0);
        }
    });
    return row;
}

void TalvoFileDialog::buildFooter(QGridLayout *footer)
{
    file_info_labels_lbl = new QLabel(this);
    file_info_labels_lbl->setObjectName(QStringLiteral("file_info_labels_lbl"));
    filetype_lbl = new QLabel(this);
    filetype_lbl->setObjectName(QStringLiteral("filetype_lbl"));
    // Both labels share the cell; `applyKind` shows the file-type pair for file kinds and the
    // information pair when the kind has an information panel.
    footer->addWidget(file_info_labels_lbl, 1, 0, Qt::AlignBottom | Qt::AlignLeft);
    footer->addWidget(filetype_lbl, 1, 0, Qt::AlignTop);

    file_info_layout = new QHBoxLayout;
    file_info_layout->setContentsMargins(0, 0, 0, 0);
    file_info_lbl = new QLabel(this);
    file_info_lbl->setObjectName(QStringLiteral("file_info_lbl"));
    file_info_lbl->setTextFormat(Qt::RichText);
    file_info_lbl->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    file_info_layout->addWidget(file_info_lbl);
    footer->addLayout(file_info_layout, 1, 1, 1, 2);
    filetype_combo = new QComboBox(this);
    filetype_combo->setObjectName(QStringLiteral("filetype_combo"));
    footer->addWidget(filetype_combo, 1, 1, Qt::AlignTop);

    button_box = new QDialogButtonBox(this);
    // The OK button starts disabled and is not auto-default, so Return reaches `keyPressEvent`,
    // which decides whether to accept.
    ok_btn = button_box->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    ok_btn->setObjectName(QStringLiteral("ok_btn"));
    ok_btn->setEnabled(false);
    ok_btn->setAutoDefault(false);
    cancel_btn = button_box->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel_btn->setObjectName(QStringLiteral("cancel_btn"));
    cancel_btn->setAutoDefault(false);
    connect(button_box, &QDialogButtonBox::accepted, this, &TalvoFileDialog::accept);
    connect(button_box, &QDialogButtonBox::rejected, this, &TalvoFileDialog::reject);
    footer->addWidget(button_box, 2, 2, Qt::AlignBottom | Qt::AlignRight);
}

// ------------------------------------------------------------------ set-up

void TalvoFileDialog::setupForOpenProject()
{
    applyKind(ChooserKind::of(DialogType::OPEN_PROJECT));
}

void TalvoFileDialog::setupForImporting()
{
    applyKind(ChooserKind::of(DialogType::IMPORT_PROJECT));
}

void TalvoFileDialog::setupForExporting()
{
    applyKind(ChooserKind::of(DialogType::EXPORT_PROJECT));
}

void TalvoFileDialog::setupForDeleting()
{
    // Repeating the same kind keeps the present places, title and listing instead of rebuilding
    // them.
    if (dialog_type != DialogType::DELETE_PROJECTS)
        applyKind(ChooserKind::of(DialogType::DELETE_PROJECTS));
}

void TalvoFileDialog::setupForVideoFiles(const QString &title, const QString &media_dir)
{
    // `media_dir` becomes an extra sidebar place when it is not empty and not already listed.
    applyKind(ChooserKind::of(DialogType::VIDEO_FILE), title, {media_dir});
}

void TalvoFileDialog::setupForProjectLogo(const QString &title, const QString &media_dir)
{
    if (dialog_type != DialogType::PICTURE_FILE)
        applyKind(ChooserKind::of(DialogType::PICTURE_FILE), title, {media_dir});
}

void TalvoFileDialog::setupForAllMedia(const QString &title, const QString &media_dir)
{
    if (dialog_type != DialogType::MEDIA_FILE)
        applyKind(ChooserKind::of(DialogType::MEDIA_FILE), title, {media_dir});
}

void TalvoFileDialog::setupForChangeProjectLocation()
{
    if (dialog_type != DialogType::PROJECT_LOCATION)
        applyKind(ChooserKind::of(DialogType::PROJECT_LOCATION));
}

void TalvoFileDialog::setupForBulk()
{
    applyKind(ChooserKind::of(DialogType::VIDEO_FILE, true));
}

void TalvoFileDialog::setupForMergeComparison(const QString &what)
{
    // Any other value leaves the present kind unchanged.
    if (what == QLatin1String("project"))
        setupForOpenProject();
    else if (what == QLatin1String("pelda"))
        setupForImporting();
}

void TalvoFileDialog::setupForKind(DialogType type, const QString &title, const QString &media_dir)
{
    switch (type) {
    case DialogType::OPEN_PROJECT: setupForOpenProject(); break;
    case DialogType::IMPORT_PROJECT: setupForImporting(); break;
    case DialogType::EXPORT_PROJECT: setupForExporting(); break;
    case DialogType::DELETE_PROJECTS: setupForDeleting(); break;
    case DialogType::VIDEO_FILE: setupForVideoFiles(title, media_dir); break;
    case DialogType::PICTURE_FILE: setupForProjectLogo(title, media_dir); break;
    case DialogType::MEDIA_FILE: setupForAllMedia(title, media_dir); break;
    case DialogType::PROJECT_LOCATION: setupForChangeProjectLocation(); break;
    case DialogType::BULK_VIDEO_IMPORT: setupForBulk(); break;
    }
}

void TalvoFileDialog::applyKind(const ChooserKind &chosen, const QString &title, const QStringList &extraPlaces)
{
    kind = chosen;
    dialog_type = chosen.type;
    caller_title = title;
    extensions = chosen.extensions();
    // Archive kinds list the export locations, folder kinds start with no places, and every other
    // kind lists the project locations.
    sidebar_dirs = chosen.isArchiveKind() ? pm.getExportLocations()
                   : chosen.isFolderKind() ? QStringList()
                                           : pm.getProjectLocations();
    for (const QString &place : extraPlaces) {
        if (!place.isEmpty() && !sidebar_dirs.contains(place))
            sidebar_dirs.append(place);
    }
    directoryTable->setSelectionMode(chosen.selectionMode());
    setDeleteStyle(chosen.type == DialogType::DELETE_PROJECTS);
    // Only the export kind lets the user type a name; other kinds show the choice in a read-only,
    // unfocusable field.
    const bool typed = chosen.type == DialogType::EXPORT_PROJECT;
    dict_line_edit->setReadOnly(!typed);
    dict_line_edit->setFocusPolicy(typed ? Qt::StrongFocus : Qt::NoFocus);
    dict_line_edit->setFrame(typed);
    dict_line_edit->setStyleSheet(typed ? QString()
                                        : QStringLiteral("QLineEdit { font-weight: bold; background: palette(button); }"));
    filetype_lbl->setVisible(chosen.isFileKind());
    filetype_combo->setVisible(chosen.isFileKind());
    file_info_labels_lbl->setVisible(chosen.hasInformationPanel());
    file_info_lbl->setVisible(chosen.hasInformationPanel());
    // `retranslate` needs `kind` set; `setupSidebar` then lists the initial folder, and after that
    // the geometry and view mode are restored.
    retranslate();
    setupSidebar();
    setOkBtnText();
    setDlgGeometry();
    setViewMode();
}

void TalvoFileDialog::retranslate()
{
    if (!kind)
        return;
    // An empty kind title falls back to the caller's title, which the media kinds pass in.
    setWindowTitle(*kind->windowTitle() ? tr(kind->windowTitle()) : caller_title);
    lookin_lbl->setText(tr(kind->lookInLabel()) + QStringLiteral("   "));
    const QString gap = kind->isFileKind() ? QStringLiteral("  ") : QString();
    filename_lbl->setText(tr(kind->fileNameLabel()) + gap);
    const QList<const char *> headings = kind->headings();
    QStringList labels;
    for (const char *heading : headings)
        labels.append(trKind(heading));
    directoryTable->setHorizontalHeaderLabels(labels);
    list_btn->setToolTip(tr("List View"));
    detail_btn->setToolTip(tr("Detail View"));
    filetype_lbl->setText(tr("Files of type:") + QStringLiteral("  "));
    filetype_combo->clear();
    if (kind->isFileKind())
        filetype_combo->addItem(tr(kind->fileTypeText()));
    cancel_btn->setText(tr("Cancel"));
    // The captions begin with a line break so that they line up with the lines of `file_info_lbl`
    // below its heading line.
    file_info_labels_lbl->setText(QStringLiteral("<br>%1  <br>%2  <br>%3  <br>%4  ")
                                      .arg(tr(TITLE_CAPTIONS), tr(VERSION_CAPTION), tr(SIGNS_CAPTION),
                                           tr(MODIFIED_CAPTION)));
    setOkBtnText();
}

void TalvoFileDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// ------------------------------------------------------------------ listing

void TalvoFileDialog::setupProjectTable(const QString &folder)
{
    // Sorting stays off while rows are filled by index, so the table cannot reorder rows under
    // `fillRow`; it is turned back on and sorted at the end.
    directoryTable->setSortingEnabled(false);
    // The busy cursor lasts until this function returns.
    BusyCursor busy;
    current_project_row = -1;
    // The combo and the sidebar are made to follow the folder before `current_dir` changes.
    setupDirectoryCombo(folder);
    selectInSidebar(folder);
    current_dir = folder;
    directoryTable->clearContents();
    directoryTable->setRowCount(0);
    clearProjectInfoLabel();
    resetChoiceState();
    if (kind)
        fillRows(listing.list(folder, *kind));
    resizeColumnsToContents();
    directoryTable->resizeRowsToContents();
    up_btn->setEnabled(!isRoot(folder));
    applyAfterListing();
    directoryTable->setSortingEnabled(true);
    if (kind)
        directoryTable->sortByColumn(kind->isFileKind() ? FILE_NAME_COL : PROJECT_NAME_COL, Qt::AscendingOrder);
}

void TalvoFileDialog::resetChoiceState()
{
    {
        // Blocked so that clearing the selection does not run `onSelectionChanged` on a stale
        // table.
        const QSignalBlocker blocker(directoryTable);
        directoryTable->clearSelection();
    }
    selected_path.reset();
    // In the export and location kinds, a name or folder remains a valid choice without a table
    // selection, so OK stays on and the field keeps its text.
    const bool enabled = dialog_type == DialogType::EXPORT_PROJECT || dialog_type == DialogType::PROJECT_LOCATION;
    if (!enabled)
        setPathText(QString());
    ok_btn->setEnabled(enabled);
}

void TalvoFileDialog::fillRows(const QList<ChooserRow> &rows)
{
    directoryTable->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        fillRow(row, rows.at(row));
}

void TalvoFileDialog::fillRow(int row, const ChooserRow &entry)
{
    const QFileInfo info(entry.path);
    const auto cell = [this, row](int column, const QString &text) {
        auto *item = new TalvoTableWidgetItem(text);
        directoryTable->setItem(row, column, item);
        return item;
    };
    // A folder row fills one cell: the project-name column in dictionary kinds, the file-name
    // column otherwise.
    if (entry.sort == ChooserRow::Sort::Folder) {
        directoryTable->setItem(row, kind->isDictionaryKind() ? PROJECT_NAME_COL : FILE_NAME_COL, folderCell(entry));
        return;
    }
    // Dictionary rows prefer the time stored in the dictionary and fall back to the file's
    // modification time; that value becomes the date column's sort key.
    const std::optional<QDateTime> stored = entry.carriesPath() ? ChooserTexts::storedTime(entry.modified) : std::nullopt;
    const QDateTime when = stored.value_or(entry.fileModified);
    if (entry.carriesPath()) {
        QTableWidgetItem *title = cell(PROJECT_NAME_COL, entry.title);
        title->setIcon(QIcon(QStringLiteral(":/talvo.ico")));
        // PathRole marks a dictionary row, and other methods test it to tell dictionaries apart
        // from plain files and folders.
        title->setData(TalvoTableWidgetItem::PathRole, entry.path);
        cell(FILE_NAME_COL, info.fileName())
            ->setIcon(QIcon(entry.readWrite ? QStringLiteral(":/lock_open16.png") : QStringLiteral(":/lock16.png")));
        cell(VERSION_COL, entry.version);
        // A negative sign count leaves the cell empty and without a sort key.
        QTableWidgetItem *count =
            cell(SIZE_COL, entry.signCount >= 0 ? QString::number(entry.signCount) + QStringLiteral("  ") : QString());
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (entry.signCount >= 0)
            count->setData(TalvoTableWidgetItem::SortKeyRole, entry.signCount);
    } else {
        cell(FILE_NAME_COL, entry.name)->setIcon(entryIcon(info));
        QTableWidgetItem *size = cell(SIZE_COL, ChooserTexts::getFileSize(entry.fileSize));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The cell sorts by the raw byte count, not by the formatted text.
        size->setData(TalvoTableWidgetItem::SortKeyRole, entry.fileSize);
    }
    const QString date = stored ? ChooserTexts::getProjectModifiedDate(*stored)
                                : ChooserTexts::getFileModifiedDate(entry.fileModified);
    cell(DATE_COL, date)->setData(TalvoTableWidgetItem::SortKeyRole, when.toMSecsSinceEpoch());
}

QTableWidgetItem *TalvoFileDialog::folderCell(const ChooserRow &entry) const
{
    auto *item = new TalvoTableWidgetItem(entryIcon(QFileInfo(entry.path)), entry.name);
    // FolderRole marks folder cells so that selection and Return can open them instead of choosing
    // them.
    item->setData(TalvoTableWidgetItem::FolderRole, true);
    return item;
}

// In the export kind the suggested name comes back, unless the folder holds
// an archive of the open dictionary named as the name in force before the
// listing (typed or chosen).
void TalvoFileDialog::applyAfterListing()
{
    // In the export kind, the name is reset to the suggested one; a dictionary row whose file name
    // equals the suggestion or the previous name is selected, and when several match, the later
    // row in listing order wins.
    if (dialog_type == DialogType::EXPORT_PROJECT) {
        const QString nameBefore = pelda_name;
        const QString suggested = suggested_pelda_name;
        pelda_name = suggested;
        if (!suggested.isEmpty()) {
            QString name = suggested;
            for (int row = 0; row < directoryTable->rowCount(); ++row) {
                const QTableWidgetItem *file = directoryTable->item(row, FILE_NAME_COL);
                const QTableWidgetItem *title = directoryTable->item(row, PROJECT_NAME_COL);
                if (file && title && !title->data(TalvoTableWidgetItem::PathRole).toString().isEmpty()
                    && (file->text() == suggested || (!nameBefore.isEmpty() && file->text() == nameBefore))) {
                    directoryTable->setCurrentCell(row, PROJECT_NAME_COL);
                    showProjectInfoLabel(title->data(TalvoTableWidgetItem::PathRole).toString());
                    name = file->text();
                }
            }
            pelda_name = name;
            // This path may name a file that does not exist yet, because the export creates it.
            selected_path = inCurrentDir(name);
            setPathText(name);
        }
    } else if (dialog_type == DialogType::PROJECT_LOCATION) {
        // In the location kind, the listed folder itself is the choice, so OK is enabled at once.
        selected_path = current_dir;
        setPathText(realPath(current_dir));
        ok_btn->setEnabled(true);
    }
    setOkBtnText();
}

void TalvoFileDialog::resizeColumnsToContents()
{
    directoryTable->resizeColumnsToContents();
    for (int column = 0; column < CHOOSER_COLUMNS; ++column)
        directoryTable->setColumnWidth(column, directoryTable->columnWidth(column) + 12);
}

// ------------------------------------------------------------------ navigation

void TalvoFileDialog::navigateTo(const QString &folder)
{
    setupProjectTable(folder);
    // Only this path records history; back and forward go through `listWithoutHistory`, so
    // revisiting a folder does not push it again.
    m_history.setHistory(folder);
    updateHistoryButtons();
}

void TalvoFileDialog::listWithoutHistory(const QString &folder)
{
    setupProjectTable(folder);
    updateHistoryButtons();
}

void TalvoFileDialog::updateHistoryButtons()
{
    back_btn->setEnabled(m_history.backEnabled());
    forward_btn->setEnabled(m_history.forwardEnabled());
}

void TalvoFileDialog::onSidebarChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    // UserRole holds the canonical path; unavailable places have none and are ignored here.
    const QString folder = current->data(Qt::UserRole).toString();
    if (folder.isEmpty())
        return;
    // Blocked so that `selectInSidebar` inside the listing cannot re-enter this slot.
    const QSignalBlocker blocker(sidebar);
    navigateTo(folder);
}

void TalvoFileDialog::onDirectoryText(const QString &text)
{
    const QFileInfo info(text);
    const bool endsWithSeparator = text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'));
    // The text must name an existing folder, and a text whose last name is blank must end in a
    // separator, as in "/home/x/".
    if (!info.isDir() || (info.fileName().trimmed().isEmpty() && !endsWithSeparator)) {
        ok_btn->setEnabled(false);
        return;
    }
    const QString folder = realPath(text);
    // A dictionary folder, or a folder directly inside one, is refused as a location.
    if (dialog_type == DialogType::PROJECT_LOCATION && refusedAsLocation(folder)) {
        ok_btn->setEnabled(false);
        return;
    }
    selected_path = folder;
    if (folder != current_dir) // Return in the field also activates its entry
        navigateTo(folder);
}

bool TalvoFileDialog::refusedAsLocation(const QString &folder) const
{
    return !ProjectManager::getProjectFile(folder).isEmpty()
           || !ProjectManager::getProjectFile(QFileInfo(folder).path()).isEmpty();
}

void TalvoFileDialog::onBack()
{
    // Back and forward give nothing at either end of the history, and then nothing is listed.
    if (const std::optional<QString> folder = m_history.back())
        listWithoutHistory(*folder);
}

void TalvoFileDialog::onForward()
{
    if (const std::optional<QString> folder = m_history.forward())
        listWithoutHistory(*folder);
}

void TalvoFileDialog::onUp()
{
    if (!isRoot(current_dir))
        navigateTo(realPath(QFileInfo(current_dir).path()));
}

void TalvoFileDialog::onDoubleClicked(int, int)
{
    // This works from the selection, not from the clicked cell. A dictionary row accepts, a folder
    // is entered, a plain file accepts, and a cell with empty text is ignored.
    const QList<QTableWidgetItem *> selected = directoryTable->selectedItems();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem *first = selected.first();
    if (!first->data(TalvoTableWidgetItem::PathRole).toString().isEmpty()) {
        accept();
        return;
    }
    if (first->text().isEmpty())
        return;
    const QString entry = inCurrentDir(first->text());
    if (QFileInfo(entry).isDir())
        navigateTo(realPath(entry));
    else
        accept();
}

void TalvoFileDialog::setupDirectoryCombo(const QString &folder)
{
    // No combo signals fire while it is refilled.
    const QSignalBlocker blocker(directoryCombo);
    directoryCombo->clear();
    QString path = folder;
    // Lists the folder and then each parent up to the root; "/a/b" gives "/a/b", "/a" and "/". The
    // walk stops at the first path that does not exist.
    while (!path.isEmpty()) {
        const QFileInfo info(path);
        if (!info.exists())
            break;
        directoryCombo->addItem(entryIcon(info), path);
        if (isRoot(path))
            break;
        path = QFileInfo(path).path();
    }
    // Entry 0 is the listed folder itself.
    directoryCombo->setCurrentIndex(0);
}

// ------------------------------------------------------------------ places

void TalvoFileDialog::setupSidebar()
{
    if (!kind)
        return;
    const QString lastFolder = kind->lastFolder();
    const QStringList folders = placeFolders(lastFolder);
    {
        const QSignalBlocker blocker(sidebar);
        sidebar->clear();
        QStringList known = sidebar_dirs;
        known.append(lastFolder);
        // Known places get the program's icon, except the home folder.
        for (const QString &folder : folders)
            addPlace(folder, known.contains(folder) && folder != QDir::homePath());
    }
    // An empty initial folder means nothing is listed on set-up.
    initial_folder = initialFolder(lastFolder).value_or(QString());
    selectInitialSidebarItem();
}

QStringList TalvoFileDialog::placeFolders(const QString &lastFolder) const
{
    QStringList known = sidebar_dirs;
    // Known places are the kind's places plus the last folder, sorted, before the standard folders
    // are added.
    if (!lastFolder.isEmpty() && !known.contains(lastFolder))
        known.append(lastFolder);
    known.sort();
    QStringList folders = known;
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                                QStandardPaths::DownloadLocation, QStandardPaths::HomeLocation}) {
        // A system folder this user does not have is no place (never greyed).
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && !folders.contains(folder) && QFileInfo(folder).isDir())
            folders.append(folder);
    }
    // A stable sort by last name component; for example, ".../y/Apps" comes before
    // ".../x/Documents", and equal names keep their earlier order.
    std::stable_sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).fileName() < QFileInfo(b).fileName();
    });
    // Volumes are appended after sorting, so they stay at the end of the list; one named entry is
    // skipped.
    const QDir volumes(QStringLiteral("/Volumes"));
    if (volumes.exists()) {
        for (const QString &volume : volumes.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (volume != QLatin1String("com.apple.TimeMachine.localsnapshots"))
                folders.append(volumes.filePath(volume));
        }
    }
    return folders;
}

void TalvoFileDialog::addPlace(const QString &folder, bool known)
{
    const QFileInfo info(folder);
    auto *item = new QListWidgetItem;
    // A missing or unreadable place is shown disabled with its full path and no UserRole, so
    // selecting it lists nothing.
    if (!info.isDir() || !info.isReadable()) {
        item->setText(folder);
        item->setIcon(QIcon::fromTheme(QStringLiteral("network-offline"),
                                       QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)));
        item->setToolTip(tr("Not available - Network offline?"));
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    } else {
        // A root shows its full path, since its file name is empty; a non-root place with an empty
        // name is dropped.
        const QString name = isRoot(folder) ? folder : info.fileName();
        if (name.isEmpty()) {
            delete item;
            return;
        }
        item->setText(name);
        item->setIcon(known ? QIcon(QStringLiteral(":/talvo.ico")) : entryIcon(info));
        item->setToolTip(folder);
        item->setData(Qt::UserRole, realPath(folder));
    }
    sidebar->addItem(item);
    // The place that is being listed is shown as selected.
    if (!item->data(Qt::UserRole).toString().isEmpty() && item->data(Qt::UserRole).toString() == current_dir)
        item->setSelected(true);
}

std::optional<QString> TalvoFileDialog::initialFolder(const QString &lastFolder) const
{
    // The chosen main file's folder is the dictionary folder, and its parent is the location:
    // "/d/Proj/main" gives "/d". A relative path gives an empty folder, so nothing is listed.
    if (startup_choice) {
        // The location of the dictionary chosen in the start-up window; none
        // while it shows no dictionary.
        if (const std::optional<QString> chosen = startup_choice())
            return QFileInfo(*chosen).isAbsolute() ? realPath(QFileInfo(QFileInfo(*chosen).path()).path()) : QString();
    }
    // Otherwise the last folder is used, then the alphabetically first known place; with neither
    // there is no initial folder.
    if (QFileInfo(lastFolder).isDir())
        return realPath(lastFolder);
    QStringList known = sidebar_dirs;
    known.sort();
    if (known.isEmpty())
        return std::nullopt;
    return realPath(known.first());
}

void TalvoFileDialog::selectInitialSidebarItem()
{
    for (int row = 0; row < sidebar->count(); ++row) {
        QListWidgetItem *item = sidebar->item(row);
        // The listing happens only when the initial folder is one of the sidebar's places.
        if (!initial_folder.isEmpty() && item->data(Qt::UserRole).toString() == initial_folder) {
            {
                const QSignalBlocker blocker(sidebar);
                // Blocked so that `onSidebarChanged` does not list the folder a second time.
                sidebar->setCurrentItem(item);
            }
            navigateTo(initial_folder);
            return;
        }
    }
}

void TalvoFileDialog::selectInSidebar(const QString &folder)
{
    const QSignalBlocker blocker(sidebar);
    sidebar->clearSelection();
    for (int row = 0; row < sidebar->count(); ++row) {
        QListWidgetItem *item = sidebar->item(row);
        if (item->data(Qt::UserRole).toString() == folder) {
            sidebar->setCurrentItem(item);
            return;
        }
    }
    // A folder that is not among the places leaves no current sidebar item.
    sidebar->setCurrentItem(nullptr);
}

void TalvoFileDialog::hidePlaceRow(int row)
{
    // Never change the list while it paints.
    QTimer::singleShot(0, this, [this, row] {
        QListWidgetItem *item = sidebar->item(row);
        if (!item || item->isHidden())
            return;
        const bool wasSelected = item == sidebar->currentItem() && item->isSelected();
        item->setHidden(true);
        // Hiding the place that is being listed also empties the table.
        if (wasSelected) {
            directoryTable->clearContents();
            directoryTable->setRowCount(0);
        }
    });
}

void TalvoFileDialog::hideTableRow(int row)
{
    // Deferred for the same reason as `hidePlaceRow`.
    QTimer::singleShot(0, this, [this, row] { directoryTable->setRowHidden(row, true); });
}

bool TalvoFileDialog::isCurrentDictionary(const QString &mainFile) const
{
    const QFileInfo file(mainFile);
    if (const std::optional<QString> open = pm.current_project_filename()) {
        // QFileInfo equality compares the files themselves; both the open dictionary and the
        // start-up choice count, and each must exist.
        if (QFileInfo(*open).exists() && file == QFileInfo(*open))
            return true;
    }
    if (startup_choice) {
        const std::optional<QString> chosen = startup_choice();
        if (chosen && QFileInfo(*chosen).exists() && file == QFileInfo(*chosen))
            return true;
    }
    return false;
}

// ------------------------------------------------------------------ choice

QList<QTableWidgetItem *> TalvoFileDialog::countedCells() const
{
    // Keeps only the cells of the kind's counted column, one for each selected row.
    QList<QTableWidgetItem *> cells;
    if (!kind)
        return cells;
    const QList<QTableWidgetItem *> selected = directoryTable->selectedItems();
    for (QTableWidgetItem *item : selected) {
        if (item->column() == kind->countedColumn())
            cells.append(item);
    }
    return cells;
}

void TalvoFileDialog::onSelectionChanged()
{
    // Selection changes while the dialog is hidden, or before a kind is set, are ignored.
    if (!isVisible() || !kind)
        return;
    QList<QTableWidgetItem *> cells = countedCells();
    const bool severalRows = kind->bulk || kind->isFolderKind();
    if (severalRows && cells.size() > 1) {
        QList<int> folderRows;
        for (const QTableWidgetItem *cell : std::as_const(cells)) {
            if (cell->data(TalvoTableWidgetItem::FolderRole).toBool())
                folderRows.append(cell->row());
        }
        // With several rows selected, the last selected folder row becomes the only selection, and
        // the counted cells are collected again.
        if (!folderRows.isEmpty()) {
            // A folder is opened, never chosen with files: it stays alone selected.
            const QSignalBlocker blocker(directoryTable);
            const QModelIndex folder = directoryTable->model()->index(folderRows.last(), kind->countedColumn());
            directoryTable->selectionModel()->setCurrentIndex(
                folder, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            cells = countedCells();
        }
    }
    if (cells.isEmpty()) {
        selected_path.reset();
        ok_btn->setEnabled(false);
    } else if (dialog_type == DialogType::DELETE_PROJECTS) {
        chooseDeletions(cells);
    } else {
        chooseFromCell(cells.first());
    }
    finishChoice();
}

void TalvoFileDialog::chooseDeletions(const QList<QTableWidgetItem *> &cells)
{
    for (QTableWidgetItem *cell : cells) {
        // A selected cell without a path is a folder. The dialog leaves the red multi-selection
        // mode, selects that row alone and makes the folder the choice, so that it can be opened.
        if (cell->data(TalvoTableWidgetItem::PathRole).toString().isEmpty()) {
            const QSignalBlocker blocker(directoryTable);
            directoryTable->setSelectionMode(QAbstractItemView::SingleSelection);
            setDeleteStyle(false);
            directoryTable->setCurrentItem(cell);
            directoryTable->clearSelection();
            directoryTable->selectRow(cell->row());
            selected_path = inCurrentDir(cell->text());
            ok_btn->setEnabled(true);
            return;
        }
    }
    // Otherwise every selected dictionary is to be deleted: the selection turns red, the field
    // lists their file names, and the first one becomes `selected_path`.
    directoryTable->setSelectionMode(QAbstractItemView::MultiSelection);
    setDeleteStyle(true);
    QStringList names;
    for (const QTableWidgetItem *cell : cells)
        names.append(QFileInfo(cell->data(TalvoTableWidgetItem::PathRole).toString()).fileName());
    setPathText(names.join(QStringLiteral(", ")));
    selected_path = cells.first()->data(TalvoTableWidgetItem::PathRole).toString();
    ok_btn->setEnabled(true);
}

void TalvoFileDialog::chooseFromCell(QTableWidgetItem *cell)
{
    const QString path = cell->data(TalvoTableWidgetItem::PathRole).toString();
    if (!path.isEmpty()) {
        selected_path = path;
        const QString name = QFileInfo(path).fileName();
        setPathText(name);
        showProjectInfoLabel(path);
        // The name is kept, so that the next listing of another folder can select the same
        // archive.
        if (dialog_type == DialogType::EXPORT_PROJECT)
            pelda_name = name;
    } else if (cell->data(TalvoTableWidgetItem::FolderRole).toBool()) {
        selected_path = inCurrentDir(cell->text());
        // The location kind names the folder in the field, the export kind keeps the typed name,
        // and the other kinds clear the field and the information panel.
        if (dialog_type == DialogType::PROJECT_LOCATION) {
            setPathText(cell->text());
        } else if (dialog_type != DialogType::EXPORT_PROJECT) {
            setPathText(QString());
            clearProjectInfoLabel();
        }
    } else {
        // For plain files, the first one is the choice and the field lists every selected name.
        selected_path = inCurrentDir(cell->text());
        QStringList names;
        for (const QTableWidgetItem *selected : countedCells())
            names.append(selected->text());
        setPathText(names.join(QStringLiteral(", ")));
    }
    ok_btn->setEnabled(true);
}

void TalvoFileDialog::finishChoice()
{
    if (selected_path) {
        const QString canonical = realPath(*selected_path);
        // `realPath` is empty for a path that does not exist; the choice is then dropped with a
        // warning that shows the cleaned path.
        if (canonical.isEmpty()) {
            const QString cleaned = QDir::cleanPath(*selected_path);
            selected_path.reset();
            ok_btn->setEnabled(false);
            pm.showWarning(QStringLiteral("Path Error"), QStringLiteral("<b>%1</b><br>%2")
                                                             .arg(tr("Path cannot be found."), cleaned.toHtmlEscaped()));
        } else {
            selected_path = canonical;
        }
    }
    setOkBtnText();
    if (dialog_type == DialogType::PROJECT_LOCATION)
        setPathText(selected_path ? *selected_path : QString());
}

void TalvoFileDialog::onTextChanged(const QString &text)
{
    if (dialog_type != DialogType::EXPORT_PROJECT)
        return;
    if (!text.isEmpty()) {
        const bool hasExtension = text.toLower().endsWith(QLatin1String(".pelda"));
        // The ending is normalised to lower case: "Foo.PELDA" and "Foo" both give "Foo.pelda".
        // Empty text keeps the previous `selected_path`.
        const QString file = inCurrentDir(hasExtension ? text.left(text.size() - 6) + QStringLiteral(".pelda")
                                                       : text + QStringLiteral(".pelda"));
        selected_path = file;
        pelda_name = QFileInfo(file).fileName();
    }
    // An existing file that reads as a dictionary is one the export would replace, so its details
    // are shown under the replace heading.
    const bool replaces = selected_path && QFileInfo(*selected_path).isFile()
                          && !pm.getProjectNameIdVersionSizeDatetime(*selected_path).name.isEmpty();
    if (replaces)
        showProjectInfoLabel(*selected_path);
    else
        hideProjectInfoLabel();
    if (selected_path)
        selectInTable(*selected_path);
    // OK needs a typed name and no pending `waiting_for_valid`.
    ok_btn->setEnabled(!text.isEmpty() && !waiting_for_valid);
    setOkBtnText();
}

void TalvoFileDialog::setPathText(const QString &text)
{
    // Blocked so that setting the field does not re-run `onTextChanged`.
    const QSignalBlocker blocker(dict_line_edit);
    dict_line_edit->setText(text);
}

void TalvoFileDialog::setDeleteStyle(bool deleting)
{
    directoryTable->setStyleSheet(
        deleting ? QStringLiteral("QTableWidget::item:selected { color: white; background-color: red; }")
                 : QStringLiteral("QTableWidget { color: palette(text); background-color: palette(base); }"));
}

QString TalvoFileDialog::inCurrentDir(const QString &name) const
{
    // A plain join with no cleaning; canonical form comes later from `realPath`.
    return current_dir + QLatin1Char('/') + name;
}

bool TalvoFileDialog::choiceIsFolder() const
{
    return selected_path && QFileInfo(*selected_path).isDir();
}

void TalvoFileDialog::setOkBtnText()
{
    if (!kind)
        return;
    // In non-folder kinds, a folder choice turns the button into "Open Folder"; `accept` compares
    // against that text in the export kind.
    if (!kind->isFolderKind() && ok_btn->isEnabled() && choiceIsFolder())
        ok_btn->setText(tr("Open Folder"));
    else
        ok_btn->setText(tr(kind->okText()));
}

bool TalvoFileDialog::selectInTable(const QString &file)
{
    const QSignalBlocker blocker(directoryTable);
    if (file.isEmpty()) {
        directoryTable->setCurrentItem(nullptr);
        return false;
    }
    const QString fileName = QFileInfo(file).fileName();
    const bool withExtension = dialog_type == DialogType::VIDEO_FILE || dialog_type == DialogType::MEDIA_FILE;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Video and media kinds match names with their extension, other kinds without it: "a.pelda" is
    // matched as "a".
    const QString name = withExtension || dot < 0 ? fileName : fileName.left(dot);
    QTableWidgetItem *match = nullptr;
    int matches = 0;
    for (int row = 0; row < directoryTable->rowCount(); ++row) {
        for (int column = 0; column < CHOOSER_COLUMNS; ++column) {
            QTableWidgetItem *item = directoryTable->item(row, column);
            if (item && item->text() == name) {
                match = item;
                ++matches;
            }
        }
    }
    // Only a name found in exactly one cell is selected; a name that appears twice, for example as
    // both title and file name, selects nothing.
    if (matches != 1)
        return false;
    directoryTable->setCurrentItem(match);
    return true;
}

QList<QPair<QString, QString>> TalvoFileDialog::projects() const
{
    // Paths given through `takeAnsweredChoice` take precedence over the table.
    if (!answered_projects.isEmpty())
        return answered_projects;
    QList<QPair<QString, QString>> chosen;
    const QList<QTableWidgetItem *> selected = directoryTable->selectedItems();
    for (const QTableWidgetItem *item : selected) {
        const QString path = item->data(TalvoTableWidgetItem::PathRole).toString();
        // Pairs of title and path come only from dictionary rows' project-name cells.
        if (item->column() == PROJECT_NAME_COL && !path.isEmpty())
            chosen.append({item->text(), path});
    }
    return chosen;
}

// ------------------------------------------------------------------ information

void TalvoFileDialog::showProjectInfoLabel(const QString &file)
{
    ProjectIdentity identity;
    // A missing file leaves the identity empty, and then both information labels are hidden.
    if (!file.isEmpty() && QFileInfo::exists(file))
        identity = pm.getProjectNameIdVersionSizeDatetime(file);
    const QString heading = dialog_type == DialogType::EXPORT_PROJECT
                                ? QStringLiteral("<i>%1</i>").arg(tr("Replace existing file (.pelda):"))
                                : QString();
    const QString when = identity.modified.isEmpty() ? QString() : pm.getCurrentDateTimeStr(identity.modified);
    file_info_lbl->setText(QStringLiteral("%1<br><b>%2</b><br>%3<br>%4<br>%5")
                               .arg(heading, identity.name.toHtmlEscaped(), identity.version.toHtmlEscaped(),
                                    QString::number(std::max(identity.signCount, 0)), when.toHtmlEscaped()));
    const bool shown = !identity.name.isEmpty();
    file_info_lbl->setVisible(shown);
    file_info_labels_lbl->setVisible(shown);
    if (!file.isEmpty())
        selectInTable(file);
}

void TalvoFileDialog::clearProjectInfoLabel()
{
    file_info_lbl->clear();
}

void TalvoFileDialog::hideProjectInfoLabel()
{
    file_info_lbl->hide();
    file_info_labels_lbl->hide();
}

// ------------------------------------------------------------------ views and geometry

void TalvoFileDialog::setViewMode()
{
    if (!kind)
        return;
    const int mode = getSettings()->value(kind->viewModeKey(), 1).toInt();
    // Checking a button also fires its toggled handler; any stored value other than 1 means detail
    // view, and it is stored back as 0.
    if (mode == 1) {
        list_btn->setChecked(true);
        showListView();
    } else {
        detail_btn->setChecked(true);
        showDetailedView();
    }
    storeViewMode(mode == 1 ? 1 : 0);
}

void TalvoFileDialog::showListView()
{
    if (!kind)
        return;
    directoryTable->horizontalHeader()->hide();
    for (int column = 0; column < CHOOSER_COLUMNS; ++column)
        directoryTable->setColumnHidden(column, column != kind->countedColumn());
    resizeColumnsToContents();
}

void TalvoFileDialog::showDetailedView()
{
    if (!kind)
        return;
    directoryTable->horizontalHeader()->show();
    for (int column = 0; column < CHOOSER_COLUMNS; ++column) {
        // Dictionary kinds show every column; file kinds show only name, size and date.
        const bool shown = kind->isDictionaryKind() || column == FILE_NAME_COL || column == SIZE_COL || column == DATE_COL;
        directoryTable->setColumnHidden(column, !shown);
    }
    resizeColumnsToContents();
}

void TalvoFileDialog::storeViewMode(int mode) const
{
    if (kind)
        getSettings()->setValue(kind->viewModeKey(), mode);
}

void TalvoFileDialog::setDlgGeometry()
{
    if (!kind)
        return;
    const auto settings = getSettings();
    const QByteArray geometry = settings->value(kind->geometryKey()).toByteArray();
    // Geometry and splitter state are stored for each kind; an empty value leaves the present
    // layout unchanged.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = settings->value(kind->splitterKey()).toByteArray();
    if (!state.isEmpty())
        splitter->restoreState(state);
    // The places list keeps the width shared by every kind.
    fitSidebar(settings->value(QLatin1String(SIDEBAR_WIDTH_KEY), SIDEBAR_DEFAULT_WIDTH).toInt());
}

void TalvoFileDialog::fitSidebar(int width)
{
    sidebar->setFixedWidth(width);
    // The table gets the rest of the splitter, at least MIN_PANE_WIDTH: a 600-pixel splitter with
    // a 150 sidebar and a 5-pixel handle gives 445.
    splitter->setSizes({width, std::max(MIN_PANE_WIDTH, splitter->width() - width - splitter->handleWidth())});
}

void TalvoFileDialog::storeGeometry() const
{
    if (!kind)
        return;
    const auto settings = getSettings();
    settings->setValue(kind->geometryKey(), saveGeometry());
    settings->setValue(kind->splitterKey(), splitter->saveState());
    // Written at once rather than left for later.
    settings->sync();
}

void TalvoFileDialog::setTabOrders()
{
    // The tab order ends back at the folder combo, so Tab cycles through the dialog.
    const QList<QWidget *> order{directoryCombo, back_btn,       forward_btn, up_btn, list_btn,  detail_btn,
                                 sidebar,        directoryTable, dict_line_edit, ok_btn, cancel_btn, directoryCombo};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

// ------------------------------------------------------------------ events

void TalvoFileDialog::showEvent(QShowEvent *event)
{
    // Pending events are handled before the state from an earlier showing is reset.
    QCoreApplication::processEvents();
    pelda_name.clear();
    selected_path.reset();
    waiting_for_valid = false;
    directoryTable->clearContents();
    directoryTable->setRowCount(0);
    clearProjectInfoLabel();
    hideProjectInfoLabel();
    if (dialog_type != DialogType::EXPORT_PROJECT)
        setPathText(QString());
    // The history belongs to one showing; the set-up's listing is not in it.
    m_history.clearHistory();
    setupSidebar();
    setTabOrders();
    // The sidebar's fixed width is also its minimum width, so this re-applies the stored or
    // dragged width.
    fitSidebar(sidebar->minimumWidth());
    // The dialog is centred over the active window, unless that window is the dialog itself.
    if (QWidget *active = QApplication::activeWindow(); active && active != this)
        move(active->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TalvoFileDialog::hideEvent(QHideEvent *event)
{
    // Stores this kind's geometry and ends the showing's history.
    storeGeometry();
    m_history.clearHistory();
    updateHistoryButtons();
    hideProjectInfoLabel();
    QDialog::hideEvent(event);
}

void TalvoFileDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Enter, Return and Space are always consumed: they accept only when OK is enabled, and never
    // while the folder combo has focus.
    if (key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Space) {
        // Return in the folder list lists the folder typed there; nothing more.
        const bool inFolderList = focusWidget() && (focusWidget() == directoryCombo || directoryCombo->isAncestorOf(focusWidget()));
        if (ok_btn->isEnabled() && !inFolderList)
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TalvoFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    // In the location kind, Return on a folder row lists that folder without recording history;
    // otherwise it accepts when OK is enabled. Either way the key is consumed.
    if (watched == directoryTable && event->type() == QEvent::KeyPress && dialog_type == DialogType::PROJECT_LOCATION) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Enter || key == Qt::Key_Return) {
            const QTableWidgetItem *current = directoryTable->currentItem();
            if (current && current->data(TalvoTableWidgetItem::FolderRole).toBool())
                listWithoutHistory(realPath(inCurrentDir(current->text())));
            else if (ok_btn->isEnabled())
                accept();
            return true;
        }
    }
    if (watched == splitter->handle(1)) {
        // A press loosens the sidebar's width limits so the handle can move; the release fixes the
        // dragged width and stores it for every kind.
        if (event->type() == QEvent::MouseButtonPress) {
            sidebar->setMinimumWidth(MIN_PANE_WIDTH);
            sidebar->setMaximumWidth(std::max(MIN_PANE_WIDTH, splitter->width() - MIN_PANE_WIDTH));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            fitSidebar(sidebar->width());
            directoryTable->setMinimumWidth(MIN_PANE_WIDTH);
            getSettings()->setValue(QLatin1String(SIDEBAR_WIDTH_KEY), sidebar->width());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ------------------------------------------------------------------ acceptance

void TalvoFileDialog::accept()
{
    // Paths are gathered from the file-name cells of the selected rows before any check, so they
    // are set even when the dialog stays open.
    selected_paths.clear();
    const QList<QTableWidgetItem *> selected = directoryTable->selectedItems();
    for (const QTableWidgetItem *item : selected) {
        if (item->column() == FILE_NAME_COL)
            selected_paths.append(inCurrentDir(item->text()));
    }
    if (!selected_path)
        return;
    const bool folder = choiceIsFolder();
    if (dialog_type == DialogType::PROJECT_LOCATION && folder) {
        QDialog::accept();
        return;
    }
    // A folder is entered rather than returned; in the export kind only when the button reads
    // "Open Folder", so an export into a chosen folder still closes.
    if (folder && (dialog_type != DialogType::EXPORT_PROJECT || ok_btn->text() == tr("Open Folder"))) {
        navigateTo(*selected_path);
        return;
    }
    if (kind && kind->isArchiveKind()) {
        // Archive kinds build the path from the field, adding ".pelda" when the text does not
        // already end in it (case ignored), unless `waiting_for_valid` holds an earlier path. The
        // folder is stored as the last import/export folder.
        if (!waiting_for_valid) {
            const QString text = dict_line_edit->text();
            selected_path = text.endsWith(QLatin1String(".pelda"), Qt::CaseInsensitive)
                                ? inCurrentDir(text)
                                : inCurrentDir(text + QStringLiteral(".pelda"));
        }
        const auto settings = getSettings();
        settings->setValue(QStringLiteral("lastImportExportDir"), QFileInfo(*selected_path).path());
        settings->sync();
    }
    QDialog::accept();
}

bool TalvoFileDialog::takeAnsweredChoice(const QStringList &paths)
{
    // An empty list, or an empty first path, is refused, and the state is left as it was.
    if (paths.isEmpty() || paths.first().isEmpty())
        return false;
    const auto cleaned = [](const QString &path) {
        const QString canonical = realPath(path);
        // An existing path is canonicalised; any other path is only cleaned, with backslashes
        // turned into slashes.
        return canonical.isEmpty() ? QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')))
                                   : canonical;
    };
    selected_path = cleaned(paths.first());
    selected_paths.clear();
    for (const QString &path : paths)
        selected_paths.append(cleaned(path));
    answered_projects.clear();
    // The deletion kind also records each dictionary's name for `projects`.
    if (dialog_type == DialogType::DELETE_PROJECTS) {
        for (const QString &path : std::as_const(selected_paths))
            answered_projects.append({pm.getProjectNameIdVersionSizeDatetime(path).name, path});
    }
    if (kind && kind->isArchiveKind())
        getSettings()->setValue(QStringLiteral("lastImportExportDir"), QFileInfo(*selected_path).path());
    return true;
}

QString TalvoFileDialog::realPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Backslashes become slashes and runs of slashes collapse before canonicalising; the result is
    // empty when the path does not exist, and "/a//b/../c" gives "/a/c" if it does.
    const QString canonical = QFileInfo(collapseSlashes(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))))
                                  .canonicalFilePath();
    return canonical;
}

#include "moc_talvo_file_dialog.cpp"
