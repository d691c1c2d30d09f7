#pragma once

#include "core/json_store.h"
#include "manager/obsolete_media.h"
#include "model/sign_data.h"
#include "model/sign_records.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class MediaSaver;
class MediaWrapper;
class Project;
class ProjectManager;
struct MediaImportContext;

// The road from a sign-data record to the files of the open dictionary: the
// record is stamped and journalled, the files the edit makes obsolete are
// queued for removal, new records get their ids, new and replaced media are
// imported through one media saver, and when the saver has finished the sign
// is stored in memory, its file written and the dictionary file stamped.
// Every save ends with the manager's `save_finished`, also when it failed or
// was aborted; `failure` then tells why.
class SignSaver
{
    Q_DECLARE_TR_FUNCTIONS(SignSaver)

public:
    explicit SignSaver(ProjectManager &manager);
    ~SignSaver();

    // Returns when the save has ended. With `record`, the record is written
    // to the change journal first and the journal is cleared of it when the
    // sign file holds it; without (a recovery), the caller keeps the journal.
    void saveSign(SignData &data, bool record, bool update_last_change);
    // Aborts the imports of the save under way; a save whose media are
    // imported runs to its end. The user's abort drops the save's journal
    // record; an abort because the dictionary closes (`closing` tells why)
    // keeps it for the next opening.
    void abortSave(const QString &closing = QString());
    bool saving() const { return running; }
    // Why the last save did not reach the sign file; empty after a success.
    QString failure() const { return m_failure; }

    // The (path, duration) list of the progress dialog for the media `paths`:
    // the files from outside the dictionary and the corrupt ones inside.
    static QList<QPair<QString, double>> progressDurations(const QStringList &paths, const QString &projectDir);
    static bool isCorruptVideoFile(const QString &path);
    static bool isCorruptPictureFile(const QString &path);

private:
    class IdRecorder;
    using Imports = std::vector<std::unique_ptr<MediaWrapper>>;

    void prepare(Json &record, IdRecorder &ids, Imports &imports);
    void queueDeletedSign(const Json &record);
    void dropDeletedEntries(Json &record);
    void addPlaceholderSense(Json &record);
    void importSignVideo(Json &record, IdRecorder &ids, Imports &imports);
    void importSentences(Json &record, IdRecorder &ids, Imports &imports);
    void importExtraMedia(Json &record, IdRecorder &ids, Imports &imports);
    void queueDroppedExtraMedia(const Json &record);
    // A record without a sign video keeps the stored sign's video and hash.
    void keepStoredVideo(Json &record) const;
    // The media file is a new choice: replaced, or still outside the
    // dictionary.
    bool needsImport(const MediaObject &media) const;
    bool chosenOutside(const QString &path) const;
    // Builds the import of the entry's media file and names its target in
    // the entry; false (nothing imported) when a file chosen outside the
    // dictionary cannot be read as a video or picture.
    bool importEntry(Json &entry, const QString &mediaType, qint64 ownerId, Imports &imports);
    // As importEntry for a sign or sentence video; a file that cannot be
    // read goes to `unreadable` and fails the save.
    void importVideo(Json &entry, const QString &mediaType, qint64 ownerId, Imports &imports);
    void runImports(Imports &imports, bool update_last_change);

    void onSaveFinished(bool update_last_change, MediaSaver &saver);
    bool storeSign(bool update_last_change);
    // The files this save made obsolete (replaced media, their ".old"
    // copies) are listed in the dictionary folder as soon as the sign file
    // holds the save, so they go even if this session is killed.
    void keepObsoleteFilesForNextSessions() const;
    void stampDictionary();
    void endSave();
    // Tells the user why the save failed.
    void warn(const QString &reason);
    // Fails a save whose journal record has not reached the files: the
    // record is dropped, the edit stays with the editor.
    void failUnsaved(const QString &reason);
    void fail(const QString &reason);

    // Why the sign may not be written now (empty: it may): the dictionary's
    // folder is gone, this session no longer holds the sign's lock on disk,
    // or another user deleted the sign's file.
    QString refusal(bool deletion) const;
    QString missingFolder() const;
    QString lostLock() const;
    static QString notSaved();
    QString signFile(const QString &signId) const;

    ObsoleteMedia obsolete() const;
    SignPtr storedSign(const Json &id) const;
    MediaImportContext importContext() const;

    ProjectManager &pm;
    Project *project = nullptr;
    bool running = false;
    bool mediaDone = false; // the imports have ended
    bool ended = false;
    bool journalled = false;
    // The sign whose lock the save needs; empty for a record marked new.
    QString lockedSign;
    QStringList written;
    // The removal queue when the save began.
    QStringList queuedBefore;
    // Chosen media files that cannot be read: sign and sentence videos fail
    // the save, extra media are dropped from the record.
    QStringList unreadable;
    QStringList dropped;
    QString m_failure;
};
