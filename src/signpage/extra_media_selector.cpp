/*
 * Implements the strip of a sign's extra videos and pictures, with the controls to add them and
 * mark them for deletion. onModelReset loads the sign's extra media and sorts each file into
 * videos, pictures, or unlisted records (files that are missing or of no known kind). Videos are
 * listed before pictures. Clicking an item shows its path, sets the trash look, and emits
 * loadMediaFile. In editing mode, added files go into the video and picture lists and `new_media`,
 * and trash toggles add paths to or remove them from `deleted_media`. getSignData writes the
 * listed files that are not marked deleted, plus every unlisted record. dirty compares the listed
 * paths with the stored sign's.
 */
#include "signpage/extra_media_selector.h"

#include "manager/project_manager.h"
#include "model/sign_data.h"
#include "signpage/media_choice.h"
#include "signpage/media_kind.h"
#include "signpage/q_label_elided_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

namespace {

// Each item takes a 20-pixel square grid cell; the reserves are the pixels left for the add and
// trash buttons: 30 outside editing and 90 while editing.
constexpr int kGrid = 20;
constexpr int kIcon = 18;
constexpr int kButtonsReserve = 30;
constexpr int kEditingReserve = 90;
constexpr int kRecordRole = Qt::UserRole;

ExtraMediaRecord recordOf(const ExtraMediaFile &file)
{
    return ExtraMediaRecord{file.id, file.path, file.hash, file.media_object};
}

ExtraMediaRecord recordOf(const QListWidgetItem *item)
{
    return item->data(kRecordRole).value<ExtraMediaRecord>();
}

QString buttonBackground(const QPalette &palette)
{
    return QStringLiteral("background-color: %1").arg(palette.color(QPalette::Button).name());
}

// Writes the diagnostic line of a sign whose extra media all are missing.
void reportAllMissing(const QList<ExtraMediaFile> &files)
{
    QStringList paths;
    for (const ExtraMediaFile &file : files)
        paths << file.path;
    // Printed when the sign has extra media records but none of them is a listable file on disk.
    std::printf("Why when empty extra media list? Database corrupted??? %s\n", qPrintable(paths.join(QStringLiteral(", "))));
    std::fflush(stdout);
}

} // namespace

ExtraMediaSelector::ExtraMediaSelector(ProjectManager *manager, QWidget *parent)
    : QWidget(parent)
    , pm(manager)
{
    setObjectName(QStringLiteral("ExtraMediaSelector"));
    setMinimumWidth(20);
    buildList();
    buildButtons();
    buildLayout();
    // The label and both buttons stay hidden until enterEditingMode, and trash stays disabled
    // until an item is clicked or added.
    file_label->hide();
    addVideoBtn->hide();
    trashBtn->hide();
    trashBtn->setEnabled(false);
    if (pm)
        connect(pm, &ProjectManager::project_closed, this, &ExtraMediaSelector::onProjectClosed);
}

// ---- construction -----------------------------------------------------------

void ExtraMediaSelector::buildList()
{
    media_list = new QListWidget(this);
    media_list->setObjectName(QStringLiteral("media_list"));
    media_list->setViewMode(QListView::IconMode);
    media_list->setFocusPolicy(Qt::NoFocus);
    media_list->setResizeMode(QListView::Adjust);
    media_list->setSelectionMode(QAbstractItemView::SingleSelection);
    media_list->setWrapping(true);
    media_list->setFlow(QListView::LeftToRight);
    media_list->setMovement(QListView::Static);
    // Scroll bars are off because adjustListSize fits the height to every row.
    media_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    media_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width follows the strip; the height is fitted to the rows.
    media_list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    media_list->setFixedHeight(kGrid);
    media_list->setIconSize(QSize(kIcon, kIcon));
    media_list->setGridSize(QSize(kGrid, kGrid));
    media_list->setFrameShape(QFrame::NoFrame);
    // The list is painted in the palette's button colour.
    media_list->setStyleSheet(QStringLiteral("QListWidget{%1}").arg(buttonBackground(palette())));
    connect(media_list, &QListWidget::itemClicked, this, &ExtraMediaSelector::onMediaItemClicked);
}

