/*
 * Takes a media choice from file chooser to answer. The media type is resolved first: an empty
 * type falls back to the selected row's type, else sign. A host-provided chooser opens at the
 * remembered folder, the file is checked against its type and for corruption, and a file the
 * project already holds raises ExistingMediaDlg. If the user asks to view signs there, the
 * question moves into a floating dock while a nested event loop waits. endWait is the one exit
 * from that wait; project close, the destructor, window closing, closing the dock and the dialog
 * finishing all call it.
 */
#include "window/media_file_road.h"

#include "core/settings_store.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"
#include "signpage/existing_media_dlg.h"
#include "window/my_message_box.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

const QString kSign = QStringLiteral("sign");
const QString kSentence = QStringLiteral("sent");
const QString kExtraMedia = QStringLiteral("ex_media");
const QString kExtraVideo = QStringLiteral("ex_video");
const QString kExtraPicture = QStringLiteral("ex_picture");
const QString kLogo = QStringLiteral("logo");

// Signs and sentences get a video chooser, logos a picture chooser, and every other type the mixed
// media chooser.
DialogType chooserKind(const QString &mediaType)
{
    if (mediaType == kSign || mediaType == kSentence)
        return DialogType::VIDEO_FILE;
    if (mediaType == kLogo)
        return DialogType::PICTURE_FILE;
    return DialogType::MEDIA_FILE;
}

// Sentence texts as the media choice hands them on: written-language id (as
// text) to text; the last text of a language wins.
Json textsByLanguage(const std::optional<QList<SentenceText>> &texts)
{
    // For example, texts for language 3 "a", then language 3 "b", give {"3": "b"}; no texts give
    // an empty object.
    Json mapping = Json::object();
    if (texts) {
        for (const SentenceText &text : *texts)
            mapping[QString::number(text.lang_id).toStdString()] = text.text.toStdString();
    }
    return mapping;
}

QString startFolder(const QString &key)
{
    const QVariant stored = getSettings()->value(key);
    // A stored value that is not a non-empty string falls back to the user's movies folder.
    const QString folder = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) : folder;
}

} // namespace

MediaFileRoad::MediaFileRoad(ProjectManager &manager, MediaFileRoadHost &owner, QObject *parent)
    : QObject(parent)
    , pm(manager)
    , host(owner)
{
    connect(&pm, &ProjectManager::project_closed, this, &MediaFileRoad::endWait);
}

MediaFileRoad::~MediaFileRoad()
{
    endWait();
}

std::optional<MediaChoiceAnswer> MediaFileRoad::getMediaFile(const QString &mediaType, bool)
{
    const QString type = resolvedType(mediaType);
    const auto [key, title] = getDirTextFilter(type);
    // The second parameter is ignored.
    const std::optional<QString> file = getMediaFilename(title, startFolder(key), type);
    if (!file || !fileCheck(*file, type))
        return std::nullopt;
    // A logo answers with response 0 and neither stores its folder nor checks the project.
    if (type == kLogo)
        return MediaChoiceAnswer{*file, Json::object(), 0};
    const std::unique_ptr<QSettings> settings = getSettings();
    // The folder is stored before the project check, so a cancelled question still remembers it;
    // /x/a.mp4 stores /x.
    settings->setValue(key, QFileInfo(*file).path());
    settings->sync();
    return existingFileCheck(*file, type);
}

std::optional<MediaChoiceAnswer> MediaFileRoad::changeCurrentMedia(const QString &, const QString &mediaType)
{
    const std::optional<MediaChoiceAnswer> answer = getMediaFile(mediaType);
    // The answer is nullopt when nothing was chosen, the filename is empty or the user chose to do
    // nothing. Texts are kept only for sentences, and the response is always 2.
    if (!answer || answer->filename.isEmpty() || answer->response == ExistingMediaDlg::DoNothing)
        return std::nullopt;
    const Json texts = resolvedType(mediaType) == kSentence ? answer->texts : Json::object();
    return MediaChoiceAnswer{answer->filename, texts, 2};
}

