#pragma once

#include "legacy/dialect.h"
#include "legacy/store_records.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class SignModelUpdater;
class TalvoDatabaseManager;

// Upgrades an old SQLite dictionary and converts it into the current
// layout beside it; serves its per-sign model the reads of the open store.
// The conversion itself is not part of the program yet: `update` answers
// that nothing was converted.
class ProjectUpdater : public QObject
{
    Q_OBJECT

public:
    // `codesConvert`: the code conversion file the upgrade reads.
    explicit ProjectUpdater(const QString &codesConvert = QString(), QObject *parent = nullptr);
    ~ProjectUpdater() override;

    // The new project file of the converted dictionary, or nothing.
    std::optional<QString> update(const QString &sqlitePath);

    // Opens the store for writing and makes it the current file; false when
    // it does not open as an old dictionary.
    bool openStore(const QString &path);

    // The written languages sorted by their order: as whole numbers
    // ascending; when some order is not a whole number, texts descending;
    // otherwise as stored.
    QList<Legacy::Language> getLangs() const;
    QList<qint64> getLangIds() const;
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
    QString codesConvert;
};