void ExtraMediaSelector::buildButtons()
{
    file_label = new QLabelElidedText(this);
    file_label->setObjectName(QStringLiteral("file_label"));
    file_label->setAlignment(Qt::AlignCenter);
    file_label->setFixedHeight(file_label->fontMetrics().height() + 4);
    addVideoBtn = new QPushButton(QIcon(QStringLiteral(":/add.png")), QString(), this);
    addVideoBtn->setObjectName(QStringLiteral("addVideoBtn"));
    addVideoBtn->setFlat(true);
    addVideoBtn->setFixedSize(addVideoBtn->sizeHint());
    connect(addVideoBtn, &QPushButton::clicked, this, &ExtraMediaSelector::onAddNewMedia);
    trashBtn = new QToolButton(this);
    trashBtn->setObjectName(QStringLiteral("trashBtn"));
    trashBtn->setIcon(QIcon(QStringLiteral(":/trash20.png")));
    trashBtn->setCheckable(true);
    trashBtn->setAutoRaise(true);
    trashBtn->setFixedSize(trashBtn->sizeHint());
    // Every toggle of the trash button marks or unmarks the current media; changes made from code
    // go through setTrashLook, which blocks this signal.
    connect(trashBtn, &QToolButton::toggled, this, &ExtraMediaSelector::onMediaDelete);
    setToolTips();
}

void ExtraMediaSelector::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(file_label);
    controlRow = new QHBoxLayout;
    controlRow->setSizeConstraint(QLayout::SetNoConstraint);
    controlRow->setContentsMargins(2, 2, 2, 2);
    controlRow->setSpacing(0);
    controlRow->addWidget(media_list, 100, Qt::AlignLeft);
    controlRow->addStretch();
    controlRow->addWidget(addVideoBtn, 0, Qt::AlignRight | Qt::AlignTop);
    controlRow->addWidget(trashBtn, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(controlRow);
}

void ExtraMediaSelector::setToolTips()
{
    addVideoBtn->setToolTip(tr("Add media"));
    trashBtn->setToolTip(trashBtn->isChecked() ? tr("Keep media") : tr("Delete media"));
}

void ExtraMediaSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setToolTips();
    QWidget::changeEvent(event);
}

// ---- looks ---------------------------------------------------------------------

void ExtraMediaSelector::setLabelStyle(const QString &style)
{
    file_label->setStyleSheet(style);
}

void ExtraMediaSelector::setTrashLook(bool checked, const QString &background, const QString &toolTip)
{
    // Blocking signals keeps these look-only changes from re-entering onMediaDelete through the
    // toggled signal.
    const QSignalBlocker blocker(trashBtn);
    trashBtn->setChecked(checked);
    trashBtn->setStyleSheet(background);
    trashBtn->setToolTip(toolTip);
}

void ExtraMediaSelector::setNormalView()
{
    setLabelStyle(QStringLiteral("color: %1").arg(palette().color(QPalette::Text).name()));
    setTrashLook(false, buttonBackground(palette()), tr("Delete media"));
    Q_EMIT deletedOverlay(false);
    update();
}

void ExtraMediaSelector::setDeletedView()
{
    setLabelStyle(QStringLiteral("color: red; text-decoration: line-through;"));
    setTrashLook(true, QStringLiteral("background-color: red"), tr("Keep media"));
    Q_EMIT deletedOverlay(true);
    update();
}

void ExtraMediaSelector::setNewView()
{
    setLabelStyle(QStringLiteral("color: red"));
    // Unchecks trash only when it is checked, so a new file never looks marked for deletion.
    if (trashBtn->isChecked())
        setTrashLook(false, buttonBackground(palette()), tr("Delete media"));
    Q_EMIT deletedOverlay(false);
    update();
}

void ExtraMediaSelector::setTrashBtnStyle(bool flag)
{
    // Keeps the current tooltip and changes only the checked state and background.
    setTrashLook(flag, flag ? QStringLiteral("background-color: red") : QString(), trashBtn->toolTip());
}

