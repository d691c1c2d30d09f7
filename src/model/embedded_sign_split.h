#pragma once

#include "core/json_store.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <unordered_set>

namespace CheckedFiles {
class BatchCreation;
}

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
    // What became of an embedded sign: placed when its file holds it or is
    // staged (then its place among the staged files), else it stays.
    struct Placed
    {
        bool placed = false;
        std::optional<std::size_t> staged;
    };

    // Notes the sign files there are and the ids that they and `signs` hold.
    void noteSigns(const Json &signs);
    // Writes `sign`, of id `id`, unless its file holds it already.
    Placed place(qint64 id, const Json &sign);
    // The sign file named by `id` (".json" in any case), or an empty text.
    QString fileNamedBy(qint64 id) const;
    bool holdsSign(const QString &name, const Json &sign) const;
    qint64 freshId();
    // Stages the sign file of `id` holding `sign`; it stays when the file
    // cannot be written.
    Placed create(qint64 id, const Json &sign);

    QString m_dictionary;
    QString m_folder;
    std::function<qint64()> m_newId;
    // The sign files by their names in lower case.
    QHash<QString, QString> m_files;
    std::unordered_set<qint64> m_takenIds;
    // Ids more than one embedded sign holds, and what their staged files
    // hold, for the comparison of the later ones.
    std::unordered_set<qint64> m_repeatedIds;
    QHash<QString, QByteArray> m_stagedBytes;
    // The sign files being made, all brought to disk at once at the end.
    CheckedFiles::BatchCreation *m_batch = nullptr;
    std::size_t m_staged = 0;
};
