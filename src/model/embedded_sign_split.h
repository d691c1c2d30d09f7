#pragma once

#include "core/json_store.h"

#include <QHash>
#include <QString>
#include <functional>
#include <unordered_set>

// Moves the signs that an old one-file project file embeds into sign files
// of the `_signs` folder. An embedded sign whose id already names a sign
// file is compared with that file: the same sign is not written twice, and a
// different one is written under a fresh id beside it, so that neither
// version is lost. No file there is ever written over.
class EmbeddedSignSplit
{
public:
    // `newId` makes a new record id; ids that signs of the dictionary hold
    // are never given out.
    EmbeddedSignSplit(const QString &dictionary, std::function<qint64()> newId);

    // Writes the sign files of the embedded `signs` and gives back those that
    // stay embedded: without an integer id, or whose file could not be
    // written.
    Json split(const Json &signs);

private:
    // Notes the sign files there are and the ids that they and `signs` hold.
    void noteSigns(const Json &signs);
    // Writes `sign`, of id `id`; false when it could not be.
    bool place(qint64 id, const Json &sign);
    // The sign file named by `id` (".json" in any case), or an empty text.
    QString fileNamedBy(qint64 id) const;
    bool holdsSign(const QString &name, const Json &sign) const;
    qint64 freshId();
    // Creates the sign file of `id` holding `sign`; false when the name is
    // taken or the file cannot be written.
    bool create(qint64 id, const Json &sign);

    QString m_dictionary;
    QString m_folder;
    std::function<qint64()> m_newId;
    // The sign files by their names in lower case.
    QHash<QString, QString> m_files;
    std::unordered_set<qint64> m_takenIds;
};