// ---- the list ---------------------------------------------------------------------

std::optional<bool> ExtraMediaSelector::isVideo(const QString &path)
{
    return MediaKind::isVideo(path);
}

std::optional<bool> ExtraMediaSelector::isPicture(const QString &path)
{
    return MediaKind::isPicture(path);
}

void ExtraMediaSelector::setItemIcons(QListWidgetItem *item, bool deleted) const
{
    // A path of unknown kind gets the picture icon. Resource names follow the pattern
    // ":/video24_selected_deleted.png".
    const bool video = isVideo(recordOf(item).path).value_or(false);
    const QString kind = video ? QStringLiteral("video24") : QStringLiteral("picture24");
    const QString mark = deleted ? QStringLiteral("_deleted") : QString();
    QIcon icon;
    icon.addFile(QStringLiteral(":/%1%2.png").arg(kind, mark), QSize(), QIcon::Normal);
    icon.addFile(QStringLiteral(":/%1_selected%2.png").arg(kind, mark), QSize(), QIcon::Selected);
    item->setIcon(icon);
}

QListWidgetItem *ExtraMediaSelector::makeItem(const ExtraMediaRecord &record) const
{
    auto *item = new QListWidgetItem;
    item->setData(kRecordRole, QVariant::fromValue(record));
    item->setToolTip(record.path);
    setItemIcons(item, false);
    return item;
}

QListWidgetItem *ExtraMediaSelector::itemFor(const QString &path) const
{
    // Linear search; returns the first item whose path matches, or null when none does.
    for (int row = 0; row < media_list->count(); ++row) {
        if (recordOf(media_list->item(row)).path == path)
            return media_list->item(row);
    }
    return nullptr;
}

void ExtraMediaSelector::clearMediaList()
{
    media_list->clear();
}

void ExtraMediaSelector::setupMediaList(const QList<ExtraMediaRecord> &videos, const QList<ExtraMediaRecord> &pictures)
{
    for (const ExtraMediaRecord &record : videos)
        media_list->addItem(makeItem(record));
    for (const ExtraMediaRecord &record : pictures)
        media_list->addItem(makeItem(record));
    adjustListSize();
}

void ExtraMediaSelector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adjustListSize();
}

void ExtraMediaSelector::adjustListSize()
{
    const QMargins margins = controlRow->contentsMargins();
    // The list's minimum width is set to the room left beside the buttons, and the height is
    // derived from it. For example, width 100 gives 5 columns, and 7 items give (7/5 + 1) × 20 =
    // 40 pixels. The minimum is then lowered to 20 again so the strip can still shrink later.
    const int w = width() - margins.left() - margins.right() - (editing ? kEditingReserve : kButtonsReserve);
    if (w <= 0)
        return;
    media_list->setMinimumWidth(w);
    media_list->setGridSize(QSize(kGrid, kGrid));
    const int columns = qMax(1, media_list->width() / kGrid);
    const int height = (media_list->count() / columns + 1) * kGrid;
    if (media_list->height() != height)
        media_list->setFixedHeight(height);
    media_list->setMinimumWidth(20);
}

QList<ExtraMediaRecord> ExtraMediaSelector::media() const
{
    // Videos before pictures, the same order as the strip; records marked deleted are still
    // included.
    return new_extra_videos + new_extra_pictures;
}

QStringList ExtraMediaSelector::media_filenames() const
{
    QStringList paths;
    for (const ExtraMediaRecord &record : media())
        paths << record.path;
    // Sorted so that dirty() can compare it with storedListablePaths as a plain list.
    paths.sort();
    return paths;
}

// ---- clicks and marks ----------------------------------------------------------------

void ExtraMediaSelector::onMediaItemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    media_list->setCurrentItem(item);
    const ExtraMediaRecord record = recordOf(item);
    current_media = record.media_object;
    file_label->setText(record.path);
    // A path marked deleted takes the deleted look even when it was added in this session.
    if (deleted_media.contains(record.path))
        setDeletedView();
    else if (new_media.contains(record.path))
        setNewView();
    else
        setNormalView();
    Q_EMIT loadMediaFile(current_media);
    if (!trashBtn->isEnabled())
        trashBtn->setEnabled(true);
}

