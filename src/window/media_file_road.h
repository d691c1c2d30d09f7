#pragma once

#include "exchange/dialog_type.h"
#include "signpage/media_choice.h"

#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <optional>

class ExistingMediaDlg;
class ProjectManager;
class QDockWidget;
class QEventLoop;
class TalvoFileDialog;

// What the media-file road needs of the window that owns it.
class MediaFileRoadHost
{
public:
    virtual ~MediaFileRoadHost() = default;
    // The window: parent of the boxes, the already-used question and its
    // dock; it is enabled again when a question ends.
    virtual QWidget *roadWindow() const = 0;
    // The window is editing a sign.
    virtual bool isEditing() const = 0;
    // The media type ("sign" or "sent") of the sign page's selected row;
    // empty when none is selected.
    virtual QString selectedRowMediaType() const = 0;
    // A new chooser of `type`, titled `title`, starting in `folder` (the
    // application's chooser factory); the road deletes it.
    virtual TalvoFileDialog *getTalvoFileDialog(DialogType type, const QString &title, const QString &folder) = 0;
};

// The one road by which the user chooses a media file: the sign video of a
// new sign, a sentence video, a replacement of the shown video, an extra
// medium or a dictionary logo. It runs the chooser for the media type,
// remembers the last folder (`lastMediaDir`), refuses files of the wrong
// kind or that cannot be read, and, when the dictionary already holds the
// file, asks whether to use the dictionary's copy, the chosen file, or to
// look at the signs that use it first.
//
// Answers: nothing when the chooser was cancelled, the file was refused or
// the question closed; else the file, the texts of an existing sentence the
// user picked (a mapping from written-language id, as text, to the text) and
// the answer code: 1 the user chose to do nothing (the file must not be
// used), 3 the dictionary's own copy (the file is that copy), 4 the chosen
// file, 0 for a logo (never compared with the dictionary).
//
// The window connects its `edit_disable` signal to `onEditDisable` and calls
// `onWindowClosing` when it closes; the road follows the manager's
// `project_closed` itself.
class MediaFileRoad : public QObject
{
    Q_OBJECT

public:
    MediaFileRoad(ProjectManager &manager, MediaFileRoadHost &host, QObject *parent = nullptr);
    ~MediaFileRoad() override;

    // Lets the user choose a file of `mediaType` ("sign", "sent",
    // "ex_media", "ex_video", "ex_picture", "logo"; empty: the type of the
    // sign page's selected row, else "sign"). `change` has no effect.
    std::optional<MediaChoiceAnswer> getMediaFile(const QString &mediaType, bool change = false);
    // The replacement of the shown sign or sentence video: nothing when no
    // file came back or the user chose to do nothing; else the file with
    // the code 2 and, for a sentence, the texts picked.
    std::optional<MediaChoiceAnswer> changeCurrentMedia(const QString &origFilename, const QString &mediaType);

    // ---- the steps -----------------------------------------------------------
    // The settings key of the start folder and the chooser's title.
    QPair<QString, QString> getDirTextFilter(const QString &mediaType) const;
    // Runs the chooser; the chosen file, or nothing.
    std::optional<QString> getMediaFilename(const QString &title, const QString &folder, const QString &mediaType);
    // The file suits the media type and can be read; a refusal is shown in
    // the "File error" box.
    bool fileCheck(const QString &file, const QString &mediaType);
    // Asks what to do when the dictionary already holds the file.
    std::optional<MediaChoiceAnswer> existingFileCheck(const QString &file, const QString &mediaType);

    // The floating dock that holds the question while the user looks at the
    // signs that use the file; null at other times.
    QPointer<QDockWidget> existing_file_dock;

public Q_SLOTS:
    // The manager shows the signs that use `file`.
    void onViewSignsForFile(const QString &file);
    // An editing time-out: a chooser opened while editing closes.
    void onEditDisable();
    // The window closes: a question waiting while the user looks at the
    // signs ends as "do nothing".
    void onWindowClosing();

protected:
    // A close of the dock ends the wait as "do nothing".
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString resolvedType(const QString &mediaType) const;
    void warn(const QString &message);
    // While the user looks at the signs that use the file: the question in a
    // floating dock until the user picks another choice; gives the dock.
    QDockWidget *waitInDock(ExistingMediaDlg &dialog, const QPoint &position);
    void endWait();

    ProjectManager &pm;
    MediaFileRoadHost &host;
    // The chooser running while the window edits.
    QPointer<TalvoFileDialog> editing_chooser;
    // The event-loop level the chooser's modal loop runs above.
    int chooser_loop_level = 0;
    // The question waiting in the dock, and the wait.
    QPointer<ExistingMediaDlg> waiting_dialog;
    QPointer<QEventLoop> wait_loop;
};
