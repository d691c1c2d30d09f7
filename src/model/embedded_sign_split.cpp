#include "model/embedded_sign_split.h"

#include "core/checked_files.h"
#include "model/project.h"

#include <QDir>

namespace {

std::optional<qint64> idOf(const Json &sign)
{
    return JsonStore::toInteger(sign.is_object() ? sign.value("id", Json()) : Json());
}

QString fileName(qint64 id)
{
    return QString::number(id) + QLatin1String(".json");
}

// A sign object in the key order the load gives it, so that two objects of
// the same sign compare equal whatever order their files had.
Json inKeyOrder(Json sign)
{
    Project::sortSignJsn(sign);
    return sign;
}

} // namespace

EmbeddedSignSplit::EmbeddedSignSplit(const QString &dictionary, std::function<qint64()> newId)
    : m_dictionary(dictionary)
    , m_folder(dictionary + QLatin1String("/_signs"))
    , m_newId(std::move(newId))
{
}

Json EmbeddedSignSplit::split(const Json &signs)
{
    noteSigns(signs);
    Json kept = Json::array();
    for (const Json &sign : signs) {
        // Without an integer id there is no safe file name: it stays.
        const std::optional<qint64> id = idOf(sign);
        if (!id || !place(*id, sign))
            kept.push_back(sign);
    }
    return kept;
}

void EmbeddedSignSplit::noteSigns(const Json &signs)
{
    for (const Json &sign : signs) {
        if (const std::optional<qint64> id = idOf(sign))
            m_takenIds.insert(*id);
    }
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString &name : names) {
        m_files.insert(name.toLower(), name);
        bool named = false;
        const qint64 id = name.left(name.size() - 5).toLongLong(&named);
        if (named) {
            m_takenIds.insert(id);
        } else if (const std::optional<Json> sign = JsonStore::readFileInside(m_dictionary, m_folder + QLatin1Char('/') + name)) {
            // A copy such as "Copy of 12.json" holds the id of a sign too.
            if (const std::optional<qint64> held = idOf(*sign))
                m_takenIds.insert(*held);
        }
    }
}

bool EmbeddedSignSplit::place(qint64 id, const Json &sign)
{
    const QString existing = fileNamedBy(id);
    if (existing.isEmpty())
        return create(id, sign);
    if (holdsSign(existing, sign))
        return true;
    // Another version of the sign: the file keeps its own, the embedded one
    // becomes a sign of its own.
    Json version = sign;
    const qint64 fresh = freshId();
    version["id"] = fresh;
    return create(fresh, version);
}

QString EmbeddedSignSplit::fileNamedBy(qint64 id) const
{
    return m_files.value(fileName(id));
}

bool EmbeddedSignSplit::holdsSign(const QString &name, const Json &sign) const
{
    const std::optional<Json> held = JsonStore::readFileInside(m_dictionary, m_folder + QLatin1Char('/') + name);
    return held && held->is_object() && inKeyOrder(*held) == inKeyOrder(sign);
}

qint64 EmbeddedSignSplit::freshId()
{
    qint64 id = m_newId();
    while (m_takenIds.count(id))
        id = m_newId();
    m_takenIds.insert(id);
    return id;
}

// Written in the load's key order, so that the load finds it in order and
// nothing writes it a second time.
bool EmbeddedSignSplit::create(qint64 id, const Json &sign)
{
    const QString name = fileName(id);
    if (!CheckedFiles::createExclusive(m_dictionary, m_folder + QLatin1Char('/') + name,
                                       JsonStore::serialise(inKeyOrder(sign))))
        return false;
    // A later embedded sign of the same id is compared with this one.
    m_files.insert(name, name);
    return true;
}