void ExtraMediaSelector::onMediaDelete(bool checked)
{
    // Does nothing until an item has been clicked or added, because there is no current media yet.
    if (!current_media)
        return;
    const QString path = current_media->filename();
    if (checked) {
        // A path is added only once, so repeated toggles never duplicate it.
        if (!deleted_media.contains(path))
            deleted_media << path;
        if (pm)
            pm->extraMediaRemoved();
        setDeletedView();
    } else {
        deleted_media.removeAll(path);
        if (pm)
            pm->extraMediaAdded();
        setNormalView();
    }
    if (QListWidgetItem *item = itemFor(path))
        setItemIcons(item, checked);
    Q_EMIT deletedOverlay(checked);
}

void ExtraMediaSelector::onDeleteSign(bool flag)
{
    // Deleting the sign disables the strip and marks the current media. Undoing it unmarks that
    // media and also drops every other deletion mark.
    setEnabled(!flag);
    onMediaDelete(flag);
    if (!flag)
        deleted_media.clear();
}

// ---- adding ----------------------------------------------------------------------------

void ExtraMediaSelector::warnDuplicate(const QString &file) const
{
    if (!pm)
        return;
    // The file name is escaped because the warning text is HTML. A file already marked for
    // deletion gets an extra line saying so.
    QString text = QStringLiteral("<strong>%1</strong><br><br>%2")
                       .arg(file.toHtmlEscaped(), tr("Media file already added to this sign"));
    if (deleted_media.contains(file))
        text = QStringLiteral("%1<br>%2").arg(text, tr("Media file marked for deletion"));
    pm->showWarning(tr("Duplicate file"), text);
}

ExtraMediaRecord ExtraMediaSelector::newRecord(const QString &file) const
{
    ExtraMediaRecord record;
    // Without a manager the id comes from "n" and the hash stays empty.
    record.id = JsonStore::fromQString(pm ? pm->getTempId() : QStringLiteral("n"));
    record.path = file;
    record.hash = pm ? pm->getHash(file) : QString();
    const QString type = isPicture(file).value_or(false) ? QStringLiteral("ex_picture") : QStringLiteral("ex_video");
    record.media_object = MediaObject(file, type, QVariant(), std::nullopt, 0, QVariant(), record.hash);
    return record;
}

void ExtraMediaSelector::insertNewItem(QListWidgetItem *item, bool picture)
{
    int row = media_list->count();
    // A new video goes just before the first picture, keeping videos ahead of pictures; a new
    // picture, or a video when no picture is listed, goes at the end.
    if (!picture) {
        for (int index = 0; index < media_list->count(); ++index) {
            if (recordOf(media_list->item(index)).media_object.mediatype() == QLatin1String("ex_picture")) {
                row = index;
                break;
            }
        }
    }
    media_list->insertItem(row, item);
}

void ExtraMediaSelector::onAddNewMedia()
{
    if (!mediaChoice)
        return;
    // The player is paused, and pending events are handled, before the chooser opens and waits for
    // an answer.
    mediaChoice->pauseVideo();
    QCoreApplication::processEvents();
    const std::optional<MediaChoiceAnswer> answer = mediaChoice->getMediaFile(QStringLiteral("ex_media"));
    // Only responses 3 and 4 with a file name go on; any other answer leaves the strip unchanged.
    if (!answer || answer->filename.isEmpty() || (answer->response != 3 && answer->response != 4))
        return;
    const QString file = answer->filename;
    // The duplicate check covers every listed path, including files marked for deletion, so a
    // deleted file cannot be added again while it is still listed.
    if (media_filenames().contains(file)) {
        warnDuplicate(file);
        return;
    }
    new_media << file;
    file_label->setText(file);
    const ExtraMediaRecord record = newRecord(file);
    const bool picture = isPicture(file).value_or(false);
    (picture ? new_extra_pictures : new_extra_videos).append(record);
    if (pm)
        pm->extraMediaAdded();
    trashBtn->setEnabled(true);
    setNewView();
    QListWidgetItem *item = makeItem(record);
    insertNewItem(item, picture);
    adjustListSize();
    // Selecting the new item shows its path, gives it the new look, and emits loadMediaFile for
    // it.
    onMediaItemClicked(item);
}

