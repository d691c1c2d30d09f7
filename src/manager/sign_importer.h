#pragma once

#include "core/json_store.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

class ProjectManager;

// Copies every sign of another dictionary, with its videos and pictures,
// into the open dictionary under fresh ids. The other dictionary is only
// read: its sign files and media are never changed. Media paths of its sign
// files are taken only as base names inside its own media folders. Sign
// files keep everything else as they are (glosses, dialect, category and
// language ids, hashes, codes, times). When done, the open dictionary's time
// stamp and sign count move on under the project lock and it is reloaded.
class SignImporter
{
    Q_DECLARE_TR_FUNCTIONS(SignImporter)

public:
    explicit SignImporter(ProjectManager &manager);

    // False when the other dictionary cannot be read, the open one cannot be
    // written, or a sign file could not be written (the signs copied before
    // stay); the user is told why.
    bool importSignsFromProject(const QString &otherProjectFile);

private:
    // The sign objects of the other dictionary in its sign order (by id);
    // nothing when its project file is not a dictionary's.
    std::optional<QList<Json>> readSourceSigns() const;
    // Gives the sign, its senses, sentences and extra media new ids and
    // their media files new names, copying the files; false when the new
    // sign file cannot be written.
    bool importSign(Json sign);
    // Gives the media entry the id `id`, names its file after it in
    // `folder` and copies the file of the other dictionary there.
    void moveMedia(Json &entry, qint64 id, const QString &folder) const;
    qint64 newSignId() const;
    void warn(const QString &text) const;

    ProjectManager &m_manager;
    QString m_sourceFile;
    QString m_sourceDir;
    QString m_targetDir;
};
