/*
 * Shows the two files of one media row side by side in Player widgets, with a decision button and
 * a link button between them and an HTML table of each file's facts underneath. The constructor
 * builds the layout and adds the dialog to host.mediaViewers(). showEvent starts playback and
 * sizes the dialog. The decision button calls host.decide, asks the host for the new paths and
 * replays them. done() and closeEvent both call releasePlayers, which frees the players once and
 * removes the dialog from the host's list. At each startPlay, item's merge_state decides which
 * file the primary player plays and how the facts are coloured.
 */
#include "merge/player_dialog.h"

#include "merge/media_comparison.h"
#include "merge/media_comparison_host.h"
#include "merge/merge_node.h"
#include "model/picture_wrapper.h"
#include "model/video_wrapper.h"
#include "signpage/media_kind.h"
#include "signpage/video_widget_vlc.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Room between the two facts labels, and taken off the width for the media.
constexpr int playerDialogFactsGap = 32;
// The decision button's fixed width, which sets the width of the middle column.
constexpr int playerDialogButtonWidth = 40;
constexpr int playerDialogLinkSize = 32;
// The decision button stays this much shorter than the players.
constexpr int playerDialogButtonInset = 24;

// One table row: the label cell is padded with four non-breaking spaces before the value cell.
QString playerDialogFactRow(const QString &label, const QString &value)
{
    return QStringLiteral("<tr><td>%1&nbsp;&nbsp;&nbsp;&nbsp;</td><td>%2</td></tr>").arg(label, value);
}

// Kilobytes rounded to the nearest whole number, halves to the even one.
QString playerDialogKilobytes(qint64 bytes)
{
    // Under the default rounding mode, 1536 bytes (1.5 KB) shows as "2 KB" and 2560 bytes (2.5 KB)
    // as "2 KB".
    return QString::number(qint64(std::nearbyint(double(bytes) / 1024))) + QStringLiteral(" KB");
}

} // namespace

