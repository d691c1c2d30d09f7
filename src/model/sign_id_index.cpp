/*
 * Keeps lookups over a sign list it does not own. It remembers the list's storage pointer and
 * size, and every query first calls follow, which rebuilds the id and media maps when either
 * differs. added and removed patch the maps in place only when the list changed by exactly that
 * one sign; otherwise they set the size to -1 so the next query rebuilds. The set of used ids only
 * grows: neither a rebuild nor a removal clears it.
 */
#include "model/sign_id_index.h"

#include "core/json_store.h"

#include <QDir>
#include <QFileInfo>

namespace {

void insertId(QSet<qint64> &ids, const Json &id)
{
    // Ids that are not integers are not recorded, so isUsed never reports them.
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

QList<SignPtr> SignIdIndex::usersOf(const QList<SignPtr> &signs, const QString &path)
{
    follow(signs);
    return m_mediaUsers.value(path);
}

QString SignIdIndex::mediaKey(const QString &path)
{
    // An empty path is returned as it is. Others become absolute and cleaned, e.g.
    // "/d/_signs/../_signs/a.mp4" becomes "/d/_signs/a.mp4".
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void SignIdIndex::added(const QList<SignPtr> &signs, const SignPtr &sign)
{
    if (m_size < 0)
        return; // not built yet: the next use builds it with the new sign
    // Example: built for 10 signs, the list now holds 11 with `sign` last, so the maps are
    // patched. With 12 signs, or `sign` not last, the index is rebuilt at next use.
    if (m_size + 1 != signs.size() || signs.isEmpty() || signs.constLast() != sign) {
        m_size = -1; // changed otherwise as well
        return;
    }
    if (const std::optional<qint64> id = JsonStore::toInteger(sign->id))
        m_byId.insert(*id, sign);
    addRecords(*sign);
    addMedia(sign);
    // Records the new size and storage, which may have moved when the list grew.
    note(signs);
}

void SignIdIndex::removed(const QList<SignPtr> &signs, qint64 id)
{
    if (m_size < 0)
        return;
    // take drops the entry in every case. An unknown id or a size that is not one less forces a
    // rebuild.
    const SignPtr sign = m_byId.take(id);
    if (m_size - 1 != signs.size() || !sign) {
        m_size = -1;
        return;
    }
    // The sign's ids stay in the used set.
    removeMedia(sign);
    note(signs);
}

void SignIdIndex::follow(const QList<SignPtr> &signs)
{
    // Comparing storage as well catches a list replaced by another of equal size.
    if (m_size == signs.size() && m_storage == signs.constData())
        return;
    m_byId.clear();
    m_byId.reserve(signs.size());
    m_mediaUsers.clear();
    for (const SignPtr &sign : signs) {
        // The first of two signs with one id is the one a search by id finds.
        if (const std::optional<qint64> id = JsonStore::toInteger(sign->id); id && !m_byId.contains(*id))
            m_byId.insert(*id, sign);
        addRecords(*sign);
        addMedia(sign);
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

QStringList SignIdIndex::mediaPaths(const Sign &sign)
{
    // The sign's own path comes first. Empty paths are removed, and exact duplicates too, so a
    // sign is listed once per file it names twice.
    QStringList paths{sign.path};
    for (const Sense &sense : sign.senses) {
        for (const Sentence &sentence : sense.sentences)
            paths.append(sentence.path);
    }
    for (const ExtraMediaFile &file : sign.extra_media_files)
        paths.append(file.path);
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths;
}

void SignIdIndex::addMedia(const SignPtr &sign)
{
    for (const QString &path : mediaPaths(*sign))
        m_mediaUsers[mediaKey(path)].append(sign);
}

void SignIdIndex::removeMedia(const SignPtr &sign)
{
    for (const QString &path : mediaPaths(*sign)) {
        const auto users = m_mediaUsers.find(mediaKey(path));
        if (users == m_mediaUsers.end())
            continue;
        // Emptied lists are erased, so usersOf then returns an empty list.
        users->removeOne(sign);
        if (users->isEmpty())
            m_mediaUsers.erase(users);
    }
}
