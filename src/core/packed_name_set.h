#pragma once

#include <QByteArray>
#include <QStringView>
#include <utility>
#include <vector>

// A set of names kept in one block of memory, for asking whether a name is
// among many (the files of a large folder). Each name costs its UTF-8 bytes
// and eight bytes of position, with no allocation of its own: a folder of
// 50,000 files takes about a megabyte, and freeing it leaves no holes.
// Names are added first; once `finish` has sorted them, `contains` answers.
class PackedNameSet
{
public:
    void add(QStringView name);
    void finish();
    bool contains(QStringView name) const;
    qsizetype size() const { return qsizetype(m_names.size()); }

private:
    QByteArrayView nameAt(const std::pair<quint32, quint32> &entry) const;

    QByteArray m_bytes;
    // Start and length of each name in `m_bytes`, sorted by name once finished.
    std::vector<std::pair<quint32, quint32>> m_names;
};
