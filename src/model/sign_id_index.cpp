#include "model/sign_id_index.h"

#include "core/json_store.h"

namespace {

void insertId(QSet<qint64> &ids, const Json &id)
{
    if (const std::optional<qint64> value = JsonStore::toInteger(id))
        ids.insert(*value);
}

} // namespace

SignPtr SignIdIndex::find(const QList<SignPtr> &signs, qint64 id)
{
    follow(signs);
    return m_byId.value(id);
}

bool SignIdIndex::isUsed(const QList<SignPtr> &signs, qint64 id)
{
    follow(signs);
    return m_used.contains(id);
}

void SignIdIndex::added(const QList<SignPtr> &signs, const SignPtr &sign)
{
    if (m_size < 0)
        return; // not built yet: the next use builds it with the new sign
    if (m_size + 1 != signs.size() || signs.isEmpty() || signs.constLast() != sign) {
        m_size = -1; // changed otherwise as well
        return;
    }
    if (const std::optional<qint64> id = JsonStore::toInteger(sign->id))
        m_byId.insert(*id, sign);
    addRecords(*sign);
    note(signs);
}

void SignIdIndex::removed(const QList<SignPtr> &signs, qint64 id)
{
    if (m_size < 0)
        return;
    if (m_size - 1 != signs.size() || !m_byId.remove(id)) {
        m_size = -1;
        return;
    }
    note(signs);
}

void SignIdIndex::follow(const QList<SignPtr> &signs)
{
    if (m_size == signs.size() && m_storage == signs.constData())
        return;
    m_byId.clear();
    m_byId.reserve(signs.size());
    for (const SignPtr &sign : signs) {
        // The first of two signs with one id is the one a search by id finds.
        if (const std::optional<qint64> id = JsonStore::toInteger(sign->id); id && !m_byId.contains(*id))
            m_byId.insert(*id, sign);
        addRecords(*sign);
    }
    note(signs);
}

void SignIdIndex::note(const QList<SignPtr> &signs)
{
    m_storage = signs.constData();
    m_size = signs.size();
}

void SignIdIndex::addRecords(const Sign &sign)
{
    insertId(m_used, sign.id);
    for (const Sense &sense : sign.senses) {
        insertId(m_used, sense.id);
        for (const Sentence &sentence : sense.sentences)
            insertId(m_used, sentence.id);
    }
    for (const ExtraMediaFile &file : sign.extra_media_files)
        insertId(m_used, file.id);
}
