#pragma once

#include "core/installed_service.h"
#include "model/list_records.h"
#include "model/media_import_context.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class LoadProgress;

// What the dictionary in memory asks of the dictionary manager that holds
// it: new ids, records of changes for the change journal, the removal queue,
// sign locks, warnings for the user and the progress display of a load. The
// manager implements it; the program installs its one manager at start-up.
// With none installed the dictionary works alone: no ids, no records.
class ProjectServices : public InstalledService<ProjectServices>
{
public:
    virtual ~ProjectServices() = default;

    // ---- ids
    virtual qint64 getNewSignId() = 0;
    virtual qint64 getNewSenseId() = 0;
    // A temporary id ("n", "nn", ...) of a record not saved yet.
    virtual QString getTempId() = 0;

    // ---- records of changes
    virtual void recordNameChange(const QString &name) = 0;
    virtual void recordSignLanguageChange(const QString &language) = 0;
    virtual void recordVersionIdChange(const QString &version) = 0;
    virtual void recordProjectCreatorChange(const QString &creator) = 0;
    virtual void recordDateTimeChange(const QString &dateTime) = 0;
    virtual void recordDescriptionChange(const QString &description) = 0;
    virtual void recordGramCatChange(const QList<GrammarCategory> &categories) = 0;
    virtual void recordLangListChange(const QList<WrittenLanguage> &languages) = 0;
    virtual void recordDialectListChange(const QList<Dialect> &dialects) = 0;

    // ---- removal queue and locks
    // Queues a media file no sign uses any more.
    virtual void addObsoleteMedia(const QString &path) = 0;
    virtual void releaseSignLock(const QString &lockFile) = 0;

    // ---- opening
    virtual bool isWritableLocation(const QString &path) = 0;
    virtual bool isReadWrite(const QString &path) const = 0;
    // The version of the running program, which a dictionary written by a
    // newer one is compared with.
    virtual QString runningTalvoVersion() const = 0;
    // The progress display of reading `projectFile`.
    virtual std::unique_ptr<LoadProgress> loadProgress(const QString &projectFile) = 0;
    // Tells the user where the extra folders found in a dictionary went.
    virtual void showMovedFolders(const QStringList &destinations) = 0;

    // ---- media
    // The running program's transcoder and statistics; no dictionary.
    virtual MediaImportContext programImportContext() const = 0;

    // ---- the user
    virtual void showWarning(const QString &title, const QString &text) = 0;
};
