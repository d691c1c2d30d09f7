#pragma once

#include "core/json_store.h"
#include "model/media_object.h"
#include "model/sign_records.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <optional>

class MediaChoice;
class ProjectManager;
class QHBoxLayout;
class QLabelElidedText;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

// One extra video or picture as the strip holds it: a stored medium of the
// sign, or a file chosen in this editing session (with a temporary id and
// the chosen file's path wherever it lies).
struct ExtraMediaRecord
{
    Json id;
    QString path;
    QString hash;
    MediaObject media_object;
};

// The strip under the extra-media player: one small icon per extra medium of
// the current sign, videos first, then pictures. A click plays the medium in
// the extra-media player. In editing mode it also shows the current medium's
// path, adds media through the window's media choice and marks the current
// medium for deletion. It writes no file: the window collects its
// `extraMediaFiles` for the save.
class ExtraMediaSelector : public QWidget
{
    Q_OBJECT

public:
    explicit ExtraMediaSelector(ProjectManager *manager, QWidget *parent = nullptr);

    void setMediaChoice(MediaChoice *choice) { mediaChoice = choice; }

    void setDeletedView();
    void setNormalView();
    void setNewView();
    static std::optional<bool> isVideo(const QString &path);
    static std::optional<bool> isPicture(const QString &path);
    void clearMediaList();
    void setupMediaList(const QList<ExtraMediaRecord> &videos, const QList<ExtraMediaRecord> &pictures);
    void adjustListSize();
    QList<ExtraMediaRecord> media() const;
    QStringList media_filenames() const;
    void setTrashBtnStyle(bool flag);

    // ---- panel protocol -------------------------------------------------------
    void onModelReset(const SignPtr &sign);
    // A mapping with the single key "extraMediaFiles".
    Json getSignData() const;
    bool dirty() const;
    void enterEditingMode();
    void leaveEditingMode();

    QList<ExtraMediaRecord> new_extra_videos;
    QList<ExtraMediaRecord> new_extra_pictures;
    QStringList deleted_media;
    QStringList new_media;
    std::optional<MediaObject> current_media;
    bool editing = false;

    QListWidget *media_list = nullptr;
    QLabelElidedText *file_label = nullptr;
    QPushButton *addVideoBtn = nullptr;
    QToolButton *trashBtn = nullptr;

public Q_SLOTS:
    void onMediaDelete(bool checked);
    void onDeleteSign(bool flag);
    void onMediaItemClicked(QListWidgetItem *item);
    void onProjectClosed();
    void onAddNewMedia();

Q_SIGNALS:
    // The medium to play in the extra-media player; none empties it.
    void loadMediaFile(const std::optional<MediaObject> &media);
    // Lays the red layer over the extra-media player (true) or removes it.
    void deletedOverlay(bool on);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildList();
    void buildButtons();
    void buildLayout();
    void setToolTips();
    QListWidgetItem *makeItem(const ExtraMediaRecord &record) const;
    QListWidgetItem *itemFor(const QString &path) const;
    void setItemIcons(QListWidgetItem *item, bool deleted) const;
    void insertNewItem(QListWidgetItem *item, bool picture);
    // A medium the strip lists: its file exists and is a video or a picture.
    static bool listable(const QString &path);
    QStringList storedListablePaths() const;
    void warnDuplicate(const QString &file) const;
    ExtraMediaRecord newRecord(const QString &file) const;
    void setLabelStyle(const QString &style);
    void setTrashLook(bool checked, const QString &background, const QString &toolTip);

    ProjectManager *pm;
    MediaChoice *mediaChoice = nullptr;
    QHBoxLayout *controlRow = nullptr;
    // Stored media of the sign that the strip does not list (their files are
    // missing or of no media kind); handed back unchanged in the sign data.
    QList<ExtraMediaRecord> unlisted_media;
};

Q_DECLARE_METATYPE(ExtraMediaRecord)