QPair<QString, QString> MediaFileRoad::getDirTextFilter(const QString &mediaType) const
{
    const QString type = resolvedType(mediaType);
    // Every type shares one remembered folder; only the title differs, and unknown types get the
    // sign title.
    const QString key = QStringLiteral("lastMediaDir");
    if (type == kSentence)
        return {key, tr("Choose video file for a sentence")};
    if (type == kExtraMedia)
        return {key, tr("Choose video or picture file")};
    if (type == kExtraVideo)
        return {key, tr("Choose video file")};
    if (type == kExtraPicture || type == kLogo)
        return {key, tr("Choose a picture file")};
    return {key, tr("Choose video file for a sign")};
}

std::optional<QString> MediaFileRoad::getMediaFilename(const QString &title, const QString &folder,
                                                       const QString &mediaType)
{
    const std::unique_ptr<TalvoFileDialog> chooser(host.getTalvoFileDialog(chooserKind(mediaType), title, folder));
    // The host may provide no chooser; the unique_ptr deletes any chooser on return.
    if (!chooser)
        return std::nullopt;
    QCoreApplication::processEvents();
    // Only while editing is the chooser recorded, with the event-loop level before it runs, so
    // onEditDisable can close it.
    if (host.isEditing()) {
        editing_chooser = chooser.get();
        chooser_loop_level = QThread::currentThread()->loopLevel();
    }
    const int result = DialogAnswerer::run(*chooser);
    editing_chooser = nullptr;
    std::optional<QString> chosen;
    // Only an accepted dialog with a non-empty path counts as a choice.
    if (result == QDialog::Accepted && chooser->selected_path && !chooser->selected_path->isEmpty())
        chosen = chooser->selected_path;
    chooser->close();
    return chosen;
}

bool MediaFileRoad::fileCheck(const QString &file, const QString &mediaType)
{
    if (file.isEmpty())
        return false;
    QString type = mediaType;
    const bool picture = ProjectManager::isPicture(file);
    const bool video = ProjectManager::isVideo(file);
    // Extra media is judged by the file itself. For example, an .mp4 that is not a picture becomes
    // an extra video and gets the video corruption test.
    if (type == kExtraMedia)
        type = picture ? kExtraPicture : kExtraVideo;
    QString refusal;
    if (type == kExtraPicture && !picture)
        refusal = tr("Use only picture files for extra pictures");
    else if (type == kSign && !video)
        refusal = tr("Use only video files for signs");
    else if (type == kSentence && !video)
        refusal = tr("Use only video files for sentences");
    else if (type == kExtraVideo && !video && !picture)
        refusal = tr("Use only video files for extra videos");
    else if (type == kLogo && !picture)
        refusal = tr("Use only picture files for project logos");
    else if (type == kExtraPicture || type == kLogo || type == kExtraVideo || type == kSentence || type == kSign) {
        // An extra video may be a picture: it is read as what it is.
        const bool corrupt = video ? ProjectManager::isCorruptVideoFile(file) : ProjectManager::isCorruptPictureFile(file);
        if (corrupt)
            refusal = tr("File is corrupt");
    }
    if (refusal.isEmpty())
        return true;
    warn(refusal);
    return false;
}

std::optional<MediaChoiceAnswer> MediaFileRoad::existingFileCheck(const QString &file, const QString &mediaType)
{
    const std::optional<QString> found = pm.fileInProject(file, mediaType);
    // A file not already in the project is used as chosen.
    if (!found || found->isEmpty())
        return MediaChoiceAnswer{file, Json::object(), ExistingMediaDlg::UseOriginal};
    QString existing = *found;
    if (QFileInfo(existing).isRelative())
        existing = pm.getTypeDir(mediaType, existing) + QLatin1Char('/') + existing;

    // A question still waiting in its dock is given up: this one replaces it.
    endWait();
    // QPointer fields read as null if the window or dialog is destroyed while the question runs.
    const QPointer<QWidget> window = host.roadWindow();
    const QPointer<ExistingMediaDlg> dialog =
        new ExistingMediaDlg(pm, window, file, existing, mediaType, host.isEditing());
    connect(dialog, &ExistingMediaDlg::view_signs_for_file, this, &MediaFileRoad::onViewSignsForFile);
    DialogAnswerer::run(*dialog);
    QPointer<QDockWidget> dock;
    if (dialog && dialog->file_case == ExistingMediaDlg::ViewSigns)
        dock = waitInDock(*dialog, dialog->pos());
    // The window is re-enabled whatever the answer.
    if (window)
        window->setEnabled(true);

    std::optional<int> fileCase;
    std::optional<QList<SentenceText>> texts;
    if (dialog) {
        fileCase = dialog->file_case;
        texts = dialog->selected_texts;
        dialog->close();
        delete dialog.data();
    }
    if (dock) {
        dock->close();
        delete dock.data();
    }
    // A dialog destroyed before answering gives nullopt; UseExisting swaps in the project's copy.
    if (!fileCase)
        return std::nullopt;
    MediaChoiceAnswer answer{file, textsByLanguage(texts), *fileCase};
    if (*fileCase == ExistingMediaDlg::UseExisting)
        answer.filename = existing;
    return answer;
}

