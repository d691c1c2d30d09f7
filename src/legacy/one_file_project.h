#pragma once

#include "core/json_store.h"
#include "core/record_ids.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class ProjectUpdater;
class MediaObject;

// The record of the one-file JSON project that an upgraded old dictionary
// becomes: the dictionary's fields and every sign with its senses,
// sentences, extra media and extra texts, read from the open store through
// the upgrade driver and its per-sign model. The dictionary model splits it
// into sign files when it first reads it.
class OneFileProject
{
public:
    // The fields that do not come from the store's tables.
    struct Header
    {
        QString talvoVersion;
        QString signLanguage;
        QString projectName;
        QString projectId;
        QString projectDescription;
    };

    explicit OneFileProject(ProjectUpdater &driver);

    Json build(const Header &header);

    // The plain text of an author message as Qt's rich-text reader gives it
    // (a line break per paragraph), trimmed; "" without a message.
    static QString description(const std::optional<QString> &authorMessage);

private:
    Json writtenLanguages() const;
    Json dialects() const;
    Json grammarCategories() const;
    Json sign(qint64 signId);
    Json sense(qint64 senseId, const Json &glossTexts);
    Json sentences(qint64 senseId);
    Json extraMedia() const;
    Json texts(const QList<std::pair<qint64, QString>> &byLanguage, bool always) const;
    Json media(const QVariant &id, const char *folder, const std::optional<MediaObject> &file) const;
    Json hash(const QString &file) const;
    // The sentence's id: its video row's, unless an earlier sentence took it
    // or it has no video row.
    qint64 sentenceId(const QVariant &videoId);

    ProjectUpdater &driver;
    QList<qint64> languageIds;
    QSet<qint64> sentenceIds;
    RecordIds newIds;
};
