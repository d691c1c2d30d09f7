#pragma once

#include "legacy/dialect.h"
#include "legacy/store_records.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class OldDictionaryHost;
class SignModelUpdater;
class TalvoDatabaseManager;
class UpgradeUndo;

// Upgrades an old SQLite dictionary in place and converts it into the
// one-file JSON project beside it, which the dictionary model takes over;
// serves its per-sign model the reads of the open store.
//
// Nothing is lost on the way: every file and folder the upgrade moves or sets
// aside is noted, and each failure puts them back and tells the user. What
// was set aside goes only with `finish`, once the converted dictionary has
// opened; until then `undo` puts everything back. The store's backup copy is
// the caller's.
class ProjectUpdater : public QObject
{
    Q_OBJECT

public:
    // Why `updateProject` refused.
    enum Failure { TooOld = 1, NeedsNewerProgram = 2, Cancelled = 3, UnreadableVersion = 4 };

    // `codesConvert`: the code conversion file the upgrade reads. `host`
    // gives the warnings, the dialogs' parent, the catalogue's name and id,
    // and the project file's read-write state (without one, warnings go
    // nowhere and the store's file name gives name and id).
    explicit ProjectUpdater(const QString &codesConvert = QString(), OldDictionaryHost *host = nullptr,
                            QObject *parent = nullptr);
    ~ProjectUpdater() override;

    // The new project file of the converted dictionary, or nothing.
    std::optional<QString> update(const QString &sqlitePath);
    // After a successful `update`: the converted dictionary opened, or not.
    void finish();
    void undo();

    // Opens the store for writing and makes it the current file; false when
    // it does not open as an old dictionary.
    bool openStore(const QString &path);
    // Upgrades and tidies the open store; the failure, or nothing.
    std::optional<Failure> updateProject();
    // Compacts and closes the store.
    void closeProject();
    void showWarning(const QString &title, const QString &text);
    bool authorizeUser() const;
    // Writes the one-file project; its path, or nothing (the user was told).
    std::optional<QString> exportProject2Json(const QString &sqlitePath, bool readWrite);

    QString getProjectVersion() const;
    // The written languages sorted by their order: as whole numbers
    // ascending; when some order is not a whole number, texts descending;
    // otherwise as stored.
    QList<Legacy::Language> getLangs() const;
    QList<qint64> getLangIds() const;
    QList<Legacy::Dialect> getAllDialects() const;
    QList<Legacy::GramCat> getAllGramCats() const;
    QList<Legacy::Gloss> getGlossesForSign(qint64 signId) const;
    QList<Legacy::Dialect> getGlossDialects(qint64 signId, qint64 glossId) const;
    QList<Legacy::MediaLink> getExVideos(qint64 signId, std::optional<qint64> glossId = std::nullopt) const;
    QList<Legacy::MediaLink> getExPictures(qint64 signId, std::optional<qint64> glossId = std::nullopt) const;
    Legacy::LanguageTexts getExTexts(qint64 signId) const;
    QStringList getComponents(qint64 signId) const;

    // The store's path while it is open.
    QString current_project_filename;
    TalvoDatabaseManager *dbm = nullptr;
    SignModelUpdater *sign_model = nullptr;

private:
    std::optional<QString> getSignLanguage(const QString &name);
    // The folder and file name the converted dictionary takes: the id, or
    // the id followed by "-2", "-3" ... when a dictionary of that name exists.
    static QString folderName(const QString &baseFolder, const QString &id);
    // Renames the dictionary folder to `name`; false when it cannot be.
    bool updateFilename(const QString &name, const QString &dictionaryName);
    static bool writeNewFile(const QString &folder, const QString &file, const QByteArray &bytes);
    void warnCancelled();

    QString codesConvert;
    OldDictionaryHost *host;
    std::unique_ptr<UpgradeUndo> changes;
};