QDockWidget *MediaFileRoad::waitInDock(ExistingMediaDlg &dialog, const QPoint &position)
{
    // The dock can only float, never dock, and its close event ends the wait through eventFilter.
    // The caller deletes the dock it gets back.
    dialog.setModal(false);
    // What the window system still has to say about the question as a window
    // of its own arrives now, before it becomes the dock's content.
    QCoreApplication::processEvents();
    auto *dock = new QDockWidget(dialog.windowTitle(), host.roadWindow());
    dock->setObjectName(QStringLiteral("existing_file_dock"));
    dock->hide();
    dock->setFeatures(QDockWidget::DockWidgetFloatable);
    dock->setAllowedAreas(Qt::NoDockWidgetArea);
    dock->setFloating(true);
    dock->setWidget(&dialog);
    dock->move(position);
    dock->installEventFilter(this);
    existing_file_dock = dock;

    QEventLoop loop;
    wait_loop = &loop;
    waiting_dialog = &dialog;
    // Another choice ends the wait; so does closing the question, as "do nothing".
    connect(&dialog, &QDialog::finished, &loop, [this] { endWait(); });
    // Destroying the dialog quits the loop directly, without endWait.
    connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog.show();
    dock->show();
    dock->raise();
    loop.exec();
    wait_loop = nullptr;
    waiting_dialog = nullptr;
    dock->removeEventFilter(this);
    return dock;
}

void MediaFileRoad::endWait()
{
    // A question still asking to view signs becomes "do nothing". With no wait running, this has
    // no effect.
    if (waiting_dialog && waiting_dialog->file_case == ExistingMediaDlg::ViewSigns)
        waiting_dialog->file_case = ExistingMediaDlg::DoNothing;
    if (wait_loop)
        wait_loop->quit();
}

bool MediaFileRoad::eventFilter(QObject *watched, QEvent *event)
{
    // Only the road's own docks are watched.
    if (qobject_cast<QDockWidget *>(watched) && event->type() == QEvent::Close)
        endWait();
    return QObject::eventFilter(watched, event);
}

void MediaFileRoad::onViewSignsForFile(const QString &file)
{
    pm.findSignsByFile(file);
}

void MediaFileRoad::onEditDisable()
{
    if (!editing_chooser)
        return;
    // A chooser closed while it is still being shown (its show handling
    // processes events) would leave its modal loop running with nothing on
    // screen: it is closed once that loop runs.
    if (QThread::currentThread()->loopLevel() <= chooser_loop_level) {
        QTimer::singleShot(20, this, &MediaFileRoad::onEditDisable);
        return;
    }
    editing_chooser->close();
}

void MediaFileRoad::onWindowClosing()
{
    endWait();
}

QString MediaFileRoad::resolvedType(const QString &mediaType) const
{
    if (!mediaType.isEmpty())
        return mediaType;
    // An empty type takes the selected row's type, or sign when that is empty too.
    const QString selected = host.selectedRowMediaType();
    return selected.isEmpty() ? kSign : selected;
}

void MediaFileRoad::warn(const QString &message)
{
    // The message is shown in bold with only an OK button.
    MyMessageBox box(QMessageBox::Warning, tr("File error"), QStringLiteral("<strong>%1</strong>").arg(message),
                     host.roadWindow());
    box.setStandardButtons(QMessageBox::Ok);
    DialogAnswerer::ask(box);
}

#include "moc_media_file_road.cpp"
