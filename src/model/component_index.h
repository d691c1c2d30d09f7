#pragma once

#include "model/sign_records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The signs of a dictionary by component code and by dialect, for the search
// by form. Each code, by the number its sign's list holds it as, leads to the
// positions of the signs that carry it, in list order; each dialect leads to the set of
// positions of the signs with a sense in it. A search intersects those
// instead of comparing every sign's codes as texts and walking its senses.
//
// The index follows the list of signs it was built for by sharing it: any
// change of the dictionary's list (a save replaces a sign's record, a load
// builds a new list) makes the list its own copy, and the index is built
// again at the next search. A record's codes are never changed in place;
// whoever changes a record's dialects in place calls `forget`.
class ComponentIndex
{
public:
    // The positions in `signs` of the signs that carry every code of `codes`
    // (every sign when there is none) and, with `dialectIds`, have a sense in
    // one of those dialects; in list order.
    std::vector<int> find(const QList<SignPtr> &signs, const QStringList &codes, const QList<qint64> &dialectIds);
    // Records of the list were changed in place: the index is built again at
    // the next search.
    void forget();

private:
    // One bit per position in the list.
    using PositionSet = std::vector<std::uint64_t>;

    void follow(const QList<SignPtr> &signs);
    void buildFor(const QList<SignPtr> &signs);
    void addCodes(const Sign &sign, int position);
    void addDialects(const Sign &sign, int position);
    // The positions of the signs with `code`; null for a code no sign has.
    const std::vector<int> *positionsOf(const QString &code) const;
    // The sets of the positions whose sign has a sense in each of
    // `dialectIds` (none for a dialect no sign has).
    std::vector<const PositionSet *> dialectSets(const QList<qint64> &dialectIds) const;
    // The union of `sets`, kept in `m_union` until the next search.
    const PositionSet &unite(const std::vector<const PositionSet *> &sets);
    // The positions that carry every code of `codes`, or all positions.
    std::vector<int> withCodes(const QStringList &codes) const;

    QList<SignPtr> m_signs;
    bool m_built = false;
    std::vector<std::vector<int>> m_positions; // by code number
    QHash<qint64, PositionSet> m_dialects;
    PositionSet m_union; // of the dialects of the last search
};