PlayerDialog::PlayerDialog(const QString &sPath, const QString &pPath, MergeNode *item, MediaComparisonHost &host,
                           QWidget *parent)
    : QDialog(parent)
    , s_path(sPath)
    , p_path(pPath)
    , item(item)
    , host(host)
{
    setObjectName(QStringLiteral("PlayerDialog"));
    setStyleSheet(QStringLiteral("QDialog{background-color: white;}"));
    setWindowTitle(QStringLiteral(" "));
    // releasePlayers removes the dialog from this list again.
    host.mediaViewers().append(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    // The player row takes stretch 1, so extra height goes to the players and not to the facts or
    // buttons.
    layout->addLayout(buildPlayerRow(), 1);
    layout->addLayout(buildFactsRow());
    layout->addStretch();
    btnBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    btnBox->setObjectName(QStringLiteral("btnBox"));
    btnBox->button(QDialogButtonBox::Ok)->setText(tr("Close"));
    connect(btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(btnBox);

    // Computed after the widgets exist because both branches set the decision button's icon; when
    // the files are the same, pressing the button does nothing (see onMergeStateBtnPressed).
    same_files = sameFiles();
    if (same_files) {
        merge_state_btn->setIcon(iconAtLineHeight(QStringLiteral(":/equals.png")));
        merge_state_btn->setToolTip(tr("same; no differences"));
    } else {
        merge_state_btn->setIcon(getIcon(item));
    }
    connect(merge_state_btn, &QPushButton::clicked, this, &PlayerDialog::onMergeStateBtnPressed);
    // Only the secondary path is checked; a path whose kind is unknown counts as not a video,
    // which hides the button.
    link_btn->setVisible(MediaKind::isVideo(s_path).value_or(false));
    // A press of the button pauses both players first; the constructor's own call below passes
    // false.
    connect(link_btn, &QPushButton::clicked, this, [this] { onLinkPlayers(true); });
    // players_linked starts false and is toggled here, so when both files are present the players
    // start linked.
    if (!s_path.isEmpty() && !p_path.isEmpty())
        onLinkPlayers(false);
}

QLayout *PlayerDialog::buildPlayerRow()
{
    s_player = new Player(&host.manager(), false, this);
    s_player->setObjectName(QStringLiteral("s_player"));
    p_player = new Player(&host.manager(), false, this);
    p_player->setObjectName(QStringLiteral("p_player"));
    for (Player *player : {s_player.get(), p_player.get()})
        player->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    merge_state_btn = new QPushButton(this);
    merge_state_btn->setObjectName(QStringLiteral("merge_state_btn"));
    merge_state_btn->setFlat(true);
    merge_state_btn->setFixedWidth(playerDialogButtonWidth);
    merge_state_btn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The icon side matches the font's line height, the same height iconAtLineHeight scales
    // pictures to.
    const int iconSide = fontMetrics().height();
    merge_state_btn->setIconSize(QSize(iconSide, iconSide));

    link_btn = new QPushButton(this);
    link_btn->setObjectName(QStringLiteral("link_btn"));
    link_btn->setFlat(true);
    link_btn->setFixedSize(playerDialogLinkSize, playerDialogLinkSize);
    link_btn->setIcon(QIcon(QStringLiteral(":/disconnect.png")));
    link_btn->setIconSize(QSize(playerDialogLinkSize - 8, playerDialogLinkSize - 8));

    auto *middle = new QVBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(merge_state_btn, 0, Qt::AlignHCenter);
    middle->addWidget(link_btn, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Each player gets stretch 2 and the middle column gets 1, so the players share most of the
    // width equally.
    row->addWidget(s_player, 2);
    row->addLayout(middle, 1);
    row->addWidget(p_player, 2);
    return row;
}

QLayout *PlayerDialog::buildFactsRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(playerDialogFactsGap);
    // Loops over the addresses of the two members so that both labels are created and configured
    // the same way.
    for (QLabel **label : {&s_file_info_lbl, &p_file_info_lbl}) {
        *label = new QLabel(this);
        (*label)->setTextFormat(Qt::RichText);
        (*label)->setWordWrap(true);
        (*label)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        (*label)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(*label, 1);
    }
    s_file_info_lbl->setObjectName(QStringLiteral("s_file_info_lbl"));
    p_file_info_lbl->setObjectName(QStringLiteral("p_file_info_lbl"));
    return row;
}

bool PlayerDialog::sameFiles() const
{
    // Either path empty means the files are not the same; file names are compared before the
    // content comparison in MediaComparison::sameFiles.
    return !s_path.isEmpty() && !p_path.isEmpty() && QFileInfo(s_path).fileName() == QFileInfo(p_path).fileName()
           && MediaComparison::sameFiles(s_path, p_path);
}

// ---- playing ---------------------------------------------------------------------

void PlayerDialog::showEvent(QShowEvent *event)
{
    // Playback starts only once the dialog is shown, and each show runs startPlay again.
    QDialog::showEvent(event);
    startPlay(s_path, p_path, item);
    resize(suggestedSize());
    // resize() above fires resizeEvent while shown_height is still -1 on the first show, so that
    // event is ignored; later resizes are measured from this height.
    shown_height = height();
    // Restores the application's override cursor once the dialog has been shown.
    QApplication::restoreOverrideCursor();
}

void PlayerDialog::startPlay(const QString &sPath, const QString &pPath, MergeNode *node)
{
    // The paths and node are stored even when the players are gone, so later calls still see them.
    s_path = sPath;
    p_path = pPath;
    item = node;
    // The QPointers become null after releasePlayers has scheduled the players for deletion.
    if (!s_player || !p_player)
        return;
    setWidgetStyles();
    setFileInfo(Side::Secondary);
    setFileInfo(Side::Primary);
    // Probing a video lets events through: the dialog may have closed.
    if (!s_player || !p_player)
        return;
    // On an accepted row both players play the secondary file, the one the merged dictionary
    // takes.
    const bool accepted = item && item->merge_state == MERGE_ACCEPTED;
    s_player->playFile(s_path);
    p_player->playFile(accepted ? s_path : p_path);
    // Both seek sliders go back to the start.
    for (Player *player : {s_player.get(), p_player.get()})
        player->seek_slider->setValue(0);
}

void PlayerDialog::setWidgetStyles()
{
    // A rejected row disables the secondary player and greys its facts; the primary player is
    // always enabled.
    const bool rejected = item && item->merge_state == MERGE_REJECTED;
    s_player->setEnabled(!rejected);
    p_player->setEnabled(true);
    s_file_info_lbl->setStyleSheet(rejected ? QStringLiteral("color: gray;") : QString());
}

void PlayerDialog::setFileInfo(Side side)
{
    if (side == Side::Secondary) {
        s_file_info_lbl->setText(fileFacts(s_path));
        return;
    }
    // On an accepted row the primary side lists the secondary file's facts, in red.
    if (item && item->merge_state == MERGE_ACCEPTED)
        p_file_info_lbl->setText(QStringLiteral("<span style=\"color:red;\">") + fileFacts(s_path)
                                 + QStringLiteral("</span>"));
    else
        p_file_info_lbl->setText(fileFacts(p_path));
}

QString PlayerDialog::fileFacts(const QString &path)
{
    const QFileInfo info(path);
    // An empty path or a missing file gives an empty string, which leaves the label blank.
    if (path.isEmpty() || !info.exists())
        return QString();
    // Any file that is not known to be a picture is described as a video.
    const bool picture = MediaKind::isPicture(path).value_or(false);
    const MediaObject media(path);
    QString rows = playerDialogFactRow(tr("Filename:"), QStringLiteral("<b>%1</b>").arg(info.fileName().toHtmlEscaped()))
                   + playerDialogFactRow(tr("Folder:"), QStringLiteral("(%1)").arg(info.path().toHtmlEscaped()));
    const QString size = playerDialogFactRow(tr("Size:"), playerDialogKilobytes(info.size()));
    const QString modified = playerDialogFactRow(
        tr("Modified:"), info.lastModified().toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    if (picture) {
        // The picture's dimensions come from PictureWrapper::fsize().
        const QSize dimensions = PictureWrapper(media, QString(), std::nullopt, nullptr, false).fsize();
        rows += size
                + playerDialogFactRow(tr("Dimensions:"),
                                      QStringLiteral("%1x%2").arg(dimensions.width()).arg(dimensions.height()))
                + modified;
    } else {
        const VideoWrapper video(media);
        // A missing duration or bitrate leaves its value cell empty; a missing frame rate leaves
        // only the unit.
        const std::optional<double> seconds = video.duration();
        const std::optional<qint64> bitrate = video.bitrate();
        rows += playerDialogFactRow(tr("Duration:"),
                                    seconds ? QString::number(*seconds) + QLatin1Char(' ') + tr("seconds") : QString())
                + size
                + playerDialogFactRow(tr("Dimensions:"), QStringLiteral("%1x%2").arg(video.fwidth()).arg(video.fheight()))
                + modified
                + playerDialogFactRow(tr("Framerate:"),
                                      video.fps().value_or(QString()).toHtmlEscaped() + QLatin1Char(' ')
                                          + tr("frames/second"))
                + playerDialogFactRow(tr("Bitrate:"),
                                      bitrate ? QString::number(*bitrate) + QStringLiteral(" kbps") : QString());
    }
    return QStringLiteral("<table>") + rows + QStringLiteral("</table>");
}

QSize PlayerDialog::suggestedSize(int width) const
{
    // For the default width of 480: (480 - 32) / 2 = 224 per medium; with the fallback ratio 1.8
    // its height is qRound(124.4) = 124, and three button-box heights and the taller facts label
    // at width 224 are added to that.
    const int mediumWidth = (width - playerDialogFactsGap) / 2;
    // The fallback ratio 1.8 is used when there is no player or its aspect ratio is not positive.
    const double ratio = s_player && s_player->current_aspect_ratio > 0 ? s_player->current_aspect_ratio : 1.8;
    const int mediumHeight = qRound(mediumWidth / ratio);
    const int facts = qMax(s_file_info_lbl->heightForWidth(mediumWidth), p_file_info_lbl->heightForWidth(mediumWidth));
    // heightForWidth returns -1 for a label that has no height-for-width; qMax keeps that from
    // being subtracted.
    return {width, mediumHeight + 3 * btnBox->sizeHint().height() + qMax(facts, 0)};
}

void PlayerDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Ignores resizes before the first show (shown_height -1), resizes that do not change the
    // height, and resizes after the players are gone.
    if (shown_height < 0 || height() == shown_height || !s_player || !p_player)
        return;
    // The players' maximum height follows the change in dialog height: players 200 high with the
    // dialog growing from 600 to 650 gives 250; shrinking lowers it, but never below 0.
    const int maximum = qMax(0, s_player->height() + height() - shown_height);
    shown_height = height();
    s_player->setMaximumHeight(maximum);
    p_player->setMaximumHeight(maximum);
    // The decision button is kept playerDialogButtonInset shorter than the players.
    merge_state_btn->setMaximumHeight(qMax(0, maximum - playerDialogButtonInset));
}

// ---- decisions and links ---------------------------------------------------------

QIcon PlayerDialog::getIcon(MergeNode *node) const
{
    if (!node)
        return QIcon();
    QString name;
    // Equal data shows the equals icon whatever the state.
    if (node->equalData()) {
        name = QStringLiteral(":/equals.png");
    } else {
        switch (node->merge_state) {
        case MERGE_UNDECIDED: name = QStringLiteral(":/merge_question.png"); break;
        case MERGE_EDITED: name = QStringLiteral(":/merge_edited.png"); break;
        case MERGE_ACCEPTED: name = QStringLiteral(":/merge_accept.png"); break;
        case MERGE_REJECTED: name = QStringLiteral(":/merge_reject.png"); break;
        case MERGE_MIXED: name = QStringLiteral(":/merge_mixed.png"); break;
        // Any other state gives an empty icon.
        default: return QIcon();
        }
    }
    return iconAtLineHeight(name);
}

QIcon PlayerDialog::iconAtLineHeight(const QString &resource) const
{
    const QPixmap picture(resource);
    // A missing resource gives an empty icon rather than a null pixmap scaled.
    if (picture.isNull())
        return QIcon();
    return QIcon(picture.scaledToHeight(fontMetrics().height(), Qt::SmoothTransformation));
}

void PlayerDialog::onMergeStateBtnPressed()
{
    // Same files or no node means there is nothing to decide.
    if (same_files || !item)
        return;
    // The host takes the decision step; the icon and both paths are then read again and playback
    // restarts with them.
    host.decide(*item);
    merge_state_btn->setIcon(getIcon(item));
    // getMediaPaths returns the secondary path first, then the primary.
    const auto [secondary, primary] = host.getMediaPaths(*item);
    startPlay(secondary, primary, item);
}

void PlayerDialog::onLinkPlayers(bool pause)
{
    if (!s_player || !p_player)
        return;
    if (pause) {
        // Both players are paused at their start before the link changes.
        s_player->pauseAtStart();
        p_player->pauseAtStart();
    }
    // Each call toggles the link; the icon shows connect while the players are linked.
    players_linked = !players_linked;
    link_btn->setIcon(QIcon(players_linked ? QStringLiteral(":/connect.png") : QStringLiteral(":/disconnect.png")));
    // Linking is mutual: each player is given the other.
    s_player->linkControls(p_player, players_linked);
    p_player->linkControls(s_player, players_linked);
}

// ---- closing -----------------------------------------------------------------------

void PlayerDialog::done(int result)
{
    // The players are released before the base done() ends the dialog, on both accept and reject.
    releasePlayers();
    QDialog::done(result);
}

void PlayerDialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // Closed while hidden (under a hidden reconciliation dialog) no done()
    // runs.
    releasePlayers();
}

void PlayerDialog::releasePlayers()
{
    // done() and closeEvent may both run, so the second call returns here.
    if (released)
        return;
    released = true;
    host.mediaViewers().removeAll(this);
    for (Player *player : {s_player.get(), p_player.get()}) {
        if (!player)
            continue;
        // Both media objects are reset before the media player is released; deleteLater defers
        // deletion, after which the QPointers read null.
        player->current_media.reset();
        player->next_media.reset();
        player->releaseMediaPlayer();
        player->deleteLater();
    }
}

#include "moc_player_dialog.cpp"
