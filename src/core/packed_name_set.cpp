/*
 * Keeps names as UTF-8 in one byte block, with one (offset, length) pair per name. add appends,
 * finish compacts and sorts the pairs by their bytes, and contains binary-searches them, so
 * answers are right only after finish and with no add after it.
 */
#include "core/packed_name_set.h"

#include <algorithm>

void PackedNameSet::add(QStringView name)
{
    const QByteArray bytes = name.toUtf8();
    // Positions rather than pointers are stored because appending to m_bytes may move its storage.
    m_names.emplace_back(quint32(m_bytes.size()), quint32(bytes.size()));
    m_bytes.append(bytes);
}

void PackedNameSet::finish()
{
    m_bytes.squeeze();
    m_names.shrink_to_fit();
    std::sort(m_names.begin(), m_names.end(),
              [this](const auto &a, const auto &b) { return nameAt(a) < nameAt(b); });
}

bool PackedNameSet::contains(QStringView name) const
{
    const QByteArray bytes = name.toUtf8();
    const QByteArrayView wanted(bytes);
    const auto found = std::lower_bound(m_names.begin(), m_names.end(), wanted,
                                        [this](const auto &entry, QByteArrayView key) { return nameAt(entry) < key; });
    return found != m_names.end() && nameAt(*found) == wanted;
}

QByteArrayView PackedNameSet::nameAt(const std::pair<quint32, quint32> &entry) const
{
    return QByteArrayView(m_bytes.constData() + entry.first, entry.second);
}