// ---- panel protocol -----------------------------------------------------------------------

bool ExtraMediaSelector::listable(const QString &path)
{
    // A path is listable only when it names an existing regular file that MediaKind knows as a
    // video or a picture.
    if (!QFileInfo(path).isFile())
        return false;
    return isVideo(path).value_or(false) || isPicture(path).value_or(false);
}

void ExtraMediaSelector::onModelReset(const SignPtr &sign)
{
    clearMediaList();
    file_label->clear();
    new_extra_videos.clear();
    new_extra_pictures.clear();
    unlisted_media.clear();
    deleted_media.clear();
    if (sign) {
        for (const ExtraMediaFile &file : sign->extra_media_files) {
            // Missing files and files of unknown kind are not shown, but they are kept as records
            // in `unlisted_media` for getSignData.
            if (!listable(file.path))
                unlisted_media << recordOf(file);
            else if (isVideo(file.path).value_or(false))
                new_extra_videos << recordOf(file);
            else
                new_extra_pictures << recordOf(file);
        }
        if (!sign->extra_media_files.isEmpty() && media().isEmpty())
            reportAllMissing(sign->extra_media_files);
    }
    setupMediaList(new_extra_videos, new_extra_pictures);
    setNormalView();
}

Json ExtraMediaSelector::getSignData() const
{
    Json files = Json::array();
    for (const ExtraMediaRecord &record : media()) {
        if (!deleted_media.contains(record.path))
            files.push_back(SignData::extraMediaEntry(record.id, record.path, record.hash, record.media_object));
    }
    // Media the strip could not show are kept as they are, so that a save
    // neither drops them nor removes their files.
    for (const ExtraMediaRecord &record : unlisted_media)
        files.push_back(SignData::extraMediaEntry(record.id, record.path, record.hash, record.media_object));
    Json data = Json::object();
    data["extraMediaFiles"] = std::move(files);
    return data;
}

QStringList ExtraMediaSelector::storedListablePaths() const
{
    QStringList paths;
    // The paths of the stored sign that the strip can list, sorted; empty without a manager or a
    // sign.
    if (pm && pm->sign) {
        for (const ExtraMediaFile &file : pm->sign->extra_media_files) {
            if (listable(file.path))
                paths << file.path;
        }
    }
    paths.sort();
    return paths;
}

bool ExtraMediaSelector::dirty() const
{
    // Dirty when anything is marked for deletion, or when the listed paths differ from the stored
    // sign's listable paths, whether through an added or a removed file.
    return !deleted_media.isEmpty() || media_filenames() != storedListablePaths();
}

void ExtraMediaSelector::enterEditingMode()
{
    // Set before adjustListSize so the wider editing reserve leaves room for the buttons that are
    // about to show.
    editing = true;
    new_media.clear();
    deleted_media.clear();
    addVideoBtn->show();
    trashBtn->show();
    file_label->show();
    adjustListSize();
}

void ExtraMediaSelector::leaveEditingMode()
{
    // Reloads from the manager's stored sign, which drops every unsaved addition and deletion mark
    // before the controls are hidden.
    onModelReset(pm ? pm->sign : SignPtr());
    editing = false;
    setEnabled(true);
    addVideoBtn->hide();
    trashBtn->setEnabled(false);
    trashBtn->hide();
    file_label->hide();
    setTrashBtnStyle(false);
    current_media.reset();
    deleted_media.clear();
    // Emitted with no media after the strip has been reset.
    Q_EMIT loadMediaFile(std::nullopt);
}

void ExtraMediaSelector::onProjectClosed()
{
    // Clears the list, the selection, and the deletion marks; the video, picture, and unlisted
    // records are replaced at the next onModelReset.
    clearMediaList();
    editing = false;
    current_media.reset();
    deleted_media.clear();
}

#include "moc_extra_media_selector.cpp"
