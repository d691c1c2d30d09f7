#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_set>

// Decides, file by file in listing order, which sign file is read as the
// sign of an id when several hold it (a copy such as "Copy of 12.json"): the
// file named after the id when it holds that id, else the first in listing
// order. The others are copies, neither read nor written.
class SignFileCopies
{
public:
    // `names` are the sign files of `folder` in listing order, inside the
    // dictionary folder `dictionary`.
    SignFileCopies(const QString &dictionary, const QString &folder, const QStringList &names);

    // True when the file at `index` of the listing, holding `id`, is a copy
    // of another sign file. Asked once per file, in listing order.
    bool isCopy(qsizetype index, std::optional<qint64> id);

private:
    // The file `name`, later in the listing, holds `id`. Read here: the
    // decision cannot wait for its turn.
    bool laterFileHolds(const QString &name, qint64 id) const;

    QString m_dictionary;
    QString m_folder;
    QStringList m_names;
    QHash<QString, qsizetype> m_indexByName;
    // Ids already given to a file.
    std::unordered_set<qint64> m_taken;
};
