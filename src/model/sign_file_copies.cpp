/*
 * Decides which files are copies as the files are read in listing order. `m_taken` holds the ids
 * already given to a file, and `m_indexByName` lets a file ask whether its id's own file comes
 * later in the listing.
 */
#include "model/sign_file_copies.h"

#include "core/json_store.h"

SignFileCopies::SignFileCopies(const QString &dictionary, const QString &folder, const QStringList &names)
    : m_dictionary(dictionary)
    , m_folder(folder)
    , m_names(names)
{
    m_indexByName.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        m_indexByName.insert(names.at(i), i);
}

bool SignFileCopies::isCopy(qsizetype index, std::optional<qint64> id)
{
    if (!id)
        return false;
    const QString named = QString::number(*id) + QLatin1String(".json");
    // A file named after its id is a copy only when an earlier file has already taken that id.
    if (m_names.at(index) == named)
        return !m_taken.insert(*id).second;
    if (m_taken.count(*id))
        return true;
    const auto file = m_indexByName.constFind(named);
    // Example: "Copy of 12.json" at index 0 and "12.json" at index 3 both hold 12. The first is a
    // copy because the later named file holds 12; "12.json" then takes the id.
    if (file != m_indexByName.cend() && *file > index && laterFileHolds(named, *id))
        return true;
    m_taken.insert(*id);
    return false;
}

bool SignFileCopies::laterFileHolds(const QString &name, qint64 id) const
{
    const std::optional<Json> sign = JsonStore::readFileInside(m_dictionary, m_folder + QLatin1Char('/') + name);
    return sign && sign->is_object() && JsonStore::toInteger(sign->value("id", Json())) == id;
}
